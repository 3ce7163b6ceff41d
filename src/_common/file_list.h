// The file lists of the dialogs that take several files at once, with the buttons "Добавить",
// "Удалить" and "Очистить" beside them.
#pragma once

class QListWidget;

namespace zemdesk {

void DeleteSelectedRows(QListWidget& list);
// Empties the list once the user agrees to "Очистить список файлов?".
void ClearFileListAfterAsking(QListWidget& list);

}  // namespace zemdesk
