// The land-survey project's exchange package as a GIS script makes it on the sample project
// (gisdesk with its answers): a program folder with the structural schema installed and a stub
// signer, the dialog's choices, then the package folder typed into the save dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "_common/xml.h"
#include "package_gisdesk.h"
#include "platform/db/db.h"
#include "platform/xml/xml_document.h"
#include "support/command.h"
#include "support/datasets.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zdtest {
namespace {

namespace stdfs = std::filesystem;

class ProjectXmlGisdesk : public PackageGisdesk {
 protected:
  ProjectXmlGisdesk() {
    // One source document with its file and signature, and the passages of the object's outer
    // ring: points 1-4 and 7-1 along the boundary strip, 4-7 along the fence.
    zemdesk::db::TConnection con("Data Source=" + project_ + "/Проект.mdb");
    con.Execute(
        "Insert Into Documents (NameDoc, AppliedFile_Name, AppliedFile, AppliedFile_Sign) Values ('Решение', "
        "'решение_о_подготовке.pdf', X'255044462D312E340A', " +
        BlobLiteral(signers_.SignatureOf("%PDF-1.4\n", "signer.pem")) + ")");
    con.Execute("Insert Into Basic_Documents (Nn, Document_ID) Values (1, (Select Max(ID) From Documents))");
    con.Execute("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (1, '1', '4', 'по меже'), "
                "(2, '4', '7', 'по забору'), (3, '7', '1', 'по меже')");
  }

  std::string Export(const std::string& options, const std::string& folderAnswer) {
    return Run("ProjectXmlDialog", options, folderAnswer);
  }
};

TEST_F(ProjectXmlGisdesk, TheSampleProjectBecomesOneSignedZippedPackage) {
  const std::string folder = work_ / "package";
  const std::string out =
      Export("edQuarterCad=26:05:060402;cbPMMethod=0;mmTarget=Раздел участка;cbFolder=1;cbSign=1;cbZip=1",
             "ok:fileNameEdit=" + folder);
  ASSERT_TRUE(Has(out, "[Информация] Экспорт успешно завершен.")) << out;
  EXPECT_FALSE(Has(out, "[Ошибка]")) << out;

  const std::set<std::string> packed = Files(folder);
  ASSERT_EQ(packed.size(), 1u) << out;
  const std::string archive = *packed.begin();
  EXPECT_TRUE(archive.starts_with("interact_entry_boundaries_") && archive.ends_with(".zip")) << archive;
  const std::string guid = archive.substr(26, archive.size() - 26 - 4);

  const std::string unpacked = work_ / "unpacked";
  ASSERT_EQ(Unpack(folder + "/" + archive, unpacked), 0);
  const std::string xml = "interact_entry_boundaries_" + guid + ".xml";
  // Each file with its one signature: a document's stored signature is not signed again (the
  // sample's own extract stores none).
  EXPECT_EQ(Files(unpacked),
            (std::set<std::string>{xml, xml + ".sig", "AppliedFiles/решение_о_подготовке.pdf",
                                   "AppliedFiles/решение_о_подготовке.pdf.sig", "AppliedFiles/Выписка ЕГРН.pdf",
                                   "AppliedFiles/Выписка ЕГРН.pdf.sig"}));

  TMessageBoxRecorder boxes;
  EXPECT_TRUE(zemdesk::ValidateXmlBySchema(
      0, unpacked + "/" + xml,
      program_ / "Схемы/interact_entry_boundaries_v02/interact_entry_boundaries/interact_entry_boundaries_v02.xsd",
      zemdesk::exchange::kEntryBoundariesNamespace));
  zemdesk::xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(unpacked + "/" + xml));
  auto texts = [&](const std::string& xpath) { return XPathTexts(doc, xpath); };
  const std::string project = "//*[local-name()='surveying_project']/*[local-name()='establishment_surveying_project']";
  EXPECT_EQ(texts(project + "/*[local-name()='quarter_cad_number']"), "26:05:060402");
  EXPECT_EQ(texts(project + "//*[local-name()='forming_parcel']/*[local-name()='nominal_number']"),
            "26:05:060402:ЗУ1|26:05:060402:ЗУ2");
  EXPECT_EQ(texts(project + "//*[local-name()='forming_parcel']/*[local-name()='subtype']"), "01|05");
  // The division ends the divided parcel: the project changes none.
  EXPECT_EQ(texts(project + "//*[local-name()='modify_parcel']"), "");
  EXPECT_EQ(texts(project + "//*[local-name()='object_part']/*[local-name()='part_number']"), "1");
  EXPECT_EQ(texts(project + "//*[local-name()='common_use']/*"), "true");
  // ЗУ2's second contour (the corner square: the divided parcel's point 3 and the new points н4,
  // н3, н2) starts with point 3.
  const std::string second =
      "(//*[local-name()='forming_parcel'])[2]//*[local-name()='contour'][2]//*[local-name()='ordinate']";
  EXPECT_EQ(texts(second + "/*[local-name()='num_geopoint']"), "3|4|3|2|3");
  EXPECT_EQ(texts(second + "/*[local-name()='ord_nmb']"), "1|2|3|4|5");
  EXPECT_GT(doc.DocumentElement().SelectNodes(project + "/*[local-name()='forming_parcels']//*[local-name()='border']")
                .Length(),
            0);
  EXPECT_EQ(texts(project + "/*[local-name()='contours_location']/*[local-name()='borders']/*/*[local-name()='definition']"),
            "по меже|по забору|по меже");
  // The object's line is a polyline: the object is a part of the boundary.
  EXPECT_EQ(texts("//*[local-name()='all_border_or_part_border']"), "0");
}

