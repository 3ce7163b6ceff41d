/*
 * Records a one-sheet book in memory and writes it as an .xlsx file through libxlsxwriter. The
 * setters only store widths, heights, merges and cells under positions counted from 1; nothing
 * reaches the library before the save. SaveAs gives Write a working file name, and Write replays
 * the records in a fixed order: column defaults, widths, heights, cells, then merges. A failed
 * library call checked on the way becomes an exception.
 */
#include "platform/office/workbook.h"

#include <xlsxwriter.h>

#include <memory>
#include <stdexcept>
#include <tuple>

#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace zemdesk::office {

namespace {

constexpr int32_t kAlignTop = -4160;
constexpr int32_t kAlignBottom = -4107;
constexpr int32_t kAlignRight = -4152;

// A value not listed, such as the general alignment 1 a book starts with, gives LXW_ALIGN_NONE,
// which leaves numbers to the right and texts to the left.
uint8_t HorizontalOf(int32_t value) {
  switch (value) {
    case kAlignCenter:
      return LXW_ALIGN_CENTER;
    case kAlignLeft:
      return LXW_ALIGN_LEFT;
    case kAlignRight:
      return LXW_ALIGN_RIGHT;
    default:
      return LXW_ALIGN_NONE;
  }
}

// kAlignCenter serves both directions in the automation, while the library has a constant for
// each.
uint8_t VerticalOf(int32_t value) {
  switch (value) {
    case kAlignCenter:
      return LXW_ALIGN_VERTICAL_CENTER;
    case kAlignTop:
      return LXW_ALIGN_VERTICAL_TOP;
    case kAlignBottom:
      return LXW_ALIGN_VERTICAL_BOTTOM;
    default:
      return LXW_ALIGN_NONE;
  }
}

// The automation's colours are 0x00BBGGRR, the file's 0xRRGGBB.
lxw_color_t RgbOf(int32_t color) {
  // Red and blue swap places and green stays: 0x00102030 becomes 0x302010. The top byte is
  // dropped.
  const auto c = static_cast<uint32_t>(color);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

struct TWorkbookCloser {
  void operator()(lxw_workbook* wb) const { workbook_close(wb); }
};

void Check(lxw_error error) {
  if (error != LXW_NO_ERROR) throw std::runtime_error(lxw_strerror(error));
}

}  // namespace

// Cells not seen before are created here, so a look given to empty cells is kept and written with
// them. Both ends count: rows 2 to 3 by columns 1 to 4 are eight cells; an end before its start
// gives none.
template <typename Change>
void TWorkbook::ForRange(const TCellRange& range, Change change) {
  for (int32_t r = range.row1; r <= range.row2; ++r) {
    for (int32_t c = range.column1; c <= range.column2; ++c) change(cells_[{r, c}]);
  }
}

// Read only at the save, so cells set earlier follow it too. A cell's own horizontal alignment
// wins over it; vertical alignment and wrapping have no such override.
void TWorkbook::SetCellsAlignment(int32_t horizontal, int32_t vertical, bool wrapText) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  wrap_ = wrapText;
}

void TWorkbook::SetColumnWidth(int32_t column, double width) { widths_[column] = width; }

void TWorkbook::SetRowHeight(int32_t row, double height) { heights_[row] = height; }

void TWorkbook::Merge(const TCellRange& range) { merges_.push_back(range); }

void TWorkbook::SetFormula(int32_t row, int32_t column, std::string_view input) { cells_[{row, column}].input = input; }

void TWorkbook::SetHorizontalAlignment(const TCellRange& range, int32_t alignment) {
  ForRange(range, [&](TCell& cell) { cell.horizontal = alignment; });
}

void TWorkbook::SetFontColor(const TCellRange& range, int32_t color) {
  ForRange(range, [&](TCell& cell) { cell.color = color; });
}

void TWorkbook::SetBorderWeight(const TCellRange& range, int32_t weight) {
  ForRange(range, [&](TCell& cell) { cell.border = weight; });
}

// The book is made beside its name and put in its place once complete: a failed save leaves the
// old book, and a link at the name is replaced, not written through.
void TWorkbook::SaveAs(const std::string& path) const {
  fs::ReplaceFile(path, [&](const std::string& part) { Write(part, path); });
}

