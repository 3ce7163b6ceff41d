#include "_common/files.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "_common/export_guard.h"
#include "_common/result_buffers.h"
#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/office/opener_processes.h"
#include "platform/text/codepage.h"
#include "platform/text/unicode.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {

std::string GetTempDir() { return fs::ProcessTempFolder(); }

bool MakeDirectory(std::string_view folder) {
  if (fs::DirectoryExists(folder)) return true;
  std::string native = fs::NativePath(folder);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  return ::mkdir(native.c_str(), 0777) == 0;
}

bool DeleteFolder(std::string_view folder) {
  std::error_code ec;
  const std::string native = fs::NativePath(folder);
  if (!std::filesystem::exists(native, ec)) return false;
  std::filesystem::remove_all(native, ec);
  return !ec;
}

std::string ReadIniValue(std::string_view iniPath, std::string_view section, std::string_view key) {
  if (!fs::FileExists(iniPath)) return {};
  std::ifstream in(fs::NativePath(iniPath), std::ios::binary);
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    const std::string t = text::Trim(text::AnsiToUtf8(line));
    if (t.empty() || t[0] == ';') continue;
    if (t.front() == '[') {
      const size_t close = t.find(']');
      inSection = close != std::string::npos && text::SameText(text::Trim(t.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    const size_t eq = t.find('=');
    if (eq == std::string::npos || !text::SameText(text::Trim(t.substr(0, eq)), key)) continue;
    std::string value = text::Trim(t.substr(eq + 1));
    // Like the platform's reader, one pair of enclosing quotes is not part of the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

const char* ReadIniString(std::string_view iniPath, std::string_view section, std::string_view key) {
  return ReturnText(TResultBuffer::rbCommon, ReadIniValue(iniPath, section, key));
}

std::string NewGuidText() {
  try {
    std::random_device rd;
    uint8_t b[16];
    for (int i = 0; i < 16; i += 4) {
      const uint32_t r = rd();
      for (int k = 0; k < 4; ++k) b[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 16; ++i) {
      if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
      s.push_back(hex[b[i] >> 4]);
      s.push_back(hex[b[i] & 15]);
    }
    return s;
  } catch (...) {
    return {};
  }
}

std::string EncodeBase64(const void* bytes, size_t count) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto* p = static_cast<const uint8_t*>(bytes);
  std::string out;
  out.reserve((count + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < count; i += 3) {
    const uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    out += alphabet[v >> 18];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += alphabet[v & 63];
  }
  if (i < count) {
    const uint32_t v = (p[i] << 16) | (i + 1 < count ? p[i + 1] << 8 : 0);
    out += alphabet[v >> 18];
    out += alphabet[(v >> 12) & 63];
    out += i + 1 < count ? alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string FileToBase64(std::string_view path) {
  const std::string bytes = fs::ReadFileBytes(path);
  return EncodeBase64(bytes.data(), bytes.size());
}

bool IsWordRunning() { return office::OpenerProcessRunning(); }

}  // namespace zemdesk

ZD_EXPORT const char* GetWindowsTempDirEx(void) {
  return zemdesk::GuardExport(zemdesk::EmptyText(), [] {
    return zemdesk::ReturnText(zemdesk::TResultBuffer::rbCommon, zemdesk::GetTempDir());
  });
}

ZD_EXPORT int32_t MakeDir(const char* folder) {
  // Errors of its work are shown in the "Ошибка" box and give 0.
  return zemdesk::GuardExport<int32_t>(0, [&] {
    return zemdesk::MakeDirectory(zemdesk::text::FromAnsiArg(folder)) ? 1 : 0;
  });
}
