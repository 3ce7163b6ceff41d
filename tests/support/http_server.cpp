/*
 * Answers HTTP requests on the loopback address for tests, and offers ports that leave a
 * connection hanging or have no listener. One thread runs the server: Serve accepts a connection,
 * and Answer reads its head, records it and chooses the reply by path, so connections are handled
 * one after another. A silent path comes before a streamed one, then a path's own reply, then the
 * common one. The test's thread sets replies and reads the recorded requests under the mutex they
 * share with the server thread.
 */
#include "support/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "support/local_socket.h"

namespace zdtest {

namespace {

std::string Lower(std::string s) {
  // The cast keeps bytes above 127 from reaching tolower as negative values, which it does not
  // accept.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// `pos` stays on the line break before the next header, so a line skipped for want of a colon
// still moves the loop on. "GET / HTTP/1.1\r\nHost: a" gives that first line and "host" with "a".
TRecordedRequest ParseHead(const std::string& head) {
  TRecordedRequest request;
  size_t pos = head.find("\r\n");
  request.requestLine = head.substr(0, pos);
  while (pos != std::string::npos && pos + 2 < head.size()) {
    const size_t start = pos + 2;
    pos = head.find("\r\n", start);
    const std::string line = head.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    size_t value = colon + 1;
    while (value < line.size() && line[value] == ' ') ++value;
    request.headers[Lower(line.substr(0, colon))] = line.substr(value);
  }
  return request;
}

// The path of a request line's target, also of an absolute URL sent to a proxy.
std::string RequestPath(const std::string& requestLine) {
  const size_t start = requestLine.find(' ') + 1;
  std::string target = requestLine.substr(start, requestLine.find(' ', start) - start);
  if (const size_t scheme = target.find("://"); scheme != std::string::npos) {
    const size_t slash = target.find('/', scheme + 3);
    target = slash == std::string::npos ? "/" : target.substr(slash);
  }
  return target.substr(0, target.find('?'));
}

}  // namespace

TLocalHttpServer::TLocalHttpServer() {
  listener_ = ListenLocal(port_, 8);
  thread_ = std::thread([this] { Serve(); });
}

TLocalHttpServer::~TLocalHttpServer() {
  // Serve sees the flag once its poll times out or the connection in hand is done. The sockets are
  // closed after the join because the thread still uses them until then.
  stopping_ = true;
  thread_.join();
  for (const int client : silentClients_) close(client);
  close(listener_);
}

std::string TLocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TLocalHttpServer::SetReply(int status, std::string body) {
  std::lock_guard lock(mutex_);
  status_ = status;
  body_ = std::move(body);
}

void TLocalHttpServer::SetPathReply(const std::string& path, int status, std::string body) {
  std::lock_guard lock(mutex_);
  pathReplies_[path] = {status, std::move(body)};
}

void TLocalHttpServer::SetPathSilent(const std::string& path) {
  std::lock_guard lock(mutex_);
  silentPaths_.push_back(path);
}

void TLocalHttpServer::SetPathStreamed(const std::string& path, std::string body, size_t piece, int intervalMs) {
  std::lock_guard lock(mutex_);
  // A piece of 0 would keep Stream's loop from advancing. An empty body counts as not streamed in
  // Answer, which then gives the ordinary reply.
  streamedPaths_[path] = {std::move(body), piece == 0 ? 1 : piece, intervalMs};
}

std::vector<TRecordedRequest> TLocalHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void TLocalHttpServer::Serve() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Answer(client);
  }
}

void TLocalHttpServer::Answer(int client) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    pollfd p{client, POLLIN, 0};
    // A client that sends nothing for 500 ms before its head is complete is closed unanswered and
    // unrecorded.
    const ssize_t n = poll(&p, 1, 500) <= 0 ? 0 : recv(client, buffer, sizeof(buffer), 0);
    if (n <= 0) {
      close(client);
      return;
    }
    head.append(buffer, static_cast<size_t>(n));
  }
  std::string reply;
  TStreamed streamed;
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(ParseHead(head.substr(0, head.find("\r\n\r\n"))));
    const std::string path = RequestPath(requests_.back().requestLine);
    if (std::find(silentPaths_.begin(), silentPaths_.end(), path) != silentPaths_.end()) {
      // Left open, so the client waits for an answer until it gives up or the server is destroyed.
      silentClients_.push_back(client);
      return;
    }
    // Copied, so that Stream can sleep between pieces without holding the mutex.
    if (const auto found = streamedPaths_.find(path); found != streamedPaths_.end()) streamed = found->second;
  }
  if (!streamed.body.empty()) {
    Stream(client, streamed);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    const std::string path = RequestPath(requests_.back().requestLine);
    const auto found = pathReplies_.find(path);
    const int status = found == pathReplies_.end() ? status_ : found->second.first;
    const std::string& body = found == pathReplies_.end() ? body_ : found->second.second;
    // Built under the lock, since `body` refers to a string that a setter may replace.
    reply = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: application/json\r\n" +
            "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }
  size_t sent = 0;
  while (sent < reply.size()) {
    // One send may take only part of the reply. MSG_NOSIGNAL makes a vanished client an error here
    // rather than a SIGPIPE that ends the program.
    const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
  }
  close(client);
}

void TLocalHttpServer::Stream(int client, const TStreamed& streamed) {
  // With no Content-Length, closing the connection marks the body's end.
  const std::string head = "HTTP/1.1 200 Status\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n";
  bool open = send(client, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size());
  // Ten bytes in pieces of 4 go out as 4, 4 and 2. Checking `stopping_` spares the destructor's
  // join the rest of a long body.
  for (size_t at = 0; open && at < streamed.body.size() && !stopping_; at += streamed.piece) {
    const size_t bytes = std::min(streamed.piece, streamed.body.size() - at);
    open = send(client, streamed.body.data() + at, bytes, MSG_NOSIGNAL) == static_cast<ssize_t>(bytes);
    if (streamed.intervalMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(streamed.intervalMs));
  }
  close(client);
}

TUnansweredPort::TUnansweredPort() {
  // A backlog of 0 queues one connection; the next ones get no answer to their SYN.
  listener_ = ListenLocal(port_, 0);
  for (int i = 0; i < 2; ++i) {
    // Non-blocking, as a connect to the full queue would otherwise hang here. The sockets stay
    // open to keep the queue full.
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    queued_.push_back(fd);
  }
}

TUnansweredPort::~TUnansweredPort() {
  for (const int fd : queued_) close(fd);
  close(listener_);
}

std::string TUnansweredPort::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int UnusedLocalPort() {
  int port = 0;
  // Closing frees the port, so a connection to it is refused unless another program has taken it
  // since.
  close(BindLocal(port));
  return port;
}

std::string ClosedLocalUrl() { return "http://127.0.0.1:" + std::to_string(UnusedLocalPort()) + "/"; }

}  // namespace zdtest
