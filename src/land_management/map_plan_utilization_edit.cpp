/*
 * Two record editors of the map-plan: one for a permitted use of land in Utilizations_KP, one for
 * a permitted use of buildings in Utilizations_KP_Oks. The Edit functions at the end start them
 * through RunKeyedEditor. FormShow looks the record up by its ID and notes in IsInsert whether it
 * exists; Save relies on that to choose between Insert and Update, so FormShow has to run first.
 * In the land editor the chosen kind decides which fields are shown, and CheckInput decides
 * whether OK is enabled.
 */
#include "land_management/map_plan_utilization_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "_common/list_filling.h"
#include "_common/project_lookups.h"
#include "_common/stored_values.h"
#include "_common/text_routines.h"
#include "_common/window_errors.h"
#include "exchange/map_plan_captions.h"
#include "parcels/form_rows.h"
#include "parcels/list_page.h"
#include "parcels/record_id.h"
#include "parcels/utilization06_edit.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "reference/pickers.h"

namespace zemdesk::land_management {

using parcels::TFormRows;
using parcels::MarkRequired;
using parcels::MarkNeutral;
using parcels::NewButton;
using parcels::RunKeyedEditor;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// An empty limit is stored as Null, not as a text without characters. Spaces are not trimmed here.
db::TValue TextOrNull(const QString& text) {
  return text.isEmpty() ? db::TValue() : db::TValue(text.toStdString());
}

}  // namespace

// `allowedUse` is the name of a reference table, not a value. It is joined into the SQL text as it
// stands, so it must come from code, as in EditUtilizationKP, and not from user input.
TfmUtilizationKP::TfmUtilizationKP(QWidget* owner, TConnectionPtr con, std::string allowedUse, int32_t winScale,
                                   std::string id)
    : TRecordEditor(owner, std::move(con), std::move(id), "fmUtilizationKP", exchange::kUseWindowCaption),
      dAllowedUse(std::move(allowedUse)) {
  WinScale = winScale;
  TFormRows rows(Body(), 3);
  cbKind = rows.Add<QComboBox>("cbKind", "Тип разрешенного использования");
  // The position in this list is the number stored in Kind. Index 2 is tested in cbKindChange and
  // CheckInput, and FormShow looks for possible parents with Kind < 2, so the order must not
  // change.
  cbKind->addItems({"Основной", "Условно разрешенный", "Вспомогательный"});
  cbParent = rows.Add<QComboBox>("cbParent", "Основной тип", &lbParent);
  edZone = rows.Add<QLineEdit>("edZone", "Вид использования в ZoneToGKN");
  auto* sbZoneSpr = NewButton(Body(), "sbZoneSpr", "...", "Выбрать вид использования");
  rows.Beside(sbZoneSpr);
  auto* sbZoneDel = NewButton(Body(), "sbZoneDel", "X", "Очистить вид использования");
  rows.Span(sbZoneDel);
  edMapPlan = rows.Add<QLineEdit>("edMapPlan", "Вид использования (карта-план)");
  auto* sbMapPlanSpr = NewButton(Body(), "sbMapPlanSpr", "...", "Выбрать вид использования");
  rows.Beside(sbMapPlanSpr);
  auto* sbMapPlanDel = NewButton(Body(), "sbMapPlanDel", "X", "Очистить вид использования");
  rows.Span(sbMapPlanDel);
  // Both fields show the wording of a code and are changed only through their buttons; typed text
  // would have no code behind it.
  for (QLineEdit* e : {edZone, edMapPlan}) {
    e->setReadOnly(true);
    e->setMaxLength(45);
  }
  auto* sbBuild = NewButton(Body(), "sbBuild", "Скопировать вид использования", "Скопировать вид использования");
  rows.Span(sbBuild);
  mmByDoc = rows.Add<QPlainTextEdit>("mmByDoc", exchange::kUseByDocCaption, &lbByDoc);
  lbRange = new QLabel("Предельные размеры участков:", Body());
  lbRange->setObjectName("lbRange");
  rows.Span(lbRange);
  edRangeMax = rows.Add<QLineEdit>("edRangeMax", exchange::kRangeMaxCaption, &lbRangeMax);
  edRangeMin = rows.Add<QLineEdit>("edRangeMin", exchange::kRangeMinCaption, &lbRangeMin);
  for (QLineEdit* e : {edRangeMax, edRangeMin}) e->setMaxLength(255);

  // Makes a slot that runs a member function inside RunHandled. The member pointer is captured by
  // value, because the slot is called long after the constructor has returned.
  const auto handled = [this](void (TfmUtilizationKP::*handler)()) {
    return [this, handler] { RunHandled([this, handler] { (this->*handler)(); }); };
  };
  connect(cbKind, &QComboBox::currentIndexChanged, this, [this] {
    // While FormShow fills the window, IsBeginEdit is false and a change of kind is ignored, since
    // the parent list is not yet filled. FormShow calls cbKindChange itself when it is done.
    if (IsBeginEdit) RunHandled([this] { cbKindChange(); });
  });
  connect(mmByDoc, &QPlainTextEdit::textChanged, this, [this] { CheckInput(); });
  connect(edRangeMax, &QLineEdit::textChanged, this, [this] { CheckInput(); });
  connect(edRangeMin, &QLineEdit::textChanged, this, [this] { CheckInput(); });
  connect(sbZoneSpr, &QPushButton::clicked, this, handled(&TfmUtilizationKP::sbZoneSprClick));
  connect(sbMapPlanSpr, &QPushButton::clicked, this, handled(&TfmUtilizationKP::sbMapPlanSprClick));
  connect(sbZoneDel, &QPushButton::clicked, this, handled(&TfmUtilizationKP::sbZoneDelClick));
  connect(sbMapPlanDel, &QPushButton::clicked, this, handled(&TfmUtilizationKP::sbMapPlanDelClick));
  connect(sbBuild, &QPushButton::clicked, this, handled(&TfmUtilizationKP::sbBuildClick));
}

