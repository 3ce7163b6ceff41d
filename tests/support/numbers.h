// Numbers as the documents and exchange files print them, for the tests' expected values.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace zdtest {

// A value rounded to hundredths, halves away from zero, with two decimals ("7.00").
inline std::string Hundredths(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
  return text;
}

// The same as an XML number: no trailing zeros ("7", "0.1").
inline std::string HundredthsNumber(double value) {
  std::string text = Hundredths(value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace zdtest
