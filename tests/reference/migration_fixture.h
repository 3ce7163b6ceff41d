// Databases for the update tests: release copies taken from the built program folder, installed
// databases in older layouts made by SQL, and a progress that cancels where a test asks.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/log.h"
#include "_common/settings.h"
#include "platform/text/codepage.h"
#include "reference/update_spr_context.h"
#include "reference/migration_progress.h"
#include "reference/update_spr.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zdtest {

// Records every step the update reports and cancels at the first one the predicate picks.
class TScriptedProgress : public zemdesk::reference::TMigrationProgress {
 public:
  struct TStep {
    std::string message;
    int32_t progress, maximum, totalProgress, totalMaximum;
  };
  std::function<bool(const TStep&)> cancelAt;
  std::vector<TStep> steps;
  int32_t shownTotalMaximum = -1;
  std::string closedWith;
  bool closed = false;

  void Show(uintptr_t, const std::string&, int32_t totalMaximum) override { shownTotalMaximum = totalMaximum; }
  bool Update(const std::string& message, int32_t progress, int32_t maximum, int32_t totalProgress,
              int32_t totalMaximum) override {
    steps.push_back({message, progress, maximum, totalProgress, totalMaximum});
    return cancelAt && cancelAt(steps.back());
  }
  void Close(const std::string& message) override {
    closed = true;
    closedWith = message;
  }
};

class MigrationTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Runs the sqlite3 script on the file, creating it when it does not exist.
  static void Exec(const std::string& path, const std::string& sql);
  // Every row of the query, columns joined with ",", rows with "|".
  static std::string Rows(const std::string& path, const std::string& sql);

  // The release folder: `name` copied from the built program folder's `programFile`, raised to
  // version 2 and changed by `sql`, beside a copy of "Справочники_шаблон.mdb".
  void MakeRelease(const std::string& programFile, const std::string& name, const std::string& sql = "");
  // The installed database: a copy of a built file changed by `sql`, or a file made by `sql` alone.
  void CopyInstalled(const std::string& programFile, const std::string& name, const std::string& sql);
  void MakeInstalled(const std::string& name, const std::string& sql);

  void Run(const std::string& name, int32_t kind = 1);

  std::string Installed(const std::string& name) const { return installedDir + name; }
  // The log's lines without their time stamps.
  std::vector<std::string> LogLines() const;
  // Files of the installed folder other than the database, sorted.
  std::vector<std::string> BackupFiles(const std::string& name) const;

  TTempFolder folder;
  std::string appDir, installedDir, releaseDir;
  zemdesk::reference::TUpdateSprContext context;
  TScriptedProgress progress;
  TMessageBoxRecorder boxes;
};

struct TSqlite {
  explicit TSqlite(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + path);
  }
  ~TSqlite() { sqlite3_close(db); }
  sqlite3* db = nullptr;
};

inline void MigrationTest::SetUp() {
  appDir = folder / "app/";
  installedDir = folder / "installed/";
  releaseDir = folder / "release/";
  for (const std::string& dir : {appDir, installedDir, releaseDir, folder / "tmp/"}) {
    std::filesystem::create_directories(dir);
  }
  zemdesk::CreateLog(appDir, 1, "test");
  zemdesk::GetConProvider(appDir, 1);
  context = {0, 1, appDir, folder / "tmp/"};
}

inline void MigrationTest::Exec(const std::string& path, const std::string& sql) {
  TSqlite s(path);
  char* error = nullptr;
  if (sqlite3_exec(s.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string text = error ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error(text + " in " + sql);
  }
}

inline std::string MigrationTest::Rows(const std::string& path, const std::string& sql) {
  TSqlite s(path);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(s.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string(sqlite3_errmsg(s.db)) + " in " + sql);
  }
  std::string out;
  bool first = true;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    if (!first) out += "|";
    first = false;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
      const auto* text = sqlite3_column_text(stmt, i);
      out += (i ? "," : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
  }
  sqlite3_finalize(stmt);
  return out;
}

inline void MigrationTest::MakeRelease(const std::string& programFile, const std::string& name, const std::string& sql) {
  CopyProgramFile("Справочники_шаблон.mdb", releaseDir);
  if (programFile != name) {
    CopyProgramFile(programFile, folder.Path());
    std::filesystem::rename(folder / programFile, releaseDir + name);
  }
  Exec(releaseDir + name, "UPDATE Параметры SET Версия = '2';" + sql);
}

inline void MigrationTest::CopyInstalled(const std::string& programFile, const std::string& name, const std::string& sql) {
  CopyProgramFile(programFile, folder.Path());
  std::filesystem::rename(folder / programFile, installedDir + name);
  Exec(installedDir + name, sql);
}

inline void MigrationTest::MakeInstalled(const std::string& name, const std::string& sql) { Exec(installedDir + name, sql); }

inline void MigrationTest::Run(const std::string& name, int32_t kind) {
  context.kind = kind;
  zemdesk::reference::UpdateSpr(context, {installedDir, name, releaseDir, name}, progress);
}

inline std::vector<std::string> MigrationTest::LogLines() const {
  const std::string all = zemdesk::text::AnsiToUtf8(ReadAll(appDir + zemdesk::LogFileName(1)));
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < all.size()) {
    size_t end = all.find("\r\n", pos);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(pos, end - pos);
    const size_t stamp = line.find("] ");
    lines.push_back(stamp == std::string::npos ? line : line.substr(stamp + 2));
    pos = end + 2;
  }
  return lines;
}

inline std::vector<std::string> MigrationTest::BackupFiles(const std::string& name) const {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(installedDir)) {
    const std::string file = entry.path().filename().string();
    if (file != name) files.push_back(file);
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace zdtest
