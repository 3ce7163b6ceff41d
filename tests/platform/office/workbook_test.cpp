// The workbook layer: what a cell's typed input becomes, the automation's colours and
// alignments as the file writes them, and a file that cannot be written.
#include "platform/office/workbook.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/temp_folder.h"
#include "support/xlsx_reader.h"

namespace zemdesk::office {
namespace {

TEST(Workbook, TypedInputThatReadsAsANumberIsANumber) {
  const struct {
    const char* input;
    const char* stored;
    bool text;
  } cases[] = {
      {"537803.73", "537803.73", false},
      {"12", "12", false},
      {"-0.5", "-0.5", false},
      {"н1", "н1", true},
      {"1:500", "1:500", true},
      {"12,5", "12,5", true},
      {"X", "X", true},
      {"Площадь 400 м²", "Площадь 400 м²", true},
  };
  zdtest::TTempFolder folder;
  TWorkbook book;
  int row = 0;
  for (const auto& c : cases) book.SetFormula(++row, 1, c.input);
  book.SaveAs(folder / "cells.xlsx");

  const zdtest::TXlsxSheet sheet(folder / "cells.xlsx");
  row = 0;
  for (const auto& c : cases) {
    const std::string ref = "A" + std::to_string(++row);
    EXPECT_EQ(sheet.Value(ref), c.stored) << c.input;
    EXPECT_EQ(sheet.IsText(ref), c.text) << c.input;
  }
}

TEST(Workbook, RangeFormatsSetBeforeOrAfterTheValuesReachEveryCell) {
  zdtest::TTempFolder folder;
  TWorkbook book;
  book.SetCellsAlignment(kAlignCenter, kAlignCenter, true);
  book.SetFontColor({1, 1, 1, 3}, 255);  // red as the automation writes it (0x00BBGGRR)
  book.Merge({1, 1, 1, 3});
  book.SetFormula(1, 1, "Заголовок");
  book.SetHorizontalAlignment({1, 1, 1, 3}, kAlignLeft);
  book.SetFormula(2, 2, "7");
  book.SetFontColor({2, 2, 2, 2}, 0xFF0000);  // blue
  book.SetBorderWeight({1, 1, 2, 3}, kBorderThin);
  book.SaveAs(folder / "formats.xlsx");

  const zdtest::TXlsxSheet sheet(folder / "formats.xlsx");
  EXPECT_TRUE(sheet.Merged("A1:C1"));
  EXPECT_EQ(sheet.Value("A1"), "Заголовок");
  const struct {
    const char* cell;
    const char* horizontal;
    const char* color;
  } cases[] = {
      {"A1", "left", "FFFF0000"}, {"C1", "left", "FFFF0000"}, {"B2", "center", "FF0000FF"}, {"A2", "center", ""}};
  for (const auto& c : cases) {
    const zdtest::TCellLook look = sheet.Look(c.cell);
    EXPECT_EQ(look.horizontal, c.horizontal) << c.cell;
    EXPECT_EQ(look.color, c.color) << c.cell;
    EXPECT_TRUE(look.border) << c.cell;
  }
}

TEST(Workbook, AFileThatCannotBeWrittenIsAnError) {
  zdtest::TTempFolder folder;
  TWorkbook book;
  book.SetFormula(1, 1, "1");
  EXPECT_THROW(book.SaveAs(folder / "нет такой папки/book.xlsx"), std::runtime_error);
}

}  // namespace
}  // namespace zemdesk::office
