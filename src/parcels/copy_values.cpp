/*
 * Copies chosen fields of one parcel's row to other parcels ticked in a list. CopyValues hands the
 * form its source and shows it; FormShow lists the parcels found on the map, and bbCopyClick calls
 * CopyTo for each ticked one. CopyTo finds the target's rows by Parcel_ID or by quarter and
 * number, then adds or overwrites. Fields that link to a sub-table can have the linked record
 * copied as well, so that parcels do not share it.
 */
#include "parcels/copy_values.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "_common/gis_query_table.h"
#include "_common/window_errors.h"
#include "parcels/focus_back.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"

namespace zemdesk::parcels {

namespace {

// Item data role holding the length of the quarter within the item's text, which bbCopyClick needs
// to split the text again.
constexpr int kQuarterLength = Qt::UserRole;

// Two nulls are equal, but a null differs from an empty string. Other values are compared as text.
bool SameValue(const db::TValue& a, const db::TValue& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  return a.AsString() == b.AsString();
}

// The linked record of the source copied into a record of the target's own: the target's link
// keeps its record (overwritten), or gets a new one. A target that shares the source's record
// gets a new one too: overwriting the shared record would leave the two parcels sharing it.
db::TValue CopyLinkedRecord(const std::shared_ptr<db::TConnection>& con, const std::string& subTabName,
                            const db::TValue& sourceLink, const db::TValue& givenLink) {
  // Example: if source and target both link to record 7, the target's link is treated as null, a
  // new record is appended and its ID is returned for the target's row.
  const db::TValue targetLink = SameValue(givenLink, sourceLink) ? db::TValue() : givenLink;
  const auto openRecord = [&](db::TQuery& record, const db::TValue& id) {
    record.SetSQL("Select * From " + subTabName + " Where ID=:ID");
    record.SetParam("ID", id);
    record.Open();
  };
  db::TQuery source(con);
  openRecord(source, sourceLink);
  db::TQuery target(con);
  openRecord(target, targetLink);
  // True for a null link, which matches no ID, and also for a link whose record is missing.
  const bool isNew = target.IsEmpty();
  if (isNew) {
    target.Append();
    // A missing record is created again under the ID the target already cites, so its link stays
    // valid. With a null link the database assigns the ID.
    if (!targetLink.IsNull()) target.Field(0).SetValue(targetLink);
  } else {
    target.Edit();
  }
  // Field 0 is the ID and must stay the target's own. The others are paired by position, which
  // works because both queries select from the same table.
  for (int i = 1; i < target.FieldCount() && i < source.FieldCount(); ++i) target.Field(i).SetValue(source.Field(i).Value());
  target.Post();
  if (isNew && targetLink.IsNull()) return db::TValue(target.LastInsertID());
  return targetLink;
}

}  // namespace

// Finds the parcel's information row or creates it, so a call may insert. When several rows share
// the key, the first one returned is used.
int64_t ParcelIdOf(const std::shared_ptr<db::TConnection>& con, const std::string& kv, const std::string& no) {
  db::TQuery q(con);
  q.SetSQL("Select ID From Информация_о_участках Where Квартал = :Kv and Номер_участка = :No");
  q.SetParam("Kv", db::TValue(kv));
  q.SetParam("No", db::TValue(no));
  q.Open();
  if (!q.IsEmpty()) return q.Field(0).AsInteger();
  db::TQuery insert(con);
  insert.SetSQL("Insert Into Информация_о_участках (Квартал, Номер_участка) Values (:Kv, :No)");
  insert.SetParam("Kv", db::TValue(kv));
  insert.SetParam("No", db::TValue(no));
  insert.ExecSQL();
  return con->LastInsertID();
}

TfmCopy::TfmCopy(QWidget* owner, int32_t ws) : TShownForm(owner) {
  setObjectName("fmCopy");
  setWindowTitle("Копирование значения");
  setWindowFlag(Qt::Tool);
  resize(360, 400);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addStretch();
  for (const auto& [name, tag] : {std::pair{"sbCheckAll", 1}, {"sbUncheckAll", 0}}) {
    auto* button = new QPushButton("Все", this);
    button->setObjectName(name);
    // Otherwise either of these buttons, once focused, would take the Enter key from the default
    // "Копировать".
    button->setAutoDefault(false);
    // `tag = tag` makes a real copy; a structured binding cannot be captured by its plain name in
    // C++17.
    connect(button, &QPushButton::clicked, this, [this, tag = tag] { sbAllClick(tag); });
    top->addWidget(button);
  }
  layout->addLayout(top);
  clbParcels = new ui::TCheckListBox(this);
  clbParcels->setObjectName("clbParcels");
  layout->addWidget(clbParcels);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  auto* bbCopy = new QPushButton("Копировать", this);
  bbCopy->setObjectName("bbCopy");
  bbCopy->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  bottom->addWidget(bbCopy);
  bottom->addWidget(bbCancel);
  layout->addLayout(bottom);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The dialog stays open when a statement fails: the targets written so far keep their changes.
  connect(bbCopy, &QPushButton::clicked, this, [this] {
    bool done = false;
    RunHandled([this, &done] {
      bbCopyClick();
      // RunHandled deals with the exception itself, so this flag is how the click learns that the
      // copying reached its end.
      done = true;
    });
    if (done) accept();
  });
  ui::ScaleForm(*this, ws);
}

void TfmCopy::FormShow() {
  clbParcels->clear();
  // The grouping gives one row per quarter and number, however many map objects a parcel has.
  CallerMI->Exec(
      "Select Квартал, Номер_участка From %s Order By Квартал, Номер_участка Group By Квартал, Номер_участка "
      "Into %s NoSelect",
      {"Участки", "q_uch"});
  TQueryTable parcels(*CallerMI, "q_uch");
  for (CallerMI->Fetch("q_uch", fdFirst); !CallerMI->EOT("q_uch"); CallerMI->Fetch("q_uch", fdNext)) {
    const std::string kv = CallerMI->Eval("%s.Квартал", {"q_uch"}).AsString;
    const std::string no = CallerMI->Eval("%s.Номер_участка", {"q_uch"}).AsString;
    // The source parcel is left out, so it cannot be chosen as its own target.
    if (kv == Source.kv && no == Source.no) continue;
    clbParcels->AddItem(QString::fromStdString(kv + ":" + no));
    // Measured on the QString, because left() and mid() count its characters; the std::string
    // length counts bytes and would be too large for Cyrillic text.
    clbParcels->item(clbParcels->count() - 1)->setData(kQuarterLength, QString::fromStdString(kv).size());
  }
}

void TfmCopy::sbAllClick(int tag) {
  for (int i = 0; i < clbParcels->count(); ++i) {
    // Clearing applies to disabled items too, while ticking passes them over.
    if (tag == 0)
      clbParcels->SetChecked(i, false);
    else if (clbParcels->ItemEnabled(i))
      clbParcels->SetChecked(i, true);
  }
}

void TfmCopy::bbCopyClick() {
  for (int i = 0; i < clbParcels->count(); ++i) {
    if (!clbParcels->Checked(i)) continue;
    const QString item = clbParcels->item(i)->text();
    const int length = clbParcels->item(i)->data(kQuarterLength).toInt();
    // The quarter contains colons itself, so the stored length marks the split. For
    // "77:01:0001001:5" it is 13: the first 13 characters are the quarter, the colon is skipped
    // and "5" is the number.
    CopyTo(item.left(length).toStdString(), item.mid(length + 1).toStdString());
  }
}

// Three outcomes are possible. A parcel without rows gets one; with ckRow a parcel that has rows
// gets one more unless an equal one exists; with any other kind each existing row is overwritten
// in the source fields.
void TfmCopy::CopyTo(const std::string& kv, const std::string& no) {
  db::TDataSet& from = *Source.dataset;
  const auto con = from.Connection();
  int64_t parcelId = 0;
  db::TQuery target(con);
  // The table name is the caller's constant; the parcel's quarter and number are parameters.
  if (Source.isParcelID) {
    // This may already insert the parcel's information row, before the target table is touched.
    parcelId = ParcelIdOf(con, kv, no);
    target.SetSQL("Select * From " + Source.tabName + " Where Parcel_ID = :Parcel_ID");
    target.SetParam("Parcel_ID", db::TValue(parcelId));
  } else {
    target.SetSQL("Select * From " + Source.tabName + " Where Квартал = :Kv and Номер_участка = :No");
    target.SetParam("Kv", db::TValue(kv));
    target.SetParam("No", db::TValue(no));
  }
  target.Open();
  auto appendKeyed = [&] {
    target.Append();
    if (Source.isParcelID) {
      target.FieldByName("Parcel_ID").SetAsInteger(parcelId);
    } else {
      target.FieldByName("Квартал").SetAsString(kv);
      target.FieldByName("Номер_участка").SetAsString(no);
    }
  };
  // With `throughSubTable` and a sub-table name, the fields are taken as links and the record
  // behind each is copied. Otherwise the value is written as it stands.
  auto writeValues = [&](bool throughSubTable) {
    for (const std::string& name : Source.fields) {
      const db::TValue& value = from.FieldByName(name).Value();
      if (throughSubTable && !Source.subTabName.empty()) {
        const db::TValue link = target.FieldByName(name).Value();
        target.FieldByName(name).SetValue(CopyLinkedRecord(con, Source.subTabName, value, link));
      } else {
        target.FieldByName(name).SetValue(value);
      }
    }
  };
  if (target.IsEmpty()) {
    appendKeyed();
    writeValues(true);
    target.Post();
    return;
  }
  if (Source.kind == TCopyKind::ckRow) {
    // A parcel that already holds an equal row gets no second one.
    for (target.First(); !target.Eof(); target.Next()) {
      bool equal = true;
      // Only the source fields are compared; the key and other columns of the target row play no
      // part.
      for (const std::string& name : Source.fields)
        equal = equal && SameValue(target.FieldByName(name).Value(), from.FieldByName(name).Value());
      if (equal) return;
    }
    appendKeyed();
    // Values go in unchanged, links included, so a repeated copy finds this row equal and adds
    // nothing. A copied linked record would have a different ID and fail that comparison.
    writeValues(false);
    target.Post();
    return;
  }
  for (target.First(); !target.Eof(); target.Next()) {
    target.Edit();
    writeValues(true);
    target.Post();
  }
}

void CopyValues(TMapInfo& MI, QWidget* owner, const TCopySource& source, int32_t winScale) {
  // Declared before the form and therefore destroyed after it.
  TFocusBack focusBack(owner);
  TfmCopy form(owner, winScale);
  // The caller's map and the source have to be set before the form is prepared and shown, since
  // FormShow reads both.
  form.CallerMI = &MI;
  form.Source = source;
  form.PrepareBeforeShow();
  ui::ExecModal(form);
}

}  // namespace zemdesk::parcels
