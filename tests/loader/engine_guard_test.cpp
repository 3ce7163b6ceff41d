// Two store engines never write one database file at once: while this program's engine has the
// store open, an upload whose engine keeps its locks apart (another user's, another lock folder's)
// is refused, told which program has the store, and changes nothing; one that shares the engine's
// lock folder goes on beside it, the engine keeping the two in step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/firebird/firebird.h"
#include "support/command.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml";

// Permissions bind root only through another user: as root the second user is "nobody".
std::string AsAnotherUser() { return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

TEST(EngineGuardTest, AStoreOpenInOneEngineIsRefusedToAnEngineWithLocksOfItsOwnNamingTheProgram) {
  const struct {
    const char* name;
    // What comes before regfeed's command: its environment and user.
    std::string before;
    bool refused;
  } cases[] = {
      {"another user", "env -u FIREBIRD -u FIREBIRD_LOCK TMPDIR=%TEMP% " + AsAnotherUser(), true},
      {"another lock folder of this user", "env -u FIREBIRD -u FIREBIRD_LOCK TMPDIR=%TEMP% ", true},
      {"the same lock folder", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder folder, temp;
    fsys::permissions(folder.Path(), fsys::perms::all);
    fsys::permissions(temp.Path(), fsys::perms::all);
    zdtest::CopyProgramFile("EGRN_Template.fdb", folder.Path());
    fsys::rename(folder / "EGRN_Template.fdb", folder / "EGRN.fdb");
    fsys::permissions(folder / "EGRN.fdb", fsys::perms::all & ~fsys::perms::owner_exec & ~fsys::perms::group_exec &
                                               ~fsys::perms::others_exec);
    zemdesk::firebird::TFbDatabase open;
    open.Open(folder / "EGRN.fdb");

    std::string prefix = c.before;
    if (const size_t at = prefix.find("%TEMP%"); at != std::string::npos) prefix.replace(at, 6, zdtest::ShellQuote(temp.Path()));
    const zdtest::TProgramRun run = zdtest::RunProgram(prefix + ZEMDESK_PROGRAM_DIR "/regfeed/regfeed --upload " +
                                                       zdtest::ShellQuote(folder / "EGRN.fdb") + " " + kPlan);
    if (!c.refused) {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      continue;
    }
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_THAT(run.err, HasSubstr("открыта программой \"test_loader\" (процесс " + std::to_string(::getpid()) +
                                   ", пользователь " + user->pw_name + ")"));
    EXPECT_THAT(run.err, HasSubstr("если бы обе писали в нее сразу, база была бы испорчена"));
    zemdesk::firebird::TFbQuery listed(open, "select count(*) from XMLFILES", true);
    listed.Open();
    EXPECT_EQ(zemdesk::firebird::ValueText(listed.Field(0)), "0") << "the refused upload wrote the store";
    EXPECT_FALSE(fsys::exists(folder / "ГКН_Участки.TAB"));
  }
}

}  // namespace
