// The drawings a boundary plan stores as the PDF copies of its graphic sections stay in the
// attachment tables until a later plan replaces them; a plan that is not made whole stores none, so
// the tables still hold the earlier plan's. The exchange export packs them: the engineer who signs
// the package is told when they are not the drawings of the plan that now stands.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::boundary_plan {

// The plan's document in the project folder, and the mark an earlier one set aside carries.
inline constexpr std::string_view kPlanDocument = "_Межевой план.xml";
inline constexpr std::string_view kPlanSetAside = "_Межевой план (прежний";

// Empty while the project folder holds the plan's document, or no table holds a drawing a plan
// stored (a scan the user attached is his own choice). Otherwise what the user is told: which
// drawings come from an earlier plan, when that plan was made (the newest plan set aside, when
// one stands) and what to do.
std::string EarlierPlanDrawings(const std::shared_ptr<db::TConnection>& con, std::string_view projectFolder);

}  // namespace zemdesk::boundary_plan
