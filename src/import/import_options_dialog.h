// The options of one import run: which object groups go into which open GIS tables, whether
// the file becomes a source document, whether earlier objects are deleted, X and Y swapped,
// and how the vertices are numbered.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

namespace zemdesk::import {

class TfmImportDialog : public QDialog {
 public:
  explicit TfmImportDialog(QWidget* owner);

  QCheckBox *chBlock, *chParcel, *chPoint, *chOMS, *chBound, *chZone, *chCoastLine, *chOKS;
  QComboBox *cbBlock, *cbParcel, *cbSubParcel, *cbPoint, *cbOMS, *cbBound, *cbZone, *cbCoastLine, *cbOKS;
  QCheckBox *chInDoc, *chDelete, *chXY;
  QGroupBox* gbPoint;
  QRadioButton *rbPointSuNmb, *rbPointGeopoint, *rbPointAuto;

  // 1, 2 or 3 by the chosen numbering button.
  int PointNumbering() const;
  // The table the list shows; empty for none.
  static std::string TableOf(const QComboBox* list);

  void chParcelClick();
  void chPointClick();

 protected:
  void done(int result) override;

 private:
  void FormClose();
};

}  // namespace zemdesk::import
