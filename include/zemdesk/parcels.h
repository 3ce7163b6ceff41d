/* The exports of the parcel information editors. Included by zemdesk.h. */
#ifndef ZEMDESK_PARCELS_H
#define ZEMDESK_PARCELS_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The parcel information window for the object quarter:number of the GIS table "Участки", with
 * its type and status codes; isGKN other than 0 hides the realty numbers; winScale in percent
 * (0 or below: 100). Always returns 0: the window writes its changes at once. */
ZD_EXPORT int32_t ExtInfoDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder, const char* kv,
                                const char* no, const char* tp, const char* st, int32_t isGKN, int32_t winScale);

/* Moves the descriptive data of oldKv:oldNo in "Проект.mdb" of prjPath to newKv:newNo, unless
 * the new key is empty or taken. */
ZD_EXPORT void UpdateDBCadNumber(const char* appPath, const char* prjPath, const char* oldKv, const char* oldNo,
                                 const char* newKv, const char* newNo);

#endif
