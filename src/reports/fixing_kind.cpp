#include "reports/fixing_kind.h"

#include "platform/db/db.h"

namespace zemdesk::reports {

std::string FixingKindText(const std::shared_ptr<db::TConnection>& conSpr, std::string_view code) {
  if (code == kNoFixingCode || code.empty()) return {};
  db::TQuery q(conSpr);
  q.SetSQL("Select Наименование From Виды_закрепления Where ID = :ID");
  q.SetParam("ID", std::string(code));
  q.Open();
  if (q.Eof()) return std::string(code);
  return q.FieldByName("Наименование").AsString();
}

}  // namespace zemdesk::reports
