/* The map-plan's exports. Included by zemdesk.h. */
#ifndef ZEMDESK_MAP_PLAN_H
#define ZEMDESK_MAP_PLAN_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The map-plan dialog over the map-plan store of the project open in the GIS (the folder of the
 * table "Участки"): the object of land management, its lists and the report settings. folder
 * is the program folder, ending with "\". Returns 1 when the dialog was closed with "Отчет"
 * (also when the report was then cancelled), 0 for "Закрыть". */
ZD_EXPORT uint8_t KartaPlanDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
