// The exports as a GIS script calls them: libzemdesk.so loaded with dlopen, Windows-1251 texts,
// the settings record passed by reference.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/db/query.h"
#include "support/library.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace {

using zdtest::Ansi;

using GetCfgBaseFn = void (*)(const char*, TCfgBase*);
using LogFn = void (*)(const char*, int32_t, const char*);
using TempDirFn = const char* (*)();
using MakeDirFn = int32_t (*)(const char*);

// A program folder of the test's own: a copy of the built "Справочники.mdb".
class TProgramFolder {
 public:
  // Each object has its own copy of the database, so changed settings neither reach the built file
  // nor another test.
  TProgramFolder() { zdtest::CopyProgramFile("Справочники.mdb", tmp_.Path()); }
  const std::string& Path() const { return tmp_.Path(); }

  void Exec(const std::string& sql) {
    zemdesk::db::TQuery q;
    q.SetConnectionString("Data Source=" + tmp_.Path() + "Справочники.mdb");
    q.SetSQL(sql);
    q.ExecSQL();
  }
  // Both texts are pasted into the statement, so neither may hold an apostrophe. A key without a
  // row changes nothing: Update adds no rows.
  void Set(const std::string& key, const std::string& value) {
    Exec("Update Настройки Set Значение = '" + value + "' Where Параметр = '" + key + "'");
  }

 private:
  zdtest::TTempFolder tmp_;
};

// The record inside a larger buffer, so that a write past its end shows.
struct TGuardedCfg {
  TCfgBase cfg;
  unsigned char after[16];
};

// Compares a fixed number of bytes, zeros included. A field filled to its end has no terminator,
// so reading it as a C string would run on into the next one.
std::string Bytes(const char* field, size_t n) { return std::string(field, n); }

class ExportsTest : public ::testing::Test {
 protected:
  zdtest::TZemdeskLibrary lib;
  // Must stay below lib: members are initialised in the order they are declared, and the export
  // can be looked up only in a library already loaded.
  GetCfgBaseFn getCfgBase = lib.Export<GetCfgBaseFn>("GetCfgBase");
};

TEST_F(ExportsTest, GetCfgBaseFillsTheRecordByteForByte) {
  TProgramFolder folder;
  // Longer than the 150 bytes of the field, to force the cut.
  folder.Set("projection", std::string(200, 'P'));
  folder.Set("export_pdf", "ДА");
  folder.Set("year", "Ab12");
  folder.Set("kladr_update", "нет");
  folder.Set("export_kind", "PNG");
  // A missing row and an empty value are two different ways to have no setting; the checks below
  // expect the default for both.
  folder.Exec("Delete From Настройки Where Параметр = 'win_scale'");
  folder.Set("usl_height", "");

  TGuardedCfg g;
  // The filler makes untouched bytes visible. The reserved part gets a filler of its own, so a
  // write there is noticed even if it happens to copy the surrounding X.
  std::memset(&g, 'X', sizeof g);
  std::memset(g.cfg.reserved, 0x55, sizeof g.cfg.reserved);
  getCfgBase(Ansi(folder.Path()).c_str(), &g.cfg);

  EXPECT_EQ(Bytes(g.cfg.projection, 150), std::string(150, 'P'));  // cut, no terminator
  EXPECT_EQ(Bytes(g.cfg.export_kind, 6), std::string("PNG\0XX", 6));  // bytes after the zero kept
  // In Windows-1251 a Cyrillic letter is one byte, so "да" leaves room for a zero within the three
  // bytes compared, while "нет" on the next line fills them all and has no terminator.
  EXPECT_EQ(Bytes(g.cfg.export_pdf, 3), Ansi("да") + std::string(1, '\0'));  // lower-cased
  EXPECT_EQ(Bytes(g.cfg.kladr_update, 3), Ansi("нет"));
  EXPECT_EQ(Bytes(g.cfg.cur_year, 4), "Ab12");  // never lower-cased
  EXPECT_EQ(Bytes(g.cfg.win_scale, 4), std::string("100\0", 4));  // no row: the default
  EXPECT_EQ(Bytes(g.cfg.usl_height, 4), std::string("3.2\0", 4));  // empty value: the default
  EXPECT_EQ(Bytes(g.cfg.style_file, 15), std::string("cfg_styles.xml\0", 15));
  EXPECT_EQ(Bytes(g.cfg.mod_kartaplan, 4), Ansi("нет") + std::string(1, '\0'));
  EXPECT_EQ(Bytes(g.cfg.reserved, 150), std::string(150, '\x55'));
  EXPECT_EQ(Bytes(reinterpret_cast<const char*>(g.after), 16), std::string(16, 'X'));
  EXPECT_TRUE(lib.Boxes().empty());
}

