/*
 * Collects the recipient, post and scheme scale for the act of handing over boundary marks and
 * turns them into a call of TReport::ActMZ. The base form is given the table, its person columns
 * and the parcel filter; this class adds the fields of its own and binds them to columns. Builder
 * reads the values back from the row, not from the widgets, and adds the engineer from the title
 * table.
 */
#include "reports/act_mz_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/text_routines.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "reports/document_export.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {

namespace {

// The engineer's short name and address from the boundary-plan title.
std::pair<std::string, std::string> EngineerOfTitle(const std::shared_ptr<db::TConnection>& con) {
  db::TQuery q(con);
  q.SetSQL("Select КИ_Фамилия, КИ_Имя, КИ_Отчество, КИ_Адрес From Титульный");
  q.Open();
  // With no title row both strings are empty, and Builder still passes them through
  // TextOrUnderscores. Only the first row is used.
  if (q.Eof()) return {};
  return {ShortName(q.FieldByName("КИ_Фамилия").AsString(), q.FieldByName("КИ_Имя").AsString(),
                          q.FieldByName("КИ_Отчество").AsString()),
          q.FieldByName("КИ_Адрес").AsString()};
}

}  // namespace

TfmActMZ::TfmActMZ()
    : TGeneralDocumentForm("Акт о сдаче межевых знаков", 465, 209,
                           {"Акт_сдачи_МЗ",
                            {"КИ_Фамилия", "КИ_Имя", "КИ_Отчество", "КИ_Должность"},
                            "Формирование акта о сдаче межевых знаков",
                            "_Акт о сдаче межевых знаков.xml",
                            {kParcelTypes, kActParcelStatuses}}) {
  setObjectName("fmActMZ");
  const TPersonPanel person = NewPersonPanel({"Сведения о получателе межевых знаков:", 8, 13, 421, 8, 8, 31, 449, 90,
                                              QFrame::Panel | QFrame::Raised,
                                              {"pnCI", "edOLF", "edOLI", "edOLO", "mmOLPost"}});
  pnCI = person.panel;
  edOLF = person.surname;
  edOLI = person.name;
  edOLO = person.patronymic;
  mmOLPost = person.post;
  NewLabel(pnCI, "Label1", "Кому выдан", 8, 62);
  edOLPresent = NewEdit<QLineEdit>(pnCI, "edOLPresent", 100, 60, 277, 19);
  edOLPresent->setMaxLength(255);

  NewLabel(this, "Label2", "Масштаб схемы", 8, 140);
  edScale = NewEdit<QLineEdit>(this, "edScale", 108, 138, 84, 19);
  // The column holds a whole number: the edit takes nothing else.
  edScale->setValidator(new QIntValidator(0, 100000000, edScale));
  cbScaleType = new QCheckBox("Автоматический", this);
  cbScaleType->setObjectName("cbScaleType");
  cbScaleType->setGeometry(198, 139, 122, 17);
  bbOk->setGeometry(264, 175, 75, 25);
  bbCancel->setGeometry(352, 175, 75, 25);

  setTabOrder(mmOLPost, edOLPresent);
  setTabOrder(edOLPresent, edScale);
  setTabOrder(edScale, cbScaleType);

  edits.Bind(edOLPresent, "ФИО");
  edits.Bind(edScale, "Масштаб");
  // Bound to clicked, which Qt does not emit for setChecked, so ticking the box in RowOpened does
  // not rewrite the scale.
  connect(cbScaleType, &QCheckBox::clicked, this, [this](bool checked) { cbScaleTypeClick(checked); });
}

void TfmActMZ::RowOpened(bool isNew) {
  if (isNew) edScale->setText("0");
  // The box has no column: it is derived from the scale, where empty or 0 means automatic. ActMZ
  // then fits the whole scheme into the window, while 500 gives 500 / 50 = 10 m per centimetre and
  // a picture at 1:500.
  cbScaleType->setChecked(edScale->text().isEmpty() || edScale->text() == "0");
}

void TfmActMZ::PersonPicked() {
  // Picking a person overwrites "ФИО", the column behind edOLPresent, so a name typed there before
  // is replaced.
  Row().FieldByName("ФИО").SetAsString(PersonShortName());
}

void TfmActMZ::cbScaleTypeClick(bool checked) {
  // Clearing the box keeps the scale: the user types the one he wants.
  if (checked) edScale->setText("0");
}

std::function<void(TReport&)> TfmActMZ::Builder() {
  const std::pair<std::string, std::string> title = EngineerOfTitle(con);
  const std::string engineer = title.first;
  const std::string address = title.second;
  const db::TTable& row = Row();
  const std::string receiver = PersonShortName();
  const std::string present = row.FieldByName("ФИО").AsString();
  const std::string post = row.FieldByName("КИ_Должность").AsString();
  const auto scale = static_cast<int32_t>(row.FieldByName("Масштаб").AsInteger());
  // Captures copies of the strings and the scale, so the builder does not depend on the form or
  // its row when it runs. The box is not consulted; the stored scale alone decides.
  return [=](TReport& report) {
    report.ActMZ(TextOrUnderscores(engineer, 20), TextOrUnderscores(address, 40), TextOrUnderscores(receiver, 20),
                 TextOrUnderscores(present, 20), TextOrUnderscores(post, 20), scale);
  };
}

}  // namespace zemdesk::reports

ZD_EXPORT uint8_t ActMZDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder) {
  // Returns 1 when the dialog frame reports success and 0 otherwise, as a plain byte for the
  // calling script.
  return zemdesk::GuardExport<uint8_t>(0, [&]() -> uint8_t {
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    return zemdesk::RunDialogFrame<zemdesk::reports::TfmActMZ>(call, {}) ? 1 : 0;
  });
}
