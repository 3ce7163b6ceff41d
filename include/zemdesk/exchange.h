/* The exports of the exchange packages. Included by zemdesk.h. */
#ifndef ZEMDESK_EXCHANGE_H
#define ZEMDESK_EXCHANGE_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The land-survey project's "interact_entry_boundaries" package: the user checks the project's
 * title values and picks a new (or empty) package folder, which then holds the document, the
 * project's source documents and, as chosen, their signatures or the zip of them all. */
ZD_EXPORT void ProjectXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

/* The map-plan's package: a subject's or municipal boundary as the "map_plan" file in the schema
 * version the map-plan chose, any other boundary as the "interact_entry_boundaries" file fed from
 * the map-plan's title; into a new (or empty) package folder, then, while no check failed, signed
 * and zipped as chosen. */
ZD_EXPORT void KPXmlDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder);

#endif
