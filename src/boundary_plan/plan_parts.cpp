#include "boundary_plan/plan_parts.h"

#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_sections.h"
#include "reports/report.h"

namespace zemdesk::boundary_plan {

std::unique_ptr<reports::TXmlReport> LoadPdfCopy(reports::TReport& report) {
  std::unique_ptr<reports::TXmlReport> pdf = report.LoadPart(reports::kBlankBoundaryPlan);
  const xml::TXmlNodeList paragraphs = pdf->Body.SelectNodes("w:p");
  if (paragraphs.Length() > 0) pdf->Body.RemoveChild(paragraphs.Item(paragraphs.Length() - 1));
  return pdf;
}

std::string FieldText(const db::TDataSet& ds, std::string_view name) { return ds.FieldByName(name).AsString(); }

std::string CoordSystemText(const db::TDataSet& cs) {
  if (cs.Eof()) return {};
  const std::string name = text::Trim(FieldText(cs, "Content"));
  const std::string zone = text::Trim(FieldText(cs, "CsZone"));
  // The names of the zoned local systems end in their zone already ("МСК-26 от СК-95, зона 1").
  if (zone.empty() || text::LowerCase(name).find("зона") != std::string::npos) return name;
  return name + ", зона " + zone;
}

}  // namespace zemdesk::boundary_plan
