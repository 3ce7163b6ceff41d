/*
 * Builds the opener's argument vector and passes it either to an installed hook or to a detached
 * process, whose id is then remembered. The hook is shared by the whole process and guarded by a
 * mutex.
 */
#include "platform/office/document_opener.h"

#include <mutex>

#include "platform/office/command_line.h"
#include "platform/office/opener_processes.h"
#include "platform/process/group_process.h"

namespace zemdesk::office {

namespace {

std::mutex hookMutex;
TOpenHook& Hook() {
  static TOpenHook hook;
  return hook;
}

}  // namespace

std::vector<std::string> OpenCommandLine(const std::string& path) {
  std::vector<std::string> argv = CommandWords("ZEMDESK_OPEN_COMMAND", "xdg-open");
  argv.push_back(path);
  return argv;
}

void OpenDocument(const std::string& path) {
  const std::vector<std::string> argv = OpenCommandLine(path);
  TOpenHook hook;
  {
    // The hook is copied under the lock and called after it is released, so a hook may itself call
    // SetOpenHook without deadlock.
    std::lock_guard lock(hookMutex);
    hook = Hook();
  }
  if (hook) {
    hook(argv);
    return;
  }
  try {
    RememberOpenerProcess(process::StartDetached(argv));
  } catch (const process::TStartError& e) {
    throw TOpenError(e.what());
  }
}

TOpenHook SetOpenHook(TOpenHook hook) {
  std::lock_guard lock(hookMutex);
  TOpenHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace zemdesk::office
