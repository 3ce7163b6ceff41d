/*
 * Writes one row of the Locations table into a city address node, and builds file names for PDF
 * documents. The address goes out in three steps: the classifier and postal codes, each checked
 * against a pattern, then the region translated through a reference table, then the named parts
 * from district to locality. Codes and parts that are empty are left out, while the region tag is
 * set on every path.
 */
#include "exchange/address_city.h"

#include <string_view>

#include "_common/field_check.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "_common/told_values.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::exchange {

// An empty ID gives just an empty region, without a query. An ID with no row runs through the
// normal steps and ends the same way, because each column then reads as empty.
void WriteAddressCity(const TBindingNode& Root, const std::shared_ptr<db::TConnection>& con,
                      const std::shared_ptr<db::TConnection>& conSpr, const std::string& ID, uintptr_t owner,
                      bool& checkOK) {
  if (ID.empty()) {
    Root.SetChildText("AdrCi:region", "");
    return;
  }
  db::TQuery address(con);
  address.SetSQL(
      "Select ID, Region, District_Name, District_Type, City_Name, City_Type, Urban_District_Name, "
      "Urban_District_Type, SovietVillage_Name, SovietVillage_Type, Locality_Name, Locality_Type, Street_Name, "
      "Street_Type, Level1_Type, Level1_Value, Level2_Type, Level2_Value, Level3_Type, Level3_Value, Apartment_Type, "
      "Apartment_Value, Other, Note_Value, Postal_Code, Code_OKATO, Code_OKTMO, Code_KLADR, Code_FIAS From Locations "
      "Where ID = :ID");
  address.SetParam("ID", db::TValue(ID));
  address.Open();
  auto value = [&](const std::string& column) {
    return address.IsEmpty() ? std::string() : address.FieldByName(column).AsString();
  };
  struct TCode {
    const char* column;
    std::string_view pattern, message;
    const char* tag;
  };
  // The order of the entries is the order in which the codes are checked and written. The postal
  // code pattern, for example, accepts "355000" and refuses "35500".
  static const TCode kCodes[] = {
      {"Code_FIAS", kGuidPattern,
       "Неправильный код ФИАС в адресе: \"%s\".", "AdrCi:fias"},
      {"Code_OKATO", "^\\d{1,11}$", "Неправильный код ОКАТО в адресе: \"%s\".", "AdrCi:okato"},
      {"Code_KLADR", "\\d{1,}", "Неправильный код КЛАДР в адресе: \"%s\".", "AdrCi:kladr"},
      {"Code_OKTMO", "^\\d{1,11}$", "Неправильный код ОКТМО в адресе: \"%s\".", "AdrCi:oktmo"},
      {"Postal_Code", "^\\d{6}$", "Неправильный почтовый индекс в адресе: \"%s\".", "AdrCi:postal_code"},
  };
  for (const TCode& code : kCodes) {
    // Trimmed first, so a column holding only spaces counts as absent and gets neither a check nor
    // a tag.
    const std::string v = text::Trim(value(code.column));
    if (v.empty()) continue;
    // The outcome is not tested here: the value is written after the check even when it does not
    // fit the pattern.
    CheckValue(owner, checkOK, Root.ToldValues(), v, code.pattern, code.message);
    Root.SetChildText(code.tag, v);
  }
  const std::string region = value("Region");
  Root.SetChildText("AdrCi:region",
                    region.empty() ? std::string() : LookupByCode(conSpr, "dRegionsRF", "ID", region, "ID_RR"));
  // The parts of a city address down to the locality, each with its type and name.
  static const struct {
    // "Urban_District" with "urban_district" reads Urban_District_Name and Urban_District_Type and
    // fills type_urban_district and name_urban_district inside AdrCi:urban_district.
    const char* columns;  // the columns' common start: "District" for District_Type and District_Name
    const char* part;     // the element's tag without its prefix, which also ends its members' tags
  } kParts[] = {{"District", "district"},
                {"City", "city"},
                {"Urban_District", "urban_district"},
                {"SovietVillage", "soviet_village"},
                {"Locality", "locality"}};
  for (const auto& part : kParts) {
    const std::string name = value(std::string(part.columns) + "_Name");
    // The name decides: a part with a type but no name is skipped before its element is requested.
    if (name.empty()) continue;
    const TBindingNode element = Root.ChildNode(std::string("AdrCi:") + part.part);
    element.SetChildText(std::string("type_") + part.part, value(std::string(part.columns) + "_Type"));
    element.SetChildText(std::string("name_") + part.part, name);
  }
}

// The name is cut to 20 units of decoded text, not of UTF-8 bytes, so a two-byte Cyrillic letter
// is not split. "Паспорт", "07 05", "123" and "05.03.2019" are formatted as "Паспорт_07
// 05_N123_от_05.03.2019.pdf"; without a date the "_от_" goes too.
std::string DocumentFileName(const std::string& name, const std::string& series, const std::string& number,
                             const std::string& date) {
  const std::string dated = date.empty() ? std::string() : "_от_" + date;
  return text::Trim(ReplaceNameChars(
      text::Format("%s_%s_N%s%s.pdf", {text::EncodeUtf8(text::DecodeUtf8(name).substr(0, 20)), series, number, dated}),
      ""));
}

}  // namespace zemdesk::exchange
