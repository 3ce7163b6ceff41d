// The dialog that asks for files to open or a name to save under, answered as a person would
// answer it: a name typed and the default button pressed.
#include "platform/ui/open_file_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListView>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "support/waits.h"

namespace zemdesk::ui {
namespace {

using Texts = std::vector<std::string>;

// What a name typed into the dialog gives: the files chosen (none when the dialog was left without
// a choice), the boxes shown, and the folder the dialog shows afterwards.
TEST(OpenFileDialog, ANameIsChosenToldOrLookedIntoByWhatItNames) {
  EnsureApplication();
  const zdtest::TTempFolder folder;
  zdtest::WriteAll(folder / "a.pdf", "a");
  zdtest::WriteAll(folder / "b.pdf", "b");
  std::filesystem::create_directory(folder / "папка.pdf");
  std::filesystem::create_directory(folder / "sub");
  ASSERT_TRUE(zdtest::MakePipe(folder / "канал.pdf"));
  const std::string replace = "a.pdf уже существует.\nХотите заменить его?";
  const struct {
    const char* name;
    TFileChoice choice;
    std::string typed;
    Texts chosen;
    Texts boxes;
    std::string shown = "";  // the folder shown afterwards, in the temporary folder
  } cases[] = {
      {"one file", TFileChoice::fcOpenOne, "a.pdf", {"a.pdf"}, {}},
      {"several files", TFileChoice::fcOpenMany, "\"a.pdf\" \"b.pdf\"", {"a.pdf", "b.pdf"}, {}},
      {"no file", TFileChoice::fcOpenOne, "нет.pdf", {}, {zdtest::NoFileText("нет.pdf")}},
      // A folder or a pipe named as the files offered is chosen, for the caller to tell it.
      {"a folder named as a file", TFileChoice::fcOpenOne, "папка.pdf", {"папка.pdf"}, {}},
      {"a folder among files", TFileChoice::fcOpenMany, "\"a.pdf\" \"папка.pdf\"", {"a.pdf", "папка.pdf"}, {}},
      {"a pipe", TFileChoice::fcOpenOne, "канал.pdf", {"канал.pdf"}, {}},
      // Any other folder is looked into.
      {"a folder", TFileChoice::fcOpenOne, "sub", {}, {}, "sub"},
      {"a new name to save under", TFileChoice::fcSave, "новый.pdf", {"новый.pdf"}, {}},
      {"a file to replace", TFileChoice::fcSave, "a.pdf", {"a.pdf"}, {replace}},
      // A folder is never replaced: it is looked into, without a question.
      {"a folder to save in", TFileChoice::fcSave, "папка.pdf", {}, {}, "папка.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const zdtest::TMessageBoxRecorder boxes(TModalResult::mrYes);
    zdtest::TDialogAnswers answers;
    TOpenFileDialog dialog(nullptr, "Документы (*.pdf)", c.choice);
    dialog.setDirectory(QString::fromStdString(folder.Path()));
    answers.Next({{"fileNameEdit", c.typed}}, true);
    const bool accepted = ExecModal(dialog) == QDialog::Accepted;
    Texts chosen;
    for (const QString& file : dialog.selectedFiles()) {
      chosen.push_back(std::filesystem::path(file.toStdString()).filename().string());
    }
    EXPECT_EQ(accepted ? chosen : Texts{}, c.chosen);
    Texts told;
    for (const TMessageBoxCall& box : boxes.Boxes()) told.push_back(box.text);
    EXPECT_EQ(told, c.boxes);
    EXPECT_EQ(dialog.directory().canonicalPath(), QDir(QString::fromStdString(folder / c.shown)).canonicalPath());
  }
}

// Typed names are taken whatever the dialog is for; in its list a person selects several files
// only where the dialog is for several.
TEST(OpenFileDialog, OnlyADialogForSeveralFilesSelectsSeveralInItsList) {
  EnsureApplication();
  const struct {
    TFileChoice choice;
    QAbstractItemView::SelectionMode selection;
  } cases[] = {
      {TFileChoice::fcOpenMany, QAbstractItemView::ExtendedSelection},
      {TFileChoice::fcOpenOne, QAbstractItemView::SingleSelection},
      {TFileChoice::fcSave, QAbstractItemView::SingleSelection},
  };
  for (const auto& c : cases) {
    const TOpenFileDialog dialog(nullptr, "Документы (*.pdf)", c.choice);
    const auto* list = dialog.findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->selectionMode(), c.selection) << static_cast<int>(c.choice);
  }
}

}  // namespace
}  // namespace zemdesk::ui
