#include "_common/address_client.h"

#include <charconv>
#include <map>
#include <string>

#include "_common/network_settings.h"
#include "_common/project_lookups.h"
#include "platform/db/query.h"
#include "platform/net/http_client.h"
#include "platform/text/unicode.h"

namespace zemdesk {

namespace {

int32_t PortNumber(const std::string& text) {
  int32_t port = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  return ec == std::errc() && end == text.data() + text.size() ? port : 0;
}

// The proxy rows by key. They serve the directory-update check too, so a row added or dropped
// by hand must not shift the password into the user name.
std::map<std::string, std::string> ReadProxyRows(const std::shared_ptr<db::TConnection>& spr) {
  db::TQuery q(spr);
  q.SetSQL(
      "Select Параметр, Значение, ID From Настройки Where Параметр in('update_use_proxy','update_proxy_name',"
      "'update_proxy_port','update_proxy_user','update_proxy_password') Order By ID");
  q.Open();
  std::map<std::string, std::string> rows;
  for (q.First(); !q.Eof(); q.Next()) {
    rows.emplace(q.FieldByName("Параметр").AsString(), q.FieldByName("Значение").AsString());
  }
  return rows;
}

}  // namespace

net::TProxySettings UserProxySettings(const std::shared_ptr<db::TConnection>& spr) {
  auto rows = ReadProxyRows(spr);
  net::TProxySettings proxy;
  if (text::LowerCase(rows["update_use_proxy"]) != "да") return proxy;
  proxy.server = text::LowerCase(text::Trim(rows["update_proxy_name"]));
  proxy.port = PortNumber(text::Trim(rows["update_proxy_port"]));
  // Credentials keep the case the user typed: proxies compare them exactly.
  proxy.username = text::Trim(rows["update_proxy_user"]);
  proxy.password = text::Trim(rows["update_proxy_password"]);
  return proxy;
}

void SetupAddressServiceHttp(std::string_view, const std::shared_ptr<db::TConnection>& spr, net::THttpClient& http) {
  if (net::TProxySettings proxy = UserProxySettings(spr); !proxy.server.empty()) http.ProxyParams() = proxy;
  ApplySearchBounds(UserNetworkSettings(spr), http);

  http.SetAccept("application/json");
  http.SetCharset("utf-8");
  http.SetAcceptLanguage("ru");
  std::string token = text::Trim(LookupByCode(spr, "Настройки", "Параметр", kAddressTokenSetting, "Значение"));
  if (token.empty()) token = kDefaultAddressToken;
  http.SetCustomHeader("master-token", token);
}

}  // namespace zemdesk
