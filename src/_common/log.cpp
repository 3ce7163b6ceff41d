/*
 * Builds log lines and writes them to the file that the folder and the kind select. CreateLog
 * starts a file and AppendLogLine adds to it, both through LogPath and LogLine; an empty path
 * means that nothing is logged. The two exports convert their ANSI arguments before calling these,
 * inside GuardExport.
 */
#include "_common/log.h"

#include <cstdio>
#include <stdexcept>

#include "_common/export_guard.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/text/datetime.h"
#include "platform/ui/message_box.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {
namespace {

// Empty for an empty folder or an unlisted kind. Kinds are compared whole, not as bits: 3 names no
// file although 1 and 2 do.
std::string LogPath(std::string_view folder, int32_t kind) {
  if (folder.empty()) return {};
  const std::string name = LogFileName(kind);
  if (name.empty()) return {};
  // The folder usually ends with its separator already; the doubled one is harmless.
  return fs::NativePath(std::string(folder) + "\\" + name);
}

std::string LogLine(std::string_view stampFormat, std::string_view message) {
  // Composed as UTF-8 and converted in one go, so the whole line is in one code page.
  const std::string line = "[" + text::FormatDateTime(stampFormat, text::Now()) + "] " +
                           std::string(message) + "\r\n";
  return text::Utf8ToAnsi(line);
}

}  // namespace

std::string LogFileName(int32_t kind) {
  switch (kind) {
    case 1:
    case 4:
    case 8:
      return "log_zemdesk.txt";
    case 2:
      return "log_kvadra.txt";
    case 16:
      return "log_ostrova.txt";
    default:
      return {};
  }
}

void CreateLog(std::string_view folder, int32_t kind, std::string_view message) {
  const std::string path = LogPath(folder, kind);
  if (path.empty()) return;
  fs::WriteFileBytes(path, LogLine("yy.mm.dd hh:nn:ss", message));
}

void AppendLogLine(std::string_view folder, int32_t kind, std::string_view message) {
  const std::string path = LogPath(folder, kind);
  // The existence test must come before fopen, as mode "ab" would create a missing file.
  if (path.empty() || !fs::FileExists(path)) return;
  FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  const std::string line = LogLine("yy.mm.dd hh:nn:ss zzz", message);
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
}

void ReportError(uintptr_t owner, std::string_view folder, int32_t kind, std::string_view caption,
                 std::string_view place, std::string_view message) {
  // Logged before the box is shown, so the line does not wait for the user's answer.
  AppendLogLine(folder, kind, std::string(place) + ": " + std::string(message));
  ui::MessageBox({owner, std::string(message), std::string(caption), ui::TMsgButtons::mbOK});
}

}  // namespace zemdesk

ZD_EXPORT void CreateLogEx(const char* folder, int32_t kind, const char* message) {
  zemdesk::GuardExport([&] {
    zemdesk::CreateLog(zemdesk::text::FromAnsiArg(folder), kind,
                       zemdesk::text::FromAnsiArg(message));
  });
}

ZD_EXPORT void WriteLogEx(const char* folder, int32_t kind, const char* message) {
  zemdesk::GuardExport([&] {
    zemdesk::AppendLogLine(zemdesk::text::FromAnsiArg(folder), kind,
                           zemdesk::text::FromAnsiArg(message));
  });
}
