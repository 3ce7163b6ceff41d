#include "platform/text/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace zemdesk::text {
namespace {

class TIconv {
 public:
  TIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv: no converter");
  }
  ~TIconv() { iconv_close(cd_); }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // Converts the whole input; each sequence the target cannot take is replaced by "?" and
  // skipped (one input character).
  std::string Convert(std::string_view in, size_t (*skip)(std::string_view)) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() * 2 + 4);
    char buf[4096];
    while (!in.empty()) {
      char* src = const_cast<char*>(in.data());
      size_t srcLeft = in.size();
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf, dst - buf);
      in.remove_prefix(in.size() - srcLeft);
      if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
      out.push_back('?');
      in.remove_prefix(std::min(in.size(), skip(in)));
    }
    return out;
  }

 private:
  iconv_t cd_;
};

size_t SkipOneByte(std::string_view) { return 1; }

size_t SkipOneUtf8Char(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  for (size_t i = 1; i < n; ++i) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return i;
  }
  return n;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  thread_local TIconv conv("UTF-8", "CP1251");
  return conv.Convert(ansi, SkipOneByte);
}

std::string Utf8ToAnsi(std::string_view utf8) {
  thread_local TIconv conv("CP1251", "UTF-8");
  return conv.Convert(utf8, SkipOneUtf8Char);
}

}  // namespace zemdesk::text
