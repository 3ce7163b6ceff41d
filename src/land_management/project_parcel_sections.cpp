// The land-survey project's parcel sections: the parcels being formed, the parcels being
// changed and the access to them. Values of the project's data enter GIS statements only as GIS
// strings (StrToMI) or numbers.
#include <string>
#include <utility>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "land_management/project_parts.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/contour_rings.h"
#include "reports/contour_tables.h"
#include "reports/document_export.h"
#include "reports/document_sections.h"
#include "reports/parcel_group_queries.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace lm = land_management;

namespace {

// The parcel's right holders in their order: the holder and the right.
std::vector<std::pair<std::string, std::string>> RightHolders(const TConnectionPtr& con, const std::string& quarter,
                                                              const std::string& number) {
  // The inner join to Neighbours means a parcel without neighbour rows gives an empty list, and
  // both callers rely on that. The left join to Documents keeps a holder whose right has no
  // document.
  db::TQuery q(con);
  OpenParcelQuery(q,
                  "Select NameRight, NameOwner, ContactAddress, NameDoc, Series, Number, DateDoc, IssueOrgan From "
                  "(Информация_о_участках p Inner Join Neighbours n On p.ID = n.Parcel_ID) Left Join Documents d ON "
                  "n.Document_ID = d.ID Where Квартал = :Квартал and Номер_участка=:Номер_участка Order By Nn",
                  quarter, number);
  std::vector<std::pair<std::string, std::string>> holders;
  // The order of Nn is carried into the list and nothing is merged, so an owner with two rights
  // gives two pairs.
  for (q.First(); !q.Eof(); q.Next()) {
    holders.emplace_back(q.FieldByName("NameOwner").AsString(), q.FieldByName("NameRight").AsString());
  }
  return holders;
}

// The area in whole metres of the contours of one type, status, quarter and number, as text.
std::string AreaText(TMapInfo& mi, std::string_view type, std::string_view status, std::string_view quarter,
                     std::string_view number) {
  return text::FloatToGeneral(ParcelsArea(mi, "Участки", ParcelCondition(type, status, quarter, number, true), true));
}

// The parts ("ЧУ") of one parcel with the given status into `result`.
void SelectParts(TMapInfo& mi, std::string_view quarter, std::string_view number, std::string_view status,
                 std::string_view result) {
  // The status goes in as ready GIS text with its own quotes, so a caller passes "\"образ\"",
  // while the quarter and number are raw values and pass through StrToMI here.
  SelectParcelGroups(mi, "\"ЧУ\"", status,
                     text::Format(kPartsOfParcel, {TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number)}),
                     result);
}

// One row per part of the parcel (status "образ") in its copy of the parts table, with what the
// part is, as the boundary plan names it; the template row goes when a part was written.
void PartRows(TMapInfo& mi, TXmlReport& part, TXmlTable& table, const TConnectionPtr& con, const std::string& quarter,
              const std::string& number) {
  SelectParts(mi, quarter, number, "\"образ\"", "q_cu_new");
  TQueryTable parts(mi, "q_cu_new");
  // k numbers the parts from 1 anew for each parcel and afterwards tells whether a row was
  // written.
  int k = 0;
  for (mi.Fetch(parts.Name(), fdFirst); !mi.EOT(parts.Name()); mi.Fetch(parts.Name(), fdNext)) {
    // A part has its own quarter and number, and its area and note are looked up by these, not by
    // those of the parcel that holds it.
    const std::string partQuarter = ColumnText(mi, parts.Name(), "Квартал");
    const std::string partNumber = ColumnText(mi, parts.Name(), "Номер_участка");
    const std::string area = AreaText(mi, "ЧУ", "образ", partQuarter, partNumber);
    // The second argument is the row to insert before and the third the row to copy. With the
    // template in both places each new row lands just above it, so the parts stay in the order
    // they were fetched.
    part.InsertRow(table.xmlRoot, table.tr, table.tr,
                   {std::to_string(++k), ColumnText(mi, parts.Name(), "Кад_номер"), area,
                    PartNoteText(con, partQuarter, partNumber)},
                   true);
  }
  // The template is both pattern and anchor for the inserts, so it can go only after the loop. A
  // parcel without parts keeps it, and its table still has a row under the heading.
  if (k > 0) table.tr.ParentNode().RemoveChild(table.tr);
}

