// The folder a fuzz target writes its files in: one of the process's own under the temporary
// folder, made on first use.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace zdfuzz {

// Ends with "/"; `prefix` names the target.
inline std::string WorkFolder(const std::string& prefix) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
  std::filesystem::create_directories(path);
  return path.string() + "/";
}

}  // namespace zdfuzz
