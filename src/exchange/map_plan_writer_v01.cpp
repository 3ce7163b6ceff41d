// Version "01" of the map-plan file: the entity-spatial 1.0.1 contours. Every point of a ring is
// written (a closed ring repeats its first point as ordinal k + 1), the borders come from each
// point's own passage text while its ring is walked, and a change writes each point with its old
// and its new position. Version "01" checks nothing on the points but that a ring has some.
#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "exchange/boundary_contours.h"
#include "exchange/map_plan_document.h"
#include "exchange/map_plan_writer.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/fixing_kind.h"

namespace zemdesk::exchange {

namespace {

const TMapPlanVersion kVersion01{kMapPlanSchema_v01, kMapPlanNamespace_v01, true,
                                 "Не указан уполномоченный исполнителя.", "Не указан доверенный документ исполнителя."};

constexpr int32_t kRegionObject = 7;

class TContoursOldNew {
 public:
  TContoursOldNew(TMapInfo& MI, const reports::TFixingKinds& fixing, uintptr_t owner, bool& checkOK)
      : MI_(MI), fixing_(fixing), owner_(owner), checkOK_(checkOK) {}

  // The contours of an establishment (removed ones left out) or of a change (all, each point
  // with its old and new position) with their borders. An error is shown and ends the walk.
  // Whether any contour read is a region.
  bool Write(const TBindingNode& location, bool change) {
    try {
      if (change) {
        MI_.Exec(kObjectContours,
                 {kObjects, kContoursTable});
      } else {
        MI_.Exec(kObjectContoursExcept,
                 {kObjects, "удал", kContoursTable});
      }
      TQueryTable contours(MI_, kContoursTable);
      const int32_t count = contours.RowCount();
      if (count <= 0) return anyRegion_;
      const TBindingCollection list(location.ChildNode("EnSpa:contours"));
      const TBindingCollection borders(location.ChildNode("EnSpa:borders"));
      int32_t Ncont = 0;
      for (MI_.Fetch(contours.Name(), fdFirst); !MI_.EOT(contours.Name()); MI_.Fetch(contours.Name(), fdNext)) {
        ++Ncont;
        const std::string id = MI_.Eval("%s.ID_объекта", {contours.Name()}).AsString;
        const std::string type = text::Trim(MI_.Eval("%s.Тип_контура", {contours.Name()}).AsString);
        const std::string csCode = MI_.Eval("%s.Система_координат", {contours.Name()}).AsString;
        isRegion_ = MI_.ObjectInfo(contours.Name() + ".obj", 1).AsInteger == kRegionObject;
        anyRegion_ = anyRegion_ || isRegion_;
        const TBindingNode contour = list.AddItem();
        if (count > 1) {
          if (change && type == "образ") {
            contour.SetChildText("definition", std::to_string(Ncont));
          } else {
            contour.SetChildUnsigned("number_pp", static_cast<uint32_t>(Ncont));
          }
        }
        WriteEntitySpatial(contour.ChildNode("entity_spatial"), borders, Ncont, id, csCode, change);
      }
      if (borders.Count() == 0) location.RemoveChild(borders);
    } catch (...) {
      ui::ShowError(CurrentErrorText(), owner_);
    }
    return anyRegion_;
  }

 private:
  void WriteEntitySpatial(const TBindingNode& es, const TBindingCollection& borders, int32_t Ncont,
                          const std::string& id, const std::string& csCode, bool change) {
    WriteSpatialElements(MI_, owner_, checkOK_, es, Ncont, id, csCode, [&](const TBindingNode& ring, int32_t Npol) {
      return WriteRing(ring, borders, Ncont, Npol, id, change);
    });
  }

  // Version "01" writes the coordinates and the error as the GIS rounds them.
  TObjectRingPoint ReadPoint(std::string_view table) {
    TObjectRingPoint p = ReadObjectRingPoint(MI_, fixing_, table, true);
    for (double* value : {&p.X, &p.Y, &p.oldX, &p.oldY, &p.Mt}) *value = MI_.RoundMI(*value, "0.01");
    return p;
  }