// The boundary links of one contour, ring by ring, as rows before the copy's heading row (a
// blank row between two rings).
void RingRows(TMapInfo& mi, TXmlReport& part, TXmlTable& table, const std::string& contourId) {
  ForEachRing(mi, contourId, TRingRows::Links, [&](const TRing& ring) {
    // LinkRow gets no row of its own to read: it depends on where the walk over q_lnk stands in
    // the GIS session, so it must be called from inside the walk.
    WalkRing(mi, "q_lnk", TRingEnd::Open,
             [&](bool) { part.InsertRow(table.xmlRoot, table.th, table.tr, LinkRow(mi), true); });
    if (ring.more) part.InsertRow(table.xmlRoot, table.th, table.tr, {" ", " ", " ", " ", " "}, true);
  });
}

}  // namespace

// Fills three tables of the section: one list of all formed parcels with their holders, then for
// each parcel its own copy of the boundary table and of the parts table. The list template is
// shared by the whole loop, while the templates in a copy are dealt with parcel by parcel.
void TReport::pmNewData() {
  RunBuilder("pmNewData", 0, [&] {
    TMapInfo& mi = *MI;
    std::unique_ptr<TXmlReport> part = LoadPart(lm::kPmNewDataPart);
    {
      // The tables are found by position, so the document part must keep them in this order: list,
      // boundaries, parts.
      TXmlTable list(BodyTable(*part, 0));
      TXmlTable boundary(BodyTable(*part, 1));
      TXmlTable parts(BodyTable(*part, 2));
      const xml::TXmlNode separator = part->Body.SelectNodes("w:p").Item(1);
      MarkSection(*part, list.xmlRoot, "NEWDATA", "NEWDATA");
      TParcelCopies boundaryCopies(*part, boundary, separator);
      TParcelCopies partCopies(*part, parts, separator);

      // Formed parcels of type "ЕЗ" count on the title page but get no rows here.
      SelectParcelGroups(mi, "\"ЗУ\"", "\"образ\"", "", "q_zu_new");
      TQueryTable parcels(mi, "q_zu_new");
      PBPos = 0;
      // The progress range is the number of parcels, which matches the single Step call made for
      // each of them below.
      PBMax = parcels.RowCount();
      int i = 0;
      for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
        ++i;
        const std::string designation = ColumnText(mi, parcels.Name(), "Кад_номер");
        // A true result leaves the whole builder before AppendPart, so a half-filled section is
        // not added to the report.
        if (Step("Земельный участок " + designation)) return;
        const std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
        const std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
        const std::string type = ColumnText(mi, parcels.Name(), "Тип_участка");
        const std::string area = AreaText(mi, type, "образ", quarter, number);

        // q_cnt is selected again for each parcel, and its wrapper lives for one pass of the loop
        // only.
        SelectParcelContours(mi, quarter, number, "образ", "q_cnt", "\"образ\"");
        TQueryTable contours(mi, "q_cnt");
        const int32_t contourCount = contours.RowCount();

        const auto holders = RightHolders(con, quarter, number);
        if (holders.empty()) {
          // A parcel without holders still gets its row, with dashes, so the numbering of the list
          // has no gap.
          part->InsertRow(list.xmlRoot, list.tr, list.tr, {std::to_string(i), designation, area, "-", "-"}, true);
        }
        bool first = true;
        for (const auto& [holder, right] : holders) {
          // The parcel's own cells are filled only beside its first holder. Parcel 2 with two
          // holders gives a row starting with "2", its designation and area, then a row with three
          // blank cells and the second holder.
          part->InsertRow(list.xmlRoot, list.tr, list.tr,
                          first ? std::vector<std::string>{std::to_string(i), designation, area, holder, right}
                                : std::vector<std::string>{" ", " ", " ", holder, right},
                          true);
          first = false;
        }

        {
          std::unique_ptr<TXmlTable> copy = boundaryCopies.Next(designation);
          std::vector<xml::TXmlNode> opening;
          for (mi.Fetch(contours.Name(), fdFirst); !mi.EOT(contours.Name()); mi.Fetch(contours.Name(), fdNext)) {
            // A single contour gets no heading and leaves `opening` empty. With several, the
            // heading is added before RingRows so that it stands above the rows of its contour.
            if (contourCount > 1) {
              opening.push_back(AddContourHeading(
                  *part, *copy,
                  ContourDesignation(designation, mi.Eval("%s.Номер_контура", {contours.Name()}).AsInteger)));
            }
            RingRows(mi, *part, *copy, ColumnText(mi, contours.Name(), "ID_участка"));
          }
          // RingRows inserts before th and copies tr, so both must last until every contour is
          // written. Without contours they stay, and the copy keeps its empty form.
          if (contourCount > 0) {
            RemoveRow(copy->th);
            RemoveRow(copy->tr);
          }
          SetContoursApart(*part, copy->xmlRoot, opening);
        }
        {
          std::unique_ptr<TXmlTable> copy = partCopies.Next(designation);
          PartRows(mi, *part, *copy, con, quarter, number);
        }
      }
      RemoveRow(list.tr);
    }
    // The block above has ended, so the table wrappers and the parcel copies are destroyed before
    // the part is appended.
    AppendPart(*part);
  });
}

