/* The exports of the boundary plan's documents, exchange and signing. Included by zemdesk.h. */
#ifndef ZEMDESK_BOUNDARY_PLAN_H
#define ZEMDESK_BOUNDARY_PLAN_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The boundary-plan information dialog: the plan's title data, customers, documents, measuring
 * instruments, geodetic points (kept in step with the GIS table "Геодезические_измерения"),
 * coordinate systems, conclusion and parcels of the project of the GIS table "Участки". Every
 * change is written at once; folder is the program folder in Windows-1251. */
ZD_EXPORT void InfoDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder);

/* The file-signing dialog: the user lists files and signs each into "<file>.sig" with a
 * certificate of his personal store. folder is the program folder in Windows-1251. */
ZD_EXPORT void SignDialog(uintptr_t owner, const char* folder);

/* The boundary plan: the user picks its sections; "Создать" writes "_Межевой план.xml" into the
 * project folder (the folder of the GIS table "Участки") and opens it. Returns 1 when the window
 * was closed with "Создать" (also after a build that was cancelled or failed), else 0. */
ZD_EXPORT uint8_t PlanDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);
/* The boundary-plan exchange export: writes the plan as the register's XML package into a
 * folder the user names, checks, validates, signs and packs it as he chooses. */
ZD_EXPORT void MPXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
