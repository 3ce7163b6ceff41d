#include "platform/db/client_dataset.h"

#include "platform/db/dialect.h"
#include "platform/text/unicode.h"

namespace zemdesk::db {

namespace {

constexpr const char* kTable = "Data";

// The declared type that reads back as the field's type (see ColumnTypeOf).
std::string DeclaredType(const TFieldDef& def) {
  switch (def.type) {
    case TColumnType::ctSmallInt: return "SMALLINT";
    case TColumnType::ctInteger: return "INTEGER";
    case TColumnType::ctCounter: return "INTEGER";
    case TColumnType::ctBoolean: return "BOOLEAN";
    case TColumnType::ctText: return "VARCHAR(" + std::to_string(def.size > 0 ? def.size : 255) + ")";
    case TColumnType::ctMemo: return "MEMO";
    case TColumnType::ctDateTime: return "DATETIME";
    case TColumnType::ctFloat: return "DOUBLE";
    case TColumnType::ctBlob: return "BLOB";
    case TColumnType::ctUnknown: break;
  }
  throw TDbError("Field '" + def.name + "' has no type");
}

}  // namespace

TClientDataSet::TClientDataSet() : TTable(TConnection::InMemory(), kTable) {}

void TClientDataSet::AddFieldDef(std::string name, TColumnType type, int size) {
  TFieldDef def;
  def.name = std::move(name);
  def.type = type;
  def.size = size;
  for (TFieldDef& known : declared_) {
    if (text::SameText(known.name, def.name)) {
      known = std::move(def);
      return;
    }
  }
  declared_.push_back(std::move(def));
}

void TClientDataSet::CreateDataSet() {
  if (declared_.empty()) throw TDbError("The dataset has no fields");
  Close();
  std::string columns;
  for (const TFieldDef& def : declared_) {
    if (!columns.empty()) columns += ", ";
    columns += "[" + def.name + "] " + DeclaredType(def) + " COLLATE NOCASE";
  }
  Connection()->Execute(std::string("DROP TABLE IF EXISTS ") + kTable);
  Connection()->Execute(std::string("CREATE TABLE ") + kTable + " (" + columns + ")");
  Open();
}

void TClientDataSet::EmptyDataSet() {
  if (!Active()) return;
  Cancel();
  Connection()->Execute(std::string("DELETE FROM ") + kTable);
  Requery();
}

}  // namespace zemdesk::db