// For each changed parcel this adds one list row, a copy of the parts table and its holders.
// Unlike the formed parcels, the holders go to one table shared by all parcels.
void TReport::pmChangeData() {
  RunBuilder("pmChangeData", 0, [&] {
    TMapInfo& mi = *MI;
    std::unique_ptr<TXmlReport> part = LoadPart(lm::kPmChangeDataPart);
    {
      TXmlTable list(BodyTable(*part, 0));
      TXmlTable parts(BodyTable(*part, 1));
      TXmlTable holdersTable(BodyTable(*part, 2));
      const xml::TXmlNode separator = part->Body.SelectNodes("w:p").Item(1);
      MarkSection(*part, list.xmlRoot, "CHANGEDATA", "CHANGEDATA");
      TParcelCopies partCopies(*part, parts, separator);

      SelectParcelGroups(mi, lm::kProjectParcelTypes, "\"измен\"", "", "q_zu_cng");
      TQueryTable parcels(mi, "q_zu_cng");
      PBPos = 0;
      PBMax = parcels.RowCount();
      int i = 0;
      // h runs on across parcels: with two holders on the first and one on the second the rows are
      // 1, 2 and 3, and h ends at 4. It starts at 1, so h > 1 means that a row was written.
      int h = 1;
      for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
        const std::string designation = ColumnText(mi, parcels.Name(), "Кад_номер");
        if (Step("Земельный участок " + designation)) return;
        const std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
        const std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
        const std::string type = ColumnText(mi, parcels.Name(), "Тип_участка");
        // The contours the project removes ("удал") are not part of the changed parcel.
        const std::string area = text::FloatToGeneral(ParcelArea(mi, type, "измен", quarter, number));

        SelectParcelContours(mi, quarter, number, "измен", "q_cnt");
        TQueryTable contours(mi, "q_cnt");
        std::string formed;
        {
          // Only formed parcels of the same type as the changed one are looked for. The condition
          // names the contours table, so `contours` must stay open through this and the next
          // selection. The block ends `inside` before PartRows selects into q_cu_new again.
          SelectParcelGroups(mi, "\"" + TMapInfo::StrToMI(type) + "\"", "\"образ\"",
                             text::Format(kWithinContours, {contours.Name()}), "q_cu_new");
          TQueryTable inside(mi, "q_cu_new");
          formed = DesignationLines(mi, inside.Name(), false);
        }
        std::string partList;
        {
          // The list row names the parts with status "измен", whereas PartRows below writes those
          // with status "образ".
          SelectParcelGroups(mi, "\"ЧУ\"", "\"измен\"", text::Format(kWithinContours, {contours.Name()}),
                             "q_cu_cng");
          TQueryTable inside(mi, "q_cu_cng");
          partList = DesignationLines(mi, inside.Name(), true);
        }
        part->InsertRow(list.xmlRoot, list.tr, list.tr, {std::to_string(++i), designation, partList, area, formed},
                        true);
        {
          std::unique_ptr<TXmlTable> copy = partCopies.Next(designation);
          PartRows(mi, *part, *copy, con, quarter, number);
        }
        // A parcel without holders gets no row here, unlike in pmNewData, where dashes are
        // written.
        for (const auto& [holder, right] : RightHolders(con, quarter, number)) {
          part->InsertRow(holdersTable.xmlRoot, holdersTable.tr, holdersTable.tr,
                          {std::to_string(h++), designation, holder, right}, true);
        }
      }
      RemoveRow(list.tr);
      if (h > 1) RemoveRow(holdersTable.tr);
    }
    AppendPart(*part);
  });
}

