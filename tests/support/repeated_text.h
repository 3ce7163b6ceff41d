// A text of one piece over and over, for texts of a given length in characters.
#pragma once

#include <cstddef>
#include <string>

namespace zdtest {

// `piece` `count` times: with a letter of two bytes ("ж"), a text whose cut by bytes would show.
inline std::string Repeated(const std::string& piece, size_t count) {
  std::string text;
  text.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

}  // namespace zdtest
