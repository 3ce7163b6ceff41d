// The map-plan window's captions that name the object's own data: the register files' refusals
// name a field of the object by them.
#pragma once

namespace zemdesk::land_management {

inline constexpr char kBoundTypeCaption[] = "Тип объекта";

}  // namespace zemdesk::land_management
