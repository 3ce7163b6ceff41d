/*
 * Keeps scanned documents in the columns of a database row and lets the user attach, remove and
 * view them. AddScanRows builds the controls and connects nothing; LoadPickedScan and ClearScan
 * change the row, and ShowScan brings the labels in line with it, so it has to be called again
 * after either of them. Both changing functions put the row into edit state and leave saving to
 * the caller. ViewScan works from bytes and a kind alone, without the row.
 */
#include "land_management/map_plan_scan.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <fstream>

#include "_common/label_text.h"
#include "_common/row_state.h"
#include "parcels/form_rows.h"
#include "platform/db/db.h"
#include "platform/fs/private_folder.h"
#include "platform/office/document_opener.h"
#include "platform/ui/message_box.h"
#include "platform/ui/open_file_dialog.h"

namespace zemdesk::land_management {

const QString kScanFilter =
    "Документы (*.jpg *.jpeg *.tif *.tiff *.pdf);;JPEG документ (*.jpg *.jpeg);;TIFF документ (*.tif *.tiff);;"
    "PDF документ (*.pdf)";
const QString kPdfFilter = "Документы (*.pdf);;PDF документ (*.pdf)";

namespace {

std::string PickScan(QWidget* owner, const QString& filter) {
  ui::TOpenFileDialog od(owner, filter, ui::TFileChoice::fcOpenOne, "Открыть документ");
  return ui::ChosenFile(od);
}

}  // namespace

TScanRows AddScanRows(parcels::TFormRows& rows, const std::string& name, const char* caption, const char* loadText) {
  TScanRows scan{};
  scan.load = rows.Add<QPushButton>(("sb" + name).c_str(), caption);
  scan.load->setText(loadText);
  scan.kind = rows.Add<QLabel>(("ll" + name).c_str(), "Тип файла");
  scan.clear = new QPushButton("Очистить", rows.Parent());
  scan.clear->setObjectName(QString::fromStdString("ll" + name + "Clear"));
  scan.clear->setFlat(true);
  rows.Beside(scan.clear);
  return scan;
}

// The blob decides whether a scan is present, so a kind left in its column is not shown once the
// bytes are null. The name column must be set in `columns` when a name label is passed.
void ShowScan(const db::TDataSet& row, const TScanColumns& columns, QLabel& kind, QLabel* name) {
  SetLabelOrAbsent(kind, row.FieldByName(columns.type).AsString(), row.FieldByName(columns.blob).IsNull());
  if (name) name->setText(QString::fromStdString(row.FieldByName(columns.name).AsString()));
}

bool LoadPickedScan(QWidget* owner, const QString& filter, db::TDataSet& row, const TScanColumns& columns) {
  const std::string path = PickScan(owner, filter);
  // A cancelled dialog leaves here, before the row is put into edit state.
  if (path.empty()) return false;
  const QFileInfo file(QString::fromStdString(path));
  StartEditing(row);
  row.FieldByName(columns.blob).LoadFromFile(path);
  // QFileInfo takes the part after the last dot: "plan.v2.tiff" is stored as "TIFF", the form
  // ViewScan compares with.
  row.FieldByName(columns.type).SetAsString(file.suffix().toUpper().left(10).toStdString());
  if (!columns.name.empty()) row.FieldByName(columns.name).SetAsString(file.fileName().toStdString());
  return true;
}

bool ClearScan(db::TDataSet& row, const TScanColumns& columns) {
  if (!ConfirmWarning("Вы действительно хотите удалить прикрепленное изображение документа?")) return false;
  StartEditing(row);
  row.FieldByName(columns.blob).Clear();
  if (!columns.name.empty()) row.FieldByName(columns.name).Clear();
  return true;
}

void ViewScan(const db::TBlob& bytes, const std::string& type) {
  static const std::array<const char*, 5> kViewable = {"PDF", "JPG", "JPEG", "TIF", "TIFF"};
  const std::string kind = QString::fromStdString(type).toUpper().toStdString();
  if (std::none_of(kViewable.begin(), kViewable.end(), [&](const char* k) { return kind == k; })) {
    ui::ShowError("Изображение документа типа \"" + type + "\" не может быть открыто.");
    return;
  }
  const std::string path = fs::NewTempFile("ОЛ_Изображение." + kind);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a write that fails only then, and
  // no program is started on a copy that failed.
  out.close();
  if (!out) throw std::runtime_error("Не удается записать файл \"" + path + "\".");
  office::OpenDocument(path);
}

}  // namespace zemdesk::land_management
