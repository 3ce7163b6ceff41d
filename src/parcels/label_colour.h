// Required inputs show by the colour of their labels: maroon while missing, green when given.
#pragma once

#include <QLabel>

namespace zemdesk::parcels {

inline void SetLabelColor(QLabel* label, bool given) { label->setStyleSheet(given ? "color: green" : "color: maroon"); }

}  // namespace zemdesk::parcels
