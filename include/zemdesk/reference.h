/* Exports of the reference books, the settings and the updates. Included by zemdesk.h. */
#ifndef ZEMDESK_REFERENCE_H
#define ZEMDESK_REFERENCE_H

#include <stdint.h>

/* Carries the installed database path_upd + db_upd over to the layout of the release copy
 * path_tmp + db_tmp when the release's version is higher; the old file is kept as a time-stamped
 * zip archive beside the database. Logs to the log of the program kind in app_path. */
ZD_EXPORT void UpdateSpr(uintptr_t owner, int32_t kind, const char* app_path, const char* path_upd,
                         const char* db_upd, const char* path_tmp, const char* db_tmp);

#endif
