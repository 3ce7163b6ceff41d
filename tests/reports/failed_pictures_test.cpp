// Every document made as a GIS script makes it on the sample project while something stops it (the
// GIS fails to save its pictures, as the settings carry a picture type it cannot write; a template
// is missing; a parcel has lost its object, is an open line or a region without area; a graphic
// part's map window is not open): the user is told why; the
// document is not handed over, the one an earlier run left under its name is renamed to say it is
// the earlier one, no attachment is stored, the export's result is not True and gisdesk ends with
// the exit code of a run that showed an error. The boundary plan's exchange package made after
// such a plan holds no drawing of it, and says so of the drawings an earlier plan stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/db/db.h"
#include "platform/text/datetime.h"
#include "reports/xml_report.h"
#include "support/command.h"
#include "support/misdrawn_parcels.h"
#include "support/program_copy.h"
#include "support/sample_plan.h"
#include "support/scheme_scans.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using Texts = std::vector<std::string>;

// A run that would wait for ever is ended and fails by its exit code.
constexpr const char* kLimit = "timeout 600 ";

// The attachment tables of the documents' PDF copies.
const char* const kAttachmentTables[] = {"Input_Data",         "New_Parcels",     "Scheme_Geodesic",
                                          "Scheme_Disposition", "Diagram_Parcels", "План_границ_картаплан",
                                          "Scheme_ZU_on_KPT"};

// A program folder of the test's own whose settings ask for PDF copies of a picture type the GIS
// cannot write.
std::string ProgramFailingPictures(const zdtest::TTempFolder& tmp) {
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  zemdesk::db::TConnection settings("Data Source=" + program + "/Справочники.mdb");
  settings.Execute("Update Настройки Set Значение = 'XYZ' Where Параметр = 'export_kind'");
  settings.Execute("Update Настройки Set Значение = 'да' Where Параметр = 'export_pdf'");
  return program;
}

std::string CopyOfTheSample(const zdtest::TTempFolder& tmp) {
  const std::string project = tmp / "quarter";
  fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);
  return project;
}

// The rows of every attachment table, by table.
Texts Attachments(const std::string& project) {
  const auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
  Texts rows;
  for (const char* table : kAttachmentTables) {
    zemdesk::db::TQuery q(con);
    q.SetSQL(std::string("Select File_Name From ") + table);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) rows.push_back(std::string(table) + ": " + q.Field(0).AsString());
  }
  return rows;
}

// The "Ошибка" boxes gisdesk printed, each by its first line.
Texts ErrorBoxes(const std::string& out) {
  Texts boxes;
  size_t start = 0;
  while (start < out.size()) {
    const size_t end = std::min(out.find('\n', start), out.size());
    std::string line = out.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("[Ошибка] ", 0) == 0) boxes.push_back(line);
    start = end + 1;
  }
  return boxes;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

zdtest::TCommandRun Gisdesk(const std::string& program, const std::string& project, const std::string& statements,
                            const std::string& answers, const std::string& dialog) {
  return zdtest::RunCommand("env ZEMDESK_OPEN_COMMAND=true " + std::string(kLimit) + ZEMDESK_BINARY_DIR +
                            "/gisdesk --program " + zdtest::ShellQuote(program) + " --project " +
                            zdtest::ShellQuote(project) + statements + answers + " " + dialog + " 2>&1");
}

struct TDocument {
  const char* name;
  const char* dialog;
  std::string statements;
  const char* answer;
  const char* file;
};

// What the user is told of `d` when it was not made, beyond the boxes before it: the box of the
// document not made is the last one, and begins with `told`. gisdesk's exit says an error was
// shown, the export's result is not True, nothing of the run stands under the document's name and
// the earlier run's document there is set aside whole.
void ExpectNotHandedOver(const TDocument& d, const std::string& project, const zdtest::TCommandRun& run,
                         const std::string& told) {
  const std::string& out = run.output;
  EXPECT_EQ(run.exitCode, 3) << out;
  EXPECT_EQ(out.find("\nTrue\n"), std::string::npos) << out;
  const Texts boxes = ErrorBoxes(out);
  EXPECT_EQ(boxes.empty() ? "" : boxes.back(), told) << out;
  const std::string file = project + "/" + d.file;
  const std::string earlier = fsys::path(file).replace_filename(fsys::path(d.file).stem().string() + " (прежний).xml");
  EXPECT_NE(out.find("Прежний документ переименован в \"" + fsys::path(earlier).filename().string() + "\"."),
            std::string::npos)
      << out;
  EXPECT_FALSE(fsys::exists(file)) << out;
  EXPECT_EQ(fsys::exists(earlier) ? zdtest::ReadAll(earlier) : "", std::string("the document of an earlier run: ") + d.name);
  fsys::remove(earlier);
}

