// regfeed: the cadastral extract loader. An optional first argument names the database to open
// ("Проект.mdb", "Квадра.mdb" or "EGRN.fdb"); without one the user chooses it.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/upload_action.h"
#include "loader/upload_form.h"
#include "platform/ui/window_platform.h"

namespace {

constexpr const char* kUsage =
    "Использование: regfeed [БАЗА]\n"
    "Загрузка выписок и кадастровых планов территории (КВ/КПТ) в базу и слои проекта.\n"
    "БАЗА: файл базы (Проект.mdb, Квадра.mdb или EGRN.fdb); без него программа спросит его в окне.\n";

bool AsksForHelp(int argc, char** argv) {
  return argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Qt would end the process with its own account of the missing platform.
  if (!zemdesk::ui::HasWindowPlatform()) {
    std::fputs("regfeed: нет экрана для окна программы: не заданы DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM.\n", stderr);
    return 1;
  }
  QApplication application(argc, argv);
  // regfeed's GIS is the embedded one, started in this process when the first upload needs it.
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  std::optional<std::string> argument;
  if (argc > 1) argument = QString::fromLocal8Bit(argv[1]).toStdString();
  regfeed::TfmUpload form(regfeed::ProgramFolder(QCoreApplication::applicationFilePath().toStdString()), argument);
  regfeed::ConnectUpload(form);
  form.show();
  return application.exec();
}
