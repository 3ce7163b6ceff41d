// The base of the library's forms: the fields the dialog frame fills in before the window
// opens (AppPath, CfgBase, WinScale and the GIS wrapper MI), the connections to the project and to
// the reference books, and the window's two closing buttons. A window opened by another one gets
// what it needs of them from its opener; the rest stay empty.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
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

  // A document dialog's "Создать": runs `make` (its error shown in the "Ошибка" box) and ends the
  // dialog whatever came of it; with OK unless `make` failed or says the document was not made for
  // a failure, so that the export's result never tells the script an unfinished document was made.
  void EndWithDocument(const std::function<bool()>& make);
};

}  // namespace zemdesk
