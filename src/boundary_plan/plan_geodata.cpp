// The boundary plan's geodetic data: the points of the state geodetic networks the survey used
// and the measuring instruments.
#include <optional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/log.h"
#include "_common/project_lookups.h"
#include "boundary_plan/mp_xml_refusals.h"
#include "boundary_plan/network_points.h"
#include "boundary_plan/plan_dates.h"
#include "boundary_plan/plan_parts.h"
#include "platform/db/db.h"
#include "platform/text/unicode.h"
#include "reports/document_export.h"
#include "reports/document_sections.h"
#include "reports/printed_values.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kGeoTemplate =
    "%sОтчеты\\Межевой план\\03 - Сведения о пунктах геодезической сети и средствах измерений.xml";

// The texts of a point row of the query table's current row.
std::vector<std::string> GeoPointRow(TMapInfo& mi, const TConnectionPtr& con, std::string_view table, int n) {
  // Reads from the table's current row, so the caller has to fetch the wanted row first; `n` is
  // only the number printed in the first cell.
  const auto column = [&](std::string_view name) { return ColumnText(mi, table, name); };
  const std::string netName = column("Наименование_сети");
  const std::string netClass = column("Класс_сети");
  const std::string signType = column("Тип_знака");
  std::string network = LookupByCode(con, "dGeoNets", "Code", column("Тип"), "Наименование") + " " + netName;
  // A class that only repeats the network's name (the survey network "ОМС" of the class "ОМС")
  // is not said twice.
  if (netClass.empty() || !text::SameText(text::Trim(netClass), text::Trim(netName))) {
    // With a network named "ОМС", an empty class adds the words that the data is missing, the
    // class "ОМС" adds nothing, and the class "3 класс" gives "ОМС, 3 класс".
    network += ", " + (netClass.empty() ? std::string("сведения о наименовании (классе, разряде) геодезической сети "
                                                      "отсутствуют")
                                        : netClass);
  }
  double x = 0;
  double y = 0;
  PointXY(mi, table, x, y);
  // The order of these nine texts is the order of the row's cells. The y value is listed before x,
  // both rounded to 0.01.
  return {std::to_string(n),
          network,
          column("Наименование_знака") + ", " + (signType.empty() ? "тип знака отсутствует" : signType),
          LookupByCode(con, "CoordSystems", "ID", column("Система_координат"), "Content"),
          mi.RoundMIStr(y, "0.01"),
          mi.RoundMIStr(x, "0.01"),
          column("Состояние_наружное_знака"),
          column("Состояние_центра_знака"),
          column("Состояние_марки_знака")};
}

// One row per row of the data set before the table's prototype row, which goes when a row was
// written.
template <typename TRowOf>
void FillRows(TXmlReport& part, TXmlTable& table, int count, const TRowOf& rowOf) {
  // Calls `rowOf` once for each number in rising order, which lets the callers move a cursor
  // inside it.
  for (int n = 1; n <= count; ++n) part.InsertRow(table.xmlRoot, table.tr, table.tr, rowOf(n), true);
  // Removed only after the loop, because each new row is copied from it and placed by it. With a
  // count of 0 it stays, so the table keeps an empty row.
  if (count > 0) table.tr.ParentNode().RemoveChild(table.tr);
}

}  // namespace

void TReport::mpGeoData(db::TDataSet& tabTitle, db::TDataSet& tabDevices, db::TDataSet& /*q*/) {
  RunBuilder("mpGeoData", 1, [&] {
    AppendLogLine(AppPath, kKindZemdesk, kGeoTemplate);
    TMapInfo& mi = *MI;
    mi.SetCoordSys("Table", "Геодезические_измерения");
    // The PDF copy is loaded apart from the document's part and joined with it only at the end.
    std::unique_ptr<TXmlReport> pdf = boundary_plan::LoadPdfCopy(*this);
    std::unique_ptr<TXmlReport> part = LoadPart(kGeoTemplate);
    TXmlTable points(reports::BodyTable(*part, 0));
    TXmlTable devices(reports::BodyTable(*part, 1));
    reports::MarkSection(*part, points.xmlRoot, "BASICDATA", "BASICDATA");
    // A true answer leaves the builder here, and likewise at the second step, before AppendPart: a
    // stopped section adds nothing to the document.
    if (Step("- Сведения о пунктах геодезической сети...")) return;

    // Empty when there is no day to print; the line then shows blanks to be filled in by hand.
    const std::optional<text::TDateTime> geoDate =
        PrintedDay(tabTitle.FieldByName("Дата_геопунктов"), boundary_plan::PlanFieldWords("ConditionPoint/@AsOfDate"));
    part->InsertXMLParam(part->Body, "%geo_date",
                         geoDate ? boundary_plan::LongDate(*geoDate) : "\"__\"______________20  г.", "-");
    {
      mi.Exec(boundary_plan::kNetworkBasePoints,
              {"Геодезические_измерения", "ГГС", "ГССН", "q_geo"});
      TQueryTable geo(mi, "q_geo");
      // The first row is fetched before the loop, and the callback advances only after reading.
      // Advancing first would lose row 1 and read past the last one.
      mi.Fetch(geo.Name(), fdFirst);
      FillRows(*part, points, geo.RowCount(), [&](int n) {
        // The texts are copied into `row` before the fetch below changes the current row.
        std::vector<std::string> row = GeoPointRow(mi, con, geo.Name(), n);
        mi.Fetch(geo.Name(), fdNext);
        return row;
      });
    }
    if (Step("- Сведения об использованных средствах измерений...")) return;

    // Rewinds the set, which may stand on another row after earlier use; the callback then reads
    // and advances as for the points.
    tabDevices.First();
    FillRows(*part, devices, tabDevices.RecordCount(), [&](int n) {
      std::vector<std::string> row{std::to_string(n), boundary_plan::FieldText(tabDevices, "Наименование"),
                                   boundary_plan::FieldText(tabDevices, "Сертификат"),
                                   boundary_plan::FieldText(tabDevices, "Свидетельство")};
      tabDevices.Next();
      return row;
    });
    // The PDF copy goes along with the part here, so CreatePDF has to follow this call.
    AppendPart(*part, pdf.get());
    CreatePDF(*pdf, kPdfInputData);
  });
}

}  // namespace zemdesk::reports
