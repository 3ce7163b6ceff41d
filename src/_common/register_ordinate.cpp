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

std::string TOrdinateReach::Fault(double value, double other, const std::string& otherObject) {
  return text::Format(
      "координата %s лежит дальше 19 999 999 м от координаты %s объекта %s того же файла: в одном слое их "
      "не удержать с точностью до сантиметра",
      {text::FloatToGeneral(value), text::FloatToGeneral(other), otherObject});
}

}  // namespace zemdesk
