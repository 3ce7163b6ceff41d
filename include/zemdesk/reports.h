/* The exports of the general documents. Included by zemdesk.h. */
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

#endif