zdtest::TCommandRun RunOverAnEarlierOne(const TDocument& d, const std::string& program, const std::string& project) {
  zdtest::WriteAll(project + "/" + d.file, std::string("the document of an earlier run: ") + d.name);
  return Gisdesk(program, project, d.statements, " --answer " + zdtest::ShellQuote(d.answer), d.dialog);
}

// A picture format the GIS cannot write stops every picture: told once, by the first picture it
// stopped, naming the setting to change, never once per picture in the GIS's words.
TEST(FailedPictures, EveryDocumentTellsTheFormatOnceAndIsNotHandedOver) {
  zdtest::TTempFolder tmp;
  const std::string program = ProgramFailingPictures(tmp);
  const std::string project = CopyOfTheSample(tmp);
  const std::string windows = zdtest::SampleWindowStatements(project);
  const struct {
    TDocument document;
    const char* part;  // the part of the document whose picture is saved first
  } documents[] = {
      {{"act", "ActMZDialog", windows, "ok", "_Акт о сдаче межевых знаков.xml"}, "Акт о сдаче межевых знаков"},
      {{"catalogue", "CatalogDialog", windows, "ok", "_Межевой план.xml"}, "Каталог координат поворотных точек"},
      {{"scheme on the cadastral plan", "SchemeKPTDialog", windows, "ok", "_Схема расположения на КПТ.xml"},
       "Схема расположения земельных участков на кадастровом плане территории"},
      {{"object scheme", "OzuSchemeDialog", windows, "ok", "_Схема объекта землеустройства.xml"},
       "Схема границ объекта землеустройства"},
      {{"boundary plan", "PlanDialog", zdtest::SamplePlanStatements(project), "ok:cbCheckAll=click", "_Межевой план.xml"},
       "Схема геодезических построений"},
      {{"land-survey project", "ProjectDialog", windows, "ok:cbCheckAll=1", "_Проект межевания.xml"}, "Проектный план"},
      {{"territory drawing", "ProjectTerDialog", windows, "ok", "_Проект межевания территории.xml"},
       "Чертеж межевания территории"},
      {{"map-plan", "KartaPlanDialog", windows, "ok:cbRepType=0;cbCheckAll=click", "_Карта (план).xml"},
       "План границ объекта"},
      {{"location description", "KartaPlanDialog", windows, "ok:cbRepType=1;cbCheckAll=click", "_Карта (план).xml"},
       "План границ объекта"},
  };
  const Texts attachments = Attachments(project);
  for (const auto& [d, part] : documents) {
    SCOPED_TRACE(d.name);
    const zdtest::TCommandRun run = RunOverAnEarlierOne(d, program, project);
    const std::string& out = run.output;
    const Texts boxes = ErrorBoxes(out);
    ASSERT_EQ(boxes.size(), 2u) << out;
    EXPECT_EQ(boxes[0].rfind("[Ошибка] Раздел \"" + std::string(part) + "\": не сохранен рисунок \"", 0), 0u) << out;
    EXPECT_NE(boxes[0].find("\", и другие рисунки документа не сохранятся:"), std::string::npos) << out;
    EXPECT_EQ(Count(out, "ГИС не сохраняет рисунки в формате \"XYZ\", выбранном в настройках программы (\"Формат "
                         "рисунков\"). Выберите там JPEG, BMP или TIFF"),
              1)
        << out;
    EXPECT_EQ(Count(out, "unsupported picture type"), 0) << out;
    ExpectNotHandedOver(d, project, run,
                        "[Ошибка] Документ \"" + std::string(d.file) +
                            "\" не создан целиком и не сохранен в папке проекта (чего в нем не хватает, сказано выше).");
    EXPECT_EQ(Attachments(project), attachments);
  }
}

