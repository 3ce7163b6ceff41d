/*
 * Runs a modal dialog through the common frame and records what the frame does around it: filling
 * the form's fields, reading the settings, making and freeing the GIS wrapper, scaling, and the
 * cleanup after an error. The wrapper, the form and the callbacks of a variation append to one
 * shared event list, so the order of steps can be compared as a whole. Answers are queued before
 * the frame is called, because the call does not return until the dialog is closed.
 */
#include "_common/dialog_frame.h"

#include "_common/gis/map_info.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <vector>

#include "_common/result_buffers.h"
#include "_common/settings.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/recording_gis.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

// What the frame did with the GIS wrapper, in order.
std::vector<std::string>& Events() {
  // One list for the whole process, so SetUp must clear it; otherwise the events of an earlier
  // test would stand in front of the expected ones.
  static std::vector<std::string> events;
  return events;
}

// Stands in for the real wrapper behind the form's MI pointer. It takes the automation object and
// the folder, and logs "MI none" when it is handed no automation, so a lost argument shows in the
// event text.
struct TFakeMapInfo {
  TFakeMapInfo(ZdGisAutomation* automation, const std::string& path) {
    Events().push_back(std::string(automation ? "MI " : "MI none ") + path);
  }
  ~TFakeMapInfo() { Events().push_back("MI freed"); }
};

// The frame is a template that reaches AppPath, CfgBase, WinScale and MI by name, so a form must
// have these members to be run by it. The fixed sizes, 200 by 100 for the form and 100 wide for
// the check box, are what the scaling checks count from.
class TTestForm : public QDialog {
 public:
  TTestForm() {
    setObjectName("fmTest");
    resize(200, 100);
    check = new QCheckBox("Флажок", this);
    check->setObjectName("cbFlag");
    check->setGeometry(10, 20, 100, 20);
    Live() = this;
  }
  ~TTestForm() override { Events().push_back("form freed"); }
  // A QPointer turns null by itself when its object is destroyed, so after the call it tells
  // whether the form is gone without touching freed memory.
  static QPointer<TTestForm>& Live() {
    static QPointer<TTestForm> live;
    return live;
  }

  std::string AppPath;
  TCfgBase CfgBase{};
  int32_t WinScale = 0;
  std::unique_ptr<TFakeMapInfo> MI;
  QCheckBox* check;
};

class DialogFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::EnsureApplication();
    Events().clear();
    // With the default steps the frame reads its settings from this database in the folder of the
    // call. Without the copy those runs would end in an error.
    zdtest::CopyProgramFile("Справочники.mdb", folder.Path());
  }

  void SetWinScale(const std::string& value) {
    db::TQuery q;
    q.SetConnectionString("Data Source=" + folder.Path() + "Справочники.mdb");
    q.SetSQL("Update Настройки Set Значение = :V Where Параметр = 'win_scale'");
    q.SetParam("V", value);
    q.ExecSQL();
  }

  // Owner 0 means no owner window; tests about the owner or another folder change the returned
  // call before using it.
  TDialogCall Call() { return {&automation, 0, folder.Path()}; }

  zdtest::TTempFolder folder;
  ZdGisAutomation automation{nullptr};
  zdtest::TDialogAnswers answers;
  zdtest::TMessageBoxRecorder boxes;
};

