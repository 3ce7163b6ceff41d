#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/ui/modal.h"
#include "reference/update_check.h"
#include "reference/update_form.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "update_fixture.h"
#include "zemdesk/zemdesk.h"

namespace {

using zemdesk::reference::TfmUpdate;
using zemdesk::ui::TModalResult;

const char* const kQuestion = "Найдено обновление справочника ФИАС.\r\nУстановить обновление.";

// What the update window showed: its lines when the work was done, and whether it closed itself.
struct TWindowRun {
  std::string lines;
  bool closedItself = false;
};

class UpdateCheck : public ::testing::Test, public zdtest::TUpdateFolder {
 protected:
  // Runs the check as the settings window does; the window, when it opens, does its work at once.
  std::optional<TWindowRun> Check(const std::string& localSrv = "", int32_t updateKind = 1,
                                  const std::string& version = "2.5") {
    std::optional<TWindowRun> run;
    zdtest::TDialogAnswers answers;
    answers.Next([&](QDialog& dialog) {
      auto& form = static_cast<TfmUpdate&>(dialog);
      form.TimerTimer();
      if (!picture.empty()) zemdesk::ui::SaveFormPicture(form, zdtest::PicturePath(picture));
      run = TWindowRun{form.Lines(), !form.isVisible()};
    });
    zemdesk::reference::TUpdateCall call;
    call.prog = 1;
    call.folder = folder.Path();
    call.con = spr;
    call.localSrv = localSrv;
    call.updateKind = updateKind;
    call.version = version;
    zemdesk::reference::CheckUpdate(call);
    return run;
  }

  std::string Installed() const { return Fias() + "ФИАС_50.mdb"; }
  std::string ServedPackage(const std::string& version, bool withAddresses = true) {
    const std::string zip = folder / "served.zip";
    MakePackage(zip, RegionDatabase("served.mdb", version, withAddresses));
    return zdtest::ReadAll(zip);
  }
  std::vector<std::string> RequestLines() const {
    std::vector<std::string> lines;
    for (const auto& r : server.Requests()) lines.push_back(r.requestLine);
    return lines;
  }

  std::string picture;
};

std::string InstalledLine(int64_t addresses) {
  return "Установка ФИАС от 16.05.2023: Установлено " + std::to_string(addresses) + " адресов.";
}

TEST_F(UpdateCheck, NothingToDoSendsNoRequestAndOpensNoWindow) {
  SetSetting("kladr_update", "нет");
  UseRegion("50");
  EXPECT_FALSE(Check().has_value());
  EXPECT_TRUE(server.Requests().empty());
  const std::string log = Log();
  EXPECT_NE(log.find("Начало CheckUpdate"), std::string::npos);
  EXPECT_NE(log.find("Конец CheckUpdate"), std::string::npos);
}

TEST_F(UpdateCheck, NewerReleaseIsAskedForDownloadedAndInstalled) {
  UseRegion("50", "2022-01-10");
  server.SetPathReply("/upd.php", 200, "  20.06.2023 release notes follow");
  server.SetPathReply("/upd/_fias_50.zip", 200, ServedPackage("2023-05-16"));
  zdtest::TMessageBoxRecorder boxes(TModalResult::mrYes);
  picture = "fmUpdate.png";

  const auto run = Check("", 2, "3.1 beta");

  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(RequestLines(), (std::vector<std::string>{"GET /upd.php?knd=2&ver=3.1%20beta HTTP/1.1",
                                                      "GET /upd/_fias_50.zip HTTP/1.1"}));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, kQuestion);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Предупреждение");
  EXPECT_EQ(run->lines, "Обновление справочника ФИАС...\n\n\nМосковская область:\n"
                        "Загрузка файла _fias_50.zip ... Ok.\n" +
                            InstalledLine(TestRegionAddresses()) + "\n\nОбновление завершено.\n");
  EXPECT_FALSE(run->closedItself);
  // The package's own date, not the server's, is what a later check compares with.
  EXPECT_EQ(RegionUpdated("50"), "16.05.2023");
  EXPECT_EQ(zdtest::ReadAll(Installed()), zdtest::ReadAll(folder / "served.mdb"));
  EXPECT_FALSE(std::filesystem::exists(Fias() + "_fias_50.zip"));
  EXPECT_FALSE(std::filesystem::exists(Fias() + "_FIAS_Update.mdb"));
  const std::string log = Log();
  EXPECT_NE(log.find("Загрузка файла _fias_50.zip ... Ok."), std::string::npos);
  EXPECT_NE(log.find(InstalledLine(TestRegionAddresses())), std::string::npos);
}

