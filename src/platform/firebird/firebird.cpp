#include "platform/firebird/firebird.h"

#include <dlfcn.h>
#include <firebird/Interface.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string_view>
#include <utility>

#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "platform/firebird/attach_refusal.h"
#include "platform/firebird/engine_guard.h"
#include "platform/fs/lock_wait.h"
#include "platform/threads/worker_thread.h"

namespace zemdesk::firebird {

namespace {

using Firebird::FbException;
using Firebird::IMaster;
using Firebird::IStatus;
using Firebird::ThrowStatusWrapper;

constexpr unsigned kUtf8CharSet = 4;
constexpr const char* kIcuAliasName = "libicuuc.so.5";
constexpr unsigned kWin1251CharSet = 52;
constexpr size_t kLongestText = 32765;  // the engine's limit for a VARCHAR value
// ISC dates count days from 17 November 1858; the store's dates from 30 December 1899.
constexpr int kIscDateShift = 15018;

IMaster* Master() { return Firebird::fb_get_master_interface(); }

std::string StatusText(IStatus* status) {
  char buffer[2048] = {};
  Master()->getUtilInterface()->formatStatus(buffer, sizeof buffer, status);
  return buffer;
}

std::string Utf8OfWin1251(std::string_view text);

// The engine's refusal as its status vector gives it.
TEngineRefusal Refusal(IStatus* status) {
  TEngineRefusal refusal;
  refusal.text = StatusText(status);
  for (const intptr_t* item = status->getErrors(); *item != isc_arg_end;) {
    switch (item[0]) {
      case isc_arg_gds:
        refusal.codes.push_back(static_cast<long>(item[1]));
        break;
      case isc_arg_unix:
        if (refusal.systemError == 0) refusal.systemError = static_cast<int>(item[1]);
        break;
      case isc_arg_cstring:
        ++item;
        break;
      default:
        break;
    }
    item += 2;
  }
  return refusal;
}

// Runs a call of the client interface and turns the engine's failure into TFbError. The engine
// names a statement's columns and values in the attachment's character set: `win1251` for an
// attachment that speaks Windows-1251.
template <typename Fn>
auto Call(Fn&& fn, bool win1251 = false) {
  ThrowStatusWrapper status(Master()->getStatus());
  struct TDispose {
    ThrowStatusWrapper& s;
    ~TDispose() { s.dispose(); }
  } dispose{status};
  try {
    return fn(&status);
  } catch (const FbException& e) {
    const std::string text = StatusText(e.getStatus());
    throw TFbError(win1251 ? Utf8OfWin1251(text) : text);
  }
}

template <typename T>
struct TReleaser {
  void operator()(T* p) const { p->release(); }
};
template <typename T>
using TRef = std::unique_ptr<T, TReleaser<T>>;

// A name beside `path` that no other process writes: several processes may set up the private
// root at once, and each file appears there whole by a rename.
std::filesystem::path PrivateName(const std::filesystem::path& path) {
  return path.string() + "." + std::to_string(getpid()) + ".part";
}

// The per-user folder of the engine's locks and configuration. The engine loads what that
// configuration names, so a folder that someone else owns or may write is never used.
std::filesystem::path PrivateFolder() {
  namespace fs = std::filesystem;
  // The user is told the folder to mend: the engine cannot start without a place of its own there.
  const auto refuse = [](const std::string& temp, int error) {
    return TFbError("Во временной папке \"" + temp + "\" нельзя создать рабочую папку базы данных: " +
                    std::strerror(error) + ". Укажите в TMPDIR папку, доступную для записи.");
  };
  std::error_code tempError;
  const fs::path tempFolder = fs::temp_directory_path(tempError);
  if (tempError) {
    const char* named = getenv("TMPDIR");
    throw refuse(named ? named : "", tempError.value());
  }
  const fs::path folder = tempFolder / ("zemdesk-firebird-" + std::to_string(getuid()));
  mkdir(folder.c_str(), 0700);
  struct stat info {};
  if (lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
      (info.st_mode & (S_IWGRP | S_IWOTH)) == 0) {
    return folder;
  }
  std::string fresh = (tempFolder / "zemdesk-firebird-XXXXXX").string();
  if (!mkdtemp(fresh.data())) throw refuse(tempFolder.string(), errno);
  return fresh;
}

// The alias travels with the program that loads the store: it lies beside the executable in the
// program folder, so a folder copied elsewhere keeps it. Programs run from the build tree (the GIS
// stand-in, the tests) take the copy the build made.
std::string IcuAliasPath() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path beside = executable.parent_path() / kIcuAliasName;
  if (!error && std::filesystem::is_regular_file(beside, error)) return beside.string();
  return ZEMDESK_FIREBIRD_ICU_ALIAS;
}

}  // namespace

