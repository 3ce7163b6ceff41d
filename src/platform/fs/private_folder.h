// A folder only this process uses, made under the system's temporary folder and removed with
// everything in it at the end: for files handed to another program (a signing request, an office
// profile) that no other run may see or change.
#pragma once

#include <string>
#include <string_view>

namespace zemdesk::fs {

class TPrivateFolder {
 public:
  // The folder's name begins with `prefix`; throws when it cannot be made.
  explicit TPrivateFolder(std::string_view prefix);
  ~TPrivateFolder();
  TPrivateFolder(const TPrivateFolder&) = delete;
  TPrivateFolder& operator=(const TPrivateFolder&) = delete;

  // Absolute (other programs read it from their own working folders), ending with "/".
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zemdesk::fs
