// The store file a connection opens, made ready from the database the user chose.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/fs/paths.h"

namespace regfeed {

// The folder `dbPath` of the chosen database must exist: it is the project's. A project
// database ("Проект.mdb", "Квадра.mdb") starts the store "EGRN.fdb" of that folder afresh from
// the program folder's template "EGRN_Template.fdb". Throws, naming the file or folder in the
// user's words, when the folder is missing, something other than a file stands under the store's
// name, the store or a register layer may not be written by this user, the store itself is chosen
// and missing, or the template cannot be copied over the store. The new store takes the name only
// while it still holds what it held when the start began (nothing, once the store was set aside):
// `checkHeld` throws just before, where the store's lock is lost, and a store another upload put
// there meanwhile stops the start, the store kept. The new store's file, or none when the store
// was not started afresh.
std::optional<zemdesk::fs::TFileId> PrepareStoreFile(const std::string& appPath, const std::string& dbPath,
                                                     const std::string& dbName, const std::function<void()>& checkHeld);

// For the tests: called with the part file's path once the template's bytes are in it, before the
// start knows the file for its copy; another program of the user may take the name at that moment.
void SetTemplateCopiedHook(std::function<void(const std::string& part)> hook);

// The error of a new store that cannot be started in the project folder `dbPath`: a full disk
// told as one, any other error with the folder's right to write.
std::runtime_error NoFreshStart(const std::string& dbPath, const std::error_code& error);

}  // namespace regfeed
