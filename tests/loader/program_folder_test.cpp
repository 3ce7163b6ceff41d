// The program folder is whole: regfeed copied elsewhere with its folder finds there what it
// loads, not in the build tree it came from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/command.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;

TEST(RegfeedProgramFolder, TheStoreEnginesIcuComesFromTheProgramsOwnFolder) {
  zdtest::TTempFolder tmp;
  const std::string program = tmp / "program/";
  const std::string project = tmp / "Проект/";
  fsys::create_directories(program + "regfeed");
  for (const char* name : {"regfeed/regfeed", "regfeed/libicuuc.so.5"}) {
    fsys::copy_file(std::string(ZEMDESK_PROGRAM_DIR "/") + name, program + name);
  }
  zdtest::CopyProgramFile("EGRN_Template.fdb", program);
  fsys::create_directories(project);
  zdtest::CopyProgramFile("Проект_шаблон.mdb", project);
  fsys::rename(project + "Проект_шаблон.mdb", project + "Проект.mdb");
  fsys::create_directories(tmp / "temp");

  // The dynamic loader names each file it opens on the standard error.
  const zdtest::TProgramRun run = zdtest::RunProgram(
      "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen LD_DEBUG=files TMPDIR=" +
      zdtest::ShellQuote(tmp / "temp") + " " + program + "regfeed/regfeed --upload " +
      zdtest::ShellQuote(project + "Проект.mdb") + " " ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml");

  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("file=" + program + "regfeed/libicuuc.so.5"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("file=" ZEMDESK_PROGRAM_DIR "/regfeed/libicuuc.so.5"), std::string::npos);
}

}  // namespace
