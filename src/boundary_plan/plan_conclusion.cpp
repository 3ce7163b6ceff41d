// The boundary plan's conclusion of the cadastral engineer: his text, one paragraph per line.
#include <stdexcept>
#include <string>

#include "_common/gis/map_info.h"
#include "boundary_plan/plan_parts.h"
#include "reports/document_sections.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kConclusionTemplate = "%sОтчеты\\Межевой план\\08 - Заключение кадастрового инженера.xml";

}  // namespace

void TReport::mpCadResume(const std::string& Txt) {
  RunBuilder("mpCadResume", 0, [&] {
    MI->SetCoordSys("Table", "Участки");
    std::unique_ptr<TXmlReport> part = LoadPart(kConclusionTemplate);
    {
      TXmlTable table(part->Body.SelectSingleNode("w:tbl"));
      if (!Txt.empty()) {
        const xml::TXmlNodeList rows = table.xmlRoot.SelectNodes("w:tr");
        xml::TXmlNode cell = rows.Item(rows.Length() - 1).SelectSingleNode("w:tc");
        const xml::TXmlNodeList paragraphs = cell.SelectNodes("w:p");
        const xml::TXmlNode model = paragraphs.Item(paragraphs.Length() - 1);
        // Only CR LF ends a line: a bare LF stays inside its paragraph.
        for (size_t start = 0; start < Txt.size();) {
          size_t end = Txt.find("\r\n", start);
          if (end == std::string::npos) end = Txt.size();
          xml::TXmlNode line = cell.InsertBefore(model.CloneNode(true), model);
          xml::TXmlNode run = line.SelectSingleNode(".//w:t");
          if (!run) throw std::runtime_error("В абзаце заключения нет текста.");
          run.SetText(Txt.substr(start, end - start));
          start = end + 2;
        }
      }
    }
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
