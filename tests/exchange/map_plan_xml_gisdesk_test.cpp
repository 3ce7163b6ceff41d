// The map-plan's exchange package as a GIS script makes it on the sample project (gisdesk with
// its answers): the sample's object made a subject's boundary, written in either schema version
// or, for any other kind of boundary, as the entry-boundaries file; the refusals before anything
// is written, and a failed check that leaves the package unpacked.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "_common/xml.h"
#include "exchange/entry_boundaries_writer.h"
#include "exchange/map_plan_writer.h"
#include "package_gisdesk.h"
#include "platform/db/db.h"
#include "platform/xml/xml_document.h"
#include "support/message_boxes.h"

namespace zdtest {
namespace {

namespace stdfs = std::filesystem;

class MapPlanXmlGisdesk : public PackageGisdesk {
 protected:
  MapPlanXmlGisdesk() {
    // What the map-plan dialog's own tests would count in the shared sample: the neighbouring
    // subjects and districts (a repeated one among them), and the passages as the dialog
    // generates them from the points' texts (the ring's "по меже" from point 1 to 10, "по
    // забору" from 4 to 6).
    zemdesk::db::TConnection con("Data Source=" + project_ + "/Проект.mdb");
    con.Execute("Insert Into Список_Субъектов_картаплан (SRF) Values ('61'), ('23'), ('61')");
    con.Execute("Insert Into Список_Округов_картаплан (Region) Values ('26'), ('25'), ('26')");
    con.Execute("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (1, '1', '10', 'по меже'), "
                "(2, '4', '6', 'по забору')");
  }

  // The sample's map-plan describes a zone; these make it the boundary of a subject of the
  // federation written in the schema version `typeXml` selects.
  void SubjectBoundary(int typeXml) {
    Title("BoundaryType = 2, Тип_Xml = " + std::to_string(typeXml));
  }
  void Title(const std::string& assignments) {
    zemdesk::db::TConnection con("Data Source=" + project_ + "/Проект.mdb");
    con.Execute("Update Титульный_картаплан Set " + assignments);
  }
  std::string Export(const std::string& options, const std::string& folderAnswer) {
    return Run("KPXmlDialog", options, folderAnswer);
  }

  // The one file of the folder named `prefix` + GUID + `suffix`; its GUID.
  static std::string Guid(const std::set<std::string>& files, const std::string& prefix, const std::string& suffix) {
    for (const std::string& name : files) {
      if (name.starts_with(prefix) && name.ends_with(suffix) && name.find('/') == std::string::npos) {
        return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
      }
    }
    return "";
  }

  bool Valid(const std::string& file, const std::string& schema, std::string_view ns) {
    TMessageBoxRecorder boxes;
    return zemdesk::ValidateXmlBySchema(0, file, program_ / schema, ns);
  }

  // A failed export ends as every export does: its errors were told in boxes of their own.
  static void ExpectEndsWithErrors(const std::string& out) {
    EXPECT_TRUE(Has(out, "[Информация] Экспорт выполнен с ошибками.")) << out;
    EXPECT_FALSE(Has(out, "[Ошибка] Экспорт выполнен с ошибками.")) << out;
  }

