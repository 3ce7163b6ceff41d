// The connection string of a project's database made from the connection template.
#include "_common/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

// A project folder whose name holds ";" or a quote: the database opened is the one in that folder.
TEST(ConnectionString, AProjectFolderWithASemicolonOpensItsOwnDatabase) {
  zdtest::TTempFolder program;
  if (ConnectionTemplate().empty()) GetConProvider(program.Path(), 1);
  zdtest::TTempFolder tmp;
  for (const char* name : {"Проект; копия", "a;Data Source=other", "ООО \"Ромашка\"", "it's"}) {
    SCOPED_TRACE(name);
    const std::string folder = tmp / name;
    std::filesystem::create_directories(folder);
    zdtest::CopyProgramFile("Справочники.mdb", folder + "/");
    const std::string cs = ConnectionString(folder, "Справочники.mdb");
    auto connection = std::make_shared<db::TConnection>(cs);
    EXPECT_EQ(std::filesystem::path(connection->FileName()), std::filesystem::path(folder) / "Справочники.mdb");
    db::TQuery q(connection);
    q.SetSQL("Select Count(*) From Настройки");
    q.Open();
    EXPECT_FALSE(q.Eof());
  }
}

}  // namespace
}  // namespace zemdesk
