// regfeed's upload started from a shell on a database it cannot use: each fault gets one message
// in the user's words, naming what the user typed or can mend, exit code 1, and no earlier store
// is loaded in place of a fresh one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "loader/aside_owner.h"
#include "loader/store_fixture.h"
#include "loader/store_lock.h"
#include "loader/store_template.h"
#include "platform/fs/paths.h"
#include "support/command.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;

const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml";

// Permissions bind root only through another user: as root the run drops to "nobody".
std::string Unprivileged() { return ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : ""; }

class TStoreStart : public ::testing::Test {
 protected:
  void SetUp() override {
    fsys::permissions(tmp.Path(), fsys::perms::all, fsys::perm_options::add);
    // A program folder of the test's own: regfeed's folder is the parent of its executable's.
    fsys::create_directories(program + "regfeed");
    std::error_code linked;
    fsys::create_hard_link(ZEMDESK_PROGRAM_DIR "/regfeed/regfeed", program + "regfeed/regfeed", linked);
    if (linked) fsys::copy_file(ZEMDESK_PROGRAM_DIR "/regfeed/regfeed", program + "regfeed/regfeed");
    zdtest::CopyProgramFile("EGRN_Template.fdb", program);
    fsys::create_directories(project);
    zdtest::CopyProgramFile("Проект_шаблон.mdb", project);
    fsys::rename(project + "Проект_шаблон.mdb", project + "Проект.mdb");
    // An earlier upload's store.
    fsys::copy_file(program + "EGRN_Template.fdb", project + "EGRN.fdb");
    fsys::create_directories(temp);
    fsys::permissions(temp, fsys::perms::all);
    // Qt's runtime folder, so that Qt has nothing of its own to say.
    fsys::create_directories(runtime);
    fsys::permissions(runtime, fsys::perms::owner_all);
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(runtime.c_str(), 65534, 65534), 0);
    }
  }

  // The command of an upload of the plan into `database` by another user, with an engine folder of
  // its own (not the one this process may have set up).
  std::string UploadCommand(const std::string& database, const std::string& environment = "") {
    return "env -u DISPLAY -u WAYLAND_DISPLAY -u FIREBIRD -u FIREBIRD_LOCK QT_QPA_PLATFORM=offscreen TMPDIR=" + zdtest::ShellQuote(temp) +
           " XDG_RUNTIME_DIR=" + zdtest::ShellQuote(runtime) + " " + environment + " " + Unprivileged() + program +
           "regfeed/regfeed --upload " + zdtest::ShellQuote(database) + " " + kPlan;
  }

  zdtest::TProgramRun Upload(const std::string& database, const std::string& environment = "") {
    return zdtest::RunProgram(UploadCommand(database, environment));
  }

  // Every entry of the project folder by name, with the digest of a file's bytes.
  std::map<std::string, std::string> Entries() {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fsys::directory_iterator(project)) {
      entries[entry.path().filename().string()] = regfeed_test::Digest(zdtest::ReadAll(entry.path().string()));
    }
    return entries;
  }

  // The project folder and its files, the store among them, may be changed by every user.
  void LetEveryUserChangeTheProject() {
    fsys::permissions(project, fsys::perms::all);
    for (const auto& entry : fsys::directory_iterator(project)) {
      fsys::permissions(entry.path(), fsys::perms::all & ~(fsys::perms::owner_exec | fsys::perms::group_exec |
                                                           fsys::perms::others_exec));
    }
  }

  // The other user's upload into the store stops with `message` before anything in the project
  // folder changes.
  void ExpectStoreUploadRefused(const std::string& message) {
    const auto entries = Entries();
    const zdtest::TProgramRun run = Upload(project + "EGRN.fdb");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(Entries(), entries);
  }

  zdtest::TTempFolder tmp;
  const std::string program = tmp / "program/";
  const std::string project = tmp / "Проект/";
  const std::string temp = tmp / "temp/";
  const std::string runtime = tmp / "runtime";
};

