/*
 * Drives the exported style functions of the library over a small XML catalogue written anew for
 * each test. Opening takes a path and a layer name and gives back a handle, two counts and the
 * layer's two field names. The handle then goes to the record readers, which copy one entry into a
 * fixed-size record, and at the end to CloseStyle. Cyrillic texts cross this border in the form
 * Ansi gives, so the expected ones pass through it too. Buffers are filled with 'X' beforehand,
 * which shows what a call wrote and what it left alone.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "support/library.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace {

using zdtest::Ansi;

// The records are the scripts' own layout: the library must write every field exactly there.
static_assert(offsetof(TStyleRec, shape) == 32);
// The distance between neighbouring fields is the room a text has: shape gets 92 - 32 = 60 bytes,
// which is 59 characters and the zero.
static_assert(offsetof(TStyleRec, label) == 92);
static_assert(offsetof(TSymbolRec, style_name) == 150);
static_assert(offsetof(TSymbolRec, style_kind) == 182);
// Bytes 182 to 191 belong to style_kind, so it holds 9 characters and the zero.
static_assert(offsetof(TSymbolRec, content) == 192);

class StyleCatalogueTest : public ::testing::Test {
 protected:
  // The third style has a shape too long for its field. The last layer bears a name that would
  // also select "Участки" if it were pasted as it stands into an XPath query.
  void SetUp() override {
    zdtest::WriteAll(folder / "styles.xml",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>"
                     "<layer name=\"Участки\" type_field=\"Статус\" value_field=\"Вид\"><styles>"
                     "<style name=\"Первый\" shape=\"Pen (1,2,0)\" label=\"\"/>"
                     "<style name=\"Второй\" shape=\"Pen (2,2,0)\" label=\"Font\"/>"
                     "<style name=\"" + std::string(31, 'n') + "\" shape=\"" + std::string(80, 's') +
                         "\" label=\"Font (&quot;Arial&quot;)\"/>"
                     "</styles></layer>"
                     "<layer name=\"Точки\" type_field=\"Т\" value_field=\"З\"><symbols>"
                     "<symbol name=\"Знак\" style_name=\"Новая\" style_kind=\"очень длинный вид\" content=\"Symbol (34,0,6)\"/>"
                     "</symbols></layer>"
                     "<layer name='x\"] | //layer[@name=\"Участки' type_field='' value_field=''/>"
                     "</root>");
  }

  // The counts start at -1 and the buffers at 'X', so a 0 or a text found afterwards was written
  // by the library. The Ansi temporaries live until the end of the full expression, which covers
  // the call.
  uint64_t Open(const std::string& path, const std::string& layer, int32_t& styles, int32_t& symbols) {
    std::memset(typeField, 'X', sizeof typeField);
    std::memset(valueField, 'X', sizeof valueField);
    styles = symbols = -1;
    return lib.Export<decltype(&OpenStyle)>("OpenStyle")(Ansi(path).c_str(), Ansi(layer).c_str(), typeField,
                                                          valueField, &styles, &symbols);
  }

  zdtest::TTempFolder folder;
  zdtest::TZemdeskLibrary lib;
  char typeField[200];
  char valueField[200];
};

TEST_F(StyleCatalogueTest, OpensALayerAndCopiesStylesIntoTheRecord) {
  int32_t styles = 0, symbols = 0;
  const uint64_t h = Open(folder / "styles.xml", "Участки", styles, symbols);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(styles, 3);
  EXPECT_EQ(symbols, 0);
  EXPECT_STREQ(typeField, Ansi("Статус").c_str());
  EXPECT_STREQ(valueField, Ansi("Вид").c_str());
  TStyleRec rec;
  std::memset(&rec, 'X', sizeof rec);
  lib.Export<decltype(&GetStyles)>("GetStyles")(h, &rec, 2);
  EXPECT_STREQ(rec.name, Ansi("Второй").c_str());
  EXPECT_STREQ(rec.shape, "Pen (2,2,0)");
  EXPECT_STREQ(rec.label, "Font");
  // Entries are numbered from 1. The record still holds "Font" from entry 2, so an empty label
  // here proves that the zero was written.
  lib.Export<decltype(&GetStyles)>("GetStyles")(h, &rec, 1);
  EXPECT_EQ(rec.label[0], '\0');  // an empty attribute writes only the zero
  lib.Export<decltype(&CloseStyle)>("CloseStyle")(h);
  EXPECT_TRUE(lib.Boxes().empty());
}

TEST_F(StyleCatalogueTest, LongValuesAreCutToTheirFields) {
  int32_t styles = 0, symbols = 0;
  const uint64_t h = Open(folder / "styles.xml", "Участки", styles, symbols);
  TStyleRec rec;
  std::memset(&rec, 'X', sizeof rec);
  lib.Export<decltype(&GetStyles)>("GetStyles")(h, &rec, 3);
  // 31 characters fill the 32-byte field with the zero in its last byte.
  EXPECT_EQ(std::string(rec.name), std::string(31, 'n'));
  // 80 characters into 60 bytes: 59 and the zero; the next field is intact.
  EXPECT_EQ(std::string(rec.shape), std::string(59, 's'));
  // The label begins at byte 92, right after the zero that ends the cut shape at byte 91. The XML
  // entities arrive as plain quotes.
  EXPECT_STREQ(rec.label, "Font (\"Arial\")");
  lib.Export<decltype(&CloseStyle)>("CloseStyle")(h);

  const uint64_t points = Open(folder / "styles.xml", "Точки", styles, symbols);
  EXPECT_EQ(symbols, 1);
  TSymbolRec sym;
  std::memset(&sym, 'X', sizeof sym);
  lib.Export<decltype(&GetSymbols)>("GetSymbols")(points, &sym, 1);
  EXPECT_STREQ(sym.name, Ansi("Знак").c_str());
  EXPECT_STREQ(sym.style_name, Ansi("Новая").c_str());
  // The nine characters kept, the space among them, take one byte each in this form; the tenth
  // byte is the zero.
  EXPECT_EQ(std::string(sym.style_kind), Ansi("очень дли"));
  EXPECT_STREQ(sym.content, "Symbol (34,0,6)");
  lib.Export<decltype(&CloseStyle)>("CloseStyle")(points);
}

TEST_F(StyleCatalogueTest, MissingFileWarnsAndGivesNoHandle) {
  int32_t styles = 0, symbols = 0;
  EXPECT_EQ(Open(folder / "нет.xml", "Участки", styles, symbols), 0u);
  EXPECT_EQ(styles, 0);
  EXPECT_EQ(symbols, 0);
  ASSERT_EQ(lib.Boxes().size(), 1u);
  EXPECT_EQ(lib.Boxes()[0].caption, "Предупреждение");
  EXPECT_EQ(lib.Boxes()[0].text,
            "Файл стилей оформления\r\n" + folder / "нет.xml" + "\r\nне найден. Проверьте настройки программы.");
  // Handle 0 may be passed on by a caller that did not look at it: reading with it must leave the
  // record as it was.
  TStyleRec rec;
  std::memset(&rec, 'X', sizeof rec);
  lib.Export<decltype(&GetStyles)>("GetStyles")(0, &rec, 1);
  lib.Export<decltype(&CloseStyle)>("CloseStyle")(0);
  EXPECT_EQ(rec.name[0], 'X');
}

// Unlike a missing file, these cases give a handle that is not 0 although there is nothing to
// read, so the caller still has to close it.
TEST_F(StyleCatalogueTest, UnknownLayerOrBrokenFileGivesAHandleWithoutStyles) {
  zdtest::WriteAll(folder / "broken.xml", "<root><layer");
  for (const auto& [file, layer] : {std::pair{std::string("styles.xml"), std::string("Нет")},
                                    std::pair{std::string("broken.xml"), std::string("Участки")},
                                    // a name shaped like a query selects nothing else
                                    std::pair{std::string("styles.xml"), std::string("x\"] | //layer[@name=\"Участки")}}) {
    SCOPED_TRACE(layer);
    int32_t styles = 0, symbols = 0;
    const uint64_t h = Open(folder / file, layer, styles, symbols);
    EXPECT_NE(h, 0u);
    EXPECT_EQ(styles, 0);
    EXPECT_EQ(symbols, 0);
    // The name shaped like a query belongs to a layer whose field names are empty, so untouched
    // buffers are expected of the other two cases alone.
    if (layer == "Нет" || file == "broken.xml") {
      EXPECT_EQ(typeField[0], 'X');  // buffers untouched
    }
    lib.Export<decltype(&CloseStyle)>("CloseStyle")(h);
  }
}

TEST_F(StyleCatalogueTest, UnknownHandleIsRejected) {
  int32_t styles = 0, symbols = 0;
  const uint64_t h = Open(folder / "styles.xml", "Участки", styles, symbols);
  lib.Export<decltype(&CloseStyle)>("CloseStyle")(h);
  TStyleRec rec;
  std::memset(&rec, 'X', sizeof rec);
  // A handle already closed, a number not given out here and the address of live memory: each call
  // adds one box and leaves the record alone.
  for (const uint64_t bad : {h, h + 1000, uint64_t(reinterpret_cast<uintptr_t>(&rec))}) {
    lib.Export<decltype(&GetStyles)>("GetStyles")(bad, &rec, 1);
  }
  EXPECT_EQ(rec.name[0], 'X');
  ASSERT_EQ(lib.Boxes().size(), 3u);
  EXPECT_EQ(lib.Boxes()[0].caption, "Ошибка");
}

// The counts need only be above zero, so styles can be added to the sample without changing this
// test, while the layer's type field has to keep its name.
TEST_F(StyleCatalogueTest, SampleCatalogueOfTheProgramFolderOpens) {
  int32_t styles = 0, symbols = 0;
  const uint64_t h = Open(std::string(ZEMDESK_PROGRAM_DIR) + "/cfg_styles.xml", "Участки", styles, symbols);
  EXPECT_GT(styles, 0);
  EXPECT_GT(symbols, 0);
  EXPECT_STREQ(typeField, Ansi("Статус_участка").c_str());
  lib.Export<decltype(&CloseStyle)>("CloseStyle")(h);
}

}  // namespace
