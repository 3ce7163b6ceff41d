/*
 * Exercises an XML document class from input to output: text enters through Load or LoadXML, is
 * queried by XPath and edited through node handles, then leaves through Xml or Save and is
 * compared with an exact string. New nodes are made by the document first and take their place in
 * the tree only when a parent receives them. Several tests load the output again into a second
 * document, which shows that the written form still means the same to a parser. The tests share
 * only the constant sample and two string helpers, so they can run in any order.
 */
#include "platform/xml/xml_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/temp_folder.h"

namespace zemdesk::xml {
namespace {

// A Word 2003 XML document as the templates hold it: declaration with standalone, the
// mso-application instruction, the root's declarations followed by its attributes.
const std::string kWordDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<?mso-application progid=\"Word.Document\"?>\r\n"
    "<w:wordDocument xmlns:aml=\"http://schemas.microsoft.com/aml/2001/core\" "
    "xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\" "
    "xmlns:wx=\"http://schemas.microsoft.com/office/word/2003/auxHint\" "
    "w:macrosPresent=\"no\" xml:space=\"preserve\">"
    "<w:body><wx:sect><w:p><w:r><w:t>Акт &amp; план</w:t></w:r></w:p>"
    "<w:p><w:r><w:t> </w:t></w:r></w:p></wx:sect></w:body></w:wordDocument>\r\n";

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The search resumes after the inserted text, not inside it. Turning "\n" into "\r\n" would
// otherwise find its own "\n" again and never finish. An empty search string must not be passed,
// because it matches at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
  return text;
}

// Both ways in and out are compared byte for byte: file to file with Load and Save, then string to
// string with LoadXML and Xml. No write options are passed, so the line breaks around the root
// have to come from what was loaded.
TEST(XmlDocument, WordDocumentRoundTripsByteForByte) {
  const std::string lf = Replaced(kWordDocument, "\r\n", "\n");
  const std::string packed = Replaced(kWordDocument, "\r\n", "");
  // Larger than what is read of a file's start to learn its line breaks.
  const std::string large = Replaced(kWordDocument, "Акт &amp; план", std::string(100000, 'x'));
  // The variants differ in what surrounds the root: CRLF, LF or no breaks, no break at the end, a
  // comment followed by a blank line with mixed breaks, and a leading byte order mark. A writer
  // that put one fixed break after each top-level node would pass some of these and fail others.
  const std::string cases[] = {
      kWordDocument,
      lf,
      packed,
      kWordDocument.substr(0, kWordDocument.size() - 2),
      Replaced(kWordDocument, "?>\r\n<w:", "?>\r\n<!-- шаблон -->\n\n<w:"),
      large,
      "\xEF\xBB\xBF" + kWordDocument,
  };
  zdtest::TTempFolder tmp;
  for (const std::string& text : cases) {
    zdtest::WriteAll(tmp / "doc.xml", text);
    // A fresh document for each case keeps the line breaks or byte order mark of the previous one
    // from leaking into this result. The same object then takes the text through LoadXML, which
    // must replace what Load left there.
    TXmlDocument doc;
    ASSERT_TRUE(doc.Load(tmp / "doc.xml"));
    doc.Save(tmp / "out.xml");
    EXPECT_EQ(zdtest::ReadAll(tmp / "out.xml"), text) << text.substr(0, 200);
    ASSERT_TRUE(doc.LoadXML(text));
    EXPECT_EQ(doc.Xml(), text) << text.substr(0, 200);
  }
  // Line breaks the caller names replace the loaded ones.
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML(lf));
  // The document was loaded with LF alone, so getting the CRLF sample back shows that the option
  // wins over the remembered breaks.
  TXmlWriteOptions crlf;
  crlf.newLine = "\r\n";
  EXPECT_EQ(doc.Xml(crlf), kWordDocument);
}

