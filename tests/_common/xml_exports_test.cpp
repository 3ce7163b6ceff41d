// The flat XML interface as the scripts call it: through dlopen, with Windows-1251 texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "support/library.h"
#include "support/temp_folder.h"

namespace {

using zdtest::Ansi;

using TOpen = int32_t (*)(const char*, int32_t*, int32_t*);
using TClose = void (*)(int32_t*, int32_t*);
using TSelect = int32_t (*)(int32_t, int32_t, const char*);
using TGetAttribute = const char* (*)(int32_t, int32_t, int32_t, const char*);
using TGetValue = const char* (*)(int32_t, int32_t, int32_t);

class XmlExports : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = tmp_ / "Слои.xml";
    zdtest::WriteAll(file_,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<styles><layer name=\"Участки\" type=\"Регион\">Земельные участки</layer>"
                     "<layer name=\"Точки\">Межевые знаки</layer><layer name=\"Ω\">omega</layer></styles>");
    open_(Ansi(file_).c_str(), &low_, &high_);
  }
  void TearDown() override { close_(&low_, &high_); }

  std::string Text(const char* ansi) { return zemdesk::text::AnsiToUtf8(ansi); }

  zdtest::TZemdeskLibrary lib_;
  zdtest::TTempFolder tmp_;
  std::string file_;
  int32_t low_ = 0;
  int32_t high_ = 0;
  TOpen open_ = lib_.Export<TOpen>("xmlOpenFile");
  TClose close_ = lib_.Export<TClose>("xmlCloseFile");
  TSelect select_ = lib_.Export<TSelect>("xmlSelectNodes");
  TGetAttribute attribute_ = lib_.Export<TGetAttribute>("xmlNodeGetAttribute");
  TGetValue value_ = lib_.Export<TGetValue>("xmlNodeGetValue");
};

TEST_F(XmlExports, ReadsAttributesAndTextsInTheAnsiCodePage) {
  ASSERT_TRUE(low_ != 0 || high_ != 0);
  ASSERT_EQ(select_(low_, high_, Ansi("/styles/layer").c_str()), 3);
  EXPECT_EQ(Text(attribute_(low_, high_, 0, "name")), "Участки");
  EXPECT_EQ(Text(attribute_(low_, high_, 0, "type")), "Регион");
  EXPECT_EQ(Text(value_(low_, high_, 1)), "Межевые знаки");
  EXPECT_STREQ(attribute_(low_, high_, 2, "name"), "?");  // no Windows-1251 letter for it
  // The attribute without a value on the node: an empty text and no box.
  EXPECT_STREQ(attribute_(low_, high_, 1, "type"), "");
  // Selecting by a Cyrillic value passed as Windows-1251.
  EXPECT_EQ(select_(low_, high_, Ansi("/styles/layer[@name='Точки']").c_str()), 1);
  EXPECT_TRUE(lib_.Boxes().empty());
}

TEST_F(XmlExports, ResultBufferIsSharedByBothReaders) {
  ASSERT_EQ(select_(low_, high_, "/styles/layer"), 3);
  const char* first = attribute_(low_, high_, 0, "name");
  value_(low_, high_, 2);
  EXPECT_STREQ(first, "omega");
}

TEST_F(XmlExports, ResultSurvivesCallsThatDoNotWriteTheXmlBuffer) {
  using TTempDir = const char* (*)();
  const auto tempDir = lib_.Export<TTempDir>("GetWindowsTempDirEx");
  ASSERT_EQ(select_(low_, high_, "/styles/layer"), 3);
  const char* kept = value_(low_, high_, 0);
  const std::string expected = Ansi("Земельные участки");
  struct TCase {
    const char* what;
    std::function<void()> call;
  };
  const TCase cases[] = {
      {"the common buffer", [&] { tempDir(); }},
      {"a failed read", [&] { attribute_(low_, high_, 7, "name"); }},
      {"a null handle", [&] { value_(0, 0, 1); }},
      {"a selection", [&] { select_(low_, high_, "//layer[2]"); }},
  };
  for (const auto& c : cases) {
    c.call();
    EXPECT_EQ(std::string(kept), expected) << c.what;
  }
}

