/* The exports of the reference books, the settings, the address-directory update, the
 * database update and new projects. Included by zemdesk.h. */
#ifndef ZEMDESK_REFERENCE_H
#define ZEMDESK_REFERENCE_H

#include <stdint.h>

#include "zemdesk/gis_automation.h"

/* The grid window over one table of "Справочники.mdb" in the program folder (ending with "\"),
 * for browsing and editing. Returns -1 when the window closed with OK, else 0; a database that
 * cannot be opened is reported in a box and gives 0. */
ZD_EXPORT int32_t OpenSprDialog(ZdGisAutomation* automation, uintptr_t owner, int32_t progId, const char* folder,
                                const char* tableName);

/* The program settings window. localServer names a local update folder (empty: the update
 * server); version is the calling program's version. Both are passed on to the update. */
ZD_EXPORT void SettingsDialog(uintptr_t owner, int32_t kind, const char* folder, const char* localServer,
                              const char* version);

/* Checks the release date of the address directories and installs newer or missing ones for the
 * regions in use. connection is a connection of the library to the reference-book database (the
 * settings window passes its own) or null, and then the check opens its own. updateKind and
 * version are sent with the date request. */
ZD_EXPORT void CheckUpdate(uintptr_t owner, int32_t kind, const char* folder, void* connection,
                           const char* localServer, int32_t updateKind, const char* version);

/* Carries the installed database path_upd + db_upd over to the layout of the release copy
 * path_tmp + db_tmp when the release's version is higher; the old file is kept as a time-stamped
 * zip archive beside the database. Logs to the log of the program kind in app_path. */
ZD_EXPORT void UpdateSpr(uintptr_t owner, int32_t kind, const char* app_path, const char* path_upd,
                         const char* db_upd, const char* path_tmp, const char* db_tmp);

/* New project: asks for the coordinate system of the project's layers, creates the project
 * folder with its "Проект.mdb" and returns "CoordSys " followed by the chosen clause in the
 * dialog buffer; an empty text when the window was not closed with "Выбрать". */
ZD_EXPORT const char* ProjectionDialog(ZdGisAutomation* mapinfo, uintptr_t owner, const char* folder,
                                       const char* projectFolder);

#endif
