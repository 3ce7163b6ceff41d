#include "loader/store_aside.h"

#include <sys/stat.h>

#include <set>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "loader/layer_names.h"
#include "loader/store.h"
#include "loader/store_hold.h"
#include "loader/store_names.h"
#include "loader/store_template.h"
#include "loader/xml_files.h"
#include "platform/firebird/firebird.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/plural.h"

namespace regfeed {

namespace stdfs = std::filesystem;
namespace text = zemdesk::text;
namespace fb = zemdesk::firebird;

namespace {

bool NotBefore(const timespec& time, const timespec& since) {
  return time.tv_sec != since.tv_sec ? time.tv_sec > since.tv_sec : time.tv_nsec >= since.tv_nsec;
}

// The register layers of `folder` whose files (a part of a table, a save's part file or journal)
// changed at `since` or later, in the order they are written: an upload that moved the store aside
// then had begun to rebuild them from its own store.
std::vector<std::string> LayersChangedSince(const std::string& folder, const timespec& since) {
  std::set<std::string> changed;
  std::error_code error;
  for (stdfs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (name.starts_with('~')) name.erase(0, 1);
    struct stat status {};
    if (::lstat(entry->path().c_str(), &status) == 0 && NotBefore(status.st_ctim, since)) changed.insert(name.substr(0, name.find('.')));
  }
  std::vector<std::string> names;
  for (const char* layer : kRegisterLayers) {
    if (changed.contains(layer)) names.push_back(layer);
  }
  return names;
}

// What the user learns of the layers `cut` that the cut upload rebuilt from its store, once the
// previous store is back at `placed`: its loaded files are queued again so that the next upload
// rebuilds every layer from it; where none can be, the user is told to rebuild them.
std::string RequeueForLayers(const std::string& placed, const std::vector<std::string>& cut) {
  std::string layers;
  for (const std::string& layer : cut) layers += (layers.empty() ? "" : ", ") + layer;
  const std::string told = text::Format("Прерванная загрузка успела перестроить по своим файлам слои %s", {layers});
  std::string failure;
  int queued = 0;
  try {
    fb::TFbDatabase store;
    store.Open(placed, fb::TFbCharSet::Win1251);
    queued = RequeueLoadedFiles(store);
  } catch (const std::exception& e) {
    failure = text::Format(" (файлы прежней базы не поставлены в очередь загрузки: %s)", {std::string(e.what())});
  }
  if (queued == 0) {
    return told + failure + ", и они не совпадают с базой: перестройте их, загрузив файлы сведений ЕГРН снова.";
  }
  return text::Format("%s: %d %s прежней базы снова %s в очередь, их загрузка перестроит слои по базе.",
                      {told, queued, text::Plural(queued, "файл", "файла", "файлов"),
                       text::Plural(queued, "поставлен", "поставлены", "поставлены")});
}

}  // namespace

std::string SettleLeftAside(const std::string& folder) {
  const std::string previous = folder + kPreviousStoreName;
  const std::string placed = folder + kStoreName;
  std::error_code error;
  const stdfs::file_type type = stdfs::symlink_status(previous, error).type();
  if (type == stdfs::file_type::not_found || type == stdfs::file_type::none) return {};
  RefuseOtherThanFile(folder, kPreviousStoreName);
  RefuseOtherThanFile(folder, kStoreName);
  RefuseOpenStore(placed, kPreviousBackStep);
  // The move aside, the upload's first step, is the last change of the previous store's entry.
  struct stat aside {};
  const std::vector<std::string> cut =
      ::lstat(previous.c_str(), &aside) == 0 ? LayersChangedSince(folder, aside.st_ctim) : std::vector<std::string>{};
  stdfs::rename(previous, placed, error);
  if (error) {
    throw std::runtime_error(text::Format(
        "В папке проекта \"%s\" лежит \"%s\" - прежняя база сведений ЕГРН, оставленная прерванной загрузкой; вернуть "
        "ее на место под именем \"%s\" не удалось: %s. Верните ее сами, затем повторите загрузку.",
        {folder, kPreviousStoreName, kStoreName, error.message()}));
  }
  const std::string told = text::Format(
      "Загрузка в базу сведений ЕГРН \"%s\" была прервана: прежняя база возвращена на место из файла \"%s\", файлы "
      "прерванной загрузки в ней не сохранены.",
      {placed, kPreviousStoreName});
  return cut.empty() ? told : told + " " + RequeueForLayers(placed, cut);
}

TAsideStore::TAsideStore(TdmFib& store)
    : store_(store), folder_(zemdesk::fs::IncludeTrailingDelimiter(store.dbPath)) {
  std::error_code error;
  if (!IsProjectDatabase(store_.dbName) || !stdfs::is_directory(folder_, error)) return;
  const TStoreHold hold(store_);
  RefuseOtherThanFile(folder_, kStoreName);
  RefuseOpenStore(folder_ + kStoreName, kFreshStartStep);
  started_ = true;
  if (stdfs::symlink_status(folder_ + kStoreName, error).type() != stdfs::file_type::regular) return;
  stdfs::rename(folder_ + kStoreName, folder_ + kPreviousStoreName, error);
  if (error) {
    started_ = false;
    throw NoFreshStart(folder_, error);
  }
  previous_ = folder_ + kPreviousStoreName;
}

TAsideStore::~TAsideStore() {
  try {
    Settle();
  } catch (...) {
    // Nothing to tell at destruction: the next holder of the store puts the previous one back.
  }
}

void TAsideStore::Settle() { End(store_.Loaded()); }

void TAsideStore::GiveBack() { End(false); }

void TAsideStore::End(bool keepNew) {
  if (!std::exchange(started_, false)) return;
  // A holder that lost the lock leaves both stores as they are: the next holder settles them as
  // after a kill.
  if (store_.Holds.Lost()) return;
  store_.Holds.Check();
  const TStoreHold hold(store_);
  const std::string placed = folder_ + kStoreName;
  std::error_code error;
  if (keepNew) {
    if (previous_.empty()) return;
    stdfs::remove(previous_, error);
    if (!error) return;
    throw std::runtime_error(text::Format(
        "Прежняя база сведений ЕГРН \"%s\" не удалена (%s): удалите ее сами, иначе следующая загрузка вернет ее на место "
        "новой \"%s\".",
        {previous_, error.message(), placed}));
  }
  store_.Disconnect();
  RefuseOpenStore(placed,
                  previous_.empty() ? "ни один файл в нее не загружен, и она была бы удалена" : kPreviousBackStep);
  if (previous_.empty()) {
    stdfs::remove(placed, error);
    store_.WriteLog("Ни один файл не загружен: новая база сведений ЕГРН \"%s\" не оставлена.", {placed});
    return;
  }
  stdfs::rename(previous_, placed, error);
  if (error) {
    throw std::runtime_error(text::Format(
        "Прежняя база сведений ЕГРН осталась в файле \"%s\": ее не удалось вернуть на место (%s).",
        {previous_, error.message()}));
  }
  store_.WriteLog("Ни один файл не загружен: база сведений ЕГРН \"%s\" оставлена прежней.", {placed});
}

}  // namespace regfeed
