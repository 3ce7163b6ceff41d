/*
 * These tests drive the progress window the way its callers do, through a numeric handle, and then
 * use that handle to find the form and check what the user would see. ShowProgressWindow yields
 * the handle, updates report whether the user cancelled, and closing ends the run; the handle
 * becomes 0 once the caller has no window left to control. Held QPointers show whether the form
 * itself still exists. The last two tests run the same sequence through the library's exported
 * functions and check the banner panel on its own.
 */
#include "_common/progress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "_common/banner_panel.h"
#include "zemdesk/zemdesk.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "support/dialogs.h"
#include "support/http_server.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::EnsureApplication();
    // The banner must not reach out of the machine.
    setenv("ZEMDESK_BANNER_PAGE", zdtest::ClosedLocalUrl().c_str(), 1);
  }
  void TearDown() override {
    // Windows left open for reading are the user's; close them so the next test starts clean.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* form = dynamic_cast<TfmProgress*>(w)) {
        form->InProgress = false;
        form->close();
      }
    }
    // Runs the pending events, so that whatever closing has posted is handled before the next test
    // looks at the top-level windows.
    ui::ProcessMessages();
    unsetenv("ZEMDESK_BANNER_PAGE");
  }

  // Only the operation's bar can be chosen here; the overall bar starts at 0 of 5 in every test
  // that uses this helper.
  uintptr_t Show(bool enhanced, bool banner = false, int progress = 0, int maximum = 10) {
    return ShowProgressWindow(0, enhanced, "Формирование", progress, maximum, 0, 5, banner);
  }
};

// The heights add up from independent parts: the banner takes 112 (275 - 163), the enhanced mode
// 45 (320 - 275) and the open details 160 (435 - 275). A layout change in one part must shift each
// row that has it.
struct THeightCase {
  bool enhanced;
  bool banner;
  int hidden;
  int shown;
};

TEST_F(ProgressTest, HeightsFollowModeBannerAndDetails) {
  const THeightCase cases[] = {
      {false, true, 275, 435}, {false, false, 163, 323}, {true, true, 320, 480}, {true, false, 208, 368}};
  for (const THeightCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "enhanced " << c.enhanced << " banner " << c.banner);
    uintptr_t h = Show(c.enhanced, c.banner);
    TfmProgress* form = FindProgress(h);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->height(), c.hidden);
    // isVisible() is true only when the parents are shown too, so the positive checks below also
    // prove that the window is on screen.
    EXPECT_FALSE(form->mmMsg->isVisible());
    EXPECT_EQ(form->llDetail->text(), "Показать детали >>");
    EXPECT_EQ(form->pbTotal->isVisible(), c.enhanced);
    EXPECT_EQ(form->pnBanner->isVisible(), c.banner);
    EXPECT_EQ(form->BannerPanel != nullptr, c.banner);
    // In the simple mode the operation controls take the place of the hidden overall bar.
    EXPECT_EQ(form->pb->y(), c.enhanced ? 75 : 30);
    EXPECT_EQ(form->bbCancel->y(), c.enhanced ? 110 : 65);
    form->llDetailClick();
    EXPECT_EQ(form->height(), c.shown);
    EXPECT_TRUE(form->mmMsg->isVisible());
    EXPECT_EQ(form->llDetail->text(), "Скрыть детали <<");
    // The second click must restore the first height exactly. It also lets the close below remove
    // the window, since open details would keep it.
    form->llDetailClick();
    EXPECT_EQ(form->height(), c.hidden);
    CloseProgressWindow(h, "", false);
  }
}

