// The information dialog's pickers, conclusion buttons and lists: customers, source documents,
// measuring instruments, coordinate systems, parcels and geodetic points.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <algorithm>

#include "_common/gis/map_info.h"
#include "_common/row_state.h"
#include "_common/text_routines.h"
#include "boundary_plan/client_edit.h"
#include "boundary_plan/formula_insert.h"
#include "boundary_plan/geo_points.h"
#include "boundary_plan/geopoints_select.h"
#include "boundary_plan/mp_info.h"
#include "boundary_plan/works_description.h"
#include "parcels/basic_doc_edit.h"
#include "parcels/basic_doc_list.h"
#include "parcels/ordered_list.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/db_grid.h"
#include "reference/coord_systems.h"
#include "reference/pickers.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::boundary_plan {

using parcels::EditedListClick;
using parcels::MoveListRow;
using parcels::PickListRow;
using parcels::ReopenAt;
using parcels::RowKey;

namespace {

// Asked by sbDevClick and sbPointClick, which delete one row at a time; sbDocClick words its own
// question because several rows can be selected there.
constexpr const char* kRowQuestion = "Вы действительно хотите удалить выбранную строку?";

// Compares as QString rather than as bytes: the text is UTF-8, and Cyrillic letters match
// regardless of case only as Unicode, so "дог" finds "Договор". An empty start fits any text,
// which is why edDocSearchChange turns an empty search away first.
bool StartsWithText(const std::string& text, const QString& start) {
  return QString::fromStdString(text).startsWith(start, Qt::CaseInsensitive);
}

}  // namespace

// ---- engineer, works description, conclusion ----

void TfmMPInfo::bbCISprClick() {
  // Edits already pending are posted before EditTitle and the pick, so they are settled before the
  // engineer's fields are overwritten.
  PostPending(*tabMP);
  EditTitle();
  // With fsByName the index list stays empty: the field names alone say what is copied, so the
  // book's columns have to answer to the same names as the plan's row.
  reference::PickIntoRow(
      reference::TFieldSerch::fsByName, reference::BookSource(nullptr, this, AppPath, "Кадастровые_инженеры", conSpr),
      *tabMP,
      {"КИ_Фамилия", "КИ_Имя", "КИ_Отчество", "КИ_СНИЛС", "КИ_ОГРНИП", "КИ_Номер", "КИ_Номер_регистрации", "КИ_Телефон",
       "КИ_Адрес", "КИ_EMail", "КИ_СРО_Номер", "КИ_СРО_Дата", "КИ_СРО", "КИ_Организация", "КИ_Организация_Адрес"},
      {});
  links.Load();
}

// The pick first puts the chosen text into Описание_КР; the callback then reads that same field,
// passes it through FillWorksDescription and writes the result back. The field is both input and
// output, so the callback makes sense only after the copy.
void TfmMPInfo::sbCauseSprClick() {
  EditTitle();
  reference::TSprSource source = reference::BookSource(MI.get(), this, AppPath, "dCadastralContents", conSpr);
  source.con = conSpr;
  const db::TField cause = tabMP->FieldByName("Описание_КР");
  reference::PickIntoRow(reference::TFieldSerch::fsByIndex, source, *tabMP, {"Описание_КР"}, {2}, [&] {
    cause.SetAsString(FillWorksDescription(*MI, con, conSpr, cause.AsString()));
  });
  links.Load();
  // The memo takes the focus only while its page is the current one; the list handlers below keep
  // the same rule for their grids.
  if (pc->currentWidget() == tsBasic) mmCause->setFocus();
}

void TfmMPInfo::sbCadResSprClick() {
  const db::TField conclusion = tabMP->FieldByName("Заключение_КИ");
  // Read before the pick, because the pick writes the book's text over this same field.
  const std::string before = conclusion.AsString();
  EditTitle();
  // The callback joins the old text and the picked one with a blank line between: "A" in the field
  // and "B" picked give "A", an empty line, "B". Without it the pick would replace the conclusion
  // instead of adding to it.
  reference::PickIntoRow(
      reference::TFieldSerch::fsByName, reference::BookSource(MI.get(), this, AppPath, "Заключения_КИ", conSpr), *tabMP,
      {"Заключение_КИ"}, {}, [&] { conclusion.SetAsString(before + "\r\n\r\n" + conclusion.AsString()); });
  links.Load();
}

// Common end of the conclusion buttons: puts the sentence at the memo's caret, replacing a
// selection if there is one, and posts the plan's row at once. Callers add their own line break.
void TfmMPInfo::InsertConclusion(const std::string& sentence) {
  QTextCursor cursor = mmCadRes->textCursor();
  cursor.insertText(QString::fromStdString(sentence));
  const int caret = cursor.position();
  EditTitle();
  tabMP->Post();
  // The post shows the row again: the caret stays after the sentence (or at the end of what the
  // post cleaned).
  cursor = mmCadRes->textCursor();
  // The post may have shortened the text, and Qt refuses a position past the end. With the caret
  // at 120 and 118 characters left, it goes to 118.
  cursor.setPosition(std::min(caret, static_cast<int>(mmCadRes->toPlainText().size())));
  mmCadRes->setTextCursor(cursor);
}