TEST_F(TStoreStart, EachFaultGetsOneMessageInTheUsersWordsAndExitCodeOne) {
  const fsys::perms readOnly = fsys::perms::owner_read | fsys::perms::owner_exec | fsys::perms::group_read |
                               fsys::perms::group_exec | fsys::perms::others_read | fsys::perms::others_exec;
  struct TCase {
    const char* name;
    std::function<void()> fault;
    std::string database;
    std::string environment;
    std::string message;
  } cases[] = {
      {"a misspelt project folder is named, not the store",
       [] {},
       tmp / "Проетк/Проект.mdb",
       "",
       "[Ошибка] Не найдена папка проекта \"" + tmp / "Проетк/" + "\".\n"},
      {"a store chosen in a folder that has none",
       [&] { fsys::create_directories(tmp / "Пустой"); },
       tmp / "Пустой/EGRN.fdb",
       "",
       "[Ошибка] Не найдена база сведений ЕГРН \"" + tmp / "Пустой/EGRN.fdb" +
           "\". Новую базу начинает загрузка через базу проекта (Проект.mdb или Квадра.mdb).\n"},
      {"a missing template",
       [&] { fsys::remove(program + "EGRN_Template.fdb"); },
       project + "Проект.mdb",
       "",
       "[Ошибка] Не удалось прочитать шаблон базы сведений ЕГРН \"" + program +
           "EGRN_Template.fdb\": No such file or directory. Переустановите программу.\n"},
      {"an unreadable template",
       [&] { fsys::permissions(program + "EGRN_Template.fdb", fsys::perms::none); },
       project + "Проект.mdb",
       "",
       "[Ошибка] Не удалось прочитать шаблон базы сведений ЕГРН \"" + program +
           "EGRN_Template.fdb\": Permission denied. Разрешите чтение этого файла всем, кто загружает в базу, затем "
           "повторите загрузку.\n"},
      {"a read-only project folder",
       [&] {
         fsys::permissions(project + "EGRN.fdb", readOnly & ~(fsys::perms::owner_exec | fsys::perms::group_exec |
                                                              fsys::perms::others_exec));
         fsys::permissions(project, readOnly);
       },
       project + "Проект.mdb",
       "",
       "[Ошибка] В папке проекта \"" + project +
           "\" не удалось начать новую базу сведений ЕГРН: Permission denied. Проверьте право записи в эту папку.\n"},
      {"a read-only project folder with a store the user may write",
       [&] {
         // No upload has made the lock file yet.
         fsys::remove(project + "EGRN.fdb.lock");
         fsys::permissions(project + "EGRN.fdb", fsys::perms::all & ~(fsys::perms::owner_exec | fsys::perms::group_exec |
                                                                      fsys::perms::others_exec));
         fsys::permissions(project, readOnly);
       },
       project + "EGRN.fdb",
       "",
       "[Ошибка] Не удалось занять базу сведений ЕГРН для загрузки: файл \"" + project +
           "EGRN.fdb.lock\" нельзя создать: в папку проекта нет права записи. Разрешите запись в нее всем, кто загружает "
           "в базу, затем повторите загрузку.\n"},
      {"a temporary folder that may not be written",
       [&] {
         fsys::create_directories(tmp / "только_чтение");
         fsys::permissions(tmp / "только_чтение", readOnly);
       },
       project + "Проект.mdb",
       "TMPDIR=" + tmp / "только_чтение",
       "regfeed: Во временной папке \"" + tmp / "только_чтение" +
           "\" нельзя создать рабочую папку базы данных: Permission denied. Укажите в TMPDIR папку, доступную для "
           "записи.\n"},
      {"a temporary folder that does not exist",
       [] {},
       project + "Проект.mdb",
       "TMPDIR=" + tmp / "нет",
       "regfeed: Во временной папке \"" + tmp / "нет" +
           "\" нельзя создать рабочую папку базы данных: No such file or directory. Укажите в TMPDIR папку, доступную для "
           "записи.\n"},
  };
  const std::string earlier = zdtest::ReadAll(project + "EGRN.fdb");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.fault();
    const zdtest::TProgramRun run = Upload(c.database, c.environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out.find("Импорт завершен."), std::string::npos) << run.out;
    EXPECT_EQ(zdtest::ReadAll(project + "EGRN.fdb"), earlier) << "the earlier store took the upload";
    // The next case starts from a sound program and project.
    fsys::permissions(project, fsys::perms::all);
    fsys::permissions(project + "EGRN.fdb", fsys::perms::owner_read | fsys::perms::owner_write);
    if (fsys::exists(program + "EGRN_Template.fdb")) {
      fsys::permissions(program + "EGRN_Template.fdb", fsys::perms::owner_read | fsys::perms::others_read);
    } else {
      zdtest::CopyProgramFile("EGRN_Template.fdb", program);
    }
  }
}