// Which regions are fetched, by the release date against the installed one.
TEST_F(UpdateCheck, FetchesOnlyWhatIsNewerOrMissing) {
  struct TCase {
    const char* serverDate;
    const char* updated;
    bool installed;
    bool fetched;
  } cases[] = {
      {"16.05.2023", "2023-05-16", true, false},  // same date, database present: skipped
      {"16.05.2023", "2023-05-15", true, true},   // older directory
      {"16.05.2023", "", true, true},             // no date recorded
      {"16.05.23", "", true, false},              // no release date: only missing databases
      {"16.05.23", "", false, true},
      {"31.02.2023", "2020-01-01", true, false},  // no such day: no release date either
  };
  server.SetPathReply("/upd/_fias_50.zip", 200, ServedPackage("2023-05-16"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.serverDate) + " / " + c.updated + (c.installed ? " installed" : " missing"));
    std::filesystem::remove(Installed());
    if (c.installed) std::filesystem::copy_file(RegionDatabase("old.mdb", "2020-01-01"), Installed());
    UseRegion("50", c.updated);
    server.SetPathReply("/upd.php", 200, c.serverDate);
    zdtest::TMessageBoxRecorder boxes(TModalResult::mrYes);
    const size_t before = server.Requests().size();

    const auto run = Check();

    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(server.Requests().size() - before, c.fetched ? 2u : 1u);
    EXPECT_EQ(boxes.Boxes().size(), c.fetched ? 1u : 0u);
    // Nothing to do: the window closes by itself.
    EXPECT_EQ(run->closedItself, !c.fetched);
  }
}

TEST_F(UpdateCheck, AnswerNoFetchesNothing) {
  UseRegion("50");
  server.SetPathReply("/upd.php", 200, "16.05.2023");
  zdtest::TMessageBoxRecorder boxes(TModalResult::mrNo);
  const auto run = Check();
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(run->lines, "Обновление справочника ФИАС...\n\n\nОбновление завершено.\n");
  EXPECT_TRUE(run->closedItself);
  EXPECT_EQ(RegionUpdated("50"), "");
}

TEST_F(UpdateCheck, WaitingPackageIsInstalledWithoutAskingEvenWithChecksOff) {
  SetSetting("kladr_update", "нет");
  UseRegion("50");
  MakePackage(Fias() + "_fias_50.zip", RegionDatabase("waiting.mdb", "2023-05-16", false));
  zdtest::TMessageBoxRecorder boxes;
  const auto run = Check();
  ASSERT_TRUE(run.has_value());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_NE(run->lines.find("Установка ФИАС от 16.05.2023: Адреса отсутствуют."), std::string::npos);
  EXPECT_EQ(RegionUpdated("50"), "16.05.2023");
}

TEST_F(UpdateCheck, NoRegionInUseLeavesTheInstructionsOpen) {
  server.SetPathReply("/upd.php", 200, "16.05.2023");
  const auto run = Check();
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->lines,
            "Обновление справочника ФИАС...\n\n"
            "У вас не выбрано ни одного Субъекта РФ для обновления.\n\n"
            "- Зайдите в меню \"Зерцало\" - \"Межевой план\" - Настройки\".\n"
            "- Перейдите на вкладку \"Субъекты РФ\", выберите Субъекты, с которыми\n"
            "  вы планируете в дальнейшем работать.\n"
            "- Нажмите кнопку \"Обновить КЛАДР\".\n\nОбновление завершено.\n");
  EXPECT_FALSE(run->closedItself);
}

