#include "_common/xml.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/unicode.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace zemdesk {
namespace {

std::string Sample(const std::string& path) { return std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/" + path; }
std::string Schema(const std::string& path) { return std::string(ZEMDESK_XSD_DIR) + "/" + path; }

TEST(TXml, BackslashNStandsForACarriageReturn) {
  struct TCase {
    std::string stored;
    std::string text;
  };
  const TCase cases[] = {
      {"a\\nb", "a\rb"},
      {"a\nb", "a\nb"},               // a line feed passes both ways unchanged
      {"\\n\\n", "\r\r"},
      {"end\\", "end\\"},             // a lone backslash stays
      {"Строка\\nвторая", "Строка\rвторая"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TXml::XmlToStr(c.stored), c.text) << c.stored;
    EXPECT_EQ(TXml::StrToXml(c.text), c.stored) << c.stored;
  }
}

TEST(TXml, CreationLoadsAnExistingFileOnlyAndStartsAtTheDocument) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "a.xml", "<w:p xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"><w:r/></w:p>");
  zdtest::WriteAll(tmp / "bad.xml", "<a>");
  zdtest::TMessageBoxRecorder boxes;
  const TXml loaded(tmp / "a.xml");
  EXPECT_EQ(loaded.xmlRoot.SelectNodes("/w:p/w:r").Length(), 1);
  ASSERT_TRUE(std::holds_alternative<xml::TXmlNode>(loaded.CurrentNode()));
  EXPECT_EQ(std::get<xml::TXmlNode>(loaded.CurrentNode()).NodeType(), xml::TXmlNodeType::ntDocument);
  for (const std::string& name : {std::string(), tmp / "missing.xml", tmp / "bad.xml"}) {
    const TXml empty(name);
    EXPECT_FALSE(empty.xmlRoot.DocumentElement()) << name;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(SchemaErrorReport, WrapsEachReasonAndCutsTheReport) {
  const std::string line80(80, 'a');
  EXPECT_EQ(SchemaErrorReport({line80 + line80 + std::string(40, 'a')}),
            line80 + "\r\n" + line80 + "\r\n" + std::string(40, 'a') + "\r\n\r\n");
  // Characters, not bytes; a carriage return starts a new count.
  std::string cyrillic;
  for (int i = 0; i < 100; ++i) cyrillic += "ж";
  std::string first80;
  for (int i = 0; i < 80; ++i) first80 += "ж";
  EXPECT_EQ(SchemaErrorReport({cyrillic}), first80 + "\r\nжжжжжжжжжжжжжжжжжжжж\r\n\r\n");
  EXPECT_EQ(SchemaErrorReport({std::string(50, 'b') + "\r" + std::string(79, 'c')}),
            std::string(50, 'b') + "\r" + std::string(79, 'c') + "\r\n\r\n");
  EXPECT_EQ(SchemaErrorReport({"a\r\n" + std::string(80, 'c')}),
            "a\r\n" + std::string(79, 'c') + "\r\nc\r\n\r\n");
  // A line of exactly 80 characters gets its break too.
  EXPECT_EQ(SchemaErrorReport({line80 + line80}), line80 + "\r\n" + line80 + "\r\n\r\n\r\n");

  const std::vector<std::string> seven = {"1", "2", "3", "4", "5", "6", "7"};
  EXPECT_EQ(SchemaErrorReport(seven), "Первые 5 ошибок.\r\n\r\n1\r\n\r\n2\r\n\r\n3\r\n\r\n4\r\n\r\n5\r\n\r\n");
  EXPECT_EQ(SchemaErrorReport({"1", "2", "3", "4", "5"}).find("Первые"), std::string::npos);

  const std::vector<std::string> long5(5, std::string(1500, 'z'));
  const std::string report = SchemaErrorReport(long5);
  EXPECT_EQ(text::Utf8Length(report), 4000u);
  EXPECT_EQ(report.find(std::string(80, 'z') + "\r\n\r\n" + std::string(80, 'z') + "\r\n\r\n"), std::string::npos);
}

class ValidateXmlBySchemaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zdtest::WriteAll(tmp_ / "s.xsd",
                     "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn://t\" "
                     "xmlns=\"urn://t\" elementFormDefault=\"qualified\">"
                     "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
                     "<xs:element name=\"n\" type=\"xs:int\" maxOccurs=\"unbounded\"/>"
                     "</xs:sequence></xs:complexType></xs:element></xs:schema>");
  }
  zdtest::TTempFolder tmp_;
  zdtest::TMessageBoxRecorder boxes_;
};

TEST_F(ValidateXmlBySchemaTest, SevenErrorsShowTheFirstFive) {
  std::string body;
  for (const char* v : {"a", "b", "c", "d", "e", "f", "g"}) body += std::string("<n>") + v + "</n>";
  zdtest::WriteAll(tmp_ / "seven.xml", "<r xmlns=\"urn://t\">" + body + "</r>");
  EXPECT_FALSE(ValidateXmlBySchema(0x42, tmp_ / "seven.xml", tmp_ / "s.xsd", "urn://t"));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  const auto& box = boxes_.Boxes()[0];
  EXPECT_EQ(box.caption, "Ошибка");
  EXPECT_EQ(box.owner, 0x42u);
  const std::string head = "Ошибка XML-файла:\r\n" + tmp_ / "seven.xml" + "\r\n\r\nПервые 5 ошибок.\r\n\r\n";
  ASSERT_EQ(box.text.substr(0, head.size()), head);
  for (const char* v : {"'a'", "'b'", "'c'", "'d'", "'e'"}) EXPECT_NE(box.text.find(v), std::string::npos) << v;
  for (const char* v : {"'f'", "'g'"}) EXPECT_EQ(box.text.find(v), std::string::npos) << v;
  EXPECT_EQ(box.text.substr(box.text.size() - 4), "\r\n\r\n");
}

TEST_F(ValidateXmlBySchemaTest, ValidFileIsSilentAndBrokenFileShowsTheParserReason) {
  zdtest::WriteAll(tmp_ / "ok.xml", "<r xmlns=\"urn://t\"><n>1</n></r>");
  zdtest::WriteAll(tmp_ / "broken.xml", "<r xmlns=\"urn://t\"><n>1</r>");
  EXPECT_TRUE(ValidateXmlBySchema(0, tmp_ / "ok.xml", tmp_ / "s.xsd", "urn://t"));
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_FALSE(ValidateXmlBySchema(0, tmp_ / "broken.xml", tmp_ / "s.xsd", "urn://t"));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_NE(boxes_.Boxes()[0].text.find("mismatch"), std::string::npos) << boxes_.Boxes()[0].text;
}

TEST_F(ValidateXmlBySchemaTest, SchemaProblemsReachTheCaller) {
  zdtest::WriteAll(tmp_ / "ok.xml", "<r xmlns=\"urn://t\"><n>1</n></r>");
  EXPECT_THROW(ValidateXmlBySchema(0, tmp_ / "ok.xml", tmp_ / "none.xsd", "urn://t"), std::runtime_error);
  EXPECT_THROW(ValidateXmlBySchema(0, tmp_ / "ok.xml", tmp_ / "s.xsd", "urn://other"), std::runtime_error);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ValidateXmlBySchemaTest, RegisterSchemaPackagesWithIncludes) {
  EXPECT_TRUE(ValidateXmlBySchema(0, Sample("kpt_v10/kitangelov_kpt10_5.xml"), Schema("KPT_v10/KPT/KPT_v10.xsd"),
                                  "urn://x-artefacts-rosreestr-ru/outgoing/kpt/10.0.1"));
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_FALSE(ValidateXmlBySchema(0, Sample("kvzu_v07/kitangelov_kvzu07.xml"),
                                   Schema("KVZU_v07/KVZU/KVZU_v07.xsd"), "urn://x-artefacts-rosreestr-ru/outgoing/kvzu/7.0.1"));
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_NE(boxes_.Boxes()[0].text.find("kitangelov_kvzu07.xml"), std::string::npos);
}

}  // namespace
}  // namespace zemdesk
