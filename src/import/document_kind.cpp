/*
 * Classifies a register file by its root element and splits cadastral numbers at their last colon.
 * DetectDocumentCode looks the root's name up in a table of kinds, then passes that kind on to
 * choose how the first Version attribute becomes a generation from 0 to 2, and adds the two. Kinds
 * lie at least 100 apart, so a sum belongs to one kind only. Nothing is kept between calls.
 */
#include "import/document_kind.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::import {
namespace {

struct TRootKind {
  const char* root;
  int kind;
};

// Names are compared whole, so "KPT" cannot match a longer name and the order of rows is free. A
// new kind also needs its codes in kRecognisedCodes.
constexpr std::array kRootKinds = {
    TRootKind{"Region_Cadastr_Vidimus_KP", 0},
    TRootKind{"Region_Cadastr_Vidimus_KV", 0},
    TRootKind{"KPZU", 0},
    TRootKind{"KVZU", 0},
    TRootKind{"Region_Cadastr", 100},
    TRootKind{"KPT", 100},
    TRootKind{"KVOKS", 200},
    TRootKind{"KPOKS", 200},
    TRootKind{"SchemaParcels", 300},
    TRootKind{"extract_base_params_land", 400},
    TRootKind{"extract_about_property_land", 500},
    TRootKind{"extract_cadastral_plan_territory", 600},
    TRootKind{"extract_base_params_build", 700},
    TRootKind{"extract_about_property_build", 700},
    TRootKind{"extract_base_params_construction", 700},
    TRootKind{"extract_about_property_construction", 700},
    TRootKind{"extract_base_params_under_construction", 700},
    TRootKind{"extract_about_property_under_construction", 700},
    TRootKind{"extract_about_property_unified_real_estate_complex", 700},
    TRootKind{"KVZone", 1000},
    TRootKind{"extract_about_zone", 1100},
    TRootKind{"KVBound", 1200},
    TRootKind{"extract_about_boundary", 1300},
};

// Not every sum is listed: a SchemaParcels without a Version gives 302, which is neither
// recognised nor obsolete.
constexpr std::array kRecognisedCodes = {1, 2, 101, 102, 201, 202, 301, 401, 501, 601, 701, 1001, 1101, 1201, 1301};

// The version as a whole number: digits with an optional sign, blanks around allowed.
int VersionNumber(const std::string& value) {
  const std::string trimmed = text::Trim(value);
  const char* first = trimmed.data();
  const char* last = first + trimmed.size();
  // std::from_chars takes a minus sign but no plus.
  if (first != last && *first == '+') ++first;
  int number = 0;
  const auto [end, error] = std::from_chars(first, last, number);
  // The whole text must be used up: "7.0" stops at the point and is refused, as are an empty value
  // and one too large for int.
  if (first == last || error != std::errc() || end != last) {
    throw TImportError(text::Format("Атрибут Version файла (\"%s\") не является целым числом.", {value}));
  }
  return number;
}

// For kind 0, version 6 gives 1, 7 gives 2 and 4 gives 0, which makes the obsolete code 0. Kind
// 200 takes any whole number. Kinds from 400 up get 0 here, so their code stays the bare kind,
// which is not recognised.
uint8_t GenerationOfVersion(int kind, int version) {
  switch (kind) {
    case 0: return (version == 5 || version == 6) ? 1 : (version == 7 ? 2 : 0);
    case 100: return version == 8 ? 1 : 0;
    case 200: return 1;
    case 300: return version == 1 ? 1 : 0;
    default: return 0;
  }
}

}  // namespace

int DetectDocKind(const xml::TXmlNode& XmlRoot) {
  if (!XmlRoot) return -1;
  const std::string name = XmlRoot.NodeName();
  for (const TRootKind& rk : kRootKinds) {
    if (name == rk.root) return rk.kind;
  }
  return -1;
}

uint8_t DetectFormatGeneration(const xml::TXmlNode& XmlRoot, int kind) {
  // The first element of the document that carries a version, without an XPath scan of the whole file.
  const auto versioned = [](const xml::TXmlNode& e) { return e.HasAttribute("Version"); };
  const xml::TXmlNode holder = versioned(XmlRoot) ? XmlRoot : xml::FirstElement(XmlRoot, versioned);
  // Without a Version a KPT becomes 102 and an extract_about_zone 1101.
  if (!holder) return kind < 400 ? 2 : 1;
  return GenerationOfVersion(kind, VersionNumber(holder.GetAttribute("Version")));
}

int DetectDocumentCode(const xml::TXmlNode& XmlRoot) {
  const int kind = DetectDocKind(XmlRoot);
  // Must come before the sum: -1 plus the generation 2 of a file without a Version would be 1, a
  // recognised code.
  if (kind == -1) return -1;
  return kind + DetectFormatGeneration(XmlRoot, kind);
}

bool IsObsoleteCode(int code) { return code == 0 || code == 100; }

bool IsRecognisedCode(int code) {
  return std::find(kRecognisedCodes.begin(), kRecognisedCodes.end(), code) != kRecognisedCodes.end();
}

// "77:01:0001001:12" gives "77:01:0001001", and CadNumberTail gives "12".
std::string CadNumberQuarter(std::string_view number) {
  const size_t colon = number.rfind(':');
  if (colon == std::string_view::npos) return {};
  return std::string(number.substr(0, colon));
}

// A number ending in a colon gives an empty tail.
std::string CadNumberTail(std::string_view number) {
  const size_t colon = number.rfind(':');
  if (colon == std::string_view::npos) return std::string(number);
  return std::string(number.substr(colon + 1));
}

}  // namespace zemdesk::import
