#include "exchange/schema_refusal.h"

#include <algorithm>
#include <regex>
#include <string_view>
#include <utility>

#include "platform/text/format.h"

namespace zemdesk::exchange {

namespace {

// The register's element names the writers fill from the object's window, with the window's
// captions.
constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
    {"name_object", "Название объекта"},
    {"cadastral_district", "Номер района (nn:nn)"},
    {"quarter_cad_number", "Номер квартала"},
    {"reg_numb_border", "Реестровый номер объекта"},
    {"water_object_type", "Тип водного объекта"},
    {"water_object_name", "Наименование водного объекта"},
    {"type_zone", "Вид зоны (по классификатору)"},
    {"index", "Индекс"},
    {"authority_decision", "Орган власти"},
    {"other", "Иные идентифицирующие сведения"},
    {"content_restrict_encumbrances", "Содержание ограничений"},
    {"protected_object", "Охраняемый объект"},
    {"start_date", "Дата начала действия"},
    {"end_date", "Дата прекр. действия"},
    {"deal_validity_time", "Срок действия"},
    {"purpose_public_easement", "Цель установления публичного сервитута"},
    {"location_text", "Текстовое описание местоположения границы"},
};

// An element of the window is named by its caption; any other by its name in the file.
std::string FieldWords(const std::string& element) {
  const auto* found = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                   [&](const auto& entry) { return entry.first == element; });
  if (found != std::end(kCaptions)) return text::Format("поле \"%s\"", {std::string(found->second)});
  return text::Format("элемент файла \"%s\"", {element});
}

// The element a reason names and what is wrong with it: an element the schema expects in place
// of another or in addition is the one left unfilled.
std::pair<std::string, std::string> Refused(const std::string& reason) {
  static const std::regex element("^Element '(?:\\{[^}]*\\})?([^']+)'");
  static const std::regex expected("Expected is (?:one of )?\\( (?:\\{[^}]*\\})?([^ ,)]+)");
  static const std::regex maximum("maximum length of '(\\d+)'");
  std::smatch m;
  if (std::regex_search(reason, m, expected)) return {m[1], "не заполнено"};
  const std::string name = std::regex_search(reason, m, element) ? m[1].str() : "";
  if (std::regex_search(reason, m, maximum)) {
    return {name, text::Format("значение длиннее %s символов", {m[1].str()})};
  }
  if (reason.find("[facet 'enumeration']") != std::string::npos) return {name, "значения нет в классификаторе"};
  if (reason.find("[facet 'pattern']") != std::string::npos) return {name, "значение не по образцу реестра"};
  return {name, "значение не принято схемой реестра"};
}

}  // namespace

std::vector<std::string> SchemaRefusals(const std::string& object, const std::vector<std::string>& reasons) {
  std::vector<std::string> told, lines;
  for (const std::string& reason : reasons) {
    const auto [name, what] = Refused(reason);
    if (std::find(told.begin(), told.end(), name) != told.end()) continue;
    told.push_back(name);
    const std::string field = name.empty() ? "файл" : FieldWords(name);
    lines.push_back(text::Format("%s: %s — %s.", {object, field, what}));
  }
  return lines;
}

}  // namespace zemdesk::exchange
