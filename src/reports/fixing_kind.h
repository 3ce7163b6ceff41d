// The text a document prints for the kind of fixing of a boundary point.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::reports {

// The code of a point that has no boundary mark: it gets no fixing text.
inline constexpr std::string_view kNoFixingCode = "626003000000";

// The names of "Виды_закрепления" of the reference books, read once: a document or an export
// prints the fixing of every point it lists, and the book is the same for the whole run.
class TFixingKinds {
 public:
  explicit TFixingKinds(const std::shared_ptr<db::TConnection>& conSpr);

  // Empty for a point without a mark; otherwise the name of the code in the book (codes compare
  // without regard to letter case, as the book's key does), or the stored code itself when the
  // book does not know it.
  std::string Text(std::string_view code) const;

 private:
  // Names by the code in lower case.
  std::unordered_map<std::string, std::string> names_;
};

}  // namespace zemdesk::reports
