// The import button of the import window: the options dialog, then the layer writers for the
// ticked groups, the selection of the new parcel rows and the record of the source document.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <array>
#include <vector>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/gis_query_table.h"
#include "import/import_options_dialog.h"
#include "import/import_window.h"
#include "import/layer_writers.h"
#include "import/object_tree.h"
#include "import/geometry_import.h"
#include "import/ordinate_check.h"
#include "import/parcel_writer.h"
#include "import/source_document.h"
#include "platform/text/format.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"

namespace zemdesk::import {
namespace {

std::string TextOf(const QLabel* label) { return label->text().toStdString(); }

// One target of the dialog: its box, its list, its default table and the tree groups it takes.
struct TTarget {
  QCheckBox* box;
  QComboBox* list;
  std::string defaultTable;
  std::vector<const TObjectNode*> groups;
};

// Fills the list with the open mappable tables and preselects the default table, whatever its
// case, else the first.
void FillList(TMapInfo& MI, QComboBox* list, const std::string& defaultTable) {
  TTextList tables;
  const int32_t selected = MI.CreateLayersList(tables, defaultTable, TCrateLayersParamsSet{lpMap}, {});
  list->clear();
  for (const std::string& name : tables) list->addItem(QString::fromStdString(name));
  list->setCurrentIndex(tables.empty() ? -1 : selected);
}

bool AnyObjects(const std::vector<const TObjectNode*>& groups) {
  for (const TObjectNode* group : groups) {
    if (!group->Children.empty()) return true;
  }
  return false;
}

// Ticked when offered and the list shows the default table exactly as named.
void Offer(const TTarget& target, bool enabled) {
  target.box->setEnabled(enabled);
  target.list->setEnabled(enabled);
  target.box->setChecked(enabled && TfmImportDialog::TableOf(target.list) == target.defaultTable);
}

void Prepare(TfmImportDialog& d, TMapInfo& MI, const TImportTree& tree, int code) {
  const std::string parcels = code == 301 ? "Участки" : "ГКН_Участки";
  FillList(MI, d.cbBlock, "ГКН_Кварталы");
  FillList(MI, d.cbSubParcel, code == 301 ? "Участки" : "ГКН_Участки_части");
  const TTarget targets[] = {
      {d.chParcel, d.cbParcel, parcels, {&tree.ParcelsNode}},
      {d.chPoint, d.cbPoint, "ГКН_Участки_точки", {&tree.ParcelsNode}},
      {d.chOMS, d.cbOMS, "ГКН_Пункты_ОМС", {&tree.OmsNode}},
      {d.chBound, d.cbBound, "ГКН_Границы", {&tree.BoundsNode}},
      {d.chZone, d.cbZone, "ГКН_Зоны", {&tree.ZonesNode}},
      {d.chCoastLine, d.cbCoastLine, "ГКН_Зоны", {&tree.CoastlinesNode}},
      {d.chOKS, d.cbOKS, "ГКН_Объекты_КС", {&tree.BuildingsNode, &tree.ConstructionsNode, &tree.UncompletedNode}},
  };
  for (const TTarget& t : targets) FillList(MI, t.list, t.defaultTable);
  // Quarters come only from files whose root stands for the quarter element itself.
  const bool quarters = tree.QuarterNode.Element && code != 1201 && tree.QuarterNode.Caption != "0";
  d.chBlock->setEnabled(quarters);
  d.cbBlock->setEnabled(quarters);
  d.chBlock->setChecked(quarters);
  for (const TTarget& t : targets) {
    bool enabled = AnyObjects(t.groups);
    if (t.box == d.chPoint) enabled = d.chParcel->isEnabled() && code != 301;
    Offer(t, enabled);
    if (t.box == d.chParcel) d.cbSubParcel->setEnabled(enabled);
  }
}

// The open, import and filter controls wait while the writers run, and the window stays open.
class TImportRun {
 public:
  explicit TImportRun(TfmImport& form)
      : form_(form), controls_{form.sbOpen, form.sbImport, form.edFilter, form.sbFilter, form.sbFilterClear} {
    form_.Importing = true;
    for (size_t i = 0; i < controls_.size(); ++i) {
      enabled_[i] = controls_[i]->isEnabled();
      controls_[i]->setEnabled(false);
    }
  }
  ~TImportRun() {
    form_.Importing = false;
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->setEnabled(enabled_[i]);
  }
  TImportRun(const TImportRun&) = delete;
  TImportRun& operator=(const TImportRun&) = delete;

