// The address-directory update: the release date of the maker's directories against the date of
// each installed regional database, and the window that fetches and installs what is newer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zemdesk::db {
class TConnection;
}

namespace zemdesk::reference {

struct TUpdateCall {
  uintptr_t owner = 0;
  int32_t prog = 0;                      // the program kind: the log written
  std::string folder;                    // the program folder as the caller gave it
  std::shared_ptr<db::TConnection> con;  // the reference-book database; none: opened here
  std::string localSrv;                  // a local update folder; empty: the update server
  int32_t updateKind = 0;                // sent with the date request
  std::string version;                   // sent with the date request
};

void CheckUpdate(const TUpdateCall& call);

// The update server's address without a trailing "/": ZEMDESK_UPDATE_SERVER when set, else the
// built-in one.
std::string UpdateServer();

}  // namespace zemdesk::reference
