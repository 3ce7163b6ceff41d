/* The exports of the general documents. Included by zemdesk.h.
 *
 * The protocol of parcel formation and the coordinate catalogues take the GIS automation
 * object, the owner window and the program folder (ending with "\"), show no form of their
 * own, build their document from the project open in the GIS (the folder of the table
 * "Участки") and open it; each returns false. */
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

#endif