 private:
  TfmImport& form_;
  const std::array<QWidget*, 5> controls_;
  std::array<bool, 5> enabled_{};
};

// Widens `held` by the extent of the table's objects; `swapped`: the table's x is the file's Y.
void HoldTable(TMapInfo& MI, const std::string& table, bool swapped, TOrdinateReach& held) {
  const char* const objects = "q_held_objects";
  MI.Exec("Select * From %s Where obj Into %s NoSelect", {table, objects});
  if (MI.IsSuccess && MI.TableInfo(objects, 8).AsInteger > 0) {
    const auto bound = [&](int32_t code) { return MI.TableInfo(objects, code).AsFloat; };
    held.Hold(swapped ? TOrdinateReach::aY : TOrdinateReach::aX, bound(20), bound(22), table);
    held.Hold(swapped ? TOrdinateReach::aX : TOrdinateReach::aY, bound(21), bound(23), table);
  }
  MI.CloseTable(objects, ctRollback);
}

// What the tables the dialog's ticked targets name keep beside the file: their objects' extent,
// unless their rows go first, and the points layer's numbering.
TKeptBeside KeptBeside(TMapInfo& MI, const TfmImportDialog& d) {
  TKeptBeside beside;
  beside.geopointNumbers = d.chPoint->isChecked() && d.PointNumbering() == pnGeopointNumber;
  if (d.chDelete->isChecked()) return beside;
  const bool swap = d.chXY->isChecked();
  // The geodetic points are written (Y, X) whatever the option says.
  const struct {
    const QCheckBox* box;
    const QComboBox* list;
    bool swapped;
  } targets[] = {{d.chBlock, d.cbBlock, swap},   {d.chParcel, d.cbParcel, swap}, {d.chParcel, d.cbSubParcel, swap},
                 {d.chPoint, d.cbPoint, swap},   {d.chOMS, d.cbOMS, true},       {d.chBound, d.cbBound, swap},
                 {d.chZone, d.cbZone, swap},     {d.chCoastLine, d.cbCoastLine, swap}, {d.chOKS, d.cbOKS, swap}};
  for (const auto& t : targets) {
    const std::string table = TfmImportDialog::TableOf(t.list);
    if (t.box->isChecked() && !table.empty()) HoldTable(MI, table, t.swapped, beside.held);
  }
  return beside;
}

void RunWriters(TfmImport& form, const TfmImportDialog& d) {
  TMapInfo& MI = *form.MI;
  const int code = form.Document.DocumentCode;
  form.pb->setMaximum(CountNodes(form.Tree));
  const std::string parcelTable = TfmImportDialog::TableOf(d.cbParcel);
  const int32_t RowsBefore = parcelTable.empty() ? 0 : MI.TableInfo(parcelTable, 8).AsInteger;

  const TImportContext ctx{MI,
                           code,
                           form.conSpr,
                           form.TempDir,
                           TextOf(form.llNumber),
                           TextOf(form.llDate),
                           [&form](const std::string& status, int position) {
                             if (!status.empty()) form.llStatus->setText(QString::fromStdString(status));
                             form.pb->setValue(position);
                             QCoreApplication::processEvents();
                           }};
  const bool Delete = d.chDelete->isChecked();
  const bool SwapXY = d.chXY->isChecked();
  const auto table = [](const QComboBox* list) { return TfmImportDialog::TableOf(list); };
  TLayerWriters writers(ctx, form.Tree);
  if (d.chBlock->isChecked()) writers.ImportQuarters(table(d.cbBlock), Delete, SwapXY);
  if (d.chParcel->isChecked()) {
    const bool points = d.chPoint->isChecked();
    ImportParcels(ctx, form.Tree, parcelTable, table(d.cbSubParcel), points ? table(d.cbPoint) : std::string(),
                  points ? d.PointNumbering() : 0, Delete, SwapXY);
  }
  if (d.chOMS->isChecked()) writers.ImportOmsPoints(table(d.cbOMS), Delete);
  if (d.chBound->isChecked()) writers.ImportBoundaries(table(d.cbBound), Delete, SwapXY);
  if (d.chZone->isChecked()) writers.ImportZones(table(d.cbZone), Delete, SwapXY);
  if (d.chCoastLine->isChecked()) writers.ImportCoastlines(table(d.cbCoastLine), Delete, SwapXY);
  if (d.chOKS->isChecked()) writers.ImportBuildings(table(d.cbOKS), Delete, SwapXY);

  if (!parcelTable.empty()) {
    MI.Exec(kSelectRowsAfter, {parcelTable, RowsBefore});
    MI.RunMenuCommand(306);
  }
  if (d.chInDoc->isChecked()) {
    AddSourceDocument(MI, parcelTable, form.Document.XmlRoot.NodeName(), TextOf(form.llNumber), TextOf(form.llDate),
                      TextOf(form.llOrganization));
  }
}

}  // namespace

void TfmImport::sbImportClick() {
  if (Importing) return;
  Log("Импорт КВ/КПТ");
  const auto refused = [this](const std::string& fault) {
    if (fault.empty()) return false;
    const std::string message = text::Format("Файл \"%s\" не импортирован. %s.", {FileName, fault});
    Log(message);
    ui::ShowError(message);
    return true;
  };
  // A value no layer can hold refuses the whole file before anything of it is written: first
  // alone, then beside what the tables chosen keep.
  bool ok = false;
  if (!refused(BadOrdinateOf(Tree, Document.DocumentCode))) {
    TfmImportDialog dialog(this);
    ui::ScaleForm(dialog, WinScaleOf(CfgBase));
    Prepare(dialog, *MI, Tree, Document.DocumentCode);
    ok = ui::ExecModal(dialog) == QDialog::Accepted &&
         !refused(BadOrdinateOf(Tree, Document.DocumentCode, KeptBeside(*MI, dialog)));
    if (ok) {
      TakeSelection();
      const TImportRun run(*this);
      try {
        RunWriters(*this, dialog);
      } catch (...) {
        // As any error the window does not handle: its text in the box, and the run closes.
        ui::ShowError(CurrentErrorText());
      }
    }
  }
  if (ok) {
    accept();
  } else {
    activateWindow();
  }
  Log("Импорт КВ/КПТ завершен.");
}

}  // namespace zemdesk::import
