// A fresh folder under the build tree's temporary area (or under `base`), removed with its content
// at the end.
#pragma once

#include <string>

namespace zdtest {

class TTempFolder {
 public:
  TTempFolder();
  explicit TTempFolder(const std::string& base);
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // The folder, ending with "/".
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// The system's temporary folder: TMPDIR, or /tmp without it.
std::string SystemTempDir();

// Copies a file of the built program folder into `folder` (a test's own copy of a database).
void CopyProgramFile(const std::string& name, const std::string& folder);

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);

}  // namespace zdtest
