/*
 * Opens the title table and coordinate systems over one connection for the derived windows, and
 * frees them on closing.
 */
#include "reports/scheme_kpt_form.h"

#include "platform/db/db.h"

namespace zemdesk {

TSchemeKPTForm::TSchemeKPTForm() = default;

TSchemeKPTForm::~TSchemeKPTForm() = default;

void TSchemeKPTForm::OpenTitle() {
  tabTitle = std::make_unique<db::TTable>(con, "Титульный");
  tabTitle->Open();
  qCS = std::make_unique<db::TQuery>(con);
  qCS->SetSQL("Select *\r\nFrom CoordSystems\r\nOrder By ID");
  qCS->Open();
}

void TSchemeKPTForm::done(int result) {
  QDialog::done(result);
  // The data sets go before the connection they were opened on.
  tabTitle.reset();
  qCS.reset();
  con.reset();
  conSpr.reset();
}

}  // namespace zemdesk
