/* The exports of the cadastral XML import. Included by zemdesk.h. */
#ifndef ZEMDESK_IMPORT_H
#define ZEMDESK_IMPORT_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The import of older extract files into a parcel table open in the GIS, chosen in the dialog
 * (by default "Участки"). folder is the program folder in Windows-1251, ending with "\". */
ZD_EXPORT void ImportFromXMLDialog(ZdGisAutomation* mapinfo, uintptr_t parent, const char* folder);

#endif
