#include "_common/file_list.h"

#include <QListWidget>

#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

void DeleteSelectedRows(QListWidget& list) {
  for (QListWidgetItem* item : list.selectedItems()) delete item;
}

void ClearFileListAfterAsking(QListWidget& list) {
  const ui::TModalResult answer =
      ui::MessageBox({ui::OwnerWindow(), "Очистить список файлов?", "Предупреждение", ui::TMsgButtons::mbYesNo});
  if (answer == ui::TModalResult::mrYes) list.clear();
}

}  // namespace zemdesk