TEST(XmlDocument, PrefixedNodesUnderWordRootAddNoNamespaceDeclarations) {
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML(kWordDocument));
  TXmlNode sect = doc.SelectSingleNode("//wx:sect");
  ASSERT_TRUE(sect);

  // The prefix "w" is resolved when the element is created, before it has a parent, from the
  // declarations on the document's root. The subtree is built while detached and joins the tree
  // only with the last append.
  TXmlNode p = doc.CreateElement("w:p");
  TXmlNode r = p.AppendChild(doc.CreateElement("w:r"));
  TXmlNode props = r.AppendChild(doc.CreateElement("w:rPr"));
  props.AppendChild(doc.CreateElement("w:b")).SetAttribute("w:val", "on");
  r.AppendChild(doc.CreateElement("w:t")).SetText("Новый");
  sect.AppendChild(p);
  // A deep copy of an existing paragraph goes before the first one.
  TXmlNode copy = doc.SelectSingleNode("//w:p").CloneNode(true);
  sect.InsertBefore(copy, sect.FirstChild());
  // A copy of a nested element carries its namespace when detached; placed back, it must not.
  TXmlNode runCopy = doc.SelectSingleNode("//w:r").CloneNode(true);
  p.AppendChild(runCopy);

  const std::string out = doc.Xml();
  // The sample root declares three prefixes, aml, w and wx. A fourth "xmlns" would mean that an
  // inserted or copied node brought along a declaration already in scope.
  EXPECT_EQ(Count(out, "xmlns"), 3u) << out;
  EXPECT_NE(out.find("<w:p><w:r><w:rPr><w:b w:val=\"on\"/></w:rPr><w:t>Новый</w:t></w:r>"
                     "<w:r><w:t>Акт &amp; план</w:t></w:r></w:p></wx:sect>"),
            std::string::npos)
      << out;
  // Two paragraphs from the sample, the one built here and the deep copy make four.
  EXPECT_EQ(doc.SelectNodes("//w:p").Length(), 4);
  EXPECT_EQ(copy.ParentNode(), sect);
}

TEST(XmlDocument, ImportedNodesBelongToTheTargetAndDeclareOnlyWhatItLacks) {
  TXmlDocument part;
  ASSERT_TRUE(part.LoadXML(kWordDocument));
  TXmlDocument target;
  ASSERT_TRUE(target.LoadXML("<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\">"
                             "<w:body/></w:wordDocument>"));
  TXmlNode body = target.SelectSingleNode("//w:body");
  const TXmlNode source = part.SelectSingleNode("//wx:sect");
  // A node of another document cannot move over; its imported copy can.
  EXPECT_THROW(body.AppendChild(source), std::runtime_error);
  // The deep import brings the whole section, the shallow one just the element itself, which is
  // why the second wx:sect in the expected text is empty. Both still need the wx declaration,
  // since they are siblings and neither is in the other's scope.
  body.AppendChild(target.ImportNode(source, true));
  body.AppendChild(target.ImportNode(source, false));

  // The copy keeps "wx", which the target's root does not declare; "w" is in scope already.
  EXPECT_EQ(body.Xml(),
            "<w:body><wx:sect xmlns:wx=\"http://schemas.microsoft.com/office/word/2003/auxHint\">"
            "<w:p><w:r><w:t>Акт &amp; план</w:t></w:r></w:p><w:p><w:r><w:t> </w:t></w:r></w:p></wx:sect>"
            "<wx:sect xmlns:wx=\"http://schemas.microsoft.com/office/word/2003/auxHint\"/></w:body>");
  // Importing copies and does not move: the source document must still write out exactly as it was
  // loaded, even after the refused append.
  EXPECT_EQ(part.Xml(), kWordDocument);
  // Both w:t elements come from the deep copy; the shallow one adds none.
  EXPECT_EQ(target.SelectNodes("//w:t").Length(), 2);
}

TEST(XmlDocument, ElementWithUndeclaredPrefixIsRefusedUnlessItsNamespaceIsGiven) {
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML(kWordDocument));
  EXPECT_THROW(doc.CreateElement("v:shape"), std::runtime_error);
  // With the namespace given, the element carries its own declaration of "v" into the tree,
  // because the sample root has none.
  TXmlNode shape = doc.CreateElement("v:shape", "urn:schemas-microsoft-com:vml");
  doc.SelectSingleNode("//w:r").AppendChild(shape);
  EXPECT_NE(doc.Xml().find("<v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\"/>"), std::string::npos);
  // Attributes follow the same rule as elements: "o" is declared neither on the new element nor
  // above it, so there is no namespace to bind the name to.
  EXPECT_THROW(shape.SetAttribute("o:spid", "1"), std::runtime_error);
}

