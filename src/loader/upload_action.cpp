#include "loader/upload_action.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace regfeed {

std::vector<TUploadFile> UploadFilesOf(const std::vector<TXmlFileRow>& rows) {
  std::vector<TUploadFile> files;
  files.reserve(rows.size());
  for (const TXmlFileRow& row : rows) {
    TUploadFile file;
    file.State = row.State;
    file.XmlType = static_cast<std::uint16_t>(row.XmlType);
    file.XmlFile = row.XmlFile;
    file.Subject = row.Subject;
    file.DocNumber = row.DocNumber;
    file.RowCount = row.RowCount;
    file.DocDate = row.DocDate.value_or(0);
    file.ID = row.ID;
    files.push_back(std::move(file));
  }
  return files;
}

void ConnectUpload(TfmUpload& form, TLinkSettings settings) {
  // Held by the hook, which the window owns: the wrapper lives until the window goes, after its store.
  auto MI = std::make_shared<std::unique_ptr<zemdesk::TMapInfo>>();
  form.Upload = [&form, MI, settings] {
    TdmFib& store = form.dm();
    if (!store.Connection().IsOpen()) return;
    if (!*MI) *MI = std::make_unique<zemdesk::TMapInfo>();
    const std::optional<std::int64_t> current = form.CurrentID();
    std::string currentFile;
    std::vector<TUploadFile> files = UploadFilesOf(ReadXmlFiles(store));
    for (const TUploadFile& file : files) {
      if (current && file.ID == *current) currentFile = file.XmlFile;
    }
    const auto post = [&store](const TUploadFile& file) { SetXmlFileState(store, file.ID, file.State); };
    std::exception_ptr failure;
    try {
      UploadFiles(files, store, **MI, form.InitProgress(), form.UpdateProgress(), post, settings);
    } catch (...) {
      failure = std::current_exception();
    }
    // Rows loaded before an error keep their new state on the grid too.
    form.RefreshList(currentFile);
    if (failure) std::rethrow_exception(failure);
  };
}

}  // namespace regfeed
