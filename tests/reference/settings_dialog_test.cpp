/*
 * Opens the settings window through its exported call, works its controls and compares what is
 * stored in the reference-book database. Values reach the database by three routes: the first page
 * is saved when the window closes, a region tick at once, and the update keys when the update
 * button is pressed. The work passed to Open must close the window itself, or the call would not
 * return. Checks made inside that work therefore see the state before the closing save, and checks
 * after Open see the state after it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "platform/ui/modal.h"
#include "reference/settings_dialog.h"
#include "reference/update_form.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "update_fixture.h"
#include "zemdesk/zemdesk.h"

namespace {

using zemdesk::reference::TfmSettings;
using zemdesk::ui::SetControlValue;

class SettingsWindow : public ::testing::Test, public zdtest::TUpdateFolder {
 protected:
  // Opens the window through the export; `work` runs while it is open and closes it.
  void Open(int32_t kind, const std::function<void(TfmSettings&)>& work, const std::string& localSrv = "") {
    zdtest::TDialogAnswers answers;
    // The queued function refers to the caller's work, which is fine because the window opens and
    // closes within this call.
    answers.Next([&](QDialog& dialog) { work(static_cast<TfmSettings&>(dialog)); });
    const std::string ansiFolder = zemdesk::text::Utf8ToAnsi(folder.Path());
    SettingsDialog(0, kind, ansiFolder.c_str(), zemdesk::text::Utf8ToAnsi(localSrv).c_str(), "2.5");
  }

  // Items come back in the order of the tree, whatever the order of ids. The " - " after the ID
  // makes the match exact, and the tick is added as "[x]" or "[ ]" so that caption and state are
  // compared together.
  std::vector<std::string> RegionItems(TfmSettings& form, const std::vector<std::string>& ids) const {
    std::vector<std::string> items;
    for (int i = 0; i < form.lwReginRF->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = form.lwReginRF->topLevelItem(i);
      const std::string caption = item->text(0).toStdString();
      for (const std::string& id : ids) {
        if (caption.starts_with(id + " - ")) {
          items.push_back(caption + (item->checkState(0) == Qt::Checked ? " [x]" : " [ ]"));
        }
      }
    }
    return items;
  }

  // A new query is run for each call, so the answer is the stored value at that moment, even while
  // the window is open. The ID has to exist, since the first row is read without a check.
  std::string RegionUsed(const std::string& id) const {
    auto q = std::make_unique<zemdesk::db::TQuery>(spr);
    q->SetSQL("Select Used From dRegionsRF Where ID=:ID");
    q->SetParam("ID", zemdesk::db::TValue(id));
    q->Open();
    return q->Field(0).AsBoolean() ? "used" : "unused";
  }
};

// The event goes straight to the dialog, whichever control has the focus, and is handled before
// sendEvent returns. That is why it can live on the stack.
void Press(QDialog& dialog, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &press);
}

TEST_F(SettingsWindow, ShowsTheStoredSettings) {
  SetSetting("year", "2024");
  SetSetting("export_kind", "BMP");
  // Stored in capitals on purpose: the check box must come up ticked whatever the case of the
  // word.
  SetSetting("export_pdf", "ДА");
  SetSetting("win_scale", "120");
  SetSetting("kladr_date", "01.02.2023");
  SetSetting("update_use_proxy", "нет");
  SetSetting("update_proxy_name", "proxy.local");
  SetSetting("update_proxy_password", "Secret");
  // The expectations stand inside the function, so without this flag the test would pass even if
  // the window never opened.
  bool checked = false;
  Open(1, [&](TfmSettings& form) {
    checked = true;
    EXPECT_EQ(form.windowTitle().toStdString(), "Настройки программы");
    EXPECT_EQ(form.llYear->text().toStdString(), "Текущий год");
    EXPECT_EQ(form.cbYear->currentText().toStdString(), "2024");
    EXPECT_EQ(form.cbExportKind->currentText().toStdString(), "BMP");
    EXPECT_EQ(form.cbExportPDF->text().toStdString(), "Создавать PDF-копии");
    EXPECT_TRUE(form.cbExportPDF->isChecked());
    EXPECT_EQ(form.llWinScaliValue->text().toStdString(), "120%");
    EXPECT_EQ(form.llFias->text().toStdString(), "01.02.2023");
    EXPECT_EQ(form.edUpdateProxyPassword->text().toStdString(), "Secret");
    EXPECT_EQ(form.edUpdateProxyPassword->echoMode(), QLineEdit::Password);
    // The proxy's address is used only with the proxy on; the credentials stay editable.
    EXPECT_FALSE(form.edUpdateProxyName->isEnabled());
    EXPECT_FALSE(form.cbUpdateProxyPort->isEnabled());
    EXPECT_TRUE(form.edUpdateProxyUser->isEnabled());
    form.cbUpdateByProxy->setChecked(true);
    EXPECT_TRUE(form.edUpdateProxyName->isEnabled());
    // isVisibleTo asks whether the button would show once the form does, so the answer depends on
    // the chosen page and not on the window being on screen. The button belongs to the regions
    // page.
    EXPECT_FALSE(form.bbUpdate->isVisibleTo(&form));
    zemdesk::ui::SaveFormPicture(form, zdtest::PicturePath("fmSettings.png"));
    form.pc->setCurrentWidget(form.tsRegionRF);
    EXPECT_TRUE(form.bbUpdate->isVisibleTo(&form));
    zemdesk::ui::SaveFormPicture(form, zdtest::PicturePath("fmSettings_regions.png"));
    form.reject();
  });
  EXPECT_TRUE(checked);
}

TEST_F(SettingsWindow, EveryWayOfClosingSavesTheFirstPage) {
  const std::pair<const char*, std::function<void(TfmSettings&)>> ways[] = {
      {"Закрыть", [](TfmSettings& form) { form.bbCancel->click(); }},
      {"Escape", [](TfmSettings& form) { Press(form, Qt::Key_Escape); }},
      {"close box", [](TfmSettings& form) { form.close(); }},
  };
  for (const auto& [way, close] : ways) {
    SCOPED_TRACE(way);
    // Reset for each way of closing, so that 2027 can only come from the save made in this pass.
    SetSetting("year", "2022");
    Open(1, [&](TfmSettings& form) {
      form.cbYear->setCurrentText("2027");
      // The spaces around this text, the height, the proxy user and the password are there to be
      // trimmed on saving. The case of the letters must survive, as "PaSs" shows.
      form.cbProjection->setCurrentText("  NonEarth Units \"m\"  ");
      SetControlValue(form, "cbExportPDF", "0");
      SetControlValue(form, "cbPPlan", "1");
      form.tbWinScale->setValue(150);
      form.cbUslHeight->setCurrentText("4.5 ");
      SetControlValue(form, "edUpdateProxyUser", " Surveyor ");
      SetControlValue(form, "edUpdateProxyPassword", " PaSs ");
      close(form);
    });
    EXPECT_EQ(Setting("year"), "2027");
    EXPECT_EQ(Setting("projection"), "NonEarth Units \"m\"");
    EXPECT_EQ(Setting("export_pdf"), "нет");
    EXPECT_EQ(Setting("mod_pplan"), "да");
    EXPECT_EQ(Setting("win_scale"), "150");
    EXPECT_EQ(Setting("usl_height"), "4.5");
    EXPECT_EQ(Setting("update_proxy_user"), "Surveyor");
    EXPECT_EQ(Setting("update_proxy_password"), "PaSs");
  }
}

// Text that is no whole number, such as "abc" or "1.5", falls back to 100, and a number outside 50
// to 200 is moved to the nearer bound, so 300 gives 200 and 40 gives 50. The slider is not touched
// here: closing the window alone writes the corrected value back.
TEST_F(SettingsWindow, StoredScaleIsShownAndSavedWithinItsBounds) {
  const struct {
    const char* stored;
    const char* shown;
    const char* saved;
  } cases[] = {{"abc", "100%", "100"}, {"1.5", "100%", "100"}, {"300", "200%", "200"}, {"40", "50%", "50"},
               {"70", "70%", "70"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    SetSetting("win_scale", c.stored);
    std::string shown;
    Open(1, [&](TfmSettings& form) {
      shown = form.llWinScaliValue->text().toStdString();
      form.reject();
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Setting("win_scale"), c.saved);
  }
}

TEST_F(SettingsWindow, FullProgramRowsBelongToProgramKindOneOnly) {
  for (const int32_t kind : {1, 2, 16}) {
    SCOPED_TRACE(kind);
    SetSetting("style_file", "cfg_styles.xml");
    SetSetting("mod_kartaplan", "нет");
    bool shown = false;
    Open(kind, [&](TfmSettings& form) {
      shown = form.cbStyle->isVisibleTo(&form) && form.llStyle->isVisibleTo(&form) &&
              form.cbKartaPlan->isVisibleTo(&form) && form.cbPPlan->isVisibleTo(&form);
      // The values are set even when the controls are hidden. For kinds 2 and 16 the stored
      // settings must still stay as they were, so hidden rows are left out of the save.
      SetControlValue(form, "cbStyle", "cfg_styles 412.xml");
      SetControlValue(form, "cbKartaPlan", "1");
      form.reject();
    });
    EXPECT_EQ(shown, kind == 1);
    EXPECT_EQ(Setting("style_file"), kind == 1 ? "cfg_styles 412.xml" : "cfg_styles.xml");
    EXPECT_EQ(Setting("mod_kartaplan"), kind == 1 ? "да" : "нет");
  }
}

TEST_F(SettingsWindow, RegionTicksAreSavedAtOnceAndClearingDropsTheDirectoryDate) {
  UseRegion("50", "2023-05-16");
  Open(1, [&](TfmSettings& form) {
    // Filling the list writes nothing back.
    EXPECT_EQ(RegionUpdated("50"), "16.05.2023");
    EXPECT_EQ(RegionItems(form, {"50", "77"}),
              (std::vector<std::string>{"50 - Московская область  (от 16.05.2023) [x]", "77 - Москва [ ]"}));
    // Both ticks are changed in one pass, and the checks that follow run while the window is still
    // open, which proves that no closing save was needed.
    for (int i = 0; i < form.lwReginRF->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = form.lwReginRF->topLevelItem(i);
      const std::string id = item->text(0).left(2).toStdString();
      if (id == "50") item->setCheckState(0, Qt::Unchecked);
      if (id == "77") item->setCheckState(0, Qt::Checked);
    }
    EXPECT_EQ(RegionUsed("50"), "unused");
    EXPECT_EQ(RegionUsed("77"), "used");
    // Unticking drops the date as well as the mark, so a region ticked again does not claim a
    // directory date it no longer has.
    EXPECT_EQ(RegionUpdated("50"), "");
    // Ticked again, the region waits for the next update for its date.
    for (int i = 0; i < form.lwReginRF->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = form.lwReginRF->topLevelItem(i);
      if (item->text(0).startsWith("50")) item->setCheckState(0, Qt::Checked);
    }
    EXPECT_EQ(RegionUsed("50"), "used");
    EXPECT_EQ(RegionUpdated("50"), "");
    form.reject();
  });
}

TEST_F(SettingsWindow, UpdateButtonSavesTheUpdateKeysAndShowsTheNewDates) {
  SetSetting("kladr_update", "нет");
  UseRegion("50");
  // This folder plays the local update source: update.txt carries the date, and the zip holds the
  // database of region 50.
  const zdtest::TTempFolder local;
  zdtest::WriteAll(local / "update.txt", "16.05.2023");
  MakePackage(local / "_fias_50.zip", RegionDatabase("local.mdb", "2023-05-16"));
  std::string localSrv = local.Path();
  // Path() ends with a separator, and the source is handed over without it.
  localSrv.pop_back();
  zdtest::TMessageBoxRecorder boxes(zemdesk::ui::TModalResult::mrYes);
  zdtest::TDialogAnswers updateWindow;
  std::vector<std::string> afterUpdate;
  Open(
      1,
      [&](TfmSettings& form) {
        // Queued while the settings window is already open, so it answers the next window, the one
        // for the update. Calling TimerTimer directly starts the work without waiting for the
        // timer.
        updateWindow.Next([](QDialog& d) { static_cast<zemdesk::reference::TfmUpdate&>(d).TimerTimer(); });
        form.pc->setCurrentWidget(form.tsRegionRF);
        SetControlValue(form, "cbUpdate", "1");
        SetControlValue(form, "edUpdateProxyName", " Proxy.Local ");
        form.bbUpdate->click();
        // Checked before the window closes, so these values can only come from the button's own
        // save.
        EXPECT_EQ(Setting("kladr_update"), "да");
        EXPECT_EQ(Setting("update_proxy_name"), "Proxy.Local");
        // The region had no date at the start; its caption must show the new one without the
        // window being opened again.
        afterUpdate = RegionItems(form, {"50"});
        form.reject();
      },
      localSrv);
  EXPECT_EQ(afterUpdate, std::vector<std::string>{"50 - Московская область  (от 16.05.2023) [x]"});
  EXPECT_EQ(RegionUpdated("50"), "16.05.2023");
  EXPECT_TRUE(std::filesystem::exists(Fias() + "ФИАС_50.mdb"));
}

TEST_F(SettingsWindow, SaveErrorIsShownAndLaterKeysAreNotSaved) {
  // The trigger rejects a change to the export_size row and lets the other keys through, which
  // makes the save fail partway.
  spr->Execute(
      "CREATE TRIGGER export_size_locked BEFORE UPDATE ON Настройки WHEN NEW.Параметр='export_size' "
      "BEGIN SELECT RAISE(ABORT, 'export_size is locked'); END");
  SetSetting("year", "2022");
  SetSetting("export_pdf", "да");
  zdtest::TMessageBoxRecorder boxes;
  Open(1, [&](TfmSettings& form) {
    form.cbYear->setCurrentText("2026");
    SetControlValue(form, "cbExportPDF", "0");
    form.reject();
  });
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_NE(boxes.Boxes()[0].text.find("export_size is locked"), std::string::npos);
  // The keys are saved one after another and without a rollback: year comes before export_size and
  // keeps its new value, while export_pdf comes after it and is never reached.
  EXPECT_EQ(Setting("year"), "2026");
  EXPECT_EQ(Setting("export_pdf"), "да");
}

}  // namespace
