/* The exports of the exchange packages. Included by zemdesk.h. */
#ifndef ZEMDESK_EXCHANGE_H
#define ZEMDESK_EXCHANGE_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The land-survey project's "interact_entry_boundaries" package: the user checks the project's
 * title values and picks a new (or empty) package folder, which then holds the document, the
 * project's source documents and, as chosen, their signatures or the zip of them all. */
ZD_EXPORT void ProjectXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