  std::string package_ = work_ / "package";
};

TEST_F(MapPlanXmlGisdesk, VersionTwoBecomesOneSignedZipWhoseFileHoldsEverySection) {
  SubjectBoundary(1);
  const std::string out = Export("cbFolder=1;cbSign=1;cbZip=1", "ok:fileNameEdit=" + package_);
  ASSERT_TRUE(Has(out, "[Информация] Экспорт успешно завершен.")) << out;
  EXPECT_FALSE(Has(out, "[Ошибка]")) << out;

  const std::set<std::string> packed = Files(package_);
  ASSERT_EQ(packed.size(), 1u) << out;
  const std::string guid = Guid(packed, "interact_map_plan_", ".zip");
  ASSERT_EQ(guid.size(), 36u) << *packed.begin();
  const std::string unpacked = work_ / "unpacked";
  ASSERT_EQ(Unpack(package_ + "/" + *packed.begin(), unpacked), 0);
  const std::string xml = "interact_map_plan_" + guid + ".xml";
  EXPECT_TRUE(Valid(unpacked + "/" + xml, "Схемы/interact_map_plan_v02/interact_map_plan/interact_map_plan_v02.xsd",
                    zemdesk::exchange::kMapPlanNamespace_v02));

  zemdesk::xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(unpacked + "/" + xml));
  auto texts = [&](const std::string& xpath) { return XPathTexts(doc, xpath); };
  EXPECT_EQ(doc.DocumentElement().GetAttribute("guid"), guid);
  EXPECT_EQ(texts("//" + L("clients") + "/" + L("client") + "/" + L("date_signing")),
            "2024-04-21|2024-04-22|2024-04-23");
  EXPECT_EQ(texts("//" + L("not_resident") + "/" + L("incorporate_country")), "КАЗАХСТАН");
  EXPECT_EQ(texts("//" + L("contractor") + "//" + L("cadastral_engineer_attest_number")), "26-00-000");
  EXPECT_EQ(doc.DocumentElement().SelectNodes("//" + L("coordinations") + "/" + L("coordination")).Length(), 2);
  EXPECT_EQ(texts("//" + L("map_plan_Information") + "/" + L("number_reg")), "26-15/2024");
  EXPECT_EQ(texts("//" + L("underlying_document") + "//" + L("document_number")), "7");
  const std::string boundary =
      "//" + L("information_registry_boundary") + "/" + L("information_boundary") + "/" + L("subject_boundary") + "/" +
      L("establishment_subject_boundary");
  EXPECT_EQ(texts(boundary + "//" + L("name_neighbour_region")), "23|61");
  EXPECT_EQ(texts(boundary + "//" + L("number_cadastral_region")), "25|26");
  // The region (two rings) and the line; the removed contour is left out.
  const std::string contours = boundary + "/" + L("contours_location") + "/" + L("contours");
  EXPECT_EQ(texts(contours + "/" + L("contour") + "/" + L("number_pp")), "1|2");
  const std::string ring = contours + "/" + L("contour") + "[1]//" + L("spatial_element") + "[1]//" + L("ordinate");
  EXPECT_EQ(texts(ring + "/" + L("ord_nmb")), "1|2|3|4|5|6|7|8|9|10|1");
  // The points go in the order of their "ID_точки".
  EXPECT_EQ(texts(ring + "/" + L("num_geopoint")), "1|2|3|4|5|6|7|8|9|10|1");
  // x and y cross: the register's x is the layer's Yнов (point 1: Xнов 1345585.72, Yнов 537811.90).
  EXPECT_EQ(texts(ring + "[1]/" + L("x")) + " " + texts(ring + "[1]/" + L("y")), "537811.9 1345585.72");
  const std::string border = boundary + "/" + L("contours_location") + "/" + L("borders") + "/" + L("border");
  // Passages 1-10 and 4-6 by the points' ordinals.
  EXPECT_EQ(texts(border + "/" + L("point1")) + " " + texts(border + "/" + L("point2")), "1|4 10|6");
  EXPECT_EQ(texts(border + "/" + L("definition")), "по меже|по забору");
  EXPECT_EQ(doc.DocumentElement().SelectNodes("//" + L("information_registry_boundary") + "/" + L("area") + "/" +
                                              L("area_meter"))
                .Length(),
            1);
  EXPECT_EQ(texts("//" + L("border_plan") + "/" + L("attachment_pdf") + "/" + L("name")), "План границ.pdf");

  // Every attachment the file names is in the package, each signed file with its signature.
  const std::set<std::string> files = Files(unpacked);
  const zemdesk::xml::TXmlNodeList names = doc.DocumentElement().SelectNodes("//" + L("attachment_pdf") + "/" + L("name"));
  ASSERT_GT(names.Length(), 0);
  for (int i = 0; i < names.Length(); ++i) {
    EXPECT_TRUE(files.count("AppliedFiles/" + names.Item(i).Text())) << names.Item(i).Text();
  }
  EXPECT_TRUE(files.count(xml + ".sig"));
}

TEST_F(MapPlanXmlGisdesk, VersionOneClosesRingsOnTheNextOrdinalAndTakesBordersFromThePoints) {
  SubjectBoundary(0);
  const std::string out = Export("cbZip=0", "ok:fileNameEdit=" + package_);
  ASSERT_TRUE(Has(out, "[Информация] Экспорт успешно завершен.")) << out;
  const std::set<std::string> files = Files(package_);
  const std::string guid = Guid(files, "interact_map_plan_", ".xml");
  ASSERT_FALSE(guid.empty()) << out;
  const std::string xml = package_ + "/interact_map_plan_" + guid + ".xml";
  EXPECT_TRUE(Valid(xml, "Схемы/interact_map_plan_v01_R04/interact_map_plan/interact_map_plan_v01.xsd",
                    zemdesk::exchange::kMapPlanNamespace_v01));
  // Attachments lie beside the file when they are not put in a folder of their own.
  EXPECT_TRUE(files.count("План границ.pdf"));

  zemdesk::xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(xml));
  const std::string ring = "//" + L("contour") + "[1]//" + L("spatial_element") + "[1]//" + L("ordinate");
  EXPECT_EQ(XPathTexts(doc, ring + "/" + L("ord_nmb")), "1|2|3|4|5|6|7|8|9|10|11");
  // The outer ring's points 1-3 and 7-10 run "по меже", 4-6 "по забору": one border per point;
  // the inner ring has no text and gets its one border from point 1 to point 1, and so does the
  // line.
  const std::string border = "//" + L("borders") + "/" + L("border");
  EXPECT_EQ(XPathTexts(doc, border + "/" + L("point1")), "1|2|3|4|5|6|7|8|9|10|1|1");
  EXPECT_EQ(XPathTexts(doc, border + "/" + L("point2")), "2|3|4|5|6|7|8|9|10|11|1|1");
  EXPECT_EQ(XPathTexts(doc, border + "[last()]/" + L("nmb_contour")), "2");
  EXPECT_EQ(XPathTexts(doc, border + "/" + L("definition")),
            "по меже|по меже|по меже|по забору|по забору|по забору|по меже|по меже|по меже|по меже");
}

