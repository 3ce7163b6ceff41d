/* A plain C host that loads libzemdesk.so as the GIS does and calls its window exports, with
 * hooks that answer every box and dialog. Prints what it saw, one line each.
 *   dialog_host PROGRAM_DIR layers NEW_PATH   CreateLayersDialog, the dialog answered with NEW_PATH
 *   dialog_host PROGRAM_DIR progress          ShowProgress, UpdateProgress, CloseProgress
 *   dialog_host PROGRAM_DIR locale            a number printed and read before and after ShowProgress */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "zemdesk/zemdesk.h"

static const char* g_answer = "";

static int32_t PrintBox(void* context, uintptr_t owner, const char* text, const char* caption, int32_t buttons) {
  (void)context;
  (void)owner;
  (void)buttons;
  printf("BOX [%s] %s\n", caption, text);
  return 1;
}

static int32_t AnswerDialog(void* context, void* dialog, const char* formName) {
  int32_t (*setValue)(void*, const char*, const char*) = context;
  printf("DIALOG %s\n", formName);
  return setValue(dialog, "fileNameEdit", g_answer) ? 1 : 2;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  char path[4096];
  snprintf(path, sizeof path, "%s/libzemdesk.so", argv[1]);
  void* lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    printf("DLOPEN %s\n", dlerror());
    return 3;
  }
  void (*setBoxHook)(ZdMessageBoxHook, void*) = (void (*)(ZdMessageBoxHook, void*))dlsym(lib, "ZdSetMessageBoxHook");
  void (*setDialogHook)(ZdDialogHook, void*) = (void (*)(ZdDialogHook, void*))dlsym(lib, "ZdSetDialogHook");
  void* setValue = dlsym(lib, "ZdDialogSetValue");
  setBoxHook(PrintBox, NULL);
  setDialogHook(AnswerDialog, setValue);
  if (strcmp(argv[2], "layers") == 0 && argc > 3) {
    const char* (*create)(uintptr_t) = (const char* (*)(uintptr_t))dlsym(lib, "CreateLayersDialog");
    g_answer = argv[3];
    printf("RESULT %s\n", create(0));
  } else if (strcmp(argv[2], "progress") == 0 || strcmp(argv[2], "locale") == 0) {
    const int numbers = strcmp(argv[2], "locale") == 0;
    if (numbers) printf("BEFORE %.1f %g\n", 12.5, strtod("1.5", NULL));
    uintptr_t (*show)(uintptr_t, int32_t, const char*, void*, int32_t, int32_t, int32_t, int32_t, uint8_t) =
        (uintptr_t (*)(uintptr_t, int32_t, const char*, void*, int32_t, int32_t, int32_t, int32_t, uint8_t))dlsym(
            lib, "ShowProgress");
    uint8_t (*update)(uintptr_t*, const char*, const char*, int32_t, int32_t, int32_t, int32_t) =
        (uint8_t (*)(uintptr_t*, const char*, const char*, int32_t, int32_t, int32_t, int32_t))dlsym(
            lib, "UpdateProgress");
    void (*close)(uintptr_t*, const char*, int32_t) = (void (*)(uintptr_t*, const char*, int32_t))dlsym(lib, "CloseProgress");
    uintptr_t handle = show(0, 1, "Work", NULL, 0, 10, 0, 2, 0);
    printf("HANDLE %s\n", handle ? "window" : "none");
    printf("CANCELLED %d\n", update(&handle, "", "Step", 5, 10, 1, 2));
    close(&handle, "Done", 0);
    printf("AFTER %lu\n", (unsigned long)handle);
    if (numbers) printf("NUMBERS %.1f %g\n", 12.5, strtod("1.5", NULL));
  }
  setDialogHook(NULL, NULL);
  setBoxHook(NULL, NULL);
  printf("END\n");
  return 0;
}
