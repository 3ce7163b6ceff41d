#include "platform/office/word_package.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <map>
#include <string>

#include "platform/xml/xml_document.h"
#include "platform/zip/zip_archive.h"
#include "support/temp_folder.h"

namespace zemdesk::office {
namespace {

const std::string kWord2003 =
    "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:aml=\"http://schemas.microsoft.com/aml/2001/core\""
    " xmlns:wx=\"http://schemas.microsoft.com/office/word/2003/auxHint\" xml:space=\"preserve\">";

// The parts of the package written for `body` (with fonts and styles before it), by name.
std::map<std::string, std::string> Package(const zdtest::TTempFolder& tmp, const std::string& body) {
  xml::TXmlDocument word;
  EXPECT_TRUE(word.LoadXML(kWord2003 + body + "</w:wordDocument>"));
  WriteWordPackage(word, tmp / "copy.docx");
  std::map<std::string, std::string> parts;
  for (zip::TZipEntry& e : zip::ReadZipEntries(tmp / "copy.docx", true)) parts[e.name] = std::move(e.bytes);
  return parts;
}

// What lies between the root element's start and end tags of a part.
std::string Content(const std::string& part) {
  const size_t root = part.find('<', part.find("?>"));
  const size_t start = part.find('>', root) + 1;
  return part.substr(start, part.rfind("</") - start);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(WordPackageTest, EachSectionNamesItsOwnHeaderAndFooterParts) {
  const zdtest::TTempFolder tmp;
  const std::string png = QByteArray("\x89PNG\r\n\x1a\n dots").toBase64().toStdString();
  auto parts = Package(
      tmp,
      "<w:body><wx:sect><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/><w:sz-cs w:val=\"24\"/></w:rPr>"
      "<w:t> АКТ </w:t></w:r></w:p>"
      "<w:p><w:pPr><w:sectPr><w:hdr w:type=\"odd\"><w:p><w:r><w:t>Акт &amp; схема</w:t></w:r></w:p></w:hdr>"
      "<w:ftr w:type=\"first\"><w:p><w:r><w:pict><w:binData w:name=\"wordml://1.png\">" + png + "</w:binData>"
      "<v:shape style=\"width:2cm;height:1cm\"><v:imagedata src=\"wordml://1.png\" o:title=\"\"/></v:shape>"
      "</w:pict></w:r></w:p></w:ftr><w:type w:val=\"next-page\"/><w:pgSz w:w=\"11907\" w:h=\"16840\"/></w:sectPr>"
      "</w:pPr></w:p>"
      "<w:p><aml:annotation aml:id=\"7\" w:type=\"Word.Bookmark.Start\" w:name=\"MP_GEO_PAGE\"/><w:r><w:t>2</w:t></w:r>"
      "<aml:annotation aml:id=\"7\" w:type=\"Word.Bookmark.End\"/><w:fldSimple w:instr=\"PAGEREF MP_GEO_PAGE\"/></w:p>"
      "<w:tbl><w:tr><w:tc><w:tcPr><w:vmerge w:val=\"restart\"/></w:tcPr><w:p><w:r><w:rPr><w:rFonts w:h-ansi=\"Arial\""
      " w:fareast=\"Arial\"/></w:rPr><w:t>н1</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
      "<w:sectPr><w:pgSz w:w=\"23814\" w:h=\"16839\" w:orient=\"landscape\"/></w:sectPr></wx:sect></w:body>");

  EXPECT_EQ(Content(parts["word/document.xml"]),
            "<w:body><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/><w:szCs w:val=\"24\"/></w:rPr>"
            "<w:t xml:space=\"preserve\"> АКТ </w:t></w:r></w:p>"
            "<w:p><w:pPr><w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId3\"/>"
            "<w:footerReference w:type=\"first\" r:id=\"rId4\"/><w:type w:val=\"nextPage\"/>"
            "<w:pgSz w:w=\"11907\" w:h=\"16840\"/></w:sectPr></w:pPr></w:p>"
            "<w:p><w:bookmarkStart w:id=\"7\" w:name=\"MP_GEO_PAGE\"/><w:r><w:t xml:space=\"preserve\">2</w:t></w:r>"
            "<w:bookmarkEnd w:id=\"7\"/><w:fldSimple w:instr=\"PAGEREF MP_GEO_PAGE\"/></w:p>"
            "<w:tbl><w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p><w:r><w:rPr>"
            "<w:rFonts w:hAnsi=\"Arial\" w:eastAsia=\"Arial\"/></w:rPr><w:t xml:space=\"preserve\">н1</w:t></w:r></w:p>"
            "</w:tc></w:tr></w:tbl>"
            "<w:sectPr><w:pgSz w:w=\"23814\" w:h=\"16839\" w:orient=\"landscape\"/></w:sectPr></w:body>");
  EXPECT_EQ(Content(parts["word/header1.xml"]),
            "<w:p><w:r><w:t xml:space=\"preserve\">Акт &amp; схема</w:t></w:r></w:p>");
  // The footer's picture is a part of the package, named by the footer's own relationship.
  EXPECT_EQ(Content(parts["word/footer1.xml"]),
            "<w:p><w:r><w:pict><v:shape style=\"width:2cm;height:1cm\"><v:imagedata r:id=\"rId1\" o:title=\"\"/>"
            "</v:shape></w:pict></w:r></w:p>");
  EXPECT_NE(parts["word/_rels/footer1.xml.rels"].find("Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                                                      "officeDocument/2006/relationships/image\" "
                                                      "Target=\"media/image1.png\""),
            std::string::npos);
  EXPECT_EQ(parts["word/media/image1.png"], "\x89PNG\r\n\x1a\n dots");
  const std::string& relations = parts["word/_rels/document.xml.rels"];
  EXPECT_NE(relations.find("Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/header\" Target=\"header1.xml\""),
            std::string::npos);
  EXPECT_NE(relations.find("Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/footer\" Target=\"footer1.xml\""),
            std::string::npos);
  for (const char* part : {"/word/document.xml", "/word/styles.xml", "/word/settings.xml", "/word/header1.xml",
                           "/word/footer1.xml"}) {
    EXPECT_NE(parts["[Content_Types].xml"].find(std::string("<Override PartName=\"") + part), std::string::npos)
        << part;
  }
}

TEST(WordPackageTest, StylesKeepTheDefaultFontsAndTheDocumentsStyles) {
  const zdtest::TTempFolder tmp;
  auto parts = Package(tmp,
                       "<w:fonts><w:defaultFonts w:ascii=\"Times New Roman\" w:h-ansi=\"Times New Roman\"/></w:fonts>"
                       "<w:styles><w:style w:type=\"paragraph\" w:default=\"on\" w:styleId=\"Normal\">"
                       "<w:name w:val=\"Normal\"/><w:rPr><w:sz w:val=\"24\"/></w:rPr></w:style></w:styles>"
                       "<w:docPr><w:view w:val=\"print\"/><w:defaultTabStop w:val=\"720\"/></w:docPr>"
                       "<w:body><w:sectPr/></w:body>");
  EXPECT_EQ(Content(parts["word/styles.xml"]),
            "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\"/>"
            "</w:rPr></w:rPrDefault></w:docDefaults><w:style w:type=\"paragraph\" w:default=\"on\" "
            "w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:rPr><w:sz w:val=\"24\"/></w:rPr></w:style>");
  EXPECT_EQ(Content(parts["word/settings.xml"]), "<w:defaultTabStop w:val=\"720\"/>");
}

// Word lays out a paragraph whose style the document does not define in the default style; the
// office program's reader takes such a name for one of its own (a table's cell text), so it goes.
TEST(WordPackageTest, StylesTheDocumentDoesNotDefineAreLeftOut) {
  const zdtest::TTempFolder tmp;
  auto parts = Package(tmp,
                       "<w:styles><w:style w:type=\"paragraph\" w:styleId=\"Normal\"/></w:styles><w:body>"
                       "<w:p><w:pPr><w:pStyle w:val=\"TableText\"/></w:pPr></w:p>"
                       "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr></w:p>"
                       "<w:tbl><w:tblPr><w:tblLayout w:type=\"Fixed\"/></w:tblPr></w:tbl><w:sectPr/></w:body>");
  EXPECT_EQ(Content(parts["word/document.xml"]),
            "<w:body><w:p><w:pPr/></w:p><w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr></w:p>"
            "<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/></w:tblPr></w:tbl><w:sectPr></w:sectPr></w:body>");
}

// A contents row as the report engine writes it: the fields and the bookmarks inside runs. The
// package keeps them beside the runs, and a reference to a bookmark's text (here in a section's
// header, where the office program resolves none) comes as that text.
TEST(WordPackageTest, FieldsAndBookmarksLeaveTheirRunsAndReferencesComeAsTheirText) {
  const zdtest::TTempFolder tmp;
  auto parts = Package(
      tmp,
      "<w:body><w:p><w:r><w:rPr><w:b/></w:rPr><w:fldSimple w:instr=\" REF NOTE_NAME \\* MERGEFORMAT \">"
      "<w:t>обновите поля</w:t></w:fldSimple></w:r>"
      "<w:r><w:t>лист </w:t><w:fldSimple w:instr=\" PAGEREF NOTE_PAGE \"><w:t>1</w:t></w:fldSimple></w:r>"
      "<w:r><w:fldSimple w:instr=\" REF UNKNOWN \"><w:t>?</w:t></w:fldSimple></w:r></w:p>"
      "<w:p><w:r><aml:annotation aml:id=\"4\" w:type=\"Word.Bookmark.Start\" w:name=\"NOTE_PAGE\"/><w:t>Текст</w:t>"
      "<aml:annotation aml:id=\"4\" w:type=\"Word.Bookmark.End\"/></w:r></w:p>"
      "<w:p><w:pPr><w:sectPr><w:hdr w:type=\"odd\"><w:p><w:r><w:t>Раздел: </w:t>"
      "<aml:annotation aml:id=\"3\" w:type=\"Word.Bookmark.Start\" w:name=\"NOTE_NAME\"/><w:t>Пояснительная </w:t></w:r>"
      "<w:r><w:t>записка</w:t><aml:annotation aml:id=\"3\" w:type=\"Word.Bookmark.End\"/></w:r></w:p></w:hdr>"
      "</w:sectPr></w:pPr></w:p><w:sectPr/></w:body>");
  const std::string document = Content(parts["word/document.xml"]);
  EXPECT_EQ(document.substr(0, document.find("<w:p><w:pPr><w:sectPr>")),
            "<w:body><w:p><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Пояснительная записка</w:t></w:r>"
            "<w:r><w:t xml:space=\"preserve\">лист </w:t></w:r>"
            "<w:fldSimple w:instr=\" PAGEREF NOTE_PAGE \"><w:r><w:t xml:space=\"preserve\">1</w:t></w:r></w:fldSimple>"
            "<w:fldSimple w:instr=\" REF UNKNOWN \"><w:r><w:t xml:space=\"preserve\">?</w:t></w:r></w:fldSimple></w:p>"
            "<w:p><w:bookmarkStart w:id=\"4\" w:name=\"NOTE_PAGE\"/><w:r><w:t xml:space=\"preserve\">Текст</w:t></w:r>"
            "<w:bookmarkEnd w:id=\"4\"/></w:p>");
  EXPECT_EQ(Content(parts["word/header1.xml"]),
            "<w:p><w:r><w:t xml:space=\"preserve\">Раздел: </w:t></w:r><w:bookmarkStart w:id=\"3\" w:name=\"NOTE_NAME\"/>"
            "<w:r><w:t xml:space=\"preserve\">Пояснительная </w:t></w:r><w:r><w:t xml:space=\"preserve\">записка</w:t></w:r>"
            "<w:bookmarkEnd w:id=\"3\"/></w:p>");
}

// A picture in the 2003 document: its data and a shape showing it.
std::string Picture(const std::string& name, const std::string& bytes) {
  return "<w:r><w:pict><w:binData w:name=\"" + name + "\">" + QByteArray::fromStdString(bytes).toBase64().toStdString() +
         "</w:binData><v:shape><v:imagedata src=\"" + name + "\"/></v:shape></w:pict></w:r>";
}

// Each picture becomes a part named by the kind its first bytes tell, a kind the package's types
// declare; a picture shown twice is one part, related once by each part that shows it.
TEST(WordPackageTest, EachPictureIsAPartOfItsOwnKind) {
  const zdtest::TTempFolder tmp;
  const std::string emf = std::string(40, '\1') + " EMF" + std::string(8, '\0');
  const struct {
    std::string bytes;
    const char* extension;
    const char* type;
  } kinds[] = {
      {"\x89PNG\r\n\x1a\n", "png", "image/png"},    {std::string("\xFF\xD8\xFF\xE0", 4), "jpeg", "image/jpeg"},
      {"GIF89a", "gif", "image/gif"},               {"BM6\x01", "bmp", "image/bmp"},
      {emf, "emf", "image/x-emf"},                  {std::string("\xD7\xCD\xC6\x9A", 4), "wmf", "image/x-wmf"},
  };
  std::string body = "<w:body><w:p>";
  for (size_t i = 0; i < std::size(kinds); ++i) body += Picture("wordml://" + std::to_string(i + 1), kinds[i].bytes);
  // The first picture again, in the body and in a header.
  body += "<w:r><w:pict><v:shape><v:imagedata src=\"wordml://1\"/></v:shape></w:pict></w:r></w:p>"
          "<w:sectPr><w:hdr w:type=\"odd\"><w:p><w:r><w:pict><v:shape><v:imagedata src=\"wordml://1\"/></v:shape>"
          "</w:pict></w:r></w:p></w:hdr></w:sectPr></w:body>";
  auto parts = Package(tmp, body);
  const std::string& relations = parts["word/_rels/document.xml.rels"];
  const std::string document = Content(parts["word/document.xml"]);
  for (size_t i = 0; i < std::size(kinds); ++i) {
    SCOPED_TRACE(kinds[i].extension);
    const std::string media = "media/image" + std::to_string(i + 1) + "." + kinds[i].extension;
    EXPECT_EQ(parts["word/" + media], kinds[i].bytes);
    // Styles and settings take the document's first two relationships.
    const std::string id = "rId" + std::to_string(i + 3);
    EXPECT_NE(relations.find("Id=\"" + id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships/image\" Target=\"" + media + "\""),
              std::string::npos)
        << relations;
    EXPECT_NE(document.find("<v:imagedata r:id=\"" + id + "\"/>"), std::string::npos);
    EXPECT_NE(parts["[Content_Types].xml"].find(std::string("<Default Extension=\"") + kinds[i].extension +
                                                "\" ContentType=\"" + kinds[i].type + "\"/>"),
              std::string::npos);
  }
  int media = 0;
  for (const auto& [name, bytes] : parts) media += name.starts_with("word/media/");
  EXPECT_EQ(media, static_cast<int>(std::size(kinds)));
  EXPECT_EQ(Count(document, "<v:imagedata r:id=\"rId3\"/>"), 2);
  EXPECT_EQ(Count(relations, "Target=\"media/image1.png\""), 1);
  EXPECT_NE(parts["word/_rels/header1.xml.rels"].find("Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                                                      "officeDocument/2006/relationships/image\" "
                                                      "Target=\"media/image1.png\""),
            std::string::npos);
}

// Quotes, ampersands and angle brackets in the values of attributes of every kind stay the values
// they were: each part reads back as XML with the same texts.
TEST(WordPackageTest, AttributeValuesKeepQuotesAndMarkupCharacters) {
  const zdtest::TTempFolder tmp;
  const std::string value = "\"Имя\" & <знак> 'кавычки'";
  const std::string written = "&quot;Имя&quot; &amp; &lt;знак&gt; 'кавычки'";
  auto parts = Package(
      tmp, "<w:body><w:p><aml:annotation aml:id=\"1\" w:type=\"Word.Bookmark.Start\" w:name=\"" + written +
               "\"/><w:r><w:t>Т</w:t></w:r><aml:annotation aml:id=\"1\" w:type=\"Word.Bookmark.End\"/>"
               "<w:fldSimple w:instr=\"" + written + "\"/><w:r><w:pict><v:shape style=\"" + written + "\" o:title=\"" +
               written + "\"/></w:pict></w:r></w:p><w:sectPr><w:hdr w:type=\"odd\"><w:p><w:pPr><w:jc w:val=\"" +
               written + "\"/></w:pPr></w:p></w:hdr></w:sectPr></w:body>");
  for (const char* part : {"word/document.xml", "word/header1.xml"}) {
    xml::TXmlDocument read;
    EXPECT_TRUE(read.LoadXML(parts[part])) << part << ": " << read.ParseError();
  }
  xml::TXmlDocument document;
  ASSERT_TRUE(document.LoadXML(parts["word/document.xml"]));
  for (const char* attribute : {"w:name", "w:instr", "style", "o:title"}) {
    int found = 0;
    xml::VisitElements(document.DocumentElement(), [&](const xml::TXmlNode& node) {
      for (const auto& [name, text] : node.Attributes()) {
        if (name == attribute) {
          ++found;
          EXPECT_EQ(text, value) << attribute;
        }
      }
      return true;
    });
    EXPECT_EQ(found, 1) << attribute;
  }
  EXPECT_NE(parts["word/header1.xml"].find("<w:jc w:val=\"" + written + "\"/>"), std::string::npos);
}

// Of two bookmarks of one name Word keeps the first: a reference to the name comes as the first
// one's text alone, not the second's nor the text after either ends.
TEST(WordPackageTest, AReferenceToANameOfSeveralBookmarksTakesTheFirst) {
  const zdtest::TTempFolder tmp;
  const auto mark = [](const char* id, const char* name, const char* text) {
    return std::string("<w:p><w:r><aml:annotation aml:id=\"") + id + "\" w:type=\"Word.Bookmark.Start\" w:name=\"" +
           name + "\"/><w:t>" + text + "</w:t><aml:annotation aml:id=\"" + id +
           "\" w:type=\"Word.Bookmark.End\"/><w:t> после</w:t></w:r></w:p>";
  };
  auto parts = Package(tmp, "<w:body><w:p><w:r><w:fldSimple w:instr=\" REF SECTION \"><w:t>?</w:t></w:fldSimple>"
                            "</w:r><w:r><w:fldSimple w:instr=\" REF OTHER \"><w:t>?</w:t></w:fldSimple></w:r></w:p>" +
                                mark("1", "SECTION", "Первый") + mark("2", "OTHER", "Иной") +
                                mark("3", "SECTION", "Второй") + "<w:sectPr/></w:body>");
  const std::string document = Content(parts["word/document.xml"]);
  EXPECT_EQ(document.substr(0, document.find("</w:p>") + 6),
            "<w:body><w:p><w:r><w:t xml:space=\"preserve\">Первый</w:t></w:r>"
            "<w:r><w:t xml:space=\"preserve\">Иной</w:t></w:r></w:p>");
  // Every bookmark stays in the document, the second of the name too.
  EXPECT_EQ(Count(document, "<w:bookmarkStart"), 3);
  EXPECT_NE(document.find("<w:bookmarkStart w:id=\"3\" w:name=\"SECTION\"/>"), std::string::npos);
}

// Names of each vocabulary in the package's spelling: the word-processing ones renamed, the shared
// drawing ones under their prefixes, a vocabulary the package does not know and an annotation
// other than a bookmark give up their markup and keep their content; a run's or a table's style
// the document does not define goes. A field's instruction keeps its text, and a picture the
// document does not hold stays where its shape names it.
TEST(WordPackageTest, EachVocabularyKeepsItsNamesOrItsContent) {
  const zdtest::TTempFolder tmp;
  auto parts = Package(
      tmp,
      "<w:styles><w:style w:type=\"character\" w:styleId=\"Strong\"/><w:style w:type=\"table\" w:styleId=\"Grid\"/>"
      "</w:styles><w:body><w:p><w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t>а</w:t></w:r>"
      "<w:r><w:rPr><w:rStyle w:val=\"Emphasis\"/></w:rPr><w:t>б</w:t></w:r>"
      "<st1:place xmlns:st1=\"urn:schemas-microsoft-com:office:smarttags\"><st1:City><w:r><w:t>Борисоглебск</w:t>"
      "</w:r></st1:City></st1:place>"
      "<aml:annotation aml:id=\"5\" w:type=\"Word.Insertion\"><aml:content><w:r><w:t>, центр</w:t></w:r></aml:content>"
      "</aml:annotation><w:r><w:pict><v:shape xmlns:w10=\"urn:schemas-microsoft-com:office:word\"><w10:wrap type=\"topAndBottom\"/>"
      "</v:shape></w:pict></w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE </w:instrText>"
      "</w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
      "<w:r><w:pict><v:shape><v:imagedata src=\"file:///C:/Эмблема.png\"/></v:shape></w:pict></w:r></w:p>"
      "<w:tbl><w:tblPr><w:tblStyle w:val=\"Grid\"/></w:tblPr><w:tr><w:tc><w:tcPr><w:hmerge w:val=\"restart\"/>"
      "</w:tcPr></w:tc><w:tc><w:tcPr><w:hmerge/></w:tcPr></w:tc></w:tr></w:tbl>"
      "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/></w:tblPr></w:tbl><w:sectPr/></w:body>");
  EXPECT_EQ(Content(parts["word/document.xml"]),
            "<w:body><w:p><w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t xml:space=\"preserve\">а</w:t></w:r>"
            "<w:r><w:rPr/><w:t xml:space=\"preserve\">б</w:t></w:r>"
            "<w:r><w:t xml:space=\"preserve\">Борисоглебск</w:t></w:r><w:r><w:t xml:space=\"preserve\">, центр</w:t></w:r>"
            "<w:r><w:pict><v:shape><w10:wrap type=\"topAndBottom\"/></v:shape></w:pict></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText>"
            "</w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
            "<w:r><w:pict><v:shape><v:imagedata src=\"file:///C:/Эмблема.png\"/></v:shape></w:pict></w:r></w:p>"
            "<w:tbl><w:tblPr><w:tblStyle w:val=\"Grid\"/></w:tblPr><w:tr><w:tc><w:tcPr><w:hMerge w:val=\"restart\"/>"
            "</w:tcPr></w:tc><w:tc><w:tcPr><w:hMerge/></w:tcPr></w:tc></w:tr></w:tbl>"
            "<w:tbl><w:tblPr/></w:tbl><w:sectPr></w:sectPr></w:body>");
}

// Every header and footer of every section is a part of its own, numbered per kind across the
// sections; the 2003 format's "odd" pages, or pages of no type, are the default ones, the even
// and the first pages keep their type.
TEST(WordPackageTest, HeadersAndFootersOfEveryTypeAndSection) {
  const zdtest::TTempFolder tmp;
  const auto text = [](const char* t) { return std::string("<w:p><w:r><w:t>") + t + "</w:t></w:r></w:p>"; };
  auto parts = Package(tmp, "<w:body><w:p><w:pPr><w:sectPr><w:hdr w:type=\"even\">" + text("чётная") +
                                "</w:hdr><w:hdr w:type=\"odd\">" + text("нечётная") + "</w:hdr><w:ftr>" + text("низ") +
                                "</w:ftr></w:sectPr></w:pPr></w:p><w:sectPr><w:hdr w:type=\"first\">" +
                                text("первая") + "</w:hdr><w:ftr w:type=\"first\">" + text("низ первой") +
                                "</w:ftr></w:sectPr></w:body>");
  EXPECT_EQ(Content(parts["word/document.xml"]),
            "<w:body><w:p><w:pPr><w:sectPr><w:headerReference w:type=\"even\" r:id=\"rId3\"/>"
            "<w:headerReference w:type=\"default\" r:id=\"rId4\"/><w:footerReference w:type=\"default\" r:id=\"rId5\"/>"
            "</w:sectPr></w:pPr></w:p><w:sectPr><w:headerReference w:type=\"first\" r:id=\"rId6\"/>"
            "<w:footerReference w:type=\"first\" r:id=\"rId7\"/></w:sectPr></w:body>");
  const struct {
    const char* id;
    const char* kind;
    const char* part;
    const char* text;
  } references[] = {{"rId3", "header", "header1.xml", "чётная"},   {"rId4", "header", "header2.xml", "нечётная"},
                    {"rId5", "footer", "footer1.xml", "низ"},      {"rId6", "header", "header3.xml", "первая"},
                    {"rId7", "footer", "footer2.xml", "низ первой"}};
  for (const auto& r : references) {
    SCOPED_TRACE(r.part);
    EXPECT_NE(parts["word/_rels/document.xml.rels"].find(std::string("Id=\"") + r.id +
                                                         "\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                                         "2006/relationships/" + r.kind + "\" Target=\"" + r.part + "\""),
              std::string::npos);
    const std::string& part = parts[std::string("word/") + r.part];
    EXPECT_EQ(Content(part), std::string("<w:p><w:r><w:t xml:space=\"preserve\">") + r.text + "</w:t></w:r></w:p>");
    const std::string root = std::string("<w:") + (r.kind == std::string("header") ? "hdr" : "ftr") + " ";
    EXPECT_EQ(part.find('<', part.find("?>")), part.find(root)) << part;
    EXPECT_NE(parts["[Content_Types].xml"].find(std::string("<Override PartName=\"/word/") + r.part +
                                                "\" ContentType=\"application/vnd.openxmlformats-officedocument."
                                                "wordprocessingml." + r.kind + "+xml\"/>"),
              std::string::npos);
  }
}

// Bookmarks that overlap each hold their own text to their own end; a field whose result is runs
// keeps them with their properties, and a field inside a run gives its bare result and the run's
// pieces on either side of it the run's properties.
TEST(WordPackageTest, OverlappingBookmarksAndAFieldOfRuns) {
  const zdtest::TTempFolder tmp;
  auto parts = Package(
      tmp,
      "<w:body><w:p><w:r><w:fldSimple w:instr=\" REF OUTER \"><w:t>?</w:t></w:fldSimple>"
      "<w:fldSimple w:instr=\" REF INNER \"><w:t>?</w:t></w:fldSimple></w:r></w:p>"
      "<w:p><aml:annotation aml:id=\"1\" w:type=\"Word.Bookmark.Start\" w:name=\"OUTER\"/><w:r><w:t>Раздел </w:t></w:r>"
      "<aml:annotation aml:id=\"2\" w:type=\"Word.Bookmark.Start\" w:name=\"INNER\"/><w:r><w:t>2</w:t></w:r>"
      "<aml:annotation aml:id=\"1\" w:type=\"Word.Bookmark.End\"/><w:r><w:t>.1</w:t></w:r>"
      "<aml:annotation aml:id=\"2\" w:type=\"Word.Bookmark.End\"/></w:p>"
      "<w:p><w:fldSimple w:instr=\" PAGE \"><w:r><w:rPr><w:b/></w:rPr><w:t>3</w:t></w:r></w:fldSimple></w:p>"
      "<w:p><w:r><w:rPr><w:i/></w:rPr><w:t>лист </w:t><w:fldSimple w:instr=\" PAGE \"><w:t>4</w:t></w:fldSimple>"
      "<w:t> из 9</w:t></w:r></w:p>"
      "<w:sectPr/></w:body>");
  const std::string document = Content(parts["word/document.xml"]);
  EXPECT_EQ(document.substr(0, document.find("</w:p>") + 6),
            "<w:body><w:p><w:r><w:t xml:space=\"preserve\">Раздел 2</w:t></w:r>"
            "<w:r><w:t xml:space=\"preserve\">2.1</w:t></w:r></w:p>");
  EXPECT_NE(document.find("<w:p><w:fldSimple w:instr=\" PAGE \"><w:r><w:rPr><w:b/></w:rPr>"
                          "<w:t xml:space=\"preserve\">3</w:t></w:r></w:fldSimple></w:p>"),
            std::string::npos)
      << document;
  EXPECT_NE(document.find("<w:p><w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">лист </w:t></w:r>"
                          "<w:fldSimple w:instr=\" PAGE \"><w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">4</w:t>"
                          "</w:r></w:fldSimple><w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\"> из 9</w:t></w:r>"
                          "</w:p>"),
            std::string::npos)
      << document;
}

TEST(WordPackageTest, ADocumentOfAnotherKindIsRefused) {
  const zdtest::TTempFolder tmp;
  for (const char* text : {"<doc/>", "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"/>"}) {
    xml::TXmlDocument word;
    ASSERT_TRUE(word.LoadXML(text));
    EXPECT_THROW(WriteWordPackage(word, tmp / "copy.docx"), TWordPackageError) << text;
  }
}

}  // namespace
}  // namespace zemdesk::office
