#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <mutex>

namespace zemdesk::net {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

struct TSlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using TSlist = std::unique_ptr<curl_slist, TSlistDeleter>;

void AppendHeader(TSlist& list, const std::string& name, const std::string& value) {
  if (value.empty()) return;
  curl_slist* grown = curl_slist_append(list.get(), (name + ": " + value).c_str());
  if (!grown) throw THttpError("Out of memory building the request headers");
  list.release();
  list.reset(grown);
}

}  // namespace

struct THttpClient::TCurl {
  CURL* handle = nullptr;
  TCurl() {
    GlobalInit();
    handle = curl_easy_init();
    if (!handle) throw THttpError("The HTTP client cannot be created");
  }
  ~TCurl() { curl_easy_cleanup(handle); }
};

THttpClient::THttpClient() : curl_(std::make_unique<TCurl>()) {}
THttpClient::~THttpClient() = default;

std::string THttpClient::Get(std::string_view url) {
  CURL* h = curl_->handle;
  curl_easy_reset(h);
  responseCode_ = 0;

  const std::string target(url);
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_URL, target.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);

  // The peer is always verified: the address service and the update server carry the user's
  // requests and tokens, and a proxy in between must not be able to read them.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));

  // An empty proxy name switches off the proxies of the environment too: only the user's
  // settings decide.
  curl_easy_setopt(h, CURLOPT_PROXY, proxy_.server.c_str());
  if (!proxy_.server.empty()) {
    if (proxy_.port > 0) curl_easy_setopt(h, CURLOPT_PROXYPORT, static_cast<long>(proxy_.port));
    if (!proxy_.username.empty()) {
      curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, proxy_.username.c_str());
      curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxy_.password.c_str());
    }
  }
  if (connectTimeout_ > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_));
  if (readTimeout_ > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(readTimeout_));

  TSlist headers;
  AppendHeader(headers, "Accept", accept_);
  AppendHeader(headers, "Accept-Charset", charset_);
  AppendHeader(headers, "Accept-Language", acceptLanguage_);
  for (const auto& [name, value] : custom_) AppendHeader(headers, name, value);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

  const CURLcode rc = curl_easy_perform(h);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
  if (rc != CURLE_OK) {
    throw THttpError(std::string(error[0] ? error : curl_easy_strerror(rc)));
  }
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &responseCode_);
  if (responseCode_ < 200 || responseCode_ >= 300) {
    throw THttpError("HTTP/1.1 " + std::to_string(responseCode_), responseCode_);
  }
  return body;
}

}  // namespace zemdesk::net
