// The main window's upload button over the embedded GIS: a real plan added through the window is
// loaded, linked into the project folder's register layers and recorded as a source document.
#include <QPlainTextEdit>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <chrono>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/upload_action.h"
#include "loader/store_lock.h"
#include "loader/upload_form.h"
#include "loader/xml_files.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "support/command.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace {

namespace fsys = std::filesystem;
using Texts = std::vector<std::string>;

const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
const char* const kLayers[] = {"ГКН_Кварталы", "ГКН_Участки",    "ГКН_Участки_точки", "ГКН_Участки_части",
                               "ГКН_Объекты_КС", "ГКН_Границы", "ГКН_Зоны",          "ГКН_Пункты_ОМС"};

Texts Column(QTableWidget& grid, int column) {
  Texts cells;
  for (int r = 0; r < grid.rowCount(); ++r) cells.push_back(grid.item(r, column)->text().toStdString());
  return cells;
}

TEST(TUploadAction, UploadButtonLoadsLinksAndRecordsTheAddedPlan) {
  zemdesk::ui::EnsureApplication();
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  zdtest::TMessageBoxRecorder gisBoxes;
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  const std::string unknown = folder / "other.xml";
  zdtest::WriteAll(unknown, "<?xml version=\"1.0\"?><Other/>");

  std::vector<std::string> boxes;
  auto form = std::make_unique<regfeed::TfmUpload>(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb");
  form->ShowMessage = [&boxes](const std::string& text, const std::string&) { boxes.push_back(text); };
  form->ChooseXmlFiles = [&] { return std::vector<std::string>{unknown, kPlan}; };
  regfeed::ConnectUpload(*form);
  form->show();
  form->tmrTimer();
  form->tbAdd().trigger();
  ASSERT_EQ(Column(form->grXml(), 5), (Texts{"0", "2"}));

  form->tbUpload().trigger();

  EXPECT_TRUE(boxes.empty()) << boxes.front();
  EXPECT_TRUE(gisBoxes.Boxes().empty()) << gisBoxes.Boxes().front().text;
  for (const char* layer : kLayers) EXPECT_TRUE(fsys::exists(folder / (std::string(layer) + ".TAB"))) << layer;
  EXPECT_FALSE(fsys::exists(folder / "Egrn.wor"));
  // The loaded row shows its new state; the unrecognised one still waits for nothing.
  EXPECT_EQ(Column(form->grXml(), 5), (Texts{"0", "-1"}));
  EXPECT_EQ(form->grXml().item(1, 0)->data(Qt::ForegroundRole), QVariant());
  EXPECT_EQ(form->Log().back(), "Импорт завершен.");
  EXPECT_NE(form->mmLog().toPlainText().toStdString().find("Импорт завершен."), std::string::npos);
  auto project = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder / "Проект.mdb");
  zemdesk::db::TQuery documents(project);
  documents.SetSQL("Select Code_Document From Documents");
  documents.Open();
  ASSERT_FALSE(documents.Eof());
  EXPECT_EQ(documents.Field(0).AsString(), "558217000000");

  // The state was written to the store's list: a second press finds nothing to load.
  const auto linkings = [&form] {
    const auto& log = form->Log();
    return std::count(log.begin(), log.end(), "Сохранение слоев в проекте...");
  };
  ASSERT_EQ(linkings(), 1);
  form->tbUpload().trigger();
  EXPECT_EQ(form->Log().back(), "Нет доступных файлов для импорта.");
  EXPECT_EQ(linkings(), 1);
  EXPECT_EQ(regfeed::ReadXmlFiles(form->dm()).back().State, -1);
}

// The window's upload meets a scripted one: it waits while the script holds the store, says so in
// its log, and then loads its own queued plan, which the script left to it, so that each plan is
// loaded once and no parcel is stored twice.
TEST(TUploadAction, TheWindowsUploadWaitsForAScriptedOneAndLoadsNothingTwice) {
  zemdesk::ui::EnsureApplication();
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  std::vector<std::string> boxes;
  auto form = std::make_unique<regfeed::TfmUpload>(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb");
  form->ShowMessage = [&boxes](const std::string& text, const std::string&) { boxes.push_back(text); };
  form->ChooseXmlFiles = [] { return std::vector<std::string>{kPlan}; };
  regfeed::ConnectUpload(*form);
  form->show();
  form->tmrTimer();
  form->tbAdd().trigger();

  // The script starts while the window's list waits; it takes the store once the test lets go.
  std::optional<regfeed::TStoreLock> script(std::in_place, folder.Path(), regfeed::TStoreWait{});
  int scripted = -1;
  regfeed::TStoreWait& wait = form->dm().Wait;
  wait.tellAfter = std::chrono::milliseconds(0);
  const auto windowPause = wait.pause;
  // The wait ends as a failure the window shows in a box, should the store never be let go.
  const auto waitStart = std::chrono::steady_clock::now();
  wait.check = [waitStart] {
    if (std::chrono::steady_clock::now() - waitStart > zdtest::kWaitLimit) {
      throw std::runtime_error("the window waited for the store past the test's limit");
    }
  };
  wait.pause = [&] {
    if (script) {
      script.reset();
      scripted = zdtest::RunProgram(std::string(ZEMDESK_PROGRAM_DIR) + "/regfeed/regfeed --upload " +
                                    zdtest::ShellQuote(folder / "EGRN.fdb") + " " +
                                    zdtest::ShellQuote(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml"))
                     .exitCode;
    }
    windowPause();
  };
  form->tbUpload().trigger();

  EXPECT_EQ(scripted, 0);
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  const auto& log = form->Log();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("сейчас загружает другая программа") != std::string::npos;
  }));
  EXPECT_EQ(log.back(), "Импорт завершен.");
  const auto rows = regfeed::ReadXmlFiles(form->dm());
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) EXPECT_EQ(row.State, -1) << row.XmlFile;
  zemdesk::firebird::TFbQuery doubled(form->dm().Connection(),
                                      "select count(*) - count(distinct \"BLOCK\" || '/' || PARCEL_NUMBER || '/' || "
                                      "coalesce(CONTOUR, '')) from PARCELS_CONTOURS",
                                      true);
  doubled.Open();
  EXPECT_EQ(zemdesk::firebird::ValueText(doubled.Field(0)), "0");
}

}  // namespace
