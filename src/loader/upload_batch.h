// The upload without a window: the steps of the main window's start, add and upload buttons taken
// on the store itself, its log going to standard output.
#pragma once

#include <string>
#include <vector>

namespace regfeed {

constexpr int kExitLogLost = 3;
// As a shell reports a program a signal ended.
constexpr int kExitStopped = 128;

// Loads `files` into the store of `database` ("Проект.mdb", "Квадра.mdb" or "EGRN.fdb") and
// rebuilds the register layers beside it. Each line of the log goes to standard output as it is
// written. Returns the process's exit code: 0 when the upload ended with the log's closing line
// and without a message, 1 otherwise (each message goes to standard error); kExitLogLost when it
// ended so but its log could not be written (the reader of a pipe went away); kExitStopped plus
// the signal's number when a signal stopped it (CatchStopSignals), with one line on standard
// error saying how far it came.
int UploadWithoutWindow(const std::string& programFolder, const std::string& database,
                        const std::vector<std::string>& files);

}  // namespace regfeed
