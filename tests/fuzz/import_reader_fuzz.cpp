// Fuzz target: a register file, whatever its bytes, as the import window reads it: parsed and
// classified, its header read, its object tree built, and the geometry of every object brought
// into the embedded GIS, the parcels through the parcel writer with its boxes answered. Refusals
// (an unreadable file, a box, a failed conversion) are fine; a crash, a sanitizer finding or an
// exception escaping the import is not.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "import/document_kind.h"
#include "import/geometry_import.h"
#include "import/import_document.h"
#include "import/object_tree.h"
#include "import/parcel_writer.h"
#include "platform/db/connection.h"
#include "platform/ui/message_box.h"
#include "work_folder.h"

namespace {

using namespace zemdesk;

const char* const kCoordSys = "CoordSys NonEarth Units \"m\" Bounds (-100000000, -100000000) (100000000, 100000000)";

std::string WorkFolder() {
  static const std::string folder = [] {
    const std::string path = zdfuzz::WorkFolder("import_fuzz_");
    std::filesystem::copy_file(ZEMDESK_PROGRAM_DIR "/Справочники.mdb", path + "Справочники.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    // Every box is answered at once, as a user pressing its first button.
    ui::SetMessageBoxHook([](const ui::TMessageBoxCall&) { return ui::TModalResult::mrOk; });
    return path;
  }();
  return folder;
}

void MakeLayer(gis::TEngine& engine, const std::string& name) {
  engine.Do("Create Table " + name + " (Квартал Char(40), Номер Char(40), Номер_контура Char(60), Площадь Float)");
  engine.Do("Create Map For " + name + " " + kCoordSys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = WorkFolder();
  import::TImportDocument doc;
  try {
    if (!doc.LoadXML(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  } catch (const import::TImportError&) {
    return 0;
  }
  doc.ReadCoordSystem();
  doc.ReadCertNumber();
  doc.ReadCertDate();
  doc.ReadCertIssuer();
  import::TImportTree tree;
  if (!import::BuildImportTree(doc.XmlRoot, doc.DocumentCode, "", tree)) return 0;

  gis::TEngine engine;
  gis::TAutomation automation{engine};
  TMapInfo MI(&automation, "/program/");
  MakeLayer(engine, "Участки");
  MakeLayer(engine, "Части");
  MakeLayer(engine, "Слой");
  engine.Do("Create Table Точки (Номер Char(10), Mt Float)");
  engine.Do("Create Map For Точки " + std::string(kCoordSys));
  const auto spr = std::make_shared<db::TConnection>("Data Source=" + folder + "Справочники.mdb");
  const import::TImportContext context{MI, doc.DocumentCode, spr, folder, "1", "2024-01-01", {}};
  import::ImportParcels(context, tree, "Участки", "Части", "Точки", import::pnThrough, false, false);

  import::TGeometryImport geometry(MI, folder, doc.DocumentCode);
  int32_t counter = 0;
  double mt = 0;
  for (const import::TObjectNode* group : import::GroupNodes(tree)) {
    for (const import::TObjectNode& node : group->Children) {
      import::TStrList vars;
      geometry.ImportGeometry(node.Element, kCoordSys, vars, "Symbol (35,0,12)", "Pen (1,2,0)", "Brush (1,0,16777215)",
                              "", counter, mt, 0, false, false);
      for (const std::string& var : vars) MI.UnDim(var);
    }
  }
  return 0;
}
