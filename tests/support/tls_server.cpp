/*
 * Makes a short-lived certificate and serves TLS clients one at a time on a background thread. The
 * constructor starts that thread last, once the context and listener it uses exist, and the
 * destructor joins it before releasing them. Atomic flags carry the stop request in and the
 * handshake result out.
 */
#include "support/tls_server.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include "support/local_socket.h"

namespace zdtest {

namespace {

template <typename T, void (*Free)(T*)>
struct TDeleter {
  void operator()(T* p) const { Free(p); }
};
using TKey = std::unique_ptr<EVP_PKEY, TDeleter<EVP_PKEY, EVP_PKEY_free>>;
using TCert = std::unique_ptr<X509, TDeleter<X509, X509_free>>;

SSL_CTX* MakeContext() {
  TKey key(EVP_EC_gen("P-256"));
  TCert cert(X509_new());
  if (!key || !cert) throw std::runtime_error("cannot make a test certificate");
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is the subject itself, and is set before signing because the signature covers it.
  X509_set_issuer_name(cert.get(), name);
  X509_sign(cert.get(), key.get(), EVP_sha256());

  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx || SSL_CTX_use_certificate(ctx, cert.get()) != 1 || SSL_CTX_use_PrivateKey(ctx, key.get()) != 1) {
    SSL_CTX_free(ctx);
    throw std::runtime_error("cannot set up the test TLS context");
  }
  // The context holds its own references, so it keeps the key and certificate after the local
  // pointers release theirs.
  return ctx;
}

}  // namespace

TLocalTlsServer::TLocalTlsServer() : ctx_(MakeContext()) {
  try {
    listener_ = ListenLocal(port_, 4);
  } catch (...) {
    // The destructor does not run when the constructor throws, so the context is freed here.
    SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
    throw;
  }
  thread_ = std::thread([this] { Serve(); });
}

TLocalTlsServer::~TLocalTlsServer() {
  stopping_ = true;
  thread_.join();
  close(listener_);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

void TLocalTlsServer::Serve() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    // Waiting at most 50 ms lets the loop notice the stop request when no client comes.
    if (poll(&p, 1, 50) <= 0) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    // A client that connects and stays silent fails its handshake after a second instead of
    // holding up the destructor's join.
    timeval timeout{1, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
      completed_ = true;
      SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    close(client);
  }
}

}  // namespace zdtest
