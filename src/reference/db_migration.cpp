/*
 * Moves an installed database to a newer layout by exchanging the files first and carrying the
 * data over second. UpdateTables turns the user's file into a backup and puts the release copy in
 * its place; Prepare then fills a TMigration with the connections and the ordered tables that the
 * transfer steps share. A failure before the transfer starts puts the user's file back. Once the
 * transfer steps return, the connections are closed and the backup is packed, in that order,
 * because packing ends by deleting the backup.
 */
#include "reference/db_migration.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "_common/export_guard.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/zip/zip_archive.h"
#include "reference/migration.h"
#include "reference/old_layout.h"
#include "reference/table_order.h"
#include "reference/table_transfer.h"

namespace zemdesk::reference {

namespace {

namespace stdfs = std::filesystem;

stdfs::path Native(const std::string& path) { return stdfs::path(fs::NativePath(path)); }

// The user's file is only ever renamed, never overwritten: the release copy goes to the installed
// path only once the original is safely under the backup's name, and a failed copy puts the
// original back.
void ReplaceByRelease(const std::string& installed, const std::string& backup, const std::string& release) {
  const stdfs::path installedPath = Native(installed);
  const stdfs::path backupPath = Native(backup);
  // A rename replaces an existing target without asking, so a backup name already taken is refused
  // beforehand.
  if (stdfs::exists(backupPath)) {
    throw std::runtime_error(text::Format("Резервная копия %s уже существует.", {backup}));
  }
  std::error_code error;
  stdfs::rename(installedPath, backupPath, error);
  if (error) {
    throw std::runtime_error(
        text::Format("Не удалось переименовать %s в %s: %s", {installed, backup, error.message()}));
  }
  const stdfs::path releasePath = Native(release);
  stdfs::copy_file(releasePath, installedPath, stdfs::copy_options::overwrite_existing, error);
  // A copy that reported success is still compared by length. A difference is turned into an I/O
  // error, so it takes the same way back as a failed copy.
  if (!error && stdfs::file_size(installedPath, error) != stdfs::file_size(releasePath)) {
    error = std::make_error_code(std::errc::io_error);
  }
  if (error) {
    // The steps back use a code of their own, so the message below still gives the reason the copy
    // failed.
    std::error_code ignored;
    stdfs::remove(installedPath, ignored);
    stdfs::rename(backupPath, installedPath, ignored);
    throw std::runtime_error(text::Format("Не удалось скопировать %s в %s: %s", {release, installed, error.message()}));
  }
}

// Puts the user's file back where it was when the update cannot start.
void RestoreInstalled(const std::string& installed, const std::string& backup) {
  const stdfs::path backupPath = Native(backup);
  std::error_code ignored;
  // Without a backup there is nothing to put back, and the installed file must not be removed.
  if (!stdfs::exists(backupPath, ignored)) return;
  stdfs::remove(Native(installed), ignored);
  stdfs::rename(backupPath, Native(installed), ignored);
}

// The tables and the keys that order them come from the new file. Each table is paired with the
// name found for it in the old database, so a table that exists only in the backup does not enter
// the list.
void Prepare(TMigration& m, const std::string& pathUpd, const std::string& dbUpd, const std::string& backupName,
             const std::string& pathTmp) {
  m.newDb = std::make_shared<db::TConnection>(ConnectionString(pathUpd, dbUpd));
  const std::vector<db::TForeignKey> keys = db::ForeignKeys(*m.newDb);
  const std::vector<std::string> order = OrderTables(db::TableNames(*m.newDb), keys);
  const std::string oldConnectionString = ConnectionString(pathUpd, backupName);
  m.oldDb = std::make_shared<db::TConnection>(oldConnectionString);
  m.templateDb = std::make_shared<db::TConnection>(ConnectionString(pathTmp, "Справочники_шаблон.mdb"));
  // The stamp is appended after the extension, so the backup's name still contains
  // "Справочники.mdb" and the search finds it. The comparison is case-sensitive.
  m.isReferenceBook = oldConnectionString.find("Справочники.mdb") != std::string::npos;
  for (const std::string& name : order) m.tables.push_back({name, db::SchemaTableName(*m.oldDb, name)});
  for (const db::TForeignKey& key : keys) m.referencedTables.insert(key.referencedTable);
}

// Must run before the files are renamed or removed, since an open database can keep its file
// locked.
void CloseConnections(TMigration& m) {
  m.newDb.reset();
  m.oldDb.reset();
  m.templateDb.reset();
}

// The end steps, also after a cancel: the backup packed, the window closed, the end logged.
void FinishUpdate(TMigration& m, const std::string& backup) {
  CloseConnections(m);
  if (fs::FileExists(backup)) {
    try {
      // A failed packing is shown but does not undo the update; the unpacked backup then stays
      // beside the database.
      PackBackup(backup);
    } catch (...) {
      m.context.ShowStepError(CurrentErrorText());
    }
  }
  m.progress.Close("\r\nОбновление закончено.");
  m.context.Log("Обновление закончено.");
}

}  // namespace

// The minutes are "nn" because "mm" is the month. The stamp is exact to the second: a second
// update of the same file within that second would get the same backup name, which
// ReplaceByRelease refuses.
std::string BackupStamp(text::TDateTime moment) { return text::FormatDateTime(".yymmdd_hhnnss", moment); }

void PackBackup(const std::string& backupPath) {
  const std::string archivePath = backupPath + ".zip";
  const std::string entryName = Native(backupPath).filename().string();
  {
    // The block ends the writer's life before the archive is opened again for the check.
    zip::TZipWriter archive(archivePath);
    archive.AddFile(entryName, backupPath);
    archive.Close();
  }
  const std::vector<zip::TZipEntry> entries = zip::ReadZipEntries(archivePath);
  if (entries.size() != 1 || entries[0].name != entryName ||
      entries[0].size != stdfs::file_size(Native(backupPath))) {
    throw std::runtime_error(text::Format("Архив %s не совпадает с резервной копией.", {archivePath}));
  }
  // Last on purpose: an exception from any step above leaves the backup in place.
  stdfs::remove(Native(backupPath));
}

void UpdateTables(const TUpdateSprContext& context, TMigrationProgress& progress, const std::string& pathUpd,
                  const std::string& dbUpd, const std::string& pathTmp, const std::string& dbTmp) {
  const std::string backupName = dbUpd + BackupStamp(text::Now());
  const std::string folder = fs::IncludeTrailingDelimiter(pathUpd);
  const std::string installed = folder + dbUpd;
  const std::string backup = folder + backupName;
  // Stays outside the try block, because a failed copy is already undone inside ReplaceByRelease.
  ReplaceByRelease(installed, backup, fs::IncludeTrailingDelimiter(pathTmp) + dbTmp);
  TMigration m{context, progress, nullptr, nullptr, nullptr, {}, false, {}, 1};
  try {
    Prepare(m, pathUpd, dbUpd, backupName, pathTmp);
    // The number passed is the index of the last table: 12 tables give 11.
    progress.Show(context.owner, "Обновление данных", static_cast<int32_t>(m.tables.size()) - 1);
  } catch (...) {
    // Nothing has been carried over yet: the user's file goes back in place of the release copy.
    CloseConnections(m);
    RestoreInstalled(installed, backup);
    throw;
  }
  context.Log("Обновление данных начало...");
  // A false result skips the conversion, but the end steps still run.
  if (TransferTables(m)) ConvertOldLayouts(m);
  FinishUpdate(m, backup);
}

}  // namespace zemdesk::reference
