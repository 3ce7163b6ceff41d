/*
 * Carries a land-management window from opening to closing: OpenDatabases opens both databases and
 * then the edited row, PickIntoRow fills that row from a reference book, and done stores or drops
 * it and lets the connections go.
 */
#include "land_management/land_form.h"

#include "_common/gis/map_info.h"
#include "_common/window_errors.h"
#include "platform/db/db.h"
#include "reports/document_export.h"

namespace zemdesk::land_management {

TLandForm::TLandForm() = default;

TLandForm::~TLandForm() = default;

void TLandForm::OpenDatabases(const std::string& folder, const std::string& table) {
  PrjPath = folder;
  conSpr = reports::OpenDatabase(AppPath, "Справочники.mdb");
  con = reports::OpenDatabase(PrjPath, "Проект.mdb");
  row_.Open(con, table);
  row_.edits.TellUnshown();
}

void TLandForm::PickIntoRow(const std::string& table, const std::vector<std::string>& fields,
                            reference::TFieldSerch search, const std::vector<uint8_t>& index) {
  row_.Pick(reference::BookSource(MI.get(), this, AppPath, table, nullptr), search, fields, index);
}

void TLandForm::done(int result) {
  RunHandled([this, result] {
    // A second call skips the storing and closing and goes straight to QDialog::done.
    if (closed_) return;
    closed_ = true;
    // Only OK keeps what the user changed.
    if (result == QDialog::Accepted) {
      if (row_.Active()) row_.Post();
    } else {
      row_.Cancel();
    }
    // The row is closed while the connection it was opened on still exists.
    row_.Close();
    BeforeClose();
    con.reset();
    conSpr.reset();
  });
  QDialog::done(result);
}

}  // namespace zemdesk::land_management
