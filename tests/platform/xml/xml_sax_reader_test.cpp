/*
 * Checks the streaming reader, which walks a file or a string and reports elements to a handler by
 * path, without building a tree. A recording handler keeps what it is told, and the tests compare
 * its lists with the input. Errors of the parser, of the input file and of the handler itself
 * reach the caller as std::runtime_error. One test counts elements in a real file both this way
 * and through the DOM class, so the two readers check each other.
 */
#include "platform/xml/xml_sax_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/xml/parser_setup.h"
#include "platform/xml/xml_document.h"
#include "support/temp_folder.h"

namespace zemdesk::xml {
namespace {

struct TSeen {
  std::string path;
  std::string text;
};

// Records every element's path and text; optionally fails at an element.
class TRecorder : public TXmlSaxHandler {
 public:
  // Starts arrive in document order and ends in closing order, so a child stands before its parent
  // in the second list.
  std::vector<std::string> started;
  std::vector<TSeen> ended;
  std::function<void(const std::string&, const TXmlSaxElement&)> onStart;

  void StartElement(const std::string& path, const TXmlSaxElement& element) override {
    // The path is recorded before onStart runs, so an element at which the callback throws is
    // still listed.
    started.push_back(path);
    if (onStart) onStart(path, element);
  }
  void EndElement(const std::string& path, const TXmlSaxElement&, const std::string& text) override {
    ended.push_back({path, text});
  }
};

TEST(XmlSaxReader, JoinsTextSplitAcrossChunksAndReferences) {
  zdtest::TTempFolder tmp;
  // Longer than one chunk, with references and a CDATA section that the parser reports apart.
  std::string big(kXmlReadChunk + kXmlReadChunk / 2, 'x');
  big += "Кадастровый квартал";
  zdtest::WriteAll(tmp / "big.xml", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<r><a>" + big +
                                        "</a><b n=\"1\">a &amp; b&#1040;<![CDATA[<c>]]><i/>tail</b></r>");
  TRecorder recorder;
  ReadXmlFile(tmp / "big.xml", recorder);
  EXPECT_EQ(recorder.started, (std::vector<std::string>{"/r", "/r/a", "/r/b", "/r/b/i"}));
  ASSERT_EQ(recorder.ended.size(), 4u);
  EXPECT_EQ(recorder.ended[0].path, "/r/a");
  EXPECT_EQ(recorder.ended[0].text, big);
  // The elements close in the order a, i, b, r, which puts b at index 2. Its text joins the pieces
  // on both sides of <i/>, with the references resolved (&#1040; is the Cyrillic А) and the CDATA
  // content taken literally.
  EXPECT_EQ(recorder.ended[2].path, "/r/b");
  EXPECT_EQ(recorder.ended[2].text, "a & bА<c>tail");
}

TEST(XmlSaxReader, IndentationBetweenChildElementsIsNotText) {
  TRecorder recorder;
  ReadXmlText("<r>\n  <a> x </a>\n  <b>\n    <c/>\n  </b>\n  <m>one <i/> two</m>\n</r>", recorder);
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& seen : recorder.ended) texts.emplace_back(seen.path, seen.text);
  // Blanks are dropped where they only separate child elements, as in r and b. They are kept as
  // soon as there is real text beside them: a keeps " x ", and m joins "one " and " two" into a
  // text with two spaces.
  EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::string>>{
                       {"/r/a", " x "}, {"/r/b/c", ""}, {"/r/b", ""}, {"/r/m/i", ""}, {"/r/m", "one  two"}, {"/r", ""}}));
}

TEST(XmlSaxReader, HandlerErrorStopsTheReading) {
  TRecorder recorder;
  recorder.onStart = [](const std::string& path, const TXmlSaxElement& element) {
    if (element.Attribute("bad") == "1") throw std::runtime_error("stopped at " + path);
  };
  try {
    ReadXmlText("<r><a/><b bad=\"1\"/><c/><d/></r>", recorder);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    // The handler's exception reaches the caller with its message unchanged, and c and d are never
    // reported.
    EXPECT_STREQ(e.what(), "stopped at /r/b");
  }
  EXPECT_EQ(recorder.started, (std::vector<std::string>{"/r", "/r/a", "/r/b"}));
}

TEST(XmlSaxReader, MalformedInputReportsTheLine) {
  TRecorder recorder;
  try {
    ReadXmlText("<r>\n<a>\n</r>", recorder);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("строке 3"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ReadXmlText("", recorder), std::runtime_error);
  EXPECT_THROW(ReadXmlFile("/nonexistent/file.xml", recorder), std::runtime_error);
}

// A file nested deeper than the layer reads is refused at that depth, not read into memory
// level by level; one just within it is read.
TEST(XmlSaxReader, NestingHasACap) {
  const auto nested = [](size_t levels) {
    std::string xml;
    for (size_t i = 0; i < levels; ++i) xml += "<d>";
    for (size_t i = 0; i < levels; ++i) xml += "</d>";
    return xml;
  };
  TRecorder within;
  // Exactly kMaxXmlDepth levels must pass, so the cap is inclusive.
  ReadXmlText(nested(kMaxXmlDepth), within);
  EXPECT_EQ(within.started.size(), kMaxXmlDepth);
  TRecorder beyond;
  try {
    ReadXmlText(nested(200000), beyond);
    // ADD_FAILURE records the failure and goes on, whereas FAIL would leave the test before the
    // final count.
    ADD_FAILURE() << "read without a cap";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("2048"), std::string::npos) << e.what();
  }
  // The handler has seen as many elements as the cap allows and no more, which shows that reading
  // stopped at that depth and not after the whole input.
  EXPECT_EQ(beyond.started.size(), kMaxXmlDepth);
}

TEST(XmlSaxReader, ExternalEntitiesAreNotRead) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "secret.txt", "secret-content");
  TRecorder recorder;
  // The reader may refuse the document or skip the entity; either will do as long as no recorded
  // text holds the file's content.
  try {
    ReadXmlText("<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + tmp / "secret.txt" + "\">]><r>&x;</r>", recorder);
  } catch (const std::runtime_error&) {
  }
  for (const auto& seen : recorder.ended) EXPECT_EQ(seen.text.find("secret"), std::string::npos);
}

TEST(XmlSaxReader, AgreesWithTheDomOnARealPlanOfTerritory) {
  const std::string sample = std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/kitangelov_kpt10_5.xml";
  TRecorder recorder;
  ReadXmlFile(sample, recorder);
  size_t parcels = 0;
  for (const auto& seen : recorder.ended) {
    // The slash belongs to the compared suffix, so names such as "SubParcel" do not count. The
    // length check comes first because size() - 7 would wrap around on a shorter path.
    if (seen.path.size() >= 7 && seen.path.compare(seen.path.size() - 7, 7, "/Parcel") == 0) ++parcels;
  }
  TXmlDocument doc;
  ASSERT_TRUE(doc.Load(sample));
  // Without this check two readers that both found nothing would agree and the test would pass.
  EXPECT_GT(parcels, 0u);
  // local-name() matches the element whatever its namespace, so no prefix has to be registered.
  EXPECT_EQ(static_cast<int>(parcels), doc.SelectNodes("//*[local-name()='Parcel']").Length());
}

}  // namespace
}  // namespace zemdesk::xml
