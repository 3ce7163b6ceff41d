#include "loader/upload_batch.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "loader/file_adding.h"
#include "loader/file_refusal.h"
#include "loader/passes_ahead.h"
#include "loader/progress_log.h"
#include "loader/store.h"
#include "loader/store_aside.h"
#include "loader/upload_action.h"
#include "loader/xml_files.h"

namespace regfeed {

namespace {

// One run of the batch: the store with its log and messages, taken through the window's steps.
class TBatchUpload {
 public:
  explicit TBatchUpload(const std::string& programFolder) : store_(programFolder) {
    store_.Handle = [this](const std::string& text, const std::string& caption) { Message(text, caption); };
    store_.Log = &log_;
    // Each line reaches the screen as it is written, also where standard output is a pipe: a
    // long upload is never a still screen, and one cut short has shown how far it came.
    store_.Logged = [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    };
  }

  void Message(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    failed_ = true;
  }

  // The files of a kind the readers take; each other one gets its message. Nobody sees a batch's
  // list, and a row that is never loaded would stay in the store's list for good.
  std::vector<std::string> KnownKinds(const std::vector<std::string>& files) {
    std::vector<std::string> known;
    for (const std::string& file : files) {
      const std::string reason = KindlessReason(file);
      if (reason.empty()) {
        known.push_back(file);
      } else {
        Message(NotLoadedMessage(file, reason), "Ошибка");
      }
    }
    return known;
  }

  // The prepare passes the add will ask for, made while the store opens.
  void PrepareAhead(const std::vector<std::string>& files) {
    if (!files.empty()) ahead_ = std::make_unique<TPassesAhead>(store_, files);
  }

  // The window's start: the named database opened and its list read. The store is the batch's
  // alone from here to its end, so that another upload neither loads its files nor replaces it.
  // The batch is one command: through a project database the previous store is kept aside, so
  // that a file it refuses leaves the store as the command found it.
  bool Open(const std::string& database) {
    store_.NameDatabase(database);
    store_.Starting = [this] {
      hold_.emplace(store_);
      aside_.emplace(store_);
    };
    return store_.Connect() &&
           Handled([this] { listed_ = ReadXmlFiles(store_).size(); });
  }

  // The add button with the files chosen, the list read again after them.
  bool Add(const std::vector<std::string>& files) {
    if (files.empty()) return true;
    std::string failure;
    const auto readList = [this] { listed_ = ReadXmlFiles(store_).size(); };
    TPreparePass prepare;
    if (ahead_) {
      prepare = [this](std::uint16_t kind, const std::string& path, TPrepareData& data) {
        ahead_->Prepare(kind, path, data);
      };
    }
    if (!Handled([&] { failure = AddXmlFiles(store_, files, InitProgress(), UpdateProgress(), readList, prepare); })) {
      return false;
    }
    if (!failure.empty()) Message(failure, "Ошибка");
    return true;
  }

  // The upload button, which the window offers when its list has rows.
  void Upload() {
    if (listed_ == 0) return;
    Handled([this] {
      if (!MI_) MI_ = std::make_unique<zemdesk::TMapInfo>();
      UploadListedFiles(store_, *MI_, InitProgress(), UpdateProgress());
    });
  }

  // Ends the store's start and lets the store go; the exit code.
  int Finish() {
    Handled([this] {
      if (aside_) aside_->Settle();
    });
    hold_.reset();
    return failed_ || log_.empty() || log_.back() != "Импорт завершен." ? 1 : 0;
  }

 private:
  // Runs a step as a window's handler does: an error is shown, and the steps after it are not taken.
  bool Handled(const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (const std::exception& e) {
      Message(e.what(), "Ошибка");
      return false;
    }
  }

  TInitProgress InitProgress() {
    return [this](const std::string& Txt, std::int32_t pc) {
      LogProgressStart(store_, Txt);
      share_.Start(pc);
    };
  }
  // A position (pc from 0 up) is a load pass's: the log shows it where the window has its bar.
  TUpdateProgress UpdateProgress() {
    return [this](const std::string& Txt, bool IsEnd, std::int32_t pc) {
      LogProgressStep(store_, Txt, IsEnd);
      if (const std::string line = pc < 0 ? std::string() : share_.Step(pc); !line.empty()) store_.WriteLog(line);
    };
  }

  std::vector<std::string> log_;
  TPassShare share_;
  bool failed_ = false;
  size_t listed_ = 0;
  // The GIS wrapper outlives the store, as the window's does.
  std::unique_ptr<zemdesk::TMapInfo> MI_;
  TdmFib store_;
  // Refer to the store: gone before it, the previous store settled while the store is held.
  std::optional<TStoreHold> hold_;
  std::optional<TAsideStore> aside_;
  std::unique_ptr<TPassesAhead> ahead_;
};

}  // namespace

int UploadWithoutWindow(const std::string& programFolder, const std::string& database,
                        const std::vector<std::string>& files) {
  TBatchUpload batch(programFolder);
  std::vector<std::string> listed;
  for (const std::string& file : files) listed.push_back(FullPath(file));
  const std::vector<std::string> known = batch.KnownKinds(listed);
  batch.PrepareAhead(known);
  if (batch.Open(database) && batch.Add(known)) batch.Upload();
  return batch.Finish();
}

}  // namespace regfeed