TEST(XmlDocument, FailedLoadLeavesAnEmptyDocument) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "broken.xml", "<a><b></a>");
  TXmlDocument doc;
  // Starts from a document that loaded well, so that content surviving the failed load would show
  // up in the checks below.
  ASSERT_TRUE(doc.LoadXML("<ok/>"));
  // One path fails in the parser and the other at opening the file. Callers see the same result
  // for both: false, no document element, a non-empty error text and selections that find nothing
  // instead of throwing.
  for (const std::string& path : {tmp / "broken.xml", tmp / "missing.xml"}) {
    EXPECT_FALSE(doc.Load(path)) << path;
    EXPECT_FALSE(doc.DocumentElement()) << path;
    EXPECT_FALSE(doc.ParseError().empty()) << path;
    EXPECT_EQ(doc.SelectNodes("//*").Length(), 0);
  }
  EXPECT_FALSE(doc.LoadXML("<a>"));
  // The line number is positive after a parse error even when the whole text is a single line.
  EXPECT_GT(doc.ParseErrorLine(), 0);
}

TEST(XmlDocument, FileNamesAreTakenLiterallyNotAsUris) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "Папка a b.xml", "<r/>");
  TXmlDocument doc;
  EXPECT_TRUE(doc.Load(tmp / "Папка a b.xml"));
  // A loader that treated the name as a URI would decode "%20" to a space and open the file
  // written above. The name has to be taken as it stands, and no such file exists.
  EXPECT_FALSE(doc.Load(tmp / "Папка a%20b.xml"));
}

TEST(XmlDocument, XPathFromDocumentOrContextWithRegisteredPrefixes) {
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML(
      "<KPT xmlns=\"urn://kpt\" xmlns:s=\"urn://spatial\"><Block N=\"1\"><s:Ord X=\"1.5\"/><s:Ord X=\"2\"/></Block>"
      "<Block N=\"2\"><s:Ord X=\"3\"/></Block></KPT>"));
  // Elements of the default namespace have no name until a prefix is registered for it.
  EXPECT_EQ(doc.SelectNodes("//Block").Length(), 0);
  doc.RegisterNamespace("k", "urn://kpt");
  // The prefix registered here differs from the "s" used in the document. Only the namespace URI
  // has to agree, so sp:Ord finds the s:Ord elements.
  doc.RegisterNamespace("sp", "urn://spatial");
  TXmlNodeList blocks = doc.SelectNodes("/k:KPT/k:Block");
  ASSERT_EQ(blocks.Length(), 2);
  EXPECT_EQ(blocks.Item(1).GetAttribute("N"), "2");
  // Reading past the end gives an empty node that tests as false, not an exception; valid indexes
  // here are 0 and 1.
  EXPECT_FALSE(blocks.Item(2));
  // A relative path starts at the node it is called on: the first block holds two of the three
  // s:Ord elements. Positions inside XPath count from 1, unlike Item, so sp:Ord[2] is the one with
  // X="2".
  EXPECT_EQ(blocks.Item(0).SelectNodes("sp:Ord").Length(), 2);
  EXPECT_EQ(blocks.Item(0).SelectSingleNode("sp:Ord[2]/@X").Text(), "2");
  EXPECT_EQ(blocks.Item(1).SelectSingleNode("..").LocalName(), "KPT");

  // Three kinds of misuse throw instead of returning an empty list: a syntax error, a prefix that
  // was never registered, and an expression whose result is a number and not a set of nodes.
  EXPECT_THROW(doc.SelectNodes("//k:Block["), std::runtime_error);
  EXPECT_THROW(doc.SelectNodes("//zz:Block"), std::runtime_error);
  EXPECT_THROW(doc.SelectNodes("count(//k:Block)"), std::runtime_error);
}

