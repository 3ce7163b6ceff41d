// The text a document prints for the kind of fixing of a boundary point.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::reports {

// The code of a point that has no boundary mark: it gets no fixing text.
inline constexpr std::string_view kNoFixingCode = "626003000000";

// Empty for a point without a mark; otherwise the name of the code in "Виды_закрепления" of the
// reference books, or the stored code itself when the book does not know it.
std::string FixingKindText(const std::shared_ptr<db::TConnection>& conSpr, std::string_view code);

}  // namespace zemdesk::reports
