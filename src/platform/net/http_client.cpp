/*
 * Performs blocking GET requests over one reused libcurl handle. Get and GetToFile prepare a body
 * target, in memory or in a file, and hand it to Perform, which sets the options afresh, runs the
 * transfer and turns failures into THttpError. TakeBody counts the incoming bytes in that target,
 * and Perform reads it afterwards to tell an oversized answer from other failures. The calls share
 * the handle and the last status without a lock, so one client serves one request at a time.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace zemdesk::net {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where a body goes, and how much of it came.
struct TBodyTarget {
  std::string* text = nullptr;
  FILE* file = nullptr;
  uint64_t received = 0;
  uint64_t limit = 0;
  bool tooLarge = false;
};

// Returning less than was given stops the transfer.
size_t TakeBody(char* data, size_t size, size_t count, void* target) {
  auto& body = *static_cast<TBodyTarget*>(target);
  const size_t bytes = size * count;
  body.received += bytes;
  // Checked before storing, so no more than the limit is kept: with a limit of 100 a body of
  // exactly 100 bytes passes, and a chunk that brings the count to 101 is dropped whole. This also
  // covers answers that declare no length.
  if (body.limit > 0 && body.received > body.limit) {
    body.tooLarge = true;
    return 0;
  }
  if (body.text) body.text->append(data, bytes);
  if (body.file && std::fwrite(data, 1, bytes, body.file) != bytes) return 0;
  return bytes;
}

// Whole megabytes are shown as such, other sizes in bytes: 2097152 gives "2 МБ", 1500000 gives
// "1500000 б".
std::string MegabytesText(uint64_t bytes) {
  return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " МБ" : std::to_string(bytes) + " б";
}

struct TSlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using TSlist = std::unique_ptr<curl_slist, TSlistDeleter>;

void AppendHeader(TSlist& list, const std::string& name, const std::string& value) {
  if (value.empty()) return;
  curl_slist* grown = curl_slist_append(list.get(), (name + ": " + value).c_str());
  if (!grown) throw THttpError("Out of memory building the request headers");
  // Appending to a list that has entries returns the same head, so a reset without the release
  // would free the list just grown. When the append fails, the old list is still owned and gets
  // freed.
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
  std::string text;
  TBodyTarget body{&text, nullptr, 0, maxBody_, false};
  Perform(url, TakeBody, &body);
  return text;
}

void THttpClient::GetToFile(std::string_view url, std::string_view path) {
  const std::string native(path);
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(native.c_str(), "wb"), std::fclose);
  if (!file) throw THttpError("Не удалось создать файл " + native + ": " + std::strerror(errno));
  TBodyTarget body{nullptr, file.get(), 0, maxBody_, false};
  try {
    Perform(url, TakeBody, &body);
    // Closing flushes the buffered rest, so a full disk may show only here. Releasing first keeps
    // the handler below from closing the file a second time.
    if (std::fclose(file.release()) != 0) throw THttpError("Не удалось записать файл " + native);
  } catch (...) {
    file.reset();
    std::remove(native.c_str());
    throw;
  }
}

void THttpClient::Perform(std::string_view url, TBodySink sink, void* target) {
  CURL* h = curl_->handle;
  // Clears the previous request's options, among them pointers to its strings, but keeps open
  // connections for reuse.
  curl_easy_reset(h);
  responseCode_ = 0;

  const std::string address(url);
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_URL, address.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, sink);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, target);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed: a 301 ends as a THttpError with that status.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  // A declared length over the limit is refused before the body comes.
  if (maxBody_ > 0) curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody_));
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
  // A whole transfer may take long (a directory package); what must not last is silence.
  if (readTimeout_ > 0) {
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Rounded up to whole seconds: 1500 ms gives 2, and 1 ms gives 1 rather than 0, which would
    // switch the check off.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, static_cast<long>((readTimeout_ + 999) / 1000));
  }
  if (totalTimeout_ > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout_));

  TSlist headers;
  AppendHeader(headers, "Accept", accept_);
  AppendHeader(headers, "Accept-Charset", charset_);
  AppendHeader(headers, "Accept-Language", acceptLanguage_);
  for (const auto& [name, value] : custom_) AppendHeader(headers, name, value);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

  const CURLcode rc = curl_easy_perform(h);
  // The list is freed when this function returns, so the handle must not keep pointing at it.
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
  const auto& body = *static_cast<const TBodyTarget*>(target);
  // Comes before the general check, since a transfer stopped by TakeBody ends in a plain write
  // error that would hide the cause.
  if (rc == CURLE_FILESIZE_EXCEEDED || body.tooLarge) {
    throw THttpError("Ответ сервера больше допустимого (" + MegabytesText(maxBody_) + ").");
  }
  if (rc != CURLE_OK) {
    throw THttpError(std::string(error[0] ? error : curl_easy_strerror(rc)));
  }
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &responseCode_);
  if (responseCode_ < 200 || responseCode_ >= 300) {
    throw THttpError("HTTP/1.1 " + std::to_string(responseCode_), responseCode_);
  }
}

}  // namespace zemdesk::net
