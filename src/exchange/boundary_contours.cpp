#include "exchange/boundary_contours.h"

#include <utility>
#include <vector>

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/gis_row.h"
#include "_common/told_values.h"
#include "exchange/binding_values.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/fixing_kind.h"

namespace zemdesk::exchange {

namespace {

constexpr int32_t kRegionObject = 7;

constexpr std::string_view kCsCodePattern = "^\\d{2}\\.\\d{1,2}$";
constexpr std::string_view kContourWithoutPoints = "Не указаны точки контура %d объекта землеустройства.";
constexpr std::string_view kElementWithoutPoints = "Не указаны точки элемента %d контура %d объекта землеустройства.";
constexpr std::string_view kCsCodeMessage = "Неправильный код системы координат \"%s\" территороии.";
constexpr std::string_view kRegisteredRegionMessage =
    "Для уточнения части границы контура %d внесите ее полилинией. Начало и конец полилинии должны быть на "
    "учтеннывх точках исходной границы.\r\n\r\nЧтобы уточнить контур целиком необходимо старый контур удалить "
    "(внести удаляемый) и образовать новый.";
constexpr std::string_view kStartPointMessage =
    "Начальная точка уточняемой части границы контура %d не расположена на учтенной точке исходной границы.";
constexpr std::string_view kEndPointMessage =
    "Конечная точка уточняемой части границы контура %d не расположена на учтенной точке исходной границы.";
constexpr std::string_view kUnresolvedPassageMessage = "Точки прохождения %s - %s не найдены в контурах объекта.";

std::string Trimmed(const std::string& s) { return text::Trim(s); }

void FailCheck(uintptr_t owner, bool& checkOK, const std::string& message) {
  checkOK = false;
  ui::ShowError(message, owner);
}

// A child (its local name) the user was told is left out of `parent`: the schema does not tell
// it missing again.
void TellLeftOut(const TBindingNode& parent, std::string_view child) {
  if (TToldValues* told = parent.ToldValues()) told->TellLeftOut(parent.DOMElement(), child);
}

// The number of spatial elements of the contour `id`: the largest "Nпол" of its points (0 when it
// has none).
int32_t SpatialElementCount(TMapInfo& MI, const std::string& id) {
  MI.Exec("Select Max(Nпол) From %s Where ID_объекта=\"%s\" Into %s NoSelect",
          {kObjectPoints, TMapInfo::StrToMI(id), kPointsTable});
  TQueryTable polygons(MI, kPointsTable);
  MI.Fetch(polygons.Name(), fdFirst);
  return MI.Eval("%s.Col1", {polygons.Name()}).AsInteger;
}

}  // namespace

void WriteSpatialElements(TMapInfo& MI, uintptr_t owner, bool& checkOK, const TBindingNode& es, int32_t Ncont,
                          const std::string& id, const std::string& csCode,
                          const std::function<bool(const TBindingNode& unit, int32_t Npol)>& element) {
  CheckValue(owner, checkOK, es.ToldValues(), csCode, kCsCodePattern, kCsCodeMessage);
  es.SetChildText("sk_code", csCode);
  const int32_t elements = SpatialElementCount(MI, id);
  const TBindingCollection list(es.ChildNode("spatials_elements"));
  for (int32_t Npol = 1; Npol <= elements; ++Npol) {
    const TBindingNode unit = list.AddItem();
    if (element(unit, Npol)) continue;
    list.RemoveChild(unit);
    FailCheck(owner, checkOK, text::Format(kElementWithoutPoints, {Npol, Ncont}));
  }
  if (list.Count() > 0) return;
  es.RemoveChild(list);
  if (elements == 0) FailCheck(owner, checkOK, text::Format(kContourWithoutPoints, {Ncont}));
  // The contour's elements, or the contour, were refused for want of points.
  TellLeftOut(es, "spatials_elements");
}

struct TBoundaryContours::TContour {
  std::string id, type, csCode;
  int32_t number = 0;
};

TBoundaryContours::TContour TBoundaryContours::ReadContour(std::string_view table) {
  TContour c;
  c.id = MI_.Eval("%s.ID_объекта", {table}).AsString;
  c.type = Trimmed(MI_.Eval("%s.Тип_контура", {table}).AsString);
  c.number = MI_.Eval("%s.Номер_контура", {table}).AsInteger;
  c.csCode = MI_.Eval("%s.Система_координат", {table}).AsString;
  isRegion_ = MI_.ObjectInfo(std::string(table) + ".obj", 1).AsInteger == kRegionObject;
  anyRegion_ = anyRegion_ || isRegion_;
  return c;
}

TBoundaryContours::TBoundaryContours(TMapInfo& MI, std::shared_ptr<db::TConnection> con,
                                     const reports::TFixingKinds& fixing, uintptr_t owner, bool& checkOK,
                                     TContourWalkStyle style)
    : MI_(MI), con_(std::move(con)), fixing_(fixing), owner_(owner), checkOK_(checkOK), style_(std::move(style)) {}

bool TBoundaryContours::WriteEstablishment(const TBindingNode& location) {
  try {
    ResetPassages();
    MI_.Exec(kObjectContoursExcept,
             {kObjects, "удал", kContoursTable});
    TQueryTable contours(MI_, kContoursTable);
    const int32_t count = contours.RowCount();
    if (count > 0) {
      const TBindingCollection list(location.ChildNode("EnSpa:contours"));
      int32_t ordinal = 0;
      for (MI_.Fetch(contours.Name(), fdFirst); !MI_.EOT(contours.Name()); MI_.Fetch(contours.Name(), fdNext)) {
        ++ordinal;
        const TContour row = ReadContour(contours.Name());
        const int32_t Ncont = style_.numberInOrder ? ordinal : row.number;
        const TBindingNode contour = list.AddItem();
        if (count > 1) contour.SetChildText(style_.numberTag, std::to_string(Ncont));
        WriteEntitySpatial(contour.ChildNode("entity_spatial"), Ncont, row.id, row.csCode, false);
      }
      WriteBorders(location, false);
    }
    return true;
  } catch (...) {
    ui::ShowError(CurrentErrorText(), owner_);
    return false;
  }
}

bool TBoundaryContours::WriteChange(const TBindingNode& location) {
  try {
    ResetPassages();
    MI_.Exec(kObjectContours,
             {kObjects, kContoursTable});
    TQueryTable contours(MI_, kContoursTable);
    const int32_t count = contours.RowCount();
    if (count > 0) {
      const TBindingCollection list(location.ChildNode("EnSpa:contours"));
      for (MI_.Fetch(contours.Name(), fdFirst); !MI_.EOT(contours.Name()); MI_.Fetch(contours.Name(), fdNext)) {
        const TContour row = ReadContour(contours.Name());
        const std::string& id = row.id;
        const std::string& type = row.type;
        const std::string& csCode = row.csCode;
        const int32_t Ncont = row.number;
        if (isRegion_ && type == "учтен") {
          // The whole registered ring cannot be written as a change: without it the file would
          // lack a contour of the object, so the export does not pass.
          Fail(text::Format(kRegisteredRegionMessage, {Ncont}));
          continue;
        }
        const TBindingNode item = list.AddItem();
        if (type == "образ") {
          const TBindingNode contour = item.ChildNode("new_contour");
          if (count > 1) contour.SetChildText("definition", std::to_string(Ncont));
          WriteEntitySpatial(contour.ChildNode("entity_spatial"), Ncont, id, csCode, false);
        } else if (type == "удал") {
          item.ChildNode("delete_contour").SetChildUnsigned("number_pp", static_cast<uint32_t>(Ncont));
        } else {
          const TBindingNode contour = item.ChildNode("change_contour");
          contour.SetChildUnsigned("number_pp", static_cast<uint32_t>(Ncont));
          WriteEntitySpatial(contour.ChildNode("entity_spatial"), Ncont, id, csCode, true);
        }
      }
      WriteBorders(location, true);
    }
    return true;
  } catch (...) {
    ui::ShowError(CurrentErrorText(), owner_);
    return false;
  }
}

void TBoundaryContours::ResetPassages() {
  db::TQuery q(con_);
  q.SetSQL("Update Прохождения Set Ncnt=0, Npol=0, Npnt1=0, Npnt2=0");
  q.ExecSQL();
}

void TBoundaryContours::SetBorderPoint(int32_t Npnt, int32_t Ncont, int32_t Npol, int32_t OrdNmb) {
  const db::TValue point(std::to_string(Npnt));
  db::TQuery q(con_);
  q.SetSQL("Update Прохождения Set Ncnt=:Ncnt, Npol=:Npol, Npnt1=:Npnt1 Where Точка1 = :Точка");
  q.SetParam("Ncnt", db::TValue(static_cast<int64_t>(Ncont)));
  q.SetParam("Npol", db::TValue(static_cast<int64_t>(Npol)));
  q.SetParam("Npnt1", db::TValue(static_cast<int64_t>(OrdNmb)));
  q.SetParam("Точка", point);
  q.ExecSQL();
  q.SetSQL("Update Прохождения Set Npnt2=:Npnt2 Where Точка2 = :Точка");
  q.SetParam("Npnt2", db::TValue(static_cast<int64_t>(OrdNmb)));
  q.SetParam("Точка", point);
  q.ExecSQL();
}

void TBoundaryContours::WriteEntitySpatial(const TBindingNode& es, int32_t Ncont, const std::string& id,
                                           const std::string& csCode, bool change) {
  WriteSpatialElements(MI_, owner_, checkOK_, es, Ncont, id, csCode, [&](const TBindingNode& unit, int32_t Npol) {
    return change ? WriteSpelementUnitChange(unit, Ncont, Npol, id) : WriteSpelementUnit(unit, Ncont, Npol, id);
  });
}

void TBoundaryContours::Fail(const std::string& message) { FailCheck(owner_, checkOK_, message); }

namespace {

// The points of one spatial element with new coordinates, in their order, into q_ozu_pnt.
void SelectElementPoints(TMapInfo& MI, const std::string& id, int32_t Npol) {
  MI.Exec("Select * From %s Where ID_объекта=\"%s\" and Nпол=%d and (Xнов <> 0 and Yнов <> 0) Order By ID_точки "
          "Into %s NoSelect",
          {kObjectPoints, TMapInfo::StrToMI(id), Npol, kPointsTable});
}

}  // namespace

TObjectRingPoint ReadObjectRingPoint(TMapInfo& MI, const reports::TFixingKinds& fixing, std::string_view table,
                                     bool withPassage) {
  std::vector<std::string> columns = {"Номер_точки", "Xнов", "Yнов", "Xст", "Yст", "Mt", "Закрепление", "Метод_ОК"};
  if (withPassage) columns.push_back("Прохождение");
  const TGisRow row(MI, table, std::move(columns));
  TObjectRingPoint p;
  p.number = row.Integer("Номер_точки");
  p.X = row.Number("Xнов");
  p.Y = row.Number("Yнов");
  p.oldX = row.Number("Xст");
  p.oldY = row.Number("Yст");
  p.Mt = row.Number("Mt");
  // The register takes the fixing as a description, not as the code of the book.
  p.fixing = fixing.Text(Trimmed(row.Text("Закрепление")));
  p.method = Trimmed(row.Text("Метод_ОК"));
  if (withPassage) p.passage = Trimmed(row.Text("Прохождение"));
  return p;
}

std::string TBoundaryContours::Coordinate(double value) {
  return style_.numericOrdinates ? XmlDoubleText(MI_.RoundMI(value, "0.01")) : MI_.RoundMIStr(value, "0.01");
}

bool TBoundaryContours::WriteSpelementUnit(const TBindingNode& su, int32_t Ncont, int32_t Npol,
                                           const std::string& id) {
  SelectElementPoints(MI_, id, Npol);
  TQueryTable points(MI_, kPointsTable);
  const int32_t rows = points.RowCount();
  if (rows == 0) return false;
  su.SetChildText("type_unit", isRegion_ ? "01" : "02");
  const int32_t count = isRegion_ ? rows + 1 : rows;
  const TBindingCollection ordinates(su.ChildNode("ordinates"));
  int32_t OrdNmb = 0;
  for (int32_t i = 1; i <= count; ++i) {
    if (i == 1 || (isRegion_ && i == count)) {
      MI_.Fetch(points.Name(), fdFirst);
      OrdNmb = 1;  // a ring closes on its first point, which keeps its ordinal
    } else {
      MI_.Fetch(points.Name(), fdNext);
      ++OrdNmb;
    }
    const TObjectRingPoint p = ReadObjectRingPoint(MI_, fixing_, points.Name(), false);
    SetBorderPoint(p.number, Ncont, Npol, OrdNmb);
    NewOrdinate(ordinates.AddItem(), OrdNmb, p);
  }
  return true;
}

bool TBoundaryContours::WriteSpelementUnitChange(const TBindingNode& su, int32_t Ncont, int32_t Npol,
                                                 const std::string& id) {
  SelectElementPoints(MI_, id, Npol);
  TQueryTable points(MI_, kPointsTable);
  const int32_t rows = points.RowCount();
  if (rows == 0) return false;
  int32_t count = rows;
  TBindingNode element;
  if (rows > 2) {
    element = su.HostedList("change_element").AddItem();
    element.SetChildText("type_unit", isRegion_ ? "01" : "02");
    if (isRegion_) count = rows + 1;
    TBindingCollection ordinates;
    int32_t OrdNmb = 0;
    for (int32_t i = 1; i <= count; ++i) {
      if (i == 1 || (isRegion_ && i == count)) {
        MI_.Fetch(points.Name(), fdFirst);
        OrdNmb = 1;
        continue;
      }
      MI_.Fetch(points.Name(), fdNext);
      if (i >= count) continue;
      ++OrdNmb;
      const TObjectRingPoint p = ReadObjectRingPoint(MI_, fixing_, points.Name(), false);
      SetBorderPoint(p.number, Ncont, Npol, OrdNmb);
      if (!ordinates.Assigned()) ordinates = TBindingCollection(element.ChildNode("ordinates"));
      NewOrdinate(ordinates.AddItem(), OrdNmb, p);
    }
  } else {
    element = su.HostedList("delete_element").AddItem();
  }

  // The stretch starts and ends on registered points, written at their old positions.
  MI_.Fetch(points.Name(), fdFirst);
  const TObjectRingPoint start = ReadObjectRingPoint(MI_, fixing_, points.Name(), false);
  if (MI_.RoundMI(start.oldX, "0.01") == 0 && MI_.RoundMI(start.oldY, "0.01") == 0) {
    ui::ShowError(text::Format(kStartPointMessage, {Ncont}), owner_);
  }
  SetBorderPoint(start.number, Ncont, Npol, 1);
  Ordinate(element.ChildNode("start_ordinate"), 1, start, start.oldX, start.oldY);
  if (isRegion_) {
    Ordinate(element.ChildNode("end_ordinate"), 1, start, start.oldX, start.oldY);
    return true;
  }
  MI_.Fetch(points.Name(), fdLast);
  const TObjectRingPoint end = ReadObjectRingPoint(MI_, fixing_, points.Name(), false);
  if (MI_.RoundMI(end.oldX, "0.01") == 0 && MI_.RoundMI(end.oldY, "0.01") == 0) {
    ui::ShowError(text::Format(kEndPointMessage, {Ncont}), owner_);
  }
  SetBorderPoint(end.number, Ncont, Npol, count);
  Ordinate(element.ChildNode("end_ordinate"), count, end, end.oldX, end.oldY);
  return true;
}

void TBoundaryContours::NewOrdinate(const TBindingNode& ordinate, int32_t OrdNmb, const TObjectRingPoint& p) {
  // The register's x is the map's Y.
  ordinate.SetChildText("x", Coordinate(p.Y));
  ordinate.SetChildText("y", Coordinate(p.X));
  ordinate.SetChildUnsigned("ord_nmb", static_cast<uint32_t>(OrdNmb));
  ordinate.SetChildUnsigned("num_geopoint", static_cast<uint32_t>(p.number));
  if (!p.fixing.empty()) ordinate.SetChildText("geopoint_zacrep", p.fixing);
  if (checkOK_ && p.method.empty()) {
    checkOK_ = false;
    ui::ShowError(text::Format("Не указан метод определения точки \"%d\"", {p.number}), owner_);
  }
  ordinate.SetChildText("geopoint_opred", p.method);
  if (style_.checkPointMt && checkOK_ && MI_.RoundMI(p.Mt, "0.01") == 0) {
    checkOK_ = false;
    ui::ShowError(text::Format("Не указана погрешность Mt точки \"%d\"", {p.number}), owner_);
  }
  ordinate.SetChildText("delta_geopoint", Coordinate(p.Mt));
}

void TBoundaryContours::Ordinate(const TBindingNode& ordinate, int32_t OrdNmb, const TObjectRingPoint& p, double X,
                                 double Y) {
  ordinate.SetChildText("x", Coordinate(Y));
  ordinate.SetChildText("y", Coordinate(X));
  ordinate.SetChildUnsigned("ord_nmb", static_cast<uint32_t>(OrdNmb));
  ordinate.SetChildUnsigned("num_geopoint", static_cast<uint32_t>(p.number));
  if (!p.fixing.empty()) ordinate.SetChildText("geopoint_zacrep", p.fixing);
  if (!p.method.empty()) ordinate.SetChildText("geopoint_opred", p.method);
  // A numeric error of 0 means none was given; a text error is always there.
  if (!style_.numericOrdinates || MI_.RoundMI(p.Mt, "0.01") != 0) {
    ordinate.SetChildText("delta_geopoint", Coordinate(p.Mt));
  }
}

void TBoundaryContours::WriteBorders(const TBindingNode& location, bool change) {
  const bool required = !change && !style_.missingBordersMessage.empty();
  TBindingCollection borders;
  db::TQuery q(con_);
  q.SetSQL("Select * From Прохождения Order By Nn");
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) {
    const int64_t point1 = q.FieldByName("Npnt1").AsInteger(), point2 = q.FieldByName("Npnt2").AsInteger();
    if (point1 <= 0 || point2 <= 0) {
      Fail(text::Format(kUnresolvedPassageMessage,
                        {q.FieldByName("Точка1").AsString(), q.FieldByName("Точка2").AsString()}));
      continue;
    }
    if (!borders.Assigned()) borders = TBindingCollection(location.ChildNode("EnSpa:borders"));
    const TBindingNode border = borders.AddItem();
    border.SetChildUnsigned("nmb_contour", static_cast<uint32_t>(q.FieldByName("Ncnt").AsInteger()));
    border.SetChildUnsigned("spatial_element", static_cast<uint32_t>(q.FieldByName("Npol").AsInteger()));
    border.SetChildUnsigned("point1", static_cast<uint32_t>(point1));
    border.SetChildUnsigned("point2", static_cast<uint32_t>(point2));
    const std::string definition = q.FieldByName("Прохождение").AsString();
    if (!Trimmed(definition).empty()) border.SetChildText(change ? "new_definition" : "definition", definition);
  }
  if (!required || borders.Assigned()) return;
  Fail(style_.missingBordersMessage);
  TellLeftOut(location, "borders");
}

}  // namespace zemdesk::exchange
