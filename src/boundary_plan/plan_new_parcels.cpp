// The boundary plan's formed parcels: one part per parcel with its points per coordinate system,
// its boundary parts, the registered pieces inside it and its data list. Values of the project's
// data enter GIS statements only as GIS strings (StrToMI) or numbers.
#include <cctype>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "boundary_plan/plan_access.h"
#include "boundary_plan/plan_parts.h"
#include "boundary_plan/plan_rows.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/contour_rings.h"
#include "reports/contour_tables.h"
#include "reports/document_export.h"
#include "reports/document_sections.h"
#include "reports/fixing_kind.h"
#include "reports/parcel_group_queries.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

// Writes one filled copy of the template into the boundary plan for each parcel group selected
// into `q_zu_new`. `TReport::mpNewData` moves through that table and gives each row a fresh part,
// which a `TNewParcel` fills before it is appended. The filling reads the current rows of GIS
// tables known by fixed names, so those cursors are shared state: `q_zu_new` for the parcel,
// `q_cnt` for its contours and `q_lnk` for the links of a ring. The parcel's data go first, then
// its contours and pieces, then the point tables, and the template's prototype rows are removed
// last.
constexpr std::string_view kNewTemplate = "%sОтчеты\\Межевой план\\04 - Сведения об образуемых земельных участках.xml";

// A table row of the part whose text is the marker.
xml::TXmlNode MarkerRow(const TXmlTable& table, std::string_view marker) {
  // The marker must be the whole text of a `w:t`, so a row has to be looked up before its marker
  // is replaced. The leading dot keeps the search inside this table.
  return table.xmlRoot.SelectSingleNode(text::Format(".//w:tr[.//w:t = '%s']", {marker}));
}

// The point row of the current link of "q_lnk": its start point with coordinates, method, accuracy
// formula and fixing.
std::vector<std::string> PointRow(TMapInfo& mi, const TFixingKinds& fixingKinds) {
  // Mt comes from the link, while the formula, method and fixing come from the link's start point,
  // which is selected into `q_tmp`.
  const double mt = mi.Eval("%s.Mt", {"q_lnk"}).AsFloat;
  const std::string number = ColumnText(mi, "q_lnk", "Номер_точки");
  mi.Exec(kPointById,
          {"Участки_точки", TMapInfo::StrToMI(ColumnText(mi, "q_lnk", "ID_точки1")), "q_tmp"});
  TQueryTable point(mi, "q_tmp");
  const std::string fixing = ColumnText(mi, point.Name(), "Закрепление");
  const std::string formula = PointFormulaCell(mi, ColumnText(mi, point.Name(), "Формула_погрешности"), mt);
  double x = 0;
  double y = 0;
  PointXY(mi, point.Name(), x, y);
  // The order is that of the template's columns, with y before x.
  return {number,
          mi.RoundMIStr(y, "0.01"),
          mi.RoundMIStr(x, "0.01"),
          ColumnText(mi, point.Name(), "Метод_измерений"),
          formula,
          fixingKinds.Text(fixing)};
}

// The leading decimal digits of a text.
std::string LeadingDigits(const std::string& s) {
  // The digits name the registered parcel a piece belongs to: "45чзу1" gives "45", and a number
  // that starts with a letter gives "". The cast is needed because bytes of Cyrillic UTF-8 text
  // may be negative as `char`, which `isdigit` does not accept.
  size_t n = 0;
  while (n < s.size() && std::isdigit(static_cast<unsigned char>(s[n]))) ++n;
  return s.substr(0, n);
}

// One formed parcel's part.
class TNewParcel {
 public:
  // Looks up the tables and marker rows while the part is still as loaded. The report, the part
  // and the query are only referred to, so they must outlive this object.
  TNewParcel(TReport& report, TXmlReport& part, db::TDataSet& q, bool solve)
      : r_(report),
        mi_(*report.MI),
        part_(part),
        q_(q),
        solve_(solve),
        points_(reports::BodyTable(part, 1)),
        links_(reports::BodyTable(part, 2)),
        pieces_(reports::BodyTable(part, 3)),
        data_(reports::BodyTable(part, 4)),
        areaRow_(MarkerRow(data_, "%zu_sq_cnt")),
        formulaRow_(MarkerRow(data_, "%formula_cnt")),
        access_(part, data_, MarkerRow(data_, "%zu_access_cnt")) {}

