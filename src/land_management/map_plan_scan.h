// Scans kept in a row of the map-plan store (a power of attorney, an approving body's letter):
// loaded from a file the user picks, removed after a question, and shown by the program the
// desktop opens such files with.
#pragma once

#include <QString>
#include <string>

#include "platform/db/value.h"

class QLabel;
class QPushButton;
class QWidget;

namespace zemdesk::db {
class TDataSet;
}
namespace zemdesk::parcels {
class TFormRows;
}

namespace zemdesk::land_management {

// The columns of a row that hold one scan: its bytes, its kind and (when kept) its file name.
struct TScanColumns {
  std::string blob, type, name;
};

// The rows of an editor that show a scan: the load button `loadText` under `caption`, then the
// kind under "Тип файла" with the flat "Очистить" beside it. Named "sb" + `name`, "ll" + `name`
// and "ll" + `name` + "Clear".
struct TScanRows {
  QPushButton* load;
  QLabel* kind;
  QPushButton* clear;
};
TScanRows AddScanRows(parcels::TFormRows& rows, const std::string& name, const char* caption, const char* loadText);

// The scan's kind, or "отсутствует" when there is none; the file name into `name` when given.
void ShowScan(const db::TDataSet& row, const TScanColumns& columns, QLabel& kind, QLabel* name);
// Loads the file the user picks in "Открыть документ" into the row (put into edit state): its
// bytes, its extension in capitals (at most 10 characters) and its name. False when none was
// chosen.
bool LoadPickedScan(QWidget* owner, const QString& filter, db::TDataSet& row, const TScanColumns& columns);
// Removes the scan (and its file name) from the row after the question "Вы действительно хотите
// удалить прикрепленное изображение документа?"; false when the user said no.
bool ClearScan(db::TDataSet& row, const TScanColumns& columns);

// The open dialog's filters: images and PDF documents, or PDF documents only.
extern const QString kScanFilter;
extern const QString kPdfFilter;

// Writes the bytes into the process's own temporary folder as "ОЛ_Изображение." with the
// stored kind and opens that copy. The kind decides which program opens the file, so only the
// kinds a scan is loaded as (PDF, JPG, JPEG, TIF, TIFF) are opened; any other is refused with
// an "Ошибка" box.
void ViewScan(const db::TBlob& bytes, const std::string& type);

}  // namespace zemdesk::land_management
