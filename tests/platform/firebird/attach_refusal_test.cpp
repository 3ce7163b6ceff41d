// Every refusal code the engine's attach may give, and every system error beneath one, as the
// sentence the user reads: each code the refusals know is a row, so a code mapped to the wrong
// sentence, or left to the engine's own English, shows. A refusal carries its codes in any order
// and several at once: the first sentence that knows one of them speaks.
#include <gtest/gtest.h>

#include <firebird/Interface.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/firebird/attach_refusal.h"
#include "platform/firebird/firebird.h"
#include "support/temp_folder.h"

namespace {

namespace fb = zemdesk::firebird;

// A code no sentence knows.
constexpr long kOtherCode = isc_arith_except;

TEST(AttachRefusalTest, EachCodeAndSystemErrorIsToldInItsOwnSentence) {
  zdtest::TTempFolder folder;
  const std::string path = folder / "EGRN.fdb";
  const std::string q = "\"" + path + "\"";
  const std::string heldOpen = "База данных " + q + " открыта другой программой, которая не дает открыть ее другим. "
                               "Закройте базу в той программе, затем повторите.";
  const std::string notADatabase = "Файл " + q + " - не база данных, которую открывает эта программа (или база другой "
                                   "версии). Выберите верный файл, затем повторите.";
  const std::string damaged = "База данных " + q + " повреждена и не открывается. Восстановите ее из резервной копии "
                              "или начните заново, затем повторите.";
  const std::string noRights = "Файл базы данных " + q + " нельзя открыть: нет права на чтение и запись в него. "
                               "Разрешите их, затем повторите.";
  const std::string engine = "База данных " + q + " не открыта: ядро базы данных отказало (engine's text). Проверьте "
                             "файл базы, затем повторите.";
  const struct {
    const char* name;
    fb::TEngineRefusal refusal;
    std::string told;
  } cases[] = {
      {"already opened", {{isc_already_opened}, 0, "engine's text"}, heldOpen},
      {"the lock time-out", {{isc_lock_timeout}, 0, "engine's text"}, heldOpen},
      {"the lock time-out after another code", {{kOtherCode, isc_lock_timeout}, EIO, "engine's text"}, heldOpen},
      {"no file", {{isc_io_error}, ENOENT, "engine's text"},
       "Файла базы данных " + q + " нет. Проверьте, что он на месте, затем повторите."},
      {"no right to it", {{isc_io_error}, EACCES, "engine's text"}, noRights},
      {"an operation not permitted", {{isc_io_error}, EPERM, "engine's text"}, noRights},
      {"a read-only file system", {{isc_io_error}, EROFS, "engine's text"},
       "Базу данных " + q + " нельзя открыть для записи: она лежит на файловой системе, доступной только для чтения. "
       "Перенесите ее на диск, доступный для записи, затем повторите."},
      {"another system error", {{isc_io_error}, EIO, "engine's text"},
       "Файл базы данных " + q + " не открыт: " + std::strerror(EIO) + ". Проверьте диск, затем повторите."},
      {"the input/output code second", {{kOtherCode, isc_io_error}, ENOENT, "engine's text"},
       "Файла базы данных " + q + " нет. Проверьте, что он на месте, затем повторите."},
      {"an input/output code without a system error", {{isc_io_error}, 0, "engine's text"}, engine},
      {"a system error without the input/output code", {{kOtherCode}, ENOENT, "engine's text"}, engine},
      {"a file of no database format", {{isc_bad_db_format}, 0, "engine's text"}, notADatabase},
      {"a database of another version", {{isc_wrong_ods}, 0, "engine's text"}, notADatabase},
      {"a corrupt database", {{isc_db_corrupt}, 0, "engine's text"}, damaged},
      {"the engine's internal check", {{isc_bug_check}, 0, "engine's text"}, damaged},
      {"a code no sentence knows", {{kOtherCode}, 0, "engine's text"}, engine},
      {"no code at all", {{}, 0, "engine's text"}, engine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fb::AttachRefusal(path, c.refusal), c.told);
  }
}

// A database another program has open is named by that program: here, this one's own engine.
TEST(AttachRefusalTest, TheProgramThatHasTheDatabaseOpenIsNamed) {
  zdtest::TTempFolder folder;
  const std::string path = folder / "EGRN.fdb";
  std::filesystem::copy_file(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", path);
  fb::TFbDatabase open;
  open.Open(path);
  for (const long code : {long{isc_already_opened}, long{isc_lock_timeout}}) {
    SCOPED_TRACE(code);
    const std::string told = fb::AttachRefusal(path, {{code}, 0, "engine's text"});
    EXPECT_EQ(told.rfind("База данных \"" + path + "\" открыта программой \"", 0), 0u) << told;
    EXPECT_NE(told.find("(процесс " + std::to_string(::getpid()) + ", "), std::string::npos) << told;
  }
}

}  // namespace