void PrepareEmbeddedEngine() {
  static std::once_flag once;
  std::call_once(once, [] {
    namespace fs = std::filesystem;
    // Loaded for good: the engine's first look for ICU finds it among the loaded libraries, in
    // place of a search through every library folder for each version it knows. Without it the
    // engine finds the installed ICU all the same, only later.
    dlopen(IcuAliasPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    const fs::path base = PrivateFolder();
    std::error_code ignored;
    if (!getenv("FIREBIRD_LOCK")) {
      fs::create_directories(base / "lock", ignored);
      setenv("FIREBIRD_LOCK", (base / "lock").c_str(), 1);
    }
    if (getenv("FIREBIRD")) return;
    // The engine finds its plugins, messages and character sets beside its configuration, so the
    // private root links them from the installed one and only the configuration is its own.
    const fs::path installed = ZEMDESK_FIREBIRD_ROOT;
    const fs::path root = base / "root";
    fs::create_directories(root, ignored);
    for (const char* name : {"plugins", "firebird.msg", "plugins.conf", "UDF", "lib"}) {
      if (!fs::exists(installed / name) || fs::exists(fs::symlink_status(root / name))) continue;
      fs::create_symlink(installed / name, root / name, ignored);
    }
    // The character-set module is refused through a link: it is copied.
    fs::create_directories(root / "intl", ignored);
    const fs::path intl = root / "intl" / "libfbintl.so";
    if (fs::file_size(intl, ignored) != fs::file_size(installed / "intl" / "libfbintl.so", ignored)) {
      const fs::path part = PrivateName(intl);
      fs::copy_file(installed / "intl" / "libfbintl.so", part, fs::copy_options::overwrite_existing, ignored);
      fs::rename(part, intl, ignored);
    }
    // SuperClassic lets the loader and the GIS link open one store file at the same time.
    const fs::path conf = root / "firebird.conf";
    if (!fs::exists(conf)) {
      const fs::path part = PrivateName(conf);
      std::ofstream(part) << "ServerMode = SuperClassic\n";
      fs::rename(part, conf, ignored);
    }
    setenv("FIREBIRD", root.c_str(), 1);
  });
}

// ---------------------------------------------------------------------------------------------

struct TFbDatabase::TImpl {
  // Taken before the attachment and let go after it.
  std::unique_ptr<TEngineGuard> guard;
  TRef<Firebird::IAttachment> attachment;
  TRef<Firebird::ITransaction> writer;
  TRef<Firebird::ITransaction> reader;
  bool win1251 = false;  // the attachment speaks Windows-1251
};

TFbDatabase::TFbDatabase() : impl_(std::make_unique<TImpl>()) {}

TFbDatabase::~TFbDatabase() {
  try {
    Close();
  } catch (...) {
    // Closing at destruction has nobody to tell.
  }
}

namespace {

TRef<Firebird::ITransaction> StartTransaction(Firebird::IAttachment* attachment, bool readOnly) {
  return Call([&](ThrowStatusWrapper* st) {
    auto* util = Master()->getUtilInterface();
    auto* tpb = util->getXpbBuilder(st, Firebird::IXpbBuilder::TPB, nullptr, 0);
    tpb->insertTag(st, readOnly ? isc_tpb_read : isc_tpb_write);
    tpb->insertTag(st, isc_tpb_read_committed);
    tpb->insertTag(st, isc_tpb_rec_version);
    tpb->insertTag(st, isc_tpb_nowait);
    auto* tra = attachment->startTransaction(st, tpb->getBufferLength(st), tpb->getBuffer(st));
    tpb->dispose();
    return TRef<Firebird::ITransaction>(tra);
  });
}

// The UTF-8 of each Windows-1251 byte as the engine converts it, asked of the engine once per
// process. Texts of Windows-1251 columns cross into the output message as they are stored and are
// turned into UTF-8 by this table: that costs less than the client's conversion of every value
// into a message of UTF-8 texts four bytes a character wide.
struct TCharTable {
  struct TChar {
    char bytes[4];
    unsigned char size;
  };
  TChar chars[256];
  // The table read backwards: the byte of each character of the Basic Multilingual Plane, 0 for
  // none but U+0000 (every character Windows-1251 holds lies in that plane).
  unsigned char byteOf[0x10000];
};

// The character a UTF-8 sequence of at most three bytes begins with at `at`, and its length;
// false for a longer or malformed one.
bool NextChar(std::string_view text, size_t at, unsigned& code, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const auto follows = [&](size_t i) { return at + i < text.size() && (byte(i) & 0xC0) == 0x80; };
  const unsigned first = byte(0);
  if (first < 0x80) {
    code = first, length = 1;
  } else if ((first & 0xE0) == 0xC0 && follows(1)) {
    code = (first & 0x1F) << 6 | (byte(1) & 0x3F), length = 2;
  } else if ((first & 0xF0) == 0xE0 && follows(1) && follows(2)) {
    code = (first & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), length = 3;
  } else {
    return false;
  }
  return true;
}

const TCharTable* AskWin1251Table(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction) {
  static const char* const kSql =
      "with recursive b (n) as (select 0 from rdb$database union all select n + 1 from b where n < 255) "
      "select cast(n as integer), cast(cast(ascii_char(n) as char(1) character set win1251) as varchar(4) character set utf8) from b";
  auto table = std::make_unique<TCharTable>();
  int answered = 0;
  Call([&](ThrowStatusWrapper* st) {
    TRef<Firebird::IStatement> statement(attachment->prepare(st, transaction, 0, kSql, 3, 0));
    // The characters come in UTF-8 whatever character set the attachment speaks.
    TRef<Firebird::IMessageMetadata> described(statement->getOutputMetadata(st));
    TRef<Firebird::IMetadataBuilder> builder(described->getBuilder(st));
    builder->setCharSet(st, 1, kUtf8CharSet);
    builder->setLength(st, 1, 16);
    TRef<Firebird::IMessageMetadata> meta(builder->getMetadata(st));
    std::vector<unsigned char> row(meta->getMessageLength(st));
    const unsigned numberAt = meta->getOffset(st, 0), textAt = meta->getOffset(st, 1);
    TRef<Firebird::IResultSet> cursor(statement->openCursor(st, transaction, nullptr, nullptr, meta.get(), 0));
    while (cursor->fetchNext(st, row.data()) == IStatus::RESULT_OK) {
      int number = 0;
      unsigned short size = 0;
      std::memcpy(&number, row.data() + numberAt, sizeof number);
      std::memcpy(&size, row.data() + textAt, sizeof size);
      if (number < 0 || number > 255 || size == 0 || size > 4) continue;
      TCharTable::TChar& c = table->chars[number];
      std::memcpy(c.bytes, row.data() + textAt + sizeof size, size);
      c.size = static_cast<unsigned char>(size);
      ++answered;
    }
    cursor->close(st);
    cursor.release();
    return 0;
  });
  // A byte the engine would not convert leaves the conversion to the engine.
  if (answered != 256) return nullptr;
  std::memset(table->byteOf, 0, sizeof table->byteOf);
  for (int byte = 255; byte >= 0; --byte) {
    const TCharTable::TChar& c = table->chars[byte];
    unsigned code = 0;
    size_t length = 0;
    if (NextChar({c.bytes, c.size}, 0, code, length) && length == c.size) {
      table->byteOf[code] = static_cast<unsigned char>(byte);
    }
  }
  return table.release();
}

// The table once asked; null when the engine could not give it whole.
const TCharTable* Win1251Table(Firebird::IAttachment* attachment = nullptr, Firebird::ITransaction* transaction = nullptr) {
  static std::once_flag once;
  static std::atomic<const TCharTable*> table = nullptr;
  if (attachment) {
    std::call_once(once, [&] {
      try {
        table = AskWin1251Table(attachment, transaction);
      } catch (const TFbError&) {
        table = nullptr;
      }
    });
  }
  return table;
}

// A call into the engine that may not end by itself: `overdue` runs on a thread of its own once
// the call has lasted `limit`, unless it ended before.
class TOverdueCall {
 public:
  TOverdueCall(std::chrono::milliseconds limit, std::function<void()> overdue)
      : limit_(limit), overdue_(std::move(overdue)), watch_([this] { Watch(); }) {}
  ~TOverdueCall() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      over_ = true;
    }
    changed_.notify_all();
  }
  TOverdueCall(const TOverdueCall&) = delete;
  TOverdueCall& operator=(const TOverdueCall&) = delete;

 private:
  void Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, limit_, [this] { return over_; })) overdue_();
  }

  const std::chrono::milliseconds limit_;
  const std::function<void()> overdue_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool over_ = false;
  // Started last, once what it reads is set up; waited for first.
  zemdesk::TWorkerThread watch_;
};

