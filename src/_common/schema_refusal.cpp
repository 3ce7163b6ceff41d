#include "_common/schema_refusal.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "platform/text/format.h"

namespace zemdesk {

namespace {

const std::regex kAttribute("attribute '(?:\\{[^}]*\\})?([^']+)'");

constexpr const char* kUnfilled = "не заполнено";
constexpr const char* kNotTaken = "значение не принято схемой реестра";

struct TRefused {
  std::vector<std::string> names;  // the refused node's local names from the root down
  std::string what;
  std::vector<std::string> unexpected;  // the element found in place of the expected one, if any
};

std::vector<std::string> Names(const std::vector<xml::TXmlStep>& path) {
  std::vector<std::string> names;
  for (const xml::TXmlStep& step : path) names.push_back(step.name);
  return names;
}

// What is wrong with a value the schema's facet or type refused.
std::string ValueFault(const std::string& message) {
  static const std::regex maximum("maximum length of '(\\d+)'");
  static const std::regex minimum("minimum length of '(\\d+)'");
  std::smatch m;
  if (std::regex_search(message, m, maximum)) return text::Format("значение длиннее %s символов", {m[1].str()});
  if (message.find("has a length of '0'") != std::string::npos) return kUnfilled;
  if (std::regex_search(message, m, minimum)) return text::Format("значение короче %s символов", {m[1].str()});
  if (message.find("[facet 'enumeration']") != std::string::npos) return "значения нет в классификаторе";
  if (message.find("[facet 'pattern']") != std::string::npos) return "значение не по образцу реестра";
  return kNotTaken;
}

// The node an error is about and what is wrong with it. An element or attribute the schema
// expects, in place of another or in addition, is the one left unfilled; an error that names no
// node of the document is placed by the element its text names.
TRefused Refused(const xml::TXmlError& error) {
  static const std::regex element("^Element '(?:\\{[^}]*\\})?([^']+)'");
  static const std::regex expected("Expected is (?:one of )?\\( (?:\\{[^}]*\\})?([^ ,)]+)");
  const std::string& message = error.message;
  std::smatch m;
  TRefused refused{Names(error.path), "", {}};
  if (refused.names.empty() && std::regex_search(message, m, element)) refused.names.push_back(m[1]);
  if (std::regex_search(message, m, expected)) {
    if (message.find("is not expected") != std::string::npos && !refused.names.empty()) {
      refused.unexpected = refused.names;
      refused.names.pop_back();
    }
    refused.names.push_back(m[1]);
    refused.what = kUnfilled;
    return refused;
  }
  if (std::regex_search(message, m, kAttribute)) {
    refused.names.push_back("@" + m[1].str());
    if (message.find("is required but missing") != std::string::npos) {
      refused.what = kUnfilled;
      return refused;
    }
  }
  refused.what = ValueFault(message);
  return refused;
}

// The steps of a key.
std::vector<std::string_view> Steps(std::string_view key) {
  std::vector<std::string_view> steps;
  for (size_t from = 0;;) {
    const size_t slash = key.find('/', from);
    steps.push_back(key.substr(from, slash == std::string_view::npos ? key.npos : slash - from));
    if (slash == std::string_view::npos) return steps;
    from = slash + 1;
  }
}

// How many steps of `key` the node's names hold: its last step the node itself, the others among
// its ancestors in the key's order; 0 when they do not.
size_t Matched(const std::vector<std::string>& names, std::string_view key) {
  const std::vector<std::string_view> steps = Steps(key);
  if (names.empty() || names.back() != steps.back()) return 0;
  size_t at = names.size() - 1;
  for (size_t i = steps.size() - 1; i-- > 0;) {
    while (at > 0 && names[at - 1] != steps[i]) --at;
    if (at == 0) return 0;
    --at;
  }
  return steps.size();
}

// The caption of the key of most steps the node's names hold; none when no key fits.
const TFieldCaption* FieldCaption(const std::vector<std::string>& names, std::span<const TFieldCaption> captions) {
  const TFieldCaption* best = nullptr;
  size_t bestSteps = 0;
  for (const TFieldCaption& entry : captions) {
    const size_t steps = Matched(names, entry.key);
    if (steps > bestSteps) {
      best = &entry;
      bestSteps = steps;
    }
  }
  return best;
}

// The field of a caption in the words of its window.
std::string CaptionWords(const TFieldCaption& caption) {
  std::string words = caption.caption.empty() ? "" : text::Format("поле \"%s\"", {std::string(caption.caption)});
  if (!caption.part.empty()) words = std::string(caption.part) + (words.empty() ? "" : " в " + words);
  if (!caption.page.empty()) words += text::Format(" на странице \"%s\"", {std::string(caption.page)});
  if (!caption.window.empty()) words += text::Format(" окна \"%s\"", {std::string(caption.window)});
  if (!caption.layer.empty()) words += text::Format(" слоя \"%s\"", {std::string(caption.layer)});
  return words;
}

// The field in the words of its window; the node's name in the file when no window fills it.
std::string NodeFieldWords(const std::vector<std::string>& names, std::span<const TFieldCaption> captions) {
  const TFieldCaption* best = FieldCaption(names, captions);
  if (!best) {
    if (names.empty()) return "файл";
    const bool ofElement = names.back().starts_with("@") && names.size() > 1;
    const std::string name = ofElement ? names[names.size() - 2] + "/" + names.back() : names.back();
    return text::Format("элемент файла \"%s\"", {name});
  }
  return CaptionWords(*best);
}

// An element a field put where the schema takes none of it is the refused one, not the element
// the schema expected there, which no field fills.
void BlameTheUnexpected(TRefused& refused, std::span<const TFieldCaption> captions) {
  if (refused.unexpected.empty() || FieldCaption(refused.names, captions)) return;
  if (!FieldCaption(refused.unexpected, captions)) return;
  refused.names = refused.unexpected;
  refused.what = kNotTaken;
}

// The element a path leads to in the document; none when it leads nowhere.
xml::TXmlNode ElementAt(const xml::TXmlDocument& document, const std::vector<xml::TXmlStep>& path) {
  xml::TXmlNode node = document.DocumentElement();
  if (path.empty() || !node || node.LocalName() != path.front().name) return {};
  for (auto step = path.begin() + 1; step != path.end() && node; ++step) {
    size_t seen = 0;
    xml::TXmlNode child = node.FirstChild();
    for (; child; child = child.NextSibling()) {
      if (child.NodeType() != xml::TXmlNodeType::ntElement || child.LocalName() != step->name) continue;
      if (++seen >= std::max<size_t>(step->place, 1)) break;
    }
    node = child;
  }
  return node;
}

// The elements the schema expected where an error found none (or another): their local names.
std::vector<std::string> ExpectedNames(const std::string& message) {
  static const std::regex list("Expected is (?:one of )?\\( ([^)]*) \\)");
  static const std::regex name("(?:\\{[^}]*\\})?([^ ,{]+)");
  std::smatch m;
  if (!std::regex_search(message, m, list)) return {};
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(m[1].first, m[1].second, name); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1].str());
  }
  return names;
}

