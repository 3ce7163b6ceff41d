// gisdesk [--program DIR] [--project DIR [--table NAME]...] [--do STATEMENT]... [--signature SIG]
//         [--answer ok|cancel[:CONTROL=VALUE;...]]... [--then STATEMENT]... [EXPORT [ARG...]]
// Opens a project's tables in the embedded GIS, runs the given statements, then loads
// libzemdesk.so from the program folder and calls one export as a GIS script would, handing it
// the GIS as its automation object; prints the export's result, every message box the library
// shows and the GIS's message window. The library's modal dialogs get the --answer texts in the
// order they open; any other dialog is cancelled. The --then statements run once the export has
// returned, so that a run can print what the export left in the tables.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "host/dialog_answers.h"
#include "host/library.h"
#include "host/project.h"
#include "host/script_calls.h"
#include "zemdesk/zemdesk.h"

namespace {

// The buttons of a box (0 OK, 1 Yes/No, 2 OK/Cancel, 3 Yes/No/Cancel) and the answers (1 OK, 6 Yes).
constexpr int32_t kYesNo = 1, kYesNoCancel = 3, kOk = 1, kYes = 6;

int32_t PrintBox(void*, uintptr_t, const char* text, const char* caption, int32_t buttons) {
  std::printf("[%s] %s\n", caption, text);
  // The host answers every box with its first button: OK, or Yes for a question.
  return buttons == kYesNo || buttons == kYesNoCancel ? kYes : kOk;
}

constexpr const char* kUsage =
    "usage: gisdesk [--program DIR] [--project DIR [--table NAME]...] [--do STATEMENT]... [--signature SIG] "
    "[--answer ok|cancel[:CONTROL=VALUE;...]]... [--then STATEMENT]... [EXPORT [ARG...]]\n";

std::string DefaultProgramFolder(const char* argv0) {
  const std::filesystem::path self = std::filesystem::absolute(argv0).parent_path();
  return (self / "program").string();
}

struct TOptions {
  std::string program;
  std::string project;
  std::vector<std::string> tables;
  std::vector<std::string> statements;
  std::vector<std::string> after;  // run once the export has returned
  std::string signature;
  std::vector<gisdesk::TDialogAnswer> answers;
  std::vector<std::string> args;  // the export's name, then its arguments
  bool help = false;
};

TOptions ParseOptions(int argc, char** argv) {
  TOptions o;
  o.program = DefaultProgramFolder(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc && o.args.empty();
    if (a == "--program" && hasValue) o.program = argv[++i];
    else if (a == "--project" && hasValue) o.project = argv[++i];
    else if (a == "--table" && hasValue) o.tables.push_back(argv[++i]);
    else if (a == "--do" && hasValue) o.statements.push_back(argv[++i]);
    else if (a == "--then" && hasValue) o.after.push_back(argv[++i]);
    else if (a == "--signature" && hasValue) o.signature = argv[++i];
    else if (a == "--answer" && hasValue) o.answers.push_back(gisdesk::ParseDialogAnswer(argv[++i]));
    else if ((a == "--help" || a == "-h") && o.args.empty()) o.help = true;
    else o.args.push_back(a);
  }
  if (o.program.back() != '/') o.program += '/';
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions o;
  try {
    o = ParseOptions(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gisdesk: %s\n", e.what());
    return 2;
  }
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (o.args.empty() && o.statements.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    gis::TEngine engine;
    engine.ProgramDirectory() = o.program;
    gis::TAutomation automation(engine);
    if (!o.project.empty()) {
      for (const std::string& t : gisdesk::OpenProjectTables(engine, o.project, o.tables)) {
        std::printf("table %s: %s rows\n", t.c_str(), engine.Eval("TableInfo(\"" + t + "\", 8)").c_str());
      }
    }
    for (const std::string& s : o.statements) engine.Do(s);
    int rc = 0;
    if (!o.args.empty()) {
      gisdesk::TLibrary library(o.program + "libzemdesk.so");
      library.Export<void (*)(ZdMessageBoxHook, void*)>("ZdSetMessageBoxHook")(PrintBox, nullptr);
      gisdesk::InstallDialogAnswers(library, o.answers);
      const std::string name = o.args.front();
      o.args.erase(o.args.begin());
      rc = gisdesk::CallExport({library, o.program, &automation}, name, o.args, o.signature);
    }
    for (const std::string& s : o.after) engine.Do(s);
    if (!engine.Messages().empty()) std::printf("--- message window\n%s", engine.Messages().c_str());
    return rc;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gisdesk: %s\n", e.what());
    return 1;
  }
}
