#include "reports/title_texts.h"

#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/printed_values.h"

namespace zemdesk::reports {

std::vector<std::string> AppendixLines(const std::shared_ptr<db::TConnection>& con, const TFieldWords& fieldWords) {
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
    const std::string date =
        PrintedDate(q.FieldByName("DateDoc"), "dd.mm.yyyy",
                    fieldWords("Document/Date") + text::Format(" документа \"%s\"", {line}));
    if (!date.empty()) line += " от " + date;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace zemdesk::reports
