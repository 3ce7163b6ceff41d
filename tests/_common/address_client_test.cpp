#include "_common/address_client.h"
#include "_common/network_settings.h"

#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace {

using zemdesk::db::TConnection;
using zemdesk::db::TQuery;

struct TProxyRows {
  std::string use, name, port, user, password;
};

// The program's reference-book database with the five proxy rows of the settings.
class AddressClient : public ::testing::Test {
 protected:
  void SetUp() override {
    zdtest::CopyProgramFile("Справочники.mdb", folder_.Path());
    spr_ = std::make_shared<TConnection>("Data Source=" + folder_ / "Справочники.mdb");
  }

  void Exec(const std::string& sql, std::initializer_list<std::pair<const char*, std::string>> params = {}) {
    TQuery q(spr_);
    q.SetSQL(sql);
    for (const auto& [name, value] : params) q.SetParam(name, value);
    q.ExecSQL();
  }

  void SetSetting(const std::string& key, const std::string& value) {
    Exec("Delete From Настройки Where Параметр = :P", {{"P", key}});
    Exec("Insert Into Настройки (Параметр, Значение) Values (:P, :V)", {{"P", key}, {"V", value}});
  }

  void SetProxyRows(const TProxyRows& r) {
    for (const auto& [key, value] : {std::pair{"update_use_proxy", r.use},
                                     {"update_proxy_name", r.name},
                                     {"update_proxy_port", r.port},
                                     {"update_proxy_user", r.user},
                                     {"update_proxy_password", r.password}}) {
      SetSetting(key, value);
    }
  }

  zdtest::TTempFolder folder_;
  std::shared_ptr<TConnection> spr_;
};

TEST_F(AddressClient, SetsTheServiceHeadersWithTheBuiltInTokenWithoutItsRow) {
  SetProxyRows({"нет", "proxy.local", "3128", "u", "p"});
  Exec("Delete From Настройки Where Параметр = 'fias_master_token'");
  zdtest::TLocalHttpServer server;
  zemdesk::net::THttpClient http;
  zemdesk::SetupAddressServiceHttp("/opt/zemdesk\\", spr_, http);

  http.Get(server.Url("/api/spas/v2.0/GetAddressItemById?id=1"));

  const auto requests = server.Requests();
  const auto& h = requests.at(0).headers;
  EXPECT_EQ(h.at("accept"), "application/json");
  EXPECT_EQ(h.at("accept-language"), "ru");
  EXPECT_EQ(h.at("accept-charset"), "utf-8");
  EXPECT_EQ(h.at("master-token"), "5f1c7a92-0b3e-4e6d-9c84-27a0d3b6e1f5");
  EXPECT_EQ(h.count("proxy-authorization"), 0u);
}

TEST_F(AddressClient, TakesTheTokenFromTheSettings) {
  SetSetting("fias_master_token", " 11111111-2222-3333-4444-555555555555 ");
  zdtest::TLocalHttpServer server;
  zemdesk::net::THttpClient http;
  zemdesk::SetupAddressServiceHttp("", spr_, http);
  http.Get(server.Url("/"));
  EXPECT_EQ(server.Requests().at(0).headers.at("master-token"), "11111111-2222-3333-4444-555555555555");
}

TEST_F(AddressClient, UsesTheProxyWhenSwitchedOnInAnyCase) {
  zdtest::TLocalHttpServer proxy;
  SetProxyRows({"ДА", " 127.0.0.1 ", " " + std::to_string(proxy.Port()) + " ", " Ivanov ", " SeCreT "});
  zemdesk::net::THttpClient http;
  zemdesk::SetupAddressServiceHttp("", spr_, http);

  EXPECT_EQ(http.ProxyParams().server, "127.0.0.1");
  EXPECT_EQ(http.ProxyParams().port, proxy.Port());
  http.Get("http://fias.invalid/api/spas/v2.0/GetAddressHint");

  const auto requests = proxy.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].requestLine, "GET http://fias.invalid/api/spas/v2.0/GetAddressHint HTTP/1.1");
  // "Ivanov:SeCreT": the credentials reach the proxy in the case they were typed.
  EXPECT_EQ(requests[0].headers.at("proxy-authorization"), "Basic SXZhbm92OlNlQ3JlVA==");
  EXPECT_EQ(requests[0].headers.at("master-token"), "5f1c7a92-0b3e-4e6d-9c84-27a0d3b6e1f5");
}

TEST_F(AddressClient, LeavesTheProxyAloneWhenSwitchedOff) {
  SetProxyRows({"нет", "proxy.local", "3128", "u", "p"});
  zemdesk::net::THttpClient http;
  http.ProxyParams() = {"kept.local", 8080, "", ""};
  zemdesk::SetupAddressServiceHttp("", spr_, http);
  EXPECT_EQ(http.ProxyParams().server, "kept.local");
  EXPECT_EQ(http.ProxyParams().port, 8080);
}

