// The contours of a land-management object in the entity-spatial 2.0.1 form, read from the GIS
// layers "Объекты_земл" and "Объекты_земл_точки", with the borders from the project's passages
// ("Прохождения"). The entry-boundaries writer and the map-plan writer both write them; the
// few ways in which their documents differ are the style's fields.
//
// While the points are written the passages learn where their two end points stand (contour,
// spatial element, ordinal); the borders are then written from those numbers. The numbers are
// cleared first, so that a passage whose points this export did not write is never written
// with the numbers of an earlier export: it is left out and reported instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"
#include "exchange/xml_binding.h"

namespace zemdesk {

namespace db {
class TConnection;
}

namespace reports {
class TFixingKinds;
}

namespace exchange {

// The land-management objects' layers and the query tables their contours and points are read
// into.
inline constexpr std::string_view kObjects = "Объекты_земл";
inline constexpr std::string_view kObjectPoints = "Объекты_земл_точки";
inline constexpr std::string_view kContoursTable = "q_ozu";
inline constexpr std::string_view kPointsTable = "q_ozu_pnt";

// The contours of the land-management objects in the order of their objects: all of them, or
// those of a contour type other than one. Arguments: object layer, [excluded type,] result table.
inline constexpr std::string_view kObjectContours =
    "Select * From %s Where Len(ID_объекта) > 0 Order By ID_объекта Into %s NoSelect";
inline constexpr std::string_view kObjectContoursExcept =
    "Select * From %s Where Len(ID_объекта) > 0 and Тип_контура <> \"%s\" Order By ID_объекта Into %s NoSelect";

// The points of one ring of an object in order. Arguments: point layer, object identifier, ring
// number, result table.
inline constexpr std::string_view kObjectRingPoints =
    "Select * From %s Where ID_объекта=\"%s\" and Nпол=%d Order By ID_точки Into %s NoSelect";

// A point of an object's ring, from the current row of a query over "Объекты_земл_точки": its
// new and old coordinates and its error as stored, the fixing by its name in the book.
struct TObjectRingPoint {
  int32_t number = 0;
  double X = 0, Y = 0, oldX = 0, oldY = 0, Mt = 0;
  std::string fixing, method;
  std::string passage;  // read only when asked for: a writer that takes borders from the points
};

// The point of the current row of `table`, its columns read in one call to the GIS.
TObjectRingPoint ReadObjectRingPoint(TMapInfo& MI, const reports::TFixingKinds& fixing, std::string_view table,
                                     bool withPassage);

// The coordinate system and the spatial elements of contour `Ncont` (identifier `id`) under
// `es`, as both walks of the object's contours write them: the system's code is checked and
// written, then `element` writes the elements 1 to the largest "Nпол" of the contour's points
// (counted through the scratch table "q_ozu_pnt"), answering false for one without points. The
// register takes no contour and no spatial element without points: such an element is left out,
// a contour left without any loses its list, and each fails the check (`checkOK` cleared, the
// box over `owner`).
void WriteSpatialElements(TMapInfo& MI, uintptr_t owner, bool& checkOK, const TBindingNode& es, int32_t Ncont,
                          const std::string& id, const std::string& csCode,
                          const std::function<bool(const TBindingNode& unit, int32_t Npol)>& element);

struct TContourWalkStyle {
  // Establishment contours numbered 1, 2, ... in the order of their identifiers; otherwise by
  // their "Номер_контура" (a change always takes "Номер_контура").
  bool numberInOrder = false;
  // The element of an establishment contour, and of a new contour of a change, that carries its
  // number when the object has more than one contour.
  std::string numberTag = "definition";
  // Ordinates as XML numbers; otherwise as texts with two decimals ("123.40").
  bool numericOrdinates = false;
  // A new point whose error Mt is 0 is a failed check (tested while the flag is set).
  bool checkPointMt = false;
  // An establishment without any border: this failed check. Empty: no check. Either way the
  // borders element is made only for a first border.
  std::string missingBordersMessage;
};

class TBoundaryContours {
 public:
  // Checks clear `checkOK` and show their box over `owner`.
  // The points' fixing is written by its name in `fixing`.
  TBoundaryContours(TMapInfo& MI, std::shared_ptr<db::TConnection> con, const reports::TFixingKinds& fixing,
                    uintptr_t owner, bool& checkOK, TContourWalkStyle style);

  // The contours other than removed ones ("удал") with their full rings, then the borders, into
  // the location's "EnSpa:contours" and "EnSpa:borders". An error on the way is shown in the
  // "Ошибка" box and ends the walk (the flag stays): false.
  bool WriteEstablishment(const TBindingNode& location);
  // A change: new contours with full rings, changed contours as changed or deleted stretches,
  // removed contours by their number, then the borders with their new definitions.
  bool WriteChange(const TBindingNode& location);

  // Whether any contour read was a region (the object then has an area).
  bool AnyRegion() const { return anyRegion_; }

 private:
  struct TContour;

  // The current contour row (its region flag kept as the last one read).
  TContour ReadContour(std::string_view table);

  void ResetPassages();
  void SetBorderPoint(int32_t Npnt, int32_t Ncont, int32_t Npol, int32_t OrdNmb);
  void WriteEntitySpatial(const TBindingNode& es, int32_t Ncont, const std::string& id, const std::string& csCode,
                          bool change);
  // Both false, the element left unwritten, when it has no point with new coordinates.
  bool WriteSpelementUnit(const TBindingNode& su, int32_t Ncont, int32_t Npol, const std::string& id);
  bool WriteSpelementUnitChange(const TBindingNode& su, int32_t Ncont, int32_t Npol, const std::string& id);
  std::string Coordinate(double value);
  void NewOrdinate(const TBindingNode& ordinate, int32_t OrdNmb, const TObjectRingPoint& p);
  void Ordinate(const TBindingNode& ordinate, int32_t OrdNmb, const TObjectRingPoint& p, double X, double Y);
  void WriteBorders(const TBindingNode& location, bool change);
  void Fail(const std::string& message);

  TMapInfo& MI_;
  std::shared_ptr<db::TConnection> con_;
  const reports::TFixingKinds& fixing_;
  uintptr_t owner_;
  bool& checkOK_;
  TContourWalkStyle style_;
  bool isRegion_ = false;
  bool anyRegion_ = false;
};

}  // namespace exchange
}  // namespace zemdesk
