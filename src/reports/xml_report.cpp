#include "reports/xml_report.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "_common/export_guard.h"
#include "_common/files.h"
#include "platform/text/format.h"
#include "platform/ui/message_box.h"

namespace zemdesk::reports {

namespace {

// Word's own default for a field whose result has not been computed yet.
constexpr std::string_view kFieldNameDefault = "- - - - - - обновите поля документа (Ctrl+A затем F9) - - - - - -";
constexpr std::string_view kFieldPageDefault = "1";

// A bookmark's start and end are paired by their id, so every bookmark of a document needs one of
// its own: with one id for all, a reader resolves no reference. The parts of a document are
// filled separately before they are joined, so the ids are drawn from one count of the process.
std::string NewBookmarkId() {
  static std::atomic<uint64_t> next{0};
  return std::to_string(next++);
}

// Twips per centimetre, the unit of Word's page setup.
constexpr double kTwipsPerCm = 567.0;

// The VML formulas of the picture frame Word writes for an embedded image.
constexpr std::string_view kImageFormulas[] = {
    "if lineDrawn pixelLineWidth 0",
    "sum @0 1 0",
    "sum 0 0 @1",
    "prod @2 1 2",
    "prod @3 21600 pixelWidth",
    "prod @3 21600 pixelHeight",
    "sum @0 0 1",
    "prod @6 1 2",
    "prod @7 21600 pixelWidth",
    "sum @8 21600 0",
    "prod @7 21600 pixelHeight",
    "sum @10 21600 0",
};

void ShowOperationError(const std::string& detail = {}) { ui::ShowError(CurrentErrorText() + detail); }

std::vector<xml::TXmlNode> Items(const xml::TXmlNodeList& list) {
  std::vector<xml::TXmlNode> nodes;
  for (int i = 0; i < list.Length(); ++i) nodes.push_back(list.Item(i));
  return nodes;
}

}  // namespace

xml::TXmlNode LastOf(xml::TXmlNode node, std::string_view xpath) {
  const xml::TXmlNodeList found = node.SelectNodes(xpath);
  return found.Item(found.Length() - 1);
}

TXmlTable::TXmlTable(xml::TXmlNode Item) : xmlRoot(Item) {
  const xml::TXmlNodeList rows = xmlRoot.SelectNodes(".//w:tr");
  const int n = rows.Length();
  if (n >= 2) th = rows.Item(n - 2);
  if (n >= 1) tr = rows.Item(n - 1);
}

TXmlTable::~TXmlTable() {
  if (!IsTemplate) return;
  try {
    xml::TXmlNode parent = xmlRoot.ParentNode();
    if (parent) parent.RemoveChild(xmlRoot);
  } catch (...) {
    // A table that is no longer in a tree has nothing left to remove.
  }
}

TXmlReport::TXmlReport(std::string_view fn, bool& HasBody) : TXml(fn) { HasBody = GetBody(xmlRoot); }

bool TXmlReport::GetBody(const xml::TXmlDocument& root) {
  Body = root.SelectSingleNode("/w:wordDocument/w:body");
  return !Body;
}

xml::TXmlNode TXmlReport::HeaderRow() const { return LastOf(Body, "w:p/w:pPr/w:sectPr/w:hdr/w:tbl/w:tr"); }

void TXmlReport::Assign(xml::TXmlNode Node) {
  // The children are listed first: appending to the body must not feed the loop when a
  // document is assigned its own body. The node usually comes from another document (a part).
  for (xml::TXmlNode child : Items(Node.ChildNodes())) Body.AppendChild(xmlRoot.ImportNode(child, true));
}

void TXmlReport::AddAttr(xml::TXmlNode Node, const std::vector<std::string>& Name,
                         const std::vector<std::string>& Value) {
  if (Name.size() != Value.size()) throw std::invalid_argument("AddAttr: число имён и значений атрибутов различается.");
  for (size_t i = 0; i < Name.size(); ++i) Node.SetAttribute(Name[i], Value[i]);
}

xml::TXmlNode TXmlReport::AddField(std::string_view Name, std::string_view Default) {
  xml::TXmlNode field = xmlRoot.CreateElement("w:fldSimple");
  field.SetAttribute("w:instr", text::Format(" %s \\* MERGEFORMAT ", {Name}));
  xml::TXmlNode t = xmlRoot.CreateElement("w:t");
  t.SetText(Default);
  field.AppendChild(t);
  return field;
}

void TXmlReport::InsertXMLParam(xml::TXmlNode root, std::string_view par, std::string_view value,
                                std::string_view DefValue) {
  // A placeholder with a double quote cannot stand in the quoted XPath literal: it matches
  // nothing.
  if (par.find('"') != std::string_view::npos) return;
  try {
    const std::string text(value.empty() ? DefValue : value);
    for (xml::TXmlNode t : Items(root.SelectNodes(text::Format(".//w:t[. = \"%s\"]", {par})))) {
      t.SetText(text);
    }
  } catch (...) {
    ShowOperationError();
  }
}

xml::TXmlNode TXmlReport::InsertRow(xml::TXmlNode tab, xml::TXmlNode tr_pos, xml::TXmlNode tr_clone,
                                    const std::vector<std::string>& Values, bool IsInsert) {
  xml::TXmlNode row;
  std::string writing;
  try {
    row = IsInsert ? tab.InsertBefore(tr_clone.CloneNode(true), tr_pos) : tr_pos;
    std::vector<xml::TXmlNode> texts = Items(row.SelectNodes(".//w:t"));
    const size_t n = std::min(texts.size(), Values.size());
    for (size_t i = 0; i < n; ++i) {
      writing = Values[i].empty() ? "-" : Values[i];
      texts[i].SetText(writing);
    }
  } catch (...) {
    ShowOperationError("\r\n" + writing);
  }
  return row;
}

void TXmlReport::InsertBookmark(xml::TXmlNode Src, std::string_view Value) {
  try {
    const xml::TXmlNodeList texts = Src.SelectNodes(".//w:t");
    if (texts.Length() == 0) return;
    xml::TXmlNode first = texts.Item(0);
    xml::TXmlNode last = texts.Item(texts.Length() - 1);

    const std::string id = NewBookmarkId();
    xml::TXmlNode start = xmlRoot.CreateElement("aml:annotation");
    AddAttr(start, {"aml:id", "w:type", "w:name"}, {id, "Word.Bookmark.Start", std::string(Value)});
    first.ParentNode().InsertBefore(start, first);

    xml::TXmlNode end = xmlRoot.CreateElement("aml:annotation");
    AddAttr(end, {"aml:id", "w:type"}, {id, "Word.Bookmark.End"});
    last.ParentNode().AppendChild(end);
  } catch (...) {
    ShowOperationError();
  }
}

xml::TXmlNode TXmlReport::InsertContentRow(xml::TXmlNode tab, xml::TXmlNode tr_pos, xml::TXmlNode tr_clone,
                                           const std::vector<std::string>& Values, bool IsNameField,
                                           std::string_view PageExtent) {
  xml::TXmlNode row;
  try {
    if (Values.size() < 3) throw std::invalid_argument("InsertContentRow: нужны три значения.");
    row = tab.InsertBefore(tr_clone.CloneNode(true), tr_pos);
    const xml::TXmlNodeList texts = row.SelectNodes(".//w:t");
    if (texts.Length() < 3) throw std::runtime_error("InsertContentRow: в строке меньше трёх текстов.");
    xml::TXmlNode t0 = texts.Item(0);
    xml::TXmlNode t1 = texts.Item(1);
    xml::TXmlNode t2 = texts.Item(2);

    t0.SetText(Values[0].empty() ? "-" : Values[0]);
    if (IsNameField) {
      t1.ParentNode().ReplaceChild(AddField(Values[1], kFieldNameDefault), t1);
    } else {
      t1.SetText(Values[1]);
    }
    xml::TXmlNode page = AddField(Values[2], kFieldPageDefault);
    if (PageExtent.empty()) {
      t2.ParentNode().ReplaceChild(page, t2);
    } else {
      t2.ParentNode().InsertBefore(page, t2);
      t2.SetText(PageExtent);
    }
  } catch (...) {
    ShowOperationError();
  }
  return row;
}

void TXmlReport::InsertXMLPicture(xml::TXmlNode pic, std::string_view FileName, double Width, double Height,
                                  bool PicInfo) {
  try {
    const std::string g = NewGuidText();
    const std::string name = text::Format("wordml:%s", {g});

    xml::TXmlNode pict = pic.AppendChild(xmlRoot.CreateElement("w:pict"));
    if (PicInfo) {
      xml::TXmlNode shapeType = pict.AppendChild(xmlRoot.CreateElement("v:shapetype"));
      AddAttr(shapeType, {"id", "coordsize", "o:spt", "o:preferrelative", "path", "filled", "stroked"},
              {"IMAGE", "21600,21600", "75", "t", "m@4@5l@4@11@9@11@9@5xe", "f", "f"});
      AddAttr(shapeType.AppendChild(xmlRoot.CreateElement("v:stroke")), {"joinstyle"}, {"miter"});
      AddAttr(shapeType.AppendChild(xmlRoot.CreateElement("v:path")),
              {"o:extrusionok", "gradientshapeok", "o:connecttype"}, {"f", "t", "rect"});
      AddAttr(shapeType.AppendChild(xmlRoot.CreateElement("o:lock")), {"v:ext", "aspectratio"}, {"edit", "t"});
      xml::TXmlNode formulas = shapeType.AppendChild(xmlRoot.CreateElement("v:formulas"));
      for (const std::string_view eqn : kImageFormulas) {
        AddAttr(formulas.AppendChild(xmlRoot.CreateElement("v:f")), {"eqn"}, {std::string(eqn)});
      }
    }

    // An unreadable file stops here: the frame made so far stays, without data or shape.
    const std::string base64 = FileToBase64(FileName);
    xml::TXmlNode binData = xmlRoot.CreateElement("w:binData");
    AddAttr(binData, {"w:name"}, {name});
    binData.SetText(base64);
    pict.AppendChild(binData);

    xml::TXmlNode shape = xmlRoot.CreateElement("v:shape");
    AddAttr(shape, {"id", "type", "style"}, {g, "", text::Format("width:%fcm;height:%fcm", {Width, Height})});
    AddAttr(shape.AppendChild(xmlRoot.CreateElement("v:imagedata")), {"src", "o:title"}, {name, "sheet"});
    pict.AppendChild(shape);
  } catch (...) {
    ShowOperationError();
  }
}

TPageSize PageForPicture(double psWidth, double psHeight) {
  // Halves go to the even neighbour, as the rounding of the page arithmetic always did.
  const auto w = static_cast<int32_t>(std::nearbyint(psWidth * kTwipsPerCm));
  const auto h = static_cast<int32_t>(std::nearbyint(psHeight * kTwipsPerCm));
  if (w <= 10206 && h <= 13608) return {11907, 16840, false};  // A4
  if (w <= 15309 && h <= 7938) return {16840, 11907, true};    // A4 landscape
  if (w <= 15309 && h <= 19845) return {16840, 23814, false};  // A3
  if (w <= 22113 && h <= 13608) return {23814, 16840, true};   // A3 landscape
  // A custom sheet: 3.2 cm beside the picture for the margins, the rest for the title block.
  return {w + 1814, h + 5800, false};
}

void TXmlReport::SetPage(double psWidth, double psHeight, int32_t& pgW, int32_t wLeft, int32_t wHeader) {
  try {
    const TPageSize page = PageForPicture(psWidth, psHeight);
    pgW = page.width;
    for (xml::TXmlNode size : Items(Body.SelectNodes(".//w:pgSz"))) {
      AddAttr(size, {"w:w", "w:h", "w:orient"},
              {std::to_string(page.width), std::to_string(page.height), page.landscape ? "landscape" : "portrait"});
    }
    // Landscape sheets keep the narrow binding margin whatever the caller asks for.
    const std::string left = page.landscape ? "850" : std::to_string(wLeft);
    const std::string header = page.landscape ? "850" : std::to_string(wHeader);
    for (xml::TXmlNode margin : Items(Body.SelectNodes(".//w:pgMar"))) {
      AddAttr(margin, {"w:left", "w:header"}, {left, header});
    }
  } catch (...) {
    ShowOperationError();
  }
}

}  // namespace zemdesk::reports
