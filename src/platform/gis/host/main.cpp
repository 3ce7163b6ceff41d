// gisdesk [--program DIR] [--project DIR [--table NAME]...] [--do STATEMENT]... [--signature SIG]
//         [--answer ok|cancel[:CONTROL=VALUE;...]]... [--then STATEMENT]... [EXPORT [ARG...]]
// Opens a project's tables in the embedded GIS, runs the given statements, then loads
// libzemdesk.so from the program folder and calls one export as a GIS script would, handing it
// the GIS as its automation object; prints the export's result, every message box the library
// shows and the GIS's message window. The library's modal dialogs get the --answer texts in the
// order they open; any other dialog is cancelled. The --then statements run once the export has
// returned, so that a run can print what the export left in the tables. The exit code tells a
// script whether the export showed an error box or its output was lost (see Usage).
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "host/dialog_answers.h"
#include "host/library.h"
#include "host/project.h"
#include "host/script_calls.h"
#include "platform/fs/private_folder.h"
#include "platform/process/stop_signals.h"
#include "zemdesk/zemdesk.h"

namespace {

// The exit codes.
constexpr int kDone = 0;           // the statements ran and the export showed no error box
constexpr int kFailed = 1;         // a table, a statement or the library failed: the message says which
constexpr int kMistake = 2;        // the command line is wrong: the usage, or an export the call cannot make
constexpr int kErrorBoxShown = 3;  // the export ran to its end but showed an "Ошибка" box
constexpr int kOutputLost = 4;     // the export ran to its end but what it printed was lost (a closed pipe)

// The buttons of a box (0 OK, 1 Yes/No, 2 OK/Cancel, 3 Yes/No/Cancel) and the answers (1 OK, 6 Yes).
constexpr int32_t kYesNo = 1, kYesNoCancel = 3, kOk = 1, kYes = 6;

// `context`: the count of error boxes shown.
int32_t PrintBox(void* context, uintptr_t, const char* text, const char* caption, int32_t buttons) {
  std::printf("[%s] %s\n", caption, text);
  if (std::strcmp(caption, "Ошибка") == 0) ++*static_cast<int*>(context);
  // The host answers every box with its first button: OK, or Yes for a question.
  return buttons == kYesNo || buttons == kYesNoCancel ? kYes : kOk;
}

std::string Usage() {
  std::string text =
      "usage: gisdesk [--program DIR] [--project DIR [--table NAME]...] [--do STATEMENT]... [--signature SIG] "
      "[--answer ok|cancel[:CONTROL=VALUE;...]]... [--then STATEMENT]... [EXPORT [ARG...]]\n"
      "exit code: 0 done; 1 a table, a statement or the library failed; 2 a mistake in the command line "
      "(an option after the export's name, without its value or with a value it cannot read, an export the "
      "library does not have, or one that needs --signature); 3 the export showed an \"Ошибка\" box; 4 the export ran to its "
      "end but its output could not be written (the reader of the pipe went away, as head does)\n"
      "exports called without --signature:";
  for (const std::string& name : gisdesk::KnownExports()) text += " " + name;
  return text + "\n";
}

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
  // Each option that takes a value, with where the value goes.
  const std::map<std::string, std::function<void(const std::string&)>> valued = {
      {"--program", [&](const std::string& v) { o.program = v; }},
      {"--project", [&](const std::string& v) { o.project = v; }},
      {"--table", [&](const std::string& v) { o.tables.push_back(v); }},
      {"--do", [&](const std::string& v) { o.statements.push_back(v); }},
      {"--then", [&](const std::string& v) { o.after.push_back(v); }},
      {"--signature", [&](const std::string& v) { o.signature = v; }},
      {"--answer", [&](const std::string& v) { o.answers.push_back(gisdesk::ParseDialogAnswer(v)); }},
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto option = valued.find(a);
    const bool isOption = option != valued.end() || a == "--help" || a == "-h";
    // The export's arguments are its own; an option among them would not reach gisdesk.
    if (!o.args.empty()) {
      if (isOption) {
        throw std::invalid_argument("the option " + a + " comes after the export's name " + o.args.front() +
                             "; gisdesk's options go before it");
      }
      o.args.push_back(a);
    } else if (option != valued.end()) {
      if (i + 1 == argc) throw std::invalid_argument("the option " + a + " needs a value after it");
      option->second(argv[++i]);
    } else if (isOption) {
      o.help = true;
    } else {
      o.args.push_back(a);
    }
  }
  if (o.program.back() != '/') o.program += '/';
  return o;
}

}  // namespace