// The boundary plan as an earlier run left it under the name the catalogues share with it.
std::string EarlierPlan() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:wordDocument "
         "xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"><w:body><w:p><w:r><w:t>МЕЖЕВОЙ "
         "ПЛАН</w:t></w:r></w:p></w:body></w:wordDocument>";
}

bool SavedUnderThePlansName(const TDocument& d) { return std::string(d.file) == "_Межевой план.xml" && std::string(d.dialog) != "PlanDialog"; }

// Runs `d` over the document an earlier run left under its name (for a catalogue, the boundary
// plan), and checks the run is told by `told` (the last box's first line) and nothing of it is
// handed over: the earlier document is set aside whole, the plan stays under its name untouched.
zdtest::TCommandRun RunAndExpectNotHandedOver(const TDocument& d, const std::string& program, const std::string& project,
                                              const std::string& told) {
  if (!SavedUnderThePlansName(d)) {
    const zdtest::TCommandRun run = RunOverAnEarlierOne(d, program, project);
    ExpectNotHandedOver(d, project, run, told);
    return run;
  }
  const std::string plan = project + "/" + d.file;
  zdtest::WriteAll(plan, EarlierPlan());
  const zdtest::TCommandRun run =
      Gisdesk(program, project, d.statements, " --answer " + zdtest::ShellQuote(d.answer), d.dialog);
  const Texts boxes = ErrorBoxes(run.output);
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_EQ(boxes.empty() ? "" : boxes.back(), told) << run.output;
  EXPECT_EQ(zdtest::ReadAll(plan), EarlierPlan()) << run.output;
  EXPECT_FALSE(fsys::exists(project + "/_Межевой план (прежний).xml")) << run.output;
  return run;
}

// The box of a document not made, by its name, whose cause the box itself tells (on its next line).
std::string NotMade(const TDocument& d) {
  return "[Ошибка] Документ \"" + std::string(d.file) + "\" не создан и не сохранен в папке проекта.";
}

