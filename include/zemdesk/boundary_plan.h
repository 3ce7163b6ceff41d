/* The exports of the boundary plan's exchange and signing. Included by zemdesk.h. */
#ifndef ZEMDESK_BOUNDARY_PLAN_H
#define ZEMDESK_BOUNDARY_PLAN_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The file-signing dialog: the user lists files and signs each into "<file>.sig" with a
 * certificate of his personal store. folder is the program folder in Windows-1251. */
ZD_EXPORT void SignDialog(uintptr_t owner, const char* folder);

/* The boundary-plan exchange export: writes the plan as the register's XML package into a
 * folder the user names, checks, validates, signs and packs it as he chooses. */
ZD_EXPORT void MPXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
