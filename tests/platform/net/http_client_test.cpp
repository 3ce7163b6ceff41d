#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "support/http_server.h"
#include "support/temp_folder.h"
#include "support/tls_server.h"

namespace {

using zemdesk::net::THttpClient;
using zemdesk::net::THttpError;

TEST(HttpClient, SendsTheCallersHeadersAndReturnsTheBody) {
  zdtest::TLocalHttpServer server;
  server.SetReply(200, "{\"a\":1}");
  THttpClient http;
  http.SetAccept("application/json");
  http.SetAcceptLanguage("ru");
  http.SetCharset("utf-8");
  http.SetCustomHeader("master-token", "old");
  http.SetCustomHeader("master-token", "t-1");

  EXPECT_EQ(http.Get(server.Url("/api/x?q=%D0%90")), "{\"a\":1}");
  EXPECT_EQ(http.ResponseCode(), 200);

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].requestLine, "GET /api/x?q=%D0%90 HTTP/1.1");
  const auto& h = requests[0].headers;
  EXPECT_EQ(h.at("accept"), "application/json");
  EXPECT_EQ(h.at("accept-language"), "ru");
  EXPECT_EQ(h.at("accept-charset"), "utf-8");
  EXPECT_EQ(h.at("master-token"), "t-1");
  EXPECT_EQ(h.count("proxy-authorization"), 0u);
}

TEST(HttpClient, GoesThroughTheProxyWithCredentialsAsTyped) {
  zdtest::TLocalHttpServer proxy;
  THttpClient http;
  http.ProxyParams() = {"127.0.0.1", proxy.Port(), "Ivanov", "Pa:Ss"};

  http.Get("http://address.invalid/api/spas/v2.0/GetAddressHint");

  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].requestLine, "GET http://address.invalid/api/spas/v2.0/GetAddressHint HTTP/1.1");
  // "Ivanov:Pa:Ss" in Base64.
  EXPECT_EQ(requests[0].headers.at("proxy-authorization"), "Basic SXZhbm92OlBhOlNz");
}

TEST(HttpClient, IgnoresProxiesOfTheEnvironment) {
  zdtest::TLocalHttpServer server;
  const std::string dead = "http://127.0.0.1:" + std::to_string(zdtest::UnusedLocalPort());
  setenv("http_proxy", dead.c_str(), 1);
  setenv("HTTP_PROXY", dead.c_str(), 1);
  THttpClient http;
  EXPECT_NO_THROW(http.Get(server.Url("/")));
  unsetenv("http_proxy");
  unsetenv("HTTP_PROXY");
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(HttpClient, ReportsARefusedConnection) {
  THttpClient http;
  const std::string url = "http://127.0.0.1:" + std::to_string(zdtest::UnusedLocalPort()) + "/";
  try {
    http.Get(url);
    FAIL() << "no error";
  } catch (const THttpError& e) {
    EXPECT_EQ(e.Status(), 0);
    EXPECT_NE(std::string(e.what()).find("onnect"), std::string::npos) << e.what();
  }
}

TEST(HttpClient, ReportsAnErrorStatus) {
  zdtest::TLocalHttpServer server;
  server.SetReply(503, "busy");
  THttpClient http;
  try {
    http.Get(server.Url("/"));
    FAIL() << "no error";
  } catch (const THttpError& e) {
    EXPECT_EQ(e.Status(), 503);
  }
  EXPECT_EQ(http.ResponseCode(), 503);
}

TEST(HttpClient, RefusesAPeerWhoseCertificateNoAuthorityVouchesFor) {
  zdtest::TLocalTlsServer server;
  THttpClient http;
  try {
    http.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/");
    FAIL() << "no error";
  } catch (const THttpError& e) {
    EXPECT_NE(std::string(e.what()).find("certificate"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(server.HandshakeCompleted());
}

TEST(HttpClient, RefusesAPlainServerSpokenToOverTls) {
  zdtest::TLocalHttpServer server;
  THttpClient http;
  EXPECT_THROW(http.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/"), THttpError);
}


std::string ErrorOf(const std::function<void()>& request) {
  try {
    request();
  } catch (const THttpError& e) {
    return e.what();
  }
  return "";
}

TEST(HttpClient, RefusesABodyOverTheLimitInMemoryAndInAFile) {
  zdtest::TLocalHttpServer server;
  zdtest::TTempFolder tmp;
  server.SetReply(200, std::string(1 << 20, 'z'));
  struct TCase {
    uint64_t limit;
    bool refused;
  } cases[] = {{0, false}, {1 << 20, false}, {(1 << 20) - 1, true}, {1024, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.limit);
    THttpClient http;
    http.SetMaxBodySize(c.limit);
    std::string body;
    const std::string inMemory = ErrorOf([&] { body = http.Get(server.Url("/")); });
    const std::string inFile = ErrorOf([&] { http.GetToFile(server.Url("/"), tmp / "body.bin"); });
    if (c.refused) {
      EXPECT_TRUE(inMemory.starts_with("Ответ сервера больше допустимого")) << inMemory;
      EXPECT_EQ(inFile, inMemory);
      EXPECT_FALSE(std::filesystem::exists(tmp / "body.bin"));
    } else {
      EXPECT_EQ(inMemory + inFile, "");
      EXPECT_EQ(body.size(), 1u << 20);
      EXPECT_EQ(zdtest::ReadAll(tmp / "body.bin"), body);
    }
  }
}

TEST(HttpClient, FailedDownloadLeavesNoFileEvenWhereOneWas) {
  zdtest::TLocalHttpServer server;
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "body.bin", "older");
  server.SetReply(404, "not here");
  THttpClient http;
  EXPECT_THROW(http.GetToFile(server.Url("/"), tmp / "body.bin"), THttpError);
  EXPECT_FALSE(std::filesystem::exists(tmp / "body.bin"));
}

// Without the time-outs these requests would wait for ever.
TEST(HttpClient, GivesUpOnAPeerThatDoesNotConnectOrStopsSending) {
  zdtest::TLocalHttpServer silent;
  silent.SetPathSilent("/");
  const zdtest::TUnansweredPort unanswered;
  THttpClient http;
  http.SetConnectTimeout(300);
  http.SetReadTimeout(1000);
  const std::string read = ErrorOf([&] { http.Get(silent.Url("/")); });
  EXPECT_NE(read, "");
  EXPECT_EQ(silent.Requests().size(), 1u) << "connected, then waited for the answer";
  const std::string connect = ErrorOf([&] { http.Get(unanswered.Url("/")); });
  EXPECT_NE(connect.find("onnect"), std::string::npos) << connect;
}

}  // namespace
