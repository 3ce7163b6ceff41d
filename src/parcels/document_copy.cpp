/*
 * Copies one document row between two databases column by column, matching the columns by name, so
 * the two tables need not have the same set or order of columns.
 */
#include "parcels/document_copy.h"

#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/text/unicode.h"

namespace zemdesk::parcels {

db::TValue CopyDocument(const std::shared_ptr<db::TConnection>& from, const std::shared_ptr<db::TConnection>& to,
                        const std::string& documentId, bool newInsertDate) {
  db::TQuery source(from);
  source.SetSQL(kDocumentByIdSql);
  source.SetParam("ID", IdValue(documentId));
  source.Open();
  if (source.IsEmpty()) return {};
  db::TQuery target(to);
  // Serves only to open the table's columns for Append; the row it finds is not changed.
  target.SetSQL("Select top 1 * From Documents Order By Insert_Date Desc");
  target.Open();
  target.Append();
  // Starts at 1 to leave out ID, which must therefore be the table's first column.
  for (int i = 1; i < target.FieldCount(); ++i) {
    const std::string& name = target.Field(i).FieldName();
    if (newInsertDate && text::SameText(name, "Insert_Date")) continue;
    const int column = source.FieldIndex(name);
    if (column >= 0) target.Field(i).SetValue(source.Field(column).Value());
  }
  target.Post();
  // The row just inserted, not the newest by Insert_Date: that clock counts whole seconds.
  return db::TValue(target.LastInsertID());
}

}  // namespace zemdesk::parcels
