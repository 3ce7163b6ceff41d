/* The exports of the report engine and the general documents. Included by zemdesk.h. */
#ifndef ZEMDESK_REPORTS_H
#define ZEMDESK_REPORTS_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The scheme of the new parcels on the cadastral plan: the window of the document the scheme
 * refers to, whose "Схема КПТ" builds "_Схема расположения на КПТ.xml" in the project folder
 * and opens it. folder is the program folder, ending with "\". */
ZD_EXPORT void SchemeKPTDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
