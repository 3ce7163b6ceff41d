// The boundary plan's outlines of nodal points: a picture of every outline window the GIS
// scripts opened, two to a row under the point's label.
#include <string>

#include "_common/gis/map_info.h"
#include "boundary_plan/plan_parts.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "reports/document_sections.h"
#include "reports/report.h"
#include "reports/scheme.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kOutlineTemplate = "%sОтчеты\\Межевой план\\10 - Абрисы узловых точек.xml";
constexpr std::string_view kOutlineTitle = "м/п - абрис - ";

// The label of an outline window: its title from the 14th character on, trimmed, wherever the
// outline mark stands in it.
std::string OutlineLabel(const std::string& title) {
  const std::u32string chars = text::DecodeUtf8(title);
  const size_t skip = text::Utf8Length(kOutlineTitle) - 1;
  return text::Trim(text::EncodeUtf8(chars.size() > skip ? chars.substr(skip) : std::u32string()));
}

// The outline table: its label and picture rows are copied in pairs before the label row.
class TOutlineTable {
 public:
  explicit TOutlineTable(xml::TXmlNode tbl) : table_(tbl) {
    const xml::TXmlNodeList rows = tbl.SelectNodes("w:tr");
    labelRow_ = rows.Item(rows.Length() - 2);
    pictureRow_ = rows.Item(rows.Length() - 1);
  }

  // A new pair; its label and picture paragraphs, column 0 and 1.
  void AddPair() {
    const xml::TXmlNode labels = table_.xmlRoot.InsertBefore(labelRow_.CloneNode(true), labelRow_);
    const xml::TXmlNode pictures = table_.xmlRoot.InsertBefore(pictureRow_.CloneNode(true), labelRow_);
    labels_ = labels.SelectNodes("w:tc/w:p");
    pictures_ = pictures.SelectNodes("w:tc/w:p");
    ++pairs_;
  }
  xml::TXmlNode Label(int column) const { return labels_.Item(column); }
  xml::TXmlNode Picture(int column) const { return pictures_.Item(column); }
  int Pairs() const { return pairs_; }

  // The template rows go; a label left unfilled becomes a blank.
  void Finish(TXmlReport& part) {
    table_.xmlRoot.RemoveChild(pictureRow_);
    table_.xmlRoot.RemoveChild(labelRow_);
    part.InsertXMLParam(table_.xmlRoot, "%point", " ", " ");
  }

 private:
  TXmlTable table_;
  xml::TXmlNode labelRow_;
  xml::TXmlNode pictureRow_;
  xml::TXmlNodeList labels_;
  xml::TXmlNodeList pictures_;
  int pairs_ = 0;
};

}  // namespace

void TReport::mpAbris() {
  RunBuilder("mpAbris", 0, [&] {
    TMapInfo& mi = *MI;
    std::unique_ptr<TXmlReport> part = LoadPart(kOutlineTemplate);
    TOutlineTable table(part->Body.SelectSingleNode("w:tbl"));
    const std::string picture = TempPath + "sheet.exp";
    int column = 0;
    const int32_t windows = mi.NumWindows();
    for (int32_t i = 1; i <= windows; ++i) {
      const int32_t id = mi.WindowID(i);
      const std::string title = mi.WindowInfo(id, 1).AsString;
      if (title.find(kOutlineTitle) == std::string::npos) continue;
      if (column == 0) table.AddPair();
      part->InsertXMLParam(table.Label(column), "%point", OutlineLabel(title), "");
      mi.SetPaperUnits("cm");
      mi.SetDistanceUnits("m");
      mi.SetWindow(id, "Floating");
      const double width = mi.WindowInfo(id, 4).AsFloat;
      const double height = mi.WindowInfo(id, 5).AsFloat;
      ui::ProcessMessages();
      ui::ProcessMessages();
      // A picture not saved is told and leaves its place empty: the plan is then not handed over.
      if (SaveWindowPicture(*this, "абрис " + OutlineLabel(title), id, picture, width, height)) {
        part->InsertXMLPicture(PictureRun(*part, table.Picture(column)), picture, width, height,
                               table.Pairs() == 1 && column == 0);
      }
      column = 1 - column;
    }
    for (int pad = 3 - table.Pairs() % 3; pad > 0; --pad) table.AddPair();
    table.Finish(*part);
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
