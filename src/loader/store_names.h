// The store's own names in a project folder, and what may stand under them instead of a file.
#pragma once

#include <string>

namespace regfeed {

inline constexpr const char* kStoreName = "EGRN.fdb";
// Where an upload through a project database keeps the previous store until it ends.
inline constexpr const char* kPreviousStoreName = "EGRN.fdb.прежняя";
// Whose the previous store set aside is (TAsideOwner).
inline constexpr const char* kPreviousOwnerName = "EGRN.fdb.прежняя.чья";
inline constexpr const char* kStoreLockName = "EGRN.fdb.lock";

// What RefuseOpenStore says would have been done to an open store: an upload through a project
// database starting it afresh, and the previous store put back in its place.
inline constexpr const char* kFreshStartStep = "загрузка через базу проекта начала бы ее заново";
inline constexpr const char* kPreviousBackStep = "на ее место вернулась бы прежняя база";

// Whether `name` is a project database ("Проект.mdb", "Квадра.mdb"), through which the store
// starts afresh.
bool IsProjectDatabase(const std::string& name);

// What stands under `path` in the user's words ("папка", "символическая ссылка", "именованный
// канал", "особый файл") when it is neither a file nor missing; empty otherwise.
std::string OtherThanFile(const std::string& path);

// Throws, naming it in the user's words, when something other than a file stands under the
// store's name `name` in `folder`: it is never read, written nor renamed as the store.
void RefuseOtherThanFile(const std::string& folder, const std::string& name);

// Throws, naming the program, while another program (or another connection of this one) has the
// store file `store` open: a store is never set aside, replaced nor removed under a program that
// would go on writing a file no longer in the folder. `step` says what would have been done to it
// ("загрузка через базу проекта начала бы ее заново").
void RefuseOpenStore(const std::string& store, const std::string& step);

}  // namespace regfeed
