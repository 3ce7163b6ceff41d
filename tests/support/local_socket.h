// Sockets of the test servers: on 127.0.0.1 only, at a port the system picks.
#pragma once

namespace zdtest {

// A TCP socket bound to 127.0.0.1; `port` gets the port it took. Throws when it cannot bind.
int BindLocal(int& port);

// The same, listening with `backlog` connections queued.
int ListenLocal(int& port, int backlog);

}  // namespace zdtest
