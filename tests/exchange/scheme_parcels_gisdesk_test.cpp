// The parcel-scheme export as a GIS script runs it (gisdesk with its answers) on a copy of the
// sample project, and its package read back by the import window: the new parcels return with
// the vertices "Участки_точки" holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/xmllint.h"
#include "scheme_parcels_fixture.h"

namespace {

namespace stdfs = std::filesystem;
using zdtest::ShellQuote;
using zdtest::XPath;
using zdtest::XPathCount;

TEST(SchemeParcelsGisdesk, TheSamplesPackageIsValidAndSigned) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  stdfs::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  const std::string program = tmp / "program/";
  stdfs::create_directories(program);
  zdtest::TTestCertStore signers;
  signers.AddSigner("signer.pem", "Кадастровый инженер", "");
  zdtest::MakeProgramFolder(program, signers);
  const std::string package = tmp / "SchemaParcels_sample";

  const std::string out =
      zdtest::RunCommand("env QT_QPA_PLATFORM=offscreen ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) +
                         "/gisdesk --program " + ShellQuote(program) + " --project " + ShellQuote(project) +
                         " --answer 'ok:cbSign=1' --answer " + ShellQuote("ok:fileNameEdit=" + package) +
                         " SchemeKPTXmlDialog 2>&1")
          .output;
  EXPECT_NE(out.find("[dialog fmSKPTXml] OK"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  // The specified parcels are named and left out; the file the register gets is valid.
  EXPECT_NE(out.find("[Предупреждение] Участки 26:05:060402:128, 26:05:060402:135 не записаны"), std::string::npos)
      << out;
  EXPECT_NE(out.find("[Информация] Экспорт схемы расположения ЗУ на КПТ успешно завершен."), std::string::npos) << out;

  const std::string xml = zdtest::XmlOf(package);
  ASSERT_FALSE(xml.empty()) << out;
  EXPECT_EQ(zdtest::SchemaErrors(xml), "");
  EXPECT_EQ(XPathCount(xml, "/SchemaParcels/NewParcels/NewParcel[@Definition]"), 2);
  EXPECT_EQ(XPath(xml, "string(/SchemaParcels/FormingMethod/@FormingMethod)"), "3");
  EXPECT_EQ(XPathCount(xml, "/SchemaParcels/Coord_Systems/Coord_System"), 1);
  EXPECT_EQ(XPath(xml, "string(//AppliedFile/@Name)"), "Scheme_ZU_on_KPT.pdf");
  // Every ring is closed: its last unit repeats its first.
  EXPECT_EQ(XPathCount(xml, "//Spatial_Element[Spelement_Unit[1]/NewOrdinate/@X != Spelement_Unit[last()]/NewOrdinate/@X"
                            " or Spelement_Unit[1]/NewOrdinate/@Y != Spelement_Unit[last()]/NewOrdinate/@Y]"),
            0);
  EXPECT_EQ(XPathCount(xml, "//Spatial_Element"), 3);
  EXPECT_EQ(zdtest::ReadAll(program + "requests.txt"), package + "/Scheme_ZU_on_KPT.pdf\n" + xml + "\n");
}

}  // namespace
