// The geometry of a parcel in the exchange file: its contours, their rings of points with new
// and previous coordinates, and the borders between the points with their lengths.
#include "_common/field_check.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/gis_row.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/contour_rings.h"
#include "reports/fixing_kind.h"
#include "reports/parcel_queries.h"
#include "reports/report_lookups.h"

namespace zemdesk {

namespace {

// These words are compared exactly with the parcel status, the contour type and the point status
// alike, and kNew also goes into a map query. They must match the stored values letter for letter.
constexpr std::string_view kNew = "образ";
constexpr std::string_view kRemoved = "удал";

// This type has branches of its own below: its contours become Contour elements and its rings keep
// a SpatialElement even when the contour is removed.
bool IsPart(std::string_view type) { return type == "ЧУ"; }

// A contour number that names a contour after the first: the parcel is then multi-contour even
// when its other contours are not in the table.
bool IsLaterContour(const std::string& number) {
  const std::string n = text::Trim(ReplaceControlChars(number, " "));
  // The limit of nine digits keeps std::stoi within range, since 999999999 still fits a 32-bit
  // int. So "2" names a later contour, while "1", "2a" and an empty number do not.
  if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 9) return false;
  return std::stoi(n) > 1;
}

// Whether the geometry element holds points: at least one ring, and no ring without points.
bool HoldsPoints(const TXmlNode& entity) {
  if (!entity.FirstChild()) return false;
  for (TXmlNode ring = entity.FirstChild(); ring; ring = ring.NextSibling()) {
    // Only SpatialElement children are looked into. Under ChangeBorders, which has no such rings,
    // the presence of a child is enough.
    if (ring.NodeName() == "SpatialElement" && !ring.FirstChild()) return false;
  }
  return true;
}

}  // namespace

// May move the cursor of the table, so it has to be called before a walk over its rows begins, as
// WriteContours does.
bool TfmMPXml::HasSeveralContours(std::string_view table, std::string_view type) {
  bool multi = false;
  if (type == "ЗУС" || type == "ЕЗС") {
    // For these two types a single new contour already makes the parcel multi-contour, and only
    // contours drawn as regions count. For other types the number of rows decides.
    MI->Exec("Select * From %s Where Тип_контура=\"%s\" and Str$(obj) = \"Region\" Into %s NoSelect",
             {table, kNew, "q_tmp"});
    multi = TQueryTable(*MI, "q_tmp").RowCount() > 0;
  } else {
    const int32_t rows = MI->TableInfo(table, 8).AsInteger;
    if (rows > 1) {
      multi = true;
    } else if (rows == 1) {
      // Gis reads the current row, so the cursor must be put on the only row before its contour
      // number is judged.
      MI->Fetch(table, fdFirst);
      multi = IsLaterContour(Gis(table, "Номер_контура"));
    }
  }
  return multi;
}

// Used only for multi-contour parcels. It picks the element from the type and the contour type and
// returns it, so that the geometry can be hung beneath it.
TXmlNode TfmMPXml::WriteContourElement(TXmlNode parent, std::string_view table, std::string_view type,
                                       const std::string& quarter, const std::string& number,
                                       const std::string& contour, const std::string& contourType, double Mt,
                                       bool withArea) {
  TXmlNode element = parent;
  // With quarter 1:2:3, number 5 and contour 2 this gives 1:2:3:5(2). New contours are named by
  // this full form, existing ones by the contour number alone.
  const std::string definition = text::Format("%s:%s(%s)", {quarter, number, contour});
  if (IsPart(type) || contourType != kRemoved) {
    if (IsPart(type)) {
      element = Add(parent, "Contour");
      Attr(element, "Number", contourType == kNew ? definition : contour);
    } else if (contourType == kNew) {
      element = Add(parent, "NewContour");
      Attr(element, "Definition", definition);
    } else {
      element = Add(parent, "ExistContour");
      Attr(element, "NumberRecord", contour);
    }
    // Lies inside the branch for contours that remain, so a DeleteAllBorder element never gets an
    // area.
    if (withArea) {
      const double K = Elongation(table);
      const double area = RowArea(*MI, table);
      const double accuracy = AreaAccuracy(*MI, FormulaType, Mt, area, K, true);
      // Takes the same Mt, area and elongation as the accuracy above, so the formula shown in the
      // file agrees with the number beside it. Change the inputs of both calls together.
      const std::string formula = AreaAccuracyFormulaText(*MI, FormulaType, true, true, Mt, area, accuracy, K);
      WriteArea(element, definition, "Area", MI->RoundMIStr(area, "0.01"), text::FloatToGeneral(accuracy), formula,
                1, true);
    }
  } else {
    element = Add(parent, "DeleteAllBorder");
    Attr(element, "NumberRecord", contour);
  }
  return element;
}