TEST_F(UpdateCheck, UnreachableServerIsReportedAndOpensTheWindowOnlyForAWaitingPackage) {
  UseRegion("50");
  setenv("ZEMDESK_UPDATE_SERVER", ("http://127.0.0.1:" + std::to_string(zdtest::UnusedLocalPort())).c_str(), 1);
  for (const bool waiting : {false, true}) {
    SCOPED_TRACE(waiting ? "package waiting" : "no package");
    if (waiting) MakePackage(Fias() + "_fias_50.zip", RegionDatabase("waiting.mdb", "2023-05-16"));
    zdtest::TMessageBoxRecorder boxes;
    const auto run = Check();
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
    const std::string prefix =
        "Ошибка связи с сервером обновлений.\r\nПроверьте подключение к интернету.\r\n\r\n";
    EXPECT_TRUE(boxes.Boxes()[0].text.starts_with(prefix));
    EXPECT_GT(boxes.Boxes()[0].text.size(), prefix.size()) << "the error's own text follows";
    EXPECT_EQ(run.has_value(), waiting);
  }
  EXPECT_EQ(RegionUpdated("50"), "16.05.2023");
}

TEST_F(UpdateCheck, FailedDownloadIsReportedAndLeavesNoPackage) {
  UseRegion("50");
  server.SetPathReply("/upd.php", 200, "16.05.2023");
  server.SetPathReply("/upd/_fias_50.zip", 404, "not here");
  zdtest::TMessageBoxRecorder boxes(TModalResult::mrYes);
  const auto run = Check();
  ASSERT_TRUE(run.has_value());
  EXPECT_NE(run->lines.find("Загрузка файла _fias_50.zip ... Ошибка - "), std::string::npos);
  EXPECT_EQ(run->lines.find("Установка"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Fias() + "_fias_50.zip"));
  EXPECT_FALSE(std::filesystem::exists(Installed()));
  EXPECT_EQ(RegionUpdated("50"), "");
}

TEST_F(UpdateCheck, DownloadOverThePackageLimitIsRefusedAndLeavesNoPackage) {
  UseRegion("50");
  SetSetting("update_max_package_mb", "1");
  server.SetPathReply("/upd.php", 200, "16.05.2023");
  server.SetPathReply("/upd/_fias_50.zip", 200, std::string((1 << 20) + 1, 'z'));
  zdtest::TMessageBoxRecorder boxes(TModalResult::mrYes);
  const auto run = Check();
  ASSERT_TRUE(run.has_value());
  EXPECT_NE(run->lines.find("Загрузка файла _fias_50.zip ... Ошибка - Ответ сервера больше допустимого (1 МБ)."),
            std::string::npos)
      << run->lines;
  EXPECT_FALSE(std::filesystem::exists(Fias() + "_fias_50.zip"));
  EXPECT_FALSE(std::filesystem::exists(Installed()));
}

// With no time-out the check would wait for this server for ever.
TEST_F(UpdateCheck, SilentServerIsGivenUpAfterTheReadTimeoutOfTheSettings) {
  UseRegion("50");
  SetSetting("http_read_timeout", "1");
  server.SetPathSilent("/upd.php");
  zdtest::TMessageBoxRecorder boxes;
  EXPECT_FALSE(Check().has_value());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(boxes.Boxes()[0].text.starts_with("Ошибка связи с сервером обновлений.")) << boxes.Boxes()[0].text;
}

TEST_F(UpdateCheck, LocalFolderGivesTheDateAndThePackages) {
  UseRegion("50", "2020-01-01");
  const zdtest::TTempFolder local;
  zdtest::WriteAll(local / "update.txt", "16.05.2023\r\nrelease of May\r\n");
  MakePackage(local / "_fias_50.zip", RegionDatabase("local.mdb", "2023-05-16"));
  zdtest::TMessageBoxRecorder boxes(TModalResult::mrYes);
  std::string localSrv = local.Path();
  localSrv.pop_back();
  const auto run = Check(localSrv);
  ASSERT_TRUE(run.has_value());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_NE(run->lines.find(InstalledLine(TestRegionAddresses())), std::string::npos);
  EXPECT_EQ(RegionUpdated("50"), "16.05.2023");
  // The local folder keeps its package for the next computer.
  EXPECT_TRUE(std::filesystem::exists(local / "_fias_50.zip"));
}

