// The width ratio of a text (its width over its height at size 10 in the named font) by which
// CreateTextByFont sizes a text box. Measuring needs the UI layer's font metrics, which the
// wrapper does not link; the UI layer installs its measure. Until then the ratio is 0 (a text
// that cannot be measured).
#pragma once

#include <string_view>

#include "_common/gis/build.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

using TTextWidthRatio = double (*)(std::string_view text, std::string_view fontName);

// Installs the measure (null restores "cannot be measured"); returns the previous one.
TTextWidthRatio SetTextWidthRatio(TTextWidthRatio measure);
double TextWidthRatio(std::string_view text, std::string_view fontName);

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