TEST_F(AddressClient, TakesAPortThatIsNoNumberAsZero) {
  SetProxyRows({"да", "proxy.local", "31a28", "", ""});
  zemdesk::net::THttpClient http;
  zemdesk::SetupAddressServiceHttp("", spr_, http);
  EXPECT_EQ(http.ProxyParams().server, "proxy.local");
  EXPECT_EQ(http.ProxyParams().port, 0);
}

TEST_F(AddressClient, ReadsTheProxyRowsByKeyWhateverTheirOrder) {
  // Rows written back to front still give each value its own meaning.
  for (const char* key :
       {"update_proxy_password", "update_proxy_user", "update_proxy_port", "update_proxy_name", "update_use_proxy"}) {
    Exec("Delete From Настройки Where Параметр = :P", {{"P", key}});
  }
  SetProxyRows({"да", "proxy.local", "3128", "user", "pass"});
  Exec("Update Настройки Set ID = ID + 1000 Where Параметр = 'update_use_proxy'");
  zemdesk::net::THttpClient http;
  zemdesk::SetupAddressServiceHttp("", spr_, http);
  EXPECT_EQ(http.ProxyParams().server, "proxy.local");
  EXPECT_EQ(http.ProxyParams().port, 3128);
  EXPECT_EQ(http.ProxyParams().username, "user");
  EXPECT_EQ(http.ProxyParams().password, "pass");
}

// The network bounds of the settings: whole positive numbers count, anything else keeps the
// default, so a row typed wrong cannot switch a time-out or a limit off.
TEST_F(AddressClient, NetworkBoundsComeFromTheSettingsOrTheirDefaults) {
  const zemdesk::TNetworkSettings defaults;
  struct TCase {
    const char* value;  // nullptr: no row
    int32_t seconds;    // 0: the default
  } cases[] = {{nullptr, 0}, {"", 0}, {"abc", 0}, {"0", 0}, {"-5", 0}, {"1.5", 0}, {" 7 ", 7}, {"99999999999", 86400}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "no row");
    for (const char* key : {"http_connect_timeout", "http_read_timeout", "update_max_file_mb", "update_max_package_mb"}) {
      Exec("Delete From Настройки Where Параметр = :P", {{"P", key}});
      if (c.value) SetSetting(key, c.value);
    }
    const zemdesk::TNetworkSettings read = zemdesk::UserNetworkSettings(spr_);
    EXPECT_EQ(read.connectTimeoutMs, c.seconds ? c.seconds * 1000 : defaults.connectTimeoutMs);
    EXPECT_EQ(read.readTimeoutMs, c.seconds ? c.seconds * 1000 : defaults.readTimeoutMs);
    if (c.seconds == 7) {
      EXPECT_EQ(read.maxPackageFileBytes, 7u << 20);
      EXPECT_EQ(read.maxPackageBytes, 7u << 20);
    } else if (c.seconds == 0) {
      EXPECT_EQ(read.maxPackageFileBytes, defaults.maxPackageFileBytes);
      EXPECT_EQ(read.maxPackageBytes, defaults.maxPackageBytes);
    }
  }
}

TEST_F(AddressClient, ServiceRequestsGiveUpAfterTheReadTimeoutOfTheSettings) {
  SetSetting("http_read_timeout", "1");
  zdtest::TLocalHttpServer server;
  server.SetPathSilent("/api/spas/v2.0/GetAddressHint");
  zemdesk::net::THttpClient http;
  zemdesk::SetupAddressServiceHttp("", spr_, http);
  EXPECT_THROW(http.Get(server.Url("/api/spas/v2.0/GetAddressHint")), zemdesk::net::THttpError);
}

// The address service's bounds on one request: an answer that trickles in a byte at a time and
// one too large to hold are both given up, each with its own words.
TEST_F(AddressClient, ServiceRequestsGiveUpOnASlowOrAHugeAnswer) {
  SetSetting("http_search_timeout", "1");
  SetSetting("http_search_max_mb", "1");
  zdtest::TLocalHttpServer server;
  // A byte every 100 ms: never silent for the read time-out, 30 s in all.
  server.SetPathStreamed("/slow", std::string(300, ' '), 1, 100);
  server.SetPathStreamed("/huge", std::string(3u << 20, ' '), 64 << 10, 0);
  server.SetPathReply("/fine", 200, "[]");
  zemdesk::net::THttpClient http;
  zemdesk::SetupAddressServiceHttp("", spr_, http);
  struct TCase {
    const char* path;
    const char* error;  // empty: the answer comes
  } cases[] = {{"/slow", "timed out"}, {"/huge", "больше допустимого"}, {"/fine", ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    try {
      EXPECT_EQ(http.Get(server.Url(c.path)), "[]");
    } catch (const zemdesk::net::THttpError& e) {
      error = e.what();
    }
    if (*c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    } else {
      EXPECT_EQ(error, "");
    }
  }
}

}  // namespace
