#include "platform/office/pdf_pictures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/xml/xml_document.h"

namespace zemdesk::office {
namespace {

QImage Picture() {
  QImage image(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 256));
  }
  return image;
}

std::string Base64Of(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toBase64().toStdString();
}

QByteArray Bytes(const xml::TXmlNode& data) { return QByteArray::fromBase64(QByteArray::fromStdString(data.Text())); }

TEST(BmpPicturesAsPngTest, OnlyBmpPicturesBecomePngWithTheSameDots) {
  const QImage picture = Picture();
  const std::string jpeg = Base64Of(picture, "JPEG");
  // Starts as a BMP does, but is none.
  const std::string broken = QByteArray("BM not a picture").toBase64().toStdString();
  xml::TXmlDocument word;
  ASSERT_TRUE(word.LoadXML(
      "<w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\"><w:body>"
      "<w:p><w:r><w:pict><w:binData w:name=\"wordml:1\">" + Base64Of(picture, "BMP") + "</w:binData></w:pict></w:r></w:p>"
      "<w:p><w:r><w:pict><w:binData w:name=\"wordml:2\">" + jpeg + "</w:binData></w:pict></w:r></w:p>"
      "<w:p><w:r><w:pict><w:binData w:name=\"wordml:3\">" + broken + "</w:binData></w:pict></w:r></w:p>"
      "</w:body></w:wordDocument>"));

  EXPECT_EQ(BmpPicturesAsPng(word), 1);
  const xml::TXmlNodeList data = word.SelectNodes("//w:binData");
  ASSERT_EQ(data.Length(), 3);
  const QByteArray png = Bytes(data.Item(0));
  EXPECT_TRUE(png.startsWith("\x89PNG"));
  EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), picture);
  EXPECT_EQ(data.Item(0).GetAttribute("w:name"), "wordml:1");
  EXPECT_EQ(data.Item(1).Text(), jpeg);
  EXPECT_EQ(data.Item(2).Text(), broken);
}

}  // namespace
}  // namespace zemdesk::office