// Two users share the project folder, each may change it. The store's lock file that the first
// makes is the second's lock too: the second's upload waits for the first's, saying so. A lock file
// that the second may not write (left by an older program, or its mode changed) stops the second's
// upload before it changes anything, naming the file.
TEST_F(TStoreStart, ASecondUserTakesTheFirstUsersLockOrIsStoppedNamingIt) {
  LetEveryUserChangeTheProject();
  const std::string lock = project + "EGRN.fdb.lock";
  {
    SCOPED_TRACE("a lock file the second user may not write");
    zdtest::WriteAll(lock, "");
    fsys::permissions(lock, fsys::perms::owner_read | fsys::perms::group_read | fsys::perms::others_read);
    ExpectStoreUploadRefused("[Ошибка] Не удалось занять базу сведений ЕГРН для загрузки: файл \"" + lock +
                             "\" нельзя открыть для записи: его создал другой пользователь, не разрешив запись "
                             "остальным. Разрешите запись в этот файл всем, кто загружает в базу, затем повторите "
                             "загрузку.\n");
    fsys::remove(lock);
  }
  {
    SCOPED_TRACE("the lock file the first user makes");
    std::optional<regfeed::TStoreLock> first(std::in_place, project, regfeed::TStoreWait{});
    zdtest::TStartedProgram second(UploadCommand(project + "EGRN.fdb"));
    EXPECT_TRUE(second.ReadUntil("сейчас загружает другая программа")) << second.Out();
    first.reset();
    EXPECT_EQ(second.Finish(), 0) << second.Out();
    EXPECT_THAT(second.Out(), ::testing::HasSubstr("Импорт завершен."));
  }
}

// A store the first user starts afresh, whatever that user's umask, takes the second user's upload.
// One made read-only, or kept to its owner and group as the engine makes its files, stops the second
// user's upload into it before anything changes, naming the file and what to change.
TEST_F(TStoreStart, ASecondUserLoadsIntoTheStoreTheFirstStartedOrIsToldWhatToChange) {
  fsys::permissions(project, fsys::perms::all);
  fsys::permissions(project + "Проект.mdb", fsys::perms::all & ~(fsys::perms::owner_exec | fsys::perms::group_exec |
                                                                fsys::perms::others_exec));
  const ::mode_t before = ::umask(077);
  regfeed::PrepareStoreFile(program, project, "Проект.mdb", [] {});
  ::umask(before);
  {
    SCOPED_TRACE("a store the first user started");
    const zdtest::TProgramRun run = Upload(project + "EGRN.fdb");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, ::testing::HasSubstr("Импорт завершен."));
  }
  {
    SCOPED_TRACE("a store made read-only");
    fsys::permissions(project + "EGRN.fdb", fsys::perms::owner_read | fsys::perms::group_read | fsys::perms::others_read);
    ExpectStoreUploadRefused("[Ошибка] Базу сведений ЕГРН \"" + project +
                             "EGRN.fdb\" нельзя изменить: файл доступен только для чтения. Разрешите запись в этот "
                             "файл, затем повторите загрузку.\n");
  }
  {
    SCOPED_TRACE("a store only its owner and group may write");
    fsys::permissions(project + "EGRN.fdb", fsys::perms::owner_read | fsys::perms::owner_write |
                                                fsys::perms::group_read | fsys::perms::group_write);
    ExpectStoreUploadRefused("[Ошибка] Базу сведений ЕГРН \"" + project +
                             "EGRN.fdb\" нельзя изменить: ее создал другой пользователь, не разрешив запись "
                             "остальным. Разрешите запись в этот файл всем, кто загружает в базу, затем повторите "
                             "загрузку.\n");
  }
}

