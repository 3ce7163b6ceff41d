// Why the database engine refused a change, told in the user's words without the statement, and
// the one way a full disk is recognised: by the failure's code wherever it carries one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "db_fixture.h"
#include "platform/db/disk_full.h"
#include "platform/db/engine_fault.h"
#include "platform/fs/full_disk.h"
#include "platform/fs/paths.h"
#include "support/command.h"

namespace zemdesk::db {
namespace {

// The failure of `sql` on the scratch database.
TDbError Failure(const zdtest::TScratchDatabase& base, const std::string& sql) {
  try {
    base.Connection()->Execute(sql);
  } catch (const TDbError& e) {
    return e;
  }
  throw std::logic_error("no failure: " + sql);
}

TEST(EngineFaults, EachRefusalIsToldAsWhatItIsWithoutTheStatement) {
  const struct {
    const char* name;
    const char* setUp;
    const char* change;
    TDbFault fault;
    const char* told;
  } cases[] = {
      {"a database opened for reading only", "PRAGMA query_only = 1", "Insert Into t (v) Values ('x')",
       TDbFault::ReadOnly, "она открыта только для чтения"},
      // The row counter at its end on a disk with room to spare is no full disk.
      {"the row counter at its end", "Insert Into t (ID, v) Values (9223372036854775807, 'x')",
       "Insert Into t (v) Values ('y')", TDbFault::Limit, "в ней достигнут предел"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::TScratchDatabase base("Create Table t (ID Integer Primary Key AutoIncrement, v Text)");
    base.Connection()->Execute(c.setUp);
    const TDbError failure = Failure(base, c.change);
    EXPECT_EQ(failure.Fault(), c.fault);
    const std::string told = failure.what();
    EXPECT_EQ(told.find("База данных \"" + base.Connection()->FileName() + "\" не изменена: "), 0u) << told;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_EQ(told.find("Insert"), std::string::npos) << told;
    EXPECT_EQ(told.find("не хватило места"), std::string::npos) << told;
    EXPECT_FALSE(FailedForRoom(failure));
  }
}

// Another program in the middle of a change holds the file: it is named, and the statement is not.
TEST(EngineFaults, AFileAnotherProgramHoldsNamesThatProgram) {
  zdtest::TScratchDatabase base("Create Table t (v Text)");
  const std::string file = base.Connection()->FileName();
  // The holder says when it holds the file (an event, not a wait) and who it is; it is stopped by
  // its process number.
  FILE* holder = ::popen(("exec python3 -c \"import os,sqlite3,sys,time; c = sqlite3.connect(sys.argv[1], "
                          "isolation_level=None); c.execute('BEGIN EXCLUSIVE'); print('held', os.getpid(), flush=True); "
                          "time.sleep(60)\" " +
                          zdtest::ShellQuote(file) + " 2>/dev/null")
                             .c_str(),
                         "r");
  ASSERT_NE(holder, nullptr);
  char word[8] = {};
  int pid = 0;
  if (std::fscanf(holder, "%7s %d", word, &pid) != 2 || std::string(word) != "held") {
    ::pclose(holder);
    GTEST_SKIP() << "python3 with sqlite3 cannot hold the file here";
  }
  struct TStop {
    FILE* holder;
    int pid;
    ~TStop() {
      ::kill(pid, SIGTERM);
      ::pclose(holder);
    }
  } stop{holder, pid};
  sqlite3_busy_timeout(base.Connection()->Handle(), 50);
  const TDbError failure = Failure(base, "Insert Into t (v) Values ('x')");
  EXPECT_EQ(failure.Fault(), TDbFault::Busy);
  const std::string told = failure.what();
  EXPECT_NE(told.find("ее держит другая программа \"python3\" (процесс "), std::string::npos) << told;
  EXPECT_EQ(told.find("Insert"), std::string::npos) << told;
}

// A full disk is recognised by the failure's code wherever it has one, and by the words of the
// system or the engine only for a failure that comes without one (the GIS's, the store's).
TEST(FullDiskRecogniser, EveryReasonAFullDiskIsGivenByIsTakenForOne) {
  const struct {
    const char* name;
    std::exception_ptr failure;
    bool full;
  } cases[] = {
      {"no room", std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category(), "write")), true},
      {"a used-up quota", std::make_exception_ptr(fs::TFileError(EDQUOT, "Cannot write file", "/x")), true},
      {"another input/output error", std::make_exception_ptr(std::system_error(EIO, std::generic_category())), false},
      // A code says it all: words that look like a full disk in a failure with another code do not count.
      {"a code of another failure", std::make_exception_ptr(std::system_error(EIO, std::generic_category(),
                                                                              std::strerror(ENOSPC))),
       false},
      {"the system's words only", std::make_exception_ptr(std::runtime_error(std::string("write: ") +
                                                                              std::strerror(EDQUOT))),
       true},
      {"the engine's words only", std::make_exception_ptr(std::runtime_error("database or disk is full")), true},
      {"other words", std::make_exception_ptr(std::runtime_error("I/O error")), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      std::rethrow_exception(c.failure);
    } catch (const std::exception& e) {
      EXPECT_EQ(fs::FailedForRoom(e), c.full);
      EXPECT_EQ(FailedForRoom(e), c.full);
    }
  }
}

TEST(FullDiskRecogniser, OneSentenceTellsIt) {
  EXPECT_EQ(fs::NoRoomSentence({.folder = "/p", .forWhat = "документа", .again = "создайте документ снова"}),
            "На диске папки \"/p\" не хватило места для документа. Освободите место на этом диске, затем создайте "
            "документ снова.");
  EXPECT_EQ(fs::NoRoomSentence({.lead = "Файл не записан: ", .kept = "Прежний сохранен.", .again = "повторите"}),
            "Файл не записан: на диске не хватило места. Прежний сохранен. Освободите место на этом диске, затем "
            "повторите.");
}

}  // namespace
}  // namespace zemdesk::db
