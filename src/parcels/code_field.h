// A coded field of the attribute editors: the code's name shown read-only, the code itself kept
// in a hidden label beside it, a picker button (and a double click on the name, where the editor
// offers it) and an optional clear button.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::parcels {

// The code list of a field and how its picker shows it.
struct TCodeList {
  const char* caption;  // the label's text, also the picker's caption
  const char* table;
  const char* sql;
  const char* order;
  std::vector<int16_t> widths;
  bool recordNumbers;
};

class TCodeField : public QObject {
 public:
  // Lays label, name, picker and clear button (clearHint empty: none) on one row of the grid.
  TCodeField(QWidget* form, QGridLayout* grid, int row, TCodeList list, const QString& name, const QString& pickHint,
             const QString& clearHint, bool doubleClickPicks);

  // Run by the picker button (and the double click) and by the clear button.
  std::function<void()> OnPick, OnClear;

  const std::string& Code() const { return code_; }
  bool Named() const;
  // The code and its name from the list.
  void Load(const std::shared_ptr<db::TConnection>& con, const std::string& code);
  void Clear();
  // The picker on the current code; true when it chose a different one (then loaded).
  bool Pick(QWidget* owner, const std::shared_ptr<db::TConnection>& con, int32_t winScale);

  QLabel* label;
  QLineEdit* edName;
  QLabel* lbCode;
  QPushButton* sbPick;
  QPushButton* sbClear = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TCodeList list_;
  std::string code_;
};

}  // namespace zemdesk::parcels
