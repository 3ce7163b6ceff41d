#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "support/dialogs.h"

namespace zemdesk::ui {
namespace {

class TAnswered : public QDialog {
 public:
  TAnswered() {
    edit = new QLineEdit(this);
    edit->setObjectName("edName");
    combo = new QComboBox(this);
    combo->setObjectName("cbKind");
    combo->addItems({"первый", "второй", "третий"});
    check = new QCheckBox(this);
    check->setObjectName("chkPdf");
    label = new QLabel(this);
    label->setObjectName("llNote");
    list = new QListWidget(this);
    list->setObjectName("lbRows");
    list->addItems({"первая", "вторая", "третья"});
    button = new QPushButton(this);
    button->setObjectName("bbMore");
    connect(button, &QPushButton::clicked, this, [this] { ++pressed; });
  }
  QLineEdit* edit;
  QComboBox* combo;
  QCheckBox* check;
  QLabel* label;
  QListWidget* list;
  QPushButton* button;
  int pressed = 0;
};

TEST(ModalDialogTest, AnswerSetsControlsAndPressesTheButton) {
  zdtest::TDialogAnswers answers;
  answers.Next({{"edName", "Иванов"}, {"cbKind", "третий"}, {"chkPdf", "1"}}, true);
  answers.Next({{"cbKind", "1"}}, false);
  TAnswered first;
  EXPECT_EQ(ExecModal(first), QDialog::Accepted);
  EXPECT_EQ(first.edit->text(), "Иванов");
  EXPECT_EQ(first.combo->currentIndex(), 2);
  EXPECT_TRUE(first.check->isChecked());
  TAnswered second;
  EXPECT_EQ(ExecModal(second), QDialog::Rejected);
  EXPECT_EQ(second.combo->currentIndex(), 1);
}

// An answer acts as the user's choice: the signals only a user's act sends reach the dialog's
// handlers; a value that changes nothing sends none.
TEST(ModalDialogTest, AnAnswerRunsTheHandlersOfAUsersChoice) {
  EnsureApplication();
  const struct {
    const char* control;
    const char* value;
    bool checkedBefore;
    const char* heard;
  } cases[] = {
      {"cbKind", "2", false, "activated 2"},
      {"cbKind", "второй", false, "activated 1"},
      {"cbKind", "нет такого", false, ""},
      {"edName", "Иванов", false, "edited Иванов"},
      {"chkPdf", "1", false, "clicked 1"},
      {"chkPdf", "0", true, "clicked 0"},
      {"chkPdf", "1", true, ""},
      {"chkPdf", "0", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.control) + "=" + c.value);
    TAnswered dialog;
    dialog.check->setChecked(c.checkedBefore);
    std::string heard;
    QObject::connect(dialog.combo, &QComboBox::activated, [&](int i) { heard += "activated " + std::to_string(i); });
    QObject::connect(dialog.edit, &QLineEdit::textEdited, [&](const QString& t) { heard += "edited " + t.toStdString(); });
    QObject::connect(dialog.check, &QCheckBox::clicked, [&](bool on) { heard += on ? "clicked 1" : "clicked 0"; });
    SetControlValue(dialog, c.control, c.value);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST(ModalDialogTest, AnEditableComboTakesATextNoneOfItsItemsHas) {
  EnsureApplication();
  TAnswered dialog;
  SetControlValue(dialog, "cbKind", "свой");
  EXPECT_EQ(dialog.combo->currentIndex(), -1) << "a fixed list has no such item";
  dialog.combo->setEditable(true);
  SetControlValue(dialog, "cbKind", "свой");
  EXPECT_EQ(dialog.combo->currentText().toStdString(), "свой");
  SetControlValue(dialog, "cbKind", "второй");
  EXPECT_EQ(dialog.combo->currentIndex(), 1);
}

TEST(ModalDialogTest, AnswerPicksAListRowAndPressesAPushButton) {
  EnsureApplication();
  const struct {
    const char* value;
    int row;
  } rows[] = {{"2", 2}, {"вторая", 1}, {"нет такой", -1}};
  for (const auto& r : rows) {
    TAnswered dialog;
    SetControlValue(dialog, "lbRows", r.value);
    EXPECT_EQ(dialog.list->currentRow(), r.row) << r.value;
  }
  TAnswered dialog;
  SetControlValue(dialog, "bbMore", "1");
  SetControlValue(dialog, "bbMore", "0");
  EXPECT_EQ(dialog.pressed, 1) << "\"1\" presses the button, anything else leaves it";
}

// A form whose button opens a nested dialog, as an editor's picker does.
class TOpener : public TAnswered {
 public:
  TOpener() {
    auto* open = new QPushButton(this);
    open->setObjectName("sbOpen");
    connect(open, &QPushButton::clicked, this, [this] {
      TAnswered inner;
      innerResult = ExecModal(inner);
      innerText = inner.edit->text().toStdString();
    });
  }
  int innerResult = -1;
  std::string innerText;
};

TEST(ModalDialogTest, ClickPressesAButtonAndTheDialogItOpensTakesTheNextAnswer) {
  zdtest::TDialogAnswers answers;
  answers.Next({{"sbOpen", "click"}, {"edName", "после"}, {"chkPdf", "click"}}, true);
  answers.Next({{"edName", "внутри"}}, true);
  TOpener outer;
  EXPECT_EQ(ExecModal(outer), QDialog::Accepted);
  EXPECT_EQ(outer.innerResult, QDialog::Accepted);
  EXPECT_EQ(outer.innerText, "внутри");
  EXPECT_EQ(outer.edit->text().toStdString(), "после");
  EXPECT_TRUE(outer.check->isChecked()) << "\"click\" toggles a check box as a press would";
}

TEST(ModalDialogTest, UnansweredDialogIsCancelledWhereNobodyCanSeeIt) {
  zdtest::TDialogAnswers answers;
  TAnswered dialog;
  EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);
  // An answer that leaves the dialog open does not keep the run waiting either.
  answers.Next([](QDialog&) {});
  EXPECT_EQ(ExecModal(dialog), QDialog::Rejected);
}

// A form whose OK button does the form's work before it closes, as the system's forms do. A
// "..." button stands first in the focus order, so that Qt makes it the default once shown.
class TWorkingForm : public QDialog {
 public:
  enum TOk { kNone, kEnabled, kDisabled, kHidden };
  explicit TWorkingForm(TOk kind) {
    auto* pick = new QPushButton("...", this);
    QObject::connect(pick, &QPushButton::clicked, this, [this] { picked = true; });
    if (kind != kNone) {
      auto* ok = new QPushButton("Создать", this);
      ok->setDefault(true);
      ok->setEnabled(kind != kDisabled);
      ok->setVisible(kind != kHidden);
      QObject::connect(ok, &QPushButton::clicked, this, [this] {
        built = true;
        accept();
      });
    }
  }
  bool picked = false;
  bool built = false;
};

TEST(ModalDialogTest, AnOkAnswerDoesWhatTheOkButtonDoes) {
  const struct {
    TWorkingForm::TOk kind;
    int result;
    bool built;
  } cases[] = {
      {TWorkingForm::kEnabled, QDialog::Accepted, true},
      // Nobody can press a disabled OK: the dialog stays open and is cancelled.
      {TWorkingForm::kDisabled, QDialog::Rejected, false},
      // No OK to press: the dialog closes with its result.
      {TWorkingForm::kNone, QDialog::Accepted, false},
      {TWorkingForm::kHidden, QDialog::Accepted, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    zdtest::TDialogAnswers answers;
    answers.Next({}, true);
    TWorkingForm form(c.kind);
    EXPECT_EQ(ExecModal(form), c.result);
    EXPECT_EQ(form.built, c.built);
    EXPECT_FALSE(form.picked) << "the button with the focus is not the OK button";
  }
  // Cancel runs none of the form's work.
  zdtest::TDialogAnswers answers;
  answers.Next({}, false);
  TWorkingForm form(TWorkingForm::kEnabled);
  EXPECT_EQ(ExecModal(form), QDialog::Rejected);
  EXPECT_FALSE(form.built);
}

TEST(ModalDialogTest, ControlsWithoutAValueAreRefused) {
  EnsureApplication();
  TAnswered dialog;
  EXPECT_THROW(SetControlValue(dialog, "llNote", "x"), std::runtime_error);
  EXPECT_THROW(SetControlValue(dialog, "nothing", "x"), std::runtime_error);
}

TEST(MessageBoxTest, WithoutAHookOffscreenBoxesAnswerTheirFirstButton) {
  EnsureApplication();
  EXPECT_EQ(MessageBox({0, "Текст", "Вопрос", TMsgButtons::mbYesNo}), TModalResult::mrYes);
  EXPECT_EQ(MessageBox({0, "Текст", "Информация", TMsgButtons::mbOK}), TModalResult::mrOk);
}

TEST(ScaleFormTest, ScalesPositionsSizesAndOwnFonts) {
  EnsureApplication();
  QWidget form;
  form.resize(200, 100);
  QFont formFont = form.font();
  formFont.setPixelSize(10);
  form.setFont(formFont);
  auto* label = new QLabel("x", &form);
  label->setGeometry(10, 20, 40, 10);
  QFont own;
  own.setPixelSize(20);
  label->setFont(own);
  ScaleForm(form, 150);
  EXPECT_EQ(form.size(), QSize(300, 150));
  EXPECT_EQ(label->geometry(), QRect(15, 30, 60, 15));
  EXPECT_EQ(label->font().pixelSize(), 30);
  EXPECT_EQ(form.font().pixelSize(), 15);
}

TEST(ControlsTest, RadioGroupAndCheckListKeepTheirState) {
  EnsureApplication();
  TRadioGroup group;
  group.SetItems({"а", "б"});
  EXPECT_EQ(group.ItemIndex(), -1);
  group.SetItemIndex(1);
  EXPECT_EQ(group.ItemIndex(), 1);
  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  TCheckListBox list;
  list.AddItem("а");
  list.SetItemEnabled(0, false);
  EXPECT_FALSE(list.ItemEnabled(0));
  list.SetChecked(0, true);
  EXPECT_TRUE(list.Checked(0));
}

}  // namespace
}  // namespace zemdesk::ui
