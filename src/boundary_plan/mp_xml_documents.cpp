// The input data of the exchange file (source documents, geodetic bases, instruments), the
// appendix, and the document elements every other writer uses.
#include <optional>

#include "_common/gis/map_info.h"
#include "_common/field_check.h"
#include "_common/gis_query_table.h"
#include "_common/packaging.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "boundary_plan/network_points.h"
#include "parcels/document_captions.h"
#include "parcels/document_copy.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/report_lookups.h"

namespace zemdesk {

namespace {

constexpr const char* kDate = "yyyy-mm-dd";
// The longest names the register takes of a source document and of an appendix.
constexpr size_t kInputDocumentNameLimit = 500;
constexpr size_t kAppendixNameLimit = 1000;

// The comparison is exact: anything but "ZIP", an empty type included, counts as "01".
std::string Kind(std::string_view imageType) { return imageType == "ZIP" ? "02" : "01"; }

// The fields of a document row that every document element writes.
TMPDocumentFields DocumentFields(const db::TDataSet& d) {
  TMPDocumentFields doc;
  doc.code = d.FieldByName("Code_Document").AsString();
  doc.name = d.FieldByName("NameDoc").AsString();
  doc.series = d.FieldByName("Series").AsString();
  doc.number = d.FieldByName("Number").AsString();
  doc.date = StoredDate(d.FieldByName("DateDoc"), kDate);
  doc.issueOrgan = d.FieldByName("IssueOrgan").AsString();
  doc.desc = d.FieldByName("Desc").AsString();
  return doc;
}

}  // namespace

// Returns the name the image was saved under, or "" when none was saved, so that the caller can
// refer to the same file again. Failed checks do not cut the element short: what is known is still
// written, and further faults come out in the same run.
std::string TfmMPXml::WriteDocument(TXmlNode parent, std::string_view tag, const TMPDocumentFields& doc, bool saveImage,
                                    bool pdfElement) {
  std::string result;
  const TXmlNode element = Add(parent, tag);
  // This wording goes into the messages: with an empty owner it speaks of a source document,
  // otherwise the owner's text follows the word for document.
  const std::string kind = doc.of.empty() ? std::string("исходного документа") : "документа " + doc.of;
  if (doc.code.empty()) Fail(text::Format("Не указан тип %s:\r\n\r\n\"%s\".", {kind, doc.name}));
  AddText(element, "CodeDocument", doc.code);
  // The refusal has to come directly before the name is written, because the refused value is tied
  // to the text written next.
  if (!doc.nameFault.empty()) Fail(doc.nameFault, doc.name);
  if (!doc.name.empty()) AddText(element, "Name", doc.name);
  if (!doc.series.empty()) AddText(element, "Series", doc.series);
  // Number is written even when none is stored, with the customary mark for "without number",
  // while an empty series is simply omitted.
  AddText(element, "Number", doc.number.empty() ? std::string("б/н") : doc.number);
  // A date refused names the document by whose it is and by its name.
  const std::string whose = " " + (doc.of.empty() ? std::string("документа") : kind) +
                            (doc.name.empty() ? std::string() : text::Format(" \"%s\"", {doc.name}));
  AddText(element, "Date",
          CheckedDate(doc.date, element, "Date", text::Format("Не указана дата %s:\r\n\r\n\"%s\".", {kind, doc.name}),
                      whose));
  if (!doc.issueOrgan.empty()) AddText(element, "IssueOrgan", doc.issueOrgan);
  if (!doc.desc.empty()) AddText(element, "Desc", doc.desc);
  if (doc.image && !doc.image->IsNull()) {
    // The counter moves for every saved image, named or not, so made-up names may skip numbers:
    // after two saved images a third without a name becomes Document_3 with its type as the
    // extension.
    if (saveImage) ++DocIdx;
    std::string fileName = doc.imageName;
    if (fileName.empty()) {
      // Only informs: the file still goes out under a made-up name.
      TellOnce(text::Format("Не указано имя образа документа \"%s\".\r\nПрикрепите образ заново. ", {doc.name}));
      fileName = text::Format("Document_%d.%s", {DocIdx, doc.imageType});
    }
    if (saveImage) {
      // Saving may change the name to keep it unique in the package, so the signature and the Name
      // attribute below must use the returned one.
      fileName = SaveAttachment(fileName, *doc.image);
      SaveSignature(fileName, doc.sign);
      result = fileName;
    }
    const TXmlNode file = Add(element, pdfElement ? "AppliedFilePDF" : "AppliedFile");
    Attr(file, "Kind", Kind(doc.imageType));
    Attr(file, "Name", AttachmentName(fileName));
  }
  // The map element depends on the scale alone: dates stored without a scale are not written.
  if (doc.withMap && !doc.scale.empty()) {
    const TXmlNode map = Add(element, "AdditionalMap");
    AddText(map, "Scale", doc.scale);
    AddText(map, "DateMap",
            CheckedDate(doc.dateCreate, map, "DateMap",
                        text::Format("Не указана дата создания карт-материала документа \"%s\".", {doc.name}), whose));
    // The empty message makes the update date optional: a missing one is no fault and its element
    // is omitted, unlike the creation date above.
    const std::string update = CheckedDate(doc.dateUpdate, map, "DateUpdate", "", whose);
    if (!update.empty()) AddText(map, "DateUpdate", update);
  }
  return result;
}

void TfmMPXml::WriteAppendix(TXmlNode appendix, int32_t number, const std::string& savedName, std::string_view docName,
                             const db::TField* image, const db::TField* sign, std::string_view imageType,
                             std::string_view imageName, const std::string& nameFault) {
  // The element is made first, so an appendix whose scan is missing still appears with its number
  // and name.
  const TXmlNode files = Add(appendix, "AppliedFiles");
  AddText(files, "NumberAppendix", std::to_string(number));
  if (docName.empty()) Fail(text::Format("Не указано наименование приложения %d.", {number}));
  if (!nameFault.empty()) Fail(nameFault, docName);
  AddText(files, "NameAppendix", docName);
  if (!image || image->IsNull()) {
    // The missing child is recorded together with the refusal, which keeps the schema check from
    // reporting it a second time.
    FailLeftOut(files, "AppliedFile", text::Format("Образ документа приложения \"%s\" не приложен.", {docName}));
    return;
  }
  std::string fileName = savedName;
  // A document that is also a source document was saved by WriteDocument already; its name is
  // reused so that the package does not hold the scan twice.
  if (fileName.empty()) {
    // An archive keeps its stored name, while other scans are named by the appendix number: number
    // 3 of type PDF becomes Appendix_3.PDF.
    fileName = SaveAttachment(
        imageType == "ZIP" ? std::string(imageName) : text::Format("Appendix_%d.%s", {number, imageType}), *image);
    SaveSignature(fileName, sign);
  }
  const TXmlNode file = Add(files, "AppliedFile");
  Attr(file, "Kind", Kind(imageType));
  Attr(file, "Name", AttachmentName(fileName));
}

// With a wrapper requested, the caller's node is replaced by the new Documents element, so its
// next additions go inside that wrapper. When no row has the ID, the result is false and neither
// the file nor the node is changed.
bool TfmMPXml::WriteDocumentById(TXmlNode& node, std::string_view tag, std::string_view id, bool withWrapper,
                                 bool withImage, bool pdfElement, std::string_view of) {
  const auto rows = OpenById(parcels::kDocumentByIdSql, id);
  const db::TQuery& d = *rows;
  if (d.IsEmpty()) return false;
  if (withWrapper) node = Add(node, "Documents");
  TMPDocumentFields doc = DocumentFields(d);
  doc.of = of;
  // The document fields keep pointers to these two locals, so they have to outlive the call to
  // WriteDocument.
  const db::TField image = d.FieldByName("AppliedFile");
  const db::TField sign = d.FieldByName("AppliedFile_Sign");
  if (withImage) {
    doc.image = &image;
    doc.sign = &sign;
    doc.imageType = d.FieldByName("AppliedFile_Type").AsString();
    doc.imageName = d.FieldByName("AppliedFile_Name").AsString();
  }
  WriteDocument(node, tag, doc, withImage, pdfElement);
  return true;
}

void TfmMPXml::WriteInputData(TXmlNode inputData, TXmlNode root) {
  // Both lists start null and are made with their first member, so a plan without source documents
  // or appendices gets no empty wrapper.
  TXmlNode documents;
  TXmlNode appendix;
  int32_t appendixNumber = 0;
  db::TQuery& b = *qDocs;
  documentRows_ = {};
  for (b.First(); !b.Eof(); b.Next()) {
    // The scan and its signature are fetched row by row, since the qDocs query does not select
    // them. This query stays alive for the whole pass, as both writers below read its fields.
    db::TQuery files(con);
    files.SetSQL("Select AppliedFile, AppliedFile_Sign From Documents Where ID=:ID");
    files.SetParam("ID", b.FieldByName("Document_ID").Value());
    files.Open();
    // A basic-document row whose document is gone reads as a document without an image.
    std::optional<db::TField> image, sign;
    if (!files.IsEmpty()) {
      image = files.FieldByName("AppliedFile");
      sign = files.FieldByName("AppliedFile_Sign");
    }
    const std::string imageType = b.FieldByName("AppliedFile_Type").AsString();
    const std::string imageName = b.FieldByName("AppliedFile_Name").AsString();
    std::string savedName;
    const bool input = b.FieldByName("IsInputData").AsBoolean();
    // One name fills the source document's element and the appendix's: it is told once, by its
    // row, at the smaller of the register's two limits.
    const std::string nameFault =
        LengthFault(b.FieldByName("NameDoc").AsString(), input ? kInputDocumentNameLimit : kAppendixNameLimit,
                    text::Format("Поле \"%s\" окна \"%s\" документа в строке %d перечня документов",
                                 {parcels::kDocumentNameCaption, parcels::kDocumentWindowCaption, b.RecNo()}));
    if (input) {
      // Row positions are collected in the order the Document elements are written, which lets a
      // schema error on an element be told by its row in the list.
      documentRows_.inputData.push_back(b.RecNo());
      TMPDocumentFields doc = DocumentFields(b);
      doc.nameFault = nameFault;
      doc.withMap = true;
      doc.scale = b.FieldByName("Scale").AsString();
      doc.dateCreate = StoredDate(b.FieldByName("Date_Create"), kDate);
      doc.dateUpdate = StoredDate(b.FieldByName("Date_Update"), kDate);
      doc.image = image ? &*image : nullptr;
      doc.sign = sign ? &*sign : nullptr;
      doc.imageType = imageType;
      doc.imageName = imageName;
      // The saved name passes on to the appendix branch; it stays empty when the row is no source
      // document or has no image.
      savedName = WriteDocument(List(documents, inputData, "Documents"), "Document", doc, true, false);
    }
    if (b.FieldByName("IsAppendix").AsBoolean()) {
      // Appendices are numbered by their own count, not by the row: if rows 1, 2 and 4 are
      // appendices, row 4 becomes appendix 3, while its position 4 is kept for the messages.
      ++appendixNumber;
      documentRows_.appendices.push_back(b.RecNo());
      WriteAppendix(List(appendix, root, "Appendix"), appendixNumber, savedName, b.FieldByName("NameDoc").AsString(),
                    image ? &*image : nullptr, sign ? &*sign : nullptr, imageType, imageName, nameFault);
    }
  }
  WriteGeodesicBases(inputData);
  WriteMeansSurvey(inputData);
}

void TfmMPXml::WriteGeodesicBases(TXmlNode inputData) {
  MI->Exec(boundary_plan::kNetworkBasePoints,
           {"Геодезические_измерения", "ГГС", "ГССН", "q_tmp"});
  TQueryTable points(*MI, "q_tmp");
  TXmlNode bases;
  tabMP->First();
  const TStoredDate asOf = StoredDate(tabMP->FieldByName("Дата_геопунктов"), kDate);
  const boundary_plan::TNetworkPointStates book = boundary_plan::ReadNetworkPointStates(con);
  // The GIS table has one current row, and the Gis calls below read from it, so nothing in the
  // body may move it before the next Fetch.
  for (MI->Fetch("q_tmp", fdFirst); !MI->EOT("q_tmp"); MI->Fetch("q_tmp", fdNext)) {
    const TXmlNode base = Add(List(bases, inputData, "GeodesicBases"), "GeodesicBase");
    const std::string mark = Gis("q_tmp", "Наименование_знака");
    const std::string cs = Gis("q_tmp", "Система_координат");
    // Two digits, a point and one or two digits are required: 77.1 and 50.12 pass, while 77, 7.1
    // and 77.123 are refused. The check precedes the attribute so that the refused value is tied
    // to it.
    Check(cs, "^\\d{2}\\.\\d{1,2}$",
          "Неправильный код системы координат: \"%s\" геопункта \"" + mark +
              "\"\r\n\r\nФормат: код субъекта и номер зоны, разделенные точкой.");
    Attr(base, "CsCode", cs);
    const std::string csName = LookupByCode(con, "CoordSystems", "ID", cs, "Content");
    if (!csName.empty()) Attr(base, "Name", csName);
    // The network kind and its name are joined and trimmed, so with either one missing no stray
    // space remains, and only when both are missing is the type refused.
    const std::string type = text::Trim(LookupByCode(con, "dGeoNets", "Code", Gis("q_tmp", "Тип"), "Наименование") +
                                        " " + Gis("q_tmp", "Наименование_сети"));
    if (type.empty()) Fail("Не указан вид геодезической сети.");
    AddText(base, "PType", type);
    const std::string name = text::Trim(mark);
    if (name.empty()) Fail("Не указано название пункта.");
    AddText(base, "PName", name);
    const std::string kind = Gis("q_tmp", "Тип_знака");
    // A missing sign type or network class is not a fault: a set phrase saying so takes its place,
    // and the element is not left empty.
    AddText(base, "PKind", kind.empty() ? std::string("Тип знака отсутствует") : kind);
    const std::string klass = NormalizeText(Gis("q_tmp", "Класс_сети"));
    AddText(base, "PKlass",
            klass.empty() ? std::string("Сведения о наименовании (классе, разряде) геодезической сети отсутствуют")
                          : klass);
    double x = 0;
    double y = 0;
    PointXY(*MI, "q_tmp", x, y);
    // The axes are swapped deliberately: in the cadastral system X points north, while in the GIS
    // it points east. A point with x 2200150.456 and y 470300.123 gives OrdX 470300.12 and OrdY
    // 2200150.46.
    AddText(base, "OrdX", MI->RoundMIStr(y, "0.01"));
    AddText(base, "OrdY", MI->RoundMIStr(x, "0.01"));
    // The order, sign then centre then plate, must match the element names and captions in
    // WriteConditionPoint, which pairs them by index.
    const std::string states[] = {text::Trim(Gis("q_tmp", "Состояние_наружное_знака")),
                                  text::Trim(Gis("q_tmp", "Состояние_центра_знака")),
                                  text::Trim(Gis("q_tmp", "Состояние_марки_знака"))};
    WriteConditionPoint(base, name, states, asOf, book);
  }
}

// The register takes no geodetic point without the state of its sign, centre and plate, each
// coded by its book.
void TfmMPXml::WriteConditionPoint(TXmlNode base, std::string_view point, const std::string (&states)[3],
                                   const TStoredDate& asOf, const boundary_plan::TNetworkPointStates& book) {
  const TXmlNode condition = Add(base, "ConditionPoint");
  // The survey date is one for the plan, so when it is missing every point meets the same fault,
  // yet the message is shown once in an export.
  Attr(condition, "AsOfDate",
       CheckedDate(asOf, condition, "@AsOfDate", "Не указана дата выполнения обследования геопунктов."));
  static constexpr const char* kStates[] = {"OutdoorPoint", "CenterPoint", "Mark"};
  static constexpr const char* kCaptions[] = {"наружного знака", "центра знака", "марки знака"};
  for (int i = 0; i < 3; ++i) {
    const TXmlNode state = Add(condition, kStates[i]);
    // The element for the part is already made, so an unset state leaves it empty and the loop
    // goes on to the remaining parts.
    if (states[i].empty()) {
      Fail(text::Format("Не указано состояние %s пункта \"%s\".", {kCaptions[i], std::string(point)}));
      continue;
    }
    // The state's text is written before its code is looked up, so a state the book does not know
    // still appears in the file, just without NetworkPoints.
    AddText(state, "StateConservation", states[i]);
    const std::string network = boundary_plan::NetworkPointsCode(book, states[i]);
    if (network.empty()) {
      Fail(text::Format("Состояние %s пункта \"%s\" \"%s\" не найдено в справочнике состояний пунктов "
                        "геодезической сети.",
                        {kCaptions[i], std::string(point), states[i]}));
      continue;
    }
    AddText(state, "NetworkPoints", network);
  }
}

void TfmMPXml::WriteMeansSurvey(TXmlNode inputData) {
  TXmlNode means;
  db::TTable& t = *tabDevices;
  for (t.First(); !t.Eof(); t.Next()) {
    // The wrapper appears with the first instrument, so an empty table adds nothing to the input
    // data.
    const TXmlNode mean = Add(List(means, inputData, "MeansSurvey"), "MeanSurvey");
    const std::string name = NormalizeText(t.FieldByName("Наименование").AsString());
    if (name.empty()) Fail("Не указано наименование и обозначение прибора (инструмента, аппаратуры).");
    AddText(mean, "Name", name);
    // The serial number comes from the column named for the certificate, and the verification
    // certificate from the other similar column below; exchanging them would put each value under
    // the wrong element.
    const std::string number = NormalizeText(t.FieldByName("Сертификат").AsString());
    if (number.empty()) Fail(text::Format("Не указан заводской или серийный номер прибора \"%s\".", {name}));
    AddText(mean, "Number", number);
    const std::string certificate = NormalizeText(t.FieldByName("Свидетельство").AsString());
    // Only this value is optional. A missing name or number is refused, and its element is still
    // written empty.
    if (!certificate.empty()) AddText(mean, "CertificateVerification", certificate);
  }
}

}  // namespace zemdesk
