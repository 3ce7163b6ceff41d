/*
 * Edits the land category of a parcel: a code chosen from dCategories and the document that
 * certifies it. The code field and the document block hold the two values; FormShow fills them
 * from the row, the pick handlers change them, and bbOkClick passes them to SaveRow. Picks end in
 * RefreshDocument, which allows OK only while a category name is shown.
 */
#include "parcels/category_edit.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "_common/window_errors.h"
#include "parcels/code_field.h"
#include "parcels/document_block.h"
#include "parcels/editor_runner.h"
#include "parcels/label_colour.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"

namespace zemdesk::parcels {

TfmCategory::TfmCategory(QWidget* owner, TConnectionPtr con, TConnectionPtr conSpr, std::string id, int32_t winScale)
    : TfmAttributeEditor(owner, std::move(con), std::move(conSpr), std::move(id), winScale, "Categories") {
  setObjectName("fmCategory");
  setWindowTitle("Категория земель");
  setSizeGripEnabled(true);
  auto* grid = new QGridLayout(this);
  // The empty clear hint means no clear button is made: the category can be replaced but not
  // emptied. The last argument lets a double click on the name open the picker too.
  category_ = new TCodeField(
      this, grid, 0,
      {"Категория земель:", "dCategories", "Select ID, Content From dCategories", "Content", {300}, true}, "Category",
      "Выбрать категорию земель", "", true);
  document_ = new TDocumentBlock("Документ, удостоверяющий сведения о категории земель:", this);
  // `this->` is essential: the parameters of the same names were moved into the base constructor
  // and are null pointers by now.
  document_->SetConnections(this->con, this->conSpr);
  grid->addWidget(document_, 1, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(2, 1);
  AddButtons(grid, 3, 3);
  // OnPick is a bare callback, so errors have to be caught here; the document button gets the same
  // protection from OnClick.
  category_->OnPick = [this] { RunHandled([this] { sbCategoryClick(); }); };
  OnClick(document_->sbDocumentSpr, [this] { sbDocumentClick(); });
}

void TfmCategory::FormShow() {
  db::TQuery q(con);
  OpenRow(q, "Select ID, Category, Document_ID From Categories Where ID = :ID");
  IsBeginEdit = false;
  category_->Load(con, q.FieldByName("Category").AsString());
  // Copied out before the query is closed, because the document is loaded only afterwards.
  const std::string documentId = q.FieldByName("Document_ID").AsString();
  IsBeginEdit = true;
  q.Close();
  document_->Load(documentId);
  RefreshDocument();
}

void TfmCategory::RefreshDocument() {
  if (!IsBeginEdit) return;
  document_->Load(document_->DocumentId());
  // The test is on the name, not the code: a code for which the list yields no name also leaves OK
  // disabled.
  SetLabelColor(category_->label, category_->Named());
  bbOk->setEnabled(category_->Named());
}

void TfmCategory::sbCategoryClick() {
  if (category_->Pick(this, con, WinScale)) RefreshDocument();
}

void TfmCategory::sbDocumentClick() {
  document_->Pick(this, WinScale);
  RefreshDocument();
}

void TfmCategory::bbOkClick() {
  // Both statements use the same parameter names, so one list of values serves either; SaveRow
  // adds :ID for the update.
  SaveRow("Insert Into Categories(Category, Document_ID) Values(:Category, :Document_ID)",
          "Update Categories Set Category=:Category, Document_ID=:Document_ID Where ID = :ID",
          {{"Category", db::TValue(category_->Code())}, {"Document_ID", IdValue(document_->DocumentId())}});
}

bool EditCategory(QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr, std::string& id,
                  int32_t winScale) {
  return RunEditor<TfmCategory>(owner, winScale, id, con, conSpr, id, winScale);
}

}  // namespace zemdesk::parcels
