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

// The files of the documents in the project folder: each is spelled here alone. The coordinate
// catalogues are saved under the boundary plan's name, the location description under the
// map-plan's.
inline constexpr std::string_view kBoundaryPlanFile = "_Межевой план.xml";
inline constexpr std::string_view kMapPlanFile = "_Карта (план).xml";
inline constexpr std::string_view kSchemeOnPlanFile = "_Схема расположения на КПТ.xml";

// A table the export packs, and the drawing its row shows as the user knows it.
struct TDrawingTable {
  std::string_view table;
  std::string_view caption;
  // The export refuses a package without any file of it in words of its own.
  bool refusedWhenMissing = false;
};

// A document whose runs are recorded, as its drawings are stored and packed, and how it is named
// in what the user is told.
struct TDrawingDocument {
  std::string_view name;      // its runs are recorded by it: "Межевой план"
  std::string_view file;      // in the project folder: "_Межевой план.xml"
  std::string_view missing;   // "межевого плана, которого"
  std::string_view earlier;   // "прежнего межевого плана, созданного"
  std::string_view latest;    // "последнего межевого плана, созданного"
  std::string_view failed;    // "последний межевой план не создан целиком, и его"
  std::string_view remake;    // "межевой план"
  std::string_view of;        // "межевого плана"
  std::string_view made;      // "межевого плана, созданного"
  std::vector<TDrawingTable> tables;
  // Whether drawings are told when the document is missing and no run of it was set aside (the user
  // removed it, or the project came without it): the boundary plan's are, as its package is signed
  // against the plan; the others' are told only after a run that failed.
  bool missingTold = false;
};

// The documents whose runs are recorded: the boundary plan, the map-plan and the location
// description (which share the map-plan's file and the table of its drawing; only the map-plan's
// is packed) and the scheme on the plan of territory.
const TDrawingDocument& BoundaryPlanDrawings();
const TDrawingDocument& MapPlanDrawings();
const TDrawingDocument& LocationDescriptionDrawings();
const TDrawingDocument& SchemeOnPlanDrawings();

// Whether the project database records runs by their document (a database made before does not
// until it is brought up to date).
bool RunsRecorded(const db::TConnection& con);

// What a Where clause over one of the document's tables adds so as to leave out the drawings runs
// of other documents stored there; empty where runs are not recorded.
std::string OwnRowsOnly(const db::TConnection& con, const TDrawingDocument& document);

// Empty while the tables hold only drawings of the run of the document that stands in the project
// folder (the run last handed over), or no drawing a run of it stored (a scan the user attached is
// his own choice and is packed as it is). Otherwise what the user is told: which drawings are
// another document's, which come from an earlier run, when that run was made (the run that stored
// them; for drawings stored before runs were recorded, the newest of the document's runs set aside,
// which a run that failed set aside) and what to do: a document that stands, made without PDF
// copies, stored none of its own; in a project database that does not record runs, drawings the
// program stored are not known to be the standing document's.
std::string EarlierDrawings(const std::shared_ptr<db::TConnection>& con, std::string_view projectFolder,
                            const TDrawingDocument& document);
// The same for the project whose database `con` is, in the project folder.
std::string EarlierDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document);

// Empty when each of the document's drawings has a file in its table (one stored by a run or
// attached by the user); otherwise which are missing and what to do, told before anything is
// packed. A drawing whose export refuses its absence in words of its own is left to them.
std::string MissingDrawings(const std::shared_ptr<db::TConnection>& con, const TDrawingDocument& document);

}  // namespace zemdesk::reports
