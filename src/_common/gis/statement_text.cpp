#include "_common/gis/statement_text.h"

#include <variant>

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {
namespace mi_text {

std::string VariantText(const TMIVariant& value) {
  const auto& v = value.Value();
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* n = std::get_if<int64_t>(&v)) return std::to_string(*n);
  return text::FloatToGeneral(std::get<double>(v));
}

std::string Join(const TTextList& texts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += separator;
    out += texts[i];
  }
  return out;
}

TMIFloat ReadFloat(std::string_view text) {
  TMIFloat value = 0;
  return ReadNumber(text, value) ? value : 0;
}

}  // namespace mi_text
}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