// Whether the error is about a node the writer told of: its value, or a child it left out, which
// the schema finds missing at the end of the element or in place of a later sibling.
bool IsTold(const xml::TXmlError& error, const xml::TXmlDocument& document, std::span<const TToldNode> told) {
  const xml::TXmlNode element = ElementAt(document, error.path);
  if (!element) return false;
  std::smatch m;
  const std::string attribute = std::regex_search(error.message, m, kAttribute) ? m[1].str() : "";
  const std::vector<std::string> expected = ExpectedNames(error.message);
  const xml::TXmlNode parent =
      error.message.find("is not expected") != std::string::npos ? element.ParentNode() : element;
  return std::any_of(told.begin(), told.end(), [&](const TToldNode& node) {
    if (node.child.empty()) return node.element == element && node.attribute == attribute;
    return node.element == parent && std::find(expected.begin(), expected.end(), node.child) != expected.end();
  });
}

}  // namespace

std::vector<xml::TXmlError> UntoldErrors(const std::vector<xml::TXmlError>& errors, const xml::TXmlDocument& document,
                                         std::span<const TToldNode> told) {
  std::vector<xml::TXmlError> untold;
  for (const xml::TXmlError& error : errors) {
    if (!IsTold(error, document, told)) untold.push_back(error);
  }
  return untold;
}

std::vector<std::string> LeafNames(const xml::TXmlNode& parent, std::string_view leaf) {
  std::vector<std::string> names;
  for (xml::TXmlNode node = parent; node && node.NodeType() == xml::TXmlNodeType::ntElement; node = node.ParentNode()) {
    names.insert(names.begin(), node.LocalName());
  }
  for (const std::string_view step : Steps(leaf)) names.emplace_back(step);
  return names;
}

std::string FieldWords(std::span<const TFieldCaption> captions, const std::vector<std::string>& names) {
  return NodeFieldWords(names, captions);
}

std::string FieldWords(std::span<const TFieldCaption> captions, std::string_view key) {
  return NodeFieldWords(LeafNames(xml::TXmlNode(), key), captions);
}

std::string RefusedParcel(const std::vector<xml::TXmlStep>& path, std::string_view whole) {
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    for (const auto& [name, value] : step->attributes) {
      if (name != "Definition" && name != "CadastralNumber") continue;
      return text::Format(step->name == "NewSubParcel" ? "Часть участка %s" : "Участок %s", {value});
    }
  }
  return std::string(whole);
}

std::string InListedRows(std::string object, const std::vector<xml::TXmlStep>& path,
                         std::span<const TListedElement> listed) {
  std::vector<std::string> names;
  for (const xml::TXmlStep& step : path) {
    names.push_back(step.name);
    if (step.place == 0) continue;
    const auto row = std::find_if(listed.begin(), listed.end(),
                                  [&](const TListedElement& entry) { return Matched(names, entry.key) > 0; });
    if (row != listed.end()) object += text::Format(", %s %s", {std::string(row->word), std::to_string(step.place)});
  }
  return object;
}

std::vector<std::string> SchemaRefusals(const std::vector<xml::TXmlError>& errors,
                                        std::span<const TFieldCaption> captions, const TRefusedObject& object) {
  std::vector<std::string> told, lines;
  for (const xml::TXmlError& error : errors) {
    TRefused refused = Refused(error);
    BlameTheUnexpected(refused, captions);
    const std::string field = text::Format("%s: %s", {object(error.path), NodeFieldWords(refused.names, captions)});
    if (std::find(told.begin(), told.end(), field) != told.end()) continue;
    told.push_back(field);
    lines.push_back(text::Format("%s — %s.", {field, refused.what}));
  }
  return lines;
}

}  // namespace zemdesk