  // Expects `q_zu_new` to stand on the parcel's row. Without contours the data list, the contour
  // rows and the pieces are passed over, and only the designation, the point tables and the
  // clean-up are run.
  void Fill(db::TDataSet& qCS) {
    quarter_ = ColumnText(mi_, "q_zu_new", "Квартал");
    number_ = ColumnText(mi_, "q_zu_new", "Номер_участка");
    designation_ = ColumnText(mi_, "q_zu_new", "Кад_номер");
    Param("%zu", designation_, "");
    int32_t contours = 0;
    {
      // The block ends the life of this `q_cnt` before `PointTable` selects into the same name.
      SelectParcelContours(mi_, quarter_, number_, "образ", "q_cnt", "\"образ\"");
      TQueryTable q(mi_, "q_cnt");
      contours = q.RowCount();
      if (contours > 0) {
        // Must come before the contours: it sets `r_.FormulaType`, which their accuracies are
        // computed with.
        Data(ColumnText(mi_, "q_zu_new", "Тип_участка"));
        for (mi_.Fetch(q.Name(), fdFirst); !mi_.EOT(q.Name()); mi_.Fetch(q.Name(), fdNext)) Contour(contours);
        Pieces();
      }
    }
    for (qCS.First(); !qCS.Eof(); qCS.Next()) PointTable(qCS, contours);
    CleanUp(contours);
  }

 private:
  // Fills a placeholder throughout the part's body; an empty value shows as `def`.
  void Param(std::string_view name, const std::string& value, std::string_view def = "-") {
    part_.InsertXMLParam(part_.Body, name, value, def);
  }

  // The data list of a parcel that has contours.
  void Data(const std::string& type) {
    const double k = RowElongation(mi_, "q_zu_new");
    const double p = ParcelsArea(mi_, "Участки", ParcelCondition(type, "образ", quarter_, number_, true), true);
    const double mt = mi_.Eval("%s.Mt", {"q_zu_new"}).AsFloat;

    // The reader needs the address itself: the register's identifier of it goes to the XML only.
    Param("%zu_addr", ParcelLocationText(r_.con, r_.conSpr, "", quarter_, number_, 2));
    Param("%zu_location", ParcelLocationText(r_.con, r_.conSpr, "", quarter_, number_, 4));
    Param("%zu_loc_other", ParcelLocationText(r_.con, r_.conSpr, "", quarter_, number_, 5));
    Param("%zu_cat", CategoryText(r_.con, "", quarter_, number_));
    Param("%zu_isp", UtilizationText(r_.con, "", quarter_, number_));

    int32_t parcelId = 0;
    // The formula type is kept in the report and so outlives one parcel. Without this reset a
    // parcel with no information row would be computed with the previous parcel's type.
    r_.FormulaType = 0;
    {
      db::TQuery info(r_.con);
      OpenParcelQuery(
          info,
          "Select Min_Area, Max_Area, Note, Усл_номер_ЗУ, Учетный_номер_ПМ, Реестровый_номер, Доп_сведения, "
          "FormulaType, ID From Информация_о_участках Where Квартал = :Квартал and Номер_участка = :Номер_участка",
          quarter_, number_);
      // Names the parcel in the message when a limit is refused, as in "26:05:060402:ЗУ1".
      const std::string parcel = quarter_ + ":" + number_;
      const auto area = [&](std::string_view name) {
        return info.IsEmpty() ? std::string() : boundary_plan::AreaLimitText(info, name, parcel);
      };
      const auto trimmed = [&](std::string_view name) { return text::Trim(boundary_plan::FieldText(info, name)); };
      if (!info.IsEmpty()) {
        r_.FormulaType = static_cast<uint8_t>(info.FieldByName("FormulaType").AsInteger());
        parcelId = static_cast<int32_t>(info.FieldByName("ID").AsInteger());
      }
      // Without a row every text is empty and shows "-".
      const std::string minimum = area("Min_Area");
      const std::string maximum = area("Max_Area");
      // The maximum is the second line of the limits' item: a parcel with neither limit shows
      // the item's "-" once.
      if (minimum.empty() && maximum.empty()) {
        // The row is found by its marker, so this has to precede the `Param` calls that replace
        // the markers. A row that also holds the minimum's marker is not matched, as it still has
        // to show the "-". With a minimum of 400 and no maximum both lines stay, showing "400" and
        // "-".
        RemoveRow(data_.xmlRoot.SelectSingleNode(".//w:tr[.//w:t = '%zu_sq_max' and not(.//w:t = '%zu_sq_min')]"));
      }
      Param("%zu_sq_min", minimum);
      Param("%zu_sq_max", maximum);
      Param("%zu_other", boundary_plan::FieldText(info, "Note"));
      Param("%zu_num_usl", trimmed("Усл_номер_ЗУ"));
      Param("%zu_num_pm", trimmed("Учетный_номер_ПМ"));
      Param("%zu_num_reestr", trimmed("Реестровый_номер"));
      Param("%zu_ext_info", trimmed("Доп_сведения"));
    }

    // The last argument is false for the whole parcel and true for a single contour, here and in
    // the formula's text. With p = 1500 and dp = 14 the area reads "1500 ± 14".
    const double dp = AreaAccuracy(mi_, r_.FormulaType, mt, p, k, false);
    Param("%zu_sq", text::Format("%s ± %s", {text::FloatToGeneral(p), text::FloatToGeneral(dp)}), "");
    Param("%formula", AreaAccuracyFormulaText(mi_, r_.FormulaType, solve_, false, mt, p, dp, k), "");

    std::string objects;
    // `parcelId` is still 0 here when the parcel has no information row.
    r_.ObjectNumbers(parcelId, objects, false);
    Param("%zu_obj", objects);
    Param("%zu_prev", SourceParcels());
  }