TEST(XmlDocument, RemovedReplacedAndMovedNodesStayUsable) {
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML("<r><a>1</a><b>2</b><c>3</c></r>"));
  TXmlNode root = doc.DocumentElement();
  TXmlNode a = doc.SelectSingleNode("/r/a");
  TXmlNode b = doc.SelectSingleNode("/r/b");
  TXmlNode c = doc.SelectSingleNode("/r/c");

  // RemoveChild hands back the node it detached, and the handle a keeps its content although no
  // tree holds it any more.
  EXPECT_EQ(root.RemoveChild(a), a);
  EXPECT_FALSE(a.ParentNode());
  EXPECT_EQ(a.Text(), "1");
  // The new node comes first and the replaced one second. The children go from b, c to b, a; then
  // c, b, a after the insert; then c, a, b once b is moved to the end.
  root.ReplaceChild(a, c);      // the removed node comes back in place of c
  root.InsertBefore(c, b);      // and c, removed by the replace, goes first
  root.AppendChild(b);          // moving a node already in the tree
  EXPECT_EQ(doc.DocumentElement().Xml(), "<r><c>3</c><a>1</a><b>2</b></r>");
  // Root is the parent of a at this point, so the append would close a cycle in the tree.
  EXPECT_THROW(a.AppendChild(root), std::runtime_error);  // not inside itself
  // The element was created but never placed under root, so it is no child that could be removed.
  EXPECT_THROW(root.RemoveChild(doc.CreateElement("x")), std::runtime_error);
}

TEST(XmlDocument, TextAndAttributesEscapeOnTheWayOut) {
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML("<r a=\"x\"><t>old<i/>text</t></r>"));
  TXmlNode t = doc.SelectSingleNode("/r/t");
  // SetText replaces the whole content of the element: the two text pieces and the <i/> between
  // them are gone from the expected output.
  t.SetText("<1 & 2> \"q\"\r\n");
  // An existing attribute is changed in its place, and the new one below is added after it, hence
  // a before b in the output.
  doc.DocumentElement().SetAttribute("a", "<&\"\t\n>");
  doc.DocumentElement().SetAttribute("b", "2");
  // A parser turns a raw carriage return into a line feed, and raw tabs and line feeds in an
  // attribute into spaces. They are therefore written as character references where that would
  // lose them: the "\r" in the text, and the tab and line feed in the attribute. A quote needs
  // escaping in the attribute alone.
  EXPECT_EQ(doc.DocumentElement().Xml(),
            "<r a=\"&lt;&amp;&quot;&#9;&#10;&gt;\" b=\"2\"><t>&lt;1 &amp; 2&gt; \"q\"&#13;\n</t></r>");
  TXmlDocument again;
  ASSERT_TRUE(again.LoadXML(doc.Xml()));
  EXPECT_EQ(again.SelectSingleNode("/r/t").Text(), "<1 & 2> \"q\"\r\n");
  EXPECT_EQ(again.DocumentElement().GetAttribute("a"), "<&\"\t\n>");
  // An absent attribute reads as an empty string, the same as an empty one; HasAttribute tells the
  // two apart.
  EXPECT_EQ(again.DocumentElement().GetAttribute("missing"), "");
  again.DocumentElement().RemoveAttribute("a");
  EXPECT_FALSE(again.DocumentElement().HasAttribute("a"));
}

// Characters XML 1.0 forbids never reach the text written, whatever a text or an attribute was
// given: the document stays well-formed and keeps the rest of each value.
TEST(XmlDocument, ForbiddenCharactersAreLeftOutOfWhatIsWritten) {
  // The literal "a\x01" "b" is split because a hex escape takes every hex digit that follows, and
  // "\x01b" would be a single character. The last case passes an explicit length, since a plain
  // literal would stop at its first NUL. That length of 9 also covers the literal's own
  // terminator, so two NULs are dropped.
  struct TCase {
    std::string given, written;
  } cases[] = {{"a\x01" "b", "ab"},   {"\x08x", "x"},  {"x\x0By\x0Cz", "xyz"}, {"\x0E\x1F", ""},
               {"я\xEF\xBF\xBEя", "яя"}, {"\xEF\xBF\xBF", ""}, {"\xEF\xBF\xBD\t\r\n", "\xEF\xBF\xBD\t\r\n"},
               // Bytes that are no UTF-8: a cut sequence, a surrogate, a stray continuation byte.
               {"a\xC3(", "a("}, {"\xED\xA0\x80x", "x"}, {"\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
               // A NUL inside the value ends neither the text nor the attribute there.
               {std::string("x\0y & <z", 9), "xy & <z"}};
  // Each value is written as text and as an attribute, then parsed again. The comparison is made
  // on what a reader gets back, so the test does not depend on how the escapes are spelled.
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.given));
    TXmlDocument doc;
    ASSERT_TRUE(doc.LoadXML("<r><t/></r>"));
    doc.SelectSingleNode("/r/t").SetText(c.given);
    doc.DocumentElement().SetAttribute("a", c.given);
    TXmlDocument again;
    ASSERT_TRUE(again.LoadXML(doc.Xml())) << again.ParseError();
    EXPECT_EQ(again.SelectSingleNode("/r/t").Text(), c.written);
    // An attribute's line breaks and tab stay characters of its value.
    EXPECT_EQ(again.DocumentElement().GetAttribute("a"), c.written);
  }
}