TEST_F(UpdateCheck, DamagedPackagesChangeNothingInstalled) {
  struct TCase {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"entry climbing out of the folder",
       [&](const std::string& zip) { MakePackage(zip, RegionDatabase("p.mdb", "2023-05-16"), "../escaped.txt", "x"); }},
      {"no update database", [&](const std::string& zip) { MakePackage(zip, "", "readme.txt", "x"); }},
      {"update database that is no database",
       [&](const std::string& zip) {
         zdtest::WriteAll(folder / "junk.mdb", "not a database at all");
         MakePackage(zip, folder / "junk.mdb");
       }},
      {"not a zip", [&](const std::string& zip) { zdtest::WriteAll(zip, "PK garbage"); }},
      {"file over the limit of a file",
       [&](const std::string& zip) {
         MakePackage(zip, RegionDatabase("p.mdb", "2023-05-16"), "big.bin", std::string((1 << 20) + 1, '\0'));
       }},
      {"files over the limit of a package",
       [&](const std::string& zip) {
         zemdesk::zip::TZipWriter writer(zip);
         writer.AddFile("_FIAS_Update.mdb", RegionDatabase("p.mdb", "2023-05-16"));
         for (const char* name : {"a.bin", "b.bin", "c.bin"}) writer.AddBytes(name, std::string(800 << 10, '\0'));
         writer.Close();
       }},
  };
  SetSetting("kladr_update", "нет");
  SetSetting("update_max_file_mb", "1");
  SetSetting("update_max_package_mb", "2");
  UseRegion("50", "2020-01-01");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::copy_file(RegionDatabase("old.mdb", "2020-01-01"), Installed(),
                               std::filesystem::copy_options::overwrite_existing);
    const std::string before = zdtest::ReadAll(Installed());
    c.make(Fias() + "_fias_50.zip");
    zdtest::TMessageBoxRecorder boxes;

    const auto run = Check();

    ASSERT_TRUE(run.has_value());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
    EXPECT_TRUE(run->lines.ends_with("\nОбновление завершено.\n"));
    EXPECT_FALSE(run->closedItself);
    EXPECT_EQ(zdtest::ReadAll(Installed()), before);
    EXPECT_EQ(RegionUpdated("50"), "01.01.2020");
    EXPECT_FALSE(std::filesystem::exists(folder / "escaped.txt"));
    std::filesystem::remove(Fias() + "_fias_50.zip");
  }
}

TEST_F(UpdateCheck, DateRequestGoesThroughTheUsersProxyWithTheCredentialsAsTyped) {
  SetSetting("update_use_proxy", "Да");
  SetSetting("update_proxy_name", " 127.0.0.1 ");
  SetSetting("update_proxy_port", std::to_string(server.Port()));
  SetSetting("update_proxy_user", "Surveyor");
  SetSetting("update_proxy_password", "PaSs");
  SetSetting("kladr_update", "да");
  // The server itself is the proxy; the target host does not exist.
  setenv("ZEMDESK_UPDATE_SERVER", "http://update.invalid", 1);
  server.SetPathReply("/upd.php", 200, "01.01.2000");
  Check();
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].requestLine, "GET http://update.invalid/upd.php?knd=1&ver=2.5 HTTP/1.1");
  EXPECT_EQ(requests[0].headers.at("proxy-authorization"), "Basic U3VydmV5b3I6UGFTcw==");
  EXPECT_EQ(requests[0].headers.at("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST_F(UpdateCheck, ExportOpensItsOwnConnectionWhenGivenNone) {
  SetSetting("kladr_update", "нет");
  UseRegion("50");
  MakePackage(Fias() + "_fias_50.zip", RegionDatabase("waiting.mdb", "2023-05-16"));
  zdtest::TDialogAnswers answers;
  answers.Next([](QDialog& dialog) { static_cast<TfmUpdate&>(dialog).TimerTimer(); });
  const std::string ansiFolder = zemdesk::text::Utf8ToAnsi(folder.Path());
  CheckUpdate(0, 1, ansiFolder.c_str(), nullptr, "", 1, "");
  EXPECT_EQ(RegionUpdated("50"), "16.05.2023");
}

}  // namespace
