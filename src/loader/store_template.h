// The store file a connection opens, made ready from the database the user chose.
#pragma once

#include <string>

namespace regfeed {

// The folder `dbPath` of the chosen database must exist: it is the project's. A project
// database ("Проект.mdb", "Квадра.mdb") starts the store "EGRN.fdb" of that folder afresh from
// the program folder's template "EGRN_Template.fdb"; with `keepPrevious` the store there before
// is first moved aside to "EGRN.fdb.прежняя", whose path is returned (empty when there was none,
// or without `keepPrevious`). Throws, naming the file or folder in the user's words, when the
// folder is missing, a previous store kept aside by a run that was broken off is still there, or
// the template cannot be copied over the store: an earlier store is never opened in place of a
// fresh one, and a failed start leaves the store as it was.
std::string PrepareStoreFile(const std::string& appPath, const std::string& dbPath, const std::string& dbName,
                             bool keepPrevious = false);

}  // namespace regfeed
