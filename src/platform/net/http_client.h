// The one HTTP(S) client of the system: requests with the caller's headers, through a proxy when
// one is set. TLS peers are always verified, TLS 1.2 or newer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zemdesk::net {

// A request that did not get an answer (refused, unreachable, TLS failure) or got an error
// status; the text says which.
class THttpError : public std::runtime_error {
 public:
  THttpError(const std::string& message, long status = 0) : std::runtime_error(message), status_(status) {}
  // The HTTP status of an error answer; 0 when the server gave none.
  long Status() const { return status_; }

 private:
  long status_;
};

struct TProxySettings {
  std::string server;  // empty: no proxy, whatever the environment names
  int32_t port = 0;
  std::string username;
  std::string password;
};

// A peer that neither connects nor sends for this long is taken for gone.
inline constexpr int32_t kDefaultConnectTimeoutMs = 30000;
inline constexpr int32_t kDefaultReadTimeoutMs = 60000;

class THttpClient {
 public:
  THttpClient();
  ~THttpClient();
  THttpClient(const THttpClient&) = delete;
  THttpClient& operator=(const THttpClient&) = delete;

  TProxySettings& ProxyParams() { return proxy_; }
  const TProxySettings& ProxyParams() const { return proxy_; }

  void SetAccept(std::string value) { accept_ = std::move(value); }
  void SetAcceptLanguage(std::string value) { acceptLanguage_ = std::move(value); }
  // The character set the client asks answers in ("Accept-Charset").
  void SetCharset(std::string value) { charset_ = std::move(value); }
  // A header of the caller's own, sent with every request; setting a name again replaces it.
  void SetCustomHeader(const std::string& name, std::string value) { custom_[name] = std::move(value); }

  // Time-outs in milliseconds (0 waits for ever): for the connection to be made, and for each
  // stretch in which the peer sends nothing. The read time-out counts in whole seconds.
  void SetConnectTimeout(int32_t ms) { connectTimeout_ = ms; }
  void SetReadTimeout(int32_t ms) { readTimeout_ = ms; }
  // The longest a whole request may take (0: no limit): a peer that sends a byte now and then is
  // never silent long enough for the read time-out.
  void SetTotalTimeout(int32_t ms) { totalTimeout_ = ms; }
  // The largest body accepted (0: any); a larger one fails the request.
  void SetMaxBodySize(uint64_t bytes) { maxBody_ = bytes; }

  // GET: the body of a 2xx answer. Throws THttpError for a failed request or any other status.
  std::string Get(std::string_view url);
  // GET streamed into a file (created or replaced); a failed request leaves no file.
  void GetToFile(std::string_view url, std::string_view path);

  // The status of the last answer (0 before the first or after a failed request).
  long ResponseCode() const { return responseCode_; }

 private:
  struct TCurl;
  using TBodySink = size_t (*)(char*, size_t, size_t, void*);
  void Perform(std::string_view url, TBodySink sink, void* target);

  std::unique_ptr<TCurl> curl_;
  TProxySettings proxy_;
  std::string accept_;
  std::string acceptLanguage_;
  std::string charset_;
  std::map<std::string, std::string> custom_;
  int32_t connectTimeout_ = kDefaultConnectTimeoutMs;
  int32_t readTimeout_ = kDefaultReadTimeoutMs;
  int32_t totalTimeout_ = 0;
  uint64_t maxBody_ = 0;
  long responseCode_ = 0;
};

}  // namespace zemdesk::net
