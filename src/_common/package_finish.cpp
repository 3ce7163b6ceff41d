#include "_common/package_finish.h"

#include "_common/signature_check.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

bool SignAndPack(const std::string& appPath, const TSignFiles& files, const std::string& folder,
                 const std::string& zipName, bool sign, bool zip, bool sound) {
  if (sign && !SignAndVerifyFiles(appPath, files)) sound = false;
  if (!zip || !sound) return sound;
  if (!ZipFolder(folder, zipName, true)) {
    ui::ShowInformation("Zip-архив не создан.", ui::OwnerWindow());
    return false;
  }
  return true;
}

std::string ShowExportOutcome(bool sound, uintptr_t owner) {
  const std::string outcome = sound ? "Экспорт успешно завершен." : "Экспорт выполнен с ошибками.";
  ui::ShowInformation(outcome, owner);
  return outcome;
}

}  // namespace zemdesk
