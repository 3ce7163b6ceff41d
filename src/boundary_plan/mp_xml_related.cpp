// The adjacent parcels whose borders the plan specifies: "SpecifyRelatedParcel" with the whole
// border kept or deleted, the new contours, and the changed stretches of border point by point.
#include <functional>
#include <tuple>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/contour_rings.h"
#include "reports/parcel_queries.h"

namespace zemdesk {

namespace {

// Walks the table's rows; each step may query other tables, after which the walk goes on from
// the row it had reached.
void WalkRows(TMapInfo& MI, std::string_view table, const std::function<void()>& each) {
  // An empty table is at its end right after the first fetch, so `each` is not called.
  for (MI.Fetch(table, fdFirst); !MI.EOT(table);) {
    const int32_t row = MI.RowID(table);
    each();
    MI.Fetch(table, fdRec, row);
    MI.Fetch(table, fdNext);
  }
}

}  // namespace

// Reads the current row of q_smg, so it must run inside the walk over that table.
TfmMPXml::TRelatedParcel TfmMPXml::ReadRelatedParcel() {
  TRelatedParcel r;
  r.quarter = GisKey("q_smg", "Квартал");
  r.number = GisKey("q_smg", "Номер_участка");
  r.cadastral = text::Format("%s:%s", {r.quarter, r.number});
  r.type = Gis("q_smg", "Тип_участка");
  const std::string quarter = TMapInfo::StrToMI(r.quarter);
  const std::string number = TMapInfo::StrToMI(r.number);
  // A parcel of this type is tied to its parent's number and skips the contour queries, which
  // serve the other types.
  if (r.type == "ЕЗС") {
    r.parent = SingleUseNumber(con, r.quarter, r.number);
  } else {
    // Multi-contour when the project draws a later contour, or else the register holds one.
    MI->Exec(
        "Select * From %s Where Квартал=\"%s\" and Номер_участка=\"%s\" and Номер_контура > 0 Group By Квартал, "
        "Номер_участка, Номер_контура Order By Номер_контура Desc Into %s NoSelect",
        {"Участки", quarter, number, "q_tmp"});
    TQueryTable drawn(*MI, "q_tmp");
    if (drawn.RowCount() > 0) {
      MI->Fetch("q_tmp", fdFirst);
      // The rows are sorted by contour number, highest first, so one row settles it: contours 1, 2
      // and 3 give 3 and the parcel is multi-contour. When the highest is 1, the register is
      // asked.
      r.multi = MI->Eval("q_tmp.Номер_контура").AsInteger > 1;
      if (!r.multi) {
        // The second query reuses the name q_tmp, so the first result is closed before it. `drawn`
        // goes by that name and afterwards counts the register's rows.
        MI->CloseTable("q_tmp", ctRollback);
        MI->Exec(
            "Select * From %s Where Квартал=\"%s\" and Номер=\"%s\" and Val(Номер_контура) > 1 Group By Квартал, "
            "Номер, Номер_контура Order By Номер_контура Desc Into %s NoSelect",
            {"ГКН_Участки", quarter, number, "q_tmp"});
        r.multi = drawn.RowCount() > 0;
      }
    }
  }
  return r;
}

// For a multi-contour parcel the contour number comes from the current row of q_cnt, so call this
// only while q_cnt stands on the contour being written.
void TfmMPXml::AttrRelatedParcel(TXmlNode element, const TRelatedParcel& r) {
  Attr(element, "CadastralNumber", r.cadastral);
  if (r.multi) Attr(element, "NumberRecord", Gis("q_cnt", "Номер_контура"));
  if (!r.parent.empty()) Attr(element, "ParentCadastralNumber", r.parent);
}

bool TfmMPXml::RelatedContourIsRegion() { return Gis("q_cnt", "Obj") == "Region"; }

// Puts the current contour alone into q_cnt1, so that WriteContours writes this one and not the
// whole of q_cnt.
void TfmMPXml::SelectRelatedContour() { MI->Exec(kRowByNumber, {"q_cnt", MI->RowID("q_cnt"), "q_cnt1"}); }

void TfmMPXml::WriteRelatedBorders(TXmlNode parent, const TRelatedParcel& r) {
  // Named members, not a structured binding: the lambda below uses them, and clang 14 takes no
  // binding into a lambda.
  struct TBorderKind {
    const char* contourType;
    const char* regionTag;
    const char* regionStatus;
  };
  // Kept contours are written first, then deleted ones. The contour type picks the rows and, for
  // lines, the point mode; the tag and status serve whole regions.
  for (const TBorderKind& kind :
       {TBorderKind{"учтен", "AllBorder", "уточн"}, TBorderKind{"удал", "DeleteAllBorder", "удал"}}) {
    reports::SelectParcelContours(*MI, r.quarter, r.number, "уточн", "q_cnt",
                                  text::Format("\"%s\"", {kind.contourType}));
    TQueryTable contours(*MI, "q_cnt");
    WalkRows(*MI, "q_cnt", [&] {
      const TXmlNode element = Add(parent, "SpecifyRelatedParcel");
      AttrRelatedParcel(element, r);
      // A region stands for the whole border; any other object is a stretch of it, written point
      // by point.
      if (RelatedContourIsRegion()) {
        const TXmlNode border = Add(element, kind.regionTag);
        SelectRelatedContour();
        TQueryTable one(*MI, "q_cnt1");
        WriteContours(border, "q_cnt1", r.type, kind.regionStatus, true, true, true);
      } else {
        WriteChangeBorders(element, Gis("q_cnt", "ID_участка"), kind.contourType);
      }
    });
  }
}

// Unlike the kept and deleted contours, which get an element each, all new contours share one. It
// is returned for the parcel's parts, and is empty when there are no new contours.
TXmlNode TfmMPXml::WriteRelatedNewContours(TXmlNode parent, const TRelatedParcel& r) {
  reports::SelectParcelContours(*MI, r.quarter, r.number, "уточн", "q_cnt", "\"образ\"");
  TXmlNode added;
  TQueryTable contours(*MI, "q_cnt");
  TXmlNode list;
  WalkRows(*MI, "q_cnt", [&] {
    // Created at the first row, so a parcel without new contours leaves no empty element behind.
    if (!added) {
      added = Add(parent, "SpecifyRelatedParcel");
      Attr(added, "CadastralNumber", r.cadastral);
    }
    if (RelatedContourIsRegion()) {
      List(list, added, "Contours");
      SelectRelatedContour();
      TQueryTable one(*MI, "q_cnt1");
      WriteContours(list, "q_cnt1", r.type, "образ", false, true, true);
    } else {
      AttrRelatedParcel(added, r);
      WriteChangeBorders(added, Gis("q_cnt", "ID_участка"), "образ");
    }
  });
  return added;
}

void TfmMPXml::WriteSpecifyRelatedParcels(TXmlNode parent) {
  try {
    // MapInfo gives coordinates in the session's coordinate system, so it is set before any
    // geometry is read.
    MI->SetCoordSys("Table", "Участки_связи");
    MI->Exec(reports::kParcelGroups, {"Участки", "\"ЗУС\",\"ЕЗС\"", "\"уточн\"", "", "q_smg"});
    TQueryTable adjacent(*MI, "q_smg");
    WalkRows(*MI, "q_smg", [&] {
      // Read once, before the writers run their own queries, and passed to each of them.
      const TRelatedParcel r = ReadRelatedParcel();
      WriteRelatedBorders(parent, r);
      const TXmlNode added = WriteRelatedNewContours(parent, r);
      SelectParcelParts(r.quarter, r.number, "\"образ\",\"уточн\",\"измен\",\"учтен\"");
      TQueryTable parts(*MI, "q_cu");
      // Parts go into the element of the new contours, so without one they are not written.
      if (parts.RowCount() > 0 && added) {
        TXmlNode list;
        WriteSubParcels(added, list, "ExistSubParcels", false, false);
      }
    });
  } catch (const std::exception& e) {
    // An error ends the walk: later parcels are skipped, while elements already added stay in the
    // document.
    ui::ShowError(e.what());
  }
}

void TfmMPXml::WriteChangeBorders(TXmlNode parent, std::string_view parcelId, std::string_view contourStatus) {
  // Any status other than these two is treated as deleted.
  const TBorderPointMode mode = contourStatus == "образ"   ? TBorderPointMode::New
                                : contourStatus == "учтен" ? TBorderPointMode::Kept
                                                           : TBorderPointMode::Deleted;
  reports::ForEachRing(*MI, parcelId, reports::TRingRows::Points, [&](const reports::TRing&) {
    reports::WalkRing(*MI, "q_lnk", reports::TRingEnd::Open, [&](bool) { WriteChangeBorder(parent, "q_lnk", mode); });
  });
}

void TfmMPXml::WriteChangeBorder(TXmlNode parent, std::string_view points, TBorderPointMode mode) {
  try {
    const TXmlNode border = Add(parent, "ChangeBorder");
    Attr(border, "TypeUnit", "Точка");
    // A changeable copy, since the kept mode blanks coordinates below.
    TMPPoint p = ReadPoint(points);
    const auto writeNew = [&] {
      WriteOrdinate(border, "NewOrdinate", p.number, p.y, p.x, p.delta, p.fixing, p.method, p.formula);
    };
    const auto writeOld = [&] { WriteOrdinate(border, "OldOrdinate", p.number, p.yOld, p.xOld, "", "", "", ""); };
    switch (mode) {
      case TBorderPointMode::New:
        writeNew();
        break;
      case TBorderPointMode::Kept:
        // A point new to a kept border has no former position and a deleted one has no present
        // position, so one pair is blanked and gets no ordinate. Any other point with both pairs
        // gets the old ordinate, then the new: xOld 100.00 and x 101.50 give two.
        if (p.status == "образ") p.xOld.clear(), p.yOld.clear();
        if (p.status == "удал") p.x.clear(), p.y.clear();
        if (!p.xOld.empty()) writeOld();
        if (!p.x.empty()) writeNew();
        break;
      case TBorderPointMode::Deleted:
        writeOld();
        break;
    }
  } catch (const std::exception& e) {
    // Caught for each point, so a failure is shown and the ring goes on with the next one.
    ui::ShowError(e.what());
  }
}

}  // namespace zemdesk