TEST_F(MapPlanXmlGisdesk, AnyOtherBoundaryIsTheEntryBoundariesFile) {
  // The sample's own map-plan: a zone.
  const std::string out = Export("cbZip=0", "ok:fileNameEdit=" + package_);
  EXPECT_TRUE(Has(out, "Экспорт")) << out;
  const std::set<std::string> files = Files(package_);
  const std::string guid = Guid(files, "interact_entry_boundaries_", ".xml");
  ASSERT_FALSE(guid.empty()) << out;
  EXPECT_TRUE(Valid(package_ + "/interact_entry_boundaries_" + guid + ".xml",
                    "Схемы/interact_entry_boundaries_v02/interact_entry_boundaries/interact_entry_boundaries_v02.xsd",
                    zemdesk::exchange::kEntryBoundariesNamespace));
}

TEST_F(MapPlanXmlGisdesk, LiquidationAndUnknownStatesAreRefusedBeforeTheFolderIsAsked) {
  struct TCase {
    int state;
    const char* box;
  } cases[] = {{2, "[Информация] Xml interact_* не предусматривает ликвидацию объектов."},
               {3, "[Ошибка] Неизвестный статус объекта: 3."}};
  for (const TCase& c : cases) {
    SubjectBoundary(1);
    Title("Статус_Объекта = " + std::to_string(c.state));
    const std::string out = Export("cbZip=1", "ok:fileNameEdit=" + package_);
    EXPECT_TRUE(Has(out, c.box)) << out;
    EXPECT_FALSE(Has(out, "Экспорт успешно завершен.")) << out;
    EXPECT_FALSE(Has(out, "Экспорт выполнен с ошибками.")) << out;
    EXPECT_FALSE(stdfs::exists(package_));
  }
}

// A package that failed a check is neither signed nor packed, and leaves nothing in its folder,
// archive or not.
TEST_F(MapPlanXmlGisdesk, AFailedCheckLeavesNothingInTheFolder) {
  SubjectBoundary(1);
  Title("Хранение_Номер = ''");
  for (const char* zip : {"1", "0"}) {
    SCOPED_TRACE(zip);
    const std::string package = package_ + zip;
    const std::string out = Export(std::string("cbSign=1;cbZip=") + zip, "ok:fileNameEdit=" + package);
    EXPECT_TRUE(Has(out, "Регистрационный номер передачи карты(плана) не указан.")) << out;
    // The schema refuses the empty number too, which the check has told already.
    EXPECT_FALSE(Has(out, "Ошибка XML-файла")) << out;
    ExpectEndsWithErrors(out);
    EXPECT_EQ(Files(package), std::set<std::string>{}) << out;
  }
}

TEST_F(MapPlanXmlGisdesk, AFailingSignerEndsWithErrorsAndPacksNothing) {
  SubjectBoundary(1);
  Signer(kFailingSigner);
  const std::string out = Export("cbSign=1;cbZip=0", "ok:fileNameEdit=" + package_);
  ExpectEndsWithErrors(out);
}

TEST_F(MapPlanXmlGisdesk, CancelWritesNothingAndTheChoicesAreKept) {
  SubjectBoundary(1);
  const std::string out = Export("cbFolder=1;cbSign=0;cbZip=1", "cancel");
  EXPECT_FALSE(Has(out, "[Информация]")) << out;
  EXPECT_FALSE(Has(out, "[Ошибка]")) << out;
  EXPECT_FALSE(stdfs::exists(package_));
  zemdesk::db::TQuery q(std::make_shared<zemdesk::db::TConnection>("Data Source=" + project_ + "/Проект.mdb"));
  q.SetSQL("Select cbFolder, cbSign, cbZip From Окно_Карта_план_xml");
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  EXPECT_TRUE(q.FieldByName("cbFolder").AsBoolean());
  EXPECT_FALSE(q.FieldByName("cbSign").AsBoolean());
  EXPECT_TRUE(q.FieldByName("cbZip").AsBoolean());
}

}  // namespace
}  // namespace zdtest
