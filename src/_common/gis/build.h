// The wrapper is compiled once for the library and once for regfeed, which differ in a few
// points (how the automation object is found, when "Close All" is sent, number formats). The
// regfeed build is selected by ZEMDESK_GIS_REGFEED. Each build lives in its own inline
// namespace, so a program that links both never mixes their definitions.
#pragma once

#ifdef ZEMDESK_GIS_REGFEED
#define ZEMDESK_GIS_BUILD gis_regfeed
// regfeed's statements carry coordinates and values with two decimals, as its layers are drawn.
#define ZD_MI_NUM "%f"
#else
#define ZEMDESK_GIS_BUILD gis_zemdesk
#define ZD_MI_NUM "%g"
#endif