// Layers the first user's upload wrote under a umask of 077 are that user's alone: the second
// user's upload stops before anything changes, naming the layers in the user's words and what to
// change, and goes through once the first user has done so. A layer made read-only on purpose is
// told as such.
TEST_F(TStoreStart, LayersTheFirstUserKeptToThemselvesStopTheSecondUsersUploadNamingThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "the second user is one that root drops to";
  fsys::permissions(project, fsys::perms::all);
  fsys::permissions(project + "Проект.mdb", fsys::perms::all & ~(fsys::perms::owner_exec | fsys::perms::group_exec |
                                                                fsys::perms::others_exec));
  const zdtest::TProgramRun first = zdtest::RunProgram(
      "umask 077 && env -u DISPLAY -u WAYLAND_DISPLAY -u FIREBIRD -u FIREBIRD_LOCK QT_QPA_PLATFORM=offscreen TMPDIR=" +
      zdtest::ShellQuote(temp) + " " + program + "regfeed/regfeed --upload " + zdtest::ShellQuote(project + "Проект.mdb") +
      " " + kPlan);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(fsys::status(project + "ГКН_Участки.TAB").permissions(), fsys::perms::owner_read | fsys::perms::owner_write);
  ExpectStoreUploadRefused(
      "[Ошибка] Слои ЕГРН в папке проекта \"" + project +
      "\" нельзя перестроить: файлы слоев \"ГКН_Границы\", \"ГКН_Зоны\", \"ГКН_Кварталы\", \"ГКН_Объекты_КС\", "
      "\"ГКН_Пункты_ОМС\", \"ГКН_Участки\", \"ГКН_Участки_точки\", \"ГКН_Участки_части\" создал другой "
      "пользователь, не разрешив запись остальным. Разрешите запись в эти файлы всем, кто загружает в базу, затем "
      "повторите загрузку.\n");

  for (const auto& entry : fsys::directory_iterator(project)) {
    if (entry.path().filename().string().starts_with("ГКН_")) {
      fsys::permissions(entry.path(), fsys::perms::others_write | fsys::perms::group_write, fsys::perm_options::add);
    }
  }
  const zdtest::TProgramRun second = Upload(project + "EGRN.fdb");
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_THAT(second.out, ::testing::HasSubstr("Импорт завершен."));

  fsys::permissions(project + "ГКН_Зоны.DAT", fsys::perms::owner_read | fsys::perms::group_read | fsys::perms::others_read);
  try {
    regfeed::PrepareStoreFile(program, project, "EGRN.fdb", [] {});
    ADD_FAILURE() << "a read-only layer was not told";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Слои ЕГРН в папке проекта \"" + project +
                                         "\" нельзя перестроить: файлы слоев \"ГКН_Зоны\" открыты только для "
                                         "чтения. Разрешите запись в них, затем повторите загрузку.");
  }
}

// A part file beside the store, left by a start of the first user's that still runs, may still be
// written: the second user's upload leaves it, though the folder lets that user remove it, and
// removes the part of a process that is gone.
TEST_F(TStoreStart, APartFileOfAnotherUsersLiveProcessIsLeftAndAGoneOnesRemoved) {
  const std::string live = project + "EGRN.fdb.part" + std::to_string(::getpid());
  // No process has a number above the system's greatest.
  const std::string gone = project + "EGRN.fdb.part999999999";
  for (const std::string& part : {live, gone}) zdtest::WriteAll(part, "part");
  LetEveryUserChangeTheProject();
  const zdtest::TProgramRun run = Upload(project + "EGRN.fdb");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, ::testing::HasSubstr("Импорт завершен."));
  EXPECT_EQ(zdtest::ReadAll(live), "part");
  EXPECT_FALSE(fsys::exists(fsys::symlink_status(gone)));
}

// A file that took the part's name before this upload's copy began is not this upload's: the fresh
// start stops, told, and leaves that file as it was.
TEST_F(TStoreStart, AFileUnderThePartsNameIsNeitherUsedNorRemoved) {
  const std::string part = project + "EGRN.fdb.part" + std::to_string(::getpid());
  zdtest::WriteAll(part, "someone's");
  EXPECT_THROW(regfeed::PrepareStoreFile(program, project, "Проект.mdb", [] {}), std::runtime_error);
  EXPECT_EQ(zdtest::ReadAll(part), "someone's");
}

