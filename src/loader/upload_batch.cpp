#include "loader/upload_batch.h"

#include <algorithm>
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
#include "loader/store_names.h"
#include "loader/upload_action.h"
#include "loader/xml_files.h"
#include "platform/process/stop_signals.h"
#include "platform/text/unicode.h"

namespace regfeed {

namespace {

// What the user is told of an upload a signal stopped: whether it went to its end (the signal came
// while the layers were written, which are never left half done) or stopped before the layers.
std::string StopSentence(int signal, bool closed) {
  const std::string name = zemdesk::process::SignalName(signal);
  if (closed) return "regfeed: получен сигнал " + name + ": загрузка доведена до конца, затем программа остановлена.";
  return "regfeed: загрузка остановлена сигналом " + name + " до записи слоев: слои проекта не изменены, файлы этой "
         "загрузки не загружены.";
}

// How many of `files` (full paths) the list shows loaded.
size_t LoadedFiles(const std::vector<TXmlFileRow>& rows, const std::vector<std::string>& files) {
  return std::count_if(files.begin(), files.end(), [&rows](const std::string& file) {
    return std::any_of(rows.begin(), rows.end(), [&file](const TXmlFileRow& row) {
      return row.State < 0 && zemdesk::text::SameText(row.XmlFile, file);
    });
  });
}

// The files by their paths in quotes, with commas between them.
std::string Listed(const std::vector<std::string>& files) {
  std::string listed;
  for (const std::string& file : files) listed += (listed.empty() ? "\"" : ", \"") + file + "\"";
  return listed;
}

// One run of the batch: the store with its log and messages, taken through the window's steps.
class TBatchUpload {
 public:
  explicit TBatchUpload(const std::string& programFolder) : store_(programFolder) {
    store_.Handle = [this](const std::string& text, const std::string& caption) { Message(text, caption); };
    store_.Log = &log_;
    // Each line reaches the screen as it is written, also where standard output is a pipe: a
    // long upload is never a still screen, and one cut short has shown how far it came.
    store_.Logged = [this](const std::string& line) { Print(line); };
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
    files_ = known;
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
      store_.PreviousAside = IsProjectDatabase(store_.dbName);
    };
    bool connected = false;
    return Handled([this, &connected] { connected = store_.Connect(); }) && connected &&
           Handled([this] { listed_ = ReadXmlFiles(store_).size(); });
  }

  // The add button with the files chosen, the list read again after them.
  bool Add(const std::vector<std::string>& files) {
    if (files.empty()) return true;
    std::vector<std::string> messages;
    const auto readList = [this] { listed_ = ReadXmlFiles(store_).size(); };
    TPreparePass prepare;
    if (ahead_) {
      prepare = [this](std::uint16_t kind, const std::string& path, TPrepareData& data) {
        ahead_->Prepare(kind, path, data);
      };
    }
    const auto add = [&] {
      zemdesk::process::ThrowIfStopAsked();
      messages = AddXmlFiles(store_, files, InitProgress(), UpdateProgress(), readList, prepare);
    };
    if (!Handled(add)) {
      return false;
    }
    for (const std::string& message : messages) Message(message, "Ошибка");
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

  // Ends the store's start and lets the store go; the exit code (see UploadWithoutWindow). A batch
  // of `given` files of which some were not loaded ends its log with how many were and were not:
  // each of those was named with its reason, however far up the log.
  int Finish(size_t given) {
    const bool closed = !log_.empty() && log_.back() == "Импорт завершен.";
    const int stop = zemdesk::process::StopSignal();
    // Counted however the upload ended (one a full disk stopped part way has loaded some), before
    // a new store that loaded nothing is given back.
    const size_t loaded = stop == 0 && !lockLost_ ? LoadedNow() : 0;
    Handled([this, stopped = stop != 0 && !closed] {
      if (!aside_) return;
      // Stopped before its layers were written, the upload keeps none of its loads.
      if (stopped) {
        aside_->GiveBack();
      } else {
        aside_->Settle();
      }
    });
    hold_.reset();
    // A run that lost its lock has named the files to load again as its last word.
    if (stop == 0 && !lockLost_ && loaded < given) {
      store_.WriteLog("Загружено файлов: %d; не загружено: %d.", {loaded, given - loaded});
    }
    if (stop != 0) {
      std::fprintf(stderr, "%s\n", StopSentence(stop, closed).c_str());
      return kExitStopped + stop;
    }
    if (failed_ || !closed) return 1;
    return logLost_ ? kExitLogLost : 0;
  }

 private:
  // How many of the run's files the list shows loaded; none when the list cannot be read (its error
  // was told where it was met).
  size_t LoadedNow() {
    if (!store_.Connection().IsOpen()) return 0;
    try {
      return LoadedFiles(ReadXmlFiles(store_), files_);
    } catch (const std::exception&) {
      return 0;
    }
  }

  // Runs a step as a window's handler does: an error is shown, and the steps after it are not
  // taken. A stop is told once, by Finish.
  bool Handled(const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (const zemdesk::process::TStopAsked&) {
      return false;
    } catch (const TStoreLockLost& e) {
      // Whatever this run wrote is settled by the next holder, the new store of a start dropped:
      // each of its files is to be loaded again.
      lockLost_ = true;
      Message(std::string(e.what()) + " Загрузите снова: " + Listed(files_) + ".", "Ошибка");
      return false;
    } catch (const std::exception& e) {
      Message(e.what(), "Ошибка");
      return false;
    }
  }

  // A line of the log on standard output. Once it cannot be written (its reader went away) the
  // upload goes on to its end without it, and the exit code says so.
  void Print(const std::string& line) {
    if (logLost_) return;
    logLost_ = std::printf("%s\n", line.c_str()) < 0 || std::fflush(stdout) != 0;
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
  // The files of the run that it may load, by their full paths.
  std::vector<std::string> files_;
  TPassShare share_;
  bool failed_ = false;
  bool lockLost_ = false;
  bool logLost_ = false;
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
  return batch.Finish(listed.size());
}

}  // namespace regfeed
