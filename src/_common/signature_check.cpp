#include "_common/signature_check.h"

#include <filesystem>
#include <string>

#include "platform/crypto/crypto.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

bool VerifySignatures(const TSignFiles& files) {
  for (const std::string& file : files) {
    const std::string signature = fs::NativePath(file) + ".sig";
    if (!std::filesystem::is_regular_file(signature)) {
      ui::ShowError(text::Format("Программа подписи не создала подпись файла %s.", {file}));
      return false;
    }
    try {
      crypto::TSignedData(fs::NativePath(file))
          .Verify(fs::ReadFileBytes(signature), crypto::TVerifyFlag::SignatureOnly);
    } catch (const std::exception& e) {
      ui::ShowError(text::Format("Подпись файла %s не подтверждается: %s.", {file, std::string(e.what())}));
      return false;
    }
  }
  return true;
}

bool SignAndVerifyFiles(std::string_view programFolder, const TSignFiles& files) {
  return SignFiles(programFolder, files) && VerifySignatures(files);
}

}  // namespace zemdesk
