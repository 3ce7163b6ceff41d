#include "_common/result_buffers.h"

#include <string>

#include "platform/text/codepage.h"

namespace zemdesk {
namespace {

// Each buffer keeps a fixed allocation that only grows, so that an earlier pointer reads the
// newer content (what the scripts see of a shared buffer) instead of freed memory.
struct TBuffer {
  std::string bytes = std::string(1024, '\0');
};

TBuffer& Buffer(TResultBuffer which) {
  static TBuffer buffers[3];
  return buffers[static_cast<int>(which)];
}

}  // namespace

const char* ReturnAnsi(TResultBuffer which, std::string_view ansi) {
  std::string& b = Buffer(which).bytes;
  if (ansi.size() + 1 > b.size()) b.resize(ansi.size() + 1);
  b.replace(0, ansi.size(), ansi);
  b[ansi.size()] = '\0';
  return b.data();
}

const char* ReturnText(TResultBuffer which, std::string_view utf8) {
  return ReturnAnsi(which, text::Utf8ToAnsi(utf8));
}

void ClearResultBuffer(TResultBuffer which) { Buffer(which).bytes[0] = '\0'; }

const char* EmptyText() { return ""; }

}  // namespace zemdesk
