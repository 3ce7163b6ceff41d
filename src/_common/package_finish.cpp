#include "_common/package_finish.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "_common/signature_check.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

namespace {

// Removes what the export wrote into `folder`: everything there, as the folder was new or emptied
// for it (PreparePackageFolder).
void RemoveWritten(const std::string& folder) {
  std::error_code failed;
  const std::filesystem::path root(fs::NativePath(folder));
  std::vector<std::filesystem::path> written;
  for (const auto& entry : std::filesystem::directory_iterator(root, failed)) written.push_back(entry.path());
  for (const std::filesystem::path& path : written) std::filesystem::remove_all(path, failed);
}

}  // namespace

bool SignAndPack(const std::string& appPath, const TSignFiles& files, const std::string& folder,
                 const std::string& zipName, bool sign, bool zip, bool sound) {
  if (sound && sign && !SignAndVerifyFiles(appPath, files)) sound = false;
  if (sound && zip && !ZipFolder(folder, zipName, true)) {
    ui::ShowInformation("Zip-архив не создан.", ui::OwnerWindow());
    sound = false;
  }
  if (!sound) RemoveWritten(folder);
  return sound;
}

TPackageWriting::TPackageWriting(std::string folder)
    : folder_(std::move(folder)), errors_(std::uncaught_exceptions()) {}

TPackageWriting::~TPackageWriting() {
  if (std::uncaught_exceptions() <= errors_) return;
  try {
    RemoveWritten(folder_);
  } catch (...) {
    // The error on its way is what the user is told; a listing that failed leaves nothing more.
  }
}

std::string ShowExportOutcome(bool sound, uintptr_t owner) {
  const std::string outcome = sound ? "Экспорт успешно завершен." : "Экспорт выполнен с ошибками.";
  ui::ShowInformation(outcome, owner);
  return outcome;
}

}  // namespace zemdesk
