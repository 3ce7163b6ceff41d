/*
 * Gives the reasons for refusing a file before its objects are read, an empty string meaning no
 * objection. The first check opens the file itself and hands its leading bytes to the caller. The
 * other two look only at the namespace the caller passes in.
 */
#include "_common/register_file.h"

#include <filesystem>
#include <fstream>

#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace zemdesk {

std::string AbsentFileReason(const std::string& path, std::string& head, size_t size) {
  std::error_code error;
  const std::filesystem::path native(fs::NativePath(path));
  if (!std::filesystem::is_regular_file(native, error)) {
    return std::filesystem::exists(native, error) ? "Это не файл." : "Файл не найден.";
  }
  std::ifstream file(native, std::ios::binary);
  head.assign(size, '\0');
  if (file) file.read(head.data(), static_cast<std::streamsize>(size));
  // A file shorter than `size` sets failbit together with eofbit and is still accepted; a stream
  // that did not open has no eofbit and is refused here.
  if (!file && !file.eof()) return "Файл не удалось прочитать.";
  head.resize(static_cast<size_t>(file.gcount()));
  const size_t bom = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  if (head.find_first_not_of(" \t\r\n", bom) == std::string::npos) return "Файл пуст.";
  return {};
}

std::string UnreadRegisterReason(const std::string& root, const std::string& space) {
  if (space.find("rosreestr") == std::string::npos) return {};
  return text::Format("Вид или версия файла реестра не поддерживается (корневой элемент \"%s\", пространство имён \"%s\").",
                      {root, space});
}

bool IsUnreadPlanOrExtractVersion(const std::string& space) {
  static const std::string kOutgoing = "urn://x-artefacts-rosreestr-ru/outgoing/";
  if (space.compare(0, kOutgoing.size(), kOutgoing) != 0) return false;
  // Without a further slash the length wraps to a huge count and substr takes the rest. A
  // namespace ending in "/outgoing/kpt/11.0" gives "kpt", matches no known version and returns
  // true.
  const std::string kind = space.substr(kOutgoing.size(), space.find('/', kOutgoing.size()) - kOutgoing.size());
  if (kind != "kpt" && kind != "kvzu") return false;
  for (const char* known : {kPlanV09, kPlanV10, kExtractV06, kExtractV07}) {
    const std::string k(known);
    // "kpt/10.0" and "kpt/10.0.1", never "kpt/10.01".
    if (space.compare(0, k.size(), k) == 0 && (space.size() == k.size() || space[k.size()] == '.')) return false;
  }
  return true;
}

}  // namespace zemdesk
