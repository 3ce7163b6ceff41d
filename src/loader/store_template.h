// The store file a connection opens, made ready from the database the user chose.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace regfeed {

// The folder `dbPath` of the chosen database must exist: it is the project's. A project
// database ("Проект.mdb", "Квадра.mdb") starts the store "EGRN.fdb" of that folder afresh from
// the program folder's template "EGRN_Template.fdb". Throws, naming the file or folder in the
// user's words, when the folder is missing, something other than a file stands under the store's
// name, the store may not be written, the store itself is chosen and missing, or the template cannot
// be copied over the store.
void PrepareStoreFile(const std::string& appPath, const std::string& dbPath, const std::string& dbName);

// The error of a new store that cannot be started in the project folder `dbPath`.
std::runtime_error NoFreshStart(const std::string& dbPath, const std::error_code& error);

}  // namespace regfeed
