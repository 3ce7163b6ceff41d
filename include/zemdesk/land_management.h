/* The exports of the land-management documents. Included by zemdesk.h.
 *
 * Each takes the GIS automation object, the owner window and the program folder (ending with
 * "\"), shows its window over the project open in the GIS and returns 1 when the window was
 * closed with its build button (also after a build that was cancelled or failed), else 0. */
#ifndef ZEMDESK_LAND_MANAGEMENT_H
#define ZEMDESK_LAND_MANAGEMENT_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The land-survey project: its title, source documents and sections; "Проект" writes
 * "_Проект межевания.xml" into the project folder (the folder of the GIS table "Участки") and
 * opens it. */
ZD_EXPORT uint8_t ProjectDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

/* The drawing of a territory's land-survey project: "Проект" writes
 * "_Проект межевания территории.xml" into the project folder and opens it. */
ZD_EXPORT uint8_t ProjectTerDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

/* The scheme of a land-management object: "Схема ОЗУ" writes
 * "_Схема объекта землеустройства.xml" into the folder of the GIS table "Объекты_земл" and
 * opens it. */
ZD_EXPORT uint8_t OzuSchemeDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
