// A project on a file system mounted read-only: the upload tells that, not that the layers' rights
// are to be changed, which no one could.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/command.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

TEST(ReadOnlyFolderTest, AnUploadIntoAFolderOnAReadOnlyFileSystemSaysSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "the folder is mounted read-only in a mount namespace of its own: run as root";
  zdtest::TTempFolder folder;
  zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
  fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
  zdtest::WriteAll(folder / "ГКН_Участки.TAB", "");
  const std::string project = zdtest::ShellQuote(folder.Path());
  // The mount lives only as long as the namespace that regfeed runs in.
  const std::string script = "mount --bind " + project + " " + project + " && mount -o remount,bind,ro " + project +
                             " || exit 97; exec " + ZEMDESK_PROGRAM_DIR "/regfeed/regfeed --upload " +
                             zdtest::ShellQuote(folder / "EGRN.fdb") + " " +
                             ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
  const zdtest::TProgramRun run = zdtest::RunProgram("unshare -m sh -c " + zdtest::ShellQuote(script));
  if (run.exitCode == 97 || run.err.find("unshare:") != std::string::npos) GTEST_SKIP() << "no mount namespace: " << run.err;
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_THAT(run.err, HasSubstr("папка лежит на файловой системе, доступной только для чтения"));
  EXPECT_THAT(run.err, ::testing::Not(HasSubstr("Разрешите запись в них")));
}

}  // namespace
