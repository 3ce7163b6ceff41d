// A TLS server on 127.0.0.1 with a freshly made self-signed certificate: it completes
// handshakes for any client that accepts that certificate and notes whether one did.
#pragma once

#include <atomic>
#include <thread>

namespace zdtest {

class TLocalTlsServer {
 public:
  TLocalTlsServer();
  ~TLocalTlsServer();
  TLocalTlsServer(const TLocalTlsServer&) = delete;
  TLocalTlsServer& operator=(const TLocalTlsServer&) = delete;

  int Port() const { return port_; }
  bool HandshakeCompleted() const { return completed_; }

 private:
  void Serve();

  void* ctx_ = nullptr;  // SSL_CTX
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> completed_{false};
  std::thread thread_;
};

}  // namespace zdtest