TEST_F(XmlExports, EachSelectionStartsFromTheDocument) {
  ASSERT_EQ(select_(low_, high_, "/styles/layer"), 3);
  EXPECT_EQ(select_(low_, high_, "layer"), 0);  // relative to the document node, not the list
  EXPECT_EQ(select_(low_, high_, "//layer[2]"), 1);
  EXPECT_EQ(Text(value_(low_, high_, 0)), "Межевые знаки");
  EXPECT_TRUE(lib_.Boxes().empty());
}

TEST_F(XmlExports, ErrorsOfTheWorkShowTheBoxAndGiveNeutralResults) {
  struct TCase {
    const char* what;
    std::function<bool()> call;  // true when the neutral result came back
  };
  const TCase cases[] = {
      {"reader before any selection", [&] { return *value_(low_, high_, 0) == '\0'; }},
      {"invalid expression", [&] { return select_(low_, high_, "//layer[") == 0; }},
      {"index equal to the count",
       [&] { return select_(low_, high_, "/styles/layer") == 3 && *attribute_(low_, high_, 3, "name") == '\0'; }},
      {"negative index", [&] { return *value_(low_, high_, -1) == '\0'; }},
  };
  for (const auto& c : cases) {
    lib_.ClearBoxes();
    EXPECT_TRUE(c.call()) << c.what;
    ASSERT_EQ(lib_.Boxes().size(), 1u) << c.what;
    EXPECT_EQ(lib_.Boxes()[0].caption, "Ошибка") << c.what;
  }
}

TEST_F(XmlExports, MissingFileGivesAnEmptyDocument) {
  int32_t low = 0, high = 0;
  EXPECT_EQ(open_(Ansi(tmp_ / "нет.xml").c_str(), &low, &high), 0);
  ASSERT_TRUE(low != 0 || high != 0);
  EXPECT_EQ(select_(low, high, "//*"), 0);
  close_(&low, &high);
  EXPECT_TRUE(lib_.Boxes().empty());
}

TEST_F(XmlExports, TextNodeOverTenMegabytesOpens) {
  zdtest::WriteAll(tmp_ / "big.xml", "<r><t>" + std::string(11 << 20, 'x') + "</t></r>");
  int32_t low = 0, high = 0;
  ASSERT_EQ(open_(Ansi(tmp_ / "big.xml").c_str(), &low, &high), 0);
  ASSERT_EQ(select_(low, high, "/r/t"), 1);
  EXPECT_EQ(std::string(value_(low, high, 0)).size(), size_t{11 << 20});
  close_(&low, &high);
  EXPECT_TRUE(lib_.Boxes().empty());
}

TEST_F(XmlExports, NullHandleIsQuietAndCloseIsIdempotent) {
  EXPECT_EQ(select_(0, 0, "//*"), 0);
  EXPECT_STREQ(value_(0, 0, 0), "");
  EXPECT_STREQ(attribute_(0, 0, 0, "name"), "");
  int32_t low = 0, high = 0;
  close_(&low, &high);
  EXPECT_TRUE(lib_.Boxes().empty());

  ASSERT_EQ(open_(Ansi(file_).c_str(), &low, &high), 0);
  close_(&low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  close_(&low, &high);
  EXPECT_TRUE(lib_.Boxes().empty());
}

TEST_F(XmlExports, ClosedOrForeignHandlesAreRejectedNotFollowed) {
  int32_t low = 0, high = 0;
  ASSERT_EQ(open_(Ansi(file_).c_str(), &low, &high), 0);
  const int32_t keptLow = low, keptHigh = high;
  close_(&low, &high);
  struct TCase {
    const char* what;
    int32_t low, high;
  };
  const TCase cases[] = {{"closed handle", keptLow, keptHigh}, {"made-up handle", 0x1234, 0x7fff}, {"one half lost", keptLow, 0}};
  for (const auto& c : cases) {
    lib_.ClearBoxes();
    EXPECT_EQ(select_(c.low, c.high, "//*"), 0) << c.what;
    EXPECT_STREQ(value_(c.low, c.high, 0), "") << c.what;
    EXPECT_EQ(lib_.Boxes().size(), 2u) << c.what;
    int32_t l = c.low, h = c.high;
    close_(&l, &h);
    EXPECT_EQ(lib_.Boxes().size(), 3u) << c.what;
    EXPECT_EQ(l, c.low) << c.what;
  }
}

}  // namespace
