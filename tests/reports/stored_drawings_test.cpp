// The drawings an exchange export packs from the attachment tables, after a run of their document
// that failed: with the document's earlier run set aside, they are told as that run's, with the
// time it was made; without one, as a document's that is missing. While the document stands they
// are told only when a later run of it was handed over without storing them; when only the user's
// scans are there, nothing is said.
#include "reports/stored_drawings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "boundary_plan/earlier_drawings.h"
#include "platform/db/db.h"
#include "platform/office/pdf_export.h"
#include "reports/pdf_copies.h"
#include "reports/report.h"
#include "support/temp_folder.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;

class StoredDrawingsTest : public ::testing::Test {
 protected:
  StoredDrawingsTest() {
    zdtest::CopyProgramFile("Проект_шаблон.mdb", project_.Path());
    con_ = std::make_shared<db::TConnection>("Data Source=" + project_ / "Проект_шаблон.mdb");
  }

  void Attach(std::string_view table, const std::string& name, db::TValue run = nullptr) {
    db::TQuery q(con_);
    q.SetSQL("Insert Into " + std::string(table) +
             " (File_Name, File_Kind, File_Obj, Run_ID) Values (:Name, 'PDF', :Obj, :Run)");
    q.SetParam("Name", name);
    q.SetParam("Obj", db::TBlob{1, 2, 3});
    q.SetParam("Run", std::move(run));
    q.ExecSQL();
  }

  zdtest::TTempFolder project_;
  std::shared_ptr<db::TConnection> con_;
};

TEST_F(StoredDrawingsTest, DrawingsOfARunThatIsNotTheDocumentStandingAreToldAsSuch) {
  const std::string plan = std::string(kPlanDocument);
  const struct {
    const char* name;
    std::string file;
    std::string_view table;
    std::string caption;
    std::string from;    // how the message names the earlier run
    std::string remake;  // what it asks the user to make again
    std::function<std::string()> told;
  } documents[] = {
      {"boundary plan", plan, kPdfDiagramParcels, "Чертеж земельных участков и их частей", "прежнего межевого плана",
       "межевой план",
       [&] { return boundary_plan::EarlierPlanDrawings(con_, project_.Path()); }},
      {"map-plan", "_Карта (план).xml", kPdfBoundaryPlan, "План границ объекта землеустройства",
       "прежней карты (плана)", "карту (план)",
       [&] { return EarlierDrawings(con_, project_.Path(), MapPlanDrawings()); }},
      {"scheme", "_Схема расположения на КПТ.xml", kPdfSchemeZuOnKpt,
       "Схема расположения земельных участков на кадастровом плане территории",
       "прежней схемы расположения на кадастровом плане территории",
       "схему расположения на кадастровом плане территории",
       [&] { return EarlierDrawings(con_, project_.Path(), SchemeOnPlanDrawings()); }},
  };
  enum class TFolder { DocumentStands, EarlierSetAside, NoDocument };
  for (const auto& d : documents) {
    for (const TFolder folder : {TFolder::DocumentStands, TFolder::EarlierSetAside, TFolder::NoDocument}) {
      for (const bool stored : {true, false}) {
        SCOPED_TRACE(std::string(d.name) + (stored ? ", stored drawing" : ", only the user's scan") + ", folder " +
                     std::to_string(static_cast<int>(folder)));
        con_->Execute("Delete From " + std::string(d.table));
        // The user's scan is his own: it never makes the drawings an earlier run's.
        Attach(d.table, "Скан.pdf");
        if (stored) Attach(d.table, std::string(d.table));
        const std::string aside = stdfs::path(d.file).stem().string() + " (прежний).xml";
        stdfs::remove(project_ / d.file);
        stdfs::remove(project_ / aside);
        if (folder == TFolder::DocumentStands) zdtest::WriteAll(project_ / d.file, "the document");
        if (folder == TFolder::EarlierSetAside) zdtest::WriteAll(project_ / aside, "the earlier document");

        const std::string told = d.told();
        // Only the boundary plan's are told when the document is missing with no run set aside.
        if (!stored || folder == TFolder::DocumentStands || (folder == TFolder::NoDocument && d.file != plan)) {
          EXPECT_EQ(told, "");
          continue;
        }
        EXPECT_EQ(told.rfind("Чертежи \"" + d.caption + "\" взяты из ", 0), 0u) << told;
        EXPECT_NE(told.find("Создайте " + d.remake + " заново и повторите экспорт."), std::string::npos) << told;
        if (folder == TFolder::EarlierSetAside) {
          EXPECT_NE(told.find(d.from + ", создан"), std::string::npos) << told;
          EXPECT_NE(told.find("не создан"), std::string::npos) << told;
        } else {
          EXPECT_NE(told.find("нет в папке проекта (\"" + d.file + "\")"), std::string::npos) << told;
        }
      }
    }
  }
}

