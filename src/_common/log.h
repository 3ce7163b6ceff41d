// Plain-text log files chosen by a log kind (the program kind of the exports) in a folder the
// caller names: lines "[time stamp] message", CR LF, Windows-1251.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemdesk {

// The program kinds the GIS scripts pass: 1, 4 and 8 are the library's own modules.
constexpr int32_t kKindZemdesk = 1;

// "log_zemdesk.txt" for 1, 4 and 8, "log_kvadra.txt" for 2, "log_ostrova.txt" for 16, else "".
std::string LogFileName(int32_t kind);

// Starts the log: creates or empties the file and writes one line with the short time stamp.
// Throws when the file cannot be created.
void CreateLog(std::string_view folder, int32_t kind, std::string_view message);

// Appends one line with the millisecond time stamp to an existing log. A missing log is not
// created and the line is dropped, as is a line that cannot be written: logging never breaks
// the operation that logs.
void AppendLogLine(std::string_view folder, int32_t kind, std::string_view message);

// Logs "place: message" and shows the message alone in a box with the caption.
void ReportError(uintptr_t owner, std::string_view folder, int32_t kind, std::string_view caption,
                 std::string_view place, std::string_view message);

}  // namespace zemdesk
