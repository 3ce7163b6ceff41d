// The columns both right-holder lists show: holder, kind of right and address, two text lines
// per row, whole rows selected.
#pragma once

namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::parcels {

// The dataset positions of NameOwner, NameRight and ContactAddress.
void SetOwnerColumns(ui::TDBGrid& grid, int ownerField, int rightField, int addressField);

}  // namespace zemdesk::parcels
