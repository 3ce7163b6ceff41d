// The exchange exports that pack the drawings a document stored, run as a GIS script runs them: drawings
// the run of the document that stands stored are packed; drawings an earlier whole run stored, after
// a run that failed (its earlier run set aside, nothing under its name) or after one made whole
// without PDF copies, are told as that run's with its time, the package is not sound and its folder
// is left empty; a scan the user attached is his own and is packed as it is, with nothing told of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "package_gisdesk.h"
#include "platform/db/db.h"

namespace zdtest {
namespace {

// The bytes of the scan the user attached.
constexpr const char* kScan = "%PDF-1.4\n%the user's scan\n%%EOF\n";

struct TDrawingExport {
  const char* name;
  std::vector<std::string> setup;  // statements on the project database before the export
  const char* call;
  const char* options;
  const char* table;     // the attachment table the export packs
  const char* document;  // the document in the project folder
  const char* setAside;  // the document's earlier run, as a run that failed set it aside
  const char* told;      // how the drawings of the earlier run are told
  const char* done;      // the box of a sound export
};

const TDrawingExport kExports[] = {
    {"boundary plan", {"Update Титульный Set Способ_образования = 1"}, "MPXmlDialog", "cbSign=0;cbZip=0",
     "Diagram_Parcels", "_Межевой план.xml", "_Межевой план (прежний).xml", "взяты из прежнего межевого плана, созданного",
     "[Информация] Экспорт успешно завершен."},
    {"map-plan of a zone", {}, "KPXmlDialog", "cbSign=0;cbZip=0", "План_границ_картаплан",
     "_Карта (план).xml", "_Карта (план) (прежний).xml", "взяты из прежней карты (плана), созданной",
     "[Информация] Экспорт успешно завершен."},
    {"map-plan of a subject's boundary",
     {"Insert Into Список_Субъектов_картаплан (SRF) Values ('61'), ('23')",
      "Insert Into Список_Округов_картаплан (Region) Values ('26'), ('25')",
      "Update Титульный_картаплан Set BoundaryType = 2"},
     "KPXmlDialog", "cbSign=0;cbZip=0", "План_границ_картаплан", "_Карта (план).xml",
     "_Карта (план) (прежний).xml", "взяты из прежней карты (плана), созданной", nullptr},
    {"scheme on the cadastral plan", {}, "SchemeKPTXmlDialog", "cbSign=0;cbZip=0", "Scheme_ZU_on_KPT",
     "_Схема расположения на КПТ.xml", "_Схема расположения на КПТ (прежний).xml",
     "взяты из прежней схемы расположения на кадастровом плане территории, созданной",
     "[Информация] Экспорт схемы расположения ЗУ на КПТ успешно завершен."},
};

// The boundary plan's and the scheme's schemas are the program's own, beside those the fixture
// installs.
class EarlierDrawingsGisdesk : public PackageGisdesk {
 protected:
  EarlierDrawingsGisdesk() {
    for (const char* schema : {"MP_v09_R04", "SchemaParcels_v02"}) {
      std::filesystem::create_directory_symlink(std::filesystem::path(ZEMDESK_PROGRAM_DIR) / "Схемы" / schema,
                                                program_ / ("Схемы/" + std::string(schema)));
    }
  }
};

// What the project holds when the export runs: the runs of the document handed over (the first made
// 15.03.2024 at 10:20, the second 16.03.2024 at 11:30), whether the first stored its drawing, and
// whether the document stands or a run that failed set it aside.
struct TRunsBefore {
  const char* name;
  int runs;
  bool drawing;
  bool stands;
  const char* told;  // what follows the export's words of the earlier run; none when nothing is told
};

const TRunsBefore kRunsBefore[] = {
    {"a whole run with copies", 1, true, true, nullptr},
    {"a whole run with copies, then one without", 2, true, true,
     " 15.03.2024 в 10:20; чертежи последне"},
    {"a run that failed after a whole run", 1, true, false, " 15.03.2024 в 10:20: "},
    {"the user's scan only, after a run that failed", 1, false, false, nullptr},
    {"the user's scan only, after a run without copies", 2, false, true, nullptr},
};

TEST_F(EarlierDrawingsGisdesk, AnExportPacksOnlyTheDrawingsOfTheDocumentThatStandsAndSaysWhatItCannot) {
  for (const TDrawingExport& e : kExports) {
    for (const TRunsBefore& r : kRunsBefore) {
      SCOPED_TRACE(std::string(e.name) + ", " + r.name);
      const std::string package = work_ / (std::string(e.call) + "_" + std::to_string(&r - kRunsBefore));
      {
        zemdesk::db::TConnection con("Data Source=" + project_ + "/Проект.mdb");
        for (const std::string& statement : e.setup) con.Execute(statement);
        con.Execute(std::string("Delete From ") + e.table);
        con.Execute("Delete From Document_Runs");
        con.Execute(std::string("Insert Into Document_Runs (ID, File_Name, Made) Values (1, '") + e.document +
                    "', '2024-03-15 10:20:00')");
        if (r.runs == 2) {
          con.Execute(std::string("Insert Into Document_Runs (ID, File_Name, Made) Values (2, '") + e.document +
                      "', '2024-03-16 11:30:00')");
        }
        con.Execute(std::string("Insert Into ") + e.table +
                    " (File_Name, File_Kind, File_Obj) Values ('Скан.pdf', 'PDF', X'255044462D312E340A2574686520757365722773207363616E0A2525454F460A')");
        if (r.drawing) {
          con.Execute(std::string("Insert Into ") + e.table + " (File_Name, File_Kind, File_Obj, Run_ID) Values ('" +
                      e.table + "', 'PDF', X'255044462D312E340A2525454F460A', 1)");
        }
      }
      std::filesystem::remove(project_ + "/" + e.document);
      std::filesystem::remove(project_ + "/" + e.setAside);
      WriteAll(project_ + "/" + (r.stands ? e.document : e.setAside), "the document of a run");

      const std::string out = Run(e.call, e.options, "ok:fileNameEdit=" + package);
      if (r.told) {
        EXPECT_TRUE(Has(out, std::string(e.told) + r.told)) << out;
        if (r.runs == 2) EXPECT_TRUE(Has(out, "16.03.2024 в 11:30 без PDF-копий")) << out;
        EXPECT_TRUE(Has(out, "с ошибками")) << out;
        EXPECT_FALSE(Has(out, "успешно завершен")) << out;
        EXPECT_EQ(Files(package), std::set<std::string>{}) << out;
        continue;
      }
      EXPECT_FALSE(Has(out, "взяты из")) << out;
      if (!e.done) continue;
      EXPECT_TRUE(Has(out, e.done)) << out;
      // Each packed under a name of the export's or its own, with its own bytes.
      std::set<std::string> packed;
      for (const std::string& file : Files(package)) packed.insert(ReadAll(package + "/" + file));
      EXPECT_TRUE(packed.contains(kScan)) << out;
      EXPECT_EQ(packed.contains("%PDF-1.4\n%%EOF\n"), r.drawing) << out;
    }
  }
}

// The map-plan and the location description share a file and the table of their drawing: the
// zone's export packs the map-plan's drawing alone, or, where only the location description stored
// one, tells whose drawing it is and packs nothing.
TEST_F(EarlierDrawingsGisdesk, TheMapPlansExportPacksNoDrawingOfTheLocationDescription) {
  constexpr const char* kMapPlanDrawing = "%PDF-1.4\n%the map-plan\n%%EOF\n";
  const struct {
    const char* name;
    bool mapPlanDrawing;
    const char* told;  // none when the export ends sound
  } cases[] = {
      {"both stored", true, nullptr},
      {"only the location description's",
       false, "Чертежи \"План границ объекта землеустройства\" взяты из описания местоположения границ, созданного "
              "16.03.2024 в 11:30, а чертежей карты (плана) в базе проекта нет."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string package = work_ / ("KPXmlDialog_" + std::to_string(&c - cases));
    {
      zemdesk::db::TConnection con("Data Source=" + project_ + "/Проект.mdb");
      con.Execute("Delete From План_границ_картаплан");
      con.Execute("Delete From Document_Runs");
      con.Execute("Insert Into Document_Runs (ID, File_Name, Document, Made) Values "
                  "(1, '_Карта (план).xml', 'Карта (план)', '2024-03-15 10:20:00'), "
                  "(2, '_Карта (план).xml', 'Описание местоположения границ', '2024-03-16 11:30:00')");
      if (c.mapPlanDrawing) {
        con.Execute("Insert Into План_границ_картаплан (File_Name, File_Kind, File_Obj, Run_ID) Values "
                    "('План_границ_картаплан', 'PDF', X'255044462D312E340A25746865206D61702D706C616E0A2525454F460A', 1)");
      }
      con.Execute("Insert Into План_границ_картаплан (File_Name, File_Kind, File_Obj, Run_ID) Values "
                  "('План_границ_картаплан', 'PDF', X'255044462D312E340A2525454F460A', 2)");
    }
    WriteAll(project_ + "/_Карта (план).xml", "the location description");

    const std::string out = Run("KPXmlDialog", "cbSign=0;cbZip=0", "ok:fileNameEdit=" + package);
    if (c.told) {
      EXPECT_TRUE(Has(out, c.told)) << out;
      EXPECT_FALSE(Has(out, "успешно завершен")) << out;
      EXPECT_EQ(Files(package), std::set<std::string>{}) << out;
      continue;
    }
    EXPECT_TRUE(Has(out, "[Информация] Экспорт успешно завершен.")) << out;
    std::set<std::string> packed;
    for (const std::string& file : Files(package)) packed.insert(ReadAll(package + "/" + file));
    EXPECT_TRUE(packed.contains(kMapPlanDrawing)) << out;
    EXPECT_FALSE(packed.contains("%PDF-1.4\n%%EOF\n")) << out;
  }
}

}  // namespace
}  // namespace zdtest
