// The documents that share a file in the project folder or a drawing's table, made in the orders an
// engineer makes them, in a project database that records runs and in one made before it did: what
// the export of each document packs, byte for byte, and what it is told before it packs anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "platform/office/pdf_export.h"
#include "reports/pdf_copies.h"
#include "reports/report.h"
#include "reports/stored_drawings.h"
#include "support/temp_folder.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;

// How a run of a document ended.
enum class TEnd { WithCopies, WithoutCopies, Failed, Cancelled };

struct TStep {
  const TDrawingDocument* document;  // none: a coordinate catalogue, saved under the plan's name
  TEnd end;
};

class DocumentRunsTest : public ::testing::Test {
 protected:
  DocumentRunsTest() { NewProject(false); }

  // A project folder of its own with a new project database, or one made before runs were recorded.
  void NewProject(bool older) {
    con_.reset();
    folder_ = std::make_unique<zdtest::TTempFolder>();
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder_->Path());
    stdfs::rename(*folder_ / "Проект_шаблон.mdb", *folder_ / "Проект.mdb");
    con_ = std::make_shared<db::TConnection>("Data Source=" + *folder_ / "Проект.mdb");
    if (older) MakeOlder();
  }

  std::string In(std::string_view file) const { return *folder_ / std::string(file); }

  // The layout of a project database made before runs were recorded.
  void MakeOlder() {
    con_->Execute("Drop Table Document_Runs");
    for (const char* table : {"Input_Data", "New_Parcels", "Scheme_Geodesic", "Scheme_Disposition", "Diagram_Parcels",
                              "План_границ_картаплан", "Scheme_ZU_on_KPT"}) {
      con_->Execute(std::string("Alter Table ") + table + " Drop Column Run_ID");
    }
  }

  // The bytes the `n`-th run stores for a table.
  static std::string Drawing(int n, std::string_view table) {
    return "%PDF-1.4 run " + std::to_string(n) + " " + std::string(table);
  }

  // One run as the gate ends it: handed over (its copies and record stored, its document under its
  // name), not made (the document set aside), or cancelled (nothing changes).
  void Make(const TStep& step, int n) {
    const std::string_view file = step.document ? step.document->file : kBoundaryPlanFile;
    if (step.end == TEnd::Cancelled) return;
    if (step.end == TEnd::Failed) {
      if (stdfs::exists(In(file))) stdfs::rename(In(file), In(stdfs::path(file).stem().string() + " (прежний).xml"));
      return;
    }
    std::vector<TSectionCopy> copies;
    if (step.document && step.end == TEnd::WithCopies) {
      for (const TDrawingTable& t : step.document->tables) {
        const std::string pdf = In(std::to_string(n) + std::string(t.table) + ".pdf");
        zdtest::WriteAll(pdf, Drawing(n, t.table));
        copies.push_back({std::string(t.table), std::string(t.caption), pdf});
      }
    }
    TDocumentCopies stored(con_, nullptr, std::move(copies));
    stored.MadeBy(step.document);
    stored.Store(file);
    zdtest::WriteAll(In(file), "the document of run " + std::to_string(n));
  }

  // The bytes the export of `document` packs from its tables, in table order.
  std::vector<std::string> Packed(const TDrawingDocument& document) {
    std::vector<std::string> packed;
    for (const TDrawingTable& t : document.tables) {
      db::TQuery q(con_);
      q.SetSQL(std::string("Select File_Obj From ") + std::string(t.table) + " Where File_Obj is not Null" +
               OwnRowsOnly(*con_, document) + " Order By ID");
      q.Open();
      for (; !q.Eof(); q.Next()) {
        const db::TBlob blob = q.Field(0).AsBlob();
        packed.emplace_back(blob.begin(), blob.end());
      }
    }
    return packed;
  }

  // What the export is told before it packs: the missing drawings, then those not its document's.
  std::string Told(const TDrawingDocument& document) {
    std::string told = MissingDrawings(con_, document);
    const std::string earlier = EarlierDrawings(con_, folder_->Path(), document);
    if (!earlier.empty()) told += (told.empty() ? "" : " | ") + earlier;
    return told;
  }

  std::unique_ptr<zdtest::TTempFolder> folder_;
  std::shared_ptr<db::TConnection> con_;
};