// The number comes from the plan's row; when it is empty nothing is inserted and nothing is
// posted, so the conclusion gets no label without a value.
void TfmMPInfo::sbCadResSNILSClick() {
  const std::string snils = tabMP->FieldByName("КИ_СНИЛС").AsString();
  if (!snils.empty()) InsertConclusion(text::Format("СНИЛС: %s.\r\n", {snils}));
}

void TfmMPInfo::sbCadResNoRegClick() {
  const std::string number = tabMP->FieldByName("КИ_Номер_регистрации").AsString();
  if (number.empty()) return;
  InsertConclusion(text::Format(
      "N регистрации в государственном реестре лиц, осуществляющих кадастровую деятельность: %s.\r\n", {number}));
}

void TfmMPInfo::sbCadResSROClick() {
  const std::string sro = tabMP->FieldByName("КИ_СРО").AsString();
  if (!sro.empty()) InsertConclusion(sro + ".\r\n");
}

// The letter "а" after the first placeholder gives the contract's kind its case ending: "Договор"
// is lowered and becomes "договора". A kind that does not decline this way would need another
// wording.
void TfmMPInfo::sbCadResDogClick() {
  // A contract without a date leaves the date out rather than print the date type's zero.
  InsertConclusion(text::Format("Работы выполнены согласно %sа №%s от %s г.\r\n",
                                {text::LowerCase(tabMP->FieldByName("Тип_договора").AsString()),
                                 tabMP->FieldByName("Номер_договора").AsString(),
                                 FieldDateToStr(tabMP->FieldByName("Дата_договора"), "dd.mm.yyyy")}));
}

// An empty answer leaves both the memo and the row untouched.
void TfmMPInfo::sbFormulaClick() {
  const std::string formulas = InsertFormulas(this, WinScale);
  if (!formulas.empty()) InsertConclusion(formulas + "\r\n");
}

// ---- customers ----

void TfmMPInfo::sbClientsClick(int tag) {
  // EditedListClick acts on the tag; only the two steps peculiar to customers are given here, the
  // editor, which receives the row's key by reference, and the pick from the book.
  EditedListClick({*this,
                   *qClients,
                   *grClients,
                   [this](std::string& key) {
                     return EditClient(this, AppPath, con, conSpr, key, TClientType::ctClient05, WinScale);
                   },
                   [this] {
                     // Eleven names stand against eleven numbers, and 8 is left out, so
                     // Organization_Name lines up with 9. A name added to one list needs its
                     // number at the same place in the other.
                     return PickListRow(reference::BookSource(MI.get(), this, AppPath, "Заказчики", conSpr), *qClients,
                                        con, "Clients",
                                        {"Client_Type", "Person_FamilyName", "Person_FirstName", "Person_Patronymic",
                                         "Person_SNILS", "Person_INN", "Person_OGRNIP", "Organization_Name",
                                         "Organization_OGRN", "Organization_INN", "Organization_Country"},
                                        {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12});
                   },
                   {}},
                  tag);
  if (pc->currentWidget() == tsBasic) grClients->setFocus();
}

// ---- source documents ----

void TfmMPInfo::sbDocClick(int tag) {
  // Deletion is the one action that reads the grid's selection, so it alone keeps it; for the
  // others the current row is selected anew at the end.
  if (tag != laDelete) grDocs->clearSelection();
  // Taken before the switch because ReopenAt needs it afterwards: a pick returns to the row that
  // was current, while adding and deleting clear the key.
  std::string key = qDocs->IsEmpty() ? std::string() : RowKey(*qDocs).AsString();
  bool changed = false;
  switch (tag) {
    case laAdd:
      key.clear();
      changed = parcels::EditBasicDocument(this, con, conSpr, key, WinScale);
      break;
    case laEdit:
      if (!qDocs->IsEmpty()) changed = parcels::EditBasicDocument(this, con, conSpr, key, WinScale);
      break;
    case laDelete: {
      if (qDocs->IsEmpty()) break;
      const std::vector<int> selected = grDocs->SelectedRecNos();
      const std::string question = std::string("Вы действительно хотите удалить ") +
                                   (selected.size() <= 1 ? "выбранную строку?" : "выбранные строки?");
      if (!ConfirmWarning(question.c_str())) break;
      // A pending edit is dropped first: the row is about to go, and moving to another record
      // should not post it.
      qDocs->Cancel();
      if (selected.size() <= 1) {
        qDocs->Delete();
      } else {
        // From the last to the first, so that the record numbers left still name their rows.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
          qDocs->SetRecNo(*it);
          qDocs->Delete();
        }
      }
      key.clear();
      changed = true;
      break;
    }
    // The move is handed the query and the grid itself, so changed stays false and no reopening
    // follows.
    case laUp:
    case laDown:
      MoveListRow(*this, *qDocs, *grDocs, tag == laUp);
      break;
    case laPick:
      changed = parcels::SelectBasicDocuments(this, conSpr, con, WinScale);
      break;
    default:
      break;
  }
  if (changed) ReopenAt(*qDocs, *grDocs, parcels::IdValue(key));
  if (pc->currentWidget() == tsDocs) grDocs->setFocus();
  if (!qDocs->IsEmpty()) grDocs->SelectRecNo(qDocs->RecNo());
}

