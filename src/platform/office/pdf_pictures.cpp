#include "platform/office/pdf_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/xml/xml_document.h"

namespace zemdesk::office {

int BmpPicturesAsPng(xml::TXmlDocument& word) {
  int rewritten = 0;
  const xml::TXmlNodeList pictures = word.SelectNodes("//w:binData");
  for (int i = 0; i < pictures.Length(); ++i) {
    xml::TXmlNode data = pictures.Item(i);
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(data.Text()));
    if (!bytes.startsWith("BM")) continue;
    QImage image;
    if (!image.loadFromData(bytes, "BMP")) continue;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) continue;
    data.SetText(png.toBase64().toStdString());
    ++rewritten;
  }
  return rewritten;
}

}  // namespace zemdesk::office
