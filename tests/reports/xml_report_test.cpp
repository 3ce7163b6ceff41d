/*
 * Builds small Word documents in a temporary folder, runs the report engine on them and compares
 * the resulting texts or the serialized XML. The engine tells its failures through message boxes
 * rather than exceptions, so a recorder stands by in every fixture test and several tests count
 * what it caught. Tables are worked on through TXmlTable, which picks prototype rows out of a
 * template; the engine then copies or fills those rows. Texts are compared joined with "|" and
 * rows with " / ", so an expected string shows both content and order.
 */
#include "reports/xml_report.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "_common/files.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zemdesk::reports {
namespace {

using zdtest::LoadWordBody;
using zdtest::Para;
using zdtest::Row;
using zdtest::Texts;

// Gives each test a folder of its own for the documents and pictures it loads, and a recorder that
// catches the boxes the engine would show.
class XmlReportTest : public ::testing::Test {
 protected:
  // The rows of the body's first table, each as its texts, joined with " / ".
  static std::string Rows(const TXmlReport& doc) {
    std::string out;
    // Only direct rows of the first table are taken. The texts of a nested table would appear
    // inside the outer row that holds it, not as rows of their own.
    const xml::TXmlNodeList rows = doc.Body.SelectNodes("w:tbl[1]/w:tr");
    for (int i = 0; i < rows.Length(); ++i) out += (i ? " / " : "") + Texts(rows.Item(i));
    return out;
  }

  zdtest::TTempFolder folder_;
  zdtest::TMessageBoxRecorder boxes_;
};

// The last row becomes `tr` and the one before it `th`. A table too short for one of them leaves
// that node unassigned, which callers must check before using it.
TEST_F(XmlReportTest, TablePrototypeRowsAreTheLastRowsInDocumentOrder) {
  struct Case {
    const char* name;
    std::string table;
    std::string tr, th;  // texts of the prototypes; "null" when unassigned
  };
  // In document order the rows of the nested case are a, the outer row, n1, n2. So `th` is n1, a
  // row of the inner table, and not the outer row that stands before it.
  const std::string nested = "<w:tr><w:tc><w:tbl>" + Row({"n1"}) + Row({"n2"}) + "</w:tbl></w:tc></w:tr>";
  const std::vector<Case> cases = {
      {"no row", "<w:tbl/>", "null", "null"},
      {"one row", "<w:tbl>" + Row({"a"}) + "</w:tbl>", "a", "null"},
      {"three rows", "<w:tbl>" + Row({"a"}) + Row({"b"}) + Row({"c"}) + "</w:tbl>", "c", "b"},
      // Rows of a nested table count: the last of them is the prototype.
      {"nested last", "<w:tbl>" + Row({"a"}) + nested + "</w:tbl>", "n2", "n1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = LoadWordBody(folder_, c.table);
    const TXmlTable tab(doc->Body.SelectSingleNode("w:tbl"));
    EXPECT_EQ(tab.tr ? Texts(tab.tr) : "null", c.tr);
    EXPECT_EQ(tab.th ? Texts(tab.th) : "null", c.th);
    // A table is not a template unless marked, so freeing the wrapper at the end of this pass
    // leaves the table in the document.
    EXPECT_FALSE(tab.IsTemplate);
  }
}

// The removal is done by the destructor of TXmlTable, so the inner block must end before the
// document is looked at.
TEST_F(XmlReportTest, TableMarkedAsTemplateLeavesTheDocumentWhenFreed) {
  auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"kept"}) + "</w:tbl><w:tbl>" + Row({"template"}) + "</w:tbl>");
  {
    // This wrapper is freed in the same block without the mark, which shows that the mark and not
    // the freeing decides what goes.
    const TXmlTable kept(doc->Body.SelectSingleNode("w:tbl[1]"));
    TXmlTable dropped(doc->Body.SelectSingleNode("w:tbl[2]"));
    dropped.IsTemplate = true;
  }
  EXPECT_EQ(Texts(doc->Body), "kept");
}

