// The HTTP client of the federal address service, prepared from the user's settings.
#pragma once

#include <memory>
#include <string_view>

namespace zemdesk {

namespace db {
class TConnection;
}
namespace net {
class THttpClient;
struct TProxySettings;
}

// The settings row that holds the address service's access token, and the token sent when the
// row is missing or empty.
inline constexpr std::string_view kAddressTokenSetting = "fias_master_token";
inline constexpr std::string_view kDefaultAddressToken = "5f1c7a92-0b3e-4e6d-9c84-27a0d3b6e1f5";

// The proxy the user set for the update server and the address service: the rows from
// "update_use_proxy" to "update_proxy_password", taken by key. No server unless
// "update_use_proxy" is "да" (in any case). Throws when the settings cannot be read.
net::TProxySettings UserProxySettings(const std::shared_ptr<db::TConnection>& spr);

// Applies the proxy rows of "Настройки" (only when "update_use_proxy" is "да", in any case) and
// sets the headers the service expects on every request. The program folder is kept for the
// callers' sake: the TLS layer here is the system's own, with no library folder to point at.
// Throws when the settings cannot be read.
void SetupAddressServiceHttp(std::string_view programFolder, const std::shared_ptr<db::TConnection>& spr,
                             net::THttpClient& http);

}  // namespace zemdesk
