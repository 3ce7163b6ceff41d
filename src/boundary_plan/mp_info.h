// The boundary-plan information dialog ("Информация о межевом плане"): the plan's title row
// `Титульный` edited in place, its customers, source documents, measuring instruments,
// geodetic points, coordinate systems, the engineer's conclusion and the list of parcels. There
// is no OK button: every change is written at once (the points also to the GIS), and the
// dialog is left with "Закрыть".
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/column_binder.h"
#include "_common/shown_form.h"
#include "_common/gis/map_info_fwd.h"
#include "parcels/ordered_list.h"
#include "reference/pickers.h"
#include "zemdesk/cfg_base.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace zemdesk {

namespace db {
class TClientDataSet;
class TConnection;
class TDataSet;
class TQuery;
class TTable;
class TValue;
}  // namespace db

namespace ui {
class TDateEdit;
class TDBGrid;
}  // namespace ui

namespace boundary_plan {

class TGeoPoints;

using TConnectionPtr = std::shared_ptr<db::TConnection>;

using parcels::TListAction;
using enum parcels::TListAction;

class TfmMPInfo : public TShownForm {
 public:
  TfmMPInfo();
  ~TfmMPInfo() override;

  std::string PrjPath;
  bool IsProcessing = false;

  std::unique_ptr<db::TTable> tabMP, tabDevices;
  std::unique_ptr<db::TQuery> qClients, qDocs, qCS, qParcels;
  std::unique_ptr<db::TClientDataSet> tabPoints;

  QTabWidget* pc;
  QWidget *tsBasic, *tsCad, *tsDocs, *tsDevices, *tsCoordSystems, *tsConclusion, *tsParcels;
  QComboBox *cbRegion, *cbMethod, *cbDogType;
  ui::TDateEdit *dtpBuiltDate, *dtpGeoDate, *dtDogDate;
  QLineEdit* edDocSearch;
  QPlainTextEdit *mmCause, *mmCadRes;
  ui::TDBGrid *grClients, *grDocs, *grDevices, *grPoints, *grCS, *grParcels;

  // Opening: connections, the title row and its lists, the point list, the other lists; an
  // error is logged and shown, and the dialog stays open with what was loaded.
  void FormShow() override;
  // Whatever closes the dialog: pending changes are posted, the lists closed.
  void FormClose();
  void pcChange();

  void cbRegionChange();
  void cbMethodChange();
  void cbDogTypeChange();
  void dtpBuiltDateChange();
  void dtpGeoDateChange();
  void bbCISprClick();
  void sbCauseSprClick();
  void sbCadResSprClick();
  void sbCadResSNILSClick();
  void sbCadResNoRegClick();
  void sbCadResDogClick();
  void sbCadResSROClick();
  void sbFormulaClick();
  void edDocSearchChange();

  // The list handlers; `tag` is one of TListAction (the instruments' pick is 3).
  void sbClientsClick(int tag);
  void sbDocClick(int tag);
  void sbDevClick(int tag);
  void sbCSClick(int tag);
  void sbParcelClick(int tag);
  void sbPointClick(int tag);

  void tabMPBeforePost(db::TDataSet& ds);
  void tabMPAfterPost(db::TDataSet& ds);

  void done(int result) override;

 private:
  void BuildBasic();
  void BuildCad();
  void BuildDocs();
  void BuildDevices();
  void BuildCoordSystems();
  void BuildConclusion();
  void BuildParcels();

  void Log(const std::string& line) const;
  // Puts the title row into edit state (appending it to an empty table).
  void EditTitle();
  // Sets one column of the title row and posts it.
  void SetTitle(const char* column, const db::TValue& value);
  // The conclusion's sentence at the caret (replacing the selection); the row is posted.
  void InsertConclusion(const std::string& sentence);
  void ShowDate(ui::TDateEdit& edit, const char* column, void (TfmMPInfo::*change)());

  std::unique_ptr<TGeoPoints> points_;
  TColumnBinder links;
};

}  // namespace boundary_plan
}  // namespace zemdesk