std::string LockFolder() {
  const char* folder = getenv("FIREBIRD_LOCK");
  return folder ? folder : "";
}

// The engine takes a lock of its own (a file of its lock folder) as it starts and as it ends in a
// process: an attach waits, without a word, while another program of this user holds it. The wait
// is told once it has lasted as long as a wait for a store's lock before it is told.
TOverdueCall EngineWaitNotice() {
  return TOverdueCall(zemdesk::fs::TLockWait{}.tellAfter, [] {
    std::fprintf(stderr,
                 "Движок базы данных ждет свою блокировку в папке \"%s\": ее держит другая программа этого "
                 "пользователя, которая запускает или завершает движок.\n",
                 LockFolder().c_str());
  });
}

// The engine's end in a process (the last detach of a database, the shutdown) can spin for ever
// (seen while another program of the user starts the engine) holding the lock that every program
// of the user needs to start it. What the program committed is in the file by then: past the limit
// the process ends at once, and the system lets the engine's locks go.
constexpr std::chrono::seconds kEngineEndLimit{30};
constexpr int kEngineEndExitCode = 1;

TOverdueCall BoundedEngineEnd() {
  return TOverdueCall(kEngineEndLimit, [] {
    std::fprintf(stderr,
                 "Движок базы данных не завершил работу за %lld с (папка блокировок \"%s\"): программа завершена, "
                 "сохраненное в базе осталось в ней.\n",
                 static_cast<long long>(kEngineEndLimit.count()), LockFolder().c_str());
    _exit(kEngineEndExitCode);
  });
}

