// The land-survey project's list of point coordinates: a workbook, not a Word document. The
// list is made in the temporary folder and shown from the project folder, as the documents are:
// the temporary folder goes with the host's process, and a short-lived host (a script's call of
// gisdesk) would take the list with it before the viewer had read it.
#include <memory>
#include <string>

#include "_common/export_guard.h"
#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/progress.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/office/workbook.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/contour_rings.h"
#include "reports/document_export.h"
#include "reports/parcel_checks.h"
#include "reports/document_gate.h"
#include "reports/document_run.h"
#include "reports/parcel_queries.h"
#include "reports/report.h"
#include "reports/report_lookups.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {

namespace {

constexpr std::string_view kWorkbookName = "Перечень координат.xlsx";
constexpr std::string_view kShownName = "_Перечень координат.xlsx";

// The sheet as the list fills it: a row counter and the three columns A to C.
class TCoordinateSheet {
 public:
  TCoordinateSheet() {
    book_.SetCellsAlignment(office::kAlignCenter, office::kAlignCenter, true);
    for (int32_t column = 1; column <= 3; ++column) book_.SetColumnWidth(column, 14);
    MergedRow(1, "Перечень координат характерных точек земельных участков");
    book_.SetRowHeight(1, 30);
  }

  // A row whose three cells are one, holding `value`.
  void MergedRow(int32_t row, std::string_view value) {
    book_.Merge({row, 1, row, 3});
    book_.SetFormula(row, 1, value);
  }
  void HeadingRow(int32_t row, std::string_view value, bool tall) {
    MergedRow(row, value);
    book_.SetHorizontalAlignment({row, 1, row, 3}, office::kAlignLeft);
    if (tall) book_.SetRowHeight(row, 30);
  }

  // The six heading rows of a parcel from row r.
  void ParcelHeading(int32_t r, std::string_view number, std::string_view cadNumber, std::string_view coordSystem,
                     double area) {
    HeadingRow(r, std::string("№ участка на чертеже межевания: :") + std::string(number), false);
    book_.SetFontColor({r, 1, r, 3}, 255);
    HeadingRow(r + 1, "Кадастровый номер земельного участка: " + std::string(cadNumber), true);
    HeadingRow(r + 2, "Каталог координат характерных точек в системе координат: " + std::string(coordSystem), true);
    HeadingRow(r + 3, "Площадь земельного участка " + text::FloatToGeneral(area) + " м²", false);
    book_.Merge({r + 4, 2, r + 4, 3});
    book_.SetFormula(r + 4, 2, "Координаты, м");
    book_.Merge({r + 4, 1, r + 5, 1});
    book_.SetFormula(r + 4, 1, "Обозначение характерных точек границ");
    book_.SetRowHeight(r + 4, 30);
    book_.SetFormula(r + 5, 2, "X");
    book_.SetFormula(r + 5, 3, "Y");
  }

  void PointRow(int32_t row, std::string_view name, std::string_view northing, std::string_view easting) {
    book_.SetFormula(row, 1, name);
    book_.SetFormula(row, 2, northing);
    book_.SetFormula(row, 3, easting);
  }

  void Finish(int32_t lastRow) { book_.SetBorderWeight({3, 1, lastRow, 3}, office::kBorderThin); }
  const office::TWorkbook& Book() const { return book_; }