// A document counts as having a body only when the file parses and w:body stands under
// w:wordDocument. The "other root" case does hold a w:body, yet is reported as missing one.
TEST_F(XmlReportTest, LoadTellsWhetherTheBodyIsMissing) {
  struct Case {
    const char* name;
    std::string file;  // empty: no file at all
    bool missing;
  };
  const std::vector<Case> cases = {
      {"missing file", "", true},
      {"not XML", "<w:wordDocument", true},
      {"no body", "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"/>", true},
      {"other root", "<root><w:body xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"/></root>", true},
      {"template", zdtest::WordDocument(Para("x")), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder_ / "t.xml";
    // All cases share one path, so the file of the previous case has to go first; otherwise a case
    // without a file would read that one.
    std::remove(path.c_str());
    if (!c.file.empty()) zdtest::WriteAll(path, c.file);
    // Starting from the opposite of the expected answer makes the test fail if the constructor
    // leaves the flag untouched.
    bool missing = !c.missing;  // always written
    const TXmlReport doc(path, missing);
    EXPECT_EQ(missing, c.missing);
    // The flag and the node agree: Body is unassigned exactly when the body is reported missing.
    EXPECT_EQ(!doc.Body, c.missing);
  }
  // A failed load is told by the flag alone; even text that is not XML shows no box, so the caller
  // has to tell the user.
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// Assigning the same part twice appends its paragraphs twice, and the part still holds them
// afterwards. Children that were moved instead of copied would leave nothing for the second call.
TEST_F(XmlReportTest, AssignAppendsCopiesOfTheChildrenInOrder) {
  auto doc = LoadWordBody(folder_, Para("a"));
  auto part = LoadWordBody(folder_, Para("b") + Para("c"));
  doc->Assign(part->Body);
  doc->Assign(part->Body);
  EXPECT_EQ(Texts(doc->Body), "a|b|c|b|c");
  EXPECT_EQ(Texts(part->Body), "b|c");
}

// A text is replaced only when the whole of it equals the placeholder, and every such text is.
// "%titles" and "%title и ещё" merely begin with it and stay. The default is used when the value
// is empty; with both empty the text element remains, emptied, which gives the leading "||".
TEST_F(XmlReportTest, PlaceholderFillsOnlyWholeTexts) {
  struct Case {
    const char* name;
    std::string value, def, expected;
  };
  const std::vector<Case> cases = {
      {"value", "Участок 1", "", "Участок 1|Участок 1|%title и ещё|%titles"},
      {"default for empty", "", "___", "___|___|%title и ещё|%titles"},
      {"empty without default", "", "", "||%title и ещё|%titles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = LoadWordBody(folder_, Para("%title") + Para("%title") + Para("%title и ещё") + Para("%titles"));
    doc->InsertXMLParam(doc->xmlRoot.DocumentNode(), "%title", c.value, c.def);
    EXPECT_EQ(Texts(doc->Body), c.expected);
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(XmlReportTest, PlaceholderIsFilledOnlyBelowTheGivenNode) {
  auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"%n"}) + Row({"%n"}) + "</w:tbl>");
  const TXmlTable tab(doc->Body.SelectSingleNode("w:tbl"));
  // The narrower fill has to come first. It turns the last row into 2, so the fill over the whole
  // body finds only the first row's placeholder; in the opposite order both rows would read 1.
  doc->InsertXMLParam(tab.tr, "%n", "2", "");
  doc->InsertXMLParam(doc->Body, "%n", "1", "");
  EXPECT_EQ(Rows(*doc), "1 / 2");
}

// The paragraph holds exactly the placeholder's text, so the quote is what keeps it from being
// filled. The call must then pass quietly, without a box.
TEST_F(XmlReportTest, PlaceholderWithQuoteMatchesNothingAndShowsNoError) {
  auto doc = LoadWordBody(folder_, Para("%a\"b"));
  doc->InsertXMLParam(doc->Body, "%a\"b", "x", "");
  EXPECT_EQ(Texts(doc->Body), "%a\"b");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// Values go to the text elements one by one. Texts beyond the last value keep the template's
// wording, surplus values are dropped, and an empty value is written as "-" so that the cell is
// not left blank.
TEST_F(XmlReportTest, RowsAreFilledFromValuesInTextOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> values;
    std::string row;
  };
  const std::vector<Case> cases = {
      {"fewer values", {"1", "2", "3"}, "1|2|3|d|e"},
      {"more values", {"1", "2", "3", "4", "5", "6", "7"}, "1|2|3|4|5"},
      {"empty value", {"1", "", "3"}, "1|-|3|d|e"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second row, which becomes the prototype, has two texts in one paragraph and three
    // paragraphs in one cell. Five texts in two cells prove that values are counted by text and
    // not by cell.
    auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"a", "b", "c"}) +
                                         "<w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r><w:r><w:t>b</w:t></w:r></w:p></w:tc>"
                                         "<w:tc>" +
                                         Para("c") + Para("d") + Para("e") + "</w:tc></w:tr></w:tbl>");
    const TXmlTable tab(doc->Body.SelectSingleNode("w:tbl"));
    const xml::TXmlNode row = doc->InsertRow(tab.xmlRoot, tab.tr, tab.tr, c.values, true);
    EXPECT_EQ(Texts(row), c.row);
    EXPECT_EQ(Texts(tab.tr), "a|b|c|d|e");  // the prototype keeps its template texts
  }
}

// With rows h and p, `th` is h and `tr` is p. Inserted rows go directly above the position, so a
// second call lands below the first one's row: with h as position the result is 1 / 2 / h / p.
// Without insertion the clone source itself is filled, so the second call overwrites 1 with 2 and
// no row is added.
TEST_F(XmlReportTest, RowCallingPatternsOfTheBuilders) {
  struct Case {
    const char* name;
    bool posIsTh, cloneIsTh, insert;
    std::string rows;
  };
  const std::vector<Case> cases = {
      {"copies of the last row above it", false, false, true, "h / 1 / 2 / p"},
      {"copies of the last row above the row before it", true, false, true, "1 / 2 / h / p"},
      {"copies of the row before the last above it", true, true, true, "1 / 2 / h / p"},
      {"copies of the row before the last above the last", false, true, true, "h / 1 / 2 / p"},
      {"the row before the last filled in place", true, true, false, "2 / p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"h"}) + Row({"p"}) + "</w:tbl>");
    const TXmlTable tab(doc->Body.SelectSingleNode("w:tbl"));
    const xml::TXmlNode pos = c.posIsTh ? tab.th : tab.tr;
    const xml::TXmlNode clone = c.cloneIsTh ? tab.th : tab.tr;
    doc->InsertRow(tab.xmlRoot, pos, clone, {"1"}, c.insert);
    doc->InsertRow(tab.xmlRoot, pos, clone, {"2"}, c.insert);
    EXPECT_EQ(Rows(*doc), c.rows);
  }
}

// The failure does not reach the caller as an exception: it is shown in a box, and the half-made
// copy must not remain in the table.
TEST_F(XmlReportTest, RowErrorIsShownAndLeavesTheTable) {
  auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"p"}) + "</w:tbl>" + Para("outside"));
  const TXmlTable tab(doc->Body.SelectSingleNode("w:tbl"));
  // The position is no row of the table: nothing can be inserted before it.
  doc->InsertRow(tab.xmlRoot, doc->Body.SelectSingleNode("w:p"), tab.tr, {"1"}, true);
  // Stops the test here when no box was shown, since the next line reads the first one.
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(Rows(*doc), "p");
}