TEST_F(DocumentRunsTest, EachExportPacksOnlyItsOwnDocumentsDrawingsOrTellsWhoseAreStored) {
  const TDrawingDocument* plan = &BoundaryPlanDrawings();
  const TDrawingDocument* map = &MapPlanDrawings();
  const TDrawingDocument* location = &LocationDescriptionDrawings();
  const TDrawingDocument* scheme = &SchemeOnPlanDrawings();
  const std::string update = "Обновите базу проекта";
  const std::vector<std::string> planDrawings = {Drawing(1, kPdfSchemeGeodesic), Drawing(1, kPdfSchemeDisposition),
                                                 Drawing(1, kPdfDiagramParcels)};
  const std::string planMissing =
      "Нет чертежей межевого плана: \"Схема геодезических построений\", \"Схема расположения земельных участков\". "
      "Создайте межевой план с PDF-копиями или прикрепите файлы чертежей и повторите экспорт.";
  const struct {
    const char* name;
    std::vector<TStep> steps;
    const TDrawingDocument* exported;
    bool older;
    std::vector<std::string> packed;
    std::string told;  // the whole text, or a part of it ending in "…"; none when nothing is told
  } cases[] = {
      {"the map-plan, then the location description", {{map, TEnd::WithCopies}, {location, TEnd::WithCopies}}, map,
       false, {Drawing(1, kPdfBoundaryPlan)}, ""},
      {"the location description alone", {{location, TEnd::WithCopies}}, map, false, {},
       "Чертежи \"План границ объекта землеустройства\" взяты из описания местоположения границ, созданного …"},
      {"the location description, then the map-plan", {{location, TEnd::WithCopies}, {map, TEnd::WithCopies}}, map,
       false, {Drawing(2, kPdfBoundaryPlan)}, ""},
      {"the map-plan, then the location description without copies",
       {{map, TEnd::WithCopies}, {location, TEnd::WithoutCopies}}, map, false, {Drawing(1, kPdfBoundaryPlan)}, ""},
      {"the map-plan, then the location description, older database",
       {{map, TEnd::WithCopies}, {location, TEnd::WithCopies}}, map, true, {Drawing(2, kPdfBoundaryPlan)},
       "Чертежи \"План границ объекта землеустройства\" могут быть взяты из прежней карты (плана), созданной ранее: …"},
      {"the plan, then a catalogue", {{plan, TEnd::WithCopies}, {nullptr, TEnd::WithCopies}}, plan, false,
       planDrawings, ""},
      {"the plan, then a catalogue without copies", {{plan, TEnd::WithCopies}, {nullptr, TEnd::WithoutCopies}}, plan,
       false, planDrawings, ""},
      {"the plan, then one without copies", {{plan, TEnd::WithCopies}, {plan, TEnd::WithoutCopies}}, plan, false,
       planDrawings, "Чертежи \"Схема геодезических построений\", \"Схема расположения земельных участков\", "
                     "\"Чертеж земельных участков и их частей\" взяты из прежнего межевого плана, созданного …"},
      {"the plan, then one without copies, older database", {{plan, TEnd::WithCopies}, {plan, TEnd::WithoutCopies}},
       plan, true, planDrawings, "Чертежи \"Схема геодезических построений\", … " + update + "…"},
      {"the plan, then one that failed", {{plan, TEnd::WithCopies}, {plan, TEnd::Failed}}, plan, false, planDrawings,
       "Чертежи \"Схема геодезических построений\", … последний межевой план не создан целиком, и его чертежи не "
       "сохранены. …"},
      {"the plan, then one cancelled", {{plan, TEnd::WithCopies}, {plan, TEnd::Cancelled}}, plan, false, planDrawings,
       ""},
      {"the only plan, made without copies", {{plan, TEnd::WithoutCopies}}, plan, false, {}, planMissing},
      {"the only plan, made without copies, older database", {{plan, TEnd::WithoutCopies}}, plan, true, {},
       planMissing},
      {"the scheme, then one without copies", {{scheme, TEnd::WithCopies}, {scheme, TEnd::WithoutCopies}}, scheme,
       false, {Drawing(1, kPdfSchemeZuOnKpt)},
       "Чертежи \"Схема расположения земельных участков на кадастровом плане территории\" взяты из прежней схемы …"},
      {"the only scheme, made without copies", {{scheme, TEnd::WithoutCopies}}, scheme, true, {},
       "Нет чертежей схемы расположения на кадастровом плане территории: \"Схема расположения земельных участков на "
       "кадастровом плане территории\". …"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewProject(c.older);
    for (size_t i = 0; i < c.steps.size(); ++i) Make(c.steps[i], static_cast<int>(i) + 1);

    EXPECT_EQ(Packed(*c.exported), c.packed);
    const std::string told = Told(*c.exported);
    if (c.told.empty()) {
      EXPECT_EQ(told, "");
      continue;
    }
    // Each piece of the expected text between "…" stands in the told text in its order, the first at
    // its start and the last at its end.
    std::vector<std::string> pieces;
    for (size_t from = 0;;) {
      const size_t gap = c.told.find("…", from);
      pieces.push_back(c.told.substr(from, gap == std::string::npos ? std::string::npos : gap - from));
      if (gap == std::string::npos) break;
      from = gap + std::string("…").size();
    }
    EXPECT_EQ(told.rfind(pieces.front(), 0), 0u) << told;
    EXPECT_TRUE(told.ends_with(pieces.back())) << told;
    size_t at = 0;
    for (const std::string& piece : pieces) {
      const size_t found = told.find(piece, at);
      ASSERT_NE(found, std::string::npos) << "\"" << piece << "\" in: " << told;
      at = found + piece.size();
    }
  }
}

// Only the documents whose runs are recorded record them, each by itself though it shares a file.
TEST_F(DocumentRunsTest, ARunIsRecordedByTheDocumentItMade) {
  Make({&BoundaryPlanDrawings(), TEnd::WithCopies}, 1);
  Make({nullptr, TEnd::WithCopies}, 2);
  Make({&MapPlanDrawings(), TEnd::WithoutCopies}, 3);
  Make({&LocationDescriptionDrawings(), TEnd::WithCopies}, 4);
  db::TQuery q(con_);
  q.SetSQL("Select File_Name, Document From Document_Runs Order By ID");
  q.Open();
  std::vector<std::string> runs;
  for (; !q.Eof(); q.Next()) runs.push_back(q.Field(0).AsString() + " " + q.Field(1).AsString());
  EXPECT_EQ(runs, (std::vector<std::string>{"_Межевой план.xml Межевой план", "_Карта (план).xml Карта (план)",
                                            "_Карта (план).xml Описание местоположения границ"}));
}

}  // namespace
}  // namespace zemdesk::reports