TEST_F(DialogFrameTest, OkRunsEveryStepAndFreesWhatItMade) {
  TDialogCall call = Call();
  call.folder = folder.Path();
  std::string seenPath;
  bool seenMI = false;
  answers.Next({{"cbFlag", "1"}}, true);
  // The last argument runs after the dialog was answered and while the form still lives: the tick
  // set by the answer is visible and MI is still there. Values needed later are copied out, since
  // the form is gone once the call returns.
  const bool ok = RunDialogFrame<TTestForm>(call, {}, {}, [&](TTestForm& form) {
    seenPath = form.AppPath;
    seenMI = form.MI != nullptr;
    EXPECT_TRUE(form.check->isChecked());
    EXPECT_EQ(CfgFieldText(form.CfgBase.style_file, sizeof form.CfgBase.style_file), "cfg_styles.xml");
    EXPECT_EQ(form.WinScale, 100);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(seenPath, folder.Path());
  EXPECT_TRUE(seenMI);
  // The order proves that the frame frees MI itself before the form. Were MI left to the form's
  // own destruction, "form freed" would come first, because a destructor's body runs before the
  // members are destroyed.
  EXPECT_EQ(Events(), (std::vector<std::string>{"MI " + folder.Path(), "MI freed", "form freed"}));
  EXPECT_TRUE(TTestForm::Live().isNull());
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A form of a real dialog export: its GIS wrapper is the library's own.
class TGisForm : public QDialog {
 public:
  std::string AppPath;
  TCfgBase CfgBase{};
  int32_t WinScale = 0;
  std::unique_ptr<TMapInfo> MI;
};

TEST_F(DialogFrameTest, TheCallsWrapperTalksToTheHandedInGisAndNeverClosesItsTables) {
  zdtest::TRecordingGis gis;
  TDialogCall call = Call();
  call.automation = gis.Object();
  answers.Next({}, true);
  const bool ok = RunDialogFrame<TGisForm>(call, {}, {}, [&](TGisForm& form) {
    ASSERT_TRUE(form.MI);
    EXPECT_TRUE(form.MI->IsSuccess);
    form.MI->Exec("Print %s", {form.MI->QuotedStr("Готово")});
  });
  EXPECT_TRUE(ok);
  // The first statement comes from setting up the wrapper, the second from the callback. Nothing
  // follows them, so freeing the wrapper sends no statement to the GIS that handed it in.
  EXPECT_EQ(gis.Statements(), (std::vector<std::string>{"Set ProgressBars Off", "Print \"Готово\""}));
}

TEST_F(DialogFrameTest, CancelAndCloseBoxGiveFalse) {
  answers.Next({}, false);
  EXPECT_FALSE(RunDialogFrame<TTestForm>(Call(), {}));
  answers.Next([](QDialog& dialog) { dialog.close(); });
  EXPECT_FALSE(RunDialogFrame<TTestForm>(Call(), {}));
}

TEST_F(DialogFrameTest, FormIsScaledByTheWholeNumberOfWinScale) {
  // Just a positive whole number is taken as a percentage. A fraction, a word, zero and an empty
  // value all fall back to 100, so "1.5" leaves the form 200 wide while "150" makes it 200 * 150 /
  // 100 = 300.
  const std::pair<const char*, int> cases[] = {{"150", 150}, {"1.5", 100}, {"крупно", 100}, {"0", 100}, {"", 100}};
  for (const auto& [value, percent] : cases) {
    SCOPED_TRACE(value);
    SetWinScale(value);
    int width = 0, checkWidth = 0;
    answers.Next([&](QDialog& dialog) {
      width = dialog.width();
      // The child is measured too, because resizing the form alone would leave its controls at
      // their old size.
      checkWidth = dialog.findChild<QCheckBox*>("cbFlag")->width();
      dialog.accept();
    });
    RunDialogFrame<TTestForm>(Call(), {});
    EXPECT_EQ(width, 200 * percent / 100);
    EXPECT_EQ(checkWidth, 100 * percent / 100);
  }
}

TEST_F(DialogFrameTest, VariationsSkipTheirSteps) {
  // The stored scale would give a width of 300, so the 200 seen below shows that the scaling step
  // was skipped, not that it had nothing to do.
  SetWinScale("150");
  TFrameVariation noSettings;
  noSettings.readSettings = false;
  noSettings.scale = false;
  noSettings.createMapInfo = false;
  noSettings.lowerCaseFolder = false;
  TDialogCall call = Call();
  // This folder is never created. The call still succeeds because, with readSettings off, no
  // database is looked for in it.
  call.folder = folder.Path() + "Мой\\";
  answers.Next([](QDialog& dialog) {
    EXPECT_EQ(dialog.width(), 200);
    dialog.accept();
  });
  std::string path;
  EXPECT_TRUE(RunDialogFrame<TTestForm>(call, noSettings, {}, [&](TTestForm& f) { path = f.AppPath; }));
  EXPECT_EQ(path, folder.Path() + "Мой\\");
  EXPECT_EQ(Events(), std::vector<std::string>{"form freed"});

  TFrameVariation givenScale;
  givenScale.readSettings = false;
  // A scale given by the caller works without the settings: 50 percent of 200 is 100. Lower-casing
  // of the folder is left on here, which is why the path comes back as "мой\".
  givenScale.givenScale = 50;
  answers.Next([](QDialog& dialog) {
    EXPECT_EQ(dialog.width(), 100);
    dialog.accept();
  });
  call.folder = folder.Path() + "Мой\\";
  std::string lowered;
  RunDialogFrame<TTestForm>(call, givenScale, {}, [&](TTestForm& f) { lowered = f.AppPath; });
  EXPECT_EQ(lowered, folder.Path() + "мой\\");
}

TEST_F(DialogFrameTest, ExportsOwnStepsRunInPlaceAndTheLastOneAlsoAfterAnError) {
  TFrameVariation logged;
  logged.wrapperFolderAsGiven = true;
  logged.beforeSettings = [] { Events().push_back("begin"); };
  logged.beforeConProvider = [] { Events().push_back("before template"); };
  logged.atEnd = [] { Events().push_back("end"); };
  TDialogCall call = Call();
  call.folder = folder.Path() + "X\\..\\";
  answers.Next({}, true);
  EXPECT_ANY_THROW(RunDialogFrame<TTestForm>(call, logged));  // "x\" does not exist under the folder
  // The error strikes while the settings are read, after "begin" and before the wrapper or the
  // template step. The form is still freed, and "end" runs last although the call throws.
  EXPECT_EQ(Events(), (std::vector<std::string>{"begin", "form freed", "end"}));
  Events().clear();
  std::filesystem::create_directory(folder / "мой");
  zdtest::CopyProgramFile("Справочники.mdb", folder / "мой");
  call.folder = folder.Path() + "Мой\\";
  answers.Next({}, true);
  std::string appPath;
  RunDialogFrame<TTestForm>(call, logged, {}, [&](TTestForm& f) { appPath = f.AppPath; });
  EXPECT_EQ(appPath, folder.Path() + "мой\\");
  // The two paths differ on purpose: the form works with the lower-cased "мой\", while
  // wrapperFolderAsGiven hands the wrapper "Мой\" as the caller spelled it.
  EXPECT_EQ(Events(), (std::vector<std::string>{"begin", "MI " + folder.Path() + "Мой\\", "before template",
                                                "MI freed", "form freed", "end"}));
}

TEST_F(DialogFrameTest, TemplateStepEmptiesTheCommonBuffer) {
  // The returned pointer leads into the shared buffer and is not a copy. That is why it reads as
  // empty after the dialog has run, and why a caller must copy such a text before the next call
  // that uses the buffer.
  const char* earlier = ReturnText(TResultBuffer::rbCommon, "/tmp/");
  answers.Next({}, true);
  RunDialogFrame<TTestForm>(Call(), {});
  EXPECT_STREQ(earlier, "");
}

TEST_F(DialogFrameTest, ErrorStillFreesTheFormAndReactivatesTheOwner) {
  QWidget owner;
  owner.setWindowTitle("ГИС");
  owner.show();
  QWidget other;
  other.show();
  // Another window is made active first, so that finding the owner active at the end can only be
  // the work of the frame.
  other.activateWindow();
  ui::ProcessMessages();
  TDialogCall call = Call();
  call.owner = static_cast<uintptr_t>(owner.winId());
  call.folder = folder.Path() + "нет\\";  // no reference-book database there
  EXPECT_ANY_THROW(RunDialogFrame<TTestForm>(call, {}));
  ui::ProcessMessages();
  EXPECT_EQ(QApplication::activeWindow(), &owner);
  EXPECT_TRUE(TTestForm::Live().isNull());
  EXPECT_EQ(Events(), std::vector<std::string>{"form freed"});  // the error came before MI
}

TEST_F(DialogFrameTest, KnownOwnerBecomesTheParentOfTheForm) {
  QWidget owner;
  owner.show();
  TDialogCall call = Call();
  call.owner = static_cast<uintptr_t>(owner.winId());
  QWidget* parent = nullptr;
  answers.Next([&](QDialog& dialog) {
    // The form's constructor takes no parent, so the frame has to set it after making the form and
    // before showing it.
    parent = dialog.parentWidget();
    dialog.accept();
  });
  RunDialogFrame<TTestForm>(call, {});
  EXPECT_EQ(parent, &owner);
}

}  // namespace
}  // namespace zemdesk