// Returns the node that holds the geometry. For the removed contour of a parcel no EntitySpatial
// is made and the result is the element passed in, which the caller uses to recognize this case.
TXmlNode TfmMPXml::WriteContourEntity(TXmlNode element, std::string_view parcelId, std::string_view type,
                                      std::string_view status, std::string_view contourType, const std::string& cs,
                                      const std::string& csName, bool isRegion, bool multi) {
  TXmlNode entity = element;
  if (isRegion) {
    if (IsPart(type) || contourType != kRemoved) {
      entity = Add(element, "EntitySpatial");
      Attr(entity, "CsCode", cs);
      if (!csName.empty()) Attr(entity, "Name", csName);
    }
    WriteSpatialElement(entity, parcelId, type, status, contourType, isRegion, multi);
  } else {
    // A changed stretch of border, point by point.
    entity = Add(Add(element, "ChangeBordersRelated"), "ChangeBorders");
    WriteChangeBorders(entity, parcelId, "учтен");
  }
  return entity;
}

// Goes through the rows of the table, one contour per row: first the contour element if there are
// several, then the rings or changed borders, then the borders between the points. The later steps
// need the nodes returned by the earlier ones.
void TfmMPXml::WriteContours(TXmlNode parent, std::string_view table, std::string_view type, std::string_view status,
                             bool withContours, bool withArea, bool withBorders) {
  // MapInfo gives coordinates in the coordinate system of the session, so it is set from the table
  // before any geometry is read.
  MI->SetCoordSys("Table", table);
  const bool multi = HasSeveralContours(table, type);
  // A single contour gets no wrapper and no contour element; its geometry goes directly under the
  // parent.
  if (withContours && multi) parent = Add(parent, "Contours");
  for (MI->Fetch(table, fdFirst); !MI->EOT(table); MI->Fetch(table, fdNext)) {
    const std::string parcelId = Gis(table, "ID_участка");
    const std::string quarter = GisKey(table, "Квартал");
    const std::string number = GisKey(table, "Номер_участка");
    const std::string contour = GisKey(table, "Номер_контура");
    const std::string contourType = Gis(table, "Тип_контура");
    const std::string cs = Gis(table, "Система_координат");
    const std::string csName = LookupByCode(con, "CoordSystems", "ID", cs, "Content");
    // Two digits, a dot and one or two digits: 50.2 fits, 5.2 does not.
    Check(cs, "^\\d{2}\\.\\d{1,2}$",
          "Неправильный код системы координат \"%s\" земельного участка \"" + quarter + ":" + number + "\".");
    const double Mt = static_cast<double>(MI->Eval("%s.Mt", {table}).AsFloat);
    const bool isRegion = Gis(table, "Obj") == "Region";
    TXmlNode element = parent;
    if (multi) element = WriteContourElement(parent, table, type, quarter, number, contour, contourType, Mt, withArea);
    // A parcel with this status is listed without geometry: in a multi-contour parcel its contour
    // element is still written, but no points or borders follow.
    if (status != "учтен") {
      const TXmlNode entity = WriteContourEntity(element, parcelId, type, status, contourType, cs, csName, isRegion,
                                                 multi);
      // The register takes no geometry without points: the contour is named rather than sent
      // empty.
      if (entity != element && !HoldsPoints(entity)) {
        Fail(text::Format("Нет точек контура \"%s\".", {multi ? text::Format("%s:%s(%s)", {quarter, number, contour})
                                                                 : quarter + ":" + number}));
      }
      if (withBorders && contourType != kRemoved) WriteBorders(entity, parcelId, isRegion);
    }
    // Stands outside the status test, so it also applies when no geometry was written. It needs
    // the contour element, which exists only for a multi-contour parcel.
    if (multi && contourType == kNew) {
      WriteProvidingPassCadastralNumbers(element, quarter, number, static_cast<int32_t>(MI->ValMI(contour)));
    }
  }
}

