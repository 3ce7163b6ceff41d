#include "_common/gis/text_measure.h"

#ifndef ZEMDESK_GIS_REGFEED
#include <string>

#include "_common/label_text.h"
#endif

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

namespace {

#ifndef ZEMDESK_GIS_REGFEED
// The library measures with its own window layer, as StrWidthK does for the scripts.
double MeasureWithFontMetrics(std::string_view text, std::string_view fontName) {
  return MeasureTextWidthRatio(std::string(text), std::string(fontName));
}
TTextWidthRatio installedMeasure = &MeasureWithFontMetrics;
#else
TTextWidthRatio installedMeasure = nullptr;
#endif

}  // namespace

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
