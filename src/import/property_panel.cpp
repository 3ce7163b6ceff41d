/*
 * Collects the values shown for a selected parcel, a part of one, or a point, from that object's
 * XML element. Each parcel field has its own table of XPath rows chosen by document code: Value
 * picks the row, and TextAt reads the first node its path finds. Codes for category, use and
 * encumbrance then go through Named to a reference table, while the parcel state is named by a
 * switch in ParcelStateName. A path that finds nothing gives empty text, so a value absent from
 * the file leaves its field blank.
 */
#include "import/property_panel.h"

#include <charconv>
#include <vector>

#include "platform/text/unicode.h"

namespace zemdesk::import {
namespace {

// One path of a field: for the codes listed, or for every other code when none are listed.
struct TFieldPath {
  // An empty list fits every code, so such a row has to stand last in its field; rows after it
  // would never be reached.
  std::vector<int> codes;
  const char* path;
};
using TField = std::vector<TFieldPath>;

bool OneOf(int code, const std::vector<int>& codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

#define LN(name) "*[local-name()=\"" name "\"]"

// The last row searches at any depth below the element, the two others only along their fixed
// steps.
const TField kPreceding = {{{1, 101}, "Unified_Land_Unit/Preceding_Land_Unit"},
                           {{2, 102}, LN("ParentCadastralNumbers") "/" LN("CadastralNumber")},
                           {{401, 501, 601}, ".//common_land_cad_number/cad_number"}};
// An attribute of the object's element itself. Codes without a row, such as 201 or 701, leave the
// field empty.
const TField kDate = {{{1, 101, 2, 102, 401, 501, 601}, "@DateCreated"}};
const TField kState = {{{1, 101, 2, 102, 401, 501, 601}, "@State"}};
const TField kKladr = {{{1, 101}, LN("Location") "/" LN("Address") "/" LN("Code_KLADR")},
                       {{2, 102, 201, 202}, LN("Location") "/" LN("Address") "/" LN("KLADR")},
                       {{401, 501, 601, 701}, "address_location/address/address_fias/level_settlement/kladr"}};
const TField kOkato = {{{1, 101}, LN("Location") "/" LN("Address") "/" LN("Code_OKATO")},
                       {{2, 102, 201}, LN("Location") "/" LN("Address") "/" LN("OKATO")},
                       {{401, 501, 601, 701}, "address_location/address/address_fias/level_settlement/okato"}};
const TField kArea = {{{1, 101, 2, 102, 201, 202, 301}, LN("Area") "/" LN("Area")},
                      {{401, 501, 601, 701}, "params/area/value"}};
// The spelling differs between the first two rows and is matched letter for letter, so making them
// alike changes what codes 1 and 101 look for.
const TField kInaccuracy = {{{1, 101}, LN("Area") "/" LN("Innccuracy")},
                            {{2, 102, 201, 202}, LN("Area") "/" LN("Inaccuracy")},
                            {{401, 501, 601, 701}, "params/area/inaccuracy"}};
// A building of the register's files keeps its address and cost under its object element.
const TField kAddress = {
    {{1, 101, 2, 102, 201, 202}, LN("Location") "/" LN("Address") "/" LN("Note")},
    {{401, 501, 601, 701},
     "object/address_location/address/note | object/address_location/address/readable_address | "
     "address_location/address/note | address_location/address/readable_address"}};
const TField kElaboration = {
    {{1, 101, 2, 102, 201, 202}, LN("Location") "/" LN("Elaboration") "/" LN("ReferenceMark")},
    {{401, 501, 601, 701}, "address_location/rel_position/ref_point_name"}};
// The path gives a category code, not its name; ReadParcelProperties turns it into the name.
const TField kCategory = {{{1, 101, 301}, "Category/@Category"},
                          {{2, 102}, LN("Category")},
                          {{401, 501, 601}, "params/category/type/code"}};
// The row without codes takes whatever the first one leaves: 401 reads land_use/code, while 2 and
// 701 read the Kind attribute.
const TField kUtilizationCode = {{{401, 501, 601}, "params/permitted_use/permitted_use_established/land_use/code"},
                                 {{}, LN("Utilization") "/@Kind"}};
const TField kUtilizationDoc = {{{401, 501, 601}, "params/permitted_use/permitted_use_established/by_document"},
                                {{}, LN("Utilization") "/@ByDoc"}};
const TField kEncumbranceCode = {{{}, LN("Encumbrances") "/" LN("Encumbrance") "/" LN("Type")}};
const TField kEncumbranceDoc = {{{}, LN("Encumbrances") "/" LN("Encumbrance") "/" LN("Name")}};
// The | joins two places into one node set, as the cost may stand under object or directly below
// the element.
const TField kCost = {{{401, 501, 601}, "object/cost/value | cost/value"}, {{}, LN("CadastralCost") "/@Value"}};

// The text of the first node the path finds; empty when nothing is found.
std::string TextAt(const xml::TXmlNode& E, const char* path) {
  const xml::TXmlNode node = E.SelectSingleNode(path);
  return node ? node.Text() : std::string();
}

// The first row that fits decides, even when its path finds nothing; later rows are not tried. A
// code that fits no row gives empty text.
std::string Value(const xml::TXmlNode& E, const TField& field, int code) {
  for (const TFieldPath& row : field) {
    if (row.codes.empty() || OneOf(code, row.codes)) return TextAt(E, row.path);
  }
  return {};
}

std::string Named(const TDbConnection& conSpr, const char* table, const char* key, const std::string& code) {
  // Without a code there is nothing to look up, so the database is not asked.
  if (code.empty()) return {};
  return LookupByCode(conSpr, table, key, code, "Наименование");
}

}  // namespace

// The trimmed text must be a number from end to end: " 6 " gives "Учтенный", but in "6a" the parse
// stops before the letter and the name stays empty, as it does for empty text.
std::string ParcelStateName(const std::string& state) {
  const std::string trimmed = text::Trim(state);
  int value = 0;
  const auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (ec != std::errc() || end != trimmed.data() + trimmed.size()) return {};
  switch (value) {
    case 1: return "Ранее учтенный";
    case 5: return "Временный";
    case 6: return "Учтенный";
    case 7: return "Снят с учета";
    case 8: return "Аннулированный";
    default: return {};
  }
}

TParcelProperties ReadParcelProperties(const xml::TXmlNode& E, const std::string& caption, int code,
                                       const TDbConnection& conSpr) {
  TParcelProperties p;
  p.Cadastral = caption;
  p.Preceding = Value(E, kPreceding, code);
  p.Date = Value(E, kDate, code);
  p.State = ParcelStateName(Value(E, kState, code));
  p.KLADR = Value(E, kKladr, code);
  p.OKATO = Value(E, kOkato, code);
  p.Area = Value(E, kArea, code);
  p.Innccuracy = Value(E, kInaccuracy, code);
  p.Addr = Value(E, kAddress, code);
  p.Elaboration = Value(E, kElaboration, code);
  // This reference book is keyed by "Код", the two others below by "ID".
  p.Category = Named(conSpr, "Категории_земель", "Код", Value(E, kCategory, code));
  p.UtilizationCode = Named(conSpr, "Виды_использования", "ID", Value(E, kUtilizationCode, code));
  p.UtilizationDoc = Value(E, kUtilizationDoc, code);
  p.EncumbranceCode = Named(conSpr, "Виды_обременений", "ID", Value(E, kEncumbranceCode, code));
  p.EncumbranceDoc = Value(E, kEncumbranceDoc, code);
  p.Cost = Value(E, kCost, code);
  return p;
}

// Takes no document code, since one set of paths serves here. The braces fill the struct by
// position, so the order of values must follow the order of its fields, which are all strings and
// would be swapped without a compile error.
TPartProperties ReadPartProperties(const xml::TXmlNode& E, const std::string& caption, const TDbConnection& conSpr) {
  return {caption, TextAt(E, LN("Area") "/" LN("Area")),
          Named(conSpr, "Виды_обременений", "ID", TextAt(E, LN("Encumbrance") "/" LN("Type"))),
          TextAt(E, LN("Encumbrance") "/" LN("Name"))};
}

TOmsProperties ReadOmsProperties(const xml::TXmlNode& E, const std::string& caption) {
  return {caption, TextAt(E, LN("PKlass")), TextAt(E, LN("OrdX")), TextAt(E, LN("OrdY"))};
}

#undef LN

}  // namespace zemdesk::import
