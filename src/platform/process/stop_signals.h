// The signals by which a user or the system asks a program to end (SIGTERM from `kill` or a
// logout, SIGINT from Ctrl+C, SIGQUIT from Ctrl+\, SIGHUP from a closed terminal). Caught, they
// only note the stop:
// the program's work ends at its next point where what it shares (a store, its layers, a lock)
// is whole, instead of wherever the signal finds it.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace zemdesk::process {

// Thrown at a point where work may end once a stop has been asked.
class TStopAsked : public std::runtime_error {
 public:
  explicit TStopAsked(int signal);
  int Signal() const { return signal_; }

 private:
  int signal_;
};

// From here on SIGTERM, SIGINT, SIGQUIT and SIGHUP note the stop, and a closed pipe is ignored
// (IgnoreClosedPipe). The stop signals are blocked in the calling thread and in every thread it
// starts later: called first in main, before any thread starts.
void CatchStopSignals();

// For a program whose work has no point where it may stop (it runs a library's export to its end):
// from here on a thread of its own waits for a stop signal, then runs `last` (what the program must
// not leave behind goes) and ends the program as the signal's default action would. The signals
// are not blocked, so the programs this one starts get them as ever. Not with CatchStopSignals.
void EndOnStopSignal(std::function<void()> last);

// From here on SIGPIPE is ignored: a reader that went away is a write error the writer tells, not
// the end of the program wherever it writes.
void IgnoreClosedPipe();

// The signal that asked the program to stop; 0 while none did.
int StopSignal();

// Throws TStopAsked once a stop has been asked.
void ThrowIfStopAsked();

// Readable while a stop signal waits to be noted (StopSignal notes it): an event loop watches it.
// -1 before CatchStopSignals.
int StopDescriptor();

// Notes a stop as a signal does; the first one asked is kept.
void AskStop(int signal);

// Forgets the stop asked: the next run of the work in this process starts afresh.
void ForgetStop();

// The signal's name as a user's shell shows it ("SIGTERM").
std::string SignalName(int signal);

}  // namespace zemdesk::process
