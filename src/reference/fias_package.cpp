/*
 * Unpacks an address update package into a folder and reads the version and row count from a
 * database. The entry names are all checked before the first file is written, so a refused package
 * leaves nothing in the folder.
 */
#include "reference/fias_package.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "_common/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/zip/zip_archive.h"

namespace zemdesk::reference {
namespace {

// An entry name that would land outside the folder: absolute, with a drive, or climbing up.
bool EscapesFolder(std::string_view name) {
  // An empty name is refused too, which lets UnpackFiasPackage read the last character of a name
  // without a check.
  if (name.empty() || name.front() == '/' || name.front() == '\\') return true;
  if (name.find(':') != std::string_view::npos) return true;
  size_t start = 0;
  // Compares whole parts between separators: "a/../b" is refused for its middle part, while "a..b"
  // passes.
  while (start <= name.size()) {
    const size_t end = name.find_first_of("/\\", start);
    const std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == "..") return true;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return false;
}

void CheckEntries(const std::vector<zip::TZipEntry>& entries) {
  bool hasDatabase = false;
  for (const zip::TZipEntry& entry : entries) {
    if (EscapesFolder(entry.name)) {
      throw std::runtime_error(text::Format("Недопустимое имя файла в пакете обновления: %s", {entry.name}));
    }
    // The whole entry name is compared, ignoring case, so a database inside a subfolder of the
    // package does not count.
    if (text::SameText(entry.name, kFiasUpdateDatabase)) hasDatabase = true;
  }
  if (!hasDatabase) {
    throw std::runtime_error(text::Format("В пакете обновления нет базы %s.", {std::string(kFiasUpdateDatabase)}));
  }
}

}  // namespace

void UnpackFiasPackage(std::string_view packagePath, std::string_view folder, zip::TZipLimits limits) {
  // Both passes over the archive get the same limits.
  CheckEntries(zip::ReadZipEntries(packagePath, false, limits));
  const std::string target = fs::IncludeTrailingDelimiter(folder);
  fs::TNativePaths paths;
  zip::ExtractZipEntries(
      packagePath,
      [&](const zip::TZipEntry& entry) {
        const bool isFolder = entry.name.back() == '/' || entry.name.back() == '\\';
        const std::filesystem::path path(paths.Resolve(target + entry.name));
        // A file's parent folder is created as well, since an archive need not list a folder
        // before the files in it.
        const std::filesystem::path madeFolder = isFolder ? path : path.parent_path();
        if (!madeFolder.empty()) {
          std::filesystem::create_directories(madeFolder);
          paths.Created(madeFolder.string());
        }
        // A folder entry has no file to write, so its path is returned empty.
        return isFolder ? std::string() : path.string();
      },
      limits);
}

TFiasDatabaseInfo ReadFiasDatabase(std::string_view folder, std::string_view fileName) {
  auto con = std::make_shared<db::TConnection>(ConnectionString(folder, fileName));
  TFiasDatabaseInfo info;
  db::TQuery q(con);
  q.SetSQL("Select Top 1 Version From dFIAS_Settings");
  q.Open();
  // With no settings row the version keeps its default value.
  if (!q.Eof()) info.version = q.Field(0).AsDateTime();
  q.Close();
  q.SetSQL("Select Count(*) From dFIAS");
  q.Open();
  // Count gives one row even for an empty table, so the field is read without testing Eof.
  info.addresses = q.Field(0).AsInteger();
  return info;
}

}  // namespace zemdesk::reference