void TfmUtilizationKP::FormShow() {
  db::TQuery q(con);
  q.SetSQL("Select * From Utilizations_KP Where ID = :ID");
  q.SetParam("ID", parcels::IdValue(ID_));
  q.Open();
  IsInsert = q.IsEmpty();
  IsBeginEdit = false;
  // A new record starts as the main kind. A stored number outside the list is brought to its
  // nearest end, so 7 is shown as 2 and -1 as 0.
  cbKind->setCurrentIndex(IsInsert ? 0 : std::clamp(static_cast<int>(q.FieldByName("Kind").AsInteger()), 0, 2));
  cbParent->clear();
  // This entry must stay first and keep the id 0: cbKindChange falls back on index 0 when no
  // parent is selected.
  cbParent->addItem("[Все основные/условные]", QVariant::fromValue<qlonglong>(0));
  // A parent is listed by its own wording when it has one, otherwise by number and content from
  // the reference table, such as "3. Content". Auxiliary uses are left out, so none can be the
  // parent of another.
  FillComboFromTable(con, *cbParent, "Utilizations_KP u",
                     text::Format("IIF(Len(u.By_Doc) > 0, u.By_Doc, (Select d.Nn & \". \" & d.Content From %s d "
                                  "Where u.Code_ZoneToGKN = d.ID))",
                                  {dAllowedUse}),
                     "u.Kind < 2", q.FieldByName("Parent_ID").AsString(), false);
  SetZoneCode(q.FieldByName("Code_ZoneToGKN").AsString());
  SetMapPlanCode(q.FieldByName("Code_MapPlan").AsString());
  mmByDoc->setPlainText(Q(q.FieldByName("By_Doc").AsString()));
  edRangeMax->setText(Q(q.FieldByName("Range_Max").AsString()));
  edRangeMin->setText(Q(q.FieldByName("Range_Min").AsString()));
  IsBeginEdit = true;
  q.Close();
  cbKindChange();
  CheckInput();
}

// The code and the shown wording are set together here. Save stores only zoneCode_, so the field
// must not be given a text in any other way.
void TfmUtilizationKP::SetZoneCode(const std::string& code) {
  zoneCode_ = code;
  edZone->setText(Q(LookupByCode(con, dAllowedUse, "ID", code, "Content")));
}

void TfmUtilizationKP::SetMapPlanCode(const std::string& code) {
  mapPlanCode_ = code;
  edMapPlan->setText(Q(LookupByCode(con, "dUtilizations_01", "ID", code, "Content")));
}

