/*
 * Shows the title block of the territory drawing, keeps it in the project's title row and draws
 * the plan from it. The constructor builds the controls group by group, then binds them to columns
 * and connects the buttons. Once the window is shown the row is opened and loaded; pickers put
 * reference values into the same row. OK posts the row and passes the open table, the legend
 * choice and the first page number to the report.
 */
#include "land_management/territory_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "_common/gis/map_info.h"
#include "_common/progress.h"
#include "_common/window_errors.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "reports/document_dialog.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/report.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {

using reports::RunDocument;

namespace {

using reports::NewEdit;
using reports::NewLabel;

constexpr const char* kDefaultHeader = "Чертеж межевания территории";

QToolButton* NewPicker(QWidget* parent, const char* name, int left, int top) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText("...");
  button->setToolTip("Выбрать из справочника");
  button->setGeometry(left, top, 23, 21);
  return button;
}

ui::TDateEdit* NewDate(QWidget* parent, const char* name, int left, int top) {
  auto* date = NewEdit<ui::TDateEdit>(parent, name, left, top, 130, 22);
  // The clear button is also what the keyboard shortcut in ConnectHandlers clicks, so both ways of
  // removing a date act alike.
  date->ClearButton()->setText("−");
  date->ClearButton()->setToolTip("Убрать дату");
  return date;
}

}  // namespace

TfmPMTDoc::TfmPMTDoc() {
  setObjectName("fmPMTDoc");
  setWindowTitle("Проект межевания территории");
  setWindowFlag(Qt::Tool);
  resize(470, 330);
  ui::SetFormFont(*this);

  BuildDrawingRows();
  // The person rows are built first, because their return value is the top from which the option
  // rows are placed.
  BuildOptionRows(BuildPersonRows());
  bbOk = new QPushButton("Проект", this);
  bbOk->setObjectName("bbOk");
  bbOk->setToolTip("Создать проект межевания");
  bbOk->setDefault(true);
  bbOk->setGeometry(290, 296, 82, 25);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(378, 296, 82, 25);
  // Binding and connecting come last: both use the control pointers, which have no value until the
  // build methods assign them.
  BindTitle();
  ConnectHandlers();
}

// The drawing's header, name and organisation.
void TfmPMTDoc::BuildDrawingRows() {
  NewLabel(this, "lbHeader", "Заголовок чертежа", 8, 10);
  edHeader = NewEdit<QLineEdit>(this, "edHeader", 130, 6, 330, 21);
  edHeader->setMaxLength(255);
  NewLabel(this, "lbName", "Название чертежа", 8, 38);
  edName = NewEdit<QLineEdit>(this, "edName", 130, 34, 330, 21);
  edName->setMaxLength(100);
  NewLabel(this, "lbOrg", "Организация", 8, 66);
  // The editor is narrower than the two above to leave room for the picker: 130 + 304 ends at 434,
  // and the button starts at 437.
  edOrg = NewEdit<QLineEdit>(this, "edOrg", 130, 62, 304, 21);
  edOrg->setMaxLength(255);
  sbOrgSpr = NewPicker(this, "sbOrgSpr", 437, 62);
}

// Who made, checked and controlled the drawing, each with a date; returns the top of the next row.
int TfmPMTDoc::BuildPersonRows() {
  // The table holds addresses of the member pointers, not the pointers themselves, since the loop
  // is what creates the controls and assigns the members.
  const struct {
    QLineEdit** edit;
    QToolButton** picker;
    ui::TDateEdit** date;
    const char* names[4];
    const char* label;
  } persons[] = {
      {&edBuild, &sbBuildSpr, &dtBuildDate, {"edBuild", "sbBuildSpr", "dtBuildDate", "lbBuild"}, "Разработал"},
      {&edCheck, &sbCheckSpr, &dtCheckDate, {"edCheck", "sbCheckSpr", "dtCheckDate", "lbCheck"}, "Проверил"},
      {&edControl, &sbControlSpr, &dtControlDate, {"edControl", "sbControlSpr", "dtControlDate", "lbControl"},
       "Котроль"},
  };
  int top = 96;
  for (const auto& p : persons) {
    QLabel* person = NewLabel(this, p.names[3], p.label, 8, top + 4);
    *p.edit = NewEdit<QLineEdit>(this, p.names[0], 130, top, 150, 21);
    person->setBuddy(*p.edit);
    (*p.edit)->setMaxLength(60);
    *p.picker = NewPicker(this, p.names[1], 283, top);
    // The label's name is derived from the person's, so "lbBuild" gives "lbBuildDate"; the
    // temporary string lives until the call returns. All three labels read the same, hence the
    // accessible name with the person's role on the date below.
    NewLabel(this, (std::string(p.names[3]) + "Date").c_str(), "Дата", 312, top + 4);
    *p.date = NewDate(this, p.names[2], 340, top);
    (*p.date)->setAccessibleName(QString("Дата (%1)").arg(p.label));
    // The rows stand at 96, 126 and 156, and 186 is returned. The option rows then put the page
    // number at 190 and the legend box at 220, clear of the buttons at 296.
    top += 30;
  }
  return top;
}