TEST_F(ExportsTest, GetCfgBaseLogsItsStepsWhenTheLogWasStarted) {
  TProgramFolder folder;
  // The log must be started first, as the settings call only adds its steps to a log that exists.
  // Kind 1 goes to log_zemdesk.txt in the given folder.
  lib.Export<LogFn>("CreateLogEx")(Ansi(folder.Path()).c_str(), 1, Ansi("Старт").c_str());
  TCfgBase cfg{};
  getCfgBase(Ansi(folder.Path()).c_str(), &cfg);
  // The log is written in Windows-1251 and the expected lines are UTF-8, so it is converted once
  // before the search.
  const std::string log = zemdesk::text::AnsiToUtf8(zdtest::ReadAll(folder.Path() + "log_zemdesk.txt"));
  for (const char* line : {"] Старт\r\n", "] Начало GetCfgBase\r\n", "] CON_PROVIDER__ - ",
                           "]  ConnectionString: ", "]  Карта-план: нет\r\n", "]  Проект межевания: нет\r\n",
                           "]  Обновление ФИАС: да\r\n", "] Конец GetCfgBase\r\n"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

TEST_F(ExportsTest, GetCfgBaseWithoutDatabaseKeepsTheRecordAndReportsTheError) {
  zdtest::TTempFolder empty;
  lib.Export<LogFn>("CreateLogEx")(empty.Path().c_str(), 1, "start");
  TCfgBase cfg;
  // A filler other than zero tells a record left alone from one that was cleared.
  std::memset(&cfg, 'Z', sizeof cfg);
  getCfgBase(empty.Path().c_str(), &cfg);
  EXPECT_EQ(Bytes(cfg.projection, 3), "ZZZ");
  ASSERT_EQ(lib.Boxes().size(), 1u);
  EXPECT_EQ(lib.Boxes()[0].caption, "Ошибка");
  const std::string log = zdtest::ReadAll(empty.Path() + "log_zemdesk.txt");
  EXPECT_NE(log.find("GetCfgBase"), std::string::npos);
  // After the failure the closing line is missing, but the settings lines, such as the one checked
  // next, are still logged. The log is read raw here, so the Cyrillic texts are converted to
  // Windows-1251 for the search.
  EXPECT_EQ(log.find(zemdesk::text::Utf8ToAnsi("Конец GetCfgBase")), std::string::npos);
  EXPECT_NE(log.find(zemdesk::text::Utf8ToAnsi("Обновление ФИАС")), std::string::npos);
}

// The template lives as long as the process: these checks run in child processes of their own
// and exit with 0 when they hold.
void FirstFolderFixesTheTemplate(const zdtest::TZemdeskLibrary& lib) {
  TProgramFolder a, b;
  zdtest::WriteAll(a.Path() + "zrc_cfg.ini",
                   "[Win64]\r\nCON=Provider=A;Data Source=%s\\%s;Password=s3cret\r\n");
  zdtest::WriteAll(b.Path() + "zrc_cfg.ini", "[Win64]\r\nCON=Provider=B;Data Source=%s\\%s\r\n");
  // The log is started in b and read from there, so Provider=A in it, with no trace of Provider=B,
  // shows that the call for b still used the template taken from a.
  lib.Export<LogFn>("CreateLogEx")(b.Path().c_str(), 1, "b");
  auto getCfgBase = lib.Export<GetCfgBaseFn>("GetCfgBase");
  TCfgBase cfg{};
  getCfgBase(a.Path().c_str(), &cfg);
  getCfgBase(b.Path().c_str(), &cfg);
  const std::string text = zdtest::ReadAll(b.Path() + "log_zemdesk.txt");
  const bool keptA = text.find("Provider=A") != std::string::npos && text.find("Provider=B") == std::string::npos;
  const bool masked = text.find("s3cret") == std::string::npos && text.find("Password=***") != std::string::npos;
  // A child process can hand its result to the test only through its exit code, so all conditions
  // are folded into 0 or 1, including that no message box was shown.
  std::exit(keptA && masked && lib.Boxes().empty() ? 0 : 1);
}

// A CON key that is present but empty counts as no template at all. The JPEG read into the record
// shows that the settings were also fetched with the built-in one, not merely that it was logged.
void EmptyConGivesTheBuiltInTemplate(const zdtest::TZemdeskLibrary& lib) {
  TProgramFolder a;
  zdtest::WriteAll(a.Path() + "zrc_cfg.ini", "[Win64]\r\nCON=\r\n");
  lib.Export<LogFn>("CreateLogEx")(a.Path().c_str(), 1, "a");
  TCfgBase cfg{};
  lib.Export<GetCfgBaseFn>("GetCfgBase")(a.Path().c_str(), &cfg);
  const std::string text = zdtest::ReadAll(a.Path() + "log_zemdesk.txt");
  const bool builtIn =
      text.find("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%s\\%s;Persist Security Info=False") != std::string::npos;
  std::exit(builtIn && std::string(cfg.export_kind) == "JPEG" ? 0 : 1);
}

TEST_F(ExportsTest, TemplateIsFixedByTheFirstFolderOfTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whatever ran before
  EXPECT_EXIT(FirstFolderFixesTheTemplate(lib), ::testing::ExitedWithCode(0), "");
}

TEST_F(ExportsTest, EmptyConValueGivesTheBuiltInTemplate) {
  // The default style forks the running process, which would carry over a template fixed by an
  // earlier test; "threadsafe" starts the test program anew.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EmptyConGivesTheBuiltInTemplate(lib), ::testing::ExitedWithCode(0), "");
}

TEST_F(ExportsTest, TemporaryFolderResultIsEmptiedBySettingsCalls) {
  TProgramFolder folder;
  const char* temp = lib.Export<TempDirFn>("GetWindowsTempDirEx")();
  // The text is copied for each check, while temp itself keeps pointing into the library's buffer;
  // the last check relies on that.
  ASSERT_NE(std::string(temp), "");
  EXPECT_EQ(std::string(temp).back(), '/');
  TCfgBase cfg{};
  getCfgBase(folder.Path().c_str(), &cfg);
  EXPECT_STREQ(temp, "");  // the common buffer was emptied by the connection template step
}

TEST_F(ExportsTest, WriteLogExAppendsAndUnknownKindsTouchNothing) {
  zdtest::TTempFolder tmp;
  auto create = lib.Export<LogFn>("CreateLogEx");
  auto write = lib.Export<LogFn>("WriteLogEx");
  // Writing never creates the log: without CreateLogEx the text is dropped and the folder stays
  // empty.
  write(tmp.Path().c_str(), 1, "before the log exists");
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
  // The kind chooses the file: 16 goes to log_ostrova.txt. Kinds 3 and 32 below belong to no log,
  // so the folder must end up with exactly one entry.
  create(tmp.Path().c_str(), 16, Ansi("Острова").c_str());
  write(tmp.Path().c_str(), 16, Ansi("вторая").c_str());
  write(tmp.Path().c_str(), 3, "x");
  write(tmp.Path().c_str(), 32, "x");
  const std::string text = zdtest::ReadAll(tmp.Path() + "log_ostrova.txt");
  EXPECT_NE(text.find(Ansi("Острова") + "\r\n"), std::string::npos);
  EXPECT_NE(text.find(Ansi("вторая") + "\r\n"), std::string::npos);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.Path()), {}), 1);
}

