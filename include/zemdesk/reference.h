/* The exports of the reference books. Included by zemdesk.h. */
#ifndef ZEMDESK_REFERENCE_H
#define ZEMDESK_REFERENCE_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The grid window over one table of "Справочники.mdb" in the program folder (ending with "\"),
 * for browsing and editing. Returns -1 when the window closed with OK, else 0; a database that
 * cannot be opened is reported in a box and gives 0. */
ZD_EXPORT int32_t OpenSprDialog(ZdGisAutomation* automation, uintptr_t owner, int32_t progId, const char* folder,
                                const char* tableName);

/* New project: asks for the coordinate system of the project's layers, creates the project
 * folder with its "Проект.mdb" and returns "CoordSys " followed by the chosen clause in the
 * dialog buffer; an empty text when the window was not closed with "Выбрать". */
ZD_EXPORT const char* ProjectionDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder,
                                       const char* projectFolder);

#endif
