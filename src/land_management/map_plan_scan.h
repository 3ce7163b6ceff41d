// Scans kept in a row of the map-plan store (a power of attorney, an approving body's letter):
// loaded from a file the user picks, removed after a question, and shown by the program the
// desktop opens such files with.
#pragma once

#include <QString>
#include <string>

#include "platform/db/value.h"

class QWidget;

namespace zemdesk::db {
class TDataSet;
}

namespace zemdesk::land_management {

// The open dialog's filters: images and PDF documents, or PDF documents only.
extern const QString kScanFilter;
extern const QString kPdfFilter;

// The file chosen in the open dialog "Открыть документ"; empty when none was chosen.
std::string PickScan(QWidget* owner, const QString& filter);

// The file name without its folder.
std::string ScanName(const std::string& path);
// The extension without the dot, in capitals, at most 10 characters.
std::string ScanType(const std::string& path);

// The file's bytes into `blobField` and its kind into `typeField` of the row being edited (the
// row is put into edit state when it browses).
void LoadScan(db::TDataSet& row, const std::string& path, const std::string& blobField,
              const std::string& typeField);

// "Вы действительно хотите удалить прикрепленное изображение документа?": true for Yes.
bool ConfirmScanRemoval();

// Writes the bytes into the process's own temporary folder as "ОЛ_Изображение." with the
// stored kind and opens that copy. The kind decides which program opens the file, so only the
// kinds a scan is loaded as (PDF, JPG, JPEG, TIF, TIFF) are opened; any other is refused with
// an "Ошибка" box.
void ViewScan(const db::TBlob& bytes, const std::string& type);

}  // namespace zemdesk::land_management
