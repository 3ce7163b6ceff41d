// The drawings an exchange export packs from the attachment tables, after a run of their document
// that failed: with the document's earlier run set aside, they are told as that run's, with the
// time it was made; without one, as a document's that is missing. While the document stands they
// are told only when a later run of it was handed over without storing them; when only the user's
// scans are there, nothing is said.
#include "reports/stored_drawings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  const std::string plan = std::string(kBoundaryPlanFile);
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
       [&] { return EarlierDrawings(con_, project_.Path(), BoundaryPlanDrawings()); }},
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
  const std::string kUnknownEarlier =
      " взяты из прежней схемы расположения на кадастровом плане территории, созданной ранее; чертежи последней "
      "схемы расположения, созданной 16.03.2024 в 11:30 без PDF-копий, в базе проекта не сохранены. ";
  const TDrawingDocument& scheme = SchemeOnPlanDrawings();
  zdtest::WriteAll(project_ / std::string(scheme.file), "the document");
  const struct {
    const char* name;
    int runs;  // handed over: 15.03.2024 10:20, then 16.03.2024 11:30
    db::TValue drawingRun;
    std::string told;  // between the drawing's caption and "Создайте"; none when nothing is told
    const char* firstMade = "'2024-03-15 10:20:00'";  // the first run's stored time, as SQL
  } cases[] = {
      {"the last run's drawing", 2, 2, ""},
      {"an earlier run's drawing", 2, 1,
       " взяты из прежней схемы расположения на кадастровом плане территории, созданной 15.03.2024 в 10:20; чертежи "
       "последней схемы расположения, созданной 16.03.2024 в 11:30 без PDF-копий, в базе проекта не сохранены. "},
      {"a drawing stored before runs were recorded", 1, nullptr,
       " взяты из прежней схемы расположения на кадастровом плане территории, созданной ранее; чертежи последней "
       "схемы расположения, созданной 15.03.2024 в 10:20 без PDF-копий, в базе проекта не сохранены. "},
      {"a project whose runs were never recorded", 0, nullptr, ""},
      // A stored time that is no date is told as not known, never as the date type's empty value.
      {"an earlier run whose time is a text", 2, 1, kUnknownEarlier, "'abc'"},
      {"an earlier run whose time is 0", 2, 1, kUnknownEarlier, "0"},
      {"an earlier run whose time is empty", 2, 1, kUnknownEarlier, "''"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    con_->Execute("Delete From Document_Runs");
    con_->Execute("Delete From Scheme_ZU_on_KPT");
    const char* made[] = {c.firstMade, "'2024-03-16 11:30:00'"};
    for (int run = 1; run <= c.runs; ++run) {
      con_->Execute("Insert Into Document_Runs (ID, File_Name, Made) Values (" + std::to_string(run) + ", '" +
                    std::string(scheme.file) + "', " + made[run - 1] + ")");
    }
    Attach(kPdfSchemeZuOnKpt, std::string(kPdfSchemeZuOnKpt), c.drawingRun);
    Attach(kPdfSchemeZuOnKpt, "Скан.pdf");
    const std::string told = EarlierDrawings(con_, project_.Path(), scheme);
    if (c.told.empty()) {
      EXPECT_EQ(told, "");
      continue;
    }
    EXPECT_EQ(told.find("1899"), std::string::npos) << told;
    EXPECT_EQ(told, "Чертежи \"Схема расположения земельных участков на кадастровом плане территории\"" + c.told +
                        "Создайте схему расположения на кадастровом плане территории заново с PDF-копиями и повторите "
                        "экспорт.");
  }
}

// Each run handed over with copies stores them as its own, however many runs of this document and of
// others came before: after the second, the drawings an export packs are the document's that stands.
TEST_F(StoredDrawingsTest, EveryRunHandedOverWithCopiesStoresThemAsItsOwn) {
  const TDrawingDocument& scheme = SchemeOnPlanDrawings();
  const TDrawingDocument& mapPlan = MapPlanDrawings();
  zdtest::WriteAll(project_ / "copy.pdf", "the copy");
  const auto handOver = [&](const TDrawingDocument& document, std::string_view table) {
    TDocumentCopies copies(con_, nullptr, {{std::string(table), "Чертеж", project_ / "copy.pdf"}});
    copies.MadeBy(&document);
    copies.Store(document.file);
    zdtest::WriteAll(project_ / std::string(document.file), "the document");
  };
  handOver(scheme, kPdfSchemeZuOnKpt);
  handOver(mapPlan, kPdfBoundaryPlan);
  handOver(scheme, kPdfSchemeZuOnKpt);
  handOver(mapPlan, kPdfBoundaryPlan);
  EXPECT_EQ(EarlierDrawings(con_, project_.Path(), scheme), "");
  EXPECT_EQ(EarlierDrawings(con_, project_.Path(), mapPlan), "");
  // A later run without copies leaves them an earlier run's, and says so.
  TDocumentCopies none(con_, nullptr, {});
  none.MadeBy(&scheme);
  none.Store(scheme.file);
  EXPECT_NE(EarlierDrawings(con_, project_.Path(), scheme), "");
  EXPECT_EQ(EarlierDrawings(con_, project_.Path(), mapPlan), "");
}

