#include "land_management/map_plan_scan.h"

#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <fstream>

#include "platform/db/db.h"
#include "platform/fs/private_folder.h"
#include "platform/office/document_opener.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"

namespace zemdesk::land_management {

const QString kScanFilter =
    "Документы (*.jpg *.jpeg *.tif *.tiff *.pdf);;JPEG документ (*.jpg *.jpeg);;TIFF документ (*.tif *.tiff);;"
    "PDF документ (*.pdf)";
const QString kPdfFilter = "Документы (*.pdf);;PDF документ (*.pdf)";

std::string PickScan(QWidget* owner, const QString& filter) {
  QFileDialog od(owner, "Открыть документ");
  od.setObjectName("od");
  od.setOption(QFileDialog::DontUseNativeDialog);
  od.setFileMode(QFileDialog::ExistingFile);
  od.setNameFilter(filter);
  if (ui::ExecModal(od) != QDialog::Accepted || od.selectedFiles().isEmpty()) return {};
  return od.selectedFiles().front().toStdString();
}

std::string ScanName(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

std::string ScanType(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).suffix().toUpper().left(10).toStdString();
}

void LoadScan(db::TDataSet& row, const std::string& path, const std::string& blobField,
              const std::string& typeField) {
  if (row.State() == db::TDataSetState::dsBrowse) row.Edit();
  row.FieldByName(blobField).LoadFromFile(path);
  row.FieldByName(typeField).SetAsString(ScanType(path));
}

bool ConfirmScanRemoval() {
  return ui::MessageBox({0, "Вы действительно хотите удалить прикрепленное изображение документа?", "Предупреждение",
                         ui::TMsgButtons::mbYesNo}) == ui::TModalResult::mrYes;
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
  out.close();
  if (!out) throw std::runtime_error("Не удается записать файл \"" + path + "\".");
  office::OpenDocument(path);
}

}  // namespace zemdesk::land_management