namespace {

// The access text of one contour: the rows for the contour (or for the whole parcel), each as its
// cadastral number, designation and other description, joined with ", ". A single row counts
// whatever its contour; of several, only those of a numbered contour.
std::string ContourAccessText(const TConnectionPtr& con, const std::string& quarter, const std::string& number,
                              int32_t contour) {
  db::TQuery q(con);
  OpenContourAccess(q, quarter, number, contour, false);
  std::string joined;
  // The separator goes before every text but the first: "A" and "B" give "A, B". No texts give an
  // empty string, which pmAccessData takes as nothing to write.
  for (const std::string& one : AccessTexts(q)) joined += (joined.empty() ? "" : ", ") + one;
  return joined;
}

}  // namespace

void TReport::pmAccessData() {
  RunBuilder("pmAccessData", 0, [&] {
    TMapInfo& mi = *MI;
    mi.SetCoordSys("Table", "Участки_связи");
    SelectParcelGroups(mi, lm::kAccessParcelTypes, "\"образ\",\"уточн\",\"измен\"", "", "q_zu_new");
    TQueryTable parcels(mi, "q_zu_new");
    // Leaving before the part is loaded drops the whole section when there are no parcels. The
    // other two builders append theirs even then.
    if (parcels.RowCount() == 0) return;
    PBPos = 0;
    PBMax = parcels.RowCount();
    std::unique_ptr<TXmlReport> part = LoadPart(lm::kPmAccessDataPart);
    {
      TXmlTable table(BodyTable(*part, 0));
      MarkSection(*part, table.xmlRoot, "ACCESSDATA", "ACCESSDATA");
      int r = 0;
      for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
        const std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
        const std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
        const std::string designation = ColumnText(mi, parcels.Name(), "Кад_номер");
        // The selection mixes three statuses, so the status is read from each row and decides
        // which contours are taken.
        const std::string status = ColumnText(mi, parcels.Name(), "Статус_участка");
        if (Step("Земельный участок " + designation)) return;
        SelectParcelContours(mi, quarter, number, status, "q_cnt",
                             status == "измен" ? kContourTypes : std::string_view("\"образ\""));
        TQueryTable contours(mi, "q_cnt");
        const int32_t contourCount = contours.RowCount();
        for (mi.Fetch(contours.Name(), fdFirst); !mi.EOT(contours.Name()); mi.Fetch(contours.Name(), fdNext)) {
          const int32_t contour = mi.Eval("%s.Номер_контура", {contours.Name()}).AsInteger;
          const std::string access = ContourAccessText(con, quarter, number, contour);
          // The row number grows only when a row is written, so contours without access text leave
          // no gap in the numbering.
          if (access.empty()) continue;
          // The contour is named only if the parcel has at least two and this one has a number
          // from 1 up. Of three contours, number 2 gets its own designation, and number 0 is shown
          // under the parcel's.
          const std::string shown =
              contourCount < 2 || contour < 1 ? designation : ContourDesignation(designation, contour);
          part->InsertRow(table.xmlRoot, table.tr, table.tr, {std::to_string(++r), shown, access}, true);
        }
      }
      // If no contour had access text, the template row stays and the section is still appended.
      if (r > 0) RemoveRow(table.tr);
    }
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