TEST_F(ExportsTest, CreateLogExInAMissingFolderShowsTheErrorInsteadOfCrashing) {
  zdtest::TTempFolder tmp;
  // The error is turned into a message box inside the library, so no exception crosses the C
  // interface into the calling script.
  lib.Export<LogFn>("CreateLogEx")((tmp.Path() + "missing/").c_str(), 1, "x");
  ASSERT_EQ(lib.Boxes().size(), 1u);
  EXPECT_EQ(lib.Boxes()[0].caption, "Ошибка");
}

TEST_F(ExportsTest, MakeDirCreatesOneLevelWithACyrillicName) {
  zdtest::TTempFolder tmp;
  auto makeDir = lib.Export<MakeDirFn>("MakeDir");
  EXPECT_EQ(makeDir(Ansi(tmp.Path() + "Межевой план").c_str()), 1);
  EXPECT_TRUE(std::filesystem::is_directory(tmp.Path() + "Межевой план"));
  // An existing folder counts as success, so a script may repeat the call. A missing parent gives
  // 0 and, unlike the log exports, shows no box.
  EXPECT_EQ(makeDir(Ansi(tmp.Path() + "Межевой план").c_str()), 1);
  EXPECT_EQ(makeDir(Ansi(tmp.Path() + "нет/вложенной").c_str()), 0);
  EXPECT_TRUE(lib.Boxes().empty());
}

}  // namespace
