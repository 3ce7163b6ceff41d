// The reference-book window: one table in a grid with buttons to add, change and delete rows, for
// browsing (the scripts' OpenSprDialog) or for picking rows into a calling dialog.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "_common/shown_form.h"
#include "_common/gis/map_info.h"
#include "platform/db/table.h"
#include "reference/pickers.h"
#include "zemdesk/cfg_base.h"

class QPushButton;
class QToolBar;
class QAction;

namespace zemdesk {
struct TDialogCall;
}

namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::reference {

enum class TSprKind { skOpen, skSelectDataSet, skSelectFields, skSelectStr };

class TfmSpr : public TShownForm {
 public:
  explicit TfmSpr(QWidget* owner = nullptr);
  ~TfmSpr() override;

  // The dialog frame's fields (OpenSprDialog runs through it).

  int32_t ProgId = 1;
  TMapInfo* CallerMI = nullptr;  // a picker's caller's wrapper
  TSprKind SprKind = TSprKind::skOpen;
  TFieldSerch FieldSearch = TFieldSerch::fsByName;
  db::TDataSet* ADataSet = nullptr;
  std::vector<db::TField> AFields;
  std::vector<uint8_t> AIndex;
  std::string AValue;

  // Reads the table over the connection (the form's own when it opened one).
  void OpenTable(const TConnectionPtr& connection, const std::string& tableName);
  void CloseTable();
  const std::string& TableName() const { return tab_.TableName(); }
  db::TTable& Table() { return tab_; }
  ui::TDBGrid& Grid() { return *gr_; }

  // The grid's find: the next shown row, after the current one and round to the top, with a
  // column that holds the text (letter case ignored). False when no row holds it.
  bool FindNext(const std::string& text);

  // The handlers of the buttons: 0 add, 1 change, 2 delete; and "Выбрать".
  void tbClick(int tag);
  void bbOkClick();

  QAction* tbAdd;
  QAction* tbEdit;
  QAction* tbDel;

 private:
  void FormShow() override;
  void Find();
  void ShapeGrid();
  void GoToCurrentValue();
  std::string CurrentValue() const;
  void CopyToDataSet();
  void CopyToFields();
  TMapInfo* Wrapper() const { return MI ? MI.get() : CallerMI; }

  db::TTable tab_;
  QToolBar* tb_;
  ui::TDBGrid* gr_;
};

// The scripts' browsing window over a table of the program folder's reference books: -1 when it
// closed with OK, else 0; a database or table that cannot be opened is reported and gives 0.
int32_t OpenSprDialog(const TDialogCall& call, int32_t progId, const std::string& tableName);

}  // namespace zemdesk::reference
