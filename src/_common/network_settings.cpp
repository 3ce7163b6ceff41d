/*
 * Turns stored settings into time-outs and size limits, then hands them to an HTTP client.
 * UserNetworkSettings starts from the structure's defaults and replaces a field only when
 * PositiveSetting returns a non-zero number.
 */
#include "_common/network_settings.h"

#include <charconv>
#include <string>

#include "_common/project_lookups.h"
#include "platform/text/unicode.h"

namespace zemdesk {
namespace {

// A positive whole number of the row, capped so that it stays a valid time or size; 0 when none.
uint32_t PositiveSetting(const std::shared_ptr<db::TConnection>& spr, std::string_view key, uint32_t cap) {
  const std::string text = text::Trim(LookupByCode(spr, "Настройки", "Параметр", key, "Значение"));
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be digits: "30" gives 30, while "30 s", "1.5" and "-5" give 0. A
  // number too large for 64 bits also gives 0, hence the default and not the cap.
  if (ec != std::errc() || end != text.data() + text.size() || value == 0) return 0;
  return value > cap ? cap : static_cast<uint32_t>(value);
}

}  // namespace

TNetworkSettings UserNetworkSettings(const std::shared_ptr<db::TConnection>& spr) {
  TNetworkSettings settings;
  // The caps keep the conversions in range: 86400 s is 86,400,000 ms, which fits int32_t, and 2^30
  // MB is 2^50 bytes. Megabytes are widened to 64 bits before the shift; 100 becomes 104,857,600
  // bytes.
  constexpr uint32_t kDaySeconds = 24 * 60 * 60;
  constexpr uint32_t kMaxMegabytes = 1u << 30;
  if (const uint32_t s = PositiveSetting(spr, "http_connect_timeout", kDaySeconds)) settings.connectTimeoutMs = static_cast<int32_t>(s * 1000);
  if (const uint32_t s = PositiveSetting(spr, "http_read_timeout", kDaySeconds)) settings.readTimeoutMs = static_cast<int32_t>(s * 1000);
  if (const uint32_t mb = PositiveSetting(spr, "update_max_file_mb", kMaxMegabytes)) settings.maxPackageFileBytes = uint64_t{mb} << 20;
  if (const uint32_t mb = PositiveSetting(spr, "update_max_package_mb", kMaxMegabytes)) settings.maxPackageBytes = uint64_t{mb} << 20;
  if (const uint32_t s = PositiveSetting(spr, "http_search_timeout", kDaySeconds)) settings.searchTimeoutMs = static_cast<int32_t>(s * 1000);
  if (const uint32_t mb = PositiveSetting(spr, "http_search_max_mb", kMaxMegabytes)) settings.maxSearchAnswerBytes = uint64_t{mb} << 20;
  return settings;
}

void ApplyTimeouts(const TNetworkSettings& settings, net::THttpClient& http) {
  http.SetConnectTimeout(settings.connectTimeoutMs);
  http.SetReadTimeout(settings.readTimeoutMs);
}

void ApplySearchBounds(const TNetworkSettings& settings, net::THttpClient& http) {
  ApplyTimeouts(settings, http);
  http.SetTotalTimeout(settings.searchTimeoutMs);
  http.SetMaxBodySize(settings.maxSearchAnswerBytes);
}

}  // namespace zemdesk
