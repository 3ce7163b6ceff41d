// regfeed: the cadastral extract loader. An optional first argument names the database to open
// ("Проект.mdb", "Квадра.mdb" or "EGRN.fdb"); without one the user chooses it.
#include <QApplication>
#include <optional>
#include <string>

#include "loader/upload_form.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::optional<std::string> argument;
  if (argc > 1) argument = QString::fromLocal8Bit(argv[1]).toStdString();
  regfeed::TfmUpload form(regfeed::ProgramFolder(QCoreApplication::applicationFilePath().toStdString()), argument);
  form.show();
  return application.exec();
}
