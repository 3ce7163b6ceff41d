// Reads back a workbook the library wrote: it is a zip of XML parts, read through the
// project's own zip and XML layers. Only what the tests look at: the first sheet's cells (the
// text a user sees, numbers as written), merged ranges, row heights and each cell's alignment,
// font colour and border.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/xml/xml_document.h"
#include "platform/zip/zip_archive.h"

namespace zdtest {

struct TCellLook {
  std::string horizontal;  // "left", "center", ... as the file names it; empty for general
  std::string color;       // "FFRRGGBB"; empty for the automatic colour
  bool border = false;     // thin lines on all four sides
};

class TXlsxSheet {
 public:
  explicit TXlsxSheet(const std::string& path) {
    std::map<std::string, std::string> parts;
    for (const auto& entry : zemdesk::zip::ReadZipEntries(path, true)) parts[entry.name] = entry.bytes;
    const auto strings = Load(parts["xl/sharedStrings.xml"]);
    std::vector<std::string> shared;
    const auto items = strings.SelectNodes("//x:si");
    for (int i = 0; i < items.Length(); ++i) shared.push_back(items.Item(i).Text());
    ReadStyles(Load(parts["xl/styles.xml"]));

    const auto sheet = Load(parts["xl/worksheets/sheet1.xml"]);
    const auto cells = sheet.SelectNodes("//x:sheetData/x:row/x:c");
    for (int i = 0; i < cells.Length(); ++i) {
      const auto c = cells.Item(i);
      const std::string ref = c.GetAttribute("r");
      const auto v = c.SelectSingleNode("x:v");
      std::string value = v ? v.Text() : "";
      if (c.GetAttribute("t") == "s" && v) value = shared.at(std::stoul(value));
      values_[ref] = value;
      texts_[ref] = c.GetAttribute("t") == "s";
      style_[ref] = c.HasAttribute("s") ? std::stoi(c.GetAttribute("s")) : 0;
    }
    const auto rows = sheet.SelectNodes("//x:sheetData/x:row[@ht]");
    for (int i = 0; i < rows.Length(); ++i)
      heights_[std::stoi(rows.Item(i).GetAttribute("r"))] = std::stod(rows.Item(i).GetAttribute("ht"));
    const auto merges = sheet.SelectNodes("//x:mergeCell");
    for (int i = 0; i < merges.Length(); ++i) merges_.insert(merges.Item(i).GetAttribute("ref"));
    const auto cols = sheet.SelectNodes("//x:cols/x:col[@customWidth]");
    for (int i = 0; i < cols.Length(); ++i) {
      widths_[std::stoi(cols.Item(i).GetAttribute("min"))] = std::stod(cols.Item(i).GetAttribute("width"));
    }
  }

  // The text of a cell; empty for a blank or missing one.
  std::string Value(const std::string& ref) const {
    const auto it = values_.find(ref);
    return it == values_.end() ? std::string() : it->second;
  }
  // Whether the cell holds text (a shared string) rather than a number.
  bool IsText(const std::string& ref) const {
    const auto it = texts_.find(ref);
    return it != texts_.end() && it->second;
  }
  // The cells A to C of a row joined by "|".
  std::string Row(int row) const {
    const std::string r = std::to_string(row);
    return Value("A" + r) + "|" + Value("B" + r) + "|" + Value("C" + r);
  }
  int LastRow() const {
    int last = 0;
    for (const auto& [ref, value] : values_) last = std::max(last, std::stoi(ref.substr(1)));
    return last;
  }
  TCellLook Look(const std::string& ref) const {
    const auto it = style_.find(ref);
    return it == style_.end() ? TCellLook{} : looks_.at(it->second);
  }
  bool Merged(const std::string& range) const { return merges_.count(range) > 0; }
  double Height(int row) const {
    const auto it = heights_.find(row);
    return it == heights_.end() ? 0 : it->second;
  }
  double Width(int column) const {
    const auto it = widths_.find(column);
    return it == widths_.end() ? 0 : it->second;
  }

 private:
  static zemdesk::xml::TXmlDocument Load(const std::string& text) {
    zemdesk::xml::TXmlDocument doc;
    doc.LoadXML(text);
    doc.RegisterNamespace("x", "http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    return doc;
  }

  void ReadStyles(const zemdesk::xml::TXmlDocument& styles) {
    std::vector<std::string> fontColors;
    const auto fonts = styles.SelectNodes("//x:fonts/x:font");
    for (int i = 0; i < fonts.Length(); ++i) {
      const auto color = fonts.Item(i).SelectSingleNode("x:color[@rgb]");
      fontColors.push_back(color ? color.GetAttribute("rgb") : "");
    }
    std::vector<bool> borders;
    const auto borderList = styles.SelectNodes("//x:borders/x:border");
    for (int i = 0; i < borderList.Length(); ++i) {
      borders.push_back(borderList.Item(i).SelectNodes("*[@style='thin']").Length() == 4);
    }
    const auto xfs = styles.SelectNodes("//x:cellXfs/x:xf");
    for (int i = 0; i < xfs.Length(); ++i) {
      const auto xf = xfs.Item(i);
      TCellLook look;
      const auto alignment = xf.SelectSingleNode("x:alignment");
      if (alignment) look.horizontal = alignment.GetAttribute("horizontal");
      look.color = fontColors.at(std::stoul(xf.GetAttribute("fontId")));
      look.border = borders.at(std::stoul(xf.GetAttribute("borderId")));
      looks_.push_back(look);
    }
  }

  std::map<std::string, std::string> values_;
  std::map<std::string, bool> texts_;
  std::map<std::string, int> style_;
  std::vector<TCellLook> looks_;
  std::map<int, double> heights_;
  std::map<int, double> widths_;
  std::set<std::string> merges_;
};

}  // namespace zdtest
