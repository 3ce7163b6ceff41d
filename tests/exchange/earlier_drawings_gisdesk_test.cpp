// The exchange exports that pack the drawings a document stored, run as a GIS script runs them after
// a run of that document failed (its earlier run set aside, nothing under its name): drawings an
// earlier whole run stored are told as that run's, the package is not sound and its folder is left
// empty; a scan the user attached is his own and is packed as it is, with nothing told of it.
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
  const char* setAside;  // the document's earlier run, as a run that failed set it aside
  const char* told;      // how the drawings of the earlier run are told
  const char* done;      // the box of a sound export
};

const TDrawingExport kExports[] = {
    {"boundary plan", {"Update Титульный Set Способ_образования = 1"}, "MPXmlDialog", "cbSign=0;cbZip=0",
     "Diagram_Parcels", "_Межевой план (прежний).xml", "взяты из прежнего межевого плана, созданного",
     "[Информация] Экспорт успешно завершен."},
    {"map-plan of a zone", {}, "KPXmlDialog", "cbSign=0;cbZip=0", "План_границ_картаплан",
     "_Карта (план) (прежний).xml", "взяты из прежней карты (плана), созданной",
     "[Информация] Экспорт успешно завершен."},
    {"map-plan of a subject's boundary",
     {"Insert Into Список_Субъектов_картаплан (SRF) Values ('61'), ('23')",
      "Insert Into Список_Округов_картаплан (Region) Values ('26'), ('25')",
      "Update Титульный_картаплан Set BoundaryType = 2"},
     "KPXmlDialog", "cbSign=0;cbZip=0", "План_границ_картаплан", "_Карта (план) (прежний).xml",
     "взяты из прежней карты (плана), созданной", nullptr},
    {"scheme on the cadastral plan", {}, "SchemeKPTXmlDialog", "cbSign=0;cbZip=0", "Scheme_ZU_on_KPT",
     "_Схема расположения на КПТ (прежний).xml",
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

TEST_F(EarlierDrawingsGisdesk, AnExportAfterAFailedDocumentPacksOnlyWhatItMayAndSaysWhatItCannot) {
  for (const TDrawingExport& e : kExports) {
    for (const bool earlierWhole : {true, false}) {
      SCOPED_TRACE(std::string(e.name) + (earlierWhole ? ", an earlier whole run" : ", the user's scan only"));
      const std::string package = work_ / (std::string(e.call) + (earlierWhole ? "_earlier" : "_scan"));
      {
        zemdesk::db::TConnection con("Data Source=" + project_ + "/Проект.mdb");
        for (const std::string& statement : e.setup) con.Execute(statement);
        con.Execute(std::string("Delete From ") + e.table);
        con.Execute(std::string("Insert Into ") + e.table +
                    " (File_Name, File_Kind, File_Obj) Values ('Скан.pdf', 'PDF', X'255044462D312E340A2574686520757365722773207363616E0A2525454F460A')");
        if (earlierWhole) {
          con.Execute(std::string("Insert Into ") + e.table + " (File_Name, File_Kind, File_Obj) Values ('" + e.table +
                      "', 'PDF', X'255044462D312E340A2525454F460A')");
        }
      }
      WriteAll(project_ + "/" + e.setAside, "the document of an earlier run");

      const std::string out = Run(e.call, e.options, "ok:fileNameEdit=" + package);
      if (earlierWhole) {
        EXPECT_TRUE(Has(out, e.told)) << out;
        EXPECT_TRUE(Has(out, "с ошибками")) << out;
        EXPECT_FALSE(Has(out, "успешно завершен")) << out;
        EXPECT_EQ(Files(package), std::set<std::string>{}) << out;
      } else {
        EXPECT_FALSE(Has(out, "взяты из")) << out;
        if (e.done) {
          EXPECT_TRUE(Has(out, e.done)) << out;
          // Packed under a name of the export's or its own, with its own bytes.
          bool scanPacked = false;
          for (const std::string& file : Files(package)) scanPacked = scanPacked || ReadAll(package + "/" + file) == kScan;
          EXPECT_TRUE(scanPacked) << out;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zdtest
