// The general documents as a GIS script makes them on the sample project: each dialog answered
// "ok" writes its document with no message box, on the sample as made and on a copy whose
// register layers regfeed rebuilt from a real plan of territory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/command.h"
#include "support/sample_plan.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;

std::string Shell(const std::string& command) { return zdtest::RunCommand(command + " 2>&1").output; }

// The message boxes the host printed ("[caption] text" lines), without its dialog answers.
std::string Boxes(const std::string& out) {
  std::string boxes;
  size_t start = 0;
  while (start < out.size()) {
    const size_t end = std::min(out.find('\n', start), out.size());
    const std::string line = out.substr(start, end - start);
    if (line.rfind("[", 0) == 0 && line.rfind("[dialog ", 0) != 0) boxes += line + "\n";
    start = end + 1;
  }
  return boxes;
}

// A fresh copy of the sample project: the documents write into its folder and database.
std::string CopyOfTheSample(const zdtest::TTempFolder& tmp) {
  const std::string folder = tmp / "quarter";
  fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", folder, fsys::copy_options::recursive);
  return folder;
}

struct TDocument {
  const char* dialog;
  const char* form;    // the dialog's window, as the host reports its answer
  const char* file;    // what it writes into the project folder and shows from there, after
                       // gisdesk has ended
  const char* marker;  // a text every such file holds
};

const TDocument kDocuments[] = {
    {"ProtocolDialog", nullptr, "_Протокол образования ЗУ.xml", "<w:wordDocument"},
    {"ActMZDialog", "fmActMZ", "_Акт о сдаче межевых знаков.xml", "<w:wordDocument"},
    {"ConsentDialog", "fmConsent", "_Согласие.xml", "<w:wordDocument"},
    {"CatalogDialog", nullptr, "_Межевой план.xml", "<w:wordDocument"},
    {"CatalogAllDialog", nullptr, "_Межевой план.xml", "<w:wordDocument"},
    // A workbook: a zip archive.
    {"CatalogPMDialog", nullptr, "_Перечень координат.xlsx", "PK"},
    {"SchemeKPTDialog", "fmSKPTDoc", "_Схема расположения на КПТ.xml", "<w:wordDocument"},
};

// Each document is made afresh over the sample's windows (the scheme on the cadastral plan is drawn
// from one), with no box and no GIS error on the way.
void ExpectEveryDocument(const std::string& project) {
  const std::string temporary = project + "/../tmp";
  fsys::create_directories(temporary);
  for (const TDocument& d : kDocuments) {
    SCOPED_TRACE(d.dialog);
    const std::string file = d.file ? project + "/" + d.file : "";
    if (d.file) fsys::remove(file);
    const std::string out = Shell("env ZEMDESK_OPEN_COMMAND=true TMPDIR=" + zdtest::ShellQuote(temporary) + " " + ZEMDESK_BINARY_DIR + "/gisdesk --project " +
                                  zdtest::ShellQuote(project) + zdtest::SampleWindowStatements(project) +
                                  " --answer ok " + d.dialog);
    EXPECT_EQ(Boxes(out), "") << out;
    EXPECT_EQ(out.find("gisdesk:"), std::string::npos) << out;
    if (d.form) {
      EXPECT_NE(out.find(std::string("[dialog ") + d.form + "] OK"), std::string::npos) << out;
    }
    if (!d.file) continue;
    ASSERT_TRUE(fsys::exists(file)) << out;
    EXPECT_NE(zdtest::ReadAll(file).find(d.marker), std::string::npos);
  }
  // The protocol lists the divided register parcel with the land category its register layer holds.
  const std::string protocol = zdtest::ReadAll(project + "/_Протокол образования ЗУ.xml");
  EXPECT_NE(protocol.find("26:05:060402:77"), std::string::npos);
  EXPECT_NE(protocol.find("Земли населённых пунктов"), std::string::npos);
}

TEST(SampleDocuments, EveryGeneralDocumentIsWrittenOnTheSample) {
  zdtest::TTempFolder tmp;
  ExpectEveryDocument(CopyOfTheSample(tmp));
}

