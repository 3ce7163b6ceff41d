// The copy of a document row from one database into another (a library entry's documents taken
// into the project).
#pragma once

#include <memory>
#include <string>

namespace zemdesk::db {
class TConnection;
class TValue;
}  // namespace zemdesk::db

namespace zemdesk::parcels {

// The Documents row of one ID. Parameter: ID.
inline constexpr const char* kDocumentByIdSql = "Select * From Documents Where ID=:ID";

// Appends a copy of the Documents row `documentId` of `from` to Documents of `to`: every column
// of `to` but ID that `from` has, Insert_Date too unless `newInsertDate`. The copy's ID, or no
// value when `from` has no such row.
db::TValue CopyDocument(const std::shared_ptr<db::TConnection>& from, const std::shared_ptr<db::TConnection>& to,
                        const std::string& documentId, bool newInsertDate);

}  // namespace zemdesk::parcels