// The time the user is told is the newest run's that stored the drawings, whatever the order of the
// tables, and it is the run's own when one is recorded; where none is, the newest run set aside.
TEST_F(StoredDrawingsTest, DrawingsAreToldByTheNewestRunThatStoredThem) {
  const std::string plan = std::string(kBoundaryPlanFile);
  const auto written = [](int day, int hour) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_isdst = -1;
    return stdfs::file_time_type::clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&local)));
  };
  const struct {
    const char* name;
    bool planStands;
    std::vector<std::pair<std::string_view, db::TValue>> drawings;  // table and the run that stored it
    std::vector<int> setAsideDays;  // of March 2024, at 09:00, one set-aside run each
    std::string when;
  } cases[] = {
      {"two earlier runs' drawings beside the last run", true,
       {{kPdfSchemeGeodesic, 2}, {kPdfSchemeDisposition, 1}, {kPdfDiagramParcels, 3}}, {},
       "прежнего межевого плана, созданного 16.03.2024 в 11:30"},
      {"the same, the tables the other way round", true,
       {{kPdfSchemeGeodesic, 1}, {kPdfSchemeDisposition, 2}, {kPdfDiagramParcels, 3}}, {},
       "прежнего межевого плана, созданного 16.03.2024 в 11:30"},
      {"a recorded run's drawing after a run that failed", false, {{kPdfDiagramParcels, 1}}, {20},
       "прежнего межевого плана, созданного 15.03.2024 в 10:20"},
      {"a drawing stored before runs were recorded, two runs set aside", false, {{kPdfDiagramParcels, nullptr}},
       {18, 19}, "прежнего межевого плана, созданного 19.03.2024 в 09:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    con_->Execute("Delete From Document_Runs");
    const char* made[] = {"2024-03-15 10:20:00", "2024-03-16 11:30:00", "2024-03-17 12:40:00"};
    for (int run = 1; run <= 3; ++run) {
      con_->Execute("Insert Into Document_Runs (ID, File_Name, Made) Values (" + std::to_string(run) + ", '" + plan +
                    "', '" + made[run - 1] + "')");
    }
    for (const std::string_view table : {kPdfSchemeGeodesic, kPdfSchemeDisposition, kPdfDiagramParcels}) {
      con_->Execute("Delete From " + std::string(table));
    }
    for (const auto& [table, run] : c.drawings) Attach(table, std::string(table), run);
    for (const auto& entry : stdfs::directory_iterator(project_.Path())) {
      if (entry.path().filename().string().starts_with("_Межевой план")) stdfs::remove(entry.path());
    }
    if (c.planStands) zdtest::WriteAll(project_ / plan, "the document");
    int setAside = 0;
    for (const int day : c.setAsideDays) {
      const std::string aside = project_ / ("_Межевой план (прежний" + std::string(setAside++ ? " 2" : "") + ").xml");
      zdtest::WriteAll(aside, "an earlier plan");
      stdfs::last_write_time(aside, written(day, 9));
    }
    const std::string told = EarlierDrawings(con_, project_.Path(), BoundaryPlanDrawings());
    EXPECT_NE(told.find(c.when), std::string::npos) << told;
  }
}

// A project database made before runs were recorded has neither their table nor the column that
// names a drawing's run: its document's copies are stored as they always were; its exports tell the
// drawings by the document set aside, and while the document stands they cannot know them as its
// own, and say so.
TEST_F(StoredDrawingsTest, AProjectDatabaseMadeBeforeRunsWereRecordedStoresAndTellsItsDrawingsUnknown) {
  con_->Execute("Drop Table Document_Runs");
  con_->Execute("Alter Table Scheme_ZU_on_KPT Drop Column Run_ID");
  const TDrawingDocument& scheme = SchemeOnPlanDrawings();
  zdtest::WriteAll(project_ / "copy.pdf", "the copy");
  TDocumentCopies copies(con_, nullptr, {{std::string(kPdfSchemeZuOnKpt), "Схема", project_ / "copy.pdf"}});
  copies.MadeBy(&scheme);
  copies.Store(scheme.file);
  db::TQuery q(con_);
  q.SetSQL("Select File_Kind From Scheme_ZU_on_KPT Where File_Name = :Table");
  q.SetParam("Table", std::string(kPdfSchemeZuOnKpt));
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.Field(0).AsString(), "PDF");

  zdtest::WriteAll(project_ / std::string(scheme.file), "the document");
  EXPECT_EQ(EarlierDrawings(con_, project_.Path(), scheme),
            "Чертежи \"Схема расположения земельных участков на кадастровом плане территории\" могут быть взяты из "
            "прежней схемы расположения на кадастровом плане территории, созданной ранее: база проекта создана прежней "
            "версией программы и не записывает, каким документом созданы чертежи. Обновите базу проекта, создайте "
            "схему расположения на кадастровом плане территории заново с PDF-копиями и повторите экспорт.");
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
