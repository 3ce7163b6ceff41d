// Graphic sections: one map picture per drawing-sheet frame, each in a sheet template with its
// title block and legend. What differs between the scheme kinds is data, held here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"
#include "zemdesk/cfg_base.h"
#include "platform/xml/xml_document.h"

namespace zemdesk::reports {

// What one scheme kind shows and where it goes.
struct TSheetP {
  std::string Report;      // the section title, "%gr_title"
  std::string Window;      // part of the title of the map window that shows the scheme
  std::string WindowScm;   // part of the title of the sheet layout window (the overview page)
  std::string Layer;       // the sheet table whose frames are walked
  std::string Usl;         // the legend kind, a value of "Условные_обозначения".Тип
  std::string CntName;     // bookmark on the header's title row
  std::string CntPage;     // bookmark on the section's first page
  std::string UslPage;     // bookmark on the legend
  std::string UslPageRef;  // page field that points at the legend
  std::string PDFTable;    // attachment table of the PDF copy; empty for none
};

// A scheme kind with its templates and document. An unknown kind has an empty `sheet.Window`.
// Every field has its initializer, so that a kind names only the fields it sets.
struct TSchemeKind {
  TSheetP sheet{};
  std::string title{};       // the document title unless the kind takes it from elsewhere
  int tables = 0;            // how many body tables of the sheet part are wrapped
  std::string pdfBlank{};    // the blank sheet of the collected PDF copy; empty for none
  std::string part{};        // the sheet template ("%s" the program folder)
  std::string laterPart{};   // the template of the sheets after the first, when it differs
  std::string legendPart{};  // the separate legend sheet; empty for none
  bool objectPlan = false;   // a plan of an object's boundary: titled by the object, its overview names it
  bool showsScale = false;   // each sheet states the scale of its picture
  bool detached = false;     // after an overview page the frames are detached sheets
};
// `K` is the object kind of TReport::GetObjType, which the plans of an object's boundary name.
TSchemeKind SchemeKind(uint8_t SchemeType, uint8_t K);

// Widens one cell of every row of a table by the page width beyond the templates' text width
// of 10320 twips: for a header table the second cell of rows with more than two cells (else the
// first), otherwise the last cell.
void SetTableColumnWidths(xml::TXmlNode tbl, int32_t pgW, bool IsHeader);

// The legend modes a scheme carries from sheet to sheet.
enum TUslMode : uint8_t { umFirstSheet = 0, umSeparateSheet = 1, umEverySheet = 2, umNone = 3 };

// What one sheet picture shows: the ground bounds and the window size in centimetres.
struct TSheetView {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  double width = 0, height = 0;
};
// A frame (the object variable `obj`): 15.5 cm on its longer side, the other in proportion.
TSheetView FrameView(TMapInfo& MI, std::string_view obj);
// An open window as it is: its size and its map's bounds.
TSheetView WindowView(TMapInfo& MI, int32_t win);
// How much smaller the picture is than the window for the frame to come out at its own scale
// (`scale` metres per centimetre); 1 without a scale.
double FrameFactor(const TSheetView& view, double scale);
// The statement that saves a window as the picture `file`, of the settings' picture type and
// resolution, `width` by `height` centimetres.
std::string SaveWindowStatement(int32_t win, std::string_view file, double width, double height, const TCfgBase& cfg);
class TReport;
// Saves the window as the picture `file` by that statement; true when the GIS saved it. A file an
// earlier picture left goes first, so that it never stands in for one the GIS failed to save, nor
// does one a GIS that claims success without writing leaves behind. A picture not saved
// (`picture` says what it shows) is told by the report, the GIS's own box held back, and leaves
// the document unfinished; the GIS's failure is then forgotten, so that the builder still closes
// the tables and windows it opened. A GIS that had failed before, as told then, saves nothing and
// stays as it was.
bool SaveWindowPicture(TReport& report, std::string_view picture, int32_t win, const std::string& file, double width,
                       double height);

// Why a graphic section draws nothing, each with what the user changes: the map window it is drawn
// from (part of the window's title) is not open; its sheet table holds no frame.
std::string WindowNotOpen(std::string_view window);
std::string NoSheets(std::string_view sheetTable);

class TXmlReport;
// Where a picture for a paragraph goes: a run of the paragraph (its last, or a new one), since
// readers of the document look for pictures in runs only.
xml::TXmlNode PictureRun(TXmlReport& xml, xml::TXmlNode paragraph);

// Whole number with halves to even, as the scale lines show it.
int64_t RoundHalfEven(double value);

}  // namespace zemdesk::reports