// The book is loaded on first use and then kept, because ReadPoint asks for it at every point. The
// reference stays valid as long as fixingKinds_ is not replaced.
const reports::TFixingKinds& TfmMPXml::FixingKinds() {
  if (!fixingKinds_) fixingKinds_ = std::make_unique<reports::TFixingKinds>(conSpr);
  return *fixingKinds_;
}

// Reads the current row of the given table and turns it into the texts the file needs. It moves no
// cursor, so the caller must stand on the wanted point.
TMPPoint TfmMPXml::ReadPoint(std::string_view points) {
  const TGisRow row(*MI, points,
                    {"Статус_точки", "Номер_точки", "Mt", "Закрепление", "Формула_погрешности", "Метод_измерений", "X",
                     "Y", "Xст", "Yст"});
  TMPPoint p;
  p.status = row.Text("Статус_точки");
  p.number = row.Text("Номер_точки");
  p.Mt = row.Number("Mt");
  // Only the text is rounded to hundredths; the formula below is built from the unrounded Mt. An
  // Mt of 0.004 thus becomes a zero here, which WriteSpelementUnit reports.
  p.delta = MI->RoundMIStr(p.Mt, "0.01");
  // The register takes the fixing as a description, not as the code of the book.
  p.fixing = FixingKinds().Text(text::Trim(row.Text("Закрепление")));
  p.formula = PointAccuracyFormulaText(*MI, row.Text("Формула_погрешности"), p.Mt);
  // Looks the method up by its description and takes the ID, the reverse of the fixing above,
  // which goes from code to description.
  p.method = LookupByCode(con, "dGeopointOpred", "Content", text::Trim(row.Text("Метод_измерений")), "ID");
  // An empty text for a coordinate later means that the point has no such position, and
  // WriteSpelementUnit decides by it which ordinates to write.
  const auto coordinate = [&](const char* column) { return CoordinateText(*MI, row.Number(column)); };
  p.x = coordinate("X");
  p.y = coordinate("Y");
  p.xOld = coordinate("Xст");
  p.yOld = coordinate("Yст");
  return p;
}

void TfmMPXml::WriteSpatialElement(TXmlNode entity, std::string_view parcelId, std::string_view type,
                                   std::string_view status, std::string_view contourType, bool isRegion,
                                   bool multiContour) {
  // Only a region that stays in force is walked as a closed ring. Removed parcels, removed
  // contours and lines are walked open.
  const bool closed = isRegion && status != kRemoved && contourType != kRemoved;
  reports::ForEachRing(*MI, parcelId, reports::TRingRows::Points, [&](const reports::TRing&) {
    MI->Fetch("q_lnk", fdFirst);
    // In a parcel that is not new, a ring whose first point is removed is left out. A removed
    // contour is exempt, because its old points are exactly what has to be written.
    if (status != kNew && contourType != kRemoved && isRegion && !MI->EOT("q_lnk") &&
        Gis("q_lnk", "Статус_точки") == kRemoved) {
      return;
    }
    // The points of a removed contour go directly under the entity, without a ring element between
    // them.
    const TXmlNode spatial = IsPart(type) || contourType != kRemoved ? Add(entity, "SpatialElement") : entity;
    reports::WalkRing(*MI, "q_lnk", closed ? reports::TRingEnd::Closed : reports::TRingEnd::Open,
                      [&](bool) { WriteSpelementUnit(spatial, "q_lnk", type, status, contourType, multiContour); });
  });
}

