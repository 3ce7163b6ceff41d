// regfeed: the cadastral extract loader. An optional first argument names the database to open
// ("Проект.mdb", "Квадра.mdb" or "EGRN.fdb"); without one the user chooses it.
#include <QApplication>
#include <optional>
#include <string>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/upload_action.h"
#include "loader/upload_form.h"

int main(int argc, char** argv) {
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
