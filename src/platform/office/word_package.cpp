#include "platform/office/word_package.h"

#include <QByteArray>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/xml/xml_document.h"
#include "platform/zip/zip_archive.h"

namespace zemdesk::office {

namespace {

constexpr std::string_view kWord2003 = "http://schemas.microsoft.com/office/word/2003/wordml";
constexpr std::string_view kAnnotations = "http://schemas.microsoft.com/aml/2001/core";
constexpr std::string_view kAuxHints = "http://schemas.microsoft.com/office/word/2003/auxHint";

// The drawing vocabularies the two formats share, with the prefixes every part declares.
const std::map<std::string, std::string, std::less<>> kSharedPrefixes = {
    {"urn:schemas-microsoft-com:vml", "v"},
    {"urn:schemas-microsoft-com:office:office", "o"},
    {"urn:schemas-microsoft-com:office:word", "w10"},
};

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr std::string_view kNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\""
    " xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:w10=\"urn:schemas-microsoft-com:office:word\"";
constexpr std::string_view kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::string_view kPartTypePrefix = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The 2003 format writes compound names with hyphens ("sz-cs", "line-rule", "next-page"), the
// package format in camel case ("szCs", "lineRule", "nextPage").
std::string CamelCase(std::string_view name) {
  std::string out;
  bool upper = false;
  for (const char c : name) {
    if (c == '-') {
      upper = true;
      continue;
    }
    out += upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    upper = false;
  }
  return out;
}

// A name of the word-processing vocabulary in the package format.
std::string WordName(std::string_view name) {
  static const std::map<std::string, std::string, std::less<>> kRenamed = {
      {"fareast", "eastAsia"}, {"vmerge", "vMerge"}, {"hmerge", "hMerge"}};
  const auto renamed = kRenamed.find(name);
  return renamed != kRenamed.end() ? renamed->second : CamelCase(name);
}

// A value of the word-processing vocabulary in the package format: a section's start
// ("next-page") is written like the names, a table's layout ("Fixed") in small letters.
std::string WordValue(std::string_view element, const std::string& value) {
  if (element == "type") return CamelCase(value);
  if (element != "tblLayout") return value;
  std::string lower = value;
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

// The pictures' formats with their content types.
const std::vector<std::pair<std::string, std::string>> kPictureTypes = {
    {"png", "image/png"}, {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
    {"bmp", "image/bmp"}, {"emf", "image/x-emf"}, {"wmf", "image/x-wmf"}};

// A picture's format (one of kPictureTypes) by its first bytes.
std::string PictureExtension(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return "png";
  if (bytes.starts_with("\xFF\xD8")) return "jpeg";
  if (bytes.starts_with("GIF8")) return "gif";
  if (bytes.starts_with("BM")) return "bmp";
  if (bytes.size() > 44 && bytes.substr(40, 4) == " EMF") return "emf";
  return "wmf";
}

// A text of a run, its blanks kept.
void Text(const std::string& element, const std::string& text, std::string& out) {
  out += "<w:" + element + " xml:space=\"preserve\">" + Escape(text) + "</w:" + element + ">";
}

bool IsBookmark(const xml::TXmlNode& node) {
  return node.NodeType() == xml::TXmlNodeType::ntElement && node.NamespaceURI() == kAnnotations &&
         node.GetAttribute("w:type").starts_with("Word.Bookmark.");
}

std::string AttributeName(std::string_view qualified) { return std::string(qualified.substr(qualified.find(':') + 1)); }

bool IsWordElement(const xml::TXmlNode& node, std::string_view name) {
  return node.NodeType() == xml::TXmlNodeType::ntElement && node.NamespaceURI() == kWord2003 &&
         node.LocalName() == name;
}

class TPackage {
 public:
  explicit TPackage(const xml::TXmlDocument& word);
  void Write(const std::string& path) const;

 private:
  // One XML part of the package with the relationships of its own.
  struct TPart {
    std::string name;  // below "word/"
    std::string relationships = {};
    int relationshipCount = 0;
    std::map<std::string, std::string> pictureIds = {};  // picture name -> relationship
  };

  std::string Relate(TPart& part, std::string_view type, const std::string& target);
  void AddPart(const TPart& part, std::string_view contentType, std::string_view root, const std::string& content);

  void Children(const xml::TXmlNode& node, TPart& part, std::string& out);
  void Element(const xml::TXmlNode& node, TPart& part, std::string& out);
  std::string Attributes(const xml::TXmlNode& node, TPart& part);
  void Annotation(const xml::TXmlNode& node, TPart& part, std::string& out);
  void Run(const xml::TXmlNode& node, TPart& part, std::string& out);
  void Field(const xml::TXmlNode& node, const std::string& runProperties, TPart& part, std::string& out);
  void BookmarkTexts(const xml::TXmlNode& root);
  void SectionProperties(const xml::TXmlNode& node, TPart& part, std::string& out);
  std::string HeaderOrFooter(const xml::TXmlNode& node, TPart& owner);
  std::string PictureId(TPart& part, const std::string& name);
  void Styles(const xml::TXmlNode& root);
  void Settings(const xml::TXmlNode& root);

  std::set<std::string> styles_;                 // the identifiers of the document's styles
  std::map<std::string, std::string> bookmarkTexts_;  // the text each bookmark holds, by its name
  std::map<std::string, std::string> pictures_;  // by their names in the 2003 document
  std::map<std::string, std::string> pictureParts_;
  std::vector<std::pair<std::string, std::string>> files_;
  std::string overrides_;
  std::map<std::string, int> partCounts_;
};

TPackage::TPackage(const xml::TXmlDocument& word) {
  const xml::TXmlNode root = word.DocumentElement();
  if (!root || root.NamespaceURI() != kWord2003 || root.LocalName() != "wordDocument") {
    throw TWordPackageError("Документ не в формате Word 2003 XML.");
  }
  const xml::TXmlNode body = root.SelectSingleNode("w:body");
  if (!body) throw TWordPackageError("В документе Word 2003 XML нет тела.");
  const xml::TXmlNodeList styles = root.SelectNodes("w:styles/w:style");
  for (int i = 0; i < styles.Length(); ++i) styles_.insert(styles.Item(i).GetAttribute("w:styleId"));
  BookmarkTexts(root);
  const xml::TXmlNodeList data = root.SelectNodes("//w:binData");
  for (int i = 0; i < data.Length(); ++i) {
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(data.Item(i).Text()));
    pictures_[data.Item(i).GetAttribute("w:name")] = bytes.toStdString();
  }

  TPart document{"document.xml"};
  Relate(document, "styles", "styles.xml");
  Styles(root);
  Relate(document, "settings", "settings.xml");
  Settings(root);
  std::string content = "<w:body>";
  Children(body, document, content);
  content += "</w:body>";
  AddPart(document, "document.main+xml", "w:document", content);
}

std::string TPackage::Relate(TPart& part, std::string_view type, const std::string& target) {
  const std::string id = "rId" + std::to_string(++part.relationshipCount);
  part.relationships += "<Relationship Id=\"" + id + "\" Type=\"" + std::string(kRelationships) + std::string(type) +
                        "\" Target=\"" + Escape(target) + "\"/>";
  return id;
}

void TPackage::AddPart(const TPart& part, std::string_view contentType, std::string_view root,
                       const std::string& content) {
  files_.emplace_back("word/" + part.name, std::string(kDeclaration) + "<" + std::string(root) +
                                                std::string(kNamespaces) + ">" + content + "</" +
                                                std::string(root) + ">");
  overrides_ += "<Override PartName=\"/word/" + part.name + "\" ContentType=\"" + std::string(kPartTypePrefix) +
                std::string(contentType) + "\"/>";
  if (part.relationships.empty()) return;
  files_.emplace_back("word/_rels/" + part.name + ".rels",
                      std::string(kDeclaration) +
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                          part.relationships + "</Relationships>");
}

void TPackage::Children(const xml::TXmlNode& node, TPart& part, std::string& out) {
  for (xml::TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (child.NodeType() == xml::TXmlNodeType::ntElement) Element(child, part, out);
  }
}

void TPackage::Element(const xml::TXmlNode& node, TPart& part, std::string& out) {
  const std::string space = node.NamespaceURI();
  const std::string local = node.LocalName();
  // Hints for the 2003 reader only: their content stays.
  if (space == kAuxHints) return Children(node, part, out);
  if (space == kAnnotations) return Annotation(node, part, out);
  std::string name;
  if (space == kWord2003) {
    // Pictures travel as parts of their own; headers and footers go with their section.
    if (local == "binData" || local == "hdr" || local == "ftr") return;
    if (local == "sectPr") return SectionProperties(node, part, out);
    if (local == "r") return Run(node, part, out);
    if (local == "fldSimple") return Field(node, "", part, out);
    // Word sets a paragraph whose style the document does not define in the default one; the
    // office program's reader would take such a name for one of its own styles.
    if ((local == "pStyle" || local == "rStyle" || local == "tblStyle") && !styles_.contains(node.GetAttribute("w:val"))) {
      return;
    }
    if (local == "t" || local == "instrText") return Text(local, node.Text(), out);
    name = "w:" + WordName(local);
  } else {
    const auto prefix = kSharedPrefixes.find(space);
    // A vocabulary the package does not know: its content stays, its markup goes.
    if (prefix == kSharedPrefixes.end()) return Children(node, part, out);
    name = prefix->second + ":" + local;
  }
  std::string children;
  Children(node, part, children);
  out += "<" + name + Attributes(node, part);
  out += children.empty() ? "/>" : ">" + children + "</" + name + ">";
}

std::string TPackage::Attributes(const xml::TXmlNode& node, TPart& part) {
  const bool word = node.NamespaceURI() == kWord2003;
  std::string out;
  for (const auto& [qualified, value] : node.Attributes()) {
    const std::string prefix = qualified.find(':') == std::string::npos ? "" : qualified.substr(0, qualified.find(':'));
    if (prefix == "w") {
      out += " w:" + WordName(AttributeName(qualified)) + "=\"" + Escape(word ? WordValue(node.LocalName(), value) : value) + "\"";
    } else if (!word && prefix.empty() && qualified == "src" && pictures_.contains(value)) {
      out += " r:id=\"" + PictureId(part, value) + "\"";
    } else if (!word && (prefix.empty() || prefix == "o" || prefix == "v" || prefix == "w10")) {
      out += " " + qualified + "=\"" + Escape(value) + "\"";
    }
  }
  return out;
}

void TPackage::Annotation(const xml::TXmlNode& node, TPart& part, std::string& out) {
  const std::string type = node.GetAttribute("w:type");
  const std::string id = Escape(node.GetAttribute("aml:id"));
  if (type == "Word.Bookmark.Start") {
    out += "<w:bookmarkStart w:id=\"" + id + "\" w:name=\"" + Escape(node.GetAttribute("w:name")) + "\"/>";
  } else if (type == "Word.Bookmark.End") {
    out += "<w:bookmarkEnd w:id=\"" + id + "\"/>";
  } else {
    Children(node, part, out);
  }
}

// The 2003 format lets a run hold bookmarks and fields, the package format puts them beside
// runs: the run is split around them, each piece with the run's properties.
void TPackage::Run(const xml::TXmlNode& node, TPart& part, std::string& out) {
  std::string properties;
  std::string content;
  const auto flush = [&] {
    if (!content.empty()) out += "<w:r>" + properties + content + "</w:r>";
    content.clear();
  };
  for (xml::TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (child.NodeType() != xml::TXmlNodeType::ntElement) continue;
    if (IsWordElement(child, "rPr")) {
      Element(child, part, properties);
    } else if (IsBookmark(child)) {
      flush();
      Annotation(child, part, out);
    } else if (IsWordElement(child, "fldSimple")) {
      flush();
      Field(child, properties, part, out);
    } else {
      Element(child, part, content);
    }
  }
  flush();
}

// A field's result may be bare text; the package format wants it in a run. A reference to a
// bookmark's text comes as that text: the office program resolves no bookmark that lies in a
// header, and a contents table names each section by the bookmark in the section's header.
void TPackage::Field(const xml::TXmlNode& node, const std::string& runProperties, TPart& part, std::string& out) {
  std::istringstream words(node.GetAttribute("w:instr"));
  std::string kind;
  std::string bookmark;
  words >> kind >> bookmark;
  const auto text = bookmarkTexts_.find(bookmark);
  if (kind == "REF" && text != bookmarkTexts_.end()) {
    out += "<w:r>" + runProperties;
    Text("t", text->second, out);
    out += "</w:r>";
    return;
  }
  std::string result;
  for (xml::TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (IsWordElement(child, "t")) {
      result += "<w:r>" + runProperties;
      Text("t", child.Text(), result);
      result += "</w:r>";
    } else if (child.NodeType() == xml::TXmlNodeType::ntElement) {
      Element(child, part, result);
    }
  }
  out += "<w:fldSimple" + Attributes(node, part);
  out += result.empty() ? "/>" : ">" + result + "</w:fldSimple>";
}

void TPackage::BookmarkTexts(const xml::TXmlNode& root) {
  std::map<std::string, std::string> open;  // the names of the bookmarks begun, by their identifiers
  xml::VisitElements(root, [&](const xml::TXmlNode& node) {
    if (IsBookmark(node)) {
      const std::string id = node.GetAttribute("aml:id");
      const std::string name = node.GetAttribute("w:name");
      // Of two bookmarks of one name, Word keeps the first.
      if (node.GetAttribute("w:type") == "Word.Bookmark.Start") {
        if (bookmarkTexts_.emplace(name, "").second) open[id] = name;
      } else {
        open.erase(id);
      }
    } else if (IsWordElement(node, "t")) {
      for (const auto& [id, name] : open) bookmarkTexts_[name] += node.Text();
    }
    return true;
  });
}

void TPackage::SectionProperties(const xml::TXmlNode& node, TPart& part, std::string& out) {
  // The package format names a section's headers and footers first, as parts of their own.
  std::string references;
  for (xml::TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (IsWordElement(child, "hdr") || IsWordElement(child, "ftr")) references += HeaderOrFooter(child, part);
  }
  std::string rest;
  Children(node, part, rest);
  out += "<w:sectPr>" + references + rest + "</w:sectPr>";
}

std::string TPackage::HeaderOrFooter(const xml::TXmlNode& node, TPart& owner) {
  const bool header = node.LocalName() == "hdr";
  const std::string kind = header ? "header" : "footer";
  TPart part{kind + std::to_string(++partCounts_[kind]) + ".xml"};
  std::string content;
  Children(node, part, content);
  AddPart(part, kind + "+xml", header ? "w:hdr" : "w:ftr", content);
  // The 2003 format's "odd" pages are the package's default ones.
  std::string type = node.GetAttribute("w:type");
  if (type.empty() || type == "odd") type = "default";
  return "<w:" + kind + "Reference w:type=\"" + Escape(type) + "\" r:id=\"" + Relate(owner, kind, part.name) + "\"/>";
}

std::string TPackage::PictureId(TPart& part, const std::string& name) {
  const auto known = part.pictureIds.find(name);
  if (known != part.pictureIds.end()) return known->second;
  std::string& target = pictureParts_[name];
  if (target.empty()) {
    const std::string& bytes = pictures_.at(name);
    target = "media/image" + std::to_string(pictureParts_.size()) + "." + PictureExtension(bytes);
    files_.emplace_back("word/" + target, bytes);
  }
  return part.pictureIds[name] = Relate(part, "image", target);
}

void TPackage::Styles(const xml::TXmlNode& root) {
  TPart part{"styles.xml"};
  std::string content;
  const xml::TXmlNode fonts = root.SelectSingleNode("w:fonts/w:defaultFonts");
  if (fonts) {
    content += "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts" + Attributes(fonts, part) +
               "/></w:rPr></w:rPrDefault></w:docDefaults>";
  }
  const xml::TXmlNode styles = root.SelectSingleNode("w:styles");
  if (styles) Children(styles, part, content);
  AddPart(part, "styles+xml", "w:styles", content);
}

void TPackage::Settings(const xml::TXmlNode& root) {
  TPart part{"settings.xml"};
  std::string content;
  const xml::TXmlNode tabStop = root.SelectSingleNode("w:docPr/w:defaultTabStop");
  if (tabStop) Element(tabStop, part, content);
  AddPart(part, "settings+xml", "w:settings", content);
}

void TPackage::Write(const std::string& path) const {
  std::string types =
      std::string(kDeclaration) +
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
  for (const auto& [ext, type] : kPictureTypes) {
    types += "<Default Extension=\"" + ext + "\" ContentType=\"" + type + "\"/>";
  }
  types += overrides_ + "</Types>";
  try {
    zip::TZipWriter zip(path);
    zip.AddBytes("[Content_Types].xml", types);
    zip.AddBytes("_rels/.rels", std::string(kDeclaration) +
                                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                    "relationships\"><Relationship Id=\"rId1\" Type=\"" +
                                    std::string(kRelationships) + "officeDocument\" Target=\"word/document.xml\"/>"
                                    "</Relationships>");
    for (const auto& [entry, bytes] : files_) zip.AddBytes(entry, bytes);
    zip.Close();
  } catch (const std::exception& e) {
    throw TWordPackageError("Не удалось записать \"" + path + "\": " + e.what());
  }
}

}  // namespace

void WriteWordPackage(const xml::TXmlDocument& word, const std::string& path) { TPackage(word).Write(path); }

}  // namespace zemdesk::office