TEST_F(ProgressTest, FormCarriesItsDocumentedControls) {
  uintptr_t h = Show(true);
  TfmProgress* form = FindProgress(h);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Формирование");
  EXPECT_EQ(form->width(), 416);
  EXPECT_EQ(form->bbCancel->text(), "&Отмена");
  EXPECT_EQ(form->bbCancel->geometry(), QRect(325, 110, 85, 25));
  EXPECT_EQ(form->pbTotal->geometry(), QRect(8, 30, 402, 20));
  EXPECT_EQ(form->mmMsg->geometry(), QRect(8, 158, 402, 153));
  EXPECT_TRUE(form->mmMsg->isReadOnly());
  // Without the title bar's close button, bbCancel is the visible way to stop the run.
  EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint);
  // The caption given at the start is also the first line of the details.
  EXPECT_EQ(form->DetailLines(), QStringList{"Формирование"});
  // findChild matches the Qt object name, so each control needs its name set as well as its field.
  for (const char* name : {"llTotal", "pbTotal", "ll", "pb", "llDetail", "bbCancel", "mmMsg", "pnBanner"}) {
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
  }
  CloseProgressWindow(h, "", false);
}

// The inputs of one update and the lines it must append.
struct TLineCase {
  bool enhanced;
  int progress, maximum, totalProgress, totalMaximum;
  const char* message;
  QStringList lines;  // the details after the caption's line
};

// Percentages are cut, not rounded: 2 of 3 gives 66%. They stay within 0 to 100, so 50 of 10 gives
// 100%, and a maximum of 0 gives 0%. The enhanced mode puts the overall percentage first, as in
// 33% for 1 of 3 and then 25% for 1 of 4. A leading line break makes an empty line, and the
// percentages go on the last one. An empty message adds nothing.
TEST_F(ProgressTest, UpdateAddsLinesWithPercentages) {
  const TLineCase cases[] = {
      {true, 1, 4, 1, 3, "Шаг", {"Шаг (33%, 25%)"}},
      {false, 1, 4, 1, 3, "Шаг", {"Шаг (25%)"}},
      {false, 5, 0, 0, 0, "Пусто", {"Пусто (0%)"}},
      {false, 50, 10, 0, 0, "Сверх", {"Сверх (100%)"}},
      {true, 2, 3, 9, 3, "Оба", {"Оба (100%, 66%)"}},
      {false, 1, 2, 0, 0, "\r\nСоздание исходных данных...", {"", "Создание исходных данных... (50%)"}},
      {true, 1, 2, 1, 2, "", {}},
  };
  for (const TLineCase& c : cases) {
    SCOPED_TRACE(c.message);
    uintptr_t h = Show(c.enhanced);
    // False means that the user has not cancelled and the caller should go on.
    EXPECT_FALSE(UpdateProgressWindow(h, "", c.message, c.progress, c.maximum, c.totalProgress, c.totalMaximum));
    TfmProgress* form = FindProgress(h);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DetailLines(), QStringList{"Формирование"} + c.lines);
    EXPECT_EQ(form->windowTitle(), "Формирование");  // an empty caption keeps the caption
    EXPECT_LE(form->pb->Value(), form->pb->Maximum());
    CloseProgressWindow(h, "", false);
  }
}

TEST_F(ProgressTest, UpdateSetsCaptionAndBars) {
  uintptr_t h = Show(true);
  UpdateProgressWindow(h, "Новый", "", 3, 6, 2, 8);
  TfmProgress* form = FindProgress(h);
  EXPECT_EQ(form->windowTitle(), "Новый");
  EXPECT_EQ(form->pb->Percent(), 50);
  EXPECT_EQ(form->pbTotal->Percent(), 25);
  // A new maximum below the value lowers the value.
  UpdateProgressWindow(h, "", "", 3, 2, 2, 8);
  EXPECT_EQ(form->pb->Value(), 2);
  CloseProgressWindow(h, "", false);
}

// The click only sets IsCancel. The next update notices it, returns true, destroys the form and
// sets the caller's handle to 0.
TEST_F(ProgressTest, CancelIsSeenByTheNextUpdate) {
  uintptr_t h = Show(true);
  // QPointer turns null when the form is destroyed, which a plain pointer could not show.
  QPointer<TfmProgress> form = FindProgress(h);
  form->bbCancel->click();
  EXPECT_TRUE(form->IsCancel);
  EXPECT_TRUE(form->isVisible());  // the window waits for the caller
  EXPECT_TRUE(UpdateProgressWindow(h, "", "Дальше", 1, 2, 1, 2));
  EXPECT_EQ(h, 0u);
  EXPECT_TRUE(form.isNull());
  // The caller may still close: nothing happens.
  CloseProgressWindow(h, "Создание закончено.", true);
  EXPECT_EQ(h, 0u);
}

