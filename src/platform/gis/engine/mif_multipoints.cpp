#include "engine/mif_multipoints.h"

#include <cctype>
#include <cstdio>

#include "engine/errors.h"
#include "platform/fs/paths.h"

namespace gis {

namespace {

// Every digit a double needs to come back as the same number.
std::string NodeLine(const TPoint& p) {
  char line[64];
  std::snprintf(line, sizeof line, "%.17g %.17g\n", p.x, p.y);
  return line;
}

// The driver begins each object of the data section with its name at the start of a line; its
// nodes start with a digit or a sign, and the rest of it is indented.
bool BeginsObject(const std::string& text, size_t line) {
  return line < text.size() && std::isalpha(static_cast<unsigned char>(text[line]));
}

}  // namespace

void WriteMifMultipoints(const std::string& path, const std::vector<TMifMultipoint>& multipoints) {
  const std::string text = zemdesk::fs::ReadFileBytes(path);
  std::string out;
  out.reserve(text.size() + multipoints.size() * 64);
  bool data = false;
  size_t object = 0;
  auto next = multipoints.begin();
  for (size_t line = 0; line < text.size();) {
    size_t end = text.find('\n', line);
    end = end == std::string::npos ? text.size() : end + 1;
    const bool begins = data && BeginsObject(text, line);
    if (begins && next != multipoints.end() && next->object == object) {
      out += "Multipoint " + std::to_string(next->nodes.size()) + "\n";
      for (const TPoint& p : next->nodes) out += NodeLine(p);
      ++next;
    } else {
      out.append(text, line, end - line);
    }
    if (begins) ++object;
    if (!data && text.compare(line, end - line, "Data\n") == 0) data = true;
    line = end;
  }
  if (next != multipoints.end()) throw TGisError("Cannot write the multipoints of table " + path);
  zemdesk::fs::OverwriteFileBytes(path, out);
}

}  // namespace gis
