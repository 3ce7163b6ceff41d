/*
 * Edits one forest parcel's characteristics in two ways that are saved apart. The constructor
 * builds the widgets and prepares the query of quarter numbers without opening it; FormShow then
 * loads the main row and, for a stored one, opens the numbers under its ID. The main fields reach
 * the database through bbOkClick, while the grid writes its rows through qNumbers itself. So
 * Cancel drops changes to the main fields but not quarter numbers already posted.
 */
#include "parcels/natural_object_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "_common/window_errors.h"
#include "parcels/code_field.h"
#include "parcels/editor_runner.h"
#include "parcels/record_id.h"
#include "parcels/zu_info_captions.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {

TfmNaturalObject::TfmNaturalObject(QWidget* owner, TConnectionPtr con, std::string id, int32_t winScale)
    : TfmAttributeEditor(owner, std::move(con), nullptr, std::move(id), winScale, "Natural_Objects") {
  setObjectName("fmNaturalObject");
  setWindowTitle(kNaturalObjectWindowCaption);
  // Four columns wide. Rows 0 and 1 take the forestry, 4 the quarter numbers, 5 the text shown in
  // their place for a new row, and 6 the buttons.
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(kForestryCaption, this), 0, 0, 1, 4);
  edForestry = new QLineEdit(this);
  edForestry->setObjectName("edForestry");
  edForestry->setMaxLength(255);
  grid->addWidget(edForestry, 1, 0, 1, 4);
  forestUse_ = new TCodeField(
      this, grid, 2,
      {kForestUseCaption, "dForestUse", "Select ID, Content From dForestUse", "Content", {300}, true},
      "ForestUse", "Выбрать целевое назначение лесов", "Очистить целевое назначение лесов", true);
  protectiveForest_ = new TCodeField(this, grid, 3,
                                     {kProtectiveForestCaption, "dForestCategory",
                                      "Select ID, Content From dForestCategory", "Content", {350}, true},
                                     "ProtectiveForest", "Выбрать категорию защитных лесов", "", true);

  pnNumbers = new QWidget(this);
  pnNumbers->setObjectName("pnNumbers");
  auto* numbers = new QVBoxLayout(pnNumbers);
  numbers->addWidget(new QLabel("Номера лесных кварталов", pnNumbers));
  // The parameter con was moved into the base class, so the member has to be used from here on.
  qNumbers = std::make_unique<db::TQuery>(this->con);
  qNumbers->SetSQL(
      "Select ID, Object_ID, QuarterNumber\nFrom NaturalObjects_Numbers\nWhere Object_ID=:ObjectID\nOrder By "
      "QuarterNumber");
  // Each number belongs to the characteristic being edited.
  qNumbers->BeforePost = [this](db::TDataSet& d) { d.FieldByName("Object_ID").SetValue(IdValue(ID_)); };
  // The grid works on the query by reference, so qNumbers must exist first and outlive it. Members
  // are destroyed before Qt deletes child widgets, which is why the destructor deletes the grid
  // itself.
  grNumbers = new ui::TDBGrid(*qNumbers, pnNumbers);
  grNumbers->setObjectName("grNumbers");
  ui::TGridColumn number;
  // Counted from zero in the query's column list: ID is 0, Object_ID 1, QuarterNumber 2.
  // Reordering the Select means changing this number.
  number.field = 2;
  number.title = kForestQuarterCaption;
  number.fit = true;
  grNumbers->SetColumns({number});
  grNumbers->SetFitColumns(true);
  grNumbers->SetEditable(true);
  numbers->addWidget(grNumbers);
  auto* hint = new QLabel(
      "Для добавления пустой строки, нажмите клавишу \"Стрелка вниз\". Для удаления строки нажмите \"Ctrl\" + "
      "\"Delete\".",
      pnNumbers);
  hint->setWordWrap(true);
  numbers->addWidget(hint);
  grid->addWidget(pnNumbers, 4, 0, 1, 4);
  lbNumbersLater = new QLabel(
      "Ввод номеров лесных кварталов будет доступен после добавления характеристики лесного участка", this);
  lbNumbersLater->setObjectName("lbNumbersLater");
  lbNumbersLater->setWordWrap(true);
  grid->addWidget(lbNumbersLater, 5, 0, 1, 4);
  AddButtons(grid, 6, 4);

  forestUse_->OnPick = [this] { RunHandled([this] { sbForestUseClick(); }); };
  forestUse_->OnClear = [this] { forestUse_->Clear(); };
  protectiveForest_->OnPick = [this] { RunHandled([this] { sbProtectiveForestClick(); }); };
}

// The grid goes before the query it shows.
TfmNaturalObject::~TfmNaturalObject() { delete grNumbers; }

void TfmNaturalObject::FormShow() {
  db::TQuery q(con);
  OpenRow(q, "Select ID, Forestry, ForestUse, Type_ProtectiveForest From Natural_Objects Where ID = :ID");
  // Lowered while the fields are being filled and raised again after, so that code checking the
  // flag can tell loading from the user's changes.
  IsBeginEdit = false;
  edForestry->setText(QString::fromStdString(q.FieldByName("Forestry").AsString()));
  forestUse_->Load(con, q.FieldByName("ForestUse").AsString());
  protectiveForest_->Load(con, q.FieldByName("Type_ProtectiveForest").AsString());
  IsBeginEdit = true;
  q.Close();
  // Quarter numbers hang on a stored characteristic: a new one has none to hang them on yet.
  pnNumbers->setVisible(!IsInsert);
  lbNumbersLater->setVisible(IsInsert);
  // For a new row qNumbers stays closed, which is the case done() tests for with Active().
  if (IsInsert) return;
  // The parameter must be set before Open, and the grid reloaded after it, to show this row's
  // numbers.
  qNumbers->SetParam("ObjectID", IdValue(ID_));
  qNumbers->Open();
  grNumbers->Reload();
}

void TfmNaturalObject::sbForestUseClick() { forestUse_->Pick(this, con, WinScale); }

void TfmNaturalObject::sbProtectiveForestClick() { protectiveForest_->Pick(this, con, WinScale); }

// The names in the list must match the placeholders of both statements. The Update's :ID is not
// among them and has to come from SaveRow.
void TfmNaturalObject::bbOkClick() {
  SaveRow("Insert Into Natural_Objects(Forestry, ForestUse, Type_ProtectiveForest) Values(:Forestry, :ForestUse, "
          ":Type_ProtectiveForest)",
          "Update Natural_Objects Set Forestry=:Forestry, ForestUse=:ForestUse, "
          "Type_ProtectiveForest=:Type_ProtectiveForest Where ID = :ID",
          {{"Forestry", db::TValue(edForestry->text().toStdString())},
           {"ForestUse", db::TValue(forestUse_->Code())},
           {"Type_ProtectiveForest", db::TValue(protectiveForest_->Code())}});
}

// QDialog's accept() and reject() both end here, so OK and Cancel treat the numbers alike.
// PostEdit has to come before Close, or the number still being typed would be lost.
void TfmNaturalObject::done(int result) {
  if (qNumbers->Active()) {
    grNumbers->PostEdit();
    qNumbers->Close();
  }
  TfmAttributeEditor::done(result);
}

bool EditNaturalObject(QWidget* owner, const TConnectionPtr& con, std::string& id, int32_t winScale) {
  return RunEditor<TfmNaturalObject>(owner, winScale, id, con, id, winScale);
}

}  // namespace zemdesk::parcels
