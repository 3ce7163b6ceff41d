// A tiny HTTP server on 127.0.0.1 (a port the system picks) that records every request and
// answers each with one fixed reply. It also serves as an HTTP proxy: a request through a proxy
// simply arrives with the absolute URL in its request line.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zdtest {

struct TRecordedRequest {
  std::string requestLine;                     // "GET /path HTTP/1.1"
  std::map<std::string, std::string> headers;  // names in lower case
};

class TLocalHttpServer {
 public:
  TLocalHttpServer();
  ~TLocalHttpServer();
  TLocalHttpServer(const TLocalHttpServer&) = delete;
  TLocalHttpServer& operator=(const TLocalHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path) const;

  void SetReply(int status, std::string body);
  // A reply of its own for requests of one path (the part before any "?"); others keep the
  // fixed reply.
  void SetPathReply(const std::string& path, int status, std::string body);
  // Requests of this path get no answer at all: the connection stays open and silent until the
  // server stops.
  void SetPathSilent(const std::string& path);
  // Requests of this path get `body` in pieces of `piece` bytes, `intervalMs` apart, without a
  // declared length (the end of the body is the end of the connection): a slow or a huge
  // answer. The sending stops when the client goes or the server stops.
  void SetPathStreamed(const std::string& path, std::string body, size_t piece, int intervalMs);
  std::vector<TRecordedRequest> Requests() const;

 private:
  void Serve();
  void Answer(int client);
  struct TStreamed;
  void Stream(int client, const TStreamed& streamed);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<TRecordedRequest> requests_;
  int status_ = 200;
  std::string body_ = "{}";
  std::map<std::string, std::pair<int, std::string>> pathReplies_;
  std::vector<std::string> silentPaths_;
  struct TStreamed {
    std::string body;
    size_t piece = 1;
    int intervalMs = 0;
  };
  std::map<std::string, TStreamed> streamedPaths_;
  std::vector<int> silentClients_;
  std::thread thread_;
};

// A port on 127.0.0.1 that accepts no connection and refuses none: a listener whose queue is
// full, so a new connection attempt waits unanswered until it times out.
class TUnansweredPort {
 public:
  TUnansweredPort();
  ~TUnansweredPort();
  TUnansweredPort(const TUnansweredPort&) = delete;
  TUnansweredPort& operator=(const TUnansweredPort&) = delete;
  std::string Url(const std::string& path) const;

 private:
  int listener_ = -1;
  std::vector<int> queued_;
  int port_ = 0;
};

// A port on 127.0.0.1 on which nothing listens (taken from the system and released again).
int UnusedLocalPort();

// A web address on 127.0.0.1 that refuses connections at once: for pages a test must not load
// from outside the machine. A host name would leave a name lookup running in a thread of its own,
// and one still running when the test program exits can crash it during exit.
std::string ClosedLocalUrl();

}  // namespace zdtest