TEST(XmlWriter, AttributeOrderAndIndentationAreTheCallersChoice) {
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<r xmlns:a=\"u1\" Version=\"1\" xmlns:b=\"u2\" a:x=\"y\">"
                          "<g><h>x</h><m>mixed <i>text</i></m><e/></g>"
                          "<p xml:space=\"preserve\"><q/></p></r>"));
  TXmlWriteOptions options;
  // The source has no line break after its declaration; naming one in the options puts it there
  // and after the root as well. Without an attribute order, the namespace declarations come first
  // and the other attributes follow in document order.
  options.newLine = "\n";
  EXPECT_EQ(doc.Xml(options),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<r xmlns:a=\"u1\" xmlns:b=\"u2\" Version=\"1\" a:x=\"y\"><g><h>x</h><m>mixed <i>text</i></m><e/></g>"
            "<p xml:space=\"preserve\"><q/></p></r>\n");

  // The listed names for element r come in the order given, which places Version between two
  // declarations. The attribute a:x is not listed and is still written, after the listed ones.
  options.attributeOrder["r"] = {"xmlns:a", "Version", "xmlns:b"};
  options.indent = "\t";
  // Indentation goes only where added blanks cannot change the content. Elements holding text,
  // alone or mixed with children as in m, stay on one line, and so does the p marked
  // xml:space="preserve" although it holds nothing but an element.
  EXPECT_EQ(doc.Xml(options),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<r xmlns:a=\"u1\" Version=\"1\" xmlns:b=\"u2\" a:x=\"y\">\n"
            "\t<g>\n"
            "\t\t<h>x</h>\n"
            "\t\t<m>mixed <i>text</i></m>\n"
            "\t\t<e/>\n"
            "\t</g>\n"
            "\t<p xml:space=\"preserve\"><q/></p>\n"
            "</r>\n");
}

