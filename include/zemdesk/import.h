/* The exports of the cadastral XML import. Included by zemdesk.h. */
#ifndef ZEMDESK_IMPORT_H
#define ZEMDESK_IMPORT_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The import of older extract files into a parcel table open in the GIS, chosen in the dialog
 * (by default "Участки"). folder is the program folder in Windows-1251, ending with "\". */
ZD_EXPORT void ImportFromXMLDialog(ZdGisAutomation* mapinfo, uintptr_t parent, const char* folder);

/* The import window: one register cadastral file shown as a tree of its objects, imported into
 * GIS tables open in the host. programKind chooses the log file; folder is the program folder in
 * Windows-1251, ending with "\". */
ZD_EXPORT void ImportDialog(ZdGisAutomation* mapinfo, uintptr_t parent, int32_t programKind, const char* folder);

#endif
