// Waits a test makes on something outside its own code: another process, a file that appears, a
// reader of a pipe. Each has a limit far beyond what a loaded machine needs and, past it, fails the
// case it is in, naming what it waited for, rather than hanging until the run is killed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace zdtest {

constexpr std::chrono::seconds kWaitLimit{120};

// Waits until `done()` holds, looking again every few milliseconds; false, with a failure naming
// `what`, when it did not hold within `limit`.
bool WaitUntil(const std::function<bool()>& done, const std::string& what, std::chrono::milliseconds limit = kWaitLimit);

// Waits for child `pid` to end and reaps it: its wait status. Past the limit it is killed and
// reaped, the case fails naming `what`, and there is nothing.
std::optional<int> WaitForChild(pid_t pid, const std::string& what, std::chrono::milliseconds limit = kWaitLimit);

// Makes a named pipe at `path` where code must not read a file; false when it cannot be made. Code
// that opens it for reading would wait for a writer for ever: for as long as the pipe stands there,
// a reader in this process or one it started that waits so fails the case, and is then given a
// writer that writes nothing, so that it reads an empty file and the case goes on to its end.
bool MakePipe(const std::string& path);

}  // namespace zdtest
