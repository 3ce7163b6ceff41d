// regfeed: the cadastral extract loader. An optional first argument names the database to open
// ("Проект.mdb", "Квадра.mdb" or "EGRN.fdb"); without one the user chooses it. "--upload
// DATABASE FILE..." loads the files and rebuilds the register layers without showing a window.
#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/upload_action.h"
#include "loader/upload_batch.h"
#include "loader/upload_form.h"
#include "platform/process/stop_signals.h"
#include "platform/ui/window_platform.h"

namespace {

constexpr const char* kUsage =
    "Использование: regfeed [БАЗА]\n"
    "       regfeed --upload БАЗА ФАЙЛ.xml...\n"
    "Загрузка выписок и кадастровых планов территории (КВ/КПТ) в базу и слои проекта.\n"
    "БАЗА: файл базы (Проект.mdb, Квадра.mdb или EGRN.fdb); без него программа спросит его в окне.\n"
    "--upload: загрузить файлы и перестроить слои реестра без окна.\n"
    "--: конец параметров; имя базы или файла после него может начинаться с \"-\".\n"
    "Код завершения: 0 - загрузка прошла без сообщений; 1 - программа не запустилась (нет экрана, окно\n"
    "не видно, не стартовал движок базы) или загрузка выдала сообщение об ошибке; 2 - ошибка в командной строке;\n"
    "3 - загрузка прошла, но ее журнал не удалось вывести (читатель канала закрыл его, например head);\n"
    "128+N - программу остановил сигнал N (SIGTERM - 143, SIGINT - 130, SIGQUIT - 131, SIGHUP - 129) в безопасной\n"
    "точке.\n";

bool AsksForHelp(int argc, char** argv) {
  return argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

// The names the command line gives after the program's options: the database, then in a batch the
// files. "--" ends the options, so that a name after it may start with "-".
struct TNames {
  std::vector<std::string> names;
  // The first argument before "--" that looks like an option and is none in its place; null when
  // there is none.
  const char* unknown = nullptr;
};

TNames Names(int argc, char** argv, bool batch) {
  TNames given;
  bool options = true;
  for (int i = batch ? 2 : 1; i < argc; ++i) {
    if (options && std::strcmp(argv[i], "--") == 0) {
      options = false;
    } else if (options && argv[i][0] == '-') {
      if (!given.unknown) given.unknown = argv[i];
    } else {
      given.names.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    }
  }
  return given;
}

// Qt's platforms that draw nowhere a person could see, named by QT_QPA_PLATFORM (it chooses the
// platform whatever the display): a window there would wait for ever.
bool WindowsAreInvisible() {
  const char* named = std::getenv("QT_QPA_PLATFORM");
  if (!named) return false;
  const std::string platform(named, std::strcspn(named, ":;"));
  return platform == "offscreen" || platform == "minimal";
}

int Run(QApplication& application, const std::vector<std::string>& names, bool batch) {
  // regfeed's GIS is the embedded one, started in this process when the first upload needs it.
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  const std::string programFolder = regfeed::ProgramFolder(QCoreApplication::applicationFilePath().toStdString());
  if (batch) {
    return regfeed::UploadWithoutWindow(programFolder, names.front(), {names.begin() + 1, names.end()});
  }
  std::optional<std::string> argument;
  if (!names.empty()) argument = names.front();
  regfeed::TfmUpload form(programFolder, argument);
  regfeed::ConnectUpload(form);
  // A stop asked ends the event loops, a dialog's too; an upload under way ends at its next safe
  // point and the window closes with its store.
  QSocketNotifier stop(zemdesk::process::StopDescriptor(), QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, [&stop] {
    if (zemdesk::process::StopSignal() == 0) return;
    stop.setEnabled(false);
    QApplication::exit(1);
  });
  form.show();
  const int code = application.exec();
  if (const int signal = zemdesk::process::StopSignal(); signal != 0) {
    std::fprintf(stderr, "regfeed: окно закрыто сигналом %s.\n", zemdesk::process::SignalName(signal).c_str());
    return regfeed::kExitStopped + signal;
  }
  return code;
}

}  // namespace

// Exit codes: 0 the upload (or the window's session) ended without a message; 1 regfeed could
// not start or an upload showed a message; 2 a mistake in the command line; 3 the upload's log
// could not be written; 128 and the signal's number a signal stopped it.
int main(int argc, char** argv) {
  // Before any thread starts, so that each takes the signals as the program set them.
  zemdesk::process::CatchStopSignals();
  if (AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const bool batch = argc > 1 && std::string(argv[1]) == "--upload";
  // The whole line is checked before anything is opened: a misspelt option, or one put after the
  // files, would otherwise be taken for the name of a database or of a file to load.
  const TNames given = Names(argc, argv, batch);
  if (given.unknown) {
    std::fprintf(stderr, "regfeed: неизвестный параметр \"%s\"; параметры перечисляет regfeed --help.\n", given.unknown);
    // A name of one dash may be a file's: the way to give it is told with the refusal.
    if (std::strncmp(given.unknown, "--", 2) != 0) {
      std::fputs("Имя базы или файла, начинающееся с \"-\", указывается после \"--\".\n", stderr);
    }
    return 2;
  }
  if (batch && given.names.size() < 2) {
    std::fputs("Использование: regfeed --upload БАЗА ФАЙЛ.xml...\n", stderr);
    return 2;
  }
  // No window is shown in a batch upload: it needs no display.
  if (batch && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt would end the process with its own account of the missing platform.
  if (!zemdesk::ui::HasWindowPlatform()) {
    std::fputs("regfeed: нет экрана для окна программы: не заданы DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM.\n", stderr);
    return 1;
  }
  if (!batch && WindowsAreInvisible()) {
    std::fprintf(stderr,
                 "regfeed: окно программы здесь не видно (QT_QPA_PLATFORM=%s); загрузите файлы без окна: "
                 "regfeed --upload БАЗА ФАЙЛ.xml...\n",
                 std::getenv("QT_QPA_PLATFORM"));
    return 1;
  }
  QApplication application(argc, argv);
  try {
    return Run(application, given.names, batch);
  } catch (const std::exception& e) {
    // A failure before the window opens (the database engine could not start) has no window to show it.
    std::fprintf(stderr, "regfeed: %s\n", e.what());
    if (!batch) QMessageBox::critical(nullptr, "Загрузка КВ/КПТ", QString::fromStdString(e.what()));
    return 1;
  }
}