void TfmPMTDoc::BuildOptionRows(int top) {
  NewLabel(this, "lbPage", "Нумерация страниц с", 8, top + 8);
  edPage = NewEdit<QLineEdit>(this, "edPage", 130, top + 4, 60, 21);
  edPage->setText("1");
  NewLabel(this, "lbUslPlan", "Условные знаки плана", 8, top + 38);
  cbUslPlan = NewEdit<QComboBox>(this, "cbUslPlan", 130, top + 34, 330, 21);
  // The item's index goes to the report as the legend mode, so the order of these items is part of
  // the call to Scheme.
  cbUslPlan->addItems({"Условные знаки на первом листе", "Условные знаки на отдельном листе",
                       "Условные знаки на каждом листе", "Без условных знаков"});
  cbUslPlan->setCurrentIndex(0);
}

void TfmPMTDoc::BindTitle() {
  // The page number and the legend choice are not bound, so they are not kept in the title row and
  // start from their defaults in each new window.
  tabTitle.edits.Bind(edHeader, "Заголовок_чертежа");
  tabTitle.edits.Bind(edName, "Название_чертежа");
  tabTitle.edits.Bind(edOrg, "Организация");
  tabTitle.edits.Bind(edBuild, "Разработал");
  tabTitle.edits.Bind(dtBuildDate, "Разработал_дата");
  tabTitle.edits.Bind(edCheck, "Проверил");
  tabTitle.edits.Bind(dtCheckDate, "Проверил_дата");
  tabTitle.edits.Bind(edControl, "Контроль");
  tabTitle.edits.Bind(dtControlDate, "Контроль_дата");
}

void TfmPMTDoc::ConnectHandlers() {
  // The organisation by its column's name, a person by the engineers' book's second column.
  const auto picker = [this](QToolButton* button, const char* table, const char* field, bool byName) {
    // The inner lambdas copy the parameters, because they run long after picker has returned. The
    // table and field names are string literals, so the copied pointers stay valid.
    connect(button, &QToolButton::clicked, this, [=, this] {
      RunHandled([=, this] {
        if (byName) {
          PickIntoRow(table, {field}, reference::TFieldSerch::fsByName);
        } else {
          // The index list names the source column by position, as a person's field in the title
          // row is not called what the engineers' book calls it. The organisation goes by name and
          // needs no list.
          PickIntoRow(table, {field}, reference::TFieldSerch::fsByIndex, {1});
        }
      });
    });
  };
  picker(sbOrgSpr, "Организации", "Организация", true);
  picker(sbBuildSpr, "Кадастровые_инженеры", "Разработал", false);
  picker(sbCheckSpr, "Кадастровые_инженеры", "Проверил", false);
  picker(sbControlSpr, "Кадастровые_инженеры", "Контроль", false);
  for (ui::TDateEdit* date : {dtBuildDate, dtCheckDate, dtControlDate}) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), date);
    // The shortcut works only while the focus is in its own date field. With window-wide scope the
    // three equal key sequences would be ambiguous and none would clear its date.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, date->ClearButton(), &QToolButton::click);
  }
  connect(bbOk, &QPushButton::clicked, this, [this] { EndWithDocument([this] { return bbOkClick(); }); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmPMTDoc::~TfmPMTDoc() = default;

void TfmPMTDoc::FormShow() {
  // The row has to be open and loaded before the header is tested for emptiness below, or a stored
  // header would be taken for a missing one.
  OpenDatabases(reports::ProjectFolder(*MI), "Титульный_проект");
  MI->SetCoordSys("Table", "Участки");
  // An empty header is offered as if typed: it is kept with the rest on OK.
  if (edHeader->text().isEmpty()) edHeader->setText(kDefaultHeader);
  edName->setFocus();
}

bool TfmPMTDoc::bbOkClick() {
  RequireShown();
  // Posting first means the table handed to Scheme holds what the controls show, and the title
  // block is kept even if the drawing is then stopped.
  tabTitle.Post();
  // The four items give 0 to 3, which fits the byte that Scheme is given.
  const uint8_t legend = static_cast<uint8_t>(cbUslPlan->currentIndex());
  const std::string firstPage = edPage->text().toStdString();
  const reports::TDocumentOutcome outcome = RunDocument(
      *MI, std::make_unique<reports::TReport>(MI.get(), con, conSpr, CfgBase, AppPath, reports::kBlankCommon),
      {.projectFolder = PrjPath,
       .fileName = "_Проект межевания территории.xml",
       .caption = "Формирование проекта межевания территории",
       .start = "Создание проекта межевания территории..."},
      [&](reports::TReport& report) {
        const int32_t front = MI->FrontWindow();
        // With no window open FrontWindow gives 0, and there is nothing to restore.
        if (front > 0) MI->SetWindow(front, "Restore");
        // A true answer ends the work before anything is drawn, and the false returned here tells
        // RunDocument so.
        if (UpdateProgressWindow(report.PBHandle, "", "\r\nСоздание проектного плана территории...", 0, 1,
                                 report.PBPosTotal, report.PBMaxTotal)) {
          return false;
        }
        report.Scheme(5, legend, false, false, 0, 0, "", "", "", firstPage, &tabTitle.Table());
        // The total moves on only after the drawing is done, so the progress shown above still
        // counts this step as ahead.
        ++report.PBPosTotal;
        return true;
      });
  return reports::Answered(outcome);
}

}  // namespace zemdesk::land_management

ZD_EXPORT uint8_t ProjectTerDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  return zemdesk::land_management::RunLandDialog<zemdesk::land_management::TfmPMTDoc>(automation, owner, folder);
}
