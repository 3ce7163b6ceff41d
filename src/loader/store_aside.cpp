#include "loader/store_aside.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "loader/store.h"
#include "loader/store_hold.h"
#include "loader/store_names.h"
#include "loader/store_template.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"

namespace regfeed {

namespace stdfs = std::filesystem;
namespace text = zemdesk::text;

std::string SettleLeftAside(const std::string& folder) {
  const std::string previous = folder + kPreviousStoreName;
  const std::string placed = folder + kStoreName;
  std::error_code error;
  const stdfs::file_type type = stdfs::symlink_status(previous, error).type();
  if (type == stdfs::file_type::not_found || type == stdfs::file_type::none) return {};
  RefuseOtherThanFile(folder, kPreviousStoreName);
  RefuseOtherThanFile(folder, kStoreName);
  stdfs::rename(previous, placed, error);
  if (error) {
    throw std::runtime_error(text::Format(
        "В папке проекта \"%s\" лежит \"%s\" - прежняя база сведений ЕГРН, оставленная прерванной загрузкой; вернуть "
        "ее на место под именем \"%s\" не удалось: %s. Верните ее сами, затем повторите загрузку.",
        {folder, kPreviousStoreName, kStoreName, error.message()}));
  }
  return text::Format("Загрузка в базу сведений ЕГРН \"%s\" была прервана: прежняя база возвращена на место из файла "
                      "\"%s\", файлы прерванной загрузки в ней не сохранены.",
                      {placed, kPreviousStoreName});
}

TAsideStore::TAsideStore(TdmFib& store)
    : store_(store), folder_(zemdesk::fs::IncludeTrailingDelimiter(store.dbPath)) {
  std::error_code error;
  if (!IsProjectDatabase(store_.dbName) || !stdfs::is_directory(folder_, error)) return;
  const TStoreHold hold(store_);
  RefuseOtherThanFile(folder_, kStoreName);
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
