/* The exports of libzemdesk.so, as the GIS scripts declare them.
 *
 * Texts are zero-terminated 8-bit strings in the ANSI code page (Windows-1251). A text result
 * points into a buffer held by the library and stays valid only until the next call that
 * writes the same buffer: the caller copies it at once. Integers are 32-bit, floating-point
 * numbers double, Booleans one byte, window handles and automation objects pointer-sized.
 */
#ifndef ZEMDESK_ZEMDESK_H
#define ZEMDESK_ZEMDESK_H

#include <stdint.h>

#include "zemdesk/cfg_base.h"
#include "zemdesk/gis_automation.h"

#ifdef __cplusplus
#define ZD_EXTERN_C extern "C"
#else
#define ZD_EXTERN_C
#endif
#define ZD_EXPORT ZD_EXTERN_C __attribute__((visibility("default")))

/* Log files. */
ZD_EXPORT void CreateLogEx(const char* folder, int32_t kind, const char* message);
ZD_EXPORT void WriteLogEx(const char* folder, int32_t kind, const char* message);

/* Settings. */
ZD_EXPORT void GetCfgBase(const char* folder, TCfgBase* cfg);

/* Files. */
ZD_EXPORT const char* GetWindowsTempDirEx(void);
ZD_EXPORT int32_t MakeDir(const char* folder);

/* XML files for the scripts: a document handle split into a low and a high 32-bit half (both 0:
 * no document); the readers return texts in the XML result buffer. */
ZD_EXPORT int32_t xmlOpenFile(const char* fileName, int32_t* low, int32_t* high);
ZD_EXPORT void xmlCloseFile(int32_t* low, int32_t* high);
ZD_EXPORT int32_t xmlSelectNodes(int32_t low, int32_t high, const char* xpath);
ZD_EXPORT const char* xmlNodeGetAttribute(int32_t low, int32_t high, int32_t index, const char* name);
ZD_EXPORT const char* xmlNodeGetValue(int32_t low, int32_t high, int32_t index);

/* Message boxes of a host without a window framework of its own (the GIS stand-in, tests):
 * every box the library shows goes to the hook, which returns the button pressed
 * (1 OK, 2 Cancel, 6 Yes, 7 No). Texts are UTF-8. A null hook restores the library's own boxes. */
typedef int32_t (*ZdMessageBoxHook)(void* context, uintptr_t owner, const char* text,
                                    const char* caption, int32_t buttons);
ZD_EXPORT void ZdSetMessageBoxHook(ZdMessageBoxHook hook, void* context);

#include "zemdesk/dialogs.h"
#include "zemdesk/reference.h"
#include "zemdesk/reports.h"
#include "zemdesk/import.h"
#include "zemdesk/boundary_plan.h"
#include "zemdesk/parcels.h"
#include "zemdesk/land_management.h"
#include "zemdesk/map_plan.h"
#include "zemdesk/exchange.h"

#endif