// Every document of a program folder without one of its templates: the template is told by its
// name, the document is not handed over and the earlier one is set aside; never the XML layer's
// words, nor a request not to interrupt a run nobody interrupted.
TEST(FailedPictures, EveryDocumentWithoutATemplateTellsItAndIsNotHandedOver) {
  zdtest::TTempFolder tmp;
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  zdtest::OwnSubfolder(program, "Отчеты");
  const std::string project = CopyOfTheSample(tmp);
  const std::string windows = zdtest::SampleWindowStatements(project);
  const std::string plan = zdtest::SamplePlanStatements(project);
  const std::string unfinished = "\" не создан целиком и не сохранен в папке проекта (чего в нем не хватает, сказано выше).";
  const struct {
    TDocument document;
    const char* folder;    // of "Отчеты"
    const char* template_;
    bool inSection;        // a section of a dialog's list tells it in a box of its own
  } documents[] = {
      {{"catalogue", "CatalogDialog", windows, "ok", "_Межевой план.xml"}, "Общие", "Каталог координат.xml", false},
      {{"catalogue of all", "CatalogAllDialog", windows, "ok", "_Межевой план.xml"}, "Общие",
       "Каталог координат общий.xml", false},
      {{"act", "ActMZDialog", windows, "ok", "_Акт о сдаче межевых знаков.xml"}, "Общие",
       "Акт о сдаче межевых знаков.xml", false},
      {{"scheme on the cadastral plan", "SchemeKPTDialog", windows, "ok", "_Схема расположения на КПТ.xml"}, "Общие",
       "Схема расположения на КПТ.xml", false},
      {{"protocol", "ProtocolDialog", windows, "ok", "_Протокол образования ЗУ.xml"}, "Общие",
       "Протокол образования ЗУ.xml", false},
      {{"boundary plan", "PlanDialog", plan, "ok:cbCheckAll=click", "_Межевой план.xml"}, "Межевой план",
       "07 - Сведения о частях земельного участка.xml", true},
      {{"boundary plan's blank", "PlanDialog", plan, "ok:cbCheckAll=click", "_Межевой план.xml"}, "Межевой план",
       "00 - Чистый лист.xml", false},
      {{"land-survey project", "ProjectDialog", windows, "ok:cbCheckAll=1", "_Проект межевания.xml"},
       "Проект межевания", "03 - Пояснительная записка.xml", true},
      {{"map-plan", "KartaPlanDialog", windows, "ok:cbRepType=0;cbCheckAll=click", "_Карта (план).xml"},
       "Карта (план)", "04 - Сведения об объекте землеустройства.xml", true},
      {{"location description", "KartaPlanDialog", windows, "ok:cbRepType=1;cbCheckAll=click", "_Карта (план).xml"},
       "Описание местоположения", "05 - Описание прохождения.xml", true},
  };
  for (const auto& [d, folder, name, inSection] : documents) {
    SCOPED_TRACE(d.name);
    const std::string file = program + "/Отчеты/" + folder + "/" + name;
    const std::string kept = tmp / "kept.xml";
    ASSERT_TRUE(fsys::exists(file)) << file;
    fsys::rename(file, kept);
    const zdtest::TCommandRun run = RunAndExpectNotHandedOver(
        d, program, project, inSection ? "[Ошибка] Документ \"" + std::string(d.file) + unfinished : NotMade(d));
    fsys::rename(kept, file);
    const std::string& out = run.output;
    EXPECT_NE(out.find("Нет шаблона \"" + std::string(name) + "\" в папке \"" + program + "/Отчеты/" + folder + "\""),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Узел XML"), std::string::npos) << out;
    EXPECT_EQ(out.find("не прерывая"), std::string::npos) << out;
  }
}

// A parcel a document draws or measures whose object is gone, is an open line, a region without or
// with too little area, whose contour crosses itself or has a ring outside it, or two of whose
// objects bear one contour number, stops every document of parcels before its sections: told once,
// by the parcel, in the user's words with its true cause and what to change, never in the GIS's nor
// by its statement; the document is not handed over.
TEST(FailedPictures, EveryParcelDocumentWithAParcelItCannotMeasureTellsItAndIsNotHandedOver) {
  zdtest::TTempFolder tmp;
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  for (const zdtest::TMisdrawnParcel& cause : zdtest::MisdrawnParcels()) {
    SCOPED_TRACE(cause.name);
    const std::string project = tmp / (std::string("quarter ") + cause.name);
    fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);
    const std::string windows = zdtest::SampleWindowStatements(project) + cause.statements;
    const TDocument documents[] = {
        {"catalogue", "CatalogDialog", windows, "ok", "_Межевой план.xml"},
        {"catalogue of all", "CatalogAllDialog", windows, "ok", "_Межевой план.xml"},
        {"act", "ActMZDialog", windows, "ok", "_Акт о сдаче межевых знаков.xml"},
        {"scheme on the cadastral plan", "SchemeKPTDialog", windows, "ok", "_Схема расположения на КПТ.xml"},
        {"protocol", "ProtocolDialog", windows, "ok", "_Протокол образования ЗУ.xml"},
        {"boundary plan", "PlanDialog", zdtest::SamplePlanStatements(project) + cause.statements, "ok:cbCheckAll=click",
         "_Межевой план.xml"},
        {"land-survey project", "ProjectDialog", windows, "ok:cbCheckAll=1", "_Проект межевания.xml"},
    };
    for (const TDocument& d : documents) {
      SCOPED_TRACE(d.name);
      const zdtest::TCommandRun run = RunAndExpectNotHandedOver(d, program, project, NotMade(d));
      const std::string& out = run.output;
      EXPECT_EQ(ErrorBoxes(out).size(), 1u) << out;
      EXPECT_NE(out.find(cause.told), std::string::npos) << out;
      EXPECT_NE(out.find("затем создайте документ снова."), std::string::npos) << out;
      for (const char* engine : {"argument is not an object", "CartesianArea", "Select ", "Не найдена папка"}) {
        EXPECT_EQ(out.find(engine), std::string::npos) << engine << "\n" << out;
      }
    }
  }
}

