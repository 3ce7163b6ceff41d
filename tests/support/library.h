// libzemdesk.so loaded with dlopen, as the GIS loads it: its exports called with
// Windows-1251 texts, its message boxes recorded and answered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/codepage.h"

namespace zdtest {

struct TRecordedBox {
  std::string caption;
  std::string text;  // UTF-8
  int32_t buttons = 0;
};

class TZemdeskLibrary {
 public:
  // Loads the built library (once per process; the handle is shared) and starts recording.
  TZemdeskLibrary();
  ~TZemdeskLibrary();

  template <typename Fn>
  Fn Export(const char* name) const {
    return reinterpret_cast<Fn>(Symbol(name));
  }

  // Boxes shown since construction (or the last Clear), answered with `answer` (1 OK, 6 Yes...).
  const std::vector<TRecordedBox>& Boxes() const { return boxes_; }
  void ClearBoxes() { boxes_.clear(); }
  void SetAnswer(int32_t answer) { answer_ = answer; }

 private:
  static int32_t Record(void* self, uintptr_t, const char* text, const char* caption, int32_t buttons);
  void* Symbol(const char* name) const;

  void* handle_;
  std::vector<TRecordedBox> boxes_;
  int32_t answer_ = 1;
};

// A UTF-8 text as the scripts pass it: Windows-1251 bytes.
inline std::string Ansi(const std::string& utf8) { return zemdesk::text::Utf8ToAnsi(utf8); }

}  // namespace zdtest