TEST_F(ProgressTest, RunningWindowRefusesToClose) {
  uintptr_t h = Show(false);
  QPointer<TfmProgress> form = FindProgress(h);
  form->close();
  // QDialog calls reject() for the Escape key, a way out separate from close(). It is virtual, so
  // the call through the base still reaches an override in the form.
  static_cast<QDialog*>(form.data())->reject();
  ui::ProcessMessages();
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(form->isVisible());
  CloseProgressWindow(h, "", false);
  // No events are run in between, so closing must destroy the form at once.
  EXPECT_TRUE(form.isNull());
}

// A cancel that no update has seen does not change how closing works: the details flag alone
// decides whether the window stays.
TEST_F(ProgressTest, CloseAfterCancelWithoutUpdate) {
  for (const bool details : {false, true}) {
    SCOPED_TRACE(details);
    uintptr_t h = Show(true);
    QPointer<TfmProgress> form = FindProgress(h);
    form->bbCancel->click();
    CloseProgressWindow(h, "Прервано", details);
    EXPECT_EQ(h, 0u);
    EXPECT_EQ(form.isNull(), !details);
  }
}

// The caller loses its handle, yet the window stays for reading. Both bars are filled although the
// run stopped at 1 of 10 and 0 of 5.
TEST_F(ProgressTest, CloseWithDetailsLeavesAFinishedWindow) {
  uintptr_t h = Show(true, false, 1, 10);
  QPointer<TfmProgress> form = FindProgress(h);
  CloseProgressWindow(h, "Создание закончено.", true);
  EXPECT_EQ(h, 0u);
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "Создание закончено.");
  EXPECT_EQ(form->bbCancel->text(), "&Закрыть");
  EXPECT_EQ(form->pb->Percent(), 100);
  EXPECT_EQ(form->pbTotal->Percent(), 100);
  EXPECT_EQ(form->DetailLines().back(), "Создание закончено.");
  // After the run the same button closes the window instead of asking for a cancel.
  form->bbCancel->click();
  ui::ProcessMessages();
  EXPECT_TRUE(form.isNull());
}

// Details opened by hand count like the details argument, so the window stays even though false is
// passed.
TEST_F(ProgressTest, DetailsOpenedByTheUserKeepTheWindowOpen) {
  uintptr_t h = Show(false);
  QPointer<TfmProgress> form = FindProgress(h);
  form->llDetailClick();
  CloseProgressWindow(h, "", false);
  ui::ProcessMessages();
  ASSERT_FALSE(form.isNull());
  EXPECT_EQ(form->windowTitle(), "");  // the final message replaces the caption, even empty
}

// An unknown handle is left as it was, unlike a real one, which closing sets to 0. The update
// returns false, so the caller is not told to stop.
TEST_F(ProgressTest, HandlesThatNameNoWindowDoNothing) {
  for (uintptr_t unknown : {uintptr_t{0}, uintptr_t{12345}}) {
    uintptr_t h = unknown;
    EXPECT_FALSE(UpdateProgressWindow(h, "x", "y", 1, 1, 1, 1));
    CloseProgressWindow(h, "z", true);
    EXPECT_EQ(h, unknown);
  }
}

TEST_F(ProgressTest, NegativeMaximumIsAnErrorOfShowProgress) {
  // The exception leaves no handle to look up, so the search goes through the top-level windows.
  EXPECT_THROW(Show(false, false, 0, -1), std::invalid_argument);
  // The half-made window is freed.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TfmProgress*>(w), nullptr);
}