// Whether everything printed reached standard output: a reader that went away (`| head`) loses
// the rest, which the export does not stop for.
bool OutputLost() { return std::fflush(stdout) != 0 || std::ferror(stdout) != 0; }

int main(int argc, char** argv) {
  // A closed pipe must not end the export part way, with its files half written: it is told by
  // the exit code once the export has run to its end.
  zemdesk::process::IgnoreClosedPipe();
  // A stop signal ends the run where the export is, as it did, but the private folders of this
  // process (the library's own among them) go first: their owners are never destroyed then.
  zemdesk::process::EndOnStopSignal(zemdesk::fs::RemoveOwnPrivateFolders);
  TOptions o;
  try {
    o = ParseOptions(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gisdesk: %s\n", e.what());
    return kMistake;
  }
  if (o.help) {
    std::fputs(Usage().c_str(), stdout);
    return kDone;
  }
  if (o.args.empty() && o.statements.empty()) {
    std::fputs(Usage().c_str(), stderr);
    return kMistake;
  }
  // What the message window holds (a stray save journal the open left alone, say) is told
  // however the run ends: a failed run needs it most.
  std::optional<gis::TEngine> held;
  const auto printMessages = [&held] {
    if (held && !held->Messages().empty()) std::printf("--- message window\n%s", held->Messages().c_str());
  };
  try {
    gis::TEngine& engine = held.emplace();
    engine.ProgramDirectory() = o.program;
    gis::TAutomation automation(engine);
    // A mistaken export is told before the project's tables take their time to open.
    int errorBoxes = 0;  // outlives the library, whose box hook counts into it
    std::optional<gisdesk::TLibrary> library;
    std::string name;
    if (!o.args.empty()) {
      library.emplace(o.program + "libzemdesk.so");
      name = o.args.front();
      o.args.erase(o.args.begin());
      gisdesk::CheckExport(*library, name, o.signature);
    }
    if (!o.project.empty()) {
      // A table left out is told here, before an export that needs it fails in its own words.
      for (const gisdesk::TProjectTable& t : gisdesk::OpenProjectTables(engine, o.project, o.tables)) {
        if (!t.leftOut.empty()) {
          std::printf("Table %s was left out: %s\n", t.name.c_str(), t.leftOut.c_str());
          continue;
        }
        std::printf("table %s: %s rows\n", t.name.c_str(), engine.Eval("TableInfo(\"" + t.name + "\", 8)").c_str());
      }
    }
    for (const std::string& s : o.statements) engine.Do(s);
    int rc = kDone;
    if (library) {
      library->Export<void (*)(ZdMessageBoxHook, void*)>("ZdSetMessageBoxHook")(PrintBox, &errorBoxes);
      gisdesk::InstallDialogAnswers(*library, o.answers);
      rc = gisdesk::CallExport({*library, o.program, &automation}, name, o.args, o.signature);
    }
    for (const std::string& s : o.after) engine.Do(s);
    printMessages();
    if (rc != kDone) return rc;
    if (errorBoxes > 0) return kErrorBoxShown;
    return OutputLost() ? kOutputLost : kDone;
  } catch (const gisdesk::TExportMistake& e) {
    std::fprintf(stderr, "gisdesk: %s\n", e.what());
    return kMistake;
  } catch (const std::exception& e) {
    printMessages();
    std::fprintf(stderr, "gisdesk: %s\n", e.what());
    return kFailed;
  }
}