  // False, the ring left unwritten, when it has no points.
  bool WriteRing(const TBindingNode& su, const TBindingCollection& borders, int32_t Ncont, int32_t Npol,
                 const std::string& id, bool change) {
    MI_.Exec(kObjectRingPoints,
             {kObjectPoints, TMapInfo::StrToMI(id), Npol, kPointsTable});
    TQueryTable points(MI_, kPointsTable);
    const int32_t rows = points.RowCount();
    if (rows <= 0) return false;
    su.SetChildText("type_unit", isRegion_ ? "01" : "02");
    const int32_t count = isRegion_ ? rows + 1 : rows;
    const TBindingCollection ordinates(su.ChildNode("ordinates"));
    bool described = false;
    for (int32_t OrdNmb = 1; OrdNmb <= count; ++OrdNmb) {
      // A closed ring ends on its first point again, under the next ordinal.
      MI_.Fetch(points.Name(), OrdNmb == 1 || (isRegion_ && OrdNmb == count) ? fdFirst : fdNext);
      const TObjectRingPoint p = ReadPoint(points.Name());
      const TBindingNode ordinate = ordinates.AddItem();
      if (!change) {
        NewOrdinate(ordinate, OrdNmb, p);
      } else {
        if (p.oldX != 0 || p.oldY != 0) OldOrdinate(ordinate.ChildNode("old_ordinate"), OrdNmb, p);
        if (p.X != 0 || p.Y != 0) NewOrdinate(ordinate.ChildNode("new_ordinate"), OrdNmb, p);
      }
      if (OrdNmb < count && !p.passage.empty()) {
        Border(borders.AddItem(), Ncont, Npol, OrdNmb, OrdNmb + 1, p.passage, change);
        described = true;
      }
    }
    // An established ring without any passage text still has its one border.
    if (!change && !described) Border(borders.AddItem(), Ncont, Npol, 1, 1, "", false);
    return true;
  }

  static void NewOrdinate(const TBindingNode& ordinate, int32_t OrdNmb, const TObjectRingPoint& p) {
    // The register's x is the map's Y.
    ordinate.SetChildDouble("x", p.Y);
    ordinate.SetChildDouble("y", p.X);
    ordinate.SetChildUnsigned("ord_nmb", static_cast<uint32_t>(OrdNmb));
    ordinate.SetChildUnsigned("num_geopoint", static_cast<uint32_t>(p.number));
    if (!p.fixing.empty()) ordinate.SetChildText("geopoint_zacrep", p.fixing);
    ordinate.SetChildText("geopoint_opred", p.method);
    ordinate.SetChildDouble("delta_geopoint", p.Mt);
  }

  static void OldOrdinate(const TBindingNode& ordinate, int32_t OrdNmb, const TObjectRingPoint& p) {
    ordinate.SetChildDouble("x", p.oldY);
    ordinate.SetChildDouble("y", p.oldX);
    ordinate.SetChildUnsigned("ord_nmb", static_cast<uint32_t>(OrdNmb));
    if (p.number > 0) ordinate.SetChildUnsigned("num_geopoint", static_cast<uint32_t>(p.number));
    if (p.Mt != 0) ordinate.SetChildDouble("delta_geopoint", p.Mt);
  }

  static void Border(const TBindingNode& border, int32_t Ncont, int32_t Npol, int32_t point1, int32_t point2,
                     const std::string& text, bool change) {
    border.SetChildUnsigned("nmb_contour", static_cast<uint32_t>(Ncont));
    border.SetChildUnsigned("spatial_element", static_cast<uint32_t>(Npol));
    border.SetChildUnsigned("point1", static_cast<uint32_t>(point1));
    border.SetChildUnsigned("point2", static_cast<uint32_t>(point2));
    if (!text.empty()) border.SetChildText(change ? "new_definition" : "definition", text);
  }

  TMapInfo& MI_;
  const reports::TFixingKinds& fixing_;
  uintptr_t owner_;
  bool& checkOK_;
  bool isRegion_ = false;
  bool anyRegion_ = false;
};

}  // namespace

TInteractMapPlan_v01::TInteractMapPlan_v01(uintptr_t p_handle, std::string p_apppath, std::string p_path,
                                           std::string p_afpath, std::string p_guid, TMapInfo& p_mi,
                                           TConnectionPtr p_con, TConnectionPtr p_conspr)
    : TInteractMapPlan(kVersion01, p_handle, std::move(p_apppath), std::move(p_path), std::move(p_afpath),
                       std::move(p_guid), p_mi, std::move(p_con), std::move(p_conspr)) {}

TBindingNode TInteractMapPlan_v01::NewDocument() const { return map_plan_v01::NewMapPlanDocument(GUID); }

bool TInteractMapPlan_v01::WriteContoursEstablishment(const TBindingNode& location) {
  return TContoursOldNew(MI, FixingKinds(), Handle, CheckOK).Write(location, false);
}

bool TInteractMapPlan_v01::WriteContoursChange(const TBindingNode& location) {
  return TContoursOldNew(MI, FixingKinds(), Handle, CheckOK).Write(location, true);
}

}  // namespace zemdesk::exchange
