/*
 * Turns the engine's refusal to open a database into one Russian message that ends with what to
 * do. Causes are tried in a fixed order: file in use, system error, wrong format, damage, then a
 * general sentence. The first match wins, so that order decides the message when the status holds
 * several codes.
 */
#include "platform/firebird/attach_refusal.h"

#include <firebird/Interface.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/firebird/engine_guard.h"

namespace zemdesk::firebird {

namespace {

// Searches the whole list, since a telling code may stand behind the main one.
bool Has(const TEngineRefusal& refusal, std::initializer_list<long> codes) {
  return std::any_of(codes.begin(), codes.end(), [&refusal](long code) {
    return std::find(refusal.codes.begin(), refusal.codes.end(), code) != refusal.codes.end();
  });
}

// A file the system would not open for the engine.
std::string UnopenedFile(const std::string& quoted, int error) {
  switch (error) {
    case ENOENT:
      return "Файла базы данных " + quoted + " нет. Проверьте, что он на месте, затем повторите.";
    case EACCES:
    case EPERM:
      return "Файл базы данных " + quoted + " нельзя открыть: нет права на чтение и запись в него. Разрешите их, "
             "затем повторите.";
    case EROFS:
      return "Базу данных " + quoted + " нельзя открыть для записи: она лежит на файловой системе, доступной только "
             "для чтения. Перенесите ее на диск, доступный для записи, затем повторите.";
    default:
      return "Файл базы данных " + quoted + " не открыт: " + std::strerror(error) + ". Проверьте диск, затем повторите.";
  }
}

}  // namespace

std::string AttachRefusal(const std::string& path, const TEngineRefusal& refusal) {
  const std::string quoted = "\"" + path + "\"";
  if (Has(refusal, {isc_already_opened, isc_lock_timeout})) {
    // The look comes after the refusal, so the other program may have closed the file by now; an
    // empty answer falls back to the general words.
    const std::string holder = OpenedBy(path);
    return "База данных " + quoted + " открыта " + (holder.empty() ? std::string("другой программой") : holder) +
           ", которая не дает открыть ее другим. Закройте базу в той программе, затем повторите.";
  }
  // Both are needed: an I/O code with systemError 0 has no errno to explain, so it passes to the
  // checks below and, if none fits, to the general sentence.
  if (refusal.systemError != 0 && Has(refusal, {isc_io_error})) return UnopenedFile(quoted, refusal.systemError);
  if (Has(refusal, {isc_bad_db_format, isc_wrong_ods})) {
    return "Файл " + quoted + " - не база данных, которую открывает эта программа (или база другой версии). Выберите "
           "верный файл, затем повторите.";
  }
  if (Has(refusal, {isc_db_corrupt, isc_bug_check})) {
    return "База данных " + quoted + " повреждена и не открывается. Восстановите ее из резервной копии или начните "
           "заново, затем повторите.";
  }
  // No known code matched, so the engine's own text is included as the clue to the cause.
  return "База данных " + quoted + " не открыта: ядро базы данных отказало (" + refusal.text +
         "). Проверьте файл базы, затем повторите.";
}

}  // namespace zemdesk::firebird