TEST_F(StoredDrawingsTest, DrawingsOfARunBeforeTheOneThatStandsAreToldByTheirRun) {
  const TDrawingDocument& scheme = SchemeOnPlanDrawings();
  zdtest::WriteAll(project_ / std::string(scheme.file), "the document");
  const struct {
    const char* name;
    int runs;  // handed over: 15.03.2024 10:20, then 16.03.2024 11:30
    db::TValue drawingRun;
    std::string told;  // between the drawing's caption and "Создайте"; none when nothing is told
  } cases[] = {
      {"the last run's drawing", 2, 2, ""},
      {"an earlier run's drawing", 2, 1,
       " взяты из прежней схемы расположения на кадастровом плане территории, созданной 15.03.2024 в 10:20; чертежи "
       "последней схемы расположения, созданной 16.03.2024 в 11:30 без PDF-копий, в базе проекта не сохранены. "},
      {"a drawing stored before runs were recorded", 1, nullptr,
       " взяты из прежней схемы расположения на кадастровом плане территории, созданной ранее; чертежи последней "
       "схемы расположения, созданной 15.03.2024 в 10:20 без PDF-копий, в базе проекта не сохранены. "},
      {"a project whose runs were never recorded", 0, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    con_->Execute("Delete From Document_Runs");
    con_->Execute("Delete From Scheme_ZU_on_KPT");
    const char* made[] = {"2024-03-15 10:20:00", "2024-03-16 11:30:00"};
    for (int run = 1; run <= c.runs; ++run) {
      con_->Execute("Insert Into Document_Runs (ID, File_Name, Made) Values (" + std::to_string(run) + ", '" +
                    std::string(scheme.file) + "', '" + made[run - 1] + "')");
    }
    Attach(kPdfSchemeZuOnKpt, std::string(kPdfSchemeZuOnKpt), c.drawingRun);
    Attach(kPdfSchemeZuOnKpt, "Скан.pdf");
    const std::string told = EarlierDrawings(con_, project_.Path(), scheme);
    if (c.told.empty()) {
      EXPECT_EQ(told, "");
      continue;
    }
    EXPECT_EQ(told, "Чертежи \"Схема расположения земельных участков на кадастровом плане территории\"" + c.told +
                        "Создайте схему расположения на кадастровом плане территории заново с PDF-копиями и повторите "
                        "экспорт.");
  }
}

// A project database made before runs were recorded has neither their table nor the column that
// names a drawing's run: its document's copies are stored as they always were, and its exports tell
// the drawings by the document set aside.
TEST_F(StoredDrawingsTest, AProjectDatabaseMadeBeforeRunsWereRecordedStoresAndTellsAsBefore) {
  con_->Execute("Drop Table Document_Runs");
  con_->Execute("Alter Table Scheme_ZU_on_KPT Drop Column Run_ID");
  const TDrawingDocument& scheme = SchemeOnPlanDrawings();
  zdtest::WriteAll(project_ / "copy.pdf", "the copy");
  const TDocumentCopies copies(con_, nullptr, {{std::string(kPdfSchemeZuOnKpt), "Схема", project_ / "copy.pdf"}});
  copies.Store(scheme.file);
  db::TQuery q(con_);
  q.SetSQL("Select File_Kind From Scheme_ZU_on_KPT Where File_Name = :Table");
  q.SetParam("Table", std::string(kPdfSchemeZuOnKpt));
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.Field(0).AsString(), "PDF");

  zdtest::WriteAll(project_ / std::string(scheme.file), "the document");
  EXPECT_EQ(EarlierDrawings(con_, project_.Path(), scheme), "");
  stdfs::rename(project_ / std::string(scheme.file), project_ / "_Схема расположения на КПТ (прежний).xml");
  const std::string told = EarlierDrawings(con_, project_.Path(), scheme);
  EXPECT_EQ(told.rfind("Чертежи \"Схема расположения земельных участков на кадастровом плане территории\" взяты из "
                       "прежней схемы расположения на кадастровом плане территории, созданной ",
                       0),
            0u)
      << told;
}

}  // namespace
}  // namespace zemdesk::reports
