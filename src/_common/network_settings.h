// The user's bounds on network requests and update packages, rows of "Настройки" like the
// proxy's. A row that is missing or holds no positive whole number gives the default, so older
// reference-book databases work unchanged.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/net/http_client.h"
#include "platform/zip/zip_archive.h"

namespace zemdesk {

namespace db {
class TConnection;
}

struct TNetworkSettings {
  int32_t connectTimeoutMs = net::kDefaultConnectTimeoutMs;
  int32_t readTimeoutMs = net::kDefaultReadTimeoutMs;
  // The largest file of a directory package: an Access database ends at 2 GB.
  uint64_t maxPackageFileBytes = 2048ull << 20;
  // The largest package, downloaded or unpacked.
  uint64_t maxPackageBytes = 4096ull << 20;
  // One request of the address service: a hint list comes in well under a second and is a few
  // kilobytes; these bounds leave room for a slow line and a long list.
  int32_t searchTimeoutMs = 120000;
  uint64_t maxSearchAnswerBytes = 16ull << 20;

  zip::TZipLimits PackageLimits() const { return {maxPackageFileBytes, maxPackageBytes}; }
};

TNetworkSettings UserNetworkSettings(const std::shared_ptr<db::TConnection>& spr);

void ApplyTimeouts(const TNetworkSettings& settings, net::THttpClient& http);

// The time-outs and the total time and answer size of one request of the address service.
void ApplySearchBounds(const TNetworkSettings& settings, net::THttpClient& http);

}  // namespace zemdesk
