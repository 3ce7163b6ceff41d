// What the sections of the map-plan and of the location description share: their templates, the
// object kind the title row describes, the heading texts, and the person, date and document texts
// the title and the plan print.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/xml_report.h"

namespace zemdesk::db {
class TDataSet;
class TField;
}  // namespace zemdesk::db

namespace zemdesk::land_management {

// The section templates ("%s" is the program folder).
inline constexpr std::string_view kKpTitlePart = "%sОтчеты\\Карта (план)\\01 - Титульный.xml";
inline constexpr std::string_view kKpContentPart = "%sОтчеты\\Карта (план)\\02 - Содержание.xml";
inline constexpr std::string_view kKpObjDataPart = "%sОтчеты\\Карта (план)\\04 - Сведения об объекте землеустройства.xml";
inline constexpr std::string_view kKpPlaceDataPart =
    "%sОтчеты\\Карта (план)\\05 - Сведения о местоположении границ объекта землеустройства.xml";
inline constexpr std::string_view kKpRePlaceDataPart =
    "%sОтчеты\\Карта (план)\\05 - Сведения о местоположении измененных (уточненных) границ объекта "
    "землеустройства.xml";
inline constexpr std::string_view kKlObjDataPart = "%sОтчеты\\Описание местоположения\\01 - Сведения об объекте.xml";
inline constexpr std::string_view kKlPlaceDataPart =
    "%sОтчеты\\Описание местоположения\\02 - Сведения о местоположении границ объекта.xml";
inline constexpr std::string_view kKlRePlaceDataPart =
    "%sОтчеты\\Описание местоположения\\03 - Сведения о местоположении измененных (уточненных) границ объекта.xml";
inline constexpr std::string_view kKlLocDataPart = "%sОтчеты\\Описание местоположения\\05 - Описание прохождения.xml";

// The kinds of use of the map-plan's object, the object's own ones first.
inline constexpr const char* kObjectUtilizationsSql = "Select * From Utilizations_KP Where Kind < 2 Order By Kind, ID";
// The kinds of a letter of authority, from the book of all documents.
inline constexpr const char* kAuthorityKindsSql = "Select ID, Content  From dAllDocuments Where ID like '5583%' Order By ID";

// A signature nobody's name fits, and a date to be written in by hand.
inline constexpr std::string_view kBlankSignature = "___________________";
inline constexpr std::string_view kBlankSigningDate = "\"____\"____________________20  г.";

// The report kind, the boundary type and the zone kind of the title row, and the object kind
// TReport::GetObjType makes of them (0 zone, 1 object with a described boundary, 2 object of
// land management).
struct TObjectKind {
  int64_t report = 0;
  int64_t boundary = 0;
  std::string zone;
  uint8_t kind = 0;
};
TObjectKind ReadObjectKind(const db::TDataSet& tabTitle);

// Sets the placeholder in every page-header table of the part, in document order.
void FillHeaderTables(reports::TXmlReport& part, std::string_view placeholder, std::string_view value);

// "surname name patronymic", blanks kept where a part is empty.
std::string FullName(std::string_view surname, std::string_view name, std::string_view patronymic);

// "Surname N. P." with the initials that are given (ShortName); empty without a surname, where
// nobody's name can be printed for a signature.
std::string SignatureText(std::string_view surname, std::string_view name, std::string_view patronymic);

// The date as "dd mmmm yyyy г." with the month's genitive name, or the blank date line when the
// field is empty; `field` names the field and its row for a value that is no date.
std::string SigningDate(const db::TField& date, std::string_view field);
// The executor's signing date of the title row, as SigningDate writes it.
std::string ExecutorSigningDate(const db::TDataSet& tabTitle);

// A document as a line: "kind series №number" (kind and series only when given, "б/н" for no
// number), then ",  от date", ", issuer" and ", notes", each only when given. The blank that
// opens " от " follows the comma's own: the printed forms have always shown two there.
std::string DocumentLine(std::string_view kind, std::string_view series, std::string_view number,
                         std::string_view date, std::string_view issuer, std::string_view notes = "");

// The text with leading blanks removed.
std::string TrimLeft(std::string_view s);

}  // namespace zemdesk::land_management
