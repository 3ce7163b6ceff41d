// regfeed: the cadastral extract loader. An optional first argument names the database to open
// ("Проект.mdb", "Квадра.mdb" or "EGRN.fdb"); without one the user chooses it. "--upload
// DATABASE FILE..." loads the files and rebuilds the register layers without showing a window.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/upload_action.h"
#include "loader/upload_batch.h"
#include "loader/upload_form.h"

int main(int argc, char** argv) {
  const bool batch = argc > 1 && std::string(argv[1]) == "--upload";
  if (batch && argc < 4) {
    std::fprintf(stderr, "usage: regfeed --upload DATABASE FILE.xml...\n");
    return 2;
  }
  // No window is shown in a batch upload: it needs no display.
  if (batch && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  // regfeed's GIS is the embedded one, started in this process when the first upload needs it.
  zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
  const std::string programFolder = regfeed::ProgramFolder(QCoreApplication::applicationFilePath().toStdString());
  if (batch) {
    std::vector<std::string> files;
    for (int i = 3; i < argc; ++i) files.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    return regfeed::UploadWithoutWindow(programFolder, QString::fromLocal8Bit(argv[2]).toStdString(), files);
  }
  std::optional<std::string> argument;
  if (argc > 1) argument = QString::fromLocal8Bit(argv[1]).toStdString();
  regfeed::TfmUpload form(programFolder, argument);
  regfeed::ConnectUpload(form);
  form.show();
  return application.exec();
}
