/*
 * Carries the common course of a document dialog: one row of a project table is edited, saved and
 * used to build the document. Derived forms lay out and bind their controls in the constructor;
 * FormShow then opens both databases and the row and loads the edits. OK stores and posts the row
 * before Builder reads it, and the dialog closes only if the document was delivered. Either way of
 * closing ends in done, which drops unposted changes and releases the row and the connections.
 */
#include "reports/document_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "_common/gis/map_info.h"
#include "_common/window_errors.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "reference/pickers.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The book's posts are written over several lines; the documents print them on one.
std::string OnOneLine(std::string text) {
  // The search resumes just past the space put in, so "a\r\nb\r\nc" becomes "a b c".
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1)) {
    text.replace(at, 2, " ");
  }
  return text;
}

}  // namespace

QLabel* NewLabel(QWidget* parent, const char* name, const char* text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(left, top);
  label->adjustSize();
  return label;
}

TGeneralDocumentForm::TGeneralDocumentForm(std::string caption, int width, int height, TDocumentKind kind)
    : kind_(std::move(kind)) {
  setWindowTitle(Q(caption));
  setFixedSize(width, height);
  ui::SetFormFont(*this);

  bbCISpr = new QToolButton(this);
  bbCISpr->setObjectName("bbCISpr");
  bbCISpr->setText("...");
  bbOk = new QPushButton("Создать", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");

  connect(bbCISpr, &QToolButton::clicked, this, [this] { RunHandled([this] { bbCISprClick(); }); });
  // The signal is tied to QDialog::accept, but the call is virtual, so a click runs this form's
  // own accept.
  connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TGeneralDocumentForm::~TGeneralDocumentForm() = default;

// Builds the person's controls from the layout's positions and names, and binds them to the row's
// columns. It belongs in the derived constructor, because FormShow loads only what is bound by
// then.
TGeneralDocumentForm::TPersonPanel TGeneralDocumentForm::NewPersonPanel(const TPersonLayout& layout) {
  QLabel* title = NewLabel(this, "Label4", layout.title, layout.titleLeft, layout.titleTop);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  // Sized again because bold text is wider than the text NewLabel measured.
  title->adjustSize();
  bbCISpr->setGeometry(layout.buttonLeft, layout.buttonTop, 36, 22);

  TPersonPanel p{};
  p.panel = new QFrame(this);
  p.panel->setObjectName(layout.names[0]);
  p.panel->setFrameStyle(layout.frameStyle);
  p.panel->setGeometry(layout.panelLeft, layout.panelTop, layout.panelWidth, layout.panelHeight);
  NewLabel(p.panel, "Label7", "ФИО получателя", 8, 12);
  p.surname = NewEdit<QLineEdit>(p.panel, layout.names[1], 100, 10, 117, 19);
  p.name = NewEdit<QLineEdit>(p.panel, layout.names[2], 219, 10, 107, 19);
  p.patronymic = NewEdit<QLineEdit>(p.panel, layout.names[3], 328, 10, 111, 19);
  NewLabel(p.panel, "Label13", "Должность", 10, 38);
  p.post = NewEdit<QPlainTextEdit>(p.panel, layout.names[4], 100, 35, 339, 19);
  p.post->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  p.post->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  p.surname->setMaxLength(255);
  p.name->setMaxLength(100);
  p.patronymic->setMaxLength(100);

  setTabOrder(bbOk, bbCancel);
  setTabOrder(bbCancel, p.panel);
  setTabOrder(p.surname, p.name);
  setTabOrder(p.name, p.patronymic);
  setTabOrder(p.patronymic, p.post);
  edits.Bind(p.surname, "КИ_Фамилия");
  edits.Bind(p.name, "КИ_Имя");
  edits.Bind(p.patronymic, "КИ_Отчество");
  edits.Bind(p.post, "КИ_Должность");
  return p;
}

db::TTable& TGeneralDocumentForm::Row() const {
  // Turns use before FormShow or after done into a readable error in place of a null dereference.
  if (!row_ || !row_->Active()) throw std::runtime_error("Таблица " + kind_.tableName + " не открыта.");
  return *row_;
}

// Reads the row, not the edits, so what the user typed counts only after edits.Store.
std::string TGeneralDocumentForm::PersonShortName() const {
  const db::TTable& row = Row();
  return ShortName(row.FieldByName("КИ_Фамилия").AsString(), row.FieldByName("КИ_Имя").AsString(),
                         row.FieldByName("КИ_Отчество").AsString());
}

void TGeneralDocumentForm::FormShow() {
  PrjPath = ProjectFolder(*MI);
  conSpr = OpenDatabase(AppPath, "Справочники.mdb");
  con = OpenDatabase(PrjPath, "Проект.mdb");
  row_ = std::make_unique<db::TTable>(con, kind_.tableName);
  row_->Open();
  const bool isNew = row_->IsEmpty();
  // The table serves as a single record: an empty one gets a new row, otherwise the first row is
  // edited. Neither is written until Post.
  if (isNew) {
    row_->Append();
  } else {
    row_->First();
    row_->Edit();
  }
  edits.SetDataSet(row_.get());
  edits.Load();
  RowOpened(isNew);
}

void TGeneralDocumentForm::bbCISprClick() {
  db::TTable& row = Row();
  // Typed text goes to the row first; otherwise the Load at the end would overwrite entries the
  // picker does not touch.
  edits.Store();
  std::vector<db::TField> fields;
  for (const std::string& name : kind_.pickedFields) fields.push_back(row.FieldByName(name));
  reference::TSprSource source;
  source.MI = MI.get();
  source.owner = this;
  source.folder = AppPath;
  source.tableName = "Кадастровые_инженеры";
  source.con = conSpr;
  // Without a choice the method ends here, and the edits still show what was typed.
  if (!reference::SelectSprFields(reference::TFieldSerch::fsByName, source, fields, {})) return;
  const db::TField post = row.FieldByName("КИ_Должность");
  if (!post.IsNull()) post.SetAsString(OnOneLine(post.AsString()));
  // Runs before Load, so that whatever a derived form changes in the row also reaches the edits.
  PersonPicked();
  edits.Load();
}

void TGeneralDocumentForm::accept() {
  RunHandled([this] {
    // When bbOkClick returns false the dialog stays open with its entries.
    if (bbOkClick()) QDialog::accept();
  });
}

bool TGeneralDocumentForm::bbOkClick() {
  RequireShown();
  db::TTable& row = Row();
  edits.Store();
  // Posted before Builder, which reads the row. The entries therefore stay saved even if the
  // document is not delivered.
  row.Post();
  const std::function<void(TReport&)> build = Builder();
  const TDocumentOutcome outcome =
      RunDocument(*MI, std::make_unique<TReport>(MI.get(), con, conSpr, CfgBase, AppPath, kBlankCommon),
                  {.projectFolder = PrjPath,
                   .fileName = kind_.fileName,
                   .caption = kind_.progressCaption,
                   .totalMax = 10,
                   .timeLine = TTimeLine::Never,
                   .parcels = kind_.parcels},
                  [&](TReport& report) {
                    build(report);
                    return true;
                  });
  return outcome == TDocumentOutcome::Delivered;
}

// Both accept and reject come through here. A row still being edited or appended is cancelled, so
// a dismissed dialog leaves no new row behind.
void TGeneralDocumentForm::done(int result) {
  RunHandled([this] {
    if (row_ && row_->Active()) {
      if (row_->State() != db::TDataSetState::dsBrowse) row_->Cancel();
      row_->Close();
    }
    // The edits let go of the row before it is destroyed, and the row goes before the connection
    // it was opened on.
    edits.SetDataSet(nullptr);
    row_.reset();
    con.reset();
    conSpr.reset();
  });
  QDialog::done(result);
}

}  // namespace zemdesk::reports
