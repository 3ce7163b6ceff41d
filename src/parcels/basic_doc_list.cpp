/*
 * Supplies the Basic_Documents part of the library list: grid columns, query, editing of an entry
 * and its copying. Typing in the filter reopens the list, and SetListSQL builds the statement from
 * the filter's current text. CopyEntry reads the current row of `q`; `con` is the library and
 * `con_src`, despite its name, is the project that receives the copies.
 */
#include "parcels/basic_doc_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "_common/next_nn.h"
#include "_common/window_errors.h"
#include "parcels/basic_doc_edit.h"
#include "parcels/document_copy.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {

TfmSprBasicDocs::TfmSprBasicDocs(QWidget* owner, std::shared_ptr<db::TConnection> con,
                                 std::shared_ptr<db::TConnection> con_src, int32_t winScale)
    : TLibraryList(owner, std::move(con), std::move(con_src), winScale, "Basic_Documents") {
  setObjectName("fmSprBasicDocs");
  setWindowTitle("Перечень исходных документов");
  resize(640, 400);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  std::vector<ui::TGridColumn> columns;
  // The numbers are zero-based positions in the select list of kBasicDocumentsSql: b.ID is 0,
  // IsAppendix 1, d.ID 7, NameDoc 8 and DateDoc 11. Reordering that list means renumbering here.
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
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Фильтр", this));
  edFilter = new QLineEdit(this);
  edFilter->setObjectName("edFilter");
  bottom->addWidget(edFilter);
  auto* clear = new QToolButton(this);
  clear->setObjectName("sbClear");
  clear->setText("X");
  bottom->addWidget(clear);
  LayOut(bottom);
  connect(edFilter, &QLineEdit::textChanged, this, [this] { RunHandled([this] { ApplyFilter(); }); });
  // Clearing the text emits textChanged, so the button refreshes the list by the same path as
  // typing.
  connect(clear, &QToolButton::clicked, edFilter, &QLineEdit::clear);
}

void TfmSprBasicDocs::SetListSQL() {
  const std::string text = edFilter->text().toStdString();
  // The typed text is a parameter: quotes in it are searched for, never run.
  q->SetSQL(text.empty() ? std::string(kBasicDocumentsSql) : std::string(kBasicDocumentsSql) + " Where NameDoc Like :Mask");
  // Typing "акт" searches for "%акт%", that is, anywhere in the name. Entries without a document
  // row have a null NameDoc and drop out as soon as a filter is set.
  if (!text.empty()) q->SetParam("Mask", db::TValue("%" + text + "%"));
}

void TfmSprBasicDocs::ApplyFilter() {
  Reopen({});
}

bool TfmSprBasicDocs::EditEntry(std::string& id) {
  // The library's connection is passed twice: it serves as the data being edited and as the
  // reference books.
  return EditBasicDocument(this, con, con, id, WinScale);
}

void TfmSprBasicDocs::CopyEntry() {
  // The document goes first, because the new entry has to cite the copy's ID in the project, not
  // the library's.
  const db::TValue newId = CopyDocument(con, con_src, q->FieldByName("Document_ID").AsString(), true);
  db::TQuery insert(con_src);
  insert.SetSQL("Insert Into Basic_Documents (IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, "
                "Nn) Values (:IsAppendix, :IsInputData, :Document_ID, :Scale, :Date_Create, :Date_Update, :Nn)");
  for (const char* f : {"IsAppendix", "IsInputData", "Scale", "Date_Create", "Date_Update"})
    insert.SetParam(f, q->FieldByName(f).Value());
  insert.SetParam("Document_ID", newId);
  // The number is taken from the project's own table instead of the library row, whose numbering
  // belongs to another list.
  insert.SetParam("Nn", db::TValue(NextNn(con_src, "Basic_Documents")));
  insert.ExecSQL();
}

bool SelectBasicDocuments(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                          const std::shared_ptr<db::TConnection>& con_src, int32_t winScale) {
  return RunLibrary<TfmSprBasicDocs>(owner, winScale, con, con_src);
}

}  // namespace zemdesk::parcels
