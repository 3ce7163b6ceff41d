#include "import/import_document.h"

#include "import/document_kind.h"
#include "platform/text/format.h"

namespace zemdesk::import {
bool TImportDocument::Load(std::string_view path) {
  return Classify(XmlDoc.Load(path));
}

bool TImportDocument::LoadXML(std::string_view xml) {
  return Classify(XmlDoc.LoadXML(xml));
}

bool TImportDocument::Classify(bool loaded) {
  XmlRoot = loaded ? XmlDoc.DocumentElement() : xml::TXmlNode();
  DocumentCode = -1;
  if (!XmlRoot) return false;
  DocumentCode = DetectDocumentCode(XmlRoot);
  return true;
}

std::string TImportDocument::ReadCoordSystem() const { return ReadHeader(THeaderField::hfCoordSystem); }
std::string TImportDocument::ReadCertNumber() const { return ReadHeader(THeaderField::hfNumber); }
std::string TImportDocument::ReadCertDate() const { return ReadHeader(THeaderField::hfDate); }
std::string TImportDocument::ReadCertIssuer() const { return ReadHeader(THeaderField::hfIssuer); }

std::string TImportDocument::ReadHeader(THeaderField field) const {
  if (!XmlRoot) return {};
  const bool coordSystem = field == THeaderField::hfCoordSystem;
  std::string path;
  switch (DocumentCode) {
    case 1: case 101: case 2: case 102: case 201: case 202: case 1001: case 1201: {
      const bool underscore = DocumentCode == 1 || DocumentCode == 101;
      const char* child = field == THeaderField::hfNumber ? "Number" : field == THeaderField::hfDate ? "Date" : "Organization";
      if (coordSystem) {
        path = text::Format(".//*[local-name()=\"%s\"]/@Name", {underscore ? "Coord_System" : "CoordSystem"});
      } else {
        path = text::Format(".//*[local-name()=\"%s\"]/*[local-name()=\"%s\"]",
                            {underscore ? "Certification_Doc" : "CertificationDoc", child});
      }
      break;
    }
    case 401: case 501: case 601: case 701: case 1101: case 1301: {
      const bool withCoordSystem = DocumentCode != 1101 && DocumentCode != 1301;
      if (coordSystem && !withCoordSystem) return {};
      path = coordSystem ? ".//sk_id"
             : field == THeaderField::hfNumber ? ".//registration_number"
             : field == THeaderField::hfDate   ? ".//date_formation"
                                               : ".//organ_registr_rights";
      break;
    }
    default: return {};
  }
  const xml::TXmlNode node = XmlRoot.SelectSingleNode(path);
  return node ? node.Text() : std::string();
}

}  // namespace zemdesk::import
