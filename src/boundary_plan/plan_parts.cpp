#include "boundary_plan/plan_parts.h"
#include "land_management/project_parts.h"

#include "platform/db/db.h"
#include "platform/text/format.h"
#include "reports/report.h"

namespace zemdesk::boundary_plan {

std::unique_ptr<reports::TXmlReport> LoadPdfCopy(reports::TReport& report) {
  std::unique_ptr<reports::TXmlReport> pdf = land_management::LoadSection(report, reports::kBlankBoundaryPlan);
  const xml::TXmlNodeList paragraphs = pdf->Body.SelectNodes("w:p");
  if (paragraphs.Length() > 0) pdf->Body.RemoveChild(paragraphs.Item(paragraphs.Length() - 1));
  return pdf;
}

std::string FieldText(const db::TDataSet& ds, std::string_view name) { return ds.FieldByName(name).AsString(); }

}  // namespace zemdesk::boundary_plan
