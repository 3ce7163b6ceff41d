// The user's order of a list table: the column Nn, numbered from 1; a new row goes last.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace zemdesk {

namespace db {
class TConnection;
}

// The largest Nn of the table + 1, 1 for an empty table. The table name is the system's own.
int64_t NextNn(const std::shared_ptr<db::TConnection>& con, std::string_view table);

}  // namespace zemdesk
