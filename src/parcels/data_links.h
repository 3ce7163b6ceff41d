// Controls that show the columns of a dataset's current row and write what the user changes
// straight into it, as data-aware controls do: a change puts a browsing row into edit state, the
// row is posted by whoever posts the dataset. Line edits and memos hold text (an emptied one
// leaves no value), date edits dates, lookup combos the key of their list, editable combo
// boxes their text, other combo boxes the index of their item, check boxes Yes/No.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace zemdesk {

namespace db {
class TDataSet;
}

namespace parcels {

class TDataLinks {
 public:
  // `owner` owns the signal connections; `dataset` may change with SetDataSet.
  TDataLinks(QObject& owner, db::TDataSet* dataset) : owner_(owner), dataset_(dataset) {}

  void SetDataSet(db::TDataSet* dataset) { dataset_ = dataset; }

  // Links the control to the column and starts watching it.
  void Bind(QWidget* control, std::string field);
  // Shows the current row in every linked control; nothing is written meanwhile.
  void Load();
  void Load(QWidget* control);
  // Runs `change` (a combo's list refilled, say) without writing what the controls then show.
  void Quietly(const std::function<void()>& change);
  // Runs after every write of a linked control (the required-field checks hang here).
  std::function<void()> Changed;

 private:
  struct TLink {
    QWidget* control;
    std::string field;
  };
  void LoadLink(const TLink& link);
  void ShowLink(const TLink& link);
  void StoreLink(const TLink& link);
  void Watch(const TLink& link);

  QObject& owner_;
  db::TDataSet* dataset_;
  std::vector<TLink> links_;
  bool loading_ = false;
};

}  // namespace parcels
}  // namespace zemdesk
