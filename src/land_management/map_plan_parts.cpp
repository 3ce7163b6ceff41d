/*
 * Builds the short texts and the header fills that the map-plan and location-description sections
 * print. The functions keep no state between calls: the text builders return new strings, and only
 * FillHeaderTables changes the report part it is given. Dates go through SigningDate, which leaves
 * the formatting to reports::PrintedDate.
 */
#include "land_management/map_plan_parts.h"

#include "exchange/boundary_captions.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_export.h"
#include "reports/printed_values.h"
#include "reports/report.h"

namespace zemdesk::land_management {

TObjectKind ReadObjectKind(const db::TDataSet& tabTitle) {
  TObjectKind k;
  k.report = tabTitle.FieldByName("Тип_отчета").AsInteger();
  k.boundary = tabTitle.FieldByName("BoundaryType").AsInteger();
  k.zone = tabTitle.FieldByName("Вид_зоны").AsString();
  // PlaceData and klLocData index kPlaceTexts with this result, so a kind above 2 would need its
  // own entry there.
  k.kind = reports::TReport::GetObjType(static_cast<int32_t>(k.report), static_cast<int32_t>(k.boundary), k.zone);
  return k;
}

void FillHeaderTables(reports::TXmlReport& part, std::string_view placeholder, std::string_view value) {
  const xml::TXmlNodeList tables = part.Body.SelectNodes(".//w:hdr/w:tbl");
  for (int i = 0; i < tables.Length(); ++i) part.InsertXMLParam(tables.Item(i), placeholder, value, "-");
}

std::string FullName(std::string_view surname, std::string_view name, std::string_view patronymic) {
  return text::Format("%s %s %s", {surname, name, patronymic});
}

std::string SignatureText(std::string_view surname, std::string_view name, std::string_view patronymic) {
  // A surname of blanks alone counts as missing, even when a name and patronymic are given.
  if (text::Trim(surname).empty()) return {};
  return reports::ShortName(surname, name, patronymic, " ");
}

std::string SigningDate(const db::TField& date, std::string_view field) {
  const std::string day = reports::PrintedDate(date, "dd mmmm yyyy", field);
  // The blank line already ends in "г.", so only a real date gets the suffix.
  return day.empty() ? std::string(kBlankSigningDate) : day + " г.";
}

std::string ExecutorSigningDate(const db::TDataSet& tabTitle) {
  return SigningDate(tabTitle.FieldByName("Исполнитель_Дата_подписания"),
                     exchange::BoundaryFieldWords("contractor/date_drawing"));
}

std::string DocumentLine(std::string_view kind, std::string_view series, std::string_view number,
                         std::string_view date, std::string_view issuer, std::string_view notes) {
  std::string line;
  if (!kind.empty()) line += std::string(kind) + " ";
  if (!series.empty()) line += std::string(series) + " ";
  line += number.empty() ? std::string("б/н") : "№" + std::string(number);
  line += ", ";
  if (!date.empty()) line += " от " + std::string(date) + ", ";
  for (const std::string_view tail : {issuer, notes}) {
    if (!tail.empty()) line += std::string(tail) + ", ";
  }
  // The number piece always leaves a closing ", ", so there are two characters to cut even when
  // all arguments are empty, which gives "б/н".
  line.resize(line.size() - 2);
  return line;
}

std::string TrimLeft(std::string_view s) {
  // Without the unsigned cast, UTF-8 bytes of Cyrillic letters would be negative where char is
  // signed and be cut as blanks.
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return std::string(s.substr(i));
}

}  // namespace zemdesk::land_management