// Another program of the user moves a private file of its own under the part's name while the
// template is copied: the fresh start stops, told, and that file keeps its bytes and its mode under
// the part's name, while the earlier store stays where it was.
TEST_F(TStoreStart, AFileMovedUnderThePartsNameDuringTheCopyIsNeitherOpenedToAllMovedNorRemoved) {
  const std::string part = project + "EGRN.fdb.part" + std::to_string(::getpid());
  const std::string own = project + "личный";
  zdtest::WriteAll(own, "private");
  const fsys::perms kept = fsys::perms::owner_read | fsys::perms::owner_write;
  fsys::permissions(own, kept);
  const std::string earlier = zdtest::ReadAll(project + "EGRN.fdb");
  regfeed::SetTemplateCopiedHook([&](const std::string& copied) { fsys::rename(own, copied); });
  try {
    regfeed::PrepareStoreFile(program, project, "Проект.mdb", [] {});
    ADD_FAILURE() << "the file under the part's name was taken for the copy";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("подменил другой файл"));
  }
  regfeed::SetTemplateCopiedHook({});
  ASSERT_TRUE(fsys::exists(part));
  EXPECT_EQ(zdtest::ReadAll(part), "private");
  EXPECT_EQ(fsys::status(part).permissions(), kept);
  EXPECT_EQ(zdtest::ReadAll(project + "EGRN.fdb"), earlier);
}

// Two users upload into one project folder, each under a umask of 077. The first user's upload has
// set the store aside and runs on: the second user reads whose the store is, waits for that upload,
// told, and never puts its store back meanwhile; once it is over the second loads. A record the
// second user cannot read (as an earlier release wrote it) stops the second's upload, naming the
// record and what to change, the store left aside.
TEST_F(TStoreStart, ASecondUserKnowsWhoseTheSetAsideStoreIsOrIsStoppedNamingTheRecord) {
  if (::geteuid() != 0) GTEST_SKIP() << "the second user is one that root drops to";
  LetEveryUserChangeTheProject();
  const std::string store = project + "EGRN.fdb", previous = project + "EGRN.fdb.прежняя";
  const std::string record = project + "EGRN.fdb.прежняя.чья";
  const fsys::perms everyoneWrites = fsys::perms::owner_read | fsys::perms::owner_write | fsys::perms::group_read |
                                     fsys::perms::group_write | fsys::perms::others_read | fsys::perms::others_write;
  // The first user's upload sets the store aside and starts a new one.
  const auto setAside = [&] {
    const ::mode_t before = ::umask(077);
    auto owner = std::make_unique<regfeed::TAsideOwner>(project, *zemdesk::fs::FileIdOf(store));
    ::umask(before);
    fsys::rename(store, previous);
    fsys::copy_file(program + "EGRN_Template.fdb", store);
    fsys::permissions(store, everyoneWrites);
    return owner;
  };
  {
    SCOPED_TRACE("the record of an upload that runs on");
    const auto owner = setAside();
    EXPECT_NE(fsys::status(record).permissions() & fsys::perms::others_read, fsys::perms::none);
    zdtest::TStartedProgram second("umask 077 && " + UploadCommand(store));
    EXPECT_TRUE(second.ReadUntil("еще не закончилась")) << second.Out();
    EXPECT_TRUE(fsys::exists(previous));
    // The first upload ends: it loaded nothing and puts its store back.
    fsys::rename(previous, store);
    owner->Remove();
    EXPECT_EQ(second.Finish(), 0) << second.Out();
    EXPECT_THAT(second.Out(), ::testing::HasSubstr("Импорт завершен."));
  }
  {
    SCOPED_TRACE("a record the second user cannot read");
    const auto owner = setAside();
    fsys::permissions(record, fsys::perms::owner_read | fsys::perms::owner_write);
    const std::string started = zdtest::ReadAll(store);
    const zdtest::TProgramRun run = Upload(store);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "[Ошибка] В папке проекта \"" + project +
                           "\" лежит \"EGRN.fdb.прежняя\" - прежняя база сведений ЕГРН, отложенная загрузкой через "
                           "базу проекта, но файл \"EGRN.fdb.прежняя.чья\", где записано, чья это загрузка, прочитать "
                           "не удалось (Permission denied). Вернуть базу на место, пока та загрузка, может быть, идет, "
                           "значило бы потерять то, что она загрузит. Разрешите чтение этого файла всем, кто загружает "
                           "в базу, затем повторите загрузку.\n");
    EXPECT_TRUE(fsys::exists(previous));
    EXPECT_TRUE(fsys::exists(record));
    EXPECT_EQ(zdtest::ReadAll(store), started);
  }
}

}  // namespace
