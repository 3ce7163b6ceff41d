#include "reports/word_opener.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/fs/paths.h"
#include "platform/office/document_opener.h"
#include "platform/text/format.h"

namespace zemdesk {

namespace {

// What the user is told when the copy over `target` fails. The copy is made beside the target
// first: a folder the user may not write refuses it, whatever program has the target open.
std::string CopyRefusal(const std::exception& failure, std::string_view target) {
  const auto* io = dynamic_cast<const std::system_error*>(&failure);
  const std::string_view folder = target.substr(0, target.find_last_of("\\/"));
  if (io && fs::IsDiskFull(io->code())) {
    return text::Format(
        "Не удалось сохранить файл \"%s\": на диске папки \"%s\" не хватило места. Освободите место на этом "
        "диске, затем повторите.",
        {target, folder});
  }
  if (io && (io->code() == std::errc::permission_denied || io->code() == std::errc::read_only_file_system)) {
    return text::Format("Не удалось сохранить файл \"%s\": в папку \"%s\" нельзя записывать.", {target, folder});
  }
  return text::Format("Файл \"%s\" используется другим приложением.", {target});
}

}  // namespace

bool OpenInWord(std::string_view source, std::string_view target) {
  const std::string from = fs::NativePath(source);
  if (!fs::FileExists(from)) return false;
  const std::string to = fs::NativePath(target);
  // The copy replaces what stands at the name, a link included, only once it is complete.
  try {
    fs::ReplaceFile(to, [&](const std::string& part) { std::filesystem::copy_file(from, part); });
  } catch (const std::exception& e) {
    throw std::runtime_error(CopyRefusal(e, target));
  }
  office::OpenDocument(to);
  return true;
}

}  // namespace zemdesk