// Goes through all the rows for one field before trying the next, so a name that fits in row 9
// wins over a series that fits in row 1. The old selection is cleared first, and only a match sets
// a new one.
void TfmMPInfo::edDocSearchChange() {
  const QString search = edDocSearch->text();
  if (search.isEmpty() || qDocs->IsEmpty()) return;
  grDocs->clearSelection();
  for (const char* field : {"NameDoc", "Series", "Number"}) {
    for (int recNo = 1; recNo <= qDocs->RecordCount(); ++recNo) {
      qDocs->SetRecNo(recNo);
      if (StartsWithText(qDocs->FieldByName(field).AsString(), search)) {
        grDocs->SelectRecNo(recNo);
        return;
      }
    }
  }
}

// ---- measuring instruments, coordinate systems ----

void TfmMPInfo::sbDevClick(int tag) {
  switch (tag) {
    case 0:
    case 1:
      reference::EditSprRecord(MI.get(), this, 1, con, conSpr, "Средства_измерения", *tabDevices, tag == 1, WinScale);
      break;
    case 2:
      if (!tabDevices->IsEmpty() && ConfirmWarning(kRowQuestion)) tabDevices->Delete();
      break;
    case 3: {
      // The picker writes into this same table, so a row still being edited is posted before it
      // opens.
      PostPending(*tabDevices);
      reference::SelectSprDataSet(reference::BookSource(MI.get(), this, AppPath, "Средства_измерения", conSpr),
                                  *tabDevices);
      break;
    }
    default:
      break;
  }
  grDevices->Reload();
  if (pc->currentWidget() == tsDevices) grDevices->setFocus();
}

void TfmMPInfo::sbCSClick(int tag) {
  CoordSystemListClick(this, *MI, con, conSpr, *qCS, *grCS, tag, tabMP->FieldByName("SRF").AsString(), WinScale);
  if (pc->currentWidget() == tsCoordSystems) grCS->setFocus();
}

// ---- parcels ----

void TfmMPInfo::sbParcelClick(int tag) {
  if (!qParcels->IsEmpty() && tag == laEdit) {
    // A parcel without a stored type gets one from its kind: "03" and "04" give "ЕЗ", anything
    // else, an empty kind included, gives "ЗУ". The value is only passed to the window; the row is
    // not changed.
    std::string type = qParcels->FieldByName("Тип_участка").AsString();
    if (type.empty()) {
      const std::string kind = qParcels->FieldByName("Вид_участка").AsString();
      type = kind == "03" || kind == "04" ? "ЕЗ" : "ЗУ";
    }
    const auto ansi = [this](const char* field) { return text::Utf8ToAnsi(qParcels->FieldByName(field).AsString()); };
    // The parcel window takes this dialog as its owner; the owner of the call is ours again after.
    const uintptr_t owner = ui::OwnerWindow();
    // The converted strings are temporaries that live until the whole call ends, so their c_str()
    // pointers hold while the window is open, but not a moment longer.
    ExtInfoDialog(MI->FMI, static_cast<uintptr_t>(winId()), text::Utf8ToAnsi(AppPath).c_str(), ansi("Квартал").c_str(),
                  ansi("Номер_участка").c_str(), text::Utf8ToAnsi(type).c_str(), ansi("Статус_участка").c_str(), 0,
                  WinScale);
    ui::SetOwnerWindow(owner);
  } else if (!qParcels->IsEmpty() && tag == laDelete &&
             ConfirmWarning("Вы действительно хотите удалить выбранный участок?")) {
    qParcels->Delete();
    grParcels->Reload();
  }
  if (pc->currentWidget() == tsParcels) grParcels->setFocus();
}

// ---- geodetic points ----

void TfmMPInfo::sbPointClick(int tag) {
  switch (tag) {
    case 0:
    case 1:
      // Editing needs a row to edit; adding, tag 0, goes on with an empty table.
      if (tag == 1 && tabPoints->IsEmpty()) break;
      reference::EditSprRecord(MI.get(), this, 1, con, conSpr, "Геопункты", *tabPoints, tag == 1, WinScale);
      break;
    case 2:
      if (!tabPoints->IsEmpty() && ConfirmWarning(kRowQuestion)) tabPoints->Delete();
      break;
    case 3:
      SelectGeopoints(this, 1, conSpr, *tabPoints, WinScale);
      break;
    default:
      break;
  }
  grPoints->Reload();
  // The points are focused on the same page as the instruments, hence tsDevices here as in
  // sbDevClick.
  if (pc->currentWidget() == tsDevices) grPoints->setFocus();
}

}  // namespace zemdesk::boundary_plan
