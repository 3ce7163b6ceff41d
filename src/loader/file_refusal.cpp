#include "loader/file_refusal.h"

#include <filesystem>
#include <fstream>

#include "loader/xml_frame.h"
#include "platform/text/format.h"

namespace regfeed {

namespace text = zemdesk::text;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The start tag of the document element in the head of a file, read from after its byte-order
// mark; empty when the head has none (a declaration, comments and a document type may come first).
std::string RootTag(const std::string& head, size_t bom) {
  size_t at = bom;
  while (true) {
    while (at < head.size() && IsBlank(head[at])) ++at;
    if (at >= head.size() || head[at] != '<') return {};
    const char* close = head.compare(at, 2, "<?") == 0 ? "?>" : head.compare(at, 4, "<!--") == 0 ? "-->" : nullptr;
    if (!close && head.compare(at, 2, "<!") == 0) close = ">";
    if (!close) break;
    const size_t end = head.find(close, at);
    if (end == std::string::npos) return {};
    at = end + std::char_traits<char>::length(close);
  }
  const size_t end = head.find('>', at);
  return head.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

// The element's name in a start tag ("<KPT xmlns=..." gives "KPT").
std::string TagName(const std::string& tag) {
  size_t end = 1;
  while (end < tag.size() && !IsBlank(tag[end]) && tag[end] != '>' && tag[end] != '/') ++end;
  return tag.substr(1, end - 1);
}

// The default namespace a start tag declares; empty when it declares none.
std::string DefaultNamespace(const std::string& tag) {
  const size_t at = tag.find("xmlns=");
  if (at == std::string::npos || at + 7 > tag.size()) return {};
  const char quote = tag[at + 6];
  const size_t end = tag.find(quote, at + 7);
  return end == std::string::npos ? std::string() : tag.substr(at + 7, end - at - 7);
}

}  // namespace

std::string KindlessReason(const std::string& FileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(FileName, error)) {
    return std::filesystem::exists(FileName, error) ? "Это не файл." : "Файл не найден.";
  }
  try {
    if (DetectXmlType(FileName) != 0) return {};
  } catch (const std::exception&) {
    return "Файл не удалось прочитать.";
  }
  std::ifstream file(FileName, std::ios::binary);
  std::string head(4096, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(file.gcount()));
  const size_t bom = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  if (head.find_first_not_of(" \t\r\n", bom) == std::string::npos) return "Файл пуст.";
  const std::string tag = RootTag(head, bom);
  const std::string name = tag.empty() ? std::string() : TagName(tag);
  if (name.empty()) return "Это не XML-файл.";
  const std::string space = DefaultNamespace(tag);
  if (space.find("rosreestr") != std::string::npos) {
    return text::Format("Вид или версия файла реестра не поддерживается (корневой элемент \"%s\", пространство имён \"%s\").",
                        {name, space});
  }
  return text::Format(
      "Это не кадастровый план территории и не выписка о земельном участке (корневой элемент \"%s\").", {name});
}

std::string NotLoadedMessage(const std::string& FileName, const std::string& reason) {
  return text::Format("Файл \"%s\" не загружен. %s", {std::filesystem::path(FileName).filename().string(), reason});
}

}  // namespace regfeed