// The start mark goes before the first text below the node and the end mark after the last one,
// even when these lie in different cells. Both carry the same id, which is how the pair is
// matched.
TEST_F(XmlReportTest, BookmarkEnclosesTheTextsOfTheNode) {
  auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"Раздел", "1"}) + "</w:tbl>" + "<w:p/>");
  const xml::TXmlNode row = doc->Body.SelectSingleNode("w:tbl/w:tr");
  doc->InsertBookmark(row, "BASICDATA_NAME");
  const std::string id = row.SelectSingleNode(".//aml:annotation").GetAttribute("aml:id");
  EXPECT_EQ(row.Xml(),
            "<w:tr><w:tc><w:p><w:r>"
            "<aml:annotation aml:id=\"" + id + "\" w:type=\"Word.Bookmark.Start\" w:name=\"BASICDATA_NAME\"/>"
            "<w:t>Раздел</w:t></w:r></w:p></w:tc>"
            "<w:tc><w:p><w:r><w:t>1</w:t><aml:annotation aml:id=\"" + id + "\" w:type=\"Word.Bookmark.End\"/>"
            "</w:r></w:p></w:tc></w:tr>");

  // Taken after the first bookmark was set, so the comparison covers only the second call. A
  // paragraph without texts has nothing to enclose and gets no mark at all.
  const std::string before = doc->Body.Xml();
  doc->InsertBookmark(doc->Body.SelectSingleNode("w:p[last()]"), "NONE");
  EXPECT_EQ(doc->Body.Xml(), before);
}

