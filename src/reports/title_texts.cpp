#include "reports/title_texts.h"

#include "platform/db/db.h"
#include "platform/text/datetime.h"
#include "platform/text/unicode.h"

namespace zemdesk::reports {

std::vector<std::string> AppendixLines(const std::shared_ptr<db::TConnection>& con) {
  db::TQuery q(con);
  q.SetSQL(
      "Select NameDoc, Series, Number, DateDoc From Basic_Documents b Left Join Documents d On b.Document_ID = d.ID "
      "Where IsAppendix = true");
  q.Open();
  std::vector<std::string> lines;
  for (q.First(); !q.Eof(); q.Next()) {
    std::string line = text::Trim(q.FieldByName("NameDoc").AsString());
    const std::string series = q.FieldByName("Series").AsString();
    const std::string number = q.FieldByName("Number").AsString();
    if (!series.empty()) line += " " + series;
    if (!number.empty()) line += " №" + number;
    const db::TField date = q.FieldByName("DateDoc");
    if (!date.IsNull()) line += " от " + text::FormatDateTime("dd.mm.yyyy", date.AsDateTime());
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zemdesk::reports
