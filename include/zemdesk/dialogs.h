/* The exports of the library's own windows: the progress window, the style catalogue, the
 * folder picker for new layers and text measuring; and the dialog hook through which a host
 * without a person in front of it (the GIS stand-in, tests) answers the library's dialogs.
 * Included by zemdesk.h. */
#ifndef ZEMDESK_DIALOGS_H
#define ZEMDESK_DIALOGS_H

#include <stdint.h>

/* Progress window. The handle variable is the only token of a window: 0 means none. */
ZD_EXPORT uintptr_t ShowProgress(uintptr_t owner, int32_t enhanced, const char* caption, void* ignored,
                                 int32_t progress, int32_t maximum, int32_t totalProgress,
                                 int32_t totalMaximum, uint8_t banner);
ZD_EXPORT uint8_t UpdateProgress(uintptr_t* handle, const char* caption, const char* message,
                                 int32_t progress, int32_t maximum, int32_t totalProgress,
                                 int32_t totalMaximum);
ZD_EXPORT void CloseProgress(uintptr_t* handle, const char* message, int32_t keepDetails);

/* Style catalogue. The records are the scripts' fixed layouts: 8-bit texts, each ending with a
 * zero byte inside its field; a longer value is cut to the field. */
typedef struct TStyleRec {
  char name[32];
  char shape[60];
  char label[254];
} TStyleRec;

typedef struct TSymbolRec {
  char name[150];
  char style_name[32];
  char style_kind[10];
  char content[254];
} TSymbolRec;

/* typeField and valueField receive at most 199 bytes and a zero: buffers of 200 bytes. */
ZD_EXPORT uint64_t OpenStyle(const char* path, const char* layer, char* typeField, char* valueField,
                             int32_t* styleCount, int32_t* symbolCount);
ZD_EXPORT void CloseStyle(uint64_t handle);
ZD_EXPORT void GetStyles(uint64_t handle, TStyleRec* style, int32_t number);
ZD_EXPORT void GetSymbols(uint64_t handle, TSymbolRec* symbol, int32_t number);

/* Asks for the full name of a new folder of layers; an empty text when nothing was chosen. */
ZD_EXPORT const char* CreateLayersDialog(uintptr_t owner);

/* Width divided by height of the text in the named font at size 10; 0 when it cannot be
 * measured. */
ZD_EXPORT double StrWidthK(const char* text, const char* fontName);

/* Dialog hook: every modal dialog the library opens goes to the hook once it is open. The hook
 * may set controls with ZdDialogSetValue (objectName, UTF-8 value) and returns the button to
 * press: 1 OK, 2 Cancel. OK is the dialog's own OK button, pressed so that its work runs; a
 * dialog its checks keep open is cancelled. A null hook removes it. */
typedef int32_t (*ZdDialogHook)(void* context, void* dialog, const char* formName);
ZD_EXPORT void ZdSetDialogHook(ZdDialogHook hook, void* context);
/* 1 when the control was set, 0 when the dialog has no such control taking a value. */
ZD_EXPORT int32_t ZdDialogSetValue(void* dialog, const char* controlName, const char* value);

#endif
