/*
 * Finds REF and PAGEREF fields whose bookmark is missing from the document and reports them in the
 * reader's terms. DanglingReferences compares the names the fields use with the bookmarks that
 * start under the node; PartOf turns each missing name into a section title.
 * TellDanglingReferences joins these titles into one message and marks the report unfinished.
 */
#include "reports/dangling_references.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/text/format.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

// The sections whose bookmarks the documents' fields refer to, by the stem of their bookmarks.
struct TPartName {
  std::string_view stem;
  std::string_view name;
};
constexpr TPartName kPartNames[] = {
    {"BASICDATA", "Исходные данные"},
    {"PM_NOTE", "Пояснительная записка"},
    {"NEWDATA", "Сведения об образуемых земельных участках"},
    {"CHANGEDATA", "Сведения об измененных земельных участках"},
    {"ACCESSDATA", "Сведения об обеспечении доступа к земельным участкам"},
    {"PM_PLAN", "Проектный план"},
    {"KP_OBJDATA", "Сведения об объекте землеустройства"},
    {"KP_PLACEDATA", "Сведения о местоположении границ объекта землеустройства"},
    {"KP_REPLACEDATA", "Сведения о местоположении измененных (уточненных) границ объекта землеустройства"},
    {"KP_PLAN", "План границ объекта"},
    {"MP_GEO", "Схема геодезических построений"},
    {"MP_USM", "Схема расположения земельных участков"},
    {"MP_PLAN", "Чертеж земельных участков и их частей"},
};

std::string Upper(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for the negative values that bytes
  // above 127 can have as plain char.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The bookmark a field's instruction refers to, empty when it is not a REF or PAGEREF field.
std::string ReferredBookmark(const std::string& instruction) {
  // Splitting on white space ignores leading blanks and later switches: " PAGEREF MP_PLAN_PAGE \h
  // " gives MP_PLAN_PAGE. A field without a name gives an empty string, which the caller skips.
  std::istringstream words(instruction);
  std::string kind, bookmark;
  words >> kind >> bookmark;
  kind = Upper(kind);
  return kind == "REF" || kind == "PAGEREF" ? bookmark : std::string();
}

// The part of the document a bookmark stands in, as the reader knows it.
std::string PartOf(const std::string& bookmark) {
  std::string_view stem = bookmark;
  const bool legend = EndsWith(stem, "_USL_PAGE");
  // The longest ending must be tried first: MP_PLAN_USL_PAGE also ends in _PAGE, and cutting only
  // that would leave MP_PLAN_USL, which is not in the table.
  for (std::string_view end : {"_USL_PAGE", "_NAME", "_PAGE"}) {
    if (EndsWith(stem, end)) {
      stem.remove_suffix(end.size());
      break;
    }
  }
  const auto* known = std::find_if(std::begin(kPartNames), std::end(kPartNames),
                                   [&](const TPartName& part) { return part.stem == stem; });
  // A stem without a title is shown by its full bookmark name, so the message still says what is
  // missing.
  if (known == std::end(kPartNames)) return text::Format("закладка \"%s\"", {bookmark});
  return text::Format(legend ? "условные знаки раздела \"%s\"" : "раздел \"%s\"", {known->name});
}

}  // namespace

std::vector<std::string> DanglingReferences(const xml::TXmlNode& root) {
  std::set<std::string> held;
  const xml::TXmlNodeList starts = root.SelectNodes(".//aml:annotation[@w:type='Word.Bookmark.Start']/@w:name");
  for (int i = 0; i < starts.Length(); ++i) held.insert(Upper(starts.Item(i).Text()));
  std::vector<std::string> dangling;
  std::set<std::string> told;
  // Simple fields are all read before the instrText ones, so the result follows document order
  // only within each kind.
  for (std::string_view fields : {".//w:fldSimple/@w:instr", ".//w:instrText"}) {
    const xml::TXmlNodeList instructions = root.SelectNodes(fields);
    for (int i = 0; i < instructions.Length(); ++i) {
      const std::string bookmark = ReferredBookmark(instructions.Item(i).Text());
      // The insert comes last, so `told` collects only missing names. It compares them in upper
      // case, while the result keeps the first spelling met.
      if (bookmark.empty() || held.contains(Upper(bookmark)) || !told.insert(Upper(bookmark)).second) continue;
      dangling.push_back(bookmark);
    }
  }
  return dangling;
}

void TellDanglingReferences(TReport& report) {
  if (report.SectionFailed || !report.xmlMain) return;
  std::vector<std::string> parts;
  for (const std::string& bookmark : DanglingReferences(report.xmlMain->Body)) {
    std::string part = PartOf(bookmark);
    // Several bookmarks can lead to one title, as MP_PLAN_NAME and MP_PLAN_PAGE do. The linear
    // search drops the repeats and keeps the order.
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(std::move(part));
  }
  if (parts.empty()) return;
  std::string listed;
  for (const std::string& part : parts) listed += (listed.empty() ? "" : ", ") + part;
  report.TellUnfinished("Документ ссылается на то, чего в нем нет: " + listed,
                        "эти ссылки напечатались бы как ошибки в каждой программе, обновляющей поля документа. "
                        "Проверьте, что шаблоны этих разделов есть в папке шаблонов программы, и создайте документ "
                        "снова; если так выйдет снова, сообщите об этом разработчикам программы.");
}

}  // namespace zemdesk::reports
