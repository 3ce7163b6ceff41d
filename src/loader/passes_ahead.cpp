/*
 * Prepares the listed files on a worker, in order, so that the add can pick up finished results.
 * Run fills passes_ in step with files_, so one index serves both, and Prepare waits on the worker
 * before reading them.
 */
#include "loader/passes_ahead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "loader/readers.h"

namespace regfeed {

TPassesAhead::TPassesAhead(TdmFib& store, std::vector<std::string> files) : store_(store), files_(std::move(files)) {
  try {
    worker_.emplace([this] { Run(); });
  } catch (const std::system_error&) {
    // Each pass is then made when the add asks for it.
  }
}

// Run checks the flag only between files, so a pass under way is finished first.
TPassesAhead::~TPassesAhead() { stop_ = true; }

void TPassesAhead::Run() {
  for (const std::string& path : files_) {
    if (stop_) break;
    TPass& pass = passes_.emplace_back();
    try {
      pass.kind = DetectXmlType(path);
      PrepareXmlFile(pass.kind, path, store_, pass.data);
    } catch (...) {
      // Kept for the Prepare of this file; the files after it are still processed.
      pass.failure = std::current_exception();
    }
  }
}

void TPassesAhead::Prepare(std::uint16_t kind, const std::string& path, TPrepareData& data) {
  // Without a worker no pass was made ahead.
  if (worker_) worker_->Wait();
  const auto at = std::find(files_.begin(), files_.end(), path);
  const auto index = static_cast<size_t>(at - files_.begin());
  if (index >= passes_.size() || passes_[index].kind != kind) {
    PrepareXmlFile(kind, path, store_, data);
    return;
  }
  const TPass& pass = passes_[index];
  if (pass.failure) std::rethrow_exception(pass.failure);
  // Copied, not moved, since a path listed twice finds the same first pass again.
  data = pass.data;
}

}  // namespace regfeed
