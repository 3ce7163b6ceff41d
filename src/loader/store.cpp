#include "loader/store.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "loader/store_template.h"

namespace regfeed {

namespace fb = zemdesk::firebird;
namespace text = zemdesk::text;

namespace {

const char* const kStoreName = "EGRN.fdb";

std::string WithDelimiter(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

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
}

TdmFib::~TdmFib() {
  queries_.clear();
  try {
    SettlePrevious();
    connection_.Close();
  } catch (...) {
    // Nothing to tell at destruction.
  }
}

TdmFib::THold::THold(TdmFib& store) : store_(store) {
  if (store_.holds_ == 0) {
    TStoreWait wait = store_.Wait;
    if (!wait.tell) wait.tell = [this](const std::string& notice) { store_.WriteLog(notice); };
    store_.lock_ = std::make_unique<TStoreLock>(WithDelimiter(store_.dbPath), wait);
  }
  ++store_.holds_;
}

TdmFib::THold::~THold() {
  if (--store_.holds_ == 0) store_.lock_.reset();
}

void TdmFib::SettlePrevious() {
  if (!fresh_) return;
  const THold hold(*this);
  fresh_ = false;
  const std::string previous = std::exchange(previous_, {});
  std::error_code error;
  if (loaded_) {
    if (!previous.empty()) std::filesystem::remove(previous, error);
    return;
  }
  queries_.clear();
  connection_.Close();
  const std::string placed = freshPath_;
  if (previous.empty()) {
    std::filesystem::remove(placed, error);
    WriteLog("Ни один файл не загружен: новая база сведений ЕГРН \"%s\" не оставлена.", {placed});
    return;
  }
  std::filesystem::rename(previous, placed, error);
  if (error) {
    ShowError(text::Format("Прежняя база сведений ЕГРН осталась в файле \"%s\": ее не удалось вернуть на место (%s).",
                           {previous, error.message()}));
    return;
  }
  WriteLog("Ни один файл не загружен: база сведений ЕГРН \"%s\" оставлена прежней.", {placed});
}

void TdmFib::ShowError(const std::string& text) {
  if (Handle) Handle(text, "Ошибка");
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
    dbPath = WithDelimiter(file.parent_path().string());
    dbName = file.filename().string();
  }
  if (dbName != kStoreName && dbName != "Проект.mdb" && dbName != "Квадра.mdb") {
    if (Handle) {
      Handle(text::Format("Необходимо выбрать один из файлов данных:\r\n - Межевой план (%s)\r\n - Технический план "
                          "(%s)\r\n - Файл сведений ЕГРН (%s)",
                          {"Проект.mdb", "Квадра.mdb", kStoreName}),
             "Информация");
    }
    return false;
  }
  try {
    // A store that another program is filling is neither replaced nor read half-written.
    const THold hold(*this);
    // A store chosen anew ends the start of the one before.
    SettlePrevious();
    queries_.clear();
    columnLimits_.clear();
    vertexLimits_.reset();
    indexesDown_ = false;
    regionNames_.reset();
    regionCodesKept_ = false;
    ForgetLoad();
    connection_.Close();
    // A start through a project database always begins with an empty store.
    previous_ = PrepareStoreFile(AppPath, dbPath, dbName, KeepPrevious);
    fresh_ = KeepPrevious && dbName != kStoreName;
    freshPath_ = dbPath + kStoreName;
    loaded_ = false;
    dbName = kStoreName;
    // The store's texts are Windows-1251: spoken so, the engine converts none of a load's values.
    connection_.Open(dbPath + kStoreName, fb::TFbCharSet::Win1251);
    dbName.clear();
    WriteLog("Соединение с базой данных \"%s\"", {connection_.Path()}, true);
    return connection_.IsOpen();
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
  return zemdesk::ComposeRegisterPlace({l.Note, l.Address, l.ReferenceMark},
                                       [this](const std::string& code) { return RegionName(code); });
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
