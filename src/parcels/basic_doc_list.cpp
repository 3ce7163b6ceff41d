#include "parcels/basic_doc_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "_common/next_nn.h"
#include "parcels/basic_doc_edit.h"
#include "parcels/document_copy.h"
#include "parcels/focus_back.h"
#include "parcels/library_list_frame.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"
#include "reference/window_errors.h"

namespace zemdesk::parcels {

namespace {

const char* const kList =
    "Select b.ID, IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, d.ID, NameDoc, Series, "
    "Number, DateDoc From Basic_Documents b Left Join Documents d On b.Document_ID = d.ID";

}  // namespace

TfmSprBasicDocs::TfmSprBasicDocs(QWidget* owner, std::shared_ptr<db::TConnection> con,
                                 std::shared_ptr<db::TConnection> con_src, int32_t winScale)
    : QDialog(owner),
      con(std::move(con)),
      con_src(std::move(con_src)),
      WinScale(winScale),
      q(std::make_unique<db::TQuery>(this->con)) {
  setObjectName("fmSprBasicDocs");
  setWindowTitle("Перечень исходных документов");
  resize(640, 400);
  QHBoxLayout* tools = LibraryTools(this, [this](int tag) { ToolClick(tag); });
  q->SetUpdateTable("Basic_Documents");
  grid_ = new ui::TDBGrid(*q, this);
  grid_->setObjectName("DBGrid1");
  grid_->SetMultiSelect(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  std::vector<ui::TGridColumn> columns;
  for (const auto& [field, title] : {std::pair{1, "Прил"}, {2, "Док"}, {8, "Наименование"}, {9, "Серия"},
                                     {10, "Номер"}, {11, "Дата выдачи"}}) {
    ui::TGridColumn column;
    column.field = field;
    column.title = title;
    column.readOnly = true;
    column.fit = field == 8;
    columns.push_back(column);
  }
  grid_->SetColumns(columns);
  grid_->SetFitColumns(true);
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { reference::RunHandled([this] { ToolClick(1); }); });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Фильтр", this));
  edFilter = new QLineEdit(this);
  edFilter->setObjectName("edFilter");
  bottom->addWidget(edFilter);
  auto* clear = new QToolButton(this);
  clear->setObjectName("sbClear");
  clear->setText("X");
  bottom->addWidget(clear);
  AddLibrarySelect(this, bottom, [this] { bbSelectClick(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(grid_);
  layout->addLayout(bottom);
  connect(edFilter, &QLineEdit::textChanged, this, [this] { reference::RunHandled([this] { ApplyFilter(); }); });
  connect(clear, &QToolButton::clicked, edFilter, &QLineEdit::clear);
}

TfmSprBasicDocs::~TfmSprBasicDocs() = default;

void TfmSprBasicDocs::FormShow() {
  ApplyFilter();
  grid_->setFocus();
}

void TfmSprBasicDocs::Reopen(const std::string& id) {
  grid_->clearSelection();
  const std::string text = edFilter->text().toStdString();
  // The typed text is a parameter: quotes in it are searched for, never run.
  q->SetSQL(text.empty() ? std::string(kList) : std::string(kList) + " Where NameDoc Like :Mask");
  if (!text.empty()) q->SetParam("Mask", db::TValue("%" + text + "%"));
  q->Open();
  if (!id.empty()) q->Locate("ID", IdValue(id));
  grid_->Reload();
  if (!q->IsEmpty()) grid_->SelectRecNo(q->RecNo());
}

void TfmSprBasicDocs::ApplyFilter() {
  Reopen({});
}

void TfmSprBasicDocs::ToolClick(int tag) {
  if (tag != 0 && q->IsEmpty()) return;
  if (tag == 2) {
    // The entry only: its document may be cited elsewhere in the library.
    if (DeleteLibraryRow(con, "Basic_Documents", q->Field(0).Value())) Reopen({});
    return;
  }
  std::string id = tag == 0 ? std::string() : q->Field(0).AsString();
  if (EditBasicDocument(this, con, con, id, WinScale)) Reopen(id);
}

void TfmSprBasicDocs::CopyEntry(const std::string& documentId) {
  const db::TValue newId = CopyDocument(con, con_src, documentId, true);
  db::TQuery insert(con_src);
  insert.SetSQL("Insert Into Basic_Documents (IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, "
                "Nn) Values (:IsAppendix, :IsInputData, :Document_ID, :Scale, :Date_Create, :Date_Update, :Nn)");
  for (const char* f : {"IsAppendix", "IsInputData", "Scale", "Date_Create", "Date_Update"})
    insert.SetParam(f, q->FieldByName(f).Value());
  insert.SetParam("Document_ID", newId);
  insert.SetParam("Nn", db::TValue(NextNn(con_src, "Basic_Documents")));
  insert.ExecSQL();
}

void TfmSprBasicDocs::bbSelectClick() {
  grid_->setUpdatesEnabled(false);
  struct TRedraw {
    QWidget* grid;
    ~TRedraw() { grid->setUpdatesEnabled(true); }
  } redraw{grid_};
  for (int recNo : grid_->SelectedRecNos()) {
    q->SetRecNo(recNo);
    CopyEntry(q->FieldByName("Document_ID").AsString());
  }
}

bool SelectBasicDocuments(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                          const std::shared_ptr<db::TConnection>& con_src, int32_t winScale) {
  TFocusBack focusBack(owner);
  TfmSprBasicDocs form(owner, con, con_src, winScale);
  ui::ScaleForm(form, winScale);
  form.FormShow();
  const bool ok = ui::ExecModal(form) == QDialog::Accepted;
  form.Query().Close();
  return ok;
}

}  // namespace zemdesk::parcels