  // The parcels the new one is formed from, distinct and sorted.
  std::string SourceParcels() {
    // Borrows the caller's query, closing it before and after. It must really be a `db::TQuery`,
    // otherwise the cast throws `std::bad_cast`. No rows give an empty text, which `Param` shows
    // as "-".
    auto& q = dynamic_cast<db::TQuery&>(q_);
    q.Close();
    OpenParcelQuery(q,
                    "Select Кадастровый_номер From Объекты_образования Where Квартал = :Квартал and Номер_участка = "
                    ":Номер_участка Group By Кадастровый_номер Order By Кадастровый_номер",
                    quarter_, number_);
    std::string out;
    for (q.First(); !q.Eof(); q.Next()) out += (out.empty() ? "" : ", ") + boundary_plan::FieldText(q, "Кадастровый_номер");
    q.Close();
    return out;
  }

  // A contour's area and formula rows (of a parcel of several), its access and boundary parts.
  void Contour(int32_t contours) {
    // Works on the current row of `q_cnt`, so nothing called from here may move that cursor.
    const int32_t n = static_cast<int32_t>(mi_.Eval("%s.Номер_контура", {"q_cnt"}).AsInteger);
    // A parcel with one contour needs no such rows, as its total already states the area and
    // formula.
    if (contours > 1) {
      const double k = RowElongation(mi_, "q_cnt");
      const double p = RowArea(mi_, "q_cnt");
      const double mt = mi_.Eval("%s.Mt", {"q_cnt"}).AsFloat;
      const double dp = AreaAccuracy(mi_, r_.FormulaType, mt, p, k, true);
      // The heading has to be added before the contour's links, since rows appear in the order
      // they are inserted. It is remembered so that `CleanUp` can set the contours apart.
      linkContours_.push_back(AddContourHeading(part_, links_, ContourDesignation(designation_, n)));
      // The prototype is both the place of insertion and the row copied, so contours follow in
      // order, "(1) …" and then "(2) …", ahead of the prototype that `CleanUp` removes.
      part_.InsertRow(data_.xmlRoot, areaRow_, areaRow_,
                      {text::Format("(%d) %s", {n, ExactAreaText(mi_, p, dp)})}, true);
      part_.InsertRow(
          data_.xmlRoot, formulaRow_, formulaRow_,
          {text::Format("(%d) %s", {n, AreaAccuracyFormulaText(mi_, r_.FormulaType, solve_, true, mt, p, dp, k)})},
          true);
    }
    access_.Contour(r_.con, quarter_, number_, n, contours > 1);
    ForEachRing(mi_, ColumnText(mi_, "q_cnt", "ID_участка"), TRingRows::Links, [&](const TRing& ring) {
      // Each link is a boundary part of its own, so the ring stays open; closing it would print
      // the first part twice.
      WalkRing(mi_, "q_lnk", TRingEnd::Open, [&](bool) {
        WriteRowShowingError([&] { part_.InsertRow(links_.xmlRoot, links_.th, links_.tr, LinkRow(mi_), true); });
      });
      if (ring.more) Separator(links_);
    });
  }

