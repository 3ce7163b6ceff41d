// Pen widths as the TAB format defines them: a MapBasic width of 1 to 7 is pixels, one of 11 and
// more is 10 plus the width in tenths of a point. The driver takes widths through style strings
// that cannot carry a point width of 10 points or less, and gives point widths back in whole
// points; these routines keep every width exact in the files the engine writes and reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gis {

// The width part of an OGR pen for a MapBasic width ("3px", or a coded point width that
// `StorePenWidths` turns into the exact one once the file is written).
std::string PenStyleWidth(int64_t mapBasicWidth);

// Replaces the coded point widths of the pens of a table just written by the driver (a .TAB with
// its map file, or a .MIF) with the exact ones.
void StorePenWidths(const std::string& path);

// A native table as the driver should read it so that its point pens can be told apart: a copy
// in memory whose point pens carry their number instead of their width. `MapBasicWidth` turns a
// width the driver reports back into the exact MapBasic width.
class TPenReading {
 public:
  explicit TPenReading(const std::string& path);
  ~TPenReading();
  TPenReading(const TPenReading&) = delete;
  TPenReading& operator=(const TPenReading&) = delete;

  // The file the driver opens: the copy, or the table itself when it has no point pens.
  const std::string& Path() const { return path_; }
  // `width` as the driver reports it, in points (`points`) or pixels.
  int64_t MapBasicWidth(double width, bool points) const;

 private:
  std::string path_;
  std::string folder_;             // the copy's folder in memory; empty without a copy
  std::vector<int> pointTenths_;   // by pen number from 1: tenths of a point, 0 for a pixel pen
};

}  // namespace gis
