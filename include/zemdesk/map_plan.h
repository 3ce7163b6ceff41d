/* The exports of the map-plan and of the parcel scheme on the cadastral plan. Included by zemdesk.h. */
#ifndef ZEMDESK_MAP_PLAN_H
#define ZEMDESK_MAP_PLAN_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The map-plan dialog over the map-plan store of the project open in the GIS (the folder of the
 * table "Участки"): the object of land management, its lists and the report settings. folder
 * is the program folder, ending with "\". Returns 1 when the dialog was closed with "Отчет"
 * (also when the report was then cancelled), 0 for "Закрыть". */
ZD_EXPORT uint8_t KartaPlanDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

/* The scheme of the new parcels on the cadastral plan as the register's "SchemaParcels" package,
 * in a folder the user chooses (new or empty): "SchemaParcels_<GUID>.xml" with the scheme's
 * attached images, checked against "Схемы\SchemaParcels_v02\SchemaParcels.xsd" of the program
 * folder, signed and packed as the user ticks. folder is the program folder, ending with "\". */
ZD_EXPORT void SchemeKPTXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
