#include "reports/word_opener.h"

#include <filesystem>
#include <stdexcept>

#include "platform/fs/paths.h"
#include "platform/office/document_opener.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"

namespace zemdesk {

void OpenInWord(uintptr_t owner, std::string_view source, std::string_view target) {
  const std::string from = fs::NativePath(source);
  if (!fs::FileExists(from)) return;
  const std::string to = fs::NativePath(target);
  // The copy replaces what stands at the name, a link included, only once it is complete.
  try {
    fs::ReplaceFile(to, [&](const std::string& part) { std::filesystem::copy_file(from, part); });
  } catch (const std::exception&) {
    ui::ShowError(text::Format("Файл \"%s\" используется другим приложением.", {target}), owner);
    return;
  }
  office::OpenDocument(to);
}

}  // namespace zemdesk
