// The export of the scheme of the new parcels on the cadastral plan as the register's
// "SchemaParcels" package: the attached images of the scheme, the package options and, on
// "Экспорт", the folder, the file, its schema check, signing, packing and the closing report.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "_common/packaging.h"
#include "zemdesk/cfg_base.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;

namespace zemdesk {

namespace db {
class TConnection;
class TTable;
class TQuery;
}  // namespace db

class TfmSKPTXml : public QDialog {
 public:
  TfmSKPTXml();
  ~TfmSKPTXml() override;

  std::string AppPath;
  TCfgBase CfgBase{};
  int32_t WinScale = 100;
  std::unique_ptr<TMapInfo> MI;
  std::string AppliedFilesDir;
  std::string xmlPath;
  std::string xmlName;
  std::string imgPath;
  TSignFiles SignList;
  bool CheckOK = true;

  QFileDialog* sd;
  QCheckBox* cbFolder;
  QCheckBox* cbSign;
  QCheckBox* cbZip;
  QPushButton* sbKPT;
  QLabel* llKPTInfo;
  QPushButton* bbOk;
  QPushButton* bbCancel;

  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;
  std::unique_ptr<db::TTable> tabTitle;
  std::unique_ptr<db::TQuery> qCS;

  // Opens the databases and counts the attached images; an error is shown and the form stays.
  void FormShow();
  void sbKPTClick();
  // Asks for the package folder and exports into it.
  void bbOkClick();
  // The export into the chosen folder, which must be new or empty; G is the package's GUID.
  void ExportTo(const std::string& folder, const std::string& G);
  void done(int result) override;

  // Checks the file against the schema; the first reason of a failure is shown in a plain box.
  static bool ValidateXml(const std::string& fileName, const std::string& schemaPath);

 private:
  void ShowCount(int32_t count);
  void Report();
};

}  // namespace zemdesk
