// Register texts made fit for Windows-1251, which regfeed's store and every GIS table keep: the
// register writes in Unicode, and a character the code page lacks is replaced by the nearest text
// the code page holds, and told by object, on both loading paths alike.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zemdesk {

// One character a text had and what stands for it now ("²" by "2", an emoji by "?").
struct TCharSwap {
  std::string from, to;
  bool operator==(const TCharSwap& other) const { return from == other.from && to == other.to; }
};

// Replaces in `text` every character Windows-1251 lacks: by its nearest text from a small table
// (superscript digits, fractions, dashes and spaces of other widths, letters of the republics'
// alphabets by their Russian look-alikes), a mark that only accents the letter before it by
// nothing, any other by "?". Gives each replacement once, in the order met; none when the text was
// left as it was.
std::vector<TCharSwap> FitCodePage(std::string& text);

// A text made fit for a character column `width` characters wide that keeps Windows-1251: first
// for the code page (FitCodePage), then cut to the width, so that a character replaced by a longer
// stand-in ("½" by "1/2") counts at its new length. Every loading path writes each text through it,
// the width read from the column itself, and tells the object of each change.
struct TColumnFit {
  std::vector<TCharSwap> swaps;
  bool cut = false;
};
TColumnFit FitColumn(std::string& text, size_t width);

// The start of `text` that FitCodePage makes at most `count` characters long (a stand-in of several
// characters is kept whole or left out): a text cut so and then made fit loses no more than one
// made fit first and cut after, since what FitCodePage drops takes no room. `cut`: characters were
// left out.
struct TFittedStart {
  std::string text;
  bool cut = false;
};
TFittedStart FirstFittedChars(const std::string& text, size_t count);

// The objects whose texts had characters replaced, each named once with every replacement made in
// its texts.
class TSwappedObjects {
 public:
  void Note(const std::string& object, const std::vector<TCharSwap>& swaps);
  bool Empty() const { return objects_.empty(); }
  // "26:05:1:7 ("²" на "2"), 26:05:1:8 ("😀" на "?")".
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, std::vector<TCharSwap>>> objects_;
};

}  // namespace zemdesk