void TWorkbook::Write(const std::string& file, const std::string& path) const {
  std::unique_ptr<lxw_workbook, TWorkbookCloser> wb(workbook_new(file.c_str()));
  if (!wb) throw std::runtime_error(text::Format("Не удалось создать книгу \"%s\".", {path}));
  lxw_worksheet* sheet = workbook_add_worksheet(wb.get(), nullptr);

  // One format per distinct look; the workbook owns them.
  std::map<std::tuple<int32_t, int32_t, int32_t>, lxw_format*> formats;
  // Vertical alignment and wrapping stay out of the key because they are the same for the whole
  // save. The key holds -1 for a cell without a colour.
  auto formatOf = [&](int32_t horizontal, std::optional<int32_t> color, int32_t border) {
    const auto key = std::make_tuple(horizontal, color.value_or(-1), border);
    if (auto it = formats.find(key); it != formats.end()) return it->second;
    lxw_format* f = workbook_add_format(wb.get());
    format_set_align(f, HorizontalOf(horizontal));
    format_set_align(f, VerticalOf(vertical_));
    if (wrap_) format_set_text_wrap(f);
    if (color) format_set_font_color(f, RgbOf(*color));
    // Weight 2 draws a thin line and anything above it a medium one; lower values, the default 0
    // among them, draw none.
    if (border == kBorderThin) format_set_border(f, LXW_BORDER_THIN);
    if (border > kBorderThin) format_set_border(f, LXW_BORDER_MEDIUM);
    formats.emplace(key, f);
    return f;
  };
  auto cellFormat = [&](const TCell& cell) {
    return formatOf(cell.horizontal.value_or(horizontal_), cell.color, cell.border);
  };

  lxw_format* sheetFormat = formatOf(horizontal_, std::nullopt, 0);
  // Must come before the single widths, since a later call for a column replaces its settings. For
  // the same reason the loop below passes the sheet's format again.
  Check(worksheet_set_column(sheet, 0, LXW_COL_MAX - 1, LXW_DEF_COL_WIDTH, sheetFormat));
  for (const auto& [column, width] : widths_) {
    Check(worksheet_set_column(sheet, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                               sheetFormat));
  }
  for (const auto& [row, height] : heights_) {
    // No row format is given: it would take precedence over the columns' format in the row's empty
    // cells.
    Check(worksheet_set_row(sheet, static_cast<lxw_row_t>(row - 1), height, nullptr));
  }

  auto write = [&](int32_t row, int32_t column, const TCell& cell) {
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    lxw_format* f = cellFormat(cell);
    double number = 0;
    if (cell.input.empty()) return worksheet_write_blank(sheet, r, c, f);
    if (text::TryStrToFloat(cell.input, number)) return worksheet_write_number(sheet, r, c, number, f);
    return worksheet_write_string(sheet, r, c, cell.input.c_str(), f);
  };
  // A copy, or a default cell for a merge whose corner was never set; the const map cannot create
  // one.
  auto cellAt = [&](int32_t row, int32_t column) {
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? TCell{} : it->second;
  };

  for (const auto& [at, cell] : cells_) Check(write(at.first, at.second, cell));
  // Merges follow the cells because merging blanks its whole area: only the first cell's input
  // survives, and its look covers the area. The library refuses a range of a single cell, which
  // ends the save with an exception.
  for (const TCellRange& m : merges_) {
    const TCell first = cellAt(m.row1, m.column1);
    Check(worksheet_merge_range(sheet, static_cast<lxw_row_t>(m.row1 - 1), static_cast<lxw_col_t>(m.column1 - 1),
                                static_cast<lxw_row_t>(m.row2 - 1), static_cast<lxw_col_t>(m.column2 - 1), "",
                                cellFormat(first)));
    // The merge writes its cells blank: the first one gets its input back.
    Check(write(m.row1, m.column1, first));
  }
  // Closing is what writes the file, so its result is checked here. It frees the book even when it
  // fails, hence the release first: the closer would otherwise free it again.
  lxw_workbook* raw = wb.release();
  Check(workbook_close(raw));
}

}  // namespace zemdesk::office
