// Programs the system starts and waits for (the office program, the signer) or hands to the
// user (the document viewer). A program waited for runs in a process group of its own, so that
// stopping it stops whatever it started too.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zemdesk::process {

// A program that could not be started; `error` is the system's errno, 0 when it gave none.
class TStartError : public std::runtime_error {
 public:
  TStartError(const std::string& program, int error);
  int Error() const { return error_; }

 private:
  int error_;
};

struct TStartOptions {
  std::string workFolder;       // empty: the caller's
  bool searchPath = false;      // a bare program name is looked up in PATH
  bool discardStreams = false;  // the program's standard streams go to /dev/null
  // A process of its own leads the program's group and ends it when this host dies before it
  // could (a crash, a kill, a signal): it waits until the host's end of a pipe closes, which no
  // way of dying leaves open. Without it a program waiting for input would outlive its host. The
  // watch is there before the program starts, so no moment is left in which a dying host leaves
  // the program behind; it ends the group too once the program has ended, so that no helper the
  // program left is left running.
  bool watched = false;
  // Not empty: the program's TMPDIR, so that the temporary files it makes and leaves behind when it
  // is stopped go where its caller clears them.
  std::string tempFolder;
};

class TGroupProcess {
 public:
  // Starts `argv` with no descriptor of the caller's but the standard streams inherited; throws
  // TStartError.
  TGroupProcess(const std::vector<std::string>& argv, const TStartOptions& options);
  // A program still running is stopped with its group and reaped.
  ~TGroupProcess();
  TGroupProcess(const TGroupProcess&) = delete;
  TGroupProcess& operator=(const TGroupProcess&) = delete;

  // The exit code (128 + the signal for a program a signal ended), or nothing when the program
  // still runs at `deadline`.
  std::optional<int> WaitUntil(std::chrono::steady_clock::time_point deadline);
  // Asks the group to end with `signal` (the watch does not heed it, so that the program is
  // asked, not killed, and still ends should the host die meanwhile); a program that has not
  // ended by `deadline` is stopped.
  void End(int signal, std::chrono::steady_clock::time_point deadline);
  // Stops the group and reaps the program.
  void Stop();
  // The program's process group (that of its watch when it is watched); 0 once it has ended.
  pid_t Group() const { return running_ ? group_ : 0; }

 private:
  void StartWatch();
  void EndWatch();

  pid_t pid_ = 0;
  pid_t group_ = 0;
  bool running_ = false;
  pid_t watch_ = 0;
  int watchEnd_ = -1;
};

// Starts `argv` (looked up in PATH) for the user, detached from this process: it outlives the
// host and never lingers as its zombie. Returns its process number; throws TStartError.
pid_t StartDetached(const std::vector<std::string>& argv);

}  // namespace zemdesk::process
