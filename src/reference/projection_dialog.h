// The window of a new project: the coordinate system of its layers, from the reference book's
// systems of the regions in use or as a clause of the user's; "Выбрать" creates the project
// folder and its database.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "_common/shown_form.h"
#include "zemdesk/cfg_base.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
class TQuery;
}  // namespace db

class TfmProjection : public TShownForm {
 public:
  TfmProjection();
  ~TfmProjection() override;

  std::string PrjPath;

  QRadioButton* rbList;
  QComboBox* cbList;
  QRadioButton* rbManual;
  QLineEdit* edManual;
  QToolButton* sbPrj;

  std::unique_ptr<db::TQuery> qCS;

  // "Выбрать": creates the project, then closes the window with OK in every case.
  void accept() override;
  void done(int result) override;

 protected:
  void FormShow() override;

 private:
  void FillList();
  void ListChange();
  void RadioChange();
  void PrjClick();
  void CreateProject();
  void WriteChosenSystem();
};

}  // namespace zemdesk
