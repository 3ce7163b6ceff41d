// The parcel information window: the descriptive data of one object of "Участки" (its row of
// Информация_о_участках and the rows hanging on it), with the editors of its linked records and
// lists. Changes are written as they are made; the window is left with "Закрыть".
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/column_binder.h"
#include "_common/shown_form.h"
#include "_common/gis/map_info.h"
#include "parcels/location.h"
#include "parcels/zu_info_visibility.h"
#include "zemdesk/cfg_base.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace zemdesk::db {
class TConnection;
class TDataSet;
class TQuery;
class TTable;
}  // namespace zemdesk::db
namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::parcels {

class TfmZUInfo : public TShownForm {
 public:
  TfmZUInfo();
  ~TfmZUInfo() override;

  std::string Kv, No, Tp, St;
  bool IsGKN = false;

  // The opening steps; an error is shown and the window stays in the state reached.
  void FormShow() override;
  void RefreshInfo();
  void ApplyVisibility();

  // The link pickers.
  void sbCategorySprClick();
  void sbUtilizationSprClick();
  void sbEncumbranceSprClick();
  void sbNaturalObjectSprClick();
  void sbLocationSprClick();
  // The right-holder buttons by tag: 0 add, 1 edit, 2 delete, 3 up, 4 down, 5 choose.
  void OwnerClick(int tag);
  void sbPrevSprClick();
  // The access buttons by tag: 1 add, 2 edit, 3 delete, 4 copy.
  void AccessClick(int tag);
  // The realty buttons by tag: 1 add, 2 edit, 3 delete, 4 pick from the register, 5 copy.
  void RealtyClick(int tag);

  int32_t ParcelID() const { return ParcelID_; }
  uint8_t XmlType() const { return XmlType_; }
  const std::string& PrjPath() const { return PrjPath_; }
  db::TTable& Info() { return *tabInfo; }
  db::TQuery& Owners() { return *qOwners; }

 protected:
  void done(int result) override;

 private:
  void BuildInfoTab();
  void BuildFormationTab();
  // The information tab a panel at a time, the formation tab a group of rows at a time.
  void BuildEZPanel(QWidget* page, QVBoxLayout& column);
  void BuildParcelPanel(QWidget* page, QVBoxLayout& column);
  void BuildFormulaPanel(QWidget* page, QVBoxLayout& column);
  void BuildEncumbrancePanel(QWidget* page, QVBoxLayout& column);
  void BuildZonePanel(QWidget* page, QVBoxLayout& column);
  void BuildLinkRows(QWidget* page, QGridLayout& grid, int& row);
  void BuildNumberRows(QWidget* page, QGridLayout& grid, int& row);
  QPushButton* Picker(QWidget* page, const char* name, const char* hint, void (TfmZUInfo::*handler)());
  void BuildOwnersTab();
  void BuildPrevTab();
  void BuildAccessTab();
  void BuildRealtyTab();
  QPushButton* CopyButton(QWidget* parent, const char* name, const char* hint, std::function<void()> copy);
  void CopyItem(const std::vector<std::string>& fields, const std::string& subTable);
  void CopyRow(db::TDataSet& dataset, const std::string& table, const std::vector<std::string>& fields,
               bool isParcelID);

  // The combo boxes of the row's own fields that keep a code or a number of their list.
  void BindRowCombos();
  void EditInfo();
  void SaveInfo();
  void SetKey(db::TDataSet& dataset) const;

  // Everything the window shows at opening, written nowhere meanwhile.
  void OpenWindow();
  void OpenConnections();
  void OpenInfoRow();
  void RenumberOwners();
  void ReopenOwners(const std::string& id);
  void ShowOwnerDocument();
  void FillKindCombo();
  void FillQuarterCombo();
  void ReloadGrids();
  // Opens an editor on a link column; true when it changed the link.
  bool PickLink(const char* column, const std::function<bool(std::string&)>& editor);
  // The numbers of the register layer's objects that intersect the object ("Select <what> from
  // <layer>, Участки ..."), trimmed.
  std::vector<std::string> IntersectingNumbers(const std::string& what, const std::string& layer);

  std::unique_ptr<db::TTable> tabInfo, tabPrev, tabAccess;
  std::unique_ptr<db::TQuery> qOwners, qRealty;
  int32_t ParcelID_ = 0;
  std::string PrjPath_;
  std::vector<std::string> LstName;
  uint8_t XmlType_ = 0;
  // The row's own fields shown by controls: loaded at opening, written into the row as edited.
  TColumnBinder info_{*this, nullptr};

  QTabWidget* pcMain;
  QWidget *tsInfo, *tsFormation, *tsOwners, *tsPrev, *tsAccess, *tsRealty;
  QWidget *pnEZ, *pnParcel, *pnFormula, *pnEncumbrance, *pnZone;
  QScrollArea *sbInfo, *sbFormation;
  QComboBox *cbName, *cbFormula, *cbCommonUse, *cbKvFact;
  QLabel *lbAreaGKN, *lbUtilizationDoc;
  QLineEdit *edAreaGKN, *edCategory, *edUtilization, *edForestUse, *edForestCategory, *edEncumbranceKind,
      *edServitude, *edRegBorder;
  QPlainTextEdit *mmAddress, *mmUtilizationDoc, *mmForestry, *mmEncumbrance;
  QLineEdit *edOwnerDoc, *edOwnerSeries, *edOwnerNumber, *edOwnerDate, *edOwnerOrgan;
  ui::TDBGrid *grOwners, *grPrev, *grAccess, *grRealty;
};

}  // namespace zemdesk::parcels
