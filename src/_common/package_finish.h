// The end of an exchange export: its files signed and the signatures checked, then the folder
// packed. Only a sound export is packed, and a failed one leaves nothing behind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "_common/packaging.h"

namespace zemdesk {

// When the export is sound (`sound`), signs the listed files when `sign` (SignAndVerifyFiles), then,
// when `zip` and the signatures hold, packs the folder into `zipName` + ".zip" removing the packed
// files. A zip that cannot be made tells "Zip-архив не создан." in the "Информация" box. An export
// that is not sound at the end leaves nothing it wrote in the folder, which was new or emptied for
// it: no part of a failed package can be sent. Result: whether the export is sound at the end.
bool SignAndPack(const std::string& appPath, const TSignFiles& files, const std::string& folder,
                 const std::string& zipName, bool sign, bool zip, bool sound);

// For the length of an export's writing into its package folder, new or emptied for it
// (PreparePackageFolder): an error that leaves the writing before SignAndPack judged the package (a
// full disk, a file that cannot be named) removes all it wrote on its way to be told, as SignAndPack
// does for a package with errors.
class TPackageWriting {
 public:
  explicit TPackageWriting(std::string folder);
  ~TPackageWriting();
  TPackageWriting(const TPackageWriting&) = delete;
  TPackageWriting& operator=(const TPackageWriting&) = delete;

 private:
  std::string folder_;
  int errors_;
};

// The last line of every exchange export, in one set of words for them all: "Экспорт успешно
// завершен." or "Экспорт выполнен с ошибками.", shown in the "Информация" box over `owner` (the
// errors were each told in a box of their own). Result: the text, for the export's log.
std::string ShowExportOutcome(bool sound, uintptr_t owner);

}  // namespace zemdesk
