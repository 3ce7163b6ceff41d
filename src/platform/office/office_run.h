// A run of the office program that is waited for as long as it works: a big document on a busy
// machine may take many minutes, so no time is set for the work itself. A program that uses no
// processor time for a while (a minute, or the seconds the environment variable
// ZEMDESK_OFFICE_IDLE_SECONDS gives) has hung: it is stopped then.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zemdesk::process {
class TGroupProcess;
}

namespace zemdesk::office {

// Starts `argv` as RunOffice does, to wait for work handed over later. Throws
// process::TStartError.
std::unique_ptr<process::TGroupProcess> StartWatchedOffice(const std::vector<std::string>& argv, const std::string& tempFolder);

// Runs `argv` (looked up in PATH, its output discarded) in a process group of its own, led by a
// watch that ends the group should the host die first (killed, crashed, ended by a signal), until
// it ends, and returns its exit code; when it and the office programs of the process groups
// `helpers` (those it may hand its work to) hang, stops its group and returns nothing. The
// program's own temporary files go into `tempFolder` (a private folder of the caller's): a stopped
// office leaves them behind. Throws TPdfError when it cannot be started, and process::TStopAsked,
// its group stopped, once a caller that catches the stop signals was asked to stop.
std::optional<int> RunOffice(const std::vector<std::string>& argv, const std::vector<pid_t>& helpers,
                             const std::string& tempFolder);

// What the user is told of the program `program` that hung and was stopped.
std::string HungText(const std::string& program);

}  // namespace zemdesk::office
