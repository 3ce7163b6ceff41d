#include "_common/signature_check.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/crypto/crypto.h"
#include "platform/db/dataset.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

namespace {

// What a detached signature may weigh: room for many signers with their chains and revocation
// data, and far below what would stall the export or exhaust its memory.
constexpr std::streamsize kMaxSignatureBytes = 16 << 20;

std::string TooLarge() {
  return text::Format("файл подписи больше %d МБ", {static_cast<int>(kMaxSignatureBytes >> 20)});
}

// Why the signature does not hold for the file; "" when every signer's signature in it does.
std::string SignatureFault(const std::string& file, std::string_view signature) {
  try {
    crypto::TSignedData(fs::NativePath(file)).Verify(signature, crypto::TVerifyFlag::SignatureOnly);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

std::string ReadSignatureFile(const std::string& path) {
  std::ifstream in(fs::NativePath(path), std::ios::binary);
  if (!in) throw std::runtime_error(text::Format("Не удалось открыть файл %s.", {path}));
  std::string bytes(static_cast<size_t>(kMaxSignatureBytes) + 1, '\0');
  in.read(bytes.data(), kMaxSignatureBytes + 1);
  if (in.gcount() > kMaxSignatureBytes) throw std::runtime_error(TooLarge());
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

bool VerifySignatures(const TSignFiles& files) {
  for (const std::string& listed : files) {
    // Named as the file system names it: a listed path may join the folder and its attachment
    // subfolder with the other separator.
    const std::string file = fs::NativePath(listed);
    const std::string signature = file + ".sig";
    // Only a file the signer wrote under the name is its signature: a link there leads elsewhere.
    std::error_code error;
    if (std::filesystem::symlink_status(signature, error).type() != std::filesystem::file_type::regular) {
      ui::ShowError(text::Format("Программа подписи не создала подпись файла %s.", {file}));
      return false;
    }
    std::string fault;
    try {
      fault = SignatureFault(file, ReadSignatureFile(signature));
    } catch (const std::exception& e) {
      fault = e.what();
    }
    if (!fault.empty()) {
      ui::ShowError(text::Format("Подпись файла %s не подтверждается: %s.", {file, fault}));
      return false;
    }
  }
  return true;
}

bool SignAndVerifyFiles(std::string_view programFolder, const TSignFiles& files) {
  return SignFiles(programFolder, files) && VerifySignatures(files);
}

std::string SaveStoredSignature(std::string_view folder, std::string_view fileName, const db::TField* signature) {
  if (!signature || signature->IsNull()) return {};
  const std::string file = fs::NativePath(fs::IncludeTrailingDelimiter(folder) + SafeFileName(fileName));
  const db::TBlob& blob = signature->AsBlob();
  const std::string fault =
      static_cast<std::streamsize>(blob.size()) > kMaxSignatureBytes
          ? TooLarge()
          : SignatureFault(file, std::string_view(reinterpret_cast<const char*>(blob.data()), blob.size()));
  if (!fault.empty()) {
    return text::Format(
        "Подпись файла %s, прикрепленная в проекте, не подтверждается: %s. Прикрепите верную подпись или удалите ее.",
        {file, fault});
  }
  SaveBlobToFile(folder, std::string(fileName) + ".sig", signature, nullptr);
  return {};
}

}  // namespace zemdesk
