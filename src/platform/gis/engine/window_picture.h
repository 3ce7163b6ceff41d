// Save Window: a map window drawn into a picture file with its layers' objects, styles, labels
// and shading, and its cosmetic objects on top.
#pragma once

#include <string>

namespace gis {

class TEngine;
struct TWindow;

struct TPictureRequest {
  std::string file;   // a native path
  std::string type;   // "JPEG", "BMP", "TIFF", "PNG" (letter case ignored)
  int widthPixels = 0;
  int heightPixels = 0;
  double resolution = 96;  // dots per inch
};

// Throws TGisError when there is no display for Qt or the file cannot be written.
void SaveWindowPicture(TEngine& engine, const TWindow& window, const TPictureRequest& request);

}  // namespace gis