// An auxiliary use has a parent and no size limits; the other two kinds have limits and no parent.
// Input has to be checked again after the switch, because hidden limits no longer count.
void TfmUtilizationKP::cbKindChange() {
  const bool auxiliary = cbKind->currentIndex() == 2;
  cbParent->setVisible(auxiliary);
  lbParent->setVisible(auxiliary);
  for (QWidget* w : std::initializer_list<QWidget*>{lbRange, edRangeMax, edRangeMin, lbRangeMax, lbRangeMin}) {
    w->setVisible(!auxiliary);
  }
  if (cbParent->currentIndex() < 0) cbParent->setCurrentIndex(0);
  CheckInput();
}

void TfmUtilizationKP::CheckInput() {
  const bool byDoc = !mmByDoc->toPlainText().trimmed().isEmpty();
  MarkRequired(*lbByDoc, byDoc);
  const bool rangeShown = cbKind->currentIndex() != 2;
  bool rangeBad = false;
  // An empty limit is allowed and marked neutral; a given one must be a number within the
  // register's range, so "abc" disables OK. For an auxiliary use the labels are marked as filled,
  // and a bad limit behind them does not block OK.
  for (auto [edit, label] : {std::pair{edRangeMax, lbRangeMax}, {edRangeMin, lbRangeMin}}) {
    double value = 0;
    if (!rangeShown) {
      MarkRequired(*label, true);
    } else if (edit->text().isEmpty()) {
      MarkNeutral(*label);
    } else {
      // A limit the register cannot take is refused here, before it is stored.
      const bool taken = text::TryStrToFloat(edit->text().toStdString(), value) &&
                         SizeInRange(value, exchange::kRangeWholeDigits);
      MarkRequired(*label, taken);
      rangeBad = rangeBad || !taken;
    }
  }
  bbOk->setEnabled(byDoc && !rangeBad);
}

void TfmUtilizationKP::sbZoneSprClick() {
  // The picker works on a copy of the code, so a cancelled choice leaves zoneCode_ as it was.
  std::string code = zoneCode_;
  if (!reference::SelectFromSpr(this, "Вид использования в ZoneToGKN", con, "Select ID, Nn, Content From " + dAllowedUse,
                                "", "Content", "ID", "ID", code, {50, 500}, 1, false, WinScale))
    return;
  if (code == zoneCode_) return;
  SetZoneCode(code);
  CheckInput();
}

void TfmUtilizationKP::sbMapPlanSprClick() {
  std::string code = mapPlanCode_;
  if (!reference::SelectFromSpr(this, "Вид использования", con, parcels::kUtilizations01Sql, "",
                                "Content", "Content", "ID", code, {500}, 1, false, WinScale))
    return;
  if (code != mapPlanCode_) SetMapPlanCode(code);
}

void TfmUtilizationKP::sbZoneDelClick() {
  SetZoneCode("");
  CheckInput();
}

void TfmUtilizationKP::sbMapPlanDelClick() {
  SetMapPlanCode("");
  CheckInput();
}

void TfmUtilizationKP::sbBuildClick() {
  // The map-plan's wording wins when both lists have one.
  if (!edZone->text().isEmpty()) mmByDoc->setPlainText(edZone->text());
  if (!edMapPlan->text().isEmpty()) mmByDoc->setPlainText(edMapPlan->text());
  CheckInput();
}

