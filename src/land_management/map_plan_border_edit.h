// The editor of one boundary passage ("Часть прохождения границы"): the first and last point
// of the part of the boundary, offered from the object's points in the GIS or typed, and how the
// boundary runs there.
#pragma once

#include <cstdint>
#include <string>

#include "_common/gis/map_info_fwd.h"
#include "parcels/row_editor.h"

class QComboBox;
class QLabel;

namespace zemdesk::land_management {

using parcels::TRowEditor;
using parcels::TConnectionPtr;

class TfmBorderEdit : public TRowEditor {
 public:
  TfmBorderEdit(QWidget* owner, TMapInfo& MI, TConnectionPtr con, std::string id);

  void FormShow() override;
  void CheckInput();

  QComboBox *cbNp1, *cbNp2;
  QLabel *lbNp1, *lbNp2;

 private:
  TMapInfo& Map;
};

// Edits the passage of `id` (0: a new one); true on OK, `id` then holds the row's ID.
bool EditBorderPart(QWidget* owner, TMapInfo& MI, const TConnectionPtr& con, int64_t& id, int32_t winScale);

}  // namespace zemdesk::land_management
