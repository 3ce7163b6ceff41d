/*
 * Prepares the rows the import writes into GIS tables. TLayerRow gathers column names and values
 * in two parallel lists and skips columns the table lacks. Its text goes through TextColumn to
 * FitLayerText, which fits it to the code page and column width and notes each change in
 * TChangedTexts; Report later shows those notes in one message. InsertObjectRows writes the lists,
 * one row for each object variable.
 */
#include "import/layer_writer.h"

#include <algorithm>
#include <optional>

#include "import/file_number.h"
#include "import/object_rows.h"

#include "_common/text_routines.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"

namespace zemdesk::import {

// FindColumn answers 0 for a column the table does not have.
bool TLayerRow::Has(std::string_view name) { return MI.FindColumn(table, name, false) != 0; }

// The value is stored as given, so text has to come through AddText, which quotes it. Both lists
// grow together, keeping name and value at the same index.
bool TLayerRow::Add(std::string_view name, std::string value) {
  if (!Has(name)) return false;
  names.emplace_back(name);
  values.push_back(std::move(value));
  return true;
}

bool TLayerRow::Add(std::string_view name, std::string_view second, std::string value) {
  std::string column = TargetColumn(MI, table, name, second);
  if (column.empty()) return false;
  names.push_back(std::move(column));
  values.push_back(std::move(value));
  return true;
}

bool TLayerRow::AddText(std::string_view name, std::string value) { return AddText(name, {}, std::move(value), 0); }

bool TLayerRow::AddText(std::string_view name, std::string_view second, std::string value) {
  return AddText(name, second, std::move(value), 0);
}

// An address already shortened passes its limit on, so that the cut is reported even when the
// column has room for what is left.
bool TLayerRow::AddPlace(std::string_view name, const TPlaceLine& place) {
  return AddText(name, {}, place.text, place.cut ? kPlaceAddressLimit : 0);
}

bool TLayerRow::AddText(std::string_view name, std::string_view second, std::string value, size_t cutBefore) {
  std::string column = TextColumn(MI, table, name, second, value, cuts_, object_, cutBefore);
  if (column.empty()) return false;
  names.push_back(std::move(column));
  // Quoting comes after TextColumn has fitted the value in place; done earlier, the quotes would
  // count towards the width and a cut could lose the closing one.
  values.push_back(QuoteMI(value));
  return true;
}

std::string TextColumn(TMapInfo& MI, std::string_view table, std::string_view name, std::string_view second,
                       std::string& text, TChangedTexts* cuts, const std::string& object, size_t cutBefore) {
  std::string column = TargetColumn(MI, table, name, second);
  if (!column.empty()) FitLayerText(MI, table, column, text, cuts, object, cutBefore);
  return column;
}

namespace {

// The width of the table's column when it is a character column.
std::optional<size_t> CharacterWidth(TMapInfo& MI, std::string_view table, std::string_view column) {
  // A missing column and one that is not of character type both give no width. A column number of
  // 3 is asked about as "Col3".
  const int32_t number = MI.FindColumn(table, column, false);
  if (number == 0) return std::nullopt;
  const std::string reference = text::Format("Col%d", {number});
  constexpr int32_t kCharColumn = 1;
  if (MI.ColumnInfo(std::string(table), reference, 3).AsInteger != kCharColumn) return std::nullopt;
  // A negative answer becomes 0 before the cast, which would otherwise turn it into a huge width.
  return static_cast<size_t>(std::max(0, MI.ColumnInfo(std::string(table), reference, 4).AsInteger));
}

}  // namespace

void FitLayerText(TMapInfo& MI, std::string_view table, std::string_view column, std::string& text, TChangedTexts* cuts,
                  const std::string& object, size_t cutBefore) {
  // The table would keep "?" for each character its code page lacks, and no more of the text
  // than its width, without a word.
  const std::optional<size_t> width = CharacterWidth(MI, table, column);
  // Without a width the text has its characters replaced but is not shortened, and cut is false,
  // so the width read below exists. The text is fitted even when nobody collects the notes.
  const TColumnFit fit = width ? FitColumn(text, *width) : TColumnFit{FitCodePage(text), false};
  if (!cuts) return;
  cuts->NoteSwaps(table, column, fit.swaps, object);
  // The column's own cut takes precedence: an address shortened earlier and again by a column of
  // 100 is noted with 100.
  if (fit.cut) {
    cuts->NoteCut(table, column, static_cast<int>(*width), false, object);
  } else if (cutBefore > 0) {
    cuts->NoteCut(table, column, static_cast<int>(cutBefore), true, object);
  }
}

// Keeps a pointer to the notes, which must outlive the row's use. The object name serves each
// later AddText until the next call; Clear does not reset it.
void TLayerRow::TellCuts(TChangedTexts& cuts, std::string object) {
  cuts_ = &cuts;
  object_ = std::move(object);
}

void TLayerRow::Clear() {
  names.clear();
  values.clear();
}

void TChangedTexts::NoteSwaps(std::string_view table, std::string_view column, const std::vector<TCharSwap>& swaps,
                              const std::string& object) {
  if (swaps.empty()) return;
  const auto same = [&](const TSwaps& s) { return s.table == table && s.column == column; };
  auto noted = std::find_if(swaps_.begin(), swaps_.end(), same);
  if (noted == swaps_.end()) noted = swaps_.insert(swaps_.end(), TSwaps{std::string(table), std::string(column), {}});
  noted->objects.Note(object, swaps);
}

void TChangedTexts::NoteCut(std::string_view table, std::string_view column, int width, bool before,
                            const std::string& object) {
  // An object is noted once for a table and column, whatever the width: after a cut at 50, a later
  // one at 200 in the same column is dropped.
  for (const TCut& c : cuts_) {
    const bool noted = std::find(c.objects.begin(), c.objects.end(), object) != c.objects.end();
    if (c.table == table && c.column == column && noted) return;
  }
  // Objects share an entry when the width and kind of cut agree too, since Report prints one
  // sentence for each entry.
  auto cut = std::find_if(cuts_.begin(), cuts_.end(), [&](const TCut& c) {
    return c.table == table && c.column == column && c.width == width && c.before == before;
  });
  if (cut == cuts_.end()) {
    cut = cuts_.insert(cuts_.end(), TCut{std::string(table), std::string(column), width, before, {}});
  }
  cut->objects.push_back(object);
}

void TChangedTexts::Report() const {
  std::string message;
  for (const TCut& cut : cuts_) {
    std::string objects;
    for (const std::string& object : cut.objects) objects += (objects.empty() ? "" : ", ") + object;
    if (!message.empty()) message += "\r\n";
    message += cut.before ? text::Format("Адрес длиннее %d знаков записан в столбец \"%s\" таблицы %s обрезанным у "
                                         "объектов: %s.",
                                         {cut.width, cut.column, cut.table, objects})
                          : text::Format("Текст не поместился в столбец \"%s\" таблицы %s (знаков - %d) и обрезан у "
                                         "объектов: %s.",
                                         {cut.column, cut.table, cut.width, objects});
  }
  for (const TSwaps& swapped : swaps_) {
    if (!message.empty()) message += "\r\n";
    message += text::Format("В столбце \"%s\" таблицы %s знаки, которых нет в кодировке Windows-1251, заменены у "
                            "объектов: %s.",
                            {swapped.column, swapped.table, swapped.objects.Text()});
  }
  // With nothing noted the message is empty and no box appears.
  if (!message.empty()) ui::ShowInformation(message);
}

// Without object variables one row is written, provided there are columns. With two, two rows get
// the same values and differ in Obj. The lists are copies, so the added column does not reach the
// caller, while ObjectVars is emptied for it.
void InsertObjectRows(TMapInfo& MI, std::string_view table, TTextList names, TTextList values, TStrList& ObjectVars) {
  if (ObjectVars.empty()) {
    if (!names.empty()) MI.Insert(table, names, values);
    return;
  }
  names.emplace_back("Obj");
  values.emplace_back();
  for (const std::string& var : ObjectVars) {
    values.back() = var;
    MI.Insert(table, names, values);
    // The row refers to the variable by name, so it can be released only after the insert.
    MI.UnDim(var);
  }
  ObjectVars.clear();
}

xml::TXmlNode FirstNode(const xml::TXmlNode& from, std::string_view path) {
  if (!from) return {};
  return from.SelectSingleNode(path);
}

// A missing node and an empty one both give an empty string.
std::string NodeText(const xml::TXmlNode& from, std::string_view path) {
  const xml::TXmlNode node = FirstNode(from, path);
  return node ? node.Text() : std::string();
}

// No value for a missing node or text that is not a number lets the caller tell either from a real
// 0.
std::optional<std::string> NumberLiteral(const xml::TXmlNode& node) {
  double value = 0;
  if (!node || !TryFileNumber(node.Text(), value)) return std::nullopt;
  return text::FloatToGeneral(value);
}

// "2020-03-15" gives "15.03.2020". The guard stops substr from throwing on a short date: an empty
// one gives "..".
std::string DayMonthYear(const std::string& date) {
  auto chars = [&](size_t from, size_t count) { return from < date.size() ? date.substr(from, count) : std::string(); };
  return text::Format("%s.%s.%s", {chars(8, 2), chars(5, 2), chars(0, 4)});
}

void ShowWriterError(const std::string& message) {
  ui::MessageBox({0, message, "Ошибка", ui::TMsgButtons::mbOK});
}

// An empty fault means there is nothing to tell, so callers can pass a check's result straight in.
void ShowRingFault(const std::string& what, const std::string& fault) {
  if (!fault.empty()) ShowWriterError(text::Format("Неверный контур %s: %s.", {what, fault}));
}

}  // namespace zemdesk::import
