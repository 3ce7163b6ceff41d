// The geometry of the entry-boundaries document: the contours of a formed parcel from the parcel
// layers ("Участки", "Участки_точки", "Участки_связи") and the contours of the land-management
// object through the shared contour walk.
#include <string>

#include "_common/export_guard.h"
#include "_common/field_check.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/gis_row.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "exchange/boundary_contours.h"
#include "exchange/entry_boundaries_writer.h"
#include "exchange/gis_rows.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/contour_rings.h"
#include "reports/fixing_kind.h"
#include "reports/report_lookups.h"

namespace zemdesk::exchange {

namespace {

// A format text keeps a designation from the data as it is.
std::string Literal(std::string_view s) {
  std::string out;
  for (char c : s) {
    out.push_back(c);
    if (c == '%') out.push_back('%');
  }
  return out;
}

}  // namespace

void TInteractEntryBoundaries_v02::xml_LandArea(const eb::TXMLLandAreaType_Are1& Root, const std::string& Value,
                                                const std::string& Inaccuracy) {
  Root.Set_value(Value);
  if (Inaccuracy != "0") Root.Set_inaccuracy(Inaccuracy);
}

void TInteractEntryBoundaries_v02::xml_ZUContoursLocation(const eb::TXMLZUContoursLocation_EnSpa2& Root,
                                                          const std::string& ZUCadNo, int32_t ZUCont,
                                                          int32_t FormulaType, const std::string& QryCnt) {
  int32_t Ncont = 0;
  for (MI.Fetch(QryCnt, fdFirst); !MI.EOT(QryCnt); MI.Fetch(QryCnt, fdNext)) {
    ++Ncont;
    const std::string uID = RowText(MI, QryCnt, "ID_участка");
    const double Mt = RowNumber(MI, QryCnt, "Mt");
    const bool isRegion = MI.Eval("Str$(%s.obj)", {QryCnt}).AsString == "Region";
    const std::string csCode = RowText(MI, QryCnt, "Система_координат");
    const eb::TXMLContour_EnSpa2 contour = Root.contours().Add();
    if (ZUCont > 1) {
      contour.Set_definition(RowText(MI, QryCnt, "Номер_контура"));
      const double area = RowArea(MI, QryCnt);
      const double K = RowElongation(MI, QryCnt);
      xml_LandArea(contour.area(), MI.RoundMIStr(area, "0.01"),
                   MI.RoundMIStr(AreaAccuracy(MI, static_cast<uint8_t>(FormulaType), Mt, area, K, true), "0.01"));
    }
    xml_ZUEntitySpatial(contour.entity_spatial(), ZUCadNo, uID, csCode, isRegion);
    // A contour without passages leaves no empty borders behind.
    const eb::TXMLBorders_EnSpa2 borders = Root.borders();
    if (!xml_ZUBorders(borders, uID, Ncont) && borders.Count() == 0) Root.RemoveChild(borders);
  }
}

void TInteractEntryBoundaries_v02::xml_ZUEntitySpatial(const eb::TXMLEntitySpatial_EnSpa2& Root,
                                                       const std::string& ZUCadNo, const std::string& uID,
                                                       const std::string& CsCode, bool IsRegion) {
  Check(CsCode, "^\\d{2}\\.\\d{1,2}$",
        "Неправильный код системы координат \"%s\" земельного участка \"" + Literal(ZUCadNo) + "\".");
  Root.Set_sk_code(CsCode);
  const eb::TXMLSpatialsElements_EnSpa2 elements = Root.spatials_elements();
  const bool whole = xml_ZUSpatialsElements(elements, uID, IsRegion);
  if (elements.Count() == 0) Root.RemoveChild(elements);
  if (!whole || elements.Count() == 0) {
    FailLeftOut("Не указаны точки контура земельного участка \"" + ZUCadNo + "\".", Root, "spatials_elements");
  }
}

bool TInteractEntryBoundaries_v02::xml_ZUSpatialsElements(const eb::TXMLSpatialsElements_EnSpa2& Root,
                                                          const std::string& uID, bool IsRegion) {
  bool whole = true;
  reports::ForEachRing(MI, uID, reports::TRingRows::Points, [&](const reports::TRing&) {
    const eb::TXMLSpelementUnit_EnSpa2 element = Root.Add();
    element.Set_type_unit(IsRegion ? "01" : "02");
    if (xml_ZUOrdinates(element.ordinates(), "q_lnk", IsRegion)) return;
    Root.RemoveChild(element);
    whole = false;
  });
  return whole;
}

bool TInteractEntryBoundaries_v02::xml_ZUOrdinates(const eb::TXMLOrdinates_EnSpa2& Root, const std::string& QryLnk,
                                                   bool IsRegion) {
  int32_t OrdNmb = 1;
  auto write = [&] {
    const TGisRow row(MI, QryLnk, {"Номер_точки", "Метод_измерений", "X", "Y", "Закрепление", "Mt"});
    std::string number = row.Text("Номер_точки");
    if (number.starts_with("н")) number.erase(0, std::string_view("н").size());
    double value = 0;
    const int32_t numGeopoint = text::TryStrToFloat(text::Trim(number), value) ? static_cast<int32_t>(value) : 0;
    const std::string method =
        LookupByCode(con, "dGeopointOpred", "Content", text::Trim(row.Text("Метод_измерений")), "ID");
    xml_NewOrdinate(Root.Add(), OrdNmb++, numGeopoint, MI.RoundMIStr(row.Number("X"), "0.01"),
                    MI.RoundMIStr(row.Number("Y"), "0.01"), FixingKinds().Text(text::Trim(row.Text("Закрепление"))),
                    method, MI.RoundMIStr(row.Number("Mt"), "0.01"));
  };
  bool any = false;
  // A region's ring closes on its first point, written again with the next ordinal.
  reports::WalkRing(MI, QryLnk, IsRegion ? reports::TRingEnd::Closed : reports::TRingEnd::Open, [&](bool) {
    write();
    any = true;
  });
  return any;
}

bool TInteractEntryBoundaries_v02::xml_ZUBorders(const eb::TXMLBorders_EnSpa2& Root, const std::string& uID,
                                                 int32_t Ncont) {
  bool written = false;
  reports::ForEachRing(MI, uID, reports::TRingRows::Links, [&](const reports::TRing& ring) {
    // The k-th link joins ordinates k and k + 1, whether or not it carries a passage.
    int32_t a = 0;
    reports::WalkRing(MI, "q_lnk", reports::TRingEnd::Open, [&](bool) {
      ++a;
      const std::string definition = text::Trim(RowText(MI, "q_lnk", "Прохождение"));
      if (definition.empty()) return;
      const eb::TXMLBorder_EnSpa2 border = Root.Add();
      border.Set_nmb_contour(static_cast<uint32_t>(Ncont));
      border.Set_spatial_element(static_cast<uint32_t>(ring.number));
      border.Set_point1(static_cast<uint32_t>(a));
      border.Set_point2(static_cast<uint32_t>(a + 1));
      border.Set_definition(definition);
      written = true;
    });
  });
  return written;
}

void TInteractEntryBoundaries_v02::xml_NewOrdinate(const eb::TXMLNewOrdinate_EnSpa2& Root, int32_t OrdNmb,
                                                   int32_t NumGeopoint, const std::string& Xm, const std::string& Ym,
                                                   const std::string& GeopointZacrep, const std::string& GeopointOpred,
                                                   const std::string& DeltaGeopoint) {
  // The register's x is the map's Y.
  Root.Set_x(Ym);
  Root.Set_y(Xm);
  Root.Set_ord_nmb(static_cast<uint32_t>(OrdNmb));
  Root.Set_num_geopoint(static_cast<uint32_t>(NumGeopoint));
  if (!GeopointZacrep.empty()) Root.Set_geopoint_zacrep(GeopointZacrep);
  if (CheckOK && GeopointOpred.empty()) {
    Refuse(text::Format("Не указан метод определения точки \"%d\"", {NumGeopoint}), GeopointOpred);
  }
  Root.Set_geopoint_opred(GeopointOpred);
  Root.Set_delta_geopoint(DeltaGeopoint);
}

namespace {

TContourWalkStyle EntryBoundariesStyle() { return {}; }

}  // namespace

void TInteractEntryBoundaries_v02::xml_BoundContoursLocation(const eb::TXMLBoundContoursLocation_EnSpa2& Root) {
  TBoundaryContours walk(MI, con, FixingKinds(), Handle, CheckOK, EntryBoundariesStyle());
  if (!walk.WriteEstablishment(Root)) return;
  const std::string location = text::Trim(ReplaceControlChars(qInfo.FieldByName("LocationText").AsString(), ""));
  if (!location.empty()) Root.Set_location_text(location);
}

void TInteractEntryBoundaries_v02::xml_BoundContoursLocationChange(
    const eb::TXMLBoundContoursLocationChange_EnSpa2& Root) {
  TBoundaryContours walk(MI, con, FixingKinds(), Handle, CheckOK, EntryBoundariesStyle());
  walk.WriteChange(Root);
}

}  // namespace zemdesk::exchange
