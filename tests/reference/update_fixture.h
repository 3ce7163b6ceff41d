// A program folder of its own for the settings and update tests: a copy of the reference books,
// the directory folder "КЛАДР", a log, packages made from the test region, and the update
// server on 127.0.0.1.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/text/codepage.h"
#include "platform/text/datetime.h"
#include "platform/zip/zip_archive.h"
#include "_common/log.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace zdtest {

class TUpdateFolder {
 public:
  TUpdateFolder() {
    CopyProgramFile("Справочники.mdb", folder.Path());
    std::filesystem::create_directory(Fias());
    zemdesk::CreateLog(folder.Path(), 1, "test");
    spr = std::make_shared<zemdesk::db::TConnection>("Data Source=" + folder / "Справочники.mdb");
    // The tests choose the regions in use themselves (the working book comes with the sample's).
    spr->Execute("Update dRegionsRF Set Used=0");
    setenv("ZEMDESK_UPDATE_SERVER", server.Url("").c_str(), 1);
    // The banner must not reach out of the machine.
    setenv("ZEMDESK_BANNER_PAGE", ClosedLocalUrl().c_str(), 1);
  }

  std::string Fias() const { return folder / "КЛАДР/"; }

  void SetSetting(const std::string& key, const std::string& value) const {
    Exec("Update Настройки Set Значение=:V Where Параметр=:K", {{"V", value}, {"K", key}});
  }
  std::string Setting(const std::string& key) const {
    return Value("Select Значение From Настройки Where Параметр=:K", {{"K", key}});
  }

  // The region in use; `updated` is its directory's date ("" for none).
  void UseRegion(const std::string& id, const std::string& updated = "") const {
    zemdesk::db::TQuery q(spr);
    q.SetSQL("Update dRegionsRF Set Used=:U, Updated=:D Where ID=:ID");
    q.SetParam("U", zemdesk::db::TValue(true));
    q.SetParam("D", updated.empty() ? zemdesk::db::TValue() : zemdesk::db::TValue(updated));
    q.SetParam("ID", zemdesk::db::TValue(id));
    q.ExecSQL();
  }
  // The region's directory date as dd.mm.yyyy, "" when NULL.
  std::string RegionUpdated(const std::string& id) const {
    zemdesk::db::TQuery q(spr);
    q.SetSQL("Select Updated From dRegionsRF Where ID=:ID");
    q.SetParam("ID", zemdesk::db::TValue(id));
    q.Open();
    const zemdesk::db::TField f = q.Field(0);
    return f.IsNull() ? "" : zemdesk::text::FormatDateTime("dd.mm.yyyy", f.AsDateTime());
  }

  // A region database made from the test region, its release date and addresses changed as asked.
  std::string RegionDatabase(const std::string& name, const std::string& version, bool withAddresses = true) const {
    const std::string path = folder / name;
    std::filesystem::copy_file(ZEMDESK_BINARY_DIR "/fixtures/db/ФИАС_50.mdb", path,
                               std::filesystem::copy_options::overwrite_existing);
    zemdesk::db::TConnection con("Data Source=" + path);
    con.Execute("Update dFIAS_Settings Set Version='" + version + "'");
    if (!withAddresses) con.Execute("Delete From dFIAS");
    return path;
  }

  // A package "_fias_<id>.zip" at `path` holding the database (and whatever else is asked).
  static void MakePackage(const std::string& path, const std::string& database,
                          const std::string& extraName = "", const std::string& extraBytes = "") {
    zemdesk::zip::TZipWriter zip(path);
    if (!database.empty()) zip.AddFile("_FIAS_Update.mdb", database);
    if (!extraName.empty()) zip.AddBytes(extraName, extraBytes);
    zip.Close();
  }

  std::string Log() const { return zemdesk::text::AnsiToUtf8(ReadAll(folder / "log_zemdesk.txt")); }

  int64_t TestRegionAddresses() const {
    zemdesk::db::TConnection con("Data Source=" ZEMDESK_BINARY_DIR "/fixtures/db/ФИАС_50.mdb");
    auto shared = std::shared_ptr<zemdesk::db::TConnection>(&con, [](zemdesk::db::TConnection*) {});
    zemdesk::db::TQuery q(shared);
    q.SetSQL("Select Count(*) From dFIAS");
    q.Open();
    return q.Field(0).AsInteger();
  }

  TTempFolder folder;
  TLocalHttpServer server;
  std::shared_ptr<zemdesk::db::TConnection> spr;

 private:
  using TParams = std::initializer_list<std::pair<std::string, std::string>>;
  std::unique_ptr<zemdesk::db::TQuery> Query(const std::string& sql, TParams params) const {
    auto q = std::make_unique<zemdesk::db::TQuery>(spr);
    q->SetSQL(sql);
    for (const auto& [name, value] : params) q->SetParam(name, zemdesk::db::TValue(value));
    return q;
  }
  void Exec(const std::string& sql, TParams params) const { Query(sql, params)->ExecSQL(); }
  std::string Value(const std::string& sql, TParams params) const {
    auto q = Query(sql, params);
    q->Open();
    return q->Eof() ? "" : q->Field(0).AsString();
  }
};

}  // namespace zdtest
