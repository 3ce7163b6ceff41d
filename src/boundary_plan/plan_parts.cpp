#include "boundary_plan/plan_parts.h"

#include <optional>

#include "boundary_plan/mp_xml_refusals.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_sections.h"
#include "reports/printed_values.h"
#include "reports/report.h"

namespace zemdesk::boundary_plan {

std::unique_ptr<reports::TXmlReport> LoadPdfCopy(reports::TReport& report) {
  std::unique_ptr<reports::TXmlReport> pdf = report.LoadPart(reports::kBlankBoundaryPlan);
  const xml::TXmlNodeList paragraphs = pdf->Body.SelectNodes("w:p");
  if (paragraphs.Length() > 0) pdf->Body.RemoveChild(paragraphs.Item(paragraphs.Length() - 1));
  return pdf;
}

std::string FieldText(const db::TDataSet& ds, std::string_view name) { return ds.FieldByName(name).AsString(); }

namespace {

// The register takes a parcel's areas as whole numbers of at most 20 digits.
constexpr int kAreaWholeDigits = 20;

// The words of the plan's file for the field `key` of the parcel.
std::string ParcelField(std::string_view key, std::string_view parcel) {
  return PlanFieldWords(key) + text::Format(" участка \"%s\"", {std::string(parcel)});
}

}  // namespace

std::string AreaLimitText(const db::TDataSet& info, std::string_view column, std::string_view parcel) {
  const std::string key = column == "Min_Area" ? "MinArea/Area" : "MaxArea/Area";
  const std::optional<double> limit =
      reports::PrintedSize(StoredNumber(info.FieldByName(column)), ParcelField(key, parcel), kAreaWholeDigits);
  return limit && *limit != 0 ? text::FloatToGeneral(*limit) : std::string();
}

double RegisteredArea(const TStoredNumber& area, std::string_view parcel) {
  return reports::PrintedSize(area, ParcelField("AreaInGKN", parcel), kAreaWholeDigits).value_or(0);
}

std::string CoordSystemText(const db::TDataSet& cs) {
  if (cs.Eof()) return {};
  const std::string name = text::Trim(FieldText(cs, "Content"));
  const std::string zone = text::Trim(FieldText(cs, "CsZone"));
  // The names of the zoned local systems end in their zone already ("МСК-26 от СК-95, зона 1").
  if (zone.empty() || text::LowerCase(name).find("зона") != std::string::npos) return name;
  return name + ", зона " + zone;
}

}  // namespace zemdesk::boundary_plan