// An id counted separately in each document would repeat as soon as `second` is joined to `first`,
// and the set below would hold fewer than three ids.
TEST_F(XmlReportTest, EveryBookmarkHasAnIdOfItsOwnAcrossTheParts) {
  // Parts are filled apart and joined: their bookmarks must still differ once together.
  auto first = LoadWordBody(folder_, "<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>b</w:t></w:r></w:p>");
  auto second = LoadWordBody(folder_, "<w:p><w:r><w:t>c</w:t></w:r></w:p>");
  first->InsertBookmark(first->Body.SelectSingleNode("w:p[1]"), "CONTENT_NAME");
  first->InsertBookmark(first->Body.SelectSingleNode("w:p[2]"), "CONTENT_PAGE");
  second->InsertBookmark(second->Body.SelectSingleNode("w:p"), "TITLE_PAGE");
  first->Assign(second->Body);
  std::set<std::string> ids;
  for (const char* name : {"CONTENT_NAME", "CONTENT_PAGE", "TITLE_PAGE"}) {
    // The path starts at the document's root, so it also finds the bookmark that came in with the
    // copied part.
    const xml::TXmlNode start =
        first->Body.SelectSingleNode(std::string("//aml:annotation[@w:name='") + name + "']");
    ASSERT_TRUE(start) << name;
    const std::string id = start.GetAttribute("aml:id");
    ids.insert(id);
    // The end that closes it carries the same id, in the same paragraph here.
    EXPECT_EQ(start.ParentNode()
                  .SelectNodes("aml:annotation[@w:type='Word.Bookmark.End' and @aml:id='" + id + "']")
                  .Length(),
              1)
        << name;
  }
  EXPECT_EQ(ids.size(), 3u);
}

// The instruction is set between spaces and followed by the MERGEFORMAT switch. The given text is
// what the reader sees until the fields are updated.
TEST_F(XmlReportTest, FieldIsASimpleFieldWithItsDefaultText) {
  auto doc = LoadWordBody(folder_, "");
  EXPECT_EQ(doc->AddField("PAGEREF MP_GEO_USL_PAGE", "1").Xml(),
            "<w:fldSimple w:instr=\" PAGEREF MP_GEO_USL_PAGE \\* MERGEFORMAT \"><w:t>1</w:t></w:fldSimple>");
}

