/* The GIS automation object as the library sees it: "Do" runs one MapBasic statement, "Eval"
 * evaluates one MapBasic expression. Any host can implement it; the embedded GIS of gisdesk
 * does. Exports that take "the automation object" take a ZdGisAutomation pointer.
 *
 * Texts are UTF-8. Eval gives the value as text: Booleans "T"/"F", numbers with "." as decimal
 * separator. A call returns 0 on success; on failure it returns non-zero and, when `error` is
 * not null, sets *error to the GIS's message.
 *
 * Memory: every text the object hands out (*value, *error) is allocated by the object and
 * released by the caller with FreeText of the same object. The object itself is owned by the
 * host; the library never frees it.
 */
#ifndef ZEMDESK_GIS_AUTOMATION_H
#define ZEMDESK_GIS_AUTOMATION_H

#ifdef __cplusplus
extern "C" {
#endif

#define ZD_GIS_AUTOMATION_VERSION 1

typedef struct ZdGisAutomation ZdGisAutomation;

typedef struct ZdGisAutomationVtbl {
  int version; /* ZD_GIS_AUTOMATION_VERSION */
  int (*Do)(ZdGisAutomation* self, const char* statement, char** error);
  int (*Eval)(ZdGisAutomation* self, const char* expression, char** value, char** error);
  /* Registers the caller's callback object, a ZdGisCallback (null takes it away); hosts without
   * callbacks succeed and ignore it. */
  int (*SetCallBack)(ZdGisAutomation* self, void* callback, char** error);
  void (*FreeText)(ZdGisAutomation* self, char* text);
} ZdGisAutomationVtbl;

struct ZdGisAutomation {
  const ZdGisAutomationVtbl* vtbl;
};

/* The caller's callback object: the GIS hands each line it writes in its message window (a file
 * it left alone beside a table it saved or opened, say) to Print, in UTF-8, while the object is
 * registered. A GIS without a window of its own to show it in (an embedded one) has no other
 * way to tell it. */
typedef struct ZdGisCallback ZdGisCallback;

typedef struct ZdGisCallbackVtbl {
  void (*Print)(ZdGisCallback* self, const char* text);
} ZdGisCallbackVtbl;

struct ZdGisCallback {
  const ZdGisCallbackVtbl* vtbl;
};

/* regfeed attaches to a GIS or starts one; on Linux it asks the factory of the GIS stand-in,
 * which returns an object owned by the factory's module (null when no GIS can be started). */
typedef ZdGisAutomation* (*ZdGisAutomationFactory)(void);

#ifdef __cplusplus
}
#endif

#endif