// The drawings the plan's drawing tables hold, by their bytes.
std::set<std::string> StoredDrawings(const std::string& project) {
  const auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
  std::set<std::string> drawings;
  for (const char* table : {"Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels"}) {
    zemdesk::db::TQuery q(con);
    q.SetSQL(std::string("Select File_Obj From ") + table);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      const auto& blob = q.Field(0).AsBlob();
      drawings.insert(std::string(blob.begin(), blob.end()));
    }
  }
  return drawings;
}

// The package made after a plan whose drawings the GIS failed to save holds none of its drawings:
// none is stored for it to pack, only what the project held before may go.
TEST(FailedPictures, ThePackageAfterAFailedPlanHoldsNoDrawingOfIt) {
  zdtest::TTempFolder tmp;
  const std::string program = ProgramFailingPictures(tmp);
  const std::string project = CopyOfTheSample(tmp);
  // The schemes the sample leaves out are attached by hand, so that the export packs.
  zdtest::AttachSchemeScans(project + "/Проект.mdb");
  const std::set<std::string> before = StoredDrawings(project);
  const zdtest::TCommandRun plan = Gisdesk(program, project, zdtest::SamplePlanStatements(project),
                                           " --answer ok:cbCheckAll=click", "PlanDialog");
  ASSERT_EQ(plan.exitCode, 3) << plan.output;
  const std::string package = tmp / "package";
  const zdtest::TCommandRun exchange =
      Gisdesk(program, project, "", " --answer 'ok:cbSign=0;cbZip=0' --answer " + zdtest::ShellQuote("ok:fileNameEdit=" + package),
              "MPXmlDialog");
  // The export must have written its package for what it packed to say anything.
  bool wroteXml = false;
  std::error_code none;
  for (const auto& entry : fsys::recursive_directory_iterator(package, none)) {
    const std::string name = entry.path().filename().string();
    wroteXml = wroteXml || entry.path().extension() == ".xml";
    for (const char* drawing : {"SchemeGeodesicPlotting", "SchemeDisposition", "DiagramParcelsSubParcels"}) {
      if (name.rfind(drawing, 0) != 0) continue;
      EXPECT_TRUE(before.contains(zdtest::ReadAll(entry.path().string()))) << name << "\n" << exchange.output;
    }
  }
  EXPECT_TRUE(wroteXml) << exchange.output;
}

// When each run of the plan handed over was made, as the user reads it ("18.12.2026 в 01:23").
std::vector<std::string> PlanRuns(const std::string& project) {
  const auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
  zemdesk::db::TQuery q(con);
  q.SetSQL("Select Made From Document_Runs Where File_Name = '_Межевой план.xml' Order By ID");
  q.Open();
  std::vector<std::string> runs;
  for (q.First(); !q.Eof(); q.Next()) {
    runs.push_back(zemdesk::text::FormatDateTime("dd.mm.yyyy", q.Field(0).AsDateTime()) + " в " +
                   zemdesk::text::FormatDateTime("hh:nn", q.Field(0).AsDateTime()));
  }
  return runs;
}

