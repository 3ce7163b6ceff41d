// Texts the documents print from their title row and their source documents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "_common/schema_refusal.h"

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::reports {

// The source documents marked as appendix, as the contents lists them: the name trimmed, then
// " " and the series, " №" and the number, " от " and the date, each only when given. A date that
// cannot be printed is named by `fieldWords` of the key "Document/Date".
std::vector<std::string> AppendixLines(const std::shared_ptr<db::TConnection>& con, const TFieldWords& fieldWords);

}  // namespace zemdesk::reports
