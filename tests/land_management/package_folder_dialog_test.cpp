#include <gtest/gtest.h>

#include <string>

#include "land_management/package_choices.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk::land_management {
namespace {

// A typed name of a file that is there asks in the library's box, which a run without a person
// answers, whether to replace it: yes takes the name, no leaves the dialog open for another one
// (so an unattended run cancels it). A name of no file is taken without a question. The dialog
// itself never writes the file.
TEST(PackageFolderDialog, AFileToReplaceIsAskedInTheLibrarysBox) {
  ui::EnsureApplication();
  zdtest::TTempFolder folder;
  const std::string file = folder / "пакет";
  zdtest::WriteAll(file, "старый");
  struct TCase {
    std::string name;
    ui::TModalResult answer;
    bool asked, taken;
  };
  for (const TCase& c : {TCase{file, ui::TModalResult::mrYes, true, true},
                         {file, ui::TModalResult::mrNo, true, false},
                         {folder / "новый", ui::TModalResult::mrNo, false, true}}) {
    SCOPED_TRACE(c.name + " " + std::to_string(static_cast<int>(c.answer)));
    const zdtest::TForeignBoxGuard guard;
    const zdtest::TMessageBoxRecorder boxes{c.answer};
    zdtest::TDialogAnswers answers;
    answers.Next({{"fileNameEdit", c.name}}, true);
    TFolderSaveDialog sd(nullptr, "Файл экспорта (XML) (*.)", "interact_entry_boundaries");
    EXPECT_EQ(ui::ExecModal(sd) == QDialog::Accepted, c.taken);
    if (c.taken) EXPECT_EQ(sd.Chosen(), c.name);
    ASSERT_EQ(boxes.Boxes().size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(boxes.Boxes()[0].caption, "Предупреждение");
      EXPECT_EQ(boxes.Boxes()[0].text, "пакет уже существует.\nХотите заменить его?");
    }
    EXPECT_EQ(zdtest::ReadAll(file), "старый");
  }
}

}  // namespace
}  // namespace zemdesk::land_management
