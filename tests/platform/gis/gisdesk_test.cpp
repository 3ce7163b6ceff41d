// The host as the main job runs it: the sample project opened, statements run, exports called.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "support/command.h"
#include "support/temp_folder.h"

namespace {

// Runs gisdesk from the build tree with `args` (after `environment`, an env command when not
// empty).
zdtest::TProgramRun RunGisdeskProgram(const std::string& args, const std::string& environment = "") {
  return zdtest::RunProgram(environment + std::string(ZEMDESK_BINARY_DIR) + "/gisdesk " + args);
}

// What that run printed: its standard output, then its standard error.
std::string RunGisdesk(const std::string& args, const std::string& environment = "") {
  const zdtest::TProgramRun run = RunGisdeskProgram(args, environment);
  return run.out + run.err;
}

const std::string kProject = std::string("--project ") + ZEMDESK_BINARY_DIR + "/examples/quarter ";

TEST(Gisdesk, OpensTheSampleProjectAndAnswersItsParcelQuery) {
  const std::string out = RunGisdesk(
      kProject +
      "--do 'Select Квартал+\":\"+Номер from ГКН_Участки, Участки Where ГКН_Участки.Obj Intersects Участки.Obj and "
      "Участки.Номер_участка=\"ЗУ1\" Order By Col1 Group By Col1 Into q NoSelect' "
      "--do 'Select Sum(Round(CartesianArea(obj, \"sq m\"), \"0.01\")) From Участки Where Статус_участка = \"образ\" and "
      "Тип_участка = \"ЗУ\" Into s NoSelect' "
      "--do 'Print TableInfo(q, 8) + \" \" + s.Col1'");
  EXPECT_NE(out.find("table Участки: 14 rows"), std::string::npos) << out;
  EXPECT_NE(out.find("table ГКН_Участки: 19 rows"), std::string::npos) << out;
  // ЗУ1 touches the divided parcel 77 and its neighbour; the contours of the two new parcels
  // make up 77.
  EXPECT_NE(out.find("--- message window\n2 2105.8"), std::string::npos) << out;
}

TEST(Gisdesk, HelpPrintsTheUsageAndSucceedsWithoutADisplay) {
  for (const char* flag : {"--help", "-h"}) {
    const zdtest::TProgramRun run = RunGisdeskProgram(flag, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ");
    EXPECT_EQ(run.exitCode, 0) << flag;
    EXPECT_EQ(run.out.rfind("usage: gisdesk [--program DIR]", 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
  // Nothing to do is a mistake of the command line.
  const zdtest::TProgramRun bare = RunGisdeskProgram("");
  EXPECT_EQ(bare.exitCode, 2);
  EXPECT_EQ(bare.err.rfind("usage: gisdesk ", 0), 0u) << bare.err;
}

TEST(Gisdesk, TheSampleSheetFrameReadsBackAsItsPaperSize) {
  // A frame of 18 x 27 cm at Масштаб 5 (1:500) is a rectangle of 90 x 135 m.
  const std::string out = RunGisdesk(
      kProject + "--table Участки_листы --do 'Select * From Участки_листы Into q_sht Order By Номер_листа, Масштаб NoSelect' "
                 "--do 'Print Round((TableInfo(q_sht, 22) - TableInfo(q_sht, 20)) / q_sht.Масштаб, \"0.1\") + \" x \" + "
                 "Round((TableInfo(q_sht, 23) - TableInfo(q_sht, 21)) / q_sht.Масштаб, \"0.1\")'");
  EXPECT_NE(out.find("--- message window\n18 x 27\n"), std::string::npos) << out;
}

TEST(Gisdesk, SavesAPictureOfTheSampleQuarterAndFailsCleanlyWithoutADisplay) {
  // A folder of this run's own: copies of the program run at once never see each other's picture.
  const zdtest::TTempFolder pictures;
  const std::string file = pictures / "quarter.jpg";
  const std::string statements =
      "--do 'Set Paper Units \"cm\"' --do 'Map From Участки, Участки_точки, ГКН_Участки Width 8.5 Height 11' "
      "--do 'Set Map Layer Участки Label Font (\"Arial\",257,9,255,16777215) With Номер_участка Auto On' "
      "--do 'Save Window FrontWindow() As \"" + file + "\" Type \"JPEG\" Width 17 Units \"cm\" Height 22 Units \"cm\" Resolution 100' "
      "--do 'Print WindowInfo(FrontWindow(), 1)'";

  const std::string headless = RunGisdesk(kProject + statements, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ");
  EXPECT_NE(headless.find("gisdesk: Save Window: there is no display to draw on"), std::string::npos) << headless;
  EXPECT_FALSE(std::filesystem::exists(file));

  const std::string out = RunGisdesk(kProject + statements, "env QT_QPA_PLATFORM=offscreen ");
  EXPECT_NE(out.find("--- message window\nУчастки,Участки_точки,ГКН_Участки Map\n"), std::string::npos) << out;
  const QImage picture(QString::fromStdString(file));
  EXPECT_EQ(picture.size(), QSize(669, 866)) << "17 x 22 cm at 100 dots per inch";
}

TEST(Gisdesk, OpensOnlyTheNamedTablesInAnyLetterCase) {
  const struct {
    const char* tables;
    const char* opened;  // how many tables the run has open
  } cases[] = {
      {"--table участки --table ГКН_участки ", "2"},
      {"--table участки ", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tables);
    const std::string out = RunGisdesk(kProject + c.tables + "--do 'Print NumTables()'");
    EXPECT_NE(out.find("table Участки: 14 rows"), std::string::npos) << out << "the name as the file is spelled";
    EXPECT_NE(out.find("--- message window\n" + std::string(c.opened) + "\n"), std::string::npos) << out;
  }
}

TEST(Gisdesk, CallsAnExportDeclaredBySignatureAndReportsFailures) {
  const std::string out = RunGisdesk(kProject + "--signature :S GetWindowsTempDirEx");
  EXPECT_NE(out.find("/"), std::string::npos) << out;
  // References come back filled in: xmlOpenFile hands out the two halves of its handle.
  const std::string xml = RunGisdesk("--signature SRR:I xmlOpenFile " + std::string(ZEMDESK_SOURCE_DIR) + "/program/cfg_styles.xml 0 0");
  EXPECT_NE(xml.find("reference 1: "), std::string::npos) << xml;
  EXPECT_EQ(xml.find("reference 1: 0\nreference 2: 0"), std::string::npos) << xml;
  EXPECT_NE(RunGisdesk(kProject + "--do 'Selekt 1'").find("Unrecognized command: Selekt."), std::string::npos);
  EXPECT_NE(RunGisdesk("NoSuchExport").find("the library has no export NoSuchExport"), std::string::npos);
}

TEST(Gisdesk, XmlQueryReadsAFileThroughTheFlatXmlInterface) {
  zdtest::TTempFolder tmp;
  const std::string file = tmp / "Слои.xml";
  zdtest::WriteAll(file,
                   "<styles><layer name=\"Участки\" type=\"Регион\">Земельные участки</layer>"
                   "<layer name=\"Точки\">Межевые знаки</layer></styles>");
  struct TCase {
    std::string args;
    std::string output;
  };
  const TCase cases[] = {
      {"'" + file + "' '/styles/layer'", "nodes 2\nЗемельные участки\nМежевые знаки\n"},
      {"'" + file + "' '/styles/layer' name", "nodes 2\nУчастки\nТочки\n"},
      // Selected by a Cyrillic value; the attribute the node lacks reads as an empty line.
      {"'" + file + "' \"//layer[@name='Точки']\" type", "nodes 1\n\n"},
      {"'" + tmp / "нет.xml" + "' '//layer'", "nodes 0\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunGisdesk("XmlQuery " + c.args), c.output) << c.args;

  const std::string out = RunGisdesk("XmlQuery '" + file + "' '//layer['");
  EXPECT_EQ(out.rfind("[Ошибка] ", 0), 0u) << out;
  EXPECT_NE(out.find("\nnodes 0\n"), std::string::npos) << out;
}

}  // namespace

namespace {

TEST(Gisdesk, AnswersTheLibrarysDialogsInTheOrderTheyOpen) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp.Path() + "Новый проект/";
  // "ok" with a control set: the new project is made with the clause typed by hand.
  const std::string made = RunGisdesk(kProject + "--answer 'ok:rbManual=1;edManual=NonEarth Units \"m\"' ProjectionDialog '" +
                                      project + "'");
  EXPECT_NE(made.find("[dialog fmProjection] OK\nCoordSys NonEarth Units \"m\"\n"), std::string::npos) << made;
  EXPECT_TRUE(std::filesystem::exists(project + "Проект.mdb")) << made;
  // Without an answer the dialog is cancelled and nothing is made.
  const std::string other = tmp.Path() + "Другой/";
  const std::string cancelled = RunGisdesk(kProject + "ProjectionDialog '" + other + "'");
  EXPECT_NE(cancelled.find("[dialog fmProjection] cancelled"), std::string::npos) << cancelled;
  EXPECT_FALSE(std::filesystem::exists(other));
  EXPECT_NE(RunGisdesk("--answer maybe GetCfgBase").find("--answer begins with ok or cancel"), std::string::npos);
}

}  // namespace
