// The width ratio of a text (its width over its height at size 10 in the named font) by which
// CreateTextByFont sizes a text box. The library's build measures with the window layer's font
// metrics, as StrWidthK does; regfeed's build links no window layer and measures nothing (0)
// until a measure is installed.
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
