// The template engine: Word 2003 XML section templates loaded, filled and appended to a
// document. Templates live under "Отчеты\" of the program folder; what a template must hold for
// its builder (a body ending with the section's properties, prototype rows as the last rows of a
// table, "%name" placeholders as whole texts) is the contract between this engine, the section
// builders and the template files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "_common/xml.h"

namespace zemdesk::reports {

// One table of a loaded template. `tr` is the last row below the table in document order (rows
// of nested tables count), `th` the one before it; both are the prototypes of filled rows.
class TXmlTable {
 public:
  explicit TXmlTable(xml::TXmlNode Item);
  // Removes the table from the document when it was marked as a template only.
  ~TXmlTable();
  TXmlTable(const TXmlTable&) = delete;
  TXmlTable& operator=(const TXmlTable&) = delete;

  xml::TXmlNode xmlRoot;
  xml::TXmlNode tr;  // unassigned when the table has no row
  xml::TXmlNode th;  // unassigned when the table has fewer than two rows
  bool IsTemplate = false;
};

// One loaded template or one whole document. Elements and attributes it creates are named with
// the template's own prefixes (w, aml, v, o), which the template's root element declares.
class TXmlReport : public TXml {
 public:
  // Loads `fn` (a missing or unreadable file leaves an empty document) and writes into
  // `HasBody` whether the body is MISSING: the builders pass their cancel flag, so a template
  // without a body cancels the document.
  TXmlReport(std::string_view fn, bool& HasBody);

  // "/w:wordDocument/w:body"; unassigned when the document has none.
  xml::TXmlNode Body;

  // Finds the body again; true when it is missing.
  bool GetBody(const xml::TXmlDocument& root);
  // The last row of the table in the body's page header, where a section shows its title;
  // unassigned when the header has no table.
  xml::TXmlNode HeaderRow() const;
  // Appends deep copies of the children of `Node` to the body, in order.
  void Assign(xml::TXmlNode Node);
  // Sets the attributes in the given order; an attribute of the same name is replaced.
  void AddAttr(xml::TXmlNode Node, const std::vector<std::string>& Name, const std::vector<std::string>& Value);
  // A new, unattached "w:fldSimple" for the field instruction, showing `Default` until Word
  // updates the field.
  xml::TXmlNode AddField(std::string_view Name, std::string_view Default);

  // The operations below report their own errors in the "Ошибка" box and return normally;
  // what was done before the error stays done.

  // Writes `value` (or `DefValue` when `value` is empty) into every text below `xmlRoot` whose
  // whole content is the placeholder `par`.
  void InsertXMLParam(xml::TXmlNode xmlRoot, std::string_view par, std::string_view value, std::string_view DefValue);
  // Fills the texts of a row in order with `Values` ("-" for an empty value): a copy of
  // `tr_clone` inserted before `tr_pos` when `IsInsert`, otherwise `tr_pos` itself.
  xml::TXmlNode InsertRow(xml::TXmlNode tab, xml::TXmlNode tr_pos, xml::TXmlNode tr_clone,
                          const std::vector<std::string>& Values, bool IsInsert);
  // Encloses the texts below `Src` in the bookmark `Value`.
  void InsertBookmark(xml::TXmlNode Src, std::string_view Value);
  // One line of a contents table (number, title, page) from a copy of `tr_clone` inserted
  // before `tr_pos`: the title becomes a field when `IsNameField`, the page always is one,
  // followed by `PageExtent` when that is not empty.
  xml::TXmlNode InsertContentRow(xml::TXmlNode tab, xml::TXmlNode tr_pos, xml::TXmlNode tr_clone,
                                 const std::vector<std::string>& Values, bool IsNameField, std::string_view PageExtent);
  // Embeds the picture file as a VML picture below `pic`, `Width` x `Height` centimetres; the
  // shape type "IMAGE" is written too when `PicInfo`.
  void InsertXMLPicture(xml::TXmlNode pic, std::string_view FileName, double Width, double Height, bool PicInfo);
  // Sets the paper of every section of the body for a picture of `psWidth` x `psHeight`
  // centimetres; `pgW` receives the page width in twips.
  void SetPage(double psWidth, double psHeight, int32_t& pgW, int32_t wLeft, int32_t wHeader);
};

// The last node `xpath` selects below `node`; unassigned when it selects none.
xml::TXmlNode LastOf(xml::TXmlNode node, std::string_view xpath);

// The paper SetPage chooses, in twips.
struct TPageSize {
  int32_t width = 0;
  int32_t height = 0;
  bool landscape = false;
};
TPageSize PageForPicture(double psWidth, double psHeight);

}  // namespace zemdesk::reports
