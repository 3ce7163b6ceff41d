#include "loader/upload_action.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loader/upload_form.h"
#include "loader/xml_files.h"

namespace regfeed {

namespace {

// The rows this upload loads: the list but the rows another upload still running queued, which
// the log names as left to it.
std::vector<TXmlFileRow> OwnQueue(TdmFib& store, std::vector<TXmlFileRow> rows) {
  std::vector<TXmlFileRow> own;
  for (TXmlFileRow& row : rows) {
    if (row.State > 0 && store.QueueMarks.QueuedElsewhere(store.Connection().Path(), row.ID)) {
      store.WriteLog("Файл \"%s\" оставлен в очереди: его добавила другая загрузка, которая еще идет, она его и загрузит.",
                     {row.XmlFile});
      continue;
    }
    own.push_back(std::move(row));
  }
  return own;
}

// The file of the window's current row; empty when there is none.
std::string CurrentFile(const TfmUpload& form) {
  const std::optional<std::int64_t> current = form.CurrentID();
  if (!current) return {};
  for (const TXmlFileRow& row : form.Rows()) {
    if (row.ID == *current) return row.XmlFile;
  }
  return {};
}

}  // namespace

void UploadListedFiles(TdmFib& store, zemdesk::TMapInfo& MI, const TInitProgress& initProgress,
                       const TUpdateProgress& updateProgress, const TLinkSettings& settings) {
  // The list is read once no other upload is under way: each queued file is loaded by one upload.
  const TStoreHold hold(store);
  std::vector<TXmlFileRow> files = OwnQueue(store, ReadXmlFiles(store));
  const auto post = [&store](const TXmlFileRow& file) { SetXmlFileState(store, file.ID, file.State); };
  UploadFiles(files, store, MI, initProgress, updateProgress, post, settings);
}

void ConnectUpload(TfmUpload& form, TLinkSettings settings) {
  // Held by the hook, which the window owns: the wrapper lives until the window goes, after its store.
  auto MI = std::make_shared<std::unique_ptr<zemdesk::TMapInfo>>();
  form.Upload = [&form, MI, settings] {
    TdmFib& store = form.dm();
    if (!store.Connection().IsOpen()) return;
    if (!*MI) *MI = std::make_unique<zemdesk::TMapInfo>();
    const std::string currentFile = CurrentFile(form);
    std::exception_ptr failure;
    try {
      UploadListedFiles(store, **MI, form.InitProgress(), form.UpdateProgress(), settings);
    } catch (...) {
      failure = std::current_exception();
    }
    // Rows loaded before an error keep their new state on the grid too.
    form.RefreshList(currentFile);
    if (failure) std::rethrow_exception(failure);
  };
}

}  // namespace regfeed
