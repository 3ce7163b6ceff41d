// What the two windows of the scheme of the new parcels on the cadastral plan (its document and
// its exchange package) work on: the project's title row, which holds the scheme's document, and
// its coordinate systems. Both are let go with the connections when the window closes.
#pragma once

#include <memory>

#include "_common/shown_form.h"

namespace zemdesk {

namespace db {
class TTable;
class TQuery;
}  // namespace db

class TSchemeKPTForm : public TShownForm {
 public:
  ~TSchemeKPTForm() override;

  std::unique_ptr<db::TTable> tabTitle;
  std::unique_ptr<db::TQuery> qCS;

  void done(int result) override;

 protected:
  TSchemeKPTForm();

  // Opens the title table and the coordinate systems over `con`.
  void OpenTitle();
};

}  // namespace zemdesk
