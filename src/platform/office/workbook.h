// A spreadsheet workbook of one worksheet, built cell by cell in the terms of the spreadsheet
// automation the system was written for (alignment values -4108 and -4131, colours as
// 0x00BBGGRR, border weight 2 for thin lines) and written as an .xlsx file. Rows and columns
// count from 1. Formats may be set on ranges before or after their values, as in the
// automation; the file is made only when the workbook is saved.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zemdesk::office {

inline constexpr int32_t kAlignCenter = -4108;
inline constexpr int32_t kAlignLeft = -4131;
inline constexpr int32_t kBorderThin = 2;

struct TCellRange {
  int32_t row1 = 1, column1 = 1, row2 = 1, column2 = 1;
};

class TWorkbook {
 public:
  // Alignment and wrapping of every cell of the sheet.
  void SetCellsAlignment(int32_t horizontal, int32_t vertical, bool wrapText);
  void SetColumnWidth(int32_t column, double width);
  void SetRowHeight(int32_t row, double height);
  void Merge(const TCellRange& range);
  // The cell's input as a user would type it: a text that reads as a number is a number.
  void SetFormula(int32_t row, int32_t column, std::string_view input);
  void SetHorizontalAlignment(const TCellRange& range, int32_t alignment);
  void SetFontColor(const TCellRange& range, int32_t color);
  void SetBorderWeight(const TCellRange& range, int32_t weight);

  // Writes the workbook; throws std::runtime_error when the file cannot be written.
  void SaveAs(const std::string& path) const;

 private:
  // Writes the book into `file`; `path` names it in errors.
  void Write(const std::string& file, const std::string& path) const;
  struct TCell {
    std::string input;
    std::optional<int32_t> horizontal;
    std::optional<int32_t> color;
    int32_t border = 0;
  };
  template <typename Change>
  void ForRange(const TCellRange& range, Change change);

  int32_t horizontal_ = 1;    // general
  int32_t vertical_ = -4107;  // bottom
  bool wrap_ = false;
  std::map<int32_t, double> widths_;
  std::map<int32_t, double> heights_;
  std::vector<TCellRange> merges_;
  std::map<std::pair<int32_t, int32_t>, TCell> cells_;
};

}  // namespace zemdesk::office