TEST(XmlDocument, NewDocumentIsWrittenWithDeclarationAndInstructions) {
  TXmlDocument doc;
  // The root is appended to the document node, since there is no document element yet. An
  // unprefixed name with a namespace makes that the default one, so Title below, given the same
  // namespace, needs no declaration of its own.
  TXmlNode root = doc.DocumentNode().AppendChild(doc.CreateElement("STD_MP", "urn://x-mp"));
  root.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  root.SetAttribute("Version", "09");
  root.AppendChild(doc.CreateElement("Title", "urn://x-mp")).SetText("Межевой план");
  // The instruction is placed relative to root and so requires root to be in the document already.
  doc.DocumentNode().InsertBefore(doc.CreateProcessingInstruction("mso-application", "progid=\"Word.Document\""), root);
  // With nothing loaded there are no line breaks or declaration to carry over, so this also fixes
  // the defaults: version 1.0, UTF-8 and CRLF.
  EXPECT_EQ(doc.Xml(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<?mso-application progid=\"Word.Document\"?>\r\n"
            "<STD_MP xmlns=\"urn://x-mp\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" Version=\"09\">"
            "<Title>Межевой план</Title></STD_MP>\r\n");
  // The prefix is already bound to another namespace on this element; rebinding it could change
  // the meaning of names that use it.
  EXPECT_THROW(root.SetAttribute("xmlns:xsi", "urn://other"), std::runtime_error);
}

TEST(XmlDocument, NoNamespaceElementUnderDefaultNamespaceKeepsItsMeaning) {
  TXmlDocument doc;
  ASSERT_TRUE(doc.LoadXML("<r xmlns=\"urn://d\"/>"));
  doc.DocumentElement().AppendChild(doc.CreateElement("plain"));
  doc.DocumentElement().AppendChild(doc.CreateElement("inside", "urn://d"));
  EXPECT_EQ(doc.DocumentElement().Xml(), "<r xmlns=\"urn://d\"><plain xmlns=\"\"/><inside/></r>");
}

TEST(XmlDocument, OutsideInputCannotReachFilesOrAmplifyEntities) {
  zdtest::TTempFolder tmp;
  zdtest::WriteAll(tmp / "secret.txt", "secret-content");
  TXmlDocument doc;
  const std::string external = "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + tmp / "secret.txt" + "\">]><r>&x;</r>";
  // Both outcomes are accepted, a refused load or a loaded document with the entity left unread.
  // What matters is that the file's content appears neither in the text nor in the output.
  if (doc.LoadXML(external)) {
    EXPECT_EQ(doc.DocumentElement().Text().find("secret"), std::string::npos);
  }
  EXPECT_EQ(doc.Xml().find("secret-content"), std::string::npos);

  // Every level refers ten times to the one below it, so l9 stands for 10^9 copies of "lol", about
  // 3 GB, from a text of less than a kilobyte. The load must fail, not expand it.
  std::string laughs = "<!DOCTYPE r [<!ENTITY l0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><r>&l9;</r>";
  EXPECT_FALSE(doc.LoadXML(laughs));
  EXPECT_FALSE(doc.DocumentElement());
}

// libxml2's fixed limits (10 MB of text, 256 levels) stop valid files; they are lifted for
// documents that declare no entity, whose size the amplification checks then no longer bound.
// (From memory libxml2 takes a long text in one piece and meets its text limit less often, so
// the refusals are checked on files.)
TEST(XmlDocument, LargeDocumentsLoadUnlessTheyDeclareEntities) {
  // 11 << 20 is 11534336 bytes, just over the 10 MB limit, and the 300 levels below are just over
  // 256. The word "end" at the innermost level proves that the parser got there, with a text size
  // of 3.
  const std::string big(11 << 20, 'x');
  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "<d>";
  deep += "end";
  for (int i = 0; i < 300; ++i) deep += "</d>";
  std::string tooDeep;
  for (int i = 0; i < 3000; ++i) tooDeep += "<d>";
  for (int i = 0; i < 3000; ++i) tooDeep += "</d>";
  // A declaration is enough for the limits to stay in force: the parameter entity p is never used,
  // and the document is still refused. The 3000 levels declare no entity and are refused too, so
  // depth keeps an upper bound even where the 256 is lifted.
  struct TCase {
    const char* what;
    std::string xml;
    size_t textSize;  // 0: refused
  } cases[] = {
      {"text node over 10 MB", "<r>" + big + "</r>", big.size()},
      {"300 levels", "<r>" + deep + "</r>", 3},
      {"large text with a declared entity", "<!DOCTYPE r [<!ENTITY e \"v\">]><r>" + big + "&e;</r>", 0},
      {"deep with a declared parameter entity", "<!DOCTYPE r [<!ENTITY % p \"v\">]><r>" + deep + "</r>", 0},
      {"3000 levels", "<r>" + tooDeep + "</r>", 0},
  };
  zdtest::TTempFolder tmp;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    zdtest::WriteAll(tmp / "big.xml", c.xml);
    TXmlDocument fromFile;
    TXmlDocument fromText;
    const bool loaded = fromFile.Load(tmp / "big.xml");
    EXPECT_EQ(loaded, c.textSize > 0);
    // The parse from memory is compared only for documents that load from a file.
    if (loaded) {
      EXPECT_TRUE(fromText.LoadXML(c.xml));
      EXPECT_EQ(fromFile.DocumentElement().Text().size(), c.textSize);
      EXPECT_EQ(fromText.DocumentElement().Text().size(), c.textSize);
    } else {
      EXPECT_FALSE(fromFile.ParseError().empty());
      EXPECT_FALSE(fromFile.DocumentElement());
    }
  }
}

}  // namespace
}  // namespace zemdesk::xml
