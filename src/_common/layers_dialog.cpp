// The folder picker for new layers: the scripts get the full name of a folder that does not
// exist yet, and create it themselves.
#include <QFileDialog>
#include <QFileInfo>

#include "_common/export_guard.h"
#include "_common/result_buffers.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {
namespace {

std::string ChooseLayersFolder(uintptr_t owner) {
  ui::SetOwnerWindow(owner);
  ui::EnsureApplication();
  struct TActivateOwner {
    ~TActivateOwner() { ui::ActivateOwner(); }
  } activate;
  QFileDialog dialog;
  dialog.setObjectName("SaveDialog");
  dialog.setWindowTitle("Создать каталог слоев");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The library's own dialog, so that the existing-name message below is the only one.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  if (ui::ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString chosen = dialog.selectedFiles().front();
  const std::string name = chosen.toStdString();
  if (QFileInfo::exists(chosen)) {
    ui::MessageBox({owner, "Файл или каталог с именем \"\r\n" + name + "\r\n\" уже существует", "Информация",
                    ui::TMsgButtons::mbOK});
    return {};
  }
  return name;
}

}  // namespace
}  // namespace zemdesk

ZD_EXPORT const char* CreateLayersDialog(uintptr_t owner) {
  return zemdesk::GuardExport<const char*>(zemdesk::EmptyText(), [&] {
    const std::string name = zemdesk::ChooseLayersFolder(owner);
    if (name.empty()) return zemdesk::EmptyText();
    return zemdesk::ReturnText(zemdesk::TResultBuffer::rbDialog, name);
  });
}
