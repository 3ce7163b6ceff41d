// The end of an exchange export: its files signed and the signatures checked, then the folder
// packed. Only a sound export is packed, so that no archive of a failed one can be sent.
#pragma once

#include <cstdint>
#include <string>

#include "_common/packaging.h"

namespace zemdesk {

// Signs the listed files when `sign` (SignAndVerifyFiles), then, when `zip` and the export is
// still sound (`sound` and, when signed, the signatures hold), packs the folder into `zipName`
// + ".zip" removing the packed files. A failed export keeps its files in the folder unpacked. A
// zip that cannot be made tells "Zip-архив не создан." in the "Информация" box. Result: whether
// the export is sound at the end.
bool SignAndPack(const std::string& appPath, const TSignFiles& files, const std::string& folder,
                 const std::string& zipName, bool sign, bool zip, bool sound);

// The last line of every exchange export, in one set of words for them all: "Экспорт успешно
// завершен." or "Экспорт выполнен с ошибками.", shown in the "Информация" box over `owner` (the
// errors were each told in a box of their own). Result: the text, for the export's log.
std::string ShowExportOutcome(bool sound, uintptr_t owner);

}  // namespace zemdesk
