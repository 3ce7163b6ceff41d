// The boundary-plan export as a GIS script runs it: a file the register's schema alone refuses
// ends the run as every export's refused file does, with the error box and gisdesk's exit code 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/db/db.h"
#include "support/command.h"
#include "support/temp_folder.h"

namespace {

TEST(MPXmlGisdesk, AFileOnlyTheSchemaRefusesIsAnErrorOfTheRun) {
  zdtest::TTempFolder tmp;
  const std::string project = tmp / "quarter";
  std::filesystem::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project);
  {
    zemdesk::db::TConnection con("Data Source=" + project + "/Проект.mdb");
    con.Execute("Update Титульный Set КИ_Фамилия = 'Obraztsov'");
  }
  const zdtest::TCommandRun run = zdtest::RunCommand(
      "env ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --program " +
      zdtest::ShellQuote(ZEMDESK_PROGRAM_DIR) + " --project " + zdtest::ShellQuote(project) +
      " --answer 'ok:cbSign=0;cbZip=0' --answer " + zdtest::ShellQuote("ok:fileNameEdit=" + tmp / "package") +
      " MPXmlDialog 2>&1");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("[Ошибка] Ошибка XML-файла:"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Межевой план: поле \"Фамилия\" на странице \"Сведения о КИ\""), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("[Информация] Экспорт выполнен с ошибками."), std::string::npos) << run.output;
}

}  // namespace