 private:
  office::TWorkbook book_;
};

// Builds the list; false when the user cancelled on the progress window.
bool BuildCoordinateList(TMapInfo& mi, const TConnectionPtr& con, uintptr_t& progress, office::TWorkbook& out) {
  TCoordinateSheet sheet;
  int32_t row = 2;
  int32_t position = 0;
  mi.SetCoordSys("Table", "Участки_точки");
  RequireMeasurableParcels(mi, kParcelTypes, kNewParcelStatuses);
  mi.Exec(kParcelsByNumber, {"Система_координат, ", "Участки", kParcelTypes, kNewParcelStatuses, "q_zu_new"});
  TQueryTable parcels(mi, "q_zu_new");
  const int32_t maximum = parcels.RowCount();
  for (mi.Fetch(parcels.Name(), fdFirst); !mi.EOT(parcels.Name()); mi.Fetch(parcels.Name(), fdNext)) {
    const std::string quarter = ColumnText(mi, parcels.Name(), "Квартал");
    const std::string number = ColumnText(mi, parcels.Name(), "Номер_участка");
    const std::string status = ColumnText(mi, parcels.Name(), "Статус_участка");
    const std::string cadNumber = ColumnText(mi, parcels.Name(), "Кад_номер");
    const bool severalContours = mi.Eval("%s.Количество", {parcels.Name()}).AsInteger > 1;
    if (UpdateProgressWindow(progress, "", "Земельный участок " + cadNumber, 0, 0, position, maximum)) return false;

    ++position;
    ++row;
    const std::string coordSystem =
        LookupByCode(con, "CoordSystems", "ID", ColumnText(mi, parcels.Name(), "Система_координат"), "Content");
    const double area =
        ParcelsArea(mi, "Участки",
                    text::Format("Статус_участка = \"%s\" and Квартал = \"%s\" and Номер_участка = \"%s\"",
                                 {TMapInfo::StrToMI(status), TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number)}),
                    true);
    sheet.ParcelHeading(row, number, cadNumber, coordSystem, area);
    row += 5;

    SelectParcelContours(mi, quarter, number, status, "q_cnt");
    TQueryTable contours(mi, "q_cnt");
    for (mi.Fetch(contours.Name(), fdFirst); !mi.EOT(contours.Name()); mi.Fetch(contours.Name(), fdNext)) {
      if (severalContours) sheet.MergedRow(++row, "Контур " + ColumnText(mi, contours.Name(), "Номер_контура"));
      // Each ring's points, closed by its first point again.
      ForEachRing(mi, ColumnText(mi, contours.Name(), "ID_участка"), TRingRows::PointsOfLinkRings,
                  [&](const TRing& ring) {
                    WalkRing(mi, "q_lnk", TRingEnd::Closed, [&](bool) {
                      sheet.PointRow(++row, mi.Eval("%s.Номер_точки", {"q_lnk"}).AsString,
                                     mi.Eval("%s.Y", {"q_lnk"}).AsString, mi.Eval("%s.X", {"q_lnk"}).AsString);
                    });
                    if (ring.more) sheet.MergedRow(++row, "");
                  });
    }
  }
  sheet.Finish(row);
  out = sheet.Book();
  return true;
}

}  // namespace
}  // namespace zemdesk::reports

ZD_EXPORT uint8_t CatalogPMDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  using namespace zemdesk;
  return GuardExport<uint8_t>(0, [&]() -> uint8_t {
    reports::TDocumentExport call(automation, owner, folder);
    TMapInfo& mi = call.mi;
    const std::string project = reports::ProjectFolder(mi);
    const reports::TConnectionPtr con = reports::OpenDatabase(project, "Проект.mdb");
    uintptr_t progress =
        ShowProgressWindow(owner, true, "Формирование каталога координат проекта межевания", 0, 10, 0, 2, false);
    struct TCloseProgress {
      uintptr_t& handle;
      ~TCloseProgress() { CloseProgressWindow(handle, "\r\nСоздание закончено.", false); }
    } closeProgress{progress};
    // The list takes the documents' road to the project folder: one that failed is told there and
    // never stands under the name.
    reports::TDocumentRun run;
    try {
      office::TWorkbook book;
      if (!reports::BuildCoordinateList(mi, con, progress, book)) return 0;
      run.document = fs::NewTempFile(reports::kWorkbookName);
      book.SaveAs(fs::NativePath(run.document));
      run.show = true;
    } catch (...) {
      run.failed = true;
      run.cause = CurrentErrorText();
    }
    reports::DeliverDocument(run, project, owner, reports::kShownName);
    return 0;
  });
}
