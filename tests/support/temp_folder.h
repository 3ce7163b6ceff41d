// A fresh folder under the build tree's temporary area, removed with its content at the end.
#pragma once

#include <string>

namespace zdtest {

class TTempFolder {
 public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // The folder, ending with "/".
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// Copies a file of the built program folder into `folder` (a test's own copy of a database).
void CopyProgramFile(const std::string& name, const std::string& folder);

std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);

}  // namespace zdtest