// The title is either a field, with a prompt to update the fields as its text, or the value
// written as it stands. The page is a field starting at 1 in both cases, and the extent follows it
// as a text of its own, so "-5" reads 1-5 at first.
TEST_F(XmlReportTest, ContentRowsReferToTheSectionBookmarks) {
  const std::string nameDefault = "- - - - - - обновите поля документа (Ctrl+A затем F9) - - - - - -";
  struct Case {
    const char* name;
    bool nameField;
    std::string extent;
    std::string row;
  };
  const std::vector<Case> cases = {
      {"title as field, page alone", true, "",
       "<w:tr><w:tc><w:p><w:r><w:t>3</w:t></w:r></w:p></w:tc>"
       "<w:tc><w:p><w:r><w:fldSimple w:instr=\" REF BASICDATA_NAME \\* MERGEFORMAT \"><w:t>" +
           nameDefault +
           "</w:t></w:fldSimple></w:r></w:p></w:tc>"
           "<w:tc><w:p><w:r><w:fldSimple w:instr=\" PAGEREF BASICDATA_PAGE \\* MERGEFORMAT \"><w:t>1</w:t>"
           "</w:fldSimple></w:r></w:p></w:tc></w:tr>"},
      {"title as text, page with extent", false, "-5",
       "<w:tr><w:tc><w:p><w:r><w:t>3</w:t></w:r></w:p></w:tc>"
       "<w:tc><w:p><w:r><w:t>REF BASICDATA_NAME</w:t></w:r></w:p></w:tc>"
       "<w:tc><w:p><w:r><w:fldSimple w:instr=\" PAGEREF BASICDATA_PAGE \\* MERGEFORMAT \"><w:t>1</w:t>"
       "</w:fldSimple><w:t>-5</w:t></w:r></w:p></w:tc></w:tr>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"n", "title", "page"}) + "</w:tbl>");
    const TXmlTable tab(doc->Body.SelectSingleNode("w:tbl"));
    const xml::TXmlNode row = doc->InsertContentRow(
        tab.xmlRoot, tab.tr, tab.tr, {"3", "REF BASICDATA_NAME", "PAGEREF BASICDATA_PAGE"}, c.nameField, c.extent);
    EXPECT_EQ(row.Xml(), c.row);
    // The new row stands directly above the prototype, which therefore stays last and can serve
    // for the next row.
    EXPECT_EQ(row.NextSibling(), tab.tr);
  }
  auto doc = LoadWordBody(folder_, "<w:tbl>" + Row({"n", "title", "page"}) + "</w:tbl>");
  const TXmlTable tab(doc->Body.SelectSingleNode("w:tbl"));
  // Only the number column gets the dash for an empty value. An empty title stays empty, hence the
  // two separators in a row.
  EXPECT_EQ(Texts(doc->InsertContentRow(tab.xmlRoot, tab.tr, tab.tr, {"", "", "PAGEREF X"}, false, "")), "-||1");
}

TEST_F(XmlReportTest, PictureIsEmbeddedAsVmlWithItsBytes) {
  const std::string png = folder_ / "sheet.png";
  // The length is passed because the bytes include a zero, at which a plain C string would end.
  zdtest::WriteAll(png, std::string("\x89PNG\r\n\x1a\n\0\1\2", 11));
  auto doc = LoadWordBody(folder_, Para("") + Para(""));
  xml::TXmlNode first = doc->Body.SelectSingleNode("w:p[1]");
  // The last argument asks for the shape type. The first call passes a paragraph and the second a
  // run, and the picture frame becomes a child of whichever node is given.
  doc->InsertXMLPicture(first, png, 15.5, 10.333, true);
  doc->InsertXMLPicture(doc->Body.SelectSingleNode("w:p[2]/w:r"), png, 2, 3, false);
  EXPECT_TRUE(boxes_.Boxes().empty());

  const xml::TXmlNode pict = first.SelectSingleNode("w:pict");
  ASSERT_TRUE(pict);
  EXPECT_EQ(pict.ParentNode(), first);
  const xml::TXmlNode shapeType = pict.SelectSingleNode("v:shapetype");
  EXPECT_EQ(shapeType.Attributes(),
            (std::vector<std::pair<std::string, std::string>>{{"id", "IMAGE"},
                                                              {"coordsize", "21600,21600"},
                                                              {"o:spt", "75"},
                                                              {"o:preferrelative", "t"},
                                                              {"path", "m@4@5l@4@11@9@11@9@5xe"},
                                                              {"filled", "f"},
                                                              {"stroked", "f"}}));
  // The opening tag was covered by the attribute list above, so the comparison begins at the first
  // child element.
  EXPECT_EQ(shapeType.Xml().substr(shapeType.Xml().find("<v:stroke")),
            "<v:stroke joinstyle=\"miter\"/>"
            "<v:path o:extrusionok=\"f\" gradientshapeok=\"t\" o:connecttype=\"rect\"/>"
            "<o:lock v:ext=\"edit\" aspectratio=\"t\"/>"
            "<v:formulas><v:f eqn=\"if lineDrawn pixelLineWidth 0\"/><v:f eqn=\"sum @0 1 0\"/>"
            "<v:f eqn=\"sum 0 0 @1\"/><v:f eqn=\"prod @2 1 2\"/><v:f eqn=\"prod @3 21600 pixelWidth\"/>"
            "<v:f eqn=\"prod @3 21600 pixelHeight\"/><v:f eqn=\"sum @0 0 1\"/><v:f eqn=\"prod @6 1 2\"/>"
            "<v:f eqn=\"prod @7 21600 pixelWidth\"/><v:f eqn=\"sum @8 21600 0\"/>"
            "<v:f eqn=\"prod @7 21600 pixelHeight\"/><v:f eqn=\"sum @10 21600 0\"/></v:formulas></v:shapetype>");

  // Frame, data, shape: in that order, the shape naming the data.
  const xml::TXmlNode binData = shapeType.NextSibling();
  const xml::TXmlNode shape = binData.NextSibling();
  EXPECT_EQ(binData.NodeName(), "w:binData");
  EXPECT_EQ(binData.Text(), zemdesk::EncodeBase64("\x89PNG\r\n\x1a\n\0\1\2", 11));
  const std::string name = binData.GetAttribute("w:name");
  EXPECT_EQ(name.rfind("wordml:", 0), 0u);
  // The shape's id is the data's name without its seven-character "wordml:" prefix, and the image
  // refers to the full name. Sizes are in centimetres with two decimals, 10.333 becoming 10.33,
  // and the title is the file name without folder and extension.
  EXPECT_EQ(shape.Xml(), "<v:shape id=\"" + name.substr(7) +
                             "\" type=\"\" style=\"width:15.50cm;height:10.33cm\">"
                             "<v:imagedata src=\"" +
                             name + "\" o:title=\"sheet\"/></v:shape>");

  // The second picture has no shape type and a name of its own.
  const xml::TXmlNode second = doc->Body.SelectSingleNode("w:p[2]/w:r/w:pict");
  EXPECT_EQ(second.FirstChild().NodeName(), "w:binData");
  EXPECT_NE(second.FirstChild().GetAttribute("w:name"), name);
  EXPECT_EQ(doc->Body.SelectNodes(".//v:shapetype").Length(), 1);
  // Created elements rely on the root's prefixes: the saved text declares no namespace below it.
  EXPECT_EQ(doc->Body.Xml().find("xmlns"), std::string::npos);
}

// The frame and the shape type are made before the picture file is read. A failure to read it
// therefore leaves a frame holding the shape type alone, without data or shape.
TEST_F(XmlReportTest, UnreadablePictureLeavesTheFrameAndShowsTheError) {
  auto doc = LoadWordBody(folder_, Para(""));
  xml::TXmlNode p = doc->Body.SelectSingleNode("w:p");
  doc->InsertXMLPicture(p, folder_ / "missing.png", 1, 1, true);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
  const xml::TXmlNode pict = p.SelectSingleNode("w:pict");
  ASSERT_TRUE(pict);
  EXPECT_EQ(pict.ChildNodes().Length(), 1);
  EXPECT_EQ(pict.FirstChild().NodeName(), "v:shapetype");
}

TEST_F(XmlReportTest, PageFitsThePicture) {
  struct Case {
    double w, h;
    int32_t width, height;
    const char* orient;
    std::string left, header;
  };
  const std::vector<Case> cases = {
      {18, 24, 11907, 16840, "portrait", "1418", "709"}, {18.01, 10, 16840, 11907, "landscape", "850", "850"},
      {27, 24, 16840, 23814, "portrait", "1418", "709"}, {30, 24, 23814, 16840, "landscape", "850", "850"},
      {40, 20, 24494, 17140, "portrait", "1418", "709"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    // Two sections: every one of them gets the page.
    const std::string sect =
        "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"1\" w:h=\"2\"/>"
        "<w:pgMar w:top=\"11\" w:left=\"12\" w:header=\"13\"/></w:sectPr></w:pPr></w:p>";
    auto doc = LoadWordBody(folder_, sect + sect);
    int32_t pgW = 0;
    // The last two arguments are the left and header margins for portrait pages; landscape pages
    // get 850 for both. The chosen width comes back in `pgW`.
    doc->SetPage(c.w, c.h, pgW, 1418, 709);
    EXPECT_EQ(pgW, c.width);
    for (int i = 0; i < 2; ++i) {
      const xml::TXmlNode size = doc->Body.SelectNodes(".//w:pgSz").Item(i);
      EXPECT_EQ(size.GetAttribute("w:w"), std::to_string(c.width));
      EXPECT_EQ(size.GetAttribute("w:h"), std::to_string(c.height));
      EXPECT_EQ(size.GetAttribute("w:orient"), c.orient);
      const xml::TXmlNode margin = doc->Body.SelectNodes(".//w:pgMar").Item(i);
      EXPECT_EQ(margin.GetAttribute("w:left"), c.left);
      EXPECT_EQ(margin.GetAttribute("w:header"), c.header);
      // Margins other than left and header keep the template's values.
      EXPECT_EQ(margin.GetAttribute("w:top"), "11");
    }
  }
}

// Dividing by 567 turns twips into the centimetres the function takes, so that its own conversion
// lands on the half. The limit of 10206 is the 18 cm picture of the test above.
TEST_F(XmlReportTest, PageRoundsHalfTwipsToEven) {
  // 18.0009 cm is 10206.5 twips: rounded to 10206 it still fits A4 portrait.
  EXPECT_FALSE(PageForPicture(10206.5 / 567, 10).landscape);
  // 10207.5 twips round up to 10208: too wide for A4 portrait.
  EXPECT_TRUE(PageForPicture(10207.5 / 567, 10).landscape);
}

}  // namespace
}  // namespace zemdesk::reports
