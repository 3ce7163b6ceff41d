// The state of a geodetic point's sign, plate or centre as the register's book of states
// ("dNetworkPoints") codes it. Engineers type the state in the gender of the thing they describe
// ("марка сохранилась", "центр утрачен") and in any letter case; the book names each state once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zemdesk {

namespace db {
class TConnection;
}

namespace boundary_plan {

// The points of the state geodetic network and of the survey network among the geodetic
// measurements. Arguments: measurement layer, the two kinds ("ГГС", "ГССН"), result table.
inline constexpr std::string_view kNetworkBasePoints =
    "Select * From %s Where (Str$(obj) = \"Point\") and (UCase$(Тип) in (\"%s\",\"%s\")) Into %s NoSelect";

// The book's rows: code and text.
using TNetworkPointStates = std::vector<std::pair<std::string, std::string>>;

// The rows of "dNetworkPoints" of the project connection.
TNetworkPointStates ReadNetworkPointStates(const std::shared_ptr<db::TConnection>& con);

// The code of the state `typed`: a code of the book as it stands, or a text whose words are the
// words of the book's text in any grammatical form and letter case. Empty when none matches.
std::string NetworkPointsCode(const TNetworkPointStates& book, std::string_view typed);

}  // namespace boundary_plan
}  // namespace zemdesk
