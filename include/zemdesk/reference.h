/* The exports of the reference-book subsystem. Included by zemdesk.h. */
#ifndef ZEMDESK_REFERENCE_H
#define ZEMDESK_REFERENCE_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* New project: asks for the coordinate system of the project's layers, creates the project
 * folder with its "Проект.mdb" and returns "CoordSys " followed by the chosen clause in the
 * dialog buffer; an empty text when the window was not closed with "Выбрать". */
ZD_EXPORT const char* ProjectionDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder,
                                       const char* projectFolder);

#endif