// The plan's drawings are stored by a plan made whole with PDF copies; a later plan that failed, or
// one made whole without copies, stores none, so the package made after it holds the earlier plan's:
// the export names them with the time of the run that stored them, and does not end as a plain
// success. After a plan made whole with copies it says nothing of it.
TEST(FailedPictures, ThePackageAfterAFailedPlanSaysItsDrawingsAreAnEarlierPlans) {
  zdtest::TTempFolder tmp;
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  {
    zemdesk::db::TConnection settings("Data Source=" + program + "/Справочники.mdb");
    settings.Execute("Update Настройки Set Значение = 'да' Where Параметр = 'export_pdf'");
  }
  const std::string project = CopyOfTheSample(tmp);
  const auto plan = [&] {
    return Gisdesk(program, project, zdtest::SamplePlanStatements(project), " --answer ok:cbCheckAll=click",
                   "PlanDialog");
  };
  const auto exchange = [&](const std::string& package) {
    return Gisdesk(program, project, "",
                   " --answer 'ok:cbSign=0;cbZip=0' --answer " + zdtest::ShellQuote("ok:fileNameEdit=" + package),
                   "MPXmlDialog");
  };
  const std::string told = "взяты из прежнего межевого плана";

  const zdtest::TCommandRun whole = plan();
  ASSERT_EQ(whole.exitCode, 0) << whole.output;
  ASSERT_FALSE(StoredDrawings(project).empty()) << whole.output;
  const zdtest::TCommandRun current = exchange(tmp / "current");
  // Neither of the two wordings: the drawings of a plan that stands are told in none.
  EXPECT_EQ(current.output.find("взяты из"), std::string::npos) << current.output;
  EXPECT_NE(current.output.find("Экспорт успешно завершен."), std::string::npos) << current.output;

  const auto setting = [&](const std::string& name, const std::string& value) {
    zemdesk::db::TConnection settings("Data Source=" + program + "/Справочники.mdb");
    settings.Execute("Update Настройки Set Значение = '" + value + "' Where Параметр = '" + name + "'");
  };
  const auto exportKind = [&] {
    const auto settings = std::make_shared<zemdesk::db::TConnection>("Data Source=" + program + "/Справочники.mdb");
    zemdesk::db::TQuery q(settings);
    q.SetSQL("Select Значение From Настройки Where Параметр = 'export_kind'");
    q.Open();
    return q.Field(0).AsString();
  }();
  setting("export_kind", "XYZ");
  const zdtest::TCommandRun failed = plan();
  ASSERT_EQ(failed.exitCode, 3) << failed.output;
  const std::string earlier = project + "/_Межевой план (прежний).xml";
  ASSERT_TRUE(fsys::exists(earlier)) << failed.output;
  const zdtest::TCommandRun stale = exchange(tmp / "stale");
  const std::string& out = stale.output;
  const std::string drawings =
      "[Ошибка] Чертежи \"Схема геодезических построений\", \"Схема расположения земельных участков\", "
      "\"Чертеж земельных участков и их частей\" " + told + ", созданного ";
  // The run that failed recorded nothing: the drawings are the whole run's, told by its time.
  ASSERT_EQ(PlanRuns(project).size(), 1u);
  EXPECT_NE(out.find(drawings + PlanRuns(project)[0] + ":"), std::string::npos) << out;
  EXPECT_NE(out.find("Создайте межевой план заново и повторите экспорт."), std::string::npos) << out;
  EXPECT_EQ(out.find("Экспорт успешно завершен."), std::string::npos) << out;
  EXPECT_NE(out.find("Экспорт выполнен с ошибками."), std::string::npos) << out;

  setting("export_kind", exportKind);
  setting("export_pdf", "нет");
  const zdtest::TCommandRun withoutCopies = plan();
  ASSERT_EQ(withoutCopies.exitCode, 0) << withoutCopies.output;
  const std::vector<std::string> runs = PlanRuns(project);
  ASSERT_EQ(runs.size(), 2u);
  const zdtest::TCommandRun uncopied = exchange(tmp / "uncopied");
  EXPECT_NE(uncopied.output.find(drawings + runs[0] + "; чертежи последнего межевого плана, созданного " + runs[1] +
                                 " без PDF-копий, в базе проекта не сохранены. Создайте межевой план заново с "
                                 "PDF-копиями и повторите экспорт."),
            std::string::npos)
      << uncopied.output;
  EXPECT_NE(uncopied.output.find("Экспорт выполнен с ошибками."), std::string::npos) << uncopied.output;
}

// The bookmarks the document's fields refer to (REF and PAGEREF) that no part of it holds.
Texts DanglingReferences(const std::string& file) {
  bool noBody = true;
  zemdesk::reports::TXmlReport doc(file, noBody);
  if (noBody) return {"no body in " + file};
  const zemdesk::xml::TXmlNode root = doc.xmlRoot.DocumentElement();
  std::set<std::string> marks;
  const zemdesk::xml::TXmlNodeList starts = root.SelectNodes("//aml:annotation[@w:type='Word.Bookmark.Start']/@w:name");
  for (int i = 0; i < starts.Length(); ++i) marks.insert(starts.Item(i).Text());
  Texts dangling;
  const zemdesk::xml::TXmlNodeList fields = root.SelectNodes("//w:fldSimple/@w:instr");
  for (int i = 0; i < fields.Length(); ++i) {
    std::istringstream words(fields.Item(i).Text());
    std::string kind, mark;
    words >> kind >> mark;
    if ((kind == "REF" || kind == "PAGEREF") && !marks.contains(mark)) dangling.push_back(kind + " " + mark);
  }
  return dangling;
}

