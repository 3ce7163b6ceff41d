// The land-survey project's exchange package: the four title values the entry-boundaries document
// takes from the project's title row, checked and completed by the user, then the document with
// the project's source documents written into a new package folder, optionally signed and zipped.
#pragma once

#include <string>

#include "_common/packaging.h"
#include "land_management/land_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zemdesk::land_management {

class TfmPMXml : public TLandForm {
 public:
  TfmPMXml();
  ~TfmPMXml() override;

  std::string XmlPath;
  std::string AppliedFilesPath;
  TSignFiles SignFiles;
  bool CheckOK = false;

  TTitleRow& tabPM = row_;

  QLineEdit* edQuarterCad;
  QComboBox* cbPMMethod;
  QLabel* llPMNo;
  QLineEdit* edPMNo;
  QPlainTextEdit* mmTarget;
  QCheckBox *cbFolder, *cbSign, *cbZip;

  void FormShow() override;
  // `byUser`: the user picked an item, which is written to the row at once.
  void cbPMMethodChange(bool byUser);
  void bbOkClick();
  // One run of the writer over the project's title row into the package folder.
  void ExportProjectBoundaries(const std::string& Path, const std::string& AFPath, const std::string& GUID);

 protected:
  void BeforeClose() override;
};

}  // namespace zemdesk::land_management
