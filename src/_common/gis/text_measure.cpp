#include "_common/gis/text_measure.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

namespace {
TTextWidthRatio installedMeasure = nullptr;
}

TTextWidthRatio SetTextWidthRatio(TTextWidthRatio measure) {
  const TTextWidthRatio previous = installedMeasure;
  installedMeasure = measure;
  return previous;
}

double TextWidthRatio(std::string_view text, std::string_view fontName) {
  return installedMeasure ? installedMeasure(text, fontName) : 0;
}

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
