// The drawings a document stores as the PDF copies of its sections stay in the attachment tables
// until a later run of it, handed over whole with copies, replaces them; a run that is not made
// whole, or is made without copies, stores none, so the tables still hold an earlier run's. Each
// drawing names the run that stored it, and each run handed over is recorded. The exchange exports pack them: the engineer who
// signs the package is told when they are not the drawings of the document that now stands.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::reports {

// The boundary plan's document in the project folder.
inline constexpr std::string_view kPlanDocument = "_Межевой план.xml";

// A table the export packs, and the drawing its row shows as the user knows it.
struct TDrawingTable {
  std::string_view table;
  std::string_view caption;
};

// A document whose drawings an export packs, and how it is named in what the user is told.
struct TDrawingDocument {
  std::string_view file;      // in the project folder: "_Межевой план.xml"
  std::string_view missing;   // "межевого плана, которого"
  std::string_view earlier;   // "прежнего межевого плана, созданного"
  std::string_view latest;    // "последнего межевого плана, созданного"
  std::string_view failed;    // "последний межевой план не создан целиком, и его"
  std::string_view remake;    // "межевой план"
  std::vector<TDrawingTable> tables;
  // Whether drawings are told when the document is missing and no run of it was set aside (the user
  // removed it, or the project came without it): the boundary plan's are, as its package is signed
  // against the plan; the others' are told only after a run that failed.
  bool missingTold = false;
};

// Empty while the tables hold only drawings of the run of the document that stands in the project
// folder (the run last handed over), or no drawing a run of it stored (a scan the user attached is
// his own choice and is packed as it is). Otherwise what the user is told: which drawings come
// from an earlier run, when that run was made (the run that stored them; for drawings stored before
// runs were recorded, the newest of the document's runs set aside, which a run that failed set
// aside) and what to do: a document that stands, made without PDF copies, stored none of its own.
std::string EarlierDrawings(const std::shared_ptr<db::TConnection>& con, std::string_view projectFolder,
                            const TDrawingDocument& document);
// The same for the project whose database `con` is, in the project folder.
std::string EarlierDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document);

// The map-plan and the location description, both saved as "_Карта (план).xml", and the scheme on
// the plan of territory, as their exports pack them.
const TDrawingDocument& MapPlanDrawings();
const TDrawingDocument& SchemeOnPlanDrawings();

}  // namespace zemdesk::reports
