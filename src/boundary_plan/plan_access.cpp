/*
 * Writes the access texts of one parcel's part as they arrive. Contour picks rows from a contour's
 * query and passes their texts to Add. Finish has to come last, because it removes the marker row
 * that Add copies and inserts before.
 */
#include "boundary_plan/plan_access.h"

#include "_common/project_lookups.h"
#include "boundary_plan/plan_parts.h"
#include "platform/db/db.h"
#include "platform/text/format.h"

namespace zemdesk::boundary_plan {

TAccessEntries::TAccessEntries(reports::TXmlReport& part, const reports::TXmlTable& table, xml::TXmlNode markerRow)
    : part_(part), table_(table), marker_(markerRow) {}

void TAccessEntries::Add(const std::string& text) {
  if (text.empty()) return;
  if (first_) {
    part_.InsertXMLParam(part_.Body, "%zu_access", text, "-");
    first_ = false;
  } else if (marker_) {
    part_.InsertRow(table_.xmlRoot, marker_, marker_, {text}, true);
  }
}

void TAccessEntries::Contour(const std::shared_ptr<db::TConnection>& con, const std::string& quarter,
                             const std::string& number, int32_t contour, bool numbered) {
  db::TQuery q(con);
  OpenContourAccess(q, quarter, number, contour, true);
  // Once a general entry is written no other general one follows: the own entries come first.
  bool afterOwn = true;
  for (q.First(); !q.Eof(); q.Next()) {
    const int64_t rowContour = q.FieldByName("Номер_контура").AsInteger();
    // For rows numbered 2, 2, 0, 0 both own entries and the first general one are written; that
    // one clears `afterOwn`, so the last is skipped. A row with an empty text leaves the flag as
    // it was.
    if (!afterOwn && rowContour < 1) continue;
    const std::string text = AccessText(FieldText(q, "Кадастровый_номер"), FieldText(q, "Обозначение"),
                                        FieldText(q, "Иное"));
    if (text.empty()) continue;
    Add(numbered ? text::Format("(%d) %s", {contour, text}) : text);
    afterOwn = rowContour > 0;
  }
}

void TAccessEntries::Finish() {
  if (marker_) marker_.ParentNode().RemoveChild(marker_);
  part_.InsertXMLParam(part_.Body, "%zu_access", "-", "-");
}

}  // namespace zemdesk::boundary_plan
