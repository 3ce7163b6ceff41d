#include "loader/store.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "loader/full_disk.h"
#include "platform/fs/full_disk.h"
#include "loader/store_names.h"
#include "loader/store_template.h"
#include "platform/fs/paths.h"
#include "platform/process/stop_signals.h"

namespace regfeed {

namespace fb = zemdesk::firebird;
namespace text = zemdesk::text;

namespace {

std::string PickText(const std::string& id, const std::vector<std::string>& d_xml, const char* fallback,
                     std::initializer_list<const char*> texts) {
  const auto found = std::find(d_xml.begin(), d_xml.end(), id);
  const auto position = static_cast<size_t>(found - d_xml.begin());
  if (found == d_xml.end() || position >= texts.size()) return fallback;
  return texts.begin()[position];
}

}  // namespace

TdmFib::TdmFib(std::string path) : AppPath(std::move(path)) {
  fb::PrepareEmbeddedEngine();
  // Another program's upload may last long, or its program may be stopped: a stop asked of this
  // one ends the wait.
  Wait.check = zemdesk::process::ThrowIfStopAsked;
}

TdmFib::~TdmFib() {
  try {
    Disconnect();
  } catch (...) {
    // Nothing to tell at destruction.
  }
}

void TdmFib::Disconnect() {
  queries_.clear();
  // Marks taken on this store's file would otherwise stay on it after it was put aside or replaced.
  QueueMarks.Clear();
  connection_.Close();
}

void TdmFib::ShowError(const std::string& text) {
  if (!Handle) return;
  // The engine's own account of a full disk names neither the folder nor what to do.
  if (!zemdesk::fs::TellsFullDisk(text)) return Handle(text, "Ошибка");
  Handle(TFullDisk(zemdesk::fs::IncludeTrailingDelimiter(dbPath),
                   text::Format("не удалось записать базу сведений ЕГРН \"%s\"", {zemdesk::fs::IncludeTrailingDelimiter(dbPath) + kStoreName}),
                   "Сведения, записанные в нее раньше, сохранены.")
             .what(),
         "Ошибка");
}

void TdmFib::NameDatabase(const std::string& file) {
  const std::filesystem::path path = std::filesystem::absolute(file);
  dbPath = path.parent_path().string() + "/";
  dbName = path.filename().string();
}

bool TdmFib::Connect() {
  if (dbName.empty()) {
    const std::optional<std::string> chosen = ChooseFile ? ChooseFile() : std::nullopt;
    if (!chosen) return false;
    const std::filesystem::path file(*chosen);
    dbPath = zemdesk::fs::IncludeTrailingDelimiter(file.parent_path().string());
    dbName = file.filename().string();
  }
  if (dbName != kStoreName && !IsProjectDatabase(dbName)) {
    if (Handle) {
      Handle(text::Format("Необходимо выбрать один из файлов данных:\r\n - Межевой план (%s)\r\n - Технический план "
                          "(%s)\r\n - Файл сведений ЕГРН (%s)",
                          {"Проект.mdb", "Квадра.mdb", kStoreName}),
             "Информация");
    }
    return false;
  }
  try {
    // The log starts afresh with the connection, keeping what the store's hold says.
    const size_t before = Log ? Log->size() : 0;
    // A store that another program is filling is neither replaced nor read half-written.
    const TStoreHold hold(*this);
    queries_.clear();
    columnLimits_.clear();
    fullWidth_.clear();
    wholeKeys_.Clear();
    vertexLimits_.reset();
    indexesDown_ = false;
    regionNames_.reset();
    regionCodesKept_ = false;
    ForgetLoad();
    QueueMarks.Clear();
    connection_.Close();
    if (IsProjectDatabase(dbName)) RefuseOpenStore(dbPath + kStoreName, kFreshStartStep);
    if (Starting) Starting();
    // A start through a project database always begins with an empty store.
    Started = PrepareStoreFile(AppPath, dbPath, dbName, [this] { Holds.Check(); });
    loaded_ = false;
    dbName = kStoreName;
    // The store's texts are Windows-1251: spoken so, the engine converts none of a load's values.
    connection_.Open(dbPath + kStoreName, fb::TFbCharSet::Win1251);
    dbName.clear();
    if (Log) Log->erase(Log->begin(), Log->begin() + static_cast<std::ptrdiff_t>(before));
    WriteLog("Соединение с базой данных \"%s\"", {connection_.Path()});
    return connection_.IsOpen();
  } catch (const zemdesk::process::TStopAsked&) {
    // Told once by the program as it ends, not as a failure of the store.
    throw;
  } catch (const std::exception& e) {
    ShowError(e.what());
    return false;
  }
}

void TdmFib::WriteLog(const std::string& msg, std::initializer_list<text::FormatArg> args, bool isClear) {
  if (!Log) return;
  if (isClear) Log->clear();
  Log->push_back(args.size() == 0 ? msg : text::Format(msg, args));
  if (Logged) Logged(Log->back());
}

fb::TFbQuery& TdmFib::Prepared(const std::string& sql, bool readOnly) {
  auto& query = queries_[sql];
  if (!query) query = std::make_unique<fb::TFbQuery>(connection_, sql, readOnly);
  return *query;
}

std::string TdmFib::GetContent(const std::string& tabName, const std::string& keyName, const std::string& keyValue,
                               const std::string& contentName) {
  // A code with a character the store's code page lacks names no row of a directory.
  std::string fitted = keyValue;
  if (!zemdesk::FitCodePage(fitted).empty()) return {};
  // Table and column names come from the readers' own constants, never from a file.
  const std::string sql = text::Format("Select %s From %s Where %s=?", {contentName, tabName, keyName});
  const auto read = [&] {
    fb::TFbQuery& query = Prepared(sql, true);
    query.SetParams({keyValue});
    query.Open();
    std::string result = query.Eof() ? std::string() : fb::ValueText(query.Field(0));
    query.Close();
    return result;
  };
  if (!queue_) return read();
  const std::pair<std::string, std::string> key{sql, keyValue};
  if (const auto known = contents_.find(key); known != contents_.end()) return known->second;
  return contents_[key] = queue_->Call(read);
}

std::string TdmFib::ConvertParcelKind(const std::string& kindID, const std::vector<std::string>& d_xml) {
  return PickText(kindID, d_xml, "ЗУ", {"ЗУ", "ЕЗ", "ЗУ", "ЕЗО", "ЕЗУ"});
}

std::string TdmFib::ConvertParcelState(const std::string& stateID, const std::vector<std::string>& d_xml) {
  return PickText(stateID, d_xml, "учтен", {"учтен", "учтен", "врем", "снят", "анул"});
}

std::string TdmFib::BuildNote(const TLocation& l) {
  // The register's note may run to 4,000 characters, which the store's location column holds.
  return zemdesk::ComposeRegisterPlace({l.Note, l.Address, l.ReferenceMark},
                                       [this](const std::string& code) { return RegionName(code); },
                                       zemdesk::kWholeAddress)
      .text;
}

std::string TdmFib::RegionName(const std::string& code) {
  if (!regionNames_) {
    regionNames_.emplace();
    try {
      fb::TFbQuery& all = Prepared("Select ID, CONTENT From D_REGIONS", true);
      for (all.Open(); !all.Eof(); all.Next()) (*regionNames_)[fb::ValueText(all.Field(0))] = fb::ValueText(all.Field(1));
      all.Close();
    } catch (const fb::TFbError&) {
      regionCodesKept_ = true;
    }
  }
  if (regionCodesKept_) return code;
  const auto name = regionNames_->find(code);
  return name == regionNames_->end() ? std::string() : name->second;
}

}  // namespace regfeed