TEST(SampleDocuments, EveryGeneralDocumentIsWrittenOnLayersRegfeedBuilt) {
  zdtest::TTempFolder tmp;
  const std::string project = CopyOfTheSample(tmp);
  for (const char* layer : {"ГКН_Кварталы", "ГКН_Участки", "ГКН_Объекты_КС"}) {
    for (const char* ext : {".TAB", ".DAT", ".MAP", ".ID"}) fsys::remove(project + "/" + layer + ext);
  }
  const std::string out = Shell(std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
                              zdtest::ShellQuote(project + "/Проект.mdb") + " " +
                              zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml"));
  ASSERT_NE(out.find("Импорт завершен."), std::string::npos) << out;
  ASSERT_TRUE(fsys::exists(project + "/ГКН_Участки.TAB")) << out;
  ExpectEveryDocument(project);
}

// The land-management documents as a script makes them over the sample's windows: the project
// with every section ticked and its plan's window, the territory drawing over the same window, the
// object scheme over the objects' window. Each writes its document with its sheets, their legends
// from the sample's legend table, and no box.
TEST(SampleDocuments, TheLandManagementDocumentsAreWrittenOnTheSample) {
  zdtest::TTempFolder tmp;
  const std::string project = CopyOfTheSample(tmp);
  const std::string temporary = tmp / "tmp";
  fsys::create_directories(temporary);
  const struct {
    const char* dialog;
    const char* form;
    const char* answer;
    const char* file;
    std::vector<std::string> markers;
  } documents[] = {
      {"ProjectDialog", "fmPMDoc", "ok:cbCheckAll=1", "_Проект межевания.xml",
       {"TITLE_PAGE", "ACCESSDATA_PAGE", "PM_PLAN_PAGE", "26:05:060402:ЗУ2(2)", "<w:binData"}},
      {"ProjectTerDialog", "fmPMTDoc", "ok:edPage=3", "_Проект межевания территории.xml",
       {"w:start=\"3\"", "<w:binData"}},
      {"OzuSchemeDialog", "fmOzuScheme", "ok", "_Схема объекта землеустройства.xml", {"<w:binData"}},
  };
  for (const auto& d : documents) {
    SCOPED_TRACE(d.dialog);
    const std::string out =
        Shell("env ZEMDESK_OPEN_COMMAND=true TMPDIR=" + zdtest::ShellQuote(temporary) + " " + ZEMDESK_BINARY_DIR +
              "/gisdesk --project " + zdtest::ShellQuote(project) + zdtest::SampleWindowStatements(project) +
              " --answer " + d.answer + " " + d.dialog);
    EXPECT_EQ(Boxes(out), "") << out;
    EXPECT_NE(out.find(std::string("[dialog ") + d.form + "] OK\nTrue\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Время создания - "), std::string::npos) << out;
    const std::string file = project + "/" + d.file;
    ASSERT_TRUE(fsys::exists(file)) << out;
    const std::string saved = zdtest::ReadAll(file);
    for (const std::string& m : d.markers) EXPECT_NE(saved.find(m), std::string::npos) << m;
  }
}

TEST(SampleDocuments, ANewProjectTakesASystemOfTheSamplesRegionFromTheList) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "Новый проект/";
  const std::string out = Shell(std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --answer ok ProjectionDialog " + zdtest::ShellQuote(project));
  // The list's first system, МСК-26 zone 1, is the one the layers are made in.
  EXPECT_NE(out.find("[dialog fmProjection] OK\nCoordSys Earth Projection 8, 9999, 3, 24.47, -130.89, -81.56, 0, 0, "
                     "0.13, -0.22, 0, \"m\", 41.748933333333"),
            std::string::npos)
      << out;
  auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "Проект.mdb");
  zemdesk::db::TQuery q(con);
  q.SetSQL("Select (Select SRF From Титульный) || '|' || (Select SRF From Титульный_картаплан) || '|' || "
           "(Select SRF From Титульный_проект) || '|' || (Select ID || ' ' || Content From CoordSystems)");
  q.Open();
  EXPECT_EQ(q.Field(0).AsString(), "26|26|26|26.1 МСК-26 от СК-95, зона 1");
}

TEST(SampleDocuments, UploadWithoutAWindowReportsItsUsageAndAFailedStore) {
  const std::string regfeed = std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload";
  EXPECT_EQ(Shell("{ " + regfeed + " 2>&1; echo rc=$?; }"), "Использование: regfeed --upload БАЗА ФАЙЛ.xml...\nrc=2\n");
  zdtest::TTempFolder tmp;
  const std::string out = Shell(regfeed + " " + zdtest::ShellQuote(tmp / "нет/Проект.mdb") + " " +
                              zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml") + "; echo rc=$?");
  EXPECT_NE(out.find("rc=1"), std::string::npos) << out;
}

}  // namespace
