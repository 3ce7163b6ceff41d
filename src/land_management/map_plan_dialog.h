// The map-plan dialog ("Карта (план)"): the title row of the map-plan store edited in place, the
// store's lists with their editors, the parameter page the object's type chooses, and the
// section lists of the map-plan and of the location description. Every list handler writes at
// once; the title row is posted when a section is clicked, when a list's index is stored and
// when the dialog closes, whichever button closes it.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/column_binder.h"
#include "_common/shown_form.h"
#include "_common/gis/map_info_fwd.h"
#include "land_management/map_plan_scan.h"
#include "parcels/ordered_list.h"
#include "reference/pickers.h"
#include "zemdesk/cfg_base.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace zemdesk {

namespace db {
class TConnection;
class TDataSet;
class TQuery;
class TTable;
}  // namespace db

namespace ui {
class TCheckListBox;
class TDateEdit;
class TDBGrid;
class TLookupCombo;
}  // namespace ui

namespace land_management {

using TConnectionPtr = std::shared_ptr<db::TConnection>;

// The text `Документ_зоны` gets when it is empty as the dialog opens.
extern const char* const kZoneDocumentText;
// The title row's columns of the executing organisation's power of attorney.
extern const TScanColumns kPowerOfAttorney;

using parcels::TListAction;
using enum parcels::TListAction;

class TfmKPDoc : public TShownForm {
 public:
  TfmKPDoc();
  ~TfmKPDoc() override;

  std::string PrjPath;

  std::unique_ptr<db::TTable> tabKP, tabDocs, tabCult, tabDocKind, tabOPF, tabGovCode, tabRF;
  std::unique_ptr<db::TQuery> qClients, qAgrees, qBorders, qLocations, qCS, qSubjects, qCadRegs, qOksUses, qBoundTypes,
      qZoneTypes, qPEPurpKind, qWaterKind, qAgriTypes, qDocKindDov;

  // Pages and the controls the handlers address.
  QTabWidget* pc;
  QWidget *tsMain, *tsBoundary, *tsBorders, *tsClients, *tsCad, *tsDocuments, *tsReport;
  QStackedWidget* pcOzuParams;
  QWidget *tsOzuZone, *tsOzuSubjects, *tsOzuLocality, *tsOzuCoastline, *tsOzuPublicEasement, *tsOzuReserve,
      *tsOzuAgricultural;
  QComboBox *cbRepType, *cbXmlVer, *cbFormula, *cbAreaMeasure, *cbOzuState, *cbBorderType, *cbCadKind, *cbUslPlan,
      *cbZoneIndefinitely, *cbPEIndefinitely;
  QLabel *lbXmlVer, *lbAccountNumber, *llOLDocImage, *llOLDocImageName, *llPlanInfo, *stHint;
  ui::TLookupCombo *cbBoundType, *cbZoneType, *cbPEPurpose, *cbWater, *cbAgriType, *cbOLDocKind;
  QLineEdit* edAccountNumber;
  QWidget *pnCadFL, *pnCadOrg;
  std::vector<QWidget*> cadEngineerOnly;  // the engineer's organisation and certificate, with labels
  QCheckBox *cbEnclosure, *cbSignOnPlan, *cbRose;
  ui::TCheckListBox *clbKP, *clbKL;
  QTreeWidget* tvIsp;
  ui::TDBGrid *grCS, *grAddrLst, *grBorders, *grClients, *grAgrees, *grDocs, *grSubjects, *grCadRegs, *grOksUses;

  // Opening: connections, datasets, the title row, the lists' values; errors are logged and shown.
  void FormShow() override;
  // Closing: the area unit and everything pending is posted, the window state saved.
  void FormClose();

  void cbRepTypeChange(bool store = true);
  void cbXmlVerChange();
  void cbBoundTypeChange();
  void cbOzuStateChange(bool store = true);
  void cbBorderTypeChange();
  void cbCadKindChange(bool store = true);
  void clbKPClick();
  void clbKLClick();
  void cbCheckClick(int tag);
  void FillUtilizations(int64_t select);

  // The list handlers; `tag` is one of TListAction.
  void sbClientsClick(int tag);
  void sbAgreesClick(int tag);
  void tbDocButtonClick(int tag);
  void sbCSClick(int tag);
  void sbAddrLstClick(int tag);
  void sbSubjectClick(int tag);
  void sbCadRegAddClick(int tag);
  void tbIspClick(int tag);
  void tbOksUsesClick(int tag);
  void sbBordersClick(int tag);
  void sbContOrgSprClick();
  void bbCadSprClick();
  void sbStoreSprClick();
  void sbZoneAuthoritySprClick();
  void sbOLDocImageClick();
  void llOLDocImageClearClick();
  void sbPlanClick();
  // "Отчет": the map-plan or the location description, as the title row's report kind says, with
  // the ticked sections, saved as "_Карта (план).xml" in the project folder and opened; false when
  // it was not made for a failure (a cancel is no failure).
  bool bbOkClick();

  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMain();
  void BuildBoundary();
  void BuildZonePage();
  void BuildParameterPages();
  void BuildBorders();
  void BuildClients();
  void BuildCad();
  void BuildDocuments();
  void BuildReport();
  void BuildSections(QWidget* side);

  void OpenDatasets();
  // The opening steps of FormShow.
  void OpenTitle();
  void OpenLists();
  void ShowSections();
  void SetListsFromTitle();
  // Stores an index of the title row and posts it at once.
  void StoreIndex(const char* column, int value);
  void PostTitle();
  bool TitleOpen() const;
  void ShowImageLabels();
  void ShowSection(QWidget* page);
  // Copies a directory row into the title row through the picker; posted on OK.
  void PickIntoTitle(const char* table, const std::vector<std::string>& fields, const std::vector<uint8_t>& index,
                     bool byName);
  void GeneratePassages();
  void ReloadBorders(int64_t key);

  TColumnBinder links;
  bool showing_ = false;  // FormShow sets the lists: their handlers store only when told
};

}  // namespace land_management
}  // namespace zemdesk
