/*
 * Fills combo boxes from query rows and reads single values from a table. The four fillers share
 * one path: the old items are cleared or kept, the query runs inside FillThenSelect, a matching
 * row records its index in `chosen`, and that index is applied once the rows are in. Identifiers
 * attached to items are read back through ItemId, while FillComboByCode keeps its codes in a
 * separate vector.
 */
#include "_common/list_filling.h"

#include <QComboBox>

#include "platform/db/query.h"
#include "platform/text/format.h"

namespace zemdesk {
namespace {

QString Qt(const std::string& s) { return QString::fromStdString(s); }

// Applies the choice once the items are in (a combo box would otherwise choose its first new
// item by itself), also when the query failed half-way; the error then goes on.
template <typename Work>
void FillThenSelect(QComboBox& combo, const int& chosen, Work&& work) {
  // `chosen` is a reference to the caller's variable, so the index that `work` found is seen here,
  // even when it throws after the match.
  try {
    work();
  } catch (...) {
    combo.setCurrentIndex(chosen);
    throw;
  }
  combo.setCurrentIndex(chosen);
}

}  // namespace

void FillListFromTable(const TConnectionPtr& connection, QComboBox& combo, const std::string& table,
                       const std::string& column, const std::string& select, bool clearFirst) {
  if (clearFirst) combo.clear();
  // Read before the rows are added: with kept items and no match the user's present choice stays.
  int chosen = clearFirst ? -1 : combo.currentIndex();
  FillThenSelect(combo, chosen, [&] {
    db::TQuery q(connection);
    q.SetSQL(text::Format("Select ID, %s From %s Order By ID", {column, table}));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const std::string item = q.Field(1).AsString();
      combo.addItem(Qt(item));
      if (!select.empty() && item == select) chosen = combo.count() - 1;
    }
  });
}

void FillComboFromTable(const TConnectionPtr& connection, QComboBox& combo, const std::string& table,
                        const std::string& columnExpression, const std::string& condition,
                        const std::string& selectId, bool clearFirst) {
  if (clearFirst) combo.clear();
  // Unlike in FillListFromTable, kept items do not keep their choice: without a match nothing is
  // selected.
  int chosen = -1;
  const std::string where = condition.empty() ? std::string() : "Where " + condition;
  FillThenSelect(combo, chosen, [&] {
    db::TQuery q(connection);
    q.SetSQL(text::Format("Select ID, %s From %s %s Order By ID", {columnExpression, table, where}));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      combo.addItem(Qt(q.Field(1).AsString()), QVariant::fromValue<qlonglong>(q.Field(0).AsInteger()));
      // The identifier is compared as the table holds it, not as the number attached.
      if (q.Field(0).AsString() == selectId) chosen = combo.count() - 1;
    }
  });
}

void FillComboByCode(const TConnectionPtr& connection, QComboBox& combo, std::vector<std::string>& codes,
                     const std::string& sql, const std::string& selectCode, bool addEmpty) {
  combo.clear();
  codes.clear();
  int chosen = -1;
  // The "-" item takes an empty code at index 0, so codes and items stay in step; it remains
  // chosen unless a row's code matches.
  if (addEmpty) {
    codes.emplace_back();
    combo.addItem("-");
    chosen = 0;
  }
  FillThenSelect(combo, chosen, [&] {
    db::TQuery q(connection);
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const std::string code = q.Field(0).AsString();
      codes.push_back(code);
      combo.addItem(Qt(q.Field(1).AsString()));
      if (code == selectCode) chosen = combo.count() - 1;
    }
  });
}

void FillComboById(const TConnectionPtr& connection, QComboBox& combo, const std::string& sql, int selectId) {
  combo.clear();
  int chosen = -1;
  FillThenSelect(combo, chosen, [&] {
    db::TQuery q(connection);
    q.SetSQL(sql);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const int64_t id = q.Field(0).AsInteger();
      combo.addItem(Qt(q.Field(1).AsString()), QVariant::fromValue<qlonglong>(id));
      if (id == selectId) chosen = combo.count() - 1;
    }
  });
}

std::string SelectTopValue(const TConnectionPtr& connection, const std::string& table, const std::string& column,
                           const std::string& idColumn, const std::string& idValue, const std::string& condition) {
  std::string where = condition.empty() ? std::string() : "Where " + condition;
  // Condition "A=1" with idColumn "ID" gives "Where A=1 and ID=:ID"; the value is bound below only
  // when this placeholder was added.
  if (!idColumn.empty()) {
    where += (where.empty() ? "Where " : " and ") + text::Format("%s=:ID", {idColumn});
  }
  db::TQuery q(connection);
  q.SetSQL(text::Format("Select Top 1 %s From %s %s", {column, table, where}));
  if (!idColumn.empty()) q.SetParam("ID", idValue);
  q.Open();
  return q.Eof() ? std::string() : q.Field(0).AsString();
}

// An index without an item, such as -1 for no choice, or an item without attached data gives 0.
int ItemId(const QComboBox& combo, int index) { return combo.itemData(index).toInt(); }

}  // namespace zemdesk
