// What the land-management windows share: the fields the dialog frame fills, the two databases
// opened when the window shows, the one row of a project table the window edits, its pickers
// from the reference books, and the closing that stores the row on OK.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/gis/map_info_fwd.h"
#include "_common/shown_form.h"
#include "land_management/title_row.h"
#include "platform/text/codepage.h"
#include "reference/pickers.h"
#include "zemdesk/cfg_base.h"

namespace zemdesk {

namespace db {
class TConnection;
}

namespace land_management {

class TLandForm : public TShownForm {
 public:
  ~TLandForm() override;

  std::string PrjPath;

  // Whatever closes the window: the row stored when it closes with OK (Cancel writes nothing)
  // and closed, the databases closed.
  void done(int result) override;

 protected:
  TLandForm();

  // The project folder is `folder`: the reference books and the project's database are opened,
  // then the row of `table`.
  void OpenDatabases(const std::string& folder, const std::string& table);
  // A picker over a table of the reference books filling the row's fields, by their names or
  // by the book's column numbers.
  void PickIntoRow(const std::string& table, const std::vector<std::string>& fields, reference::TFieldSerch search,
                   const std::vector<uint8_t>& index = {});
  // What a window does on closing besides storing its row.
  virtual void BeforeClose() {}

  TTitleRow row_;

 private:
  bool closed_ = false;
};

// A land-management window's export: the dialog frame around the form; 1 when it closed with OK.
template <typename TForm>
uint8_t RunLandDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  return GuardExport<uint8_t>(0, [&]() -> uint8_t {
    const TDialogCall call{automation, owner, text::FromAnsiArg(folder)};
    return RunDialogFrame<TForm>(call, {}) ? 1 : 0;
  });
}

}  // namespace land_management
}  // namespace zemdesk
