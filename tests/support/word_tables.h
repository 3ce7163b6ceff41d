// A Word document's tables read as their reader reads them: a table found by its caption, its
// heading row found by its headings, and each row below it given as the cells under the headings
// asked for, so that a value in the wrong column or a wrong heading shows as a wrong row.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/xml/xml_document.h"

namespace zdtest {

// A row of a table, each cell's paragraphs joined.
using TDocRow = std::vector<std::string>;
using TDocTable = std::vector<TDocRow>;

// A Word table row's cells, each the texts of its paragraphs' runs, the paragraphs joined by
// `paragraphs`.
inline TDocRow RowCells(const zemdesk::xml::TXmlNode& row, const std::string& paragraphs = "\n") {
  TDocRow cells;
  const zemdesk::xml::TXmlNodeList tcs = row.SelectNodes("w:tc");
  for (int c = 0; c < tcs.Length(); ++c) {
    std::string cell;
    const zemdesk::xml::TXmlNodeList ps = tcs.Item(c).SelectNodes(".//w:p");
    for (int p = 0; p < ps.Length(); ++p) {
      std::string paragraph;
      const zemdesk::xml::TXmlNodeList ts = ps.Item(p).SelectNodes(".//w:t");
      for (int k = 0; k < ts.Length(); ++k) paragraph += ts.Item(k).Text();
      cell += (p ? paragraphs : "") + paragraph;
    }
    cells.push_back(cell);
  }
  return cells;
}

// A Word table's rows cell by cell.
inline TDocTable TableCells(const zemdesk::xml::TXmlNode& table, const std::string& paragraphs = "\n") {
  TDocTable rows;
  const zemdesk::xml::TXmlNodeList trs = table.SelectNodes("w:tr");
  for (int r = 0; r < trs.Length(); ++r) rows.push_back(RowCells(trs.Item(r), paragraphs));
  return rows;
}

class TWordTable {
 public:
  // A reader sees a cell's paragraphs as one run of text.
  explicit TWordTable(const zemdesk::xml::TXmlNode& table) : rows_(TableCells(table, "")) {}

  // The text of the table's first row, its caption.
  std::string Caption() const { return rows_.empty() ? std::string() : Joined(rows_.front()); }

  // The rows below the heading row that holds every one of `headings`, each as the cells under
  // `headings` in their order joined with "|"; a row of fewer cells than the heading row (a
  // caption across the columns) as its own cells joined. A copy of a table that lost its heading
  // row is read whole under the heading row of `layout`, the table it was copied from. Empty
  // with a failure when no heading row holds the headings.
  std::vector<std::string> Under(const std::vector<std::string>& headings, const TWordTable* layout = nullptr) const {
    for (const TWordTable* table : {this, layout}) {
      if (!table) continue;
      for (size_t h = 0; h < table->rows_.size(); ++h) {
        const std::vector<size_t> columns = Columns(table->rows_[h], headings);
        if (columns.size() != headings.size()) continue;
        return Read(table == this ? h + 1 : 0, table->rows_[h].size(), columns);
      }
    }
    ADD_FAILURE() << "no heading row holds the headings asked for; the table reads " << Caption();
    return {};
  }

  // Every row's cells joined with "|".
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (const auto& row : rows_) out.push_back(Joined(row));
    return out;
  }

 private:
  // Each heading takes the first cell of its text that an earlier heading has not taken: "X" and
  // "Y" under two headings of coordinates each name two columns.
  static std::vector<size_t> Columns(const TDocRow& row, const std::vector<std::string>& headings) {
    std::vector<size_t> columns;
    for (const std::string& heading : headings) {
      for (size_t c = 0; c < row.size(); ++c) {
        if (row[c] == heading && std::find(columns.begin(), columns.end(), c) == columns.end()) {
          columns.push_back(c);
          break;
        }
      }
    }
    return columns;
  }

  std::vector<std::string> Read(size_t first, size_t width, const std::vector<size_t>& columns) const {
    std::vector<std::string> out;
    for (size_t r = first; r < rows_.size(); ++r) {
      const TDocRow& row = rows_[r];
      if (row.size() < width) {
        out.push_back(Joined(row));
        continue;
      }
      std::string line;
      for (size_t k = 0; k < columns.size(); ++k) line += (k ? "|" : "") + row[columns[k]];
      out.push_back(line);
    }
    return out;
  }

  static std::string Joined(const TDocRow& cells) {
    std::string line;
    for (size_t k = 0; k < cells.size(); ++k) line += (k ? "|" : "") + cells[k];
    return line;
  }

  TDocTable rows_;
};

// The tables of the body outside page headers and footers whose caption is `caption`, in order.
inline std::vector<TWordTable> TablesCaptioned(zemdesk::xml::TXmlNode body, const std::string& caption) {
  std::vector<TWordTable> found;
  const zemdesk::xml::TXmlNodeList tables = body.SelectNodes(".//w:tbl[not(ancestor::w:hdr) and not(ancestor::w:ftr)]");
  for (int i = 0; i < tables.Length(); ++i) {
    TWordTable table(tables.Item(i));
    if (table.Caption() == caption) found.push_back(table);
  }
  return found;
}

}  // namespace zdtest
