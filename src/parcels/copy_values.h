// The copy dialog: a value, a group of values or a linked record of the current parcel, or one row
// of one of its lists, copied to the other parcels of "Участки" the user ticks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/shown_form.h"

namespace zemdesk::db {
class TConnection;
class TDataSet;
}  // namespace zemdesk::db
namespace zemdesk::ui {
class TCheckListBox;
}

namespace zemdesk::parcels {

// ckItem writes the values into every row the target has; ckRow adds the row.
enum class TCopyKind { ckItem, ckRow };

// What is copied from where.
struct TCopySource {
  TCopyKind kind = TCopyKind::ckItem;
  db::TDataSet* dataset = nullptr;  // positioned on the source row; its connection serves all statements
  std::string tabName;              // the table of the copied values
  std::string subTabName;           // the table of the linked record, or empty
  std::string kv, no;               // the source parcel
  std::vector<std::string> fields;  // the copied fields of the dataset, in order
  bool isParcelID = false;          // the table refers to the parcel by Parcel_ID, not by its key
};

class TfmCopy : public TShownForm {
 public:
  TfmCopy(QWidget* owner, int32_t ws);

  TMapInfo* CallerMI = nullptr;
  TCopySource Source;

  ui::TCheckListBox& Parcels() { return *clbParcels; }

  void FormShow() override;
  // "Все": tag 1 ticks every enabled item, tag 0 clears every tick.
  void sbAllClick(int tag);
  void bbCopyClick();

 private:
  void CopyTo(const std::string& kv, const std::string& no);

  ui::TCheckListBox* clbParcels;
};

void CopyValues(TMapInfo& MI, QWidget* owner, const TCopySource& source, int32_t winScale);

// The ID of the parcel's information row; the row is made (key only) when the parcel has none,
// so that rows hanging on the ID never land under a parcel that does not exist.
int64_t ParcelIdOf(const std::shared_ptr<db::TConnection>& con, const std::string& kv, const std::string& no);

}  // namespace zemdesk::parcels
