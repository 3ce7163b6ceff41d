// The base of the library's forms: the fields the dialog frame fills in before the window
// opens (AppPath, CfgBase, WinScale and the GIS wrapper MI), the connections to the project and to
// the reference books, and the window's two closing buttons. A window opened by another one gets
// what it needs of them from its opener; the rest stay empty.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "zemdesk/cfg_base.h"

class QPushButton;

namespace zemdesk {

namespace db {
class TConnection;
}

class TFrameForm : public QDialog {
 public:
  ~TFrameForm() override;

  std::string AppPath;
  TCfgBase CfgBase{};
  int32_t WinScale = 100;
  std::unique_ptr<TMapInfo> MI;

  QPushButton* bbOk = nullptr;
  QPushButton* bbCancel = nullptr;

  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;

 protected:
  explicit TFrameForm(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

}  // namespace zemdesk
