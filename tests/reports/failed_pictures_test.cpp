// Every document with pictures made as a GIS script makes it on the sample project while the GIS
// fails to save its pictures (the settings carry a picture type it cannot write): each picture is
// told once, by the part of the document and the picture; the document is not handed over, the
// one an earlier run left under its name is renamed to say it is the earlier one, no attachment
// is stored, and gisdesk ends with the exit code of a run that showed an error. The boundary
// plan's exchange package made after such a plan holds no drawing of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "platform/db/db.h"
#include "support/command.h"
#include "support/program_copy.h"
#include "support/sample_plan.h"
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
  Texts parts;  // the parts of the document whose pictures are told, each at least once
};

TEST(FailedPictures, EveryDocumentTellsEachPictureAndIsNotHandedOver) {
  zdtest::TTempFolder tmp;
  const std::string program = ProgramFailingPictures(tmp);
  const std::string project = CopyOfTheSample(tmp);
  const std::string windows = zdtest::SampleWindowStatements(project);
  const std::vector<TDocument> documents = {
      {"act", "ActMZDialog", windows, "ok", "_Акт о сдаче межевых знаков.xml", {"Акт о сдаче межевых знаков"}},
      {"catalogue", "CatalogDialog", windows, "ok", "_Межевой план.xml", {"Каталог координат поворотных точек"}},
      {"scheme on the cadastral plan", "SchemeKPTDialog", windows, "ok", "_Схема расположения на КПТ.xml",
       {"Схема расположения земельных участков на кадастровом плане территории"}},
      {"object scheme", "OzuSchemeDialog", windows, "ok", "_Схема объекта землеустройства.xml",
       {"Схема границ объекта землеустройства"}},
      {"boundary plan", "PlanDialog", zdtest::SamplePlanStatements(project), "ok:cbCheckAll=click", "_Межевой план.xml",
       {"Схема геодезических построений", "Схема расположения земельных участков",
        "Чертеж земельных участков и их частей", "Абрисы узловых точек"}},
      {"land-survey project", "ProjectDialog", windows, "ok:cbCheckAll=1", "_Проект межевания.xml",
       {"Проектный план"}},
      {"territory drawing", "ProjectTerDialog", windows, "ok", "_Проект межевания территории.xml",
       {"Чертеж межевания территории"}},
      {"map-plan", "KartaPlanDialog", windows, "ok:cbRepType=0;cbCheckAll=click", "_Карта (план).xml",
       {"План границ объекта"}},
      {"location description", "KartaPlanDialog", windows, "ok:cbRepType=1;cbCheckAll=click", "_Карта (план).xml",
       {"План границ объекта"}},
  };
  const Texts attachments = Attachments(project);
  for (const TDocument& d : documents) {
    SCOPED_TRACE(d.name);
    const std::string file = project + "/" + d.file;
    const std::string earlier = fsys::path(file).replace_filename(fsys::path(d.file).stem().string() + " (прежний).xml");
    zdtest::WriteAll(file, std::string("the document of an earlier run: ") + d.name);
    const zdtest::TCommandRun run =
        Gisdesk(program, project, d.statements, " --answer " + zdtest::ShellQuote(d.answer), d.dialog);
    const std::string& out = run.output;

    EXPECT_EQ(run.exitCode, 3) << out;
    const Texts boxes = ErrorBoxes(out);
    const std::string told = "[Ошибка] Документ \"" + std::string(d.file) +
                             "\" не создан целиком и не сохранен в папке проекта (чего в нем не хватает, сказано выше).";
    EXPECT_EQ(boxes.empty() ? "" : boxes.back(), told) << out;
    EXPECT_NE(out.find("Прежний документ переименован в \"" + fsys::path(earlier).filename().string() + "\"."),
              std::string::npos)
        << out;
    // Every other box tells one picture, with the GIS's cause.
    const Texts pictures(boxes.begin(), boxes.empty() ? boxes.end() : boxes.end() - 1);
    for (const std::string& box : pictures) {
      EXPECT_NE(box.find("\": не сохранен рисунок \""), std::string::npos) << box;
    }
    EXPECT_EQ(Count(out, "unsupported picture type XYZ"), static_cast<int>(pictures.size())) << out;
    for (const std::string& part : d.parts) {
      EXPECT_NE(out.find("[Ошибка] Раздел \"" + part + "\": не сохранен рисунок \""), std::string::npos)
          << part << "\n" << out;
    }

    EXPECT_FALSE(fsys::exists(file)) << out;
    EXPECT_TRUE(fsys::exists(earlier)) << out;
    if (fsys::exists(earlier)) {
      EXPECT_EQ(zdtest::ReadAll(earlier), std::string("the document of an earlier run: ") + d.name);
    }
    EXPECT_EQ(Attachments(project), attachments);
    fsys::remove(earlier);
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

}  // namespace