TEST_F(ProjectXmlGisdesk, AFolderThatAlreadyHoldsFilesIsRefusedAndNothingIsWritten) {
  const std::string folder = work_ / "mine";
  stdfs::create_directories(folder);
  WriteAll(folder + "/notes.txt", "keep me");
  const std::string out = Export("cbZip=1", "ok:fileNameEdit=" + folder);
  EXPECT_TRUE(Has(out, "[Ошибка]")) << out;
  EXPECT_TRUE(Has(out, "[Информация] Экспорт выполнен с ошибками.")) << out;
  EXPECT_EQ(Files(folder), std::set<std::string>{"notes.txt"});
}

// Bytes that are no UTF-8 (a lone surrogate) in a project text: the dialog that shows the text
// leaves it as it is stored, and the export refuses it naming the field, as it refuses the other
// characters XML forbids, instead of writing U+FFFD in their place.
TEST_F(ProjectXmlGisdesk, IllFormedUtf8InAProjectTextIsRefusedNamingTheField) {
  const auto stored = [&] {
    return FirstValue(std::make_shared<zemdesk::db::TConnection>("Data Source=" + project_ + "/Проект.mdb"),
                      "Select hex(NameObject) From Титульный_проект");
  };
  {
    zemdesk::db::TConnection con("Data Source=" + project_ + "/Проект.mdb");
    con.Execute("Update Титульный_проект Set NameObject = 'Раздел ' || Cast(X'EDA080' As Text) || ' участка'");
  }
  const std::string before = stored();
  const std::string folder = work_ / "package";
  const std::string out = Export("cbPMMethod=0;cbSign=0;cbZip=0", "ok:fileNameEdit=" + folder);
  EXPECT_TRUE(Has(out, "[Ошибка] Значение поля \"name_object\" содержит символ, недопустимый в XML")) << out;
  EXPECT_FALSE(Has(out, "Экспорт успешно завершен.")) << out;
  EXPECT_EQ(stored(), before);
}

TEST_F(ProjectXmlGisdesk, AFailingSignerEndsWithErrors) {
  Signer(kFailingSigner);
  const std::string folder = work_ / "package";
  const std::string out = Export("cbSign=1", "ok:fileNameEdit=" + folder);
  EXPECT_TRUE(Has(out, "[Информация] Экспорт выполнен с ошибками.")) << out;
}

TEST_F(ProjectXmlGisdesk, CancellingTheFolderDialogWritesAndShowsNothing) {
  const std::string out = Export("cbZip=1", "cancel");
  EXPECT_FALSE(Has(out, "[Информация]")) << out;
  EXPECT_FALSE(Has(out, "[Ошибка]")) << out;
  EXPECT_FALSE(stdfs::exists(work_ / "package"));
  for (const auto& entry : stdfs::directory_iterator(work_.Path())) {
    EXPECT_EQ(entry.path().filename(), "quarter");
  }
}

}  // namespace
}  // namespace zdtest
