// Shows a finished document to the user: the program named by the environment variable
// ZEMDESK_OPEN_COMMAND (default "xdg-open") is started on the file and left running. The command
// is split into words at blanks and started directly with the file as its last argument, never
// through a shell, so no file name can change what runs.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zemdesk::office {

class TOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The argument vector that opens `path`: the command's words, then the path.
std::vector<std::string> OpenCommandLine(const std::string& path);

// Starts the opener on the file and returns without waiting for it; the started process is
// remembered, so OpenerProcessRunning tells while it runs. Throws TOpenError when the program
// cannot be started.
void OpenDocument(const std::string& path);

// Tests put a recorder here so that no program is ever started; an empty hook restores the
// default. Returns the previous hook.
using TOpenHook = std::function<void(const std::vector<std::string>& argv)>;
TOpenHook SetOpenHook(TOpenHook hook);

}  // namespace zemdesk::office
