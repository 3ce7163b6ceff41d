// Combo boxes and lists filled from database queries, and single values read from a table.
// The table, column and condition texts are the callers' own constants.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace zemdesk {

namespace db {
class TConnection;
}

using TConnectionPtr = std::shared_ptr<db::TConnection>;

// Items from "Select ID, <column> From <table> Order By ID"; the last item equal to `select`
// is chosen.
void FillListFromTable(const TConnectionPtr& connection, QComboBox& combo, const std::string& table,
                       const std::string& column, const std::string& select, bool clearFirst);

// Items with the row's ID attached; the item whose ID reads as `selectId` is chosen.
void FillComboFromTable(const TConnectionPtr& connection, QComboBox& combo, const std::string& table,
                        const std::string& columnExpression, const std::string& condition,
                        const std::string& selectId, bool clearFirst);

// Codes and texts of the query's first two columns, in step: item i's code is codes[i].
void FillComboByCode(const TConnectionPtr& connection, QComboBox& combo, std::vector<std::string>& codes,
                     const std::string& sql, const std::string& selectCode, bool addEmpty);

// Texts with the query's integer identifiers attached; the item of `selectId` is chosen.
void FillComboById(const TConnectionPtr& connection, QComboBox& combo, const std::string& sql, int selectId);

// The first column of the first row that qualifies, as text; empty when none does.
std::string SelectTopValue(const TConnectionPtr& connection, const std::string& table, const std::string& column,
                           const std::string& idColumn, const std::string& idValue, const std::string& condition);

// The integer attached to a combo box item.
int ItemId(const QComboBox& combo, int index);

}  // namespace zemdesk
