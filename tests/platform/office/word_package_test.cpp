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
