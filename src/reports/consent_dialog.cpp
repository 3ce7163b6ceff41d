/*
 * Asks for the interested person and the organisation, then hands them to TReport::Consent. The
 * constructor only lays out the controls and binds them to columns; the base form opens the row,
 * loads the edits, and on OK stores and posts them before it calls Builder. ConsentDialog is the
 * exported entry that runs the form in the common dialog frame.
 */
#include "reports/consent_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "reports/report.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {

TfmConsent::TfmConsent()
    : TGeneralDocumentForm("Согласие на перераспределение", 460, 161,
                           {"Согласие",
                            {"КИ_Фамилия", "КИ_Имя", "КИ_Отчество", "КИ_Должность", "КИ_Организация"},
                            "Формирование согласия",
                            "_Согласие.xml"}) {
  setObjectName("fmConsent");
  // The names are taken by position: the panel first, then surname, name, patronymic and post.
  // NewPersonPanel also binds those four edits, so only the organisation is left to bind here.
  const TPersonPanel person = NewPersonPanel({"Сведения о заинтересованном лице:", 6, 9, 418, 5, 6, 28, 449, 89,
                                              QFrame::Box | QFrame::Plain, {"pnCI", "edF", "edI", "edO", "mmPost"}});
  pnCI = person.panel;
  edF = person.surname;
  edI = person.name;
  edO = person.patronymic;
  mmPost = person.post;
  NewLabel(pnCI, "Label12", "Организация", 8, 62);
  edOrg = NewEdit<QLineEdit>(pnCI, "edOrg", 100, 60, 339, 19);
  edOrg->setMaxLength(255);

  bbOk->setGeometry(298, 130, 70, 25);
  bbCancel->setGeometry(374, 131, 70, 25);

  // Continues the chain the base made from surname to post, so the organisation comes last in the
  // panel.
  setTabOrder(mmPost, edOrg);

  edits.Bind(edOrg, "КИ_Организация");
}

// Called by FormShow after the edits are loaded, so this sets the new row's field and leaves the
// editor as it is.
void TfmConsent::RowOpened(bool isNew) {
  if (isNew) Row().FieldByName("КИ_Фамилия").SetAsString("");
}

std::function<void(TReport&)> TfmConsent::Builder() {
  const db::TTable& row = Row();
  const std::string organisation = row.FieldByName("КИ_Организация").AsString();
  const std::string person = PersonShortName();
  const std::string post = row.FieldByName("КИ_Должность").AsString();
  // The lambda captures the three strings by value and so does not depend on the row once it is
  // made.
  return [=](TReport& report) { report.Consent(organisation, person, post); };
}

}  // namespace zemdesk::reports

ZD_EXPORT uint8_t ConsentDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder) {
  return zemdesk::GuardExport<uint8_t>(0, [&]() -> uint8_t {
    const zemdesk::TDialogCall call{mapinfo, owner, zemdesk::text::FromAnsiArg(folder)};
    return zemdesk::RunDialogFrame<zemdesk::reports::TfmConsent>(call, {}) ? 1 : 0;
  });
}