void TfmMPXml::WriteSpelementUnit(TXmlNode spatial, std::string_view points, std::string_view type,
                                  std::string_view status, std::string_view contourType, bool multiContour) {
  try {
    TMPPoint p = ReadPoint(points);
    // A point keeps its old position only if the point, the parcel and the contour are all not
    // new. A moved point then gives both an old and a new ordinate, a removed one only the old,
    // and a new one only the new.
    if (p.status != kNew && status != kNew && contourType != kNew) {
      if (p.status == kRemoved || contourType == kRemoved) p.x.clear(), p.y.clear();
    } else {
      p.xOld.clear(), p.yOld.clear();
    }
    // Both coordinates of a position are cleared together above, so testing x is enough for the
    // pair.
    if (p.x.empty() && p.xOld.empty()) return;
    const TXmlNode unit = IsPart(type) || contourType != kRemoved ? Add(spatial, "SpelementUnit") : spatial;
    if (unit != spatial) Attr(unit, "TypeUnit", "Точка");
    // The axes change places: the stored y goes out as X and the stored x as Y, because X points
    // north in geodetic use and east on the map. The old position is sent without accuracy,
    // fixing, method or formula.
    if (!p.xOld.empty()) WriteOrdinate(unit, "OldOrdinate", p.number, p.yOld, p.xOld, "", "", "", "");
    if (!p.x.empty()) {
      // An error that rounds to nothing is no error the register takes; it is written as it
      // rounds, so that the element stands, and fails the check.
      if (CheckOK && MI->ValMI(p.delta) == 0) {
        Fail(text::Format("Не указано значение Mt у точки %s.\r\nУкажите значение Mt для всех точек участка.",
                          {p.number}));
      }
      // Ordinate marks a point with no earlier state, NewOrdinate one that replaces a recorded
      // state. For a parcel being specified, a new contour gives Ordinate if there are several
      // contours and NewOrdinate if there is one; for a part only the status counts.
      const bool plain = IsPart(type) ? status == kNew : status == kNew || (multiContour && contourType == kNew);
      WriteOrdinate(unit, plain ? "Ordinate" : "NewOrdinate", p.number, p.y, p.x, p.delta, p.fixing, p.method,
                    p.formula);
    }
  } catch (const std::exception& e) {
    // The exception ends here, so the walk over the ring goes on with the next point.
    ui::ShowError(e.what());
  }
}

// Expects x and y already in the axes of the file. Accuracy, fixing, method and formula are left
// out when empty, which is how the old position is written without them.
void TfmMPXml::WriteOrdinate(TXmlNode parent, std::string_view tag, std::string_view pointNumber, std::string_view x,
                             std::string_view y, std::string_view delta, std::string_view fixing,
                             std::string_view method, std::string_view formula) {
  const TXmlNode ordinate = Add(parent, tag.empty() ? std::string_view("Ordinate") : tag);
  Attr(ordinate, "X", x);
  Attr(ordinate, "Y", y);
  // A number is required for every position but the old one. Thus an OldOrdinate without a number
  // passes, while Ordinate and NewOrdinate are reported.
  if (!pointNumber.empty()) {
    std::string_view number = pointNumber;
    if (number.starts_with("н")) {
      Attr(ordinate, "PointPref", "н");
      // The letter takes more than one byte in UTF-8, so the prefix is cut by its own size and not
      // by one. The number н12 becomes PointPref н and NumGeopoint 12.
      number.remove_prefix(std::string_view("н").size());
    }
    const double value = MI->RoundMI(MI->ValMI(number), "1");
    // A number without digits evaluates to zero, so this one comparison rejects both words and
    // zero.
    if (value >= 1) {
      Attr(ordinate, "NumGeopoint", text::FloatToGeneral(value));
    } else {
      FailAt(ordinate, "NumGeopoint",
             text::Format("Неправильный номер точки \"%s\": номер точки должен быть целым числом больше нуля.",
                          {pointNumber}));
    }
  } else if (tag != "OldOrdinate") {
    // A new position without its number is no point the register can take.
    FailAt(ordinate, "NumGeopoint",
           text::Format("Не указан номер точки с координатами X = %s, Y = %s.", {std::string(x), std::string(y)}));
  }
  if (!delta.empty()) Attr(ordinate, "DeltaGeopoint", delta);
  if (!fixing.empty()) Attr(ordinate, "GeopointZacrep", fixing);
  if (!method.empty()) Attr(ordinate, "GeopointOpred", method);
  if (!formula.empty()) Attr(ordinate, "Formula", formula);
}