// At the process's exit every attachment still open (the GUI library ends the process with exit()
// when its display goes away, past the program's own closing) is shut down here, before the
// engine's own exit handlers, and within the limit of the engine's end.
void ShutdownAtExit() {
  const TOverdueCall bounded = BoundedEngineEnd();
  fb_shutdown(static_cast<unsigned>(std::chrono::milliseconds(kEngineEndLimit).count()), fb_shutrsn_app_stopped);
}

// The engine puts handlers of its own on the signals that ask a process to end when it starts:
// on SIGTERM it shuts every attachment down under the program's feet. The program decides how it
// ends, so the handlers it had before the engine started are put back.
class TSignalsKept {
 public:
  TSignalsKept() {
    for (size_t i = 0; i < std::size(kKept); ++i) sigaction(kKept[i], nullptr, &before_[i]);
  }
  ~TSignalsKept() {
    for (size_t i = 0; i < std::size(kKept); ++i) sigaction(kKept[i], &before_[i], nullptr);
  }
  TSignalsKept(const TSignalsKept&) = delete;
  TSignalsKept& operator=(const TSignalsKept&) = delete;

 private:
  static constexpr int kKept[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGPIPE};
  struct sigaction before_[std::size(kKept)] {};
};

}  // namespace

void TFbDatabase::Open(const std::string& path, TFbCharSet charSet) {
  Close();
  PrepareEmbeddedEngine();
  const bool win1251 = charSet == TFbCharSet::Win1251;
  auto guard = std::make_unique<TEngineGuard>(path);
  const TSignalsKept kept;
  impl_->attachment = Call([&](ThrowStatusWrapper* st) {
    auto* util = Master()->getUtilInterface();
    auto* dpb = util->getXpbBuilder(st, Firebird::IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(st, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(st, isc_dpb_lc_ctype, win1251 ? "WIN1251" : "UTF8");
    TRef<Firebird::IProvider> provider(Master()->getDispatcher());
    const TOverdueCall notice = EngineWaitNotice();
    try {
      auto* att = provider->attachDatabase(st, path.c_str(), dpb->getBufferLength(st), dpb->getBuffer(st));
      dpb->dispose();
      return TRef<Firebird::IAttachment>(att);
    } catch (const FbException& e) {
      dpb->dispose();
      throw TFbError(AttachRefusal(path, Refusal(e.getStatus())));
    }
  });
  // Registered once the engine has started, so that it runs before the engine's own handlers.
  static std::once_flag shutdownRegistered;
  std::call_once(shutdownRegistered, [] { std::atexit(ShutdownAtExit); });
  impl_->guard = std::move(guard);
  impl_->writer = StartTransaction(impl_->attachment.get(), false);
  impl_->reader = StartTransaction(impl_->attachment.get(), true);
  Win1251Table(impl_->attachment.get(), impl_->reader.get());
  // Without the table of the characters no statement could be written in Windows-1251: the
  // engine converts the texts then.
  if (win1251 && !Win1251Table()) return Open(path, TFbCharSet::Utf8);
  impl_->win1251 = win1251;
  path_ = path;
}

void TFbDatabase::Close() {
  if (!impl_->attachment) return;
  // Let go last, once the attachment is gone whatever its end.
  const std::unique_ptr<TEngineGuard> guard = std::move(impl_->guard);
  // Whatever happens below, the handles are given up.
  TRef<Firebird::ITransaction> writer = std::move(impl_->writer);
  TRef<Firebird::ITransaction> reader = std::move(impl_->reader);
  TRef<Firebird::IAttachment> attachment = std::move(impl_->attachment);
  Call([&](ThrowStatusWrapper* st) {
    if (writer) writer->commit(st), writer.release();
    if (reader) reader->commit(st), reader.release();
    const TOverdueCall bounded = BoundedEngineEnd();
    attachment->detach(st);
    attachment.release();
    return 0;
  });
}

bool TFbDatabase::IsOpen() const { return impl_->attachment != nullptr; }

void TFbDatabase::Commit() {
  Call([&](ThrowStatusWrapper* st) {
    impl_->writer->commitRetaining(st);
    return 0;
  });
}

void TFbDatabase::Rollback() {
  Call([&](ThrowStatusWrapper* st) {
    impl_->writer->rollbackRetaining(st);
    return 0;
  });
}

// ---------------------------------------------------------------------------------------------

namespace {

// The output message with every column turned into one of TFbValue's kinds; texts of a
// Windows-1251 column stay as they are stored when the table of its characters is known.
TRef<Firebird::IMessageMetadata> CoerceOutput(ThrowStatusWrapper* st, Firebird::IMessageMetadata* original) {
  TRef<Firebird::IMetadataBuilder> builder(original->getBuilder(st));
  const unsigned count = original->getCount(st);
  for (unsigned i = 0; i < count; ++i) {
    const unsigned type = original->getType(st, i);
    const int scale = original->getScale(st, i);
    switch (type) {
      case SQL_TEXT:
      case SQL_VARYING:
        builder->setType(st, i, SQL_VARYING + 1);
        if (original->getCharSet(st, i) == kWin1251CharSet && Win1251Table()) break;
        if (original->getCharSet(st, i) > 1) {
          builder->setCharSet(st, i, kUtf8CharSet);
          builder->setLength(st, i, std::min(original->getLength(st, i) * 4, 32765u));
        }
        break;
      case SQL_SHORT:
      case SQL_LONG:
      case SQL_INT64:
        builder->setType(st, i, (scale < 0 ? SQL_DOUBLE : SQL_INT64) + 1);
        builder->setLength(st, i, 8);
        builder->setScale(st, i, 0);
        break;
      case SQL_FLOAT:
      case SQL_DOUBLE:
      case SQL_D_FLOAT:
        builder->setType(st, i, SQL_DOUBLE + 1);
        builder->setLength(st, i, 8);
        builder->setScale(st, i, 0);
        break;
      case SQL_TYPE_DATE:
      case SQL_BLOB:
        builder->setType(st, i, type + 1);
        break;
      default:
        builder->setType(st, i, SQL_VARYING + 1);
        builder->setCharSet(st, i, kUtf8CharSet);
        builder->setLength(st, i, 256);
        break;
    }
  }
  return TRef<Firebird::IMessageMetadata>(builder->getMetadata(st));
}

TFbColumnType DeclaredType(ThrowStatusWrapper* st, Firebird::IMessageMetadata* meta, unsigned i) {
  TFbColumnType t;
  const int scale = meta->getScale(st, i);
  switch (meta->getType(st, i) & ~1u) {
    case SQL_TEXT:
    case SQL_VARYING: {
      // WIN1251 and the other one-byte sets give characters; UTF8 four bytes each.
      const unsigned bytes = meta->getLength(st, i);
      t.kind = TFbColumnType::Text;
      t.length = meta->getCharSet(st, i) == kUtf8CharSet ? bytes / 4 : bytes;
      break;
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
      const unsigned type = meta->getType(st, i) & ~1u;
      t.kind = scale < 0 ? TFbColumnType::Decimal : TFbColumnType::Integer;
      t.precision = type == SQL_SHORT ? 4 : type == SQL_LONG ? 9 : 18;
      t.scale = static_cast<unsigned>(-std::min(scale, 0));
      break;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
      t.kind = TFbColumnType::Float;
      break;
    case SQL_TYPE_DATE:
      t.kind = TFbColumnType::Date;
      break;
    case SQL_BLOB:
      t.kind = TFbColumnType::Blob;
      break;
    default:
      break;
  }
  return t;
}

std::string ReadBlob(ThrowStatusWrapper* st, Firebird::IAttachment* att, Firebird::ITransaction* tra, ISC_QUAD id) {
  TRef<Firebird::IBlob> blob(att->openBlob(st, tra, &id, 0, nullptr));
  std::string bytes;
  char chunk[16384];
  for (;;) {
    unsigned got = 0;
    const int rc = blob->getSegment(st, sizeof chunk, chunk, &got);
    if (rc == IStatus::RESULT_NO_DATA) break;
    bytes.append(chunk, got);
  }
  blob->close(st);
  blob.release();
  return bytes;
}

ISC_QUAD WriteBlob(ThrowStatusWrapper* st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const std::string& bytes) {
  ISC_QUAD id{};
  TRef<Firebird::IBlob> blob(att->createBlob(st, tra, &id, 0, nullptr));
  for (size_t at = 0; at < bytes.size(); at += 16384) {
    const size_t n = std::min<size_t>(16384, bytes.size() - at);
    blob->putSegment(st, static_cast<unsigned>(n), bytes.data() + at);
  }
  blob->close(st);
  blob.release();
  return id;
}

bool ToWin1251(std::string_view text, std::string& bytes, size_t& at);

// What a parameter's value asks of the input message: its SQL type and, for a text, its length.
struct TParamShape {
  unsigned type = 0;
  unsigned length = 0;
};

TParamShape ShapeOf(const TFbValue& v, std::string_view text) {
  if (std::holds_alternative<std::string>(v)) {
    if (text.size() > kLongestText) throw TFbError("Text parameter longer than " + std::to_string(kLongestText) + " bytes");
    return {SQL_VARYING, std::max<unsigned>(1, static_cast<unsigned>(text.size()))};
  }
  if (std::holds_alternative<std::int64_t>(v)) return {SQL_INT64, 8};
  if (std::holds_alternative<double>(v)) return {SQL_DOUBLE, 8};
  if (std::holds_alternative<TFbBlob>(v)) return {SQL_BLOB, sizeof(ISC_QUAD)};
  if (std::holds_alternative<TFbDate>(v)) return {SQL_TYPE_DATE, sizeof(ISC_DATE)};
  return {SQL_VARYING, 1};
}

// The engine's own refusal of a text with a character that a Windows-1251 column cannot hold, as
// it words it when it converts such a value of a UTF-8 attachment.
TFbError Untransliterable() {
  const ISC_STATUS errors[] = {isc_arg_gds, isc_arith_except, isc_arg_gds, isc_transliteration_failed, isc_arg_end};
  IStatus* status = Master()->getStatus();
  status->setErrors(errors);
  TFbError error(StatusText(status));
  status->dispose();
  return error;
}

// The input message of a statement, kept from run to run while the values still fit it: texts
// are given room beyond their length, so that the next value of another length fits too.
// An attachment that speaks Windows-1251 is sent the texts in it, so the engine converts none.
// The engine takes a parameter in the attachment's character set whatever the column's is, so a
// text with a character Windows-1251 lacks is refused here as the engine refuses it.
struct TInputMessage {
  TRef<Firebird::IMessageMetadata> meta;
  std::vector<unsigned char> buffer;
  std::vector<TParamShape> shapes;
  std::vector<unsigned> offsets, nullOffsets;
  unsigned charSet = kUtf8CharSet;  // of the texts: the attachment's
  // Of the current run: the shape of each value and the bytes of each text.
  std::vector<TParamShape> wanted;
  std::vector<std::string> converted;
  std::vector<std::string_view> texts;

  void Shape(const std::vector<TFbValue>& params, bool win1251) {
    wanted.resize(params.size());
    converted.resize(params.size());
    texts.assign(params.size(), {});
    for (size_t i = 0; i < params.size(); ++i) {
      if (const auto* s = std::get_if<std::string>(&params[i])) {
        size_t at = 0;
        if (win1251 && !ToWin1251(*s, converted[i], at)) throw Untransliterable();
        texts[i] = win1251 ? std::string_view(converted[i]) : std::string_view(*s);
      }
      wanted[i] = ShapeOf(params[i], texts[i]);
    }
  }

  bool Fits() const {
    if (!meta || shapes.size() != wanted.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i) {
      const TParamShape& shape = wanted[i];
      if (shape.type != shapes[i].type || shape.length > shapes[i].length) return false;
    }
    return true;
  }

  void Describe(ThrowStatusWrapper* st) {
    const auto count = static_cast<unsigned>(wanted.size());
    TRef<Firebird::IMetadataBuilder> builder(Master()->getMetadataBuilder(st, count));
    shapes.clear();
    for (unsigned i = 0; i < count; ++i) {
      TParamShape shape = wanted[i];
      if (shape.type == SQL_VARYING) shape.length = std::min<unsigned>(kLongestText, (shape.length + 63) / 64 * 64);
      builder->setType(st, i, shape.type + 1);
      builder->setScale(st, i, 0);
      builder->setLength(st, i, shape.length);
      if (shape.type == SQL_VARYING) builder->setCharSet(st, i, charSet);
      if (shape.type == SQL_BLOB) builder->setSubType(st, i, 0);
      shapes.push_back(shape);
    }
    meta.reset(builder->getMetadata(st));
    buffer.assign(meta->getMessageLength(st), 0);
    offsets.resize(count);
    nullOffsets.resize(count);
    for (unsigned i = 0; i < count; ++i) {
      offsets[i] = meta->getOffset(st, i);
      nullOffsets[i] = meta->getNullOffset(st, i);
    }
  }

  void Fill(ThrowStatusWrapper* st, Firebird::IAttachment* att, Firebird::ITransaction* tra,
            const std::vector<TFbValue>& params, bool win1251) {
    if (params.empty()) return;
    win1251 = win1251 && Win1251Table();
    Shape(params, win1251);
    charSet = win1251 ? kWin1251CharSet : kUtf8CharSet;
    if (!Fits()) Describe(st);
    for (size_t i = 0; i < params.size(); ++i) {
      unsigned char* at = buffer.data() + offsets[i];
      const TFbValue& v = params[i];
      const short isNull = std::holds_alternative<std::monostate>(v) ? -1 : 0;
      std::memcpy(buffer.data() + nullOffsets[i], &isNull, sizeof isNull);
      if (std::holds_alternative<std::string>(v)) {
        const auto len = static_cast<unsigned short>(texts[i].size());
        std::memcpy(at, &len, sizeof len);
        std::memcpy(at + sizeof len, texts[i].data(), texts[i].size());
      } else if (const auto* n = std::get_if<std::int64_t>(&v)) {
        std::memcpy(at, n, sizeof *n);
      } else if (const auto* d = std::get_if<double>(&v)) {
        std::memcpy(at, d, sizeof *d);
      } else if (const auto* b = std::get_if<TFbBlob>(&v)) {
        const ISC_QUAD id = WriteBlob(st, att, tra, b->bytes);
        std::memcpy(at, &id, sizeof id);
      } else if (const auto* date = std::get_if<TFbDate>(&v)) {
        const ISC_DATE days = static_cast<ISC_DATE>(date->days) + kIscDateShift;
        std::memcpy(at, &days, sizeof days);
      }
    }
  }

  Firebird::IMessageMetadata* Meta(const std::vector<TFbValue>& params) const { return params.empty() ? nullptr : meta.get(); }
  void* Data(const std::vector<TFbValue>& params) { return params.empty() ? nullptr : buffer.data(); }
};

// Where a column of the output message lies and how it is read.
struct TOutputColumn {
  unsigned type = 0, offset = 0, nullOffset = 0;
  bool win1251 = false;  // a text as stored, turned into UTF-8 by the table
};

std::vector<TOutputColumn> OutputColumns(ThrowStatusWrapper* st, Firebird::IMessageMetadata* meta) {
  std::vector<TOutputColumn> columns(meta->getCount(st));
  for (unsigned i = 0; i < columns.size(); ++i) {
    columns[i].type = meta->getType(st, i) & ~1u;
    columns[i].offset = meta->getOffset(st, i);
    columns[i].nullOffset = meta->getNullOffset(st, i);
    columns[i].win1251 = columns[i].type == SQL_VARYING && meta->getCharSet(st, i) == kWin1251CharSet;
  }
  return columns;
}

std::string Utf8OfWin1251(std::string_view text) {
  const TCharTable& table = *Win1251Table();
  std::string utf8(text.size() * sizeof(TCharTable::TChar::bytes), '\0');
  size_t at = 0;
  for (const char byte : text) {
    const TCharTable::TChar& c = table.chars[static_cast<unsigned char>(byte)];
    std::memcpy(utf8.data() + at, c.bytes, c.size);
    at += c.size;
  }
  utf8.resize(at);
  return utf8;
}

// Puts the Windows-1251 of a UTF-8 text into `bytes`, by the table read backwards; false, with
// `at` at the character, when Windows-1251 has none for one of them.
bool ToWin1251(std::string_view text, std::string& bytes, size_t& at) {
  const TCharTable& table = *Win1251Table();
  bytes.resize(text.size());
  size_t size = 0;
  for (at = 0; at < text.size();) {
    unsigned code = 0;
    size_t length = 0;
    if (!NextChar(text, at, code, length) || (code != 0 && table.byteOf[code] == 0)) return false;
    bytes[size++] = static_cast<char>(table.byteOf[code]);
    at += length;
  }
  bytes.resize(size);
  return true;
}

// The Windows-1251 of a statement's text.
std::string Win1251OfUtf8(std::string_view text) {
  std::string bytes;
  size_t at = 0;
  if (!ToWin1251(text, bytes, at)) {
    throw TFbError("Windows-1251 has no character for the text at " + std::to_string(at) + " of: " + std::string(text));
  }
  return bytes;
}

TFbValue ReadColumn(ThrowStatusWrapper* st, Firebird::IAttachment* att, Firebird::ITransaction* tra,
                    const TOutputColumn& column, const unsigned char* buffer) {
  if (*reinterpret_cast<const short*>(buffer + column.nullOffset)) return std::monostate{};
  const unsigned char* at = buffer + column.offset;
  switch (column.type) {
    case SQL_VARYING: {
      unsigned short len = 0;
      std::memcpy(&len, at, sizeof len);
      if (column.win1251) return Utf8OfWin1251({reinterpret_cast<const char*>(at + sizeof len), len});
      return std::string(reinterpret_cast<const char*>(at + sizeof len), len);
    }
    case SQL_INT64: {
      std::int64_t n = 0;
      std::memcpy(&n, at, sizeof n);
      return n;
    }
    case SQL_DOUBLE: {
      double d = 0;
      std::memcpy(&d, at, sizeof d);
      return d;
    }
    case SQL_TYPE_DATE: {
      ISC_DATE days = 0;
      std::memcpy(&days, at, sizeof days);
      return TFbDate{static_cast<double>(days - kIscDateShift)};
    }
    case SQL_BLOB: {
      ISC_QUAD id{};
      std::memcpy(&id, at, sizeof id);
      return TFbBlob{ReadBlob(st, att, tra, id)};
    }
    default:
      return std::monostate{};
  }
}

}  // namespace

struct TFbQuery::TImpl {
  TFbDatabase& database;
  Firebird::ITransaction* transaction;
  TRef<Firebird::IStatement> statement;
  TRef<Firebird::IResultSet> cursor;
  TRef<Firebird::IMessageMetadata> output;  // coerced to the types TFbValue holds
  std::vector<TOutputColumn> columns;  // of `output`
  std::vector<unsigned char> outBuffer;
  std::vector<std::string> names;
  std::vector<TFbColumnType> types;
  std::vector<TFbValue> params;
  TInputMessage input;

  bool Win1251() const { return database.impl_->win1251; }
};

TFbQuery::TFbQuery(TFbDatabase& database, const std::string& sql, bool readOnly)
    : impl_(new TImpl{database, nullptr, {}, {}, {}, {}, {}, {}, {}, {}, {}}) {
  if (!database.IsOpen()) throw TFbError("The database is not open");
  impl_->transaction = readOnly ? database.impl_->reader.get() : database.impl_->writer.get();
  const bool win1251 = impl_->Win1251();
  const std::string text = win1251 ? Win1251OfUtf8(sql) : sql;
  Call([&](ThrowStatusWrapper* st) {
    impl_->statement.reset(database.impl_->attachment->prepare(st, impl_->transaction, 0, text.c_str(), 3,
                                                               Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    TRef<Firebird::IMessageMetadata> original(impl_->statement->getOutputMetadata(st));
    if (original->getCount(st) == 0) return 0;
    impl_->output = CoerceOutput(st, original.get());
    impl_->columns = OutputColumns(st, impl_->output.get());
    impl_->outBuffer.assign(impl_->output->getMessageLength(st), 0);
    for (unsigned i = 0; i < original->getCount(st); ++i) {
      const char* alias = original->getAlias(st, i);
      impl_->names.push_back(win1251 ? Utf8OfWin1251(alias) : alias);
      impl_->types.push_back(DeclaredType(st, original.get(), i));
    }
    return 0;
  }, win1251);
}

TFbQuery::~TFbQuery() {
  try {
    Close();
  } catch (...) {
    // A cursor that fails to close at destruction has nobody to tell.
  }
}

void TFbQuery::SetParam(size_t index, TFbValue value) {
  if (impl_->params.size() <= index) impl_->params.resize(index + 1);
  impl_->params[index] = std::move(value);
}

void TFbQuery::SetParams(std::vector<TFbValue> values) { impl_->params = std::move(values); }

void TFbQuery::ExecSQL() {
  Close();
  auto* att = impl_->database.impl_->attachment.get();
  Call([&](ThrowStatusWrapper* st) {
    TInputMessage& in = impl_->input;
    in.Fill(st, att, impl_->transaction, impl_->params, impl_->Win1251());
    impl_->statement->execute(st, impl_->transaction, in.Meta(impl_->params), in.Data(impl_->params),
                              impl_->output.get(), impl_->output ? impl_->outBuffer.data() : nullptr);
    return 0;
  }, impl_->Win1251());
  if (impl_->output) TakeRow();
}

void TFbQuery::Open() {
  Close();
  auto* att = impl_->database.impl_->attachment.get();
  Call([&](ThrowStatusWrapper* st) {
    TInputMessage& in = impl_->input;
    in.Fill(st, att, impl_->transaction, impl_->params, impl_->Win1251());
    impl_->cursor.reset(impl_->statement->openCursor(st, impl_->transaction, in.Meta(impl_->params),
                                                     in.Data(impl_->params),
                                                     impl_->output.get(), 0));
    return 0;
  }, impl_->Win1251());
  Fetch();
}

void TFbQuery::Next() {
  if (!eof_) Fetch();
}

void TFbQuery::Fetch() {
  const bool fetched = Call([&](ThrowStatusWrapper* st) {
    return impl_->cursor->fetchNext(st, impl_->outBuffer.data()) == IStatus::RESULT_OK;
  }, impl_->Win1251());
  if (!fetched) {
    eof_ = true;
    row_.clear();
    return;
  }
  TakeRow();
}

void TFbQuery::TakeRow() {
  auto* att = impl_->database.impl_->attachment.get();
  Call([&](ThrowStatusWrapper* st) {
    row_.resize(impl_->columns.size());
    for (size_t i = 0; i < row_.size(); ++i) {
      row_[i] = ReadColumn(st, att, impl_->transaction, impl_->columns[i], impl_->outBuffer.data());
    }
    return 0;
  });
  eof_ = false;
}

void TFbQuery::Close() {
  eof_ = true;
  row_.clear();
  if (!impl_->cursor) return;
  TRef<Firebird::IResultSet> cursor = std::move(impl_->cursor);
  Call([&](ThrowStatusWrapper* st) {
    cursor->close(st);
    cursor.release();
    return 0;
  });
}

size_t TFbQuery::FieldCount() const { return impl_->names.size(); }

std::string TFbQuery::FieldName(size_t index) const { return impl_->names.at(index); }

const TFbColumnType& TFbQuery::FieldType(size_t index) const { return impl_->types.at(index); }

const TFbValue& TFbQuery::Field(size_t index) const {
  if (eof_) throw TFbError("No current row");
  return row_.at(index);
}

const TFbValue& TFbQuery::FieldByName(const std::string& name) const {
  for (size_t i = 0; i < impl_->names.size(); ++i) {
    if (strcasecmp(impl_->names[i].c_str(), name.c_str()) == 0) return Field(i);
  }
  throw TFbError("Field '" + name + "' not found");
}

// ---------------------------------------------------------------------------------------------

namespace {

// The number the text begins with, "." for a fraction whatever the locale; 0 when none (strtod's
// reading without its locale).
double LeadingNumber(const std::string& text) {
  const char* begin = text.c_str();
  const char* end = begin + text.size();
  while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  if (begin != end && *begin == '+') ++begin;
  double number = 0;
  std::from_chars(begin, end, number);
  return number;
}

}  // namespace

bool IsNull(const TFbValue& value) { return std::holds_alternative<std::monostate>(value); }

std::string ValueText(const TFbValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
  if (const auto* b = std::get_if<TFbBlob>(&value)) return b->bytes;
  if (IsNull(value)) return {};
  // Written as "%.15g" of the C locale: the host's locale may use a decimal comma.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, ValueNumber(value), std::chars_format::general, 15);
  return std::string(buffer, written.ptr);
}

double ValueNumber(const TFbValue& value) {
  if (const auto* n = std::get_if<std::int64_t>(&value)) return static_cast<double>(*n);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* date = std::get_if<TFbDate>(&value)) return date->days;
  if (const auto* s = std::get_if<std::string>(&value)) return LeadingNumber(*s);
  return 0;
}

}  // namespace zemdesk::firebird
