// Text on the system's windows: the width ratio the GIS scripts use to size labels, and the
// caption of a label that shows a stored value or that it is absent.
#pragma once

#include <string>

class QLabel;

namespace zemdesk {

// Width divided by height of the text in the named font at 10 points; 0 when it cannot be
// measured. Fonts the scripts name that this system lacks are measured in metric-compatible
// ones.
double MeasureTextWidthRatio(const std::string& text, const std::string& fontName);

// The label shows "отсутствует" when absent, else the text.
void SetLabelOrAbsent(QLabel& label, const std::string& text, bool absent);

}  // namespace zemdesk