void TfmUtilizationKP::Save() {
  db::TQuery q(con);
  if (IsInsert) {
    q.SetSQL("Insert Into Utilizations_KP(Kind, Parent_ID, Code_ZoneToGKN, Code_MapPlan, By_Doc,  Range_Max, "
             "Range_Min) Values(:Kind, :Parent_ID, :Code_ZoneToGKN, :Code_MapPlan, :By_Doc, :Range_Max, :Range_Min)");
  } else {
    q.SetSQL("Update Utilizations_KP Set Kind=:Kind, Parent_ID=:Parent_ID, Code_ZoneToGKN=:Code_ZoneToGKN, "
             "Code_MapPlan=:Code_MapPlan, By_Doc=:By_Doc, Range_Max=:Range_Max, Range_Min=:Range_Min Where ID = :ID");
    // Only the Update statement has an :ID parameter, so it is set in this branch alone.
    q.SetParam("ID", parcels::IdValue(ID_));
  }
  q.SetParam("Kind", cbKind->currentIndex());
  // isVisibleTo asks whether the list would be visible if the window were, so the answer holds
  // even when the window itself is hidden. The main and conditional kinds store Null as the
  // parent, while an auxiliary use for all parents stores 0.
  q.SetParam("Parent_ID", cbParent->isVisibleTo(this) && cbParent->currentIndex() >= 0
                              ? db::TValue(static_cast<int64_t>(ItemId(*cbParent, cbParent->currentIndex())))
                              : db::TValue());
  q.SetParam("Code_ZoneToGKN", zoneCode_);
  q.SetParam("Code_MapPlan", mapPlanCode_);
  q.SetParam("By_Doc", mmByDoc->toPlainText().toStdString());
  q.SetParam("Range_Max", TextOrNull(edRangeMax->text()));
  q.SetParam("Range_Min", TextOrNull(edRangeMin->text()));
  q.ExecSQL();
  // The new key must be read right after the insert on the same connection. It goes into ID_, so
  // that the editor now stands for the stored record.
  if (IsInsert) ID_ = std::to_string(con->LastInsertID());
}

TfmObjectPermittedUse::TfmObjectPermittedUse(QWidget* owner, TConnectionPtr con, std::string id)
    : TRecordEditor(owner, std::move(con), std::move(id), "fmObjectPermittedUse", exchange::kBuildingUseWindowCaption) {
  TFormRows rows(Body());
  mmPermittedUse = rows.Add<QPlainTextEdit>("mmPermittedUse", exchange::kBuildingUseNameCaption);
  mmLimitParameters = rows.Add<QPlainTextEdit>(
      "mmLimitParameters", exchange::kBuildingUseLimitsCaption);
}

void TfmObjectPermittedUse::FormShow() {
  db::TQuery q(con);
  q.SetSQL("Select * From Utilizations_KP_Oks Where ID = :ID");
  q.SetParam("ID", parcels::IdValue(ID_));
  q.Open();
  IsInsert = q.IsEmpty();
  mmPermittedUse->setPlainText(Q(q.FieldByName("PermittedUse").AsString()));
  mmLimitParameters->setPlainText(Q(q.FieldByName("LimitParameters").AsString()));
}

// A new row gets 0 for Nn and Parent_ID; an update leaves both as they are. The boxes accept
// several lines, so control characters such as line breaks are replaced by spaces before the text
// is stored.
void TfmObjectPermittedUse::Save() {
  db::TQuery q(con);
  if (IsInsert) {
    q.SetSQL("Insert Into Utilizations_KP_Oks(Nn, Parent_ID, PermittedUse, LimitParameters)  Values(0, 0, "
             ":PermittedUse, :LimitParameters)");
  } else {
    q.SetSQL("Update Utilizations_KP_Oks Set PermittedUse=:PermittedUse, LimitParameters=:LimitParameters Where ID = "
             ":ID");
    q.SetParam("ID", parcels::IdValue(ID_));
  }
  q.SetParam("PermittedUse", ReplaceControlChars(mmPermittedUse->toPlainText().toStdString(), " "));
  q.SetParam("LimitParameters", ReplaceControlChars(mmLimitParameters->toPlainText().toStdString(), " "));
  q.ExecSQL();
  if (IsInsert) ID_ = std::to_string(con->LastInsertID());
}

// The version chooses the reference table: 6 gives "dAllowedUse_06". The zero is part of the fixed
// text, so the version must have a single digit.
bool EditUtilizationKP(QWidget* owner, const TConnectionPtr& con, int64_t& id, int32_t version, int32_t winScale) {
  return RunKeyedEditor<TfmUtilizationKP>(owner, winScale, id, con, text::Format("dAllowedUse_0%d", {version}),
                                         winScale);
}

bool EditObjectPermittedUse(QWidget* owner, const TConnectionPtr& con, int64_t& id, int32_t winScale) {
  return RunKeyedEditor<TfmObjectPermittedUse>(owner, winScale, id, con);
}

}  // namespace zemdesk::land_management
