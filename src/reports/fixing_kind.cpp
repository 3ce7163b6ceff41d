/*
 * Reads the fixing names of the reference book once into a map, then answers every lookup from
 * memory without touching the database.
 */
#include "reports/fixing_kind.h"

#include "platform/db/db.h"
#include "platform/text/unicode.h"

namespace zemdesk::reports {

TFixingKinds::TFixingKinds(const std::shared_ptr<db::TConnection>& conSpr) {
  db::TQuery q(conSpr);
  q.SetSQL("Select ID, Наименование From Виды_закрепления Where ID Is Not Null");
  q.Open();
  for (; !q.Eof(); q.Next()) {
    // emplace keeps the first row when two codes differ only in letter case.
    names_.emplace(text::LowerCase(q.FieldByName("ID").AsString()), q.FieldByName("Наименование").AsString());
  }
}

std::string TFixingKinds::Text(std::string_view code) const {
  if (code == kNoFixingCode || code.empty()) return {};
  const auto found = names_.find(text::LowerCase(code));
  return found == names_.end() ? std::string(code) : found->second;
}

}  // namespace zemdesk::reports
