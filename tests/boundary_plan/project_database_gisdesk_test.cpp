// The boundary plan and its exchange export over a project database the user may not change: one
// the file's rights keep read-only, and one another program holds in the middle of its reading.
// The cause is told once, in the user's words and without the engine's statement; a plan that was
// not made does not tell it again for the window's choices, and an export that succeeded tells only
// that its choices were not kept.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "support/command.h"
#include "support/program_copy.h"
#include "support/scheme_scans.h"
#include "support/temp_folder.h"

namespace {

namespace stdfs = std::filesystem;

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Another program that holds `database` in a reading transaction until it is stopped by its
// process number; it says when it holds the file (an event, not a wait).
class TReader {
 public:
  explicit TReader(const std::string& database)
      : pipe_(::popen(("exec python3 -c \"import os,sqlite3,sys,time; c = sqlite3.connect(sys.argv[1], "
                       "isolation_level=None); c.execute('BEGIN'); c.execute('Select Count(*) From sqlite_master')"
                       ".fetchall(); print('held', os.getpid(), flush=True); time.sleep(120)\" " +
                       zdtest::ShellQuote(database) + " 2>/dev/null")
                          .c_str(),
                      "r")) {
    char word[8] = {};
    if (pipe_ && std::fscanf(pipe_, "%7s %d", word, &pid_) == 2 && std::string(word) == "held") return;
    pid_ = 0;
  }
  ~TReader() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    if (pipe_) ::pclose(pipe_);
  }
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;
  bool Holds() const { return pid_ > 0; }

 private:
  FILE* pipe_;
  int pid_ = 0;
};

TEST(ProjectDatabaseGisdesk, ADatabaseThatRefusesChangesIsToldOnceInTheUsersWords) {
  const struct {
    const char* name;
    bool locked;  // held by another program; otherwise the file is read-only
    bool plan;    // the plan document; otherwise the plan's exchange export
  } cases[] = {
      {"read-only, plan document", false, true},
      {"read-only, plan export", false, false},
      {"locked, plan document", true, true},
      {"locked, plan export", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TTempFolder tmp;
    const std::string gisdesk = zdtest::UnprivilegedGisdesk(tmp.Path());
    const std::string project = tmp / "quarter";
    const std::string database = project + "/Проект.mdb";
    stdfs::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
    if (!c.plan) zdtest::AttachSchemeScans(database);
    const std::string package = tmp / "package";
    stdfs::create_directories(package);
    for (const std::string& folder : {project, package}) {
      stdfs::permissions(folder, stdfs::perms::all);
      for (const auto& entry : stdfs::directory_iterator(folder)) {
        stdfs::permissions(entry, stdfs::perms::owner_read | stdfs::perms::owner_write | stdfs::perms::group_read |
                                      stdfs::perms::group_write | stdfs::perms::others_read |
                                      stdfs::perms::others_write);
      }
    }
    if (!c.locked) {
      stdfs::permissions(database, stdfs::perms::owner_read | stdfs::perms::group_read | stdfs::perms::others_read);
    }
    std::optional<TReader> reader;
    if (c.locked && !reader.emplace(database).Holds()) GTEST_SKIP() << "python3 with sqlite3 cannot hold the file here";
    const std::string command =
        gisdesk + "--project " + zdtest::ShellQuote(project) +
        (c.plan ? std::string(" --answer 'ok:cbCheckAll=click' PlanDialog")
                : " --answer 'ok:cbSign=0;cbZip=0' --answer " + zdtest::ShellQuote("ok:fileNameEdit=" + package) +
                      " MPXmlDialog");
    const zdtest::TProgramRun run = zdtest::RunProgram(command);
    const std::string cause = c.locked ? "не изменена: ее держит другая программа \"python3\" (процесс "
                                       : "не изменена: она открыта только для чтения";
    EXPECT_EQ(Count(run.out, cause), 1u) << run.out;
    // The database is named as its file is, without the doubled slash of a folder given with a closing one.
    EXPECT_EQ(run.out.find("//Проект.mdb"), std::string::npos) << run.out;
    for (const char* engine : {"Insert Into", "Select ", "SELECT", "UPDATE", "sqlite_master", "readonly", "locked"}) {
      EXPECT_EQ(run.out.find(engine), std::string::npos) << engine << "\n" << run.out;
    }
    if (c.plan) {
      EXPECT_EQ(run.exitCode, 3) << run.out << run.err;
      EXPECT_EQ(Count(run.out, "[Ошибка]"), 1u) << run.out;
      EXPECT_NE(run.out.find("[Ошибка] Документ \"_Межевой план.xml\" не создан и не сохранен в папке проекта."),
                std::string::npos)
          << run.out;
      EXPECT_EQ(run.out.find("[Предупреждение]"), std::string::npos) << run.out;
      EXPECT_FALSE(stdfs::exists(project + "/_Межевой план.xml"));
    } else {
      // The package does not need the database changed: it is made, and only the window's choices are lost.
      EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
      EXPECT_EQ(run.out.find("[Ошибка]"), std::string::npos) << run.out;
      EXPECT_EQ(Count(run.out, "[Информация] Экспорт успешно завершен."), 1u) << run.out;
      EXPECT_NE(run.out.find("[Предупреждение] Выбор, сделанный в окне \"Экспорт межевого плана в XML версии 09\", "
                             "не запомнен. База данных"),
                std::string::npos)
          << run.out;
      EXPECT_GT(run.out.find("[Предупреждение]"), run.out.find("[Информация] Экспорт успешно завершен."))
          << "the choices are told after the result\n" << run.out;
    }
  }
}

}  // namespace