struct TDrawnDocument {
  const char* name;
  const char* dialog;
  const char* answer;
  const char* file;
  const char* part;    // the graphic part of the document
  const char* window;  // the map window it is drawn from
};

// Every document with a graphic part made while the window the part is drawn from is not open: the
// part is told by name with the window to open, the document is not handed over and an earlier one
// is set aside. Made again with the windows open, it is whole: each of its references finds its part.
TEST(FailedPictures, ADocumentWhoseWindowIsNotOpenTellsItAndIsNotHandedOver) {
  zdtest::TTempFolder tmp;
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  const std::string project = CopyOfTheSample(tmp);
  const std::vector<TDrawnDocument> documents = {
      {"land-survey project", "ProjectDialog", "ok:cbCheckAll=1", "_Проект межевания.xml", "Проектный план",
       "Проектный план"},
      {"territory drawing", "ProjectTerDialog", "ok", "_Проект межевания территории.xml", "Чертеж межевания территории",
       "Проектный план"},
      {"map-plan", "KartaPlanDialog", "ok:cbRepType=0;cbCheckAll=click", "_Карта (план).xml", "План границ объекта",
       "Объекты землеустройства"},
      {"location description", "KartaPlanDialog", "ok:cbRepType=1;cbCheckAll=click", "_Карта (план).xml",
       "План границ объекта", "Объекты землеустройства"},
      {"object scheme", "OzuSchemeDialog", "ok", "_Схема объекта землеустройства.xml",
       "Схема границ объекта землеустройства", "Объекты землеустройства"},
      {"scheme on the cadastral plan", "SchemeKPTDialog", "ok", "_Схема расположения на КПТ.xml",
       "Схема расположения земельных участков на кадастровом плане территории", "Схема расположения земельных участков"},
  };
  for (const TDrawnDocument& d : documents) {
    SCOPED_TRACE(d.name);
    const std::string file = project + "/" + d.file;
    const std::string earlier = fsys::path(file).replace_filename(fsys::path(d.file).stem().string() + " (прежний).xml");
    zdtest::WriteAll(file, std::string("the document of an earlier run: ") + d.name);
    const std::string answer = " --answer " + zdtest::ShellQuote(d.answer);
    const zdtest::TCommandRun run = Gisdesk(program, project, "", answer, d.dialog);
    const std::string& out = run.output;

    EXPECT_EQ(run.exitCode, 3) << out;
    const Texts boxes = ErrorBoxes(out);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                        "[Ошибка] Раздел \"" + std::string(d.part) + "\": не создан ни один рисунок:"),
              boxes.end())
        << out;
    EXPECT_NE(out.find("не открыто окно карты \"" + std::string(d.window) + "\", с которого рисуется раздел."),
              std::string::npos)
        << out;
    EXPECT_NE((boxes.empty() ? "" : boxes.back()).find("Документ \"" + std::string(d.file) + "\" не создан целиком"),
              std::string::npos)
        << out;
    EXPECT_FALSE(fsys::exists(file)) << out;
    EXPECT_EQ(zdtest::ReadAll(earlier), std::string("the document of an earlier run: ") + d.name) << out;
    fsys::remove(earlier);

    const zdtest::TCommandRun whole =
        Gisdesk(program, project, zdtest::SampleWindowStatements(project), answer, d.dialog);
    EXPECT_EQ(whole.exitCode, 0) << whole.output;
    ASSERT_TRUE(fsys::exists(file)) << whole.output;
    EXPECT_EQ(DanglingReferences(file), Texts{}) << whole.output;
    fsys::remove(file);
  }
}

}  // namespace
