// gisdesk [--program DIR] EXPORT [ARG...]
// Loads libzemdesk.so from the program folder and calls one export as a GIS script would,
// printing its results and every message box the library shows.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/library.h"
#include "host/script_calls.h"
#include "zemdesk/zemdesk.h"

namespace {

int32_t PrintBox(void*, uintptr_t, const char* text, const char* caption, int32_t) {
  std::printf("[%s] %s\n", caption, text);
  return 1;  // OK (or Yes): the host answers every box with its first button
}

std::string DefaultProgramFolder(const char* argv0) {
  const std::filesystem::path self = std::filesystem::absolute(argv0).parent_path();
  return (self / "program").string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = DefaultProgramFolder(argv[0]);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else {
      args.push_back(a);
    }
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: gisdesk [--program DIR] EXPORT [ARG...]\n");
    return 2;
  }
  try {
    if (program.back() != '/') program += '/';
    gisdesk::TLibrary library(program + "libzemdesk.so");
    library.Export<void (*)(ZdMessageBoxHook, void*)>("ZdSetMessageBoxHook")(PrintBox, nullptr);
    const std::string name = args.front();
    args.erase(args.begin());
    return gisdesk::CallExport({library, program}, name, args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gisdesk: %s\n", e.what());
    return 1;
  }
}
