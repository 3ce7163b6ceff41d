// Version "02" of the map-plan file: the entity-spatial 2.0.1 contours as the entry-boundaries
// file writes them, with ordinates as numbers, contours numbered in their order and every new
// point's error required.
#include "exchange/boundary_contours.h"
#include "exchange/map_plan_document.h"
#include "exchange/map_plan_writer.h"

namespace zemdesk::exchange {

namespace {

// Lives at namespace scope because TInteractMapPlan keeps a reference to it, not a copy. The
// initialisers go by position, so their order must follow the fields of TMapPlanVersion.
const TMapPlanVersion kVersion02{kMapPlanSchema_v02, kMapPlanNamespace_v02, false,
                                 "Не указан уполномоченный представитель исполнителя.",
                                 "Не указан доверенный документ представителя."};

// Shared by establishment and change, so both walks number contours and check points alike. Fields
// not set here keep the defaults of TContourWalkStyle.
TContourWalkStyle Style() {
  TContourWalkStyle style;
  style.numberInOrder = true;
  style.numberTag = "number_pp";
  style.numericOrdinates = true;
  style.checkPointMt = true;
  style.missingBordersMessage =
      "Не указано текстовое описание местоположения (описание прохождения границ, расположенных между двумя "
      "точками).";
  return style;
}

}  // namespace

TInteractMapPlan_v02::TInteractMapPlan_v02(uintptr_t p_handle, std::string p_apppath, std::string p_path,
                                           std::string p_afpath, std::string p_guid, TMapInfo& p_mi,
                                           TConnectionPtr p_con, TConnectionPtr p_conspr)
    : TInteractMapPlan(kVersion02, p_handle, std::move(p_apppath), std::move(p_path), std::move(p_afpath),
                       std::move(p_guid), p_mi, std::move(p_con), std::move(p_conspr)) {}

TBindingNode TInteractMapPlan_v02::NewDocument() const { return map_plan_v02::NewMapPlanDocument(GUID); }

// The walker is local, so its region result belongs to this call alone. AnyRegion is asked after
// the walk because it reports on the contours read, and the caller uses the answer to decide on
// the object's area.
bool TInteractMapPlan_v02::WriteContoursEstablishment(const TBindingNode& location) {
  TBoundaryContours contours(MI, con, FixingKinds(), Handle, CheckOK, Style());
  contours.WriteEstablishment(location);
  return contours.AnyRegion();
}

// Differs from the establishment only in calling WriteChange; a setting that should apply to one
// of the two walks cannot go into the common Style.
bool TInteractMapPlan_v02::WriteContoursChange(const TBindingNode& location) {
  TBoundaryContours contours(MI, con, FixingKinds(), Handle, CheckOK, Style());
  contours.WriteChange(location);
  return contours.AnyRegion();
}

}  // namespace zemdesk::exchange
