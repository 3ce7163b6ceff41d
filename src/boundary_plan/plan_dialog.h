// The boundary plan's window: the engineer picks the sections of the plan, "Создать" builds them
// in document order into "_Межевой план.xml" of the project folder and opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info_fwd.h"
#include "_common/shown_form.h"
#include "zemdesk/cfg_base.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zemdesk {

namespace db {
class TConnection;
class TQuery;
class TTable;
}  // namespace db

namespace reports {
class TReport;
struct TSection;
}  // namespace reports

namespace ui {
class TCheckListBox;
class TRadioGroup;
}  // namespace ui

namespace boundary_plan {

// The items of the section list, by their index in it.
enum TPlanItem : int {
  piTitle = 0,
  piBasicData,
  piGeoData,
  piNewData,
  piChangeData,
  piAccurateData,
  piAdjacentData,
  piPartsData,
  piCadResume,
  piSchemeGeo,
  piSchemeDisposition,
  piDrawing,
  piAct,
  piAbris,
  piCount
};

// The items in the order of the document: the outlines come before the agreement act.
inline constexpr TPlanItem kDocumentOrder[piCount] = {
    piTitle,        piBasicData,    piGeoData,  piNewData,           piChangeData, piAccurateData, piAdjacentData,
    piPartsData,    piCadResume,    piSchemeGeo, piSchemeDisposition, piDrawing,    piAbris,        piAct};

class TfmMPDoc : public TShownForm {
 public:
  TfmMPDoc();
  ~TfmMPDoc() override;

  std::string PrjPath;

  std::unique_ptr<db::TTable> tabMP;
  std::unique_ptr<db::TQuery> qClients;
  std::unique_ptr<db::TQuery> qDocs;
  std::unique_ptr<db::TTable> tabDevices;
  std::unique_ptr<db::TQuery> qCS;
  std::unique_ptr<db::TQuery> q;

  QTabWidget* pc;
  QToolButton* cbCheckAll;
  QToolButton* cbCheckNone;
  ui::TCheckListBox* clb;
  ui::TRadioGroup* rgActKind;
  QComboBox* cbUslGeo;
  QComboBox* cbUslUsm;
  QComboBox* cbUslUchPlan;

  void FormShow() override;
  void cbCheckClick(int tag);
  void clbDblClick(int index);
  // False when the document was not made for a failure (a cancel is no failure).
  bool bbOkClick();
  // Whatever closes the window: the data sets closed, the choices stored, the databases closed.
  void done(int result) override;

  // The sections in document order, each with its progress text, its tick and its builder; an
  // item whose builder is empty adds nothing to the document.
  std::vector<reports::TSection> Sections();

 private:
  void OfferSections();
  // The builder of one item, empty for none.
  std::function<void(reports::TReport&)> Builder(TPlanItem item);
  // The conclusion as the title row keeps it, control characters other than line breaks as
  // blanks.
  std::string CadResumeText() const;
  // The engineer as the act names him: surname and initials from the title row.
  std::string EngineerName() const;

  bool closed_ = false;
  // The last plan was not made: its box told the cause, a database that refused it among them.
  bool notMade_ = false;
};

}  // namespace boundary_plan
}  // namespace zemdesk
