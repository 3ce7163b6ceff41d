// Pictures of a Word 2003 XML document made fit for the office program's PDF conversion. The
// program reads each picture's data as one XML text and refuses a document with a text of more
// than ten million characters, which an uncompressed BMP of a sheet easily exceeds (a 20 MB
// picture is 27 million in Base64).
#pragma once

namespace zemdesk::xml {
class TXmlDocument;
}

namespace zemdesk::office {

// Rewrites the data of every BMP picture ("w:binData") of the document as PNG: the same dots,
// compressed without loss. Other pictures, and data that is no readable BMP, stay as they are.
// Returns how many pictures were rewritten.
int BmpPicturesAsPng(xml::TXmlDocument& word);

}  // namespace zemdesk::office
