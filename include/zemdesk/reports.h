/* The exports of the stand-alone documents: the protocol of parcel formation and the
 * coordinate catalogues. Included by zemdesk.h.
 *
 * Each takes the GIS automation object, the owner window and the program folder (ending with
 * "\"), shows no form of its own, builds its document from the project open in the GIS (the
 * folder of the table "Участки") and opens it; each returns false. */
#ifndef ZEMDESK_REPORTS_H
#define ZEMDESK_REPORTS_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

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
