/*
 * Gives each folder object a fresh directory and reads, writes and copies whole files byte for
 * byte.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zdtest {

TTempFolder::TTempFolder() : TTempFolder((std::filesystem::path(ZEMDESK_BINARY_DIR) / "test_tmp").string()) {}

TTempFolder::TTempFolder(const std::string& base) {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, the counter separates folders within
  // one: process 4711 gets 4711_0, then 4711_1.
  std::filesystem::path p = std::filesystem::path(base) / (std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // Process ids recur, so an earlier run may have left this folder behind.
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  path_ = p.string() + "/";
}

TTempFolder::~TTempFolder() {
  // With an error code a failed removal does not throw, which in a destructor would end the
  // program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string SystemTempDir() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  return tmp && *tmp ? tmp : "/tmp";
}

void CopyProgramFile(const std::string& name, const std::string& folder) {
  std::filesystem::copy_file(std::filesystem::path(ZEMDESK_PROGRAM_DIR) / name,
                             std::filesystem::path(folder) / name,
                             std::filesystem::copy_options::overwrite_existing);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace zdtest
