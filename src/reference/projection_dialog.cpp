#include "reference/projection_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/result_buffers.h"
#include "_common/settings.h"
#include "_common/window_errors.h"
#include "platform/db/query.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "reference/coord_systems.h"
#include "reference/projection_clause.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {

TfmProjection::TfmProjection() {
  setObjectName("fmProjection");
  setWindowTitle("Выбор проекции слоев");
  setFixedSize(464, 142);

  rbList = new QRadioButton("Выбрать из списка", this);
  rbList->setObjectName("rbList");
  rbList->setGeometry(8, 6, 200, 19);
  rbList->setChecked(true);
  cbList = new QComboBox(this);
  cbList->setObjectName("cbList");
  cbList->setGeometry(8, 26, 448, 22);
  cbList->setMaxVisibleItems(20);

  rbManual = new QRadioButton("Выбрать в ручную", this);
  rbManual->setObjectName("rbManual");
  rbManual->setGeometry(8, 56, 200, 19);
  edManual = new QLineEdit(this);
  edManual->setObjectName("edManual");
  edManual->setGeometry(8, 76, 421, 22);
  sbPrj = new QToolButton(this);
  sbPrj->setObjectName("sbPrj");
  sbPrj->setText("...");
  sbPrj->setToolTip("Выбрать проекцию");
  sbPrj->setGeometry(434, 76, 22, 22);

  bbOk = new QPushButton("Выбрать", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setGeometry(292, 110, 80, 25);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(376, 110, 80, 25);

  connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(sbPrj, &QToolButton::clicked, this, [this] { PrjClick(); });
  connect(rbList, &QRadioButton::toggled, this, [this] { RadioChange(); });
}

TfmProjection::~TfmProjection() = default;

void TfmProjection::FormShow() {
  // After a failed list the window still opens: the settings' clause and the manual choice remain.
  RunHandled([this] { FillList(); });
  rbList->setEnabled(cbList->count() > 0);
  // Without systems to choose from, the manual choice is the only one that works.
  if (cbList->count() == 0) rbManual->setChecked(true);
  if (edManual->text().isEmpty()) {
    edManual->setText(QString::fromStdString(text::AnsiToUtf8(CfgFieldText(CfgBase.projection, sizeof CfgBase.projection))));
  }
  RadioChange();
}

void TfmProjection::FillList() {
  conSpr = std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb"));
  cbList->clear();
  qCS = std::make_unique<db::TQuery>(conSpr);
  qCS->SetSQL(
      "Select cs.ID, cs.SRF, cs.Content, CsZone, Projection\r\n"
      "From CoordSystems cs, dRegionsRF r\r\n"
      "Where r.ID = cs.SRF and r.Used");
  qCS->Open();
  for (qCS->First(); !qCS->Eof(); qCS->Next()) {
    cbList->addItem(QString::fromStdString(
        text::Format("%s - %s", {qCS->FieldByName("ID").AsString(), qCS->FieldByName("Content").AsString()})));
  }
  if (cbList->count() == 0) return;
  cbList->setCurrentIndex(0);
  ListChange();
  connect(cbList, &QComboBox::currentIndexChanged, this, [this] { ListChange(); });
}

void TfmProjection::ListChange() {
  if (!qCS || cbList->currentIndex() < 0) return;
  const std::string item = cbList->currentText().toStdString();
  const std::string code = item.substr(0, item.find(" - "));
  if (!qCS->Locate("ID", db::TValue(code))) return;
  edManual->setText(QString::fromStdString(qCS->FieldByName("Projection").AsString()));
}

void TfmProjection::RadioChange() {
  const bool manual = rbManual->isChecked();
  edManual->setEnabled(manual);
  sbPrj->setEnabled(manual);
  cbList->setEnabled(!manual);
  if (!manual) ListChange();
}

void TfmProjection::PrjClick() {
  const std::string chosen = MI->ChooseProjection(ui::OwnerWindow(), "", true);
  if (chosen.empty()) return;
  edManual->setText(QString::fromStdString(ClauseWithoutKeyword(chosen)));
}

void TfmProjection::accept() {
  RunHandled([this] { CreateProject(); });
  QDialog::accept();
}

void TfmProjection::CreateProject() {
  // An existing folder is an existing project: it is never overwritten.
  if (fs::DirectoryExists(PrjPath) || fs::FileExists(PrjPath) || !MakeDirectory(PrjPath)) return;
  std::error_code ignored;
  std::filesystem::copy_file(fs::NativePath(AppPath + "Проект_шаблон.mdb"),
                             fs::NativePath(text::Format("%s\\%s", {PrjPath, "Проект.mdb"})),
                             std::filesystem::copy_options::overwrite_existing, ignored);
  if (rbList->isChecked() && qCS && !qCS->IsEmpty()) WriteChosenSystem();
}

void TfmProjection::WriteChosenSystem() {
  const auto con = std::make_shared<db::TConnection>(ConnectionString(PrjPath, "Проект.mdb"));
  const db::TValue srf = qCS->FieldByName("SRF").Value();
  for (const char* table : {"Титульный", "Титульный_картаплан", "Титульный_проект"}) {
    db::TQuery q(con);
    q.SetSQL(text::Format("Insert Into %s (SRF) Values(:SRF)", {table}));
    q.SetParam("SRF", srf);
    q.ExecSQL();
  }
  db::TQuery q(con);
  q.SetSQL("Select ID, SRF, Content, CsZone, Projection From CoordSystems");
  q.Open();
  q.Insert();
  CopyCoordSystem(*qCS, q);
  q.Post();
  q.Close();
}

void TfmProjection::done(int result) {
  QDialog::done(result);
  qCS.reset();
  conSpr.reset();
}

}  // namespace zemdesk

ZD_EXPORT const char* ProjectionDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder,
                                       const char* projectFolder) {
  using zemdesk::TResultBuffer;
  zemdesk::ClearResultBuffer(TResultBuffer::rbDialog);
  const char* emptied = zemdesk::ReturnText(TResultBuffer::rbDialog, "");
  return zemdesk::GuardExport<const char*>(emptied, [&] {
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    const std::string project = zemdesk::text::FromAnsiArg(projectFolder);
    std::string clause;
    const bool ok = zemdesk::RunDialogFrame<zemdesk::TfmProjection>(
        call, {}, [&](zemdesk::TfmProjection& form) { form.PrjPath = project; },
        [&](zemdesk::TfmProjection& form) { clause = "CoordSys " + form.edManual->text().toStdString(); });
    return ok ? zemdesk::ReturnText(TResultBuffer::rbDialog, clause) : emptied;
  });
}
