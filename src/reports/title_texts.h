// Texts the documents print from their title row and their source documents.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::reports {

// The surname followed by " X." for the first letter of the first name and of the patronymic,
// each only when that name is given: "Образцов П. С.".
std::string SignatureName(std::string_view surname, std::string_view name, std::string_view patronymic);

// The source documents marked as appendix, as the contents lists them: the name trimmed, then
// " " and the series, " №" and the number, " от " and the date, each only when given.
std::vector<std::string> AppendixLines(const std::shared_ptr<db::TConnection>& con);

}  // namespace zemdesk::reports
