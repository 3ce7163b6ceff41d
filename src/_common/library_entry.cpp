// The library's entry: loading runs no work of the system's own; every export lives in the
// file of its subject and reaches the shared object through zemdesk_core.
#include "zemdesk/zemdesk.h"
