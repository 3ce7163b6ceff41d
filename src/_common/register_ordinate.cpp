/*
 * Checks coordinates in two stages. Each written number is first parsed and bounded by itself. An
 * axis then keeps its least and greatest values, and a new one outside them is measured against
 * the opposite end, whose holder the refusal names.
 */
#include "_common/register_ordinate.h"

#include <cmath>

#include "platform/text/format.h"

namespace zemdesk {

std::string OrdinateFault(std::string_view written, double& value) {
  double number = 0;
  const std::string shown(written);
  if (!text::TryStrToFloat(written, number) || !std::isfinite(number)) {
    return text::Format("координата \"%s\" не является конечным числом", {shown});
  }
  if (std::fabs(number) >= kOrdinateLimit) {
    return text::Format("координата %s лежит дальше 100 000 км от начала системы координат", {shown});
  }
  value = number;
  return {};
}

bool RingCloses(size_t nodes, double firstX, double firstY, double lastX, double lastY) {
  return nodes >= 3 && firstX == lastX && firstY == lastY;
}

void TOrdinateReach::Hold(TAxis axis, double min, double max, const std::string& layer) {
  const std::string holder = text::Format("объектов слоя \"%s\", уже бывших в проекте", {layer});
  TEnds& e = axes_[axis];
  // On an empty axis this sets both ends to `min`, so holding 100 to 500 leaves the next line to
  // move the high end to 500.
  if (e.empty || min < e.min) Stretch(e, min, true, holder);
  if (max > e.max) Stretch(e, max, false, holder);
}

std::string TOrdinateReach::FileObject(const std::string& object) {
  return text::Format("объекта %s того же файла", {object});
}

void TOrdinateReach::Stretch(TEnds& e, double value, bool low, const std::string& holder) {
  if (e.empty || low) {
    e.min = value;
    e.minHolder = holder;
  }
  if (e.empty || !low) {
    e.max = value;
    e.maxHolder = holder;
  }
  // Cleared last, since both conditions above read it.
  e.empty = false;
}

// The distance in the text is kLayerReach written out, so the two must change together.
std::string TOrdinateReach::Fault(double value, double other, const std::string& otherHolder) {
  return text::Format(
      "координата %s лежит дальше 19 999 999 м от координаты %s %s: в одном слое их не удержать с точностью до "
      "сантиметра",
      {text::FloatToGeneral(value), text::FloatToGeneral(other), otherHolder});
}

}  // namespace zemdesk
