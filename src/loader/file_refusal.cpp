#include "loader/file_refusal.h"

#include <filesystem>

#include "_common/register_file.h"
#include "loader/readers.h"
#include "platform/text/format.h"
#include "platform/xml/xml_prolog.h"

namespace regfeed {

namespace text = zemdesk::text;
namespace xml = zemdesk::xml;

namespace {

// The start tag of the document element in the head of a file, read from after its byte-order
// mark; empty when the head has none (a declaration, comments and a document type may come first).
std::string RootTag(const std::string& head, size_t bom) {
  size_t at = bom;
  while (true) {
    const xml::TPrologWalk walk = xml::SkipProlog(head, at);
    if (!walk.closed) return {};
    at = walk.end;
    // A document type, taken up to its first ">".
    if (head.compare(at, 2, "<!") != 0) break;
    const size_t end = head.find('>', at);
    if (end == std::string::npos) return {};
    at = end + 1;
  }
  if (at >= head.size() || head[at] != '<') return {};
  const size_t end = head.find('>', at);
  return head.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

// The element's name in a start tag ("<KPT xmlns=..." gives "KPT").
std::string TagName(const std::string& tag) {
  size_t end = 1;
  while (end < tag.size() && !xml::IsXmlSpace(tag[end]) && tag[end] != '>' && tag[end] != '/') ++end;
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
  std::string head;
  const std::string absent = zemdesk::AbsentFileReason(FileName, head);
  if (!absent.empty()) return absent;
  if (XmlTypeOfHead(head) != 0) return {};
  const std::string tag = RootTag(head, xml::ByteOrderMarkLength(head));
  const std::string name = tag.empty() ? std::string() : TagName(tag);
  if (name.empty()) return "Это не XML-файл.";
  const std::string unread = zemdesk::UnreadRegisterReason(name, DefaultNamespace(tag));
  if (!unread.empty()) return unread;
  return text::Format(
      "Это не кадастровый план территории и не выписка о земельном участке (корневой элемент \"%s\").", {name});
}

std::string NotLoadedMessage(const std::string& FileName, const std::string& reason) {
  return text::Format("Файл \"%s\" не загружен. %s", {std::filesystem::path(FileName).filename().string(), reason});
}

}  // namespace regfeed