// Must follow the writing of the rings, since its element is added to the same entity. A line gets
// BordersChangeBorder in place of Borders.
void TfmMPXml::WriteBorders(TXmlNode entity, std::string_view parcelId, bool isRegion) {
  const TXmlNode borders = Add(entity, isRegion ? "Borders" : "BordersChangeBorder");
  // The ordinal of the ring goes into each border as Spatial and ties it to its ring of points.
  reports::ForEachRing(*MI, parcelId, reports::TRingRows::Links,
                       [&](const reports::TRing& ring) { WriteBorder(borders, "q_lnk", ring.ordinal); });
  // The list is made for its members: a contour without links has none.
  if (!borders.FirstChild()) entity.RemoveChild(borders);
}

void TfmMPXml::WriteBorder(TXmlNode borders, std::string_view links, int32_t ring) {
  try {
    // The rows here are links and not points. The open walk gives one Border per link, without
    // coming back to the first.
    reports::WalkRing(*MI, links, reports::TRingEnd::Open, [&](bool) {
      const TXmlNode border = Add(borders, "Border");
      Attr(border, "Spatial", std::to_string(ring));
      Attr(border, "Point1", Gis(links, "Nпп"));
      // The link row carries the number of its first point but only the ID of its second, so the
      // second number is looked up among the points.
      MI->Exec(reports::kPointById,
               {"Участки_точки", TMapInfo::StrToMI(Gis(links, "ID_точки2")), "q_tmp"});
      {
        TQueryTable second(*MI, "q_tmp");
        MI->Fetch("q_tmp", fdFirst);
        Attr(border, "Point2", Gis("q_tmp", "Nпп"));
      }
      // The length is measured on the link object in plane metres and rounded to hundredths.
      WriteEdge(border, MI->RoundMIStr(MI->CartesianObjectLen(std::string(links) + ".obj", QuoteMI("m")), "0.01"),
                Gis(links, "Прохождение"));
    });
  } catch (const std::exception& e) {
    ui::ShowError(e.what());
  }
}

// The length is written in any case, the description of the border only if there is one.
void TfmMPXml::WriteEdge(TXmlNode border, std::string_view length, std::string_view definition) {
  const TXmlNode edge = Add(border, "Edge");
  AddText(edge, "Length", length);
  if (!definition.empty()) AddText(edge, "Definition", definition);
}

// The members of the single-use parcel come from the database, but whether they are drawn is known
// only to the map. Each member is therefore looked up there, and the first one found ends the
// search.
bool TfmMPXml::HasSingleUseParcels(std::string_view singleUseNumber, uint8_t planKind) {
  db::TQuery g(con);
  g.SetSQL("Select Квартал, Номер_участка From Информация_о_участках Where Номер_ЕЗ=:Номер_ЕЗ");
  g.SetParam("Номер_ЕЗ", db::TValue(std::string(singleUseNumber)));
  g.Open();
  // The quotes belong to the value, because it is put into the text of the map query as a literal.
  const std::string type = planKind == 21 ? "\"ЕЗ\"" : "\"ЕЗСП\"";
  for (g.First(); !g.Eof(); g.Next()) {
    const std::string condition = text::Format(" and Квартал = \"%s\" and Номер_участка = \"%s\"",
                                               {TMapInfo::StrToMI(g.FieldByName("Квартал").AsString()),
                                                TMapInfo::StrToMI(g.FieldByName("Номер_участка").AsString())});
    // All four statuses are listed, so a member counts whatever its state.
    MI->Exec(reports::kParcelGroups, {"Участки", type, "\"образ\",\"уточн\",\"учтен\",\"удал\"", condition, "q_tmp"});
    if (TQueryTable(*MI, "q_tmp").RowCount() > 0) return true;
  }
  return false;
}

}  // namespace zemdesk
