// The boundary plan's changed parcels: per parcel the entries removed and changed, its note, the
// realty on it and the access to it. Values of the project's data enter GIS statements only as
// GIS strings (StrToMI).
#include <string>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "boundary_plan/plan_access.h"
#include "boundary_plan/plan_parts.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_export.h"
#include "reports/document_sections.h"
#include "reports/parcel_group_queries.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kChangedTemplate =
    "%sОтчеты\\Межевой план\\05 - Сведения об измененных земельных участках.xml";

// The entries ("ЧУ") lying within the parcel's contours: the removed ones and the others.
void Entries(TMapInfo& mi, TXmlReport& part) {
  reports::SelectParcelGroups(mi, "\"ЧУ\"", "\"измен\"", text::Format(reports::kWithinContours, {"q_cnt"}), "q_cu_cng");
  TQueryTable entries(mi, "q_cu_cng");
  std::string removed;
  std::string changed;
  for (mi.Fetch(entries.Name(), fdFirst); !mi.EOT(entries.Name()); mi.Fetch(entries.Name(), fdNext)) {
    const std::string designation = ColumnText(mi, entries.Name(), "Кад_номер");
    if (designation.find('/') != std::string::npos) continue;
    (ColumnText(mi, entries.Name(), "Тип_контура") == "удал" ? removed : changed) += " " + designation;
  }
  part.InsertXMLParam(part.Body, "%zu_delentry", text::Trim(removed), "-");
  part.InsertXMLParam(part.Body, "%zu_cngentry", text::Trim(changed), "-");
}

}  // namespace

void TReport::mpChangeData(db::TDataSet& q) {
  RunBuilder("mpChangeData", 0, [&] {
    TMapInfo& mi = *MI;
    mi.SetCoordSys("Table", "Участки_связи");
    reports::SelectParcelGroups(mi, "\"ЗУ\",\"ЕЗ\"", "\"измен\"", "", "q_zu_cng");
    TQueryTable parcels(mi, "q_zu_cng");
    PBPos = 0;
    PBMax = parcels.RowCount();
    for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
      const std::string designation = ColumnText(mi, parcels.Name(), "Кад_номер");
      if (Step("Земельный участок " + designation)) return;
      const std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
      const std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
      std::unique_ptr<TXmlReport> part = LoadPart(kChangedTemplate);
      {
        TXmlTable table(reports::BodyTable(*part, 0));
        boundary_plan::TAccessEntries access(
            *part, table, table.xmlRoot.SelectSingleNode(".//w:tr[.//w:t = '%zu_access_cnt']"));
        part->InsertXMLParam(part->Body, "%zu", designation, "");
        // The contours stay open for the entries' query. A parcel whose contours are all removed has
        // no entries within it, but its note, realty and access are still its own and are written.
        SelectParcelContours(mi, quarter, number, "измен", "q_cnt");
        const TQueryTable contours(mi, "q_cnt");
        Entries(mi, *part);
        db::TQuery info(con);
        OpenParcelQuery(info,
                        "Select ID, Note From Информация_о_участках Where Квартал = :Квартал and Номер_участка = "
                        ":Номер_участка",
                        quarter, number);
        part->InsertXMLParam(part->Body, "%zu_other", boundary_plan::FieldText(info, "Note"), "-");
        std::string objects;
        ObjectNumbers(static_cast<int32_t>(info.FieldByName("ID").AsInteger()), objects, false);
        part->InsertXMLParam(part->Body, "%zu_obj", objects, "-");

        auto& rows = dynamic_cast<db::TQuery&>(q);
        rows.Close();
        OpenParcelQuery(
            rows,
            "Select Кадастровый_номер, Обозначение, Иное From Объекты_доступа Where Квартал=:Квартал and "
            "Номер_участка=:Номер_участка Group By Кадастровый_номер, Обозначение, Иное Order By Иное, Обозначение, "
            "Кадастровый_номер",
            quarter, number);
        for (rows.First(); !rows.Eof(); rows.Next()) {
          access.Add(AccessText(boundary_plan::FieldText(rows, "Кадастровый_номер"),
                                boundary_plan::FieldText(rows, "Обозначение"),
                                boundary_plan::FieldText(rows, "Иное")));
        }
        rows.Close();
        access.Finish();
      }
      AppendPart(*part);
    }
  });
}

}  // namespace zemdesk::reports