  void Separator(const TXmlTable& table) {
    part_.InsertRow(table.xmlRoot, table.th, table.tr, {" ", " ", " ", " ", " "}, true);
  }

  // The registered pieces ("УП") lying within the parcel.
  void Pieces() {
    // Only region objects count. MapInfo's `within` tests the centroid of the piece, so one that
    // reaches over the parcel's border is still listed if its centroid lies inside.
    mi_.Exec(
        "Select Квартал, Номер_участка, Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", "
        "Round(Площадь_декл, \"0.01\") \"Площадь_декл\" From %s Where Тип_участка=\"%s\" and Str$(obj) = \"Region\" "
        "and  obj within Any(Select obj From %s Where Тип_участка=\"%s\" and Квартал=\"%s\" and Номер_участка=\"%s\") "
        "Into %s NoSelect",
        {"Участки", "УП", "Участки", "ЗУ", TMapInfo::StrToMI(quarter_), TMapInfo::StrToMI(number_), "q_cu_new"});
    TQueryTable pieces(mi_, "q_cu_new");
    int i = 0;
    for (mi_.Fetch(pieces.Name(), fdFirst); !mi_.EOT(pieces.Name()); mi_.Fetch(pieces.Name(), fdNext)) {
      const std::string own = mi_.RoundMIStr(RowArea(mi_, pieces.Name()), "1");
      const std::string quarter = ColumnText(mi_, pieces.Name(), "Квартал");
      const std::string number = ColumnText(mi_, pieces.Name(), "Номер_участка");
      const std::string digits = LeadingDigits(number);
      std::string registered = "-";
      // For quarter "26:05:060402" and number "45чзу1" the register is asked for parcel 45, and
      // the row shows "26:05:060402:45" and ":45чзу1". A number without leading digits shows the
      // quarter alone and "-" as the registered area.
      if (!digits.empty()) {
        mi_.Exec(
            kRegisterParcelArea, {"ГКН_Участки", TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(digits), "q_tmp1"});
        TQueryTable gkn(mi_, "q_tmp1");
        // A parcel the register table does not hold is shown with the piece's own area.
        registered = gkn.RowCount() == 0 ? own : text::FloatToGeneral(ParcelsArea(mi_, gkn.Name(), "", true));
      }
      part_.InsertRow(pieces_.xmlRoot, pieces_.tr, pieces_.tr,
                      {std::to_string(++i), digits.empty() ? quarter : quarter + ":" + digits, registered,
                       ":" + number, own},
                      true);
    }
    // With no pieces the prototype row stays in the table.
    if (i > 0) RemoveRow(pieces_.tr);
  }

  // The point table of one coordinate system: a copy of the template table, the parcel's rings
  // closed by their first point again.
  void PointTable(const db::TDataSet& cs, int32_t contours) {
    // Narrows the shared contour query to one coordinate system by rewriting its text. The
    // fragment must occur in `kParcelContours` exactly as written here, otherwise `find` yields
    // `npos` and `replace` throws. The new placeholder stands between the types and the target
    // table, so the system's ID takes that place among the arguments.
    std::string query(kParcelContours);
    const std::string types = "Тип_контура in(%s) Into";
    query.replace(query.find(types), types.size(), "Тип_контура in(%s) and Система_координат = \"%s\" Into");
    mi_.Exec(query, {"Участки", TMapInfo::StrToMI(quarter_), TMapInfo::StrToMI(number_), "образ", "\"образ\"",
                     TMapInfo::StrToMI(boundary_plan::FieldText(cs, "ID")), "q_cnt"});
    TQueryTable q(mi_, "q_cnt");
    // A coordinate system in which the parcel has no contours gets no table.
    if (q.RowCount() == 0) return;
    // Inserting before the template keeps the tables in the order of `qCS` and leaves the template
    // untouched for the next system.
    TXmlTable copy(points_.xmlRoot.ParentNode().InsertBefore(points_.xmlRoot.CloneNode(true), points_.xmlRoot));
    points_.IsTemplate = true;
    // Filled in the copy alone, so the template keeps its markers.
    part_.InsertXMLParam(copy.xmlRoot, "%coordsys", boundary_plan::FieldText(cs, "Content"), "-");
    part_.InsertXMLParam(copy.xmlRoot, "%zu_zone", boundary_plan::FieldText(cs, "CsZone"), "-");
    std::vector<xml::TXmlNode> opening;
    for (mi_.Fetch(q.Name(), fdFirst); !mi_.EOT(q.Name()); mi_.Fetch(q.Name(), fdNext)) {
      // The count is that of the whole parcel, not of this system: two contours in two different
      // systems still get a heading in each table.
      if (contours > 1) {
        opening.push_back(AddContourHeading(
            part_, copy, ContourDesignation(designation_, mi_.Eval("%s.Номер_контура", {q.Name()}).AsInteger)));
      }
      ForEachRing(mi_, ColumnText(mi_, q.Name(), "ID_участка"), TRingRows::Links, [&](const TRing& ring) {
        WalkRing(mi_, "q_lnk", TRingEnd::Closed, [&](bool) {
          WriteRowShowingError(
              [&] { part_.InsertRow(copy.xmlRoot, copy.th, copy.tr, PointRow(mi_, r_.FixingKinds()), true); });
        });
        if (ring.more) Separator(copy);
      });
    }
    // The prototypes serve as anchor and model for each inserted row, so they can go only after
    // the last one.
    RemoveRow(copy.th);
    RemoveRow(copy.tr);
    SetContoursApart(part_, copy.xmlRoot, opening);
  }

