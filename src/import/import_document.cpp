/*
 * Loads a register file, finds its document code and reads four header fields from it. Both
 * loaders end in Classify, which sets the root and the code; the public readers all go through
 * ReadHeader, which picks the element names by that code. A load has to come first, since without
 * a root the readers return empty strings.
 */
#include "import/import_document.h"

#include "import/document_kind.h"

namespace zemdesk::import {
bool TImportDocument::Load(std::string_view path) {
  return Classify(XmlDoc.Load(path));
}

bool TImportDocument::LoadXML(std::string_view xml) {
  return Classify(XmlDoc.LoadXML(xml));
}

bool TImportDocument::Classify(bool loaded) {
  XmlRoot = loaded ? XmlDoc.DocumentElement() : xml::TXmlNode();
  // Reset before detection, so a failed parse or an exception from DetectDocumentCode leaves -1
  // and not the code of the previous file. ReadHeader has no case for -1 and returns empty text.
  DocumentCode = -1;
  if (!XmlRoot) return false;
  DocumentCode = DetectDocumentCode(XmlRoot);
  return true;
}

std::string TImportDocument::ReadCoordSystem() const { return ReadHeader(THeaderField::hfCoordSystem); }
std::string TImportDocument::ReadCertNumber() const { return ReadHeader(THeaderField::hfNumber); }
std::string TImportDocument::ReadCertDate() const { return ReadHeader(THeaderField::hfDate); }
std::string TImportDocument::ReadCertIssuer() const { return ReadHeader(THeaderField::hfIssuer); }

// The header's fields are near the top of a register file: each is looked up by a walk that stops
// at its first find, which also keeps an open of a large plan from scanning it four times over.
std::string TImportDocument::ReadHeader(THeaderField field) const {
  if (!XmlRoot) return {};
  const bool coordSystem = field == THeaderField::hfCoordSystem;
  switch (DocumentCode) {
    case 1: case 101: case 2: case 102: case 201: case 202: case 1001: case 1201: {
      const bool underscore = DocumentCode == 1 || DocumentCode == 101;
      if (coordSystem) {
        // The first coordinate system that has a name.
        const std::string name = underscore ? "Coord_System" : "CoordSystem";
        // An element without the Name attribute is passed over, but one whose Name is empty still
        // ends the search.
        const xml::TXmlNode system = xml::FirstElement(
            XmlRoot, [&](const xml::TXmlNode& e) { return e.LocalName() == name && e.HasAttribute("Name"); });
        return system ? system.GetAttribute("Name") : std::string();
      }
      const std::string certificate = underscore ? "Certification_Doc" : "CertificationDoc";
      const std::string child = field == THeaderField::hfNumber ? "Number" : field == THeaderField::hfDate ? "Date" : "Organization";
      // The child's name alone could match elsewhere in the file, so its parent must be the
      // certificate element, and that element must not be the root itself.
      const xml::TXmlNode node = xml::FirstElement(XmlRoot, [&](const xml::TXmlNode& e) {
        return e.LocalName() == child && e.ParentNode() != XmlRoot && e.ParentNode().LocalName() == certificate;
      });
      return node ? node.Text() : std::string();
    }
    case 401: case 501: case 601: case 701: case 1101: case 1301: {
      const bool withCoordSystem = DocumentCode != 1101 && DocumentCode != 1301;
      if (coordSystem && !withCoordSystem) return {};
      const char* name = coordSystem ? "sk_id"
                         : field == THeaderField::hfNumber ? "registration_number"
                         : field == THeaderField::hfDate   ? "date_formation"
                                                           : "organ_registr_rights";
      // Only elements in no namespace match, and the first match decides even when its text is
      // empty.
      const xml::TXmlNode node = xml::FirstElement(
          XmlRoot, [&](const xml::TXmlNode& e) { return e.LocalName() == name && e.NamespaceURI().empty(); });
      return node ? node.Text() : std::string();
    }
    // Code 301 ends here too, so its header fields stay empty.
    default: return {};
  }
}

}  // namespace zemdesk::import