TEST_F(ProgressTest, PicturesOfBothModes) {
  for (const bool enhanced : {false, true}) {
    uintptr_t h = Show(enhanced, false, 3, 10);
    TfmProgress* form = FindProgress(h);
    UpdateProgressWindow(h, "Формирование межевого плана", "\r\nСоздание исходных данных...", 4, 10, 2, 5);
    UpdateProgressWindow(h, "", "Создание чертежа...", 7, 10, 3, 5);
    // The details are opened so that the picture shows the added lines; its height is then the
    // open height without a banner, 323 or 368.
    form->llDetailClick();
    const std::string name = enhanced ? "progress_enhanced.png" : "progress_simple.png";
    EXPECT_TRUE(ui::SaveFormPicture(*form, zdtest::PicturePath(name)));
    // The picture is read back from disk, because an image that fails to load has height 0 and
    // would fail the check.
    const QImage picture(QString::fromStdString(zdtest::PicturePath(name)));
    EXPECT_EQ(picture.height(), enhanced ? 368 : 323);
    CloseProgressWindow(h, "", false);
  }
}

// The exported functions take ANSI strings and a pointer to the handle. An exception must not
// reach the script: it becomes an error box and a returned handle of 0.
TEST(ProgressExportsTest, ScriptsSequenceAndAnErrorOfShowProgress) {
  zdtest::TZemdeskLibrary lib;
  auto show = lib.Export<decltype(&::ShowProgress)>("ShowProgress");
  auto update = lib.Export<decltype(&::UpdateProgress)>("UpdateProgress");
  auto close = lib.Export<decltype(&::CloseProgress)>("CloseProgress");
  uintptr_t h = show(0, 0, zdtest::Ansi("Загрузка").c_str(), nullptr, 0, 10, 0, 0, 0);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(update(&h, "", zdtest::Ansi("Файл").c_str(), 5, 10, 0, 0), 0);
  close(&h, zdtest::Ansi("Готово").c_str(), 0);
  EXPECT_EQ(h, 0u);
  EXPECT_TRUE(lib.Boxes().empty());

  h = show(0, 1, "x", nullptr, 0, 10, 0, -5, 0);
  EXPECT_EQ(h, 0u);
  ASSERT_EQ(lib.Boxes().size(), 1u);
  EXPECT_EQ(lib.Boxes()[0].caption, "Ошибка");
  // A script that ignores the failed start can still call update with the 0 handle and is told to
  // go on.
  EXPECT_EQ(update(&h, "", "y", 1, 1, 1, 1), 0);
}

TEST(BannerPanelTest, LinksAfterTheLoadedPageGoToTheBrowserOnlyForWebAddresses) {
  ui::EnsureApplication();
  zdtest::TTempFolder folder;
  zdtest::WriteAll(folder / "banner.html", "<p>Новости</p><a href=\"http://example.org/a\">a</a>");
  setenv("ZEMDESK_BANNER_PAGE", ("file://" + folder / "banner.html").c_str(), 1);
  std::vector<std::string> opened;
  // The opener is shared by all panels; setting it returns the previous one, which is put back at
  // the end.
  auto previous = TBannerPanel::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
  QWidget host;
  TBannerPanel banner(&host);
  // The address set above has no query, so bk=2 is added by BannerPage.
  EXPECT_EQ(TBannerPanel::BannerPage().query(), "bk=2");
  bool cancel = false;
  banner.wbBeforeNavigate(QUrl("http://example.org/redirect"), cancel);
  EXPECT_FALSE(cancel);  // the page and its redirects load in the panel
  // Loading needs the event loop; the limit of 1000 rounds keeps a page that never completes from
  // hanging the test.
  for (int i = 0; i < 1000 && !banner.PageComplete(); ++i) ui::ProcessMessages();
  ASSERT_TRUE(banner.PageComplete());
  EXPECT_TRUE(banner.Browser()->toPlainText().contains("Новости"));
  // Once the page is complete every navigation is cancelled in the panel, but only http and https
  // addresses are passed to the opener.
  for (const char* url : {"http://example.org/a", "https://example.org/b", "file:///etc/passwd", "mailto:x@y"}) {
    cancel = false;
    banner.wbBeforeNavigate(QUrl(url), cancel);
    EXPECT_TRUE(cancel) << url;
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/a", "https://example.org/b"}));
  EXPECT_TRUE(banner.Browser()->toPlainText().contains("Новости"));
  TBannerPanel::SetLinkOpener(std::move(previous));
  unsetenv("ZEMDESK_BANNER_PAGE");
}

}  // namespace
}  // namespace zemdesk