  // Must run last, as the earlier steps insert at and copy from the rows removed here.
  void CleanUp(int32_t contours) {
    RemoveRow(points_.th);
    RemoveRow(links_.th);
    // Without contours no link rows were written, and the prototype is left in the table.
    if (contours > 0) RemoveRow(links_.tr);
    SetContoursApart(part_, links_.xmlRoot, linkContours_);
    RemoveRow(areaRow_);
    RemoveRow(formulaRow_);
    // `Data` has already filled this for a parcel with contours; the "-" is for one without them.
    Param("%formula", "-");
    access_.Finish();
  }

  TReport& r_;
  TMapInfo& mi_;
  TXmlReport& part_;
  db::TDataSet& q_;
  bool solve_;
  TXmlTable points_;
  TXmlTable links_;
  TXmlTable pieces_;
  // Has to stay declared above the two rows and `access_`: members are initialized in declaration
  // order, and their initializers read `data_`.
  TXmlTable data_;
  xml::TXmlNode areaRow_;
  xml::TXmlNode formulaRow_;
  boundary_plan::TAccessEntries access_;
  std::vector<xml::TXmlNode> linkContours_;  // the rows that open each contour's boundary parts
  std::string quarter_, number_, designation_;
};

}  // namespace

void TReport::mpNewData(db::TDataSet& qCS, db::TDataSet& q, bool cbSolve) {
  RunBuilder("mpNewData", 0, [&] {
    TMapInfo& mi = *MI;
    // MapInfo returns object coordinates in the session's coordinate system, so it is set before
    // any point is read.
    mi.SetCoordSys("Table", "Участки_связи");
    // A filter left on the data set would hide coordinate systems from the point tables.
    qCS.SetFiltered(false);
    // `TNewParcel` reads this table by its literal name, so the name must be changed in both
    // places.
    reports::SelectParcelGroups(mi, "\"ЗУ\",\"ЕЗ\"", "\"образ\"", "", "q_zu_new");
    TQueryTable parcels(mi, "q_zu_new");
    PBPos = 0;
    PBMax = parcels.RowCount();
    std::unique_ptr<TXmlReport> pdf;
    // Stays null for other plan kinds or when there are no parcels; `AppendPart` is then handed a
    // null pointer.
    if (PBMax > 0 && (MPKind == 4 || MPKind == 7)) pdf = boundary_plan::LoadPdfCopy(*this);
    for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
      // Returning here leaves the whole builder, so the PDF below is not created either.
      if (Step("Земельный участок " + ColumnText(mi, parcels.Name(), "Кад_номер"))) return;
      // Filling uses up the placeholders and prototype rows, so a part cannot serve two parcels.
      std::unique_ptr<TXmlReport> part = LoadPart(kNewTemplate);
      {
        // The inner block ends the parcel object, with the nodes it holds, before the part is
        // appended.
        TNewParcel parcel(*this, *part, q, cbSolve);
        parcel.Fill(qCS);
      }
      AppendPart(*part, pdf.get());
    }
    if (pdf) CreatePDF(*pdf, kPdfNewParcels);
  });
}

}  // namespace zemdesk::reports
