// The import window: one register cadastral file opened, its objects as a tree with a property
// panel, the parcels narrowed by a text filter, and the import of the chosen groups into GIS
// tables open in the host.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/shown_form.h"
#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "import/import_document.h"
#include "import/import_tree.h"
#include "platform/fs/private_folder.h"
#include "zemdesk/cfg_base.h"

class QFileDialog;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace zemdesk::import {

class TfmImport : public TShownForm {
 public:
  TfmImport();
  ~TfmImport() override;

  // Where the interchange files of the geometry go: a folder of this window alone.
  std::unique_ptr<fs::TPrivateFolder> TempFolder;
  std::string TempDir;
  int32_t ProgType = 0;
  // The folder the log lines go to, as the caller gave it.
  std::string LogFolder;

  TImportDocument Document;
  // The name of the file shown, without its folder; empty before one is shown.
  std::string FileName;
  // The parcel filter as typed, upper-cased; empty for none.
  std::string Filter;
  bool TreeBuilding = false;
  // True while the writers run: open, import, filter and closing wait for them.
  bool Importing = false;
  TImportTree Tree;

  QToolButton* sbOpen;
  QToolButton* sbImport;
  QLineEdit* edFilter;
  QToolButton* sbFilter;
  QToolButton* sbFilterClear;
  QTreeWidget* tv;
  QLabel *llKind, *llFileName, *llNumber, *llDate, *llOrganization, *llCoordSys;
  QWidget *sbParcel, *sbSubParcel, *sbOMSPoint, *sbNone;
  QLineEdit *edPCadastral, *edPreceding, *edPDate, *edPState, *edPKLADR, *edPOKATO, *edPArea, *edPInnccuracy,
      *edPCategory, *edPCost;
  QPlainTextEdit *mmPAddr, *mmPElaboration, *mmPUtilizationCode, *mmPUtilizationDoc, *mmPEncumbranceCode,
      *mmPEncumbranceDoc;
  QLineEdit *edSPCadastral, *edSPArea;
  QPlainTextEdit *mmSPEncumbranceCode, *mmSPEncumbranceDoc;
  QLineEdit *edOMSName, *edOMSClass, *edOMSX, *edOMSY;
  QLabel* llStatus;
  QProgressBar* pb;
  QFileDialog* od;

  void Log(const std::string& message) const;
  // Opens the file as the open button does once the user has chosen it.
  void OpenFile(const std::string& path);
  void BuildObjectTree();
  void ClearObjectTree();
  // The tree node a tree item stands for.
  TObjectNode* NodeOf(const QTreeWidgetItem* item) const;

  void sbOpenClick();
  void sbImportClick();
  void sbFilterClick();
  void sbFilterClearClick();
  void tvChange();

 protected:
  void done(int result) override;
  void reject() override;

 private:
  // The window laid out a part at a time, from the tool bar down.
  QHBoxLayout* NewToolBar();
  void BuildTree(QWidget* splitter);
  // The file's header and the property panels, one of which shows the chosen object.
  void BuildProperties(QWidget* splitter);
  QFormLayout* NewFileHeader(QWidget* right);
  void BuildParcelPanel(QWidget* panels);
  void BuildSubParcelPanel(QWidget* panels);
  void BuildOMSPointPanel(QWidget* panels);
  void BuildStatus(QVBoxLayout* layout);
  void BuildOpenDialog();
  void ConnectControls();
  void FormShow() override;
  void FormClose();
  void EnableImport(bool enabled);
  void ShowPanel(QWidget* panel);
  QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, TObjectNode& node, bool group);
  // Marks the tree nodes selected in the window, for the writers.
  void TakeSelection();
  bool closed_ = false;
};

}  // namespace zemdesk::import
