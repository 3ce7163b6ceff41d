/* The exports of the report engine and the general documents. Included by zemdesk.h.
 *
 * The protocol and catalogue exports take the GIS automation object, the owner window and the
 * program folder (ending with "\"), show no form of their own, build their document from the
 * project open in the GIS (the folder of the table "Участки") and open it; each returns false. */
#ifndef ZEMDESK_REPORTS_H
#define ZEMDESK_REPORTS_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The act of handing over boundary marks: the dialog of the receiver and the scheme's scale;
 * "Создать" writes "_Акт о сдаче межевых знаков.xml" into the project folder (the folder of the
 * GIS table "Участки") and opens it. folder is the program folder, ending with "\". Returns 1
 * when the dialog was closed with "Создать", else 0. */
ZD_EXPORT uint8_t ActMZDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

/* The consent document: the dialog of the interested person; "Создать" writes "_Согласие.xml"
 * into the project folder and opens it. Arguments and result as ActMZDialog. */
ZD_EXPORT uint8_t ConsentDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

/* "_Протокол образования ЗУ.xml": the source parcels with their pieces and the formed parcels. */
ZD_EXPORT uint8_t ProtocolDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder);

/* The catalogue of turning points per parcel, saved as "_Межевой план.xml". */
ZD_EXPORT uint8_t CatalogDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder);

/* The common catalogue of the parcels' nodes, saved as "_Межевой план.xml". */
ZD_EXPORT uint8_t CatalogAllDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder);

/* The land-survey project's list of point coordinates as a workbook, opened unsaved from the
 * temporary folder. */
ZD_EXPORT uint8_t CatalogPMDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder);

/* The drawing-sheet window: stays open beside the GIS until the user or ClosePapers closes it.
 * A second call while it is open brings it to the front and refreshes it; the arguments are
 * then ignored. winScale is the window scale in percent. */
ZD_EXPORT void ShowPapers(ZdGisAutomation* automation, uintptr_t owner, const char* folder, int32_t winScale);

/* The sheet table the window changed since it last followed the GIS (empty when none, when no
 * window is open or while the window itself is active), in the dialog buffer; the window then
 * follows the map window in front of the GIS. */
ZD_EXPORT const char* UpdatePapers(void);

/* Closes the drawing-sheet window, if open. */
ZD_EXPORT void ClosePapers(void);

/* The click of the scripts' map tool 1100: adds a frame centred at (x, y), in the coordinate
 * system of the sheet table. The first argument is not used. */
ZD_EXPORT void AddPaper(intptr_t unused, double x, double y);

/* The numbering dialog: start number in/out; mode in/out (below 0 on entry greys the
 * all/selected choice; out 0 "all", 1 "selected"); winScale in percent. True when confirmed. */
ZD_EXPORT uint8_t PapersNumber(uintptr_t owner, int32_t* startNumber, int32_t* mode, int32_t* winScale);

/* The scheme of the new parcels on the cadastral plan: the window of the document the scheme
 * refers to, whose "Схема КПТ" builds "_Схема расположения на КПТ.xml" in the project folder
 * and opens it. folder is the program folder, ending with "\". */
ZD_EXPORT void SchemeKPTDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
