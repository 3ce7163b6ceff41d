// The store's own names in a project folder, and what may stand under them instead of a file.
#pragma once

#include <string>

namespace regfeed {

inline constexpr const char* kStoreName = "EGRN.fdb";
// Where an upload through a project database keeps the previous store until it ends.
inline constexpr const char* kPreviousStoreName = "EGRN.fdb.прежняя";
inline constexpr const char* kStoreLockName = "EGRN.fdb.lock";

// Whether `name` is a project database ("Проект.mdb", "Квадра.mdb"), through which the store
// starts afresh.
bool IsProjectDatabase(const std::string& name);

// What stands under `path` in the user's words ("папка", "символическая ссылка", "именованный
// канал", "особый файл") when it is neither a file nor missing; empty otherwise.
std::string OtherThanFile(const std::string& path);

// Throws, naming it in the user's words, when something other than a file stands under the
// store's name `name` in `folder`: it is never read, written nor renamed as the store.
void RefuseOtherThanFile(const std::string& folder, const std::string& name);

}  // namespace regfeed
