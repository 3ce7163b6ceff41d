// The drawings of the boundary plan that its exchange export packs (reports/stored_drawings.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::boundary_plan {

// reports::EarlierDrawings of the plan's three drawings.
std::string EarlierPlanDrawings(const std::shared_ptr<db::TConnection>& con, std::string_view projectFolder);

}  // namespace zemdesk::boundary_plan
