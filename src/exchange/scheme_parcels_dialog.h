// The export of the scheme of the new parcels on the cadastral plan as the register's
// "SchemaParcels" package: the attached images of the scheme, the package options and, on
// "Экспорт", the folder, the file, its schema check, signing, packing and the closing report.
#pragma once

#include <string>

#include "_common/packaging.h"
#include "reports/scheme_kpt_form.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;

namespace zemdesk {

class TfmSKPTXml : public TSchemeKPTForm {
 public:
  TfmSKPTXml();
  ~TfmSKPTXml() override;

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

  // Opens the databases and counts the attached images; an error is shown and the form stays.
  void FormShow() override;
  void sbKPTClick();
  // Asks for the package folder and exports into it.
  void bbOkClick();
  // The export into the chosen folder, which must be new or empty; G is the package's GUID.
  void ExportTo(const std::string& folder, const std::string& G);

  // Checks the file against the schema; the first reason of a failure is shown in a plain box.
  static bool ValidateXml(const std::string& fileName, const std::string& schemaPath);

 private:
  void ShowCount(int32_t count);
  void Report();
};

}  // namespace zemdesk
