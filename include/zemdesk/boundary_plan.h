/* The exports of the boundary plan's exchange and signing. Included by zemdesk.h. */
#ifndef ZEMDESK_BOUNDARY_PLAN_H
#define ZEMDESK_BOUNDARY_PLAN_H

#include <stdint.h>

/* The file-signing dialog: the user lists files and signs each into "<file>.sig" with a
 * certificate of his personal store. folder is the program folder in Windows-1251. */
ZD_EXPORT void SignDialog(uintptr_t owner, const char* folder);

#endif
