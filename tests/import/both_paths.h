// A copy of the sample project that register files reach by both loading paths: regfeed's upload
// and the import window driven by gisdesk, each run as a user runs the program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/command.h"
#include "support/temp_folder.h"

namespace zdtest {

inline const char* const kRegisterLayers[] = {"ГКН_Кварталы",   "ГКН_Участки", "ГКН_Участки_точки", "ГКН_Участки_части",
                                              "ГКН_Пункты_ОМС", "ГКН_Границы", "ГКН_Зоны",          "ГКН_Объекты_КС"};

class TBothPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    project = tmp / "quarter";
    std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project,
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(tmp / "tmp");
    std::filesystem::create_directories(tmp / "files");
  }

  std::string Env() const {
    return "env QT_QPA_PLATFORM=offscreen ZEMDESK_OPEN_COMMAND=true TMPDIR=" + ShellQuote(tmp / "tmp") + " ";
  }

  // regfeed's upload of the file through the project's `database`.
  TProgramRun Upload(const std::string& database, const std::string& file) {
    return RunProgram(Env() + ZEMDESK_PROGRAM_DIR + "/regfeed/regfeed --upload " + ShellQuote(project + "/" + database) +
                      " " + ShellQuote(file));
  }

  // The import of the file into the project's register layers with the options `options` gives
  // (by default every earlier object of the targets deleted first); prints the layers' row counts
  // as "layer=N" lines, then runs the statements `after`.
  TProgramRun Import(const std::string& file, const std::string& options = "ok:chDelete=1",
                     const std::vector<std::string>& after = {}) {
    std::string command = Env() + ZEMDESK_BINARY_DIR + "/gisdesk --project " + ShellQuote(project) +
                          " --answer 'ok:sbOpen=1;sbImport=1' --answer " + ShellQuote("ok:fileNameEdit=" + file) +
                          " --answer " + ShellQuote(options);
    for (const char* layer : kRegisterLayers) {
      const std::string l(layer);
      command += " --then " + ShellQuote("Print \"" + l + "=\" + TableInfo(" + l + ", 8)");
    }
    for (const std::string& statement : after) command += " --then " + ShellQuote(statement);
    return RunProgram(command + " ImportDialog 1");
  }

  TTempFolder tmp;
  std::string project;
};

}  // namespace zdtest
