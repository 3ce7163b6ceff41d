// Classifying register files: the document code every step of the import chooses its names by,
// the header shown above the tree, and the two cadastral-number routines.
#include <gtest/gtest.h>

#include <string>

#include "import/document_kind.h"
#include "import/import_document.h"

namespace {

using zemdesk::import::TImportDocument;

int CodeOf(const std::string& xml) {
  TImportDocument doc;
  EXPECT_TRUE(doc.LoadXML(xml)) << xml;
  return doc.DocumentCode;
}

struct TCodeCase {
  const char* xml;
  int code;
};

TEST(DocumentCode, RootAndFirstVersionAttributeGiveTheCode) {
  const TCodeCase cases[] = {
      {"<KVZU/>", 2},
      {"<KVZU Version=\"07\"/>", 2},
      {"<KPZU Version=\"6\"/>", 1},
      {"<Region_Cadastr_Vidimus_KV Version=\"5\"/>", 1},
      {"<Region_Cadastr_Vidimus_KV Version=\"4\"/>", 0},
      {"<KPT/>", 102},
      {"<KPT Version=\"8\"/>", 101},
      {"<Region_Cadastr Version=\"08\"/>", 101},
      {"<KPT Version=\"10\"/>", 100},
      {"<KVOKS Version=\"3\"/>", 201},
      {"<KPOKS/>", 202},
      {"<SchemaParcels><Title Version=\"01\"/></SchemaParcels>", 301},
      {"<SchemaParcels/>", 302},
      {"<SchemaParcels Version=\"2\"/>", 300},
      {"<extract_base_params_land/>", 401},
      {"<extract_about_property_land/>", 501},
      {"<extract_cadastral_plan_territory/>", 601},
      {"<extract_about_property_unified_real_estate_complex/>", 701},
      {"<extract_base_params_under_construction/>", 701},
      {"<extract_about_zone/>", 1101},
      {"<extract_about_zone><a><b Version=\"1\"/></a></extract_about_zone>", 1100},
      {"<KVZone/>", 1001},
      {"<KVZone Version=\"1\"/>", 1000},
      {"<KVBound/>", 1201},
      {"<extract_about_boundary/>", 1301},
      // The first Version in document order decides, however deep it stands.
      {"<KVZU><Parcels><Parcel Version=\"5\"/></Parcels><X Version=\"7\"/></KVZU>", 1},
      {"<extract_about_property_unified_complex/>", -1},
      {"<kvzu/>", -1},
      {"<p:KVZU xmlns:p=\"urn:x\"/>", -1},
  };
  for (const TCodeCase& c : cases) EXPECT_EQ(CodeOf(c.xml), c.code) << c.xml;
}

TEST(DocumentCode, ObsoleteAndRecognisedCodesAreTold) {
  for (int code : {1, 2, 101, 102, 201, 202, 301, 401, 501, 601, 701, 1001, 1101, 1201, 1301}) {
    EXPECT_TRUE(zemdesk::import::IsRecognisedCode(code)) << code;
  }
  for (int code : {-1, 0, 100, 300, 302, 400, 1000, 1100}) {
    EXPECT_FALSE(zemdesk::import::IsRecognisedCode(code)) << code;
  }
  EXPECT_TRUE(zemdesk::import::IsObsoleteCode(0));
  EXPECT_TRUE(zemdesk::import::IsObsoleteCode(100));
  EXPECT_FALSE(zemdesk::import::IsObsoleteCode(101));
}

TEST(DocumentCode, AVersionThatIsNoWholeNumberStopsTheFile) {
  for (const char* xml : {"<KVZU Version=\"7.0.1\"/>", "<KPT Version=\"\"/>", "<KVOKS Version=\"x\"/>"}) {
    TImportDocument doc;
    EXPECT_THROW(doc.LoadXML(xml), zemdesk::import::TImportError) << xml;
    EXPECT_EQ(doc.DocumentCode, -1) << "a file that cannot be classified is never taken as recognised";
  }
}

TEST(DocumentCode, RealRegisterFiles) {
  const std::string samples = std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/";
  const struct {
    const char* file;
    int code;
  } files[] = {{"kpt_v10/rrstudio_doc9359401.xml", 102},
               {"kpt_v10/kitangelov_kpt10_5.xml", 102},
               {"kvzu_v07/rrstudio_KVZU_7.xml", 2},
               {"kvzu_v07/kitangelov_kvzu07.xml", 2}};
  for (const auto& f : files) {
    TImportDocument doc;
    ASSERT_TRUE(doc.Load(samples + f.file)) << f.file;
    EXPECT_EQ(doc.DocumentCode, f.code) << f.file;
  }
}

TEST(HeaderReaders, PlanOfTerritoryShowsItsCertificationAndCoordinateSystem) {
  TImportDocument doc;
  ASSERT_TRUE(doc.Load(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/rrstudio_doc9359401.xml"));
  EXPECT_EQ(doc.ReadCoordSystem(), "МСК-26 от СК-95, зона 1");
  EXPECT_EQ(doc.ReadCertNumber(), "26/501/16-410584");
  EXPECT_EQ(doc.ReadCertDate(), "2016-06-28");
  EXPECT_EQ(doc.ReadCertIssuer().rfind("Филиал федерального государственного бюджетного учреждения", 0), 0u);
}

struct THeaderCase {
  const char* xml;
  const char* coordSystem;
  const char* number;
  const char* date;
  const char* issuer;
};

TEST(HeaderReaders, EachFamilyReadsItsOwnElements) {
  const THeaderCase cases[] = {
      {"<Region_Cadastr_Vidimus_KV Version=\"5\"><Coord_System Name=\"СК-63\"/>"
       "<Certification_Doc><Organization>Палата</Organization><Date>2009-01-02</Date><Number>12</Number>"
       "</Certification_Doc><CertificationDoc><Number>не то</Number></CertificationDoc></Region_Cadastr_Vidimus_KV>",
       "СК-63", "12", "2009-01-02", "Палата"},
      {"<KVOKS xmlns=\"urn:k\" xmlns:c=\"urn:c\"><c:CoordSystem Name=\"МСК-50\"/><CertificationDoc>"
       "<c:Organization>Орган</c:Organization><c:Date>2015-03-04</c:Date><c:Number>7/1</c:Number>"
       "</CertificationDoc></KVOKS>",
       "МСК-50", "7/1", "2015-03-04", "Орган"},
      {"<extract_base_params_land><details_statement><group_top_requisites><organ_registr_rights>Управление"
       "</organ_registr_rights><date_formation>2021-05-06</date_formation><registration_number>КУВИ-001"
       "</registration_number></group_top_requisites></details_statement><sk_id>МСК-77</sk_id>"
       "</extract_base_params_land>",
       "МСК-77", "КУВИ-001", "2021-05-06", "Управление"},
      // Zone and boundary extracts show no coordinate system; a parcel scheme shows no header.
      {"<extract_about_zone><sk_id>МСК-77</sk_id><registration_number>З-1</registration_number></extract_about_zone>",
       "", "З-1", "", ""},
      {"<SchemaParcels><Title Version=\"01\"/><Coord_System Name=\"СК\"/><Certification_Doc><Number>1</Number>"
       "</Certification_Doc></SchemaParcels>",
       "", "", "", ""},
      {"<KVZU/>", "", "", "", ""},
  };
  for (const THeaderCase& c : cases) {
    TImportDocument doc;
    ASSERT_TRUE(doc.LoadXML(c.xml)) << c.xml;
    EXPECT_EQ(doc.ReadCoordSystem(), c.coordSystem) << c.xml;
    EXPECT_EQ(doc.ReadCertNumber(), c.number) << c.xml;
    EXPECT_EQ(doc.ReadCertDate(), c.date) << c.xml;
    EXPECT_EQ(doc.ReadCertIssuer(), c.issuer) << c.xml;
  }
}

TEST(CadastralNumber, QuarterAndTailSplitAtTheLastColon) {
  const struct {
    const char* number;
    const char* quarter;
    const char* tail;
  } cases[] = {{"50:01:0101001:27", "50:01:0101001", "27"},
               {"50:01:0101001:27:ЗУ1", "50:01:0101001:27", "ЗУ1"},
               {"ЗУ1", "", "ЗУ1"},
               {"50:01:", "50:01", ""},
               {"", "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(zemdesk::import::CadNumberQuarter(c.number), c.quarter) << c.number;
    EXPECT_EQ(zemdesk::import::CadNumberTail(c.number), c.tail) << c.number;
  }
}

}  // namespace
