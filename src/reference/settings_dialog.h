// The program settings window: the rows of "Настройки" on its first page (saved whenever the
// window closes) and the regions the user works in on its second (saved at each tick), from
// where the address-directory update starts.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/shown_form.h"
#include "zemdesk/cfg_base.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace zemdesk::db {
class TConnection;
class TQuery;
}  // namespace zemdesk::db

namespace zemdesk::reference {

class TfmSettings : public TShownForm {
 public:
  TfmSettings();
  ~TfmSettings() override;

  // Fields of the dialog frame.

  bool IsProcessing = false;
  std::string LocalSrv;
  uint8_t ProgType = 0;
  std::string Version;

  std::shared_ptr<db::TConnection> con_d;
  std::unique_ptr<db::TQuery> qSettings;
  std::unique_ptr<db::TQuery> q;

  QPushButton* bbUpdate = nullptr;
  QTabWidget* pc = nullptr;
  QWidget* tsMain = nullptr;
  QWidget* tsRegionRF = nullptr;
  QLabel* llYear = nullptr;
  QComboBox* cbYear = nullptr;
  QLabel* llProjection = nullptr;
  QComboBox* cbProjection = nullptr;
  QLabel* llStyle = nullptr;
  QComboBox* cbStyle = nullptr;
  QLabel* llExportKind = nullptr;
  QComboBox* cbExportKind = nullptr;
  QLabel* llExportSize = nullptr;
  QComboBox* cbExportSize = nullptr;
  QCheckBox* cbExportPDF = nullptr;
  QLabel* llWinScale = nullptr;
  QSlider* tbWinScale = nullptr;
  QLabel* llWinScaliValue = nullptr;
  QLabel* llUslWidth = nullptr;
  QComboBox* cbUslWidth = nullptr;
  QLabel* llUslHeight = nullptr;
  QComboBox* cbUslHeight = nullptr;
  QCheckBox* cbKartaPlan = nullptr;
  QCheckBox* cbPPlan = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* cbUpdate = nullptr;
  QCheckBox* cbUpdateByProxy = nullptr;
  QLabel* llUpdateProxyName = nullptr;
  QLineEdit* edUpdateProxyName = nullptr;
  QLabel* llUpdateProxyPort = nullptr;
  QComboBox* cbUpdateProxyPort = nullptr;
  QLabel* llUpdateProxyUser = nullptr;
  QLineEdit* edUpdateProxyUser = nullptr;
  QLabel* llUpdateProxyPassword = nullptr;
  QLineEdit* edUpdateProxyPassword = nullptr;
  QLabel* llFiasContent = nullptr;
  QLabel* llFias = nullptr;
  QTreeWidget* lwReginRF = nullptr;

  void FormShow() override;
  void FormClose();
  void LoadSettings();
  void LoadRegions();
  void bbUpdateClick();
  void lwReginRFItemChecked(QTreeWidgetItem* item);
  void pcChange();
  void tbWinScaleChange();
  void cbUpdateByProxyClick();

 protected:
  void done(int result) override;

 private:
  void BuildMainPage();
  void BuildRegionPage();
  // Positions the query on the key's row; false when the table has none.
  bool FindKey(const std::string& key);
  // The key's caption and value; nothing when the key has no row.
  bool ReadKey(const std::string& key, std::string& caption, std::string& value);
  void SaveKey(const std::string& key, const std::string& value);
  void SaveProxyKeys();
  bool ForFullProgram() const { return ProgType == 1; }

  bool closed_ = false;
};

}  // namespace zemdesk::reference
