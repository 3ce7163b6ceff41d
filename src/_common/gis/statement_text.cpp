/*
 * Writes values and lists as pieces of statement text and reads numbers and texts back from the
 * GIS's answers. CountedTexts and SplitCountedTexts are the two halves of one format: the first
 * builds an expression that puts each text's length before it, the second cuts the answer by those
 * lengths. The count given to the second must equal the number of expressions given to the first.
 */
#include "_common/gis/statement_text.h"

#include <variant>

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {
namespace mi_text {

std::string VariantText(const TMIVariant& value) {
  const auto& v = value.Value();
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* n = std::get_if<int64_t>(&v)) return std::to_string(*n);
  // std::get throws for any other type, so a new alternative in the variant needs its own branch
  // above.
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

std::string CountedTexts(const std::vector<std::string>& expressions) {
  std::string joined;
  for (const std::string& e : expressions) {
    if (!joined.empty()) joined += " + ";
    // The length is taken of Str$(e), not of e, so that a number is measured by its written form.
    joined += "Str$(Len(Str$(" + e + "))) + \":\" + Str$(" + e + ")";
  }
  return joined;
}

namespace {

bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The end of the `length` characters that start at `from`: before the character that follows
// them, bytes that continue a character counted with the one they follow; npos when the text is
// shorter.
size_t CharactersEnd(std::string_view text, size_t from, size_t length) {
  size_t seen = 0;
  size_t at = from;
  for (; at < text.size(); ++at) {
    if (ContinuesCharacter(text[at])) continue;
    // Stopping only at the next leading byte keeps the last character's continuation bytes with
    // it.
    if (seen == length) break;
    ++seen;
  }
  return seen == length ? at : std::string_view::npos;
}

}  // namespace

std::optional<std::vector<std::string>> SplitCountedTexts(std::string_view answer, size_t count) {
  std::vector<std::string> texts;
  size_t at = 0;
  while (texts.size() < count) {
    const size_t colon = answer.find(':', at);
    size_t length = 0;
    // The length must fill the whole span up to the colon: ":abc" and "5x:abc" are refused.
    if (colon == std::string_view::npos || colon == at ||
        std::from_chars(answer.data() + at, answer.data() + colon, length).ptr != answer.data() + colon) {
      return std::nullopt;
    }
    const size_t end = CharactersEnd(answer, colon + 1, length);
    if (end == std::string_view::npos) return std::nullopt;
    texts.emplace_back(answer.substr(colon + 1, end - colon - 1));
    at = end;
  }
  // Leftover bytes mean that the count or the framing does not match.
  if (at != answer.size()) return std::nullopt;
  return texts;
}

}  // namespace mi_text
}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
