// The boundary-plan exchange export: the window that collects the scans of the plan's sections
// and the package options, and the writers of the exchange file (root "MP", version "09").
// Every writer appends its elements after those already written, so the file's order is the
// order in which the writers run; a failed field check clears CheckOK and the export goes on.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "_common/gis/map_info_fwd.h"
#include "_common/packaging.h"
#include "platform/xml/xml_document.h"
#include "zemdesk/cfg_base.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zemdesk {

namespace db {
class TConnection;
class TTable;
class TQuery;
class TField;
}  // namespace db

using xml::TXmlNode;

// A document's fields as the document writers take them; the optional ones are null.
struct TMPDocumentFields {
  std::string code, name, series, number, date, issueOrgan, desc;
  // The additional map: scale (empty: none), creation and update dates.
  bool withMap = false;
  std::string scale, dateCreate, dateUpdate;
  const db::TField* image = nullptr;
  const db::TField* sign = nullptr;
  std::string imageType, imageName;
};

class TfmMPXml : public QDialog {
 public:
  TfmMPXml();
  ~TfmMPXml() override;

  std::string AppPath;
  TCfgBase CfgBase{};
  int32_t WinScale = 100;
  std::unique_ptr<TMapInfo> MI;
  std::string MP_IMAGES_DIR;
  std::string xzuName;
  std::string xzuPath;
  std::string imgPath;
  std::string TempPath;
  uint8_t FormulaType = 0;
  bool CheckOK = true;
  TSignFiles SignFiles;
  int32_t DocIdx = 0;
  uint8_t MPKind = 0;

  QCheckBox* cbFolder;
  QCheckBox* cbSign;
  QCheckBox* cbZip;
  QPushButton* bbOk;
  QPushButton* bbCancel;
  QLabel* llSchemeGeodesicInfo;
  QLabel* llSchemeDispositionInfo;
  QLabel* llDiagramParcelsInfo;
  QLabel* llAgreementInfo;

  xml::TXmlDocument xzu;
  std::shared_ptr<db::TConnection> con;
  std::shared_ptr<db::TConnection> conSpr;
  std::unique_ptr<db::TTable> tabMP;
  std::unique_ptr<db::TQuery> qClients;
  std::unique_ptr<db::TQuery> qDocs;
  std::unique_ptr<db::TTable> tabDevices;
  std::unique_ptr<db::TQuery> q;

  // ---- the dialog (its window and the driver) ----
  void FormShow();
  void FormClose();
  void bbOkClick();
  void done(int result) override;
  // The connections and data sets over the project folder (FormShow's steps 2 to 4).
  void OpenData(const std::string& projectFolder);
  // The root element with its four attributes, as the empty document of one export.
  void LoadRoot(const std::string& guid);
  // Runs the section writers under the root in the file's order.
  void WriteSections();
  bool ValidateMPXml(const std::string& xmlPath, const std::string& xsdPath);

  // ---- general sections and documents ----
  void WritePackage(TXmlNode root);
  void WriteGeneralCadastralWorks(TXmlNode root);
  void WriteContractor(TXmlNode works);
  void WriteClients(TXmlNode works);
  void WritePersonName(TXmlNode node, std::string_view family, std::string_view first, std::string_view patronymic);
  void WriteInputData(TXmlNode inputData, TXmlNode root);
  void WriteGeodesicBases(TXmlNode inputData);
  void WriteMeansSurvey(TXmlNode inputData);
  void WriteConclusion(TXmlNode root);
  void WriteSchemeGeodesicPlotting(TXmlNode root);
  void WriteSchemeDisposition(TXmlNode root);
  void WriteDiagramParcelsSubParcels(TXmlNode root);
  void WriteAgreementDocument(TXmlNode root);
  void WriteAppliedFileRows(TXmlNode parent, db::TQuery& rows, std::string_view tag, std::string_view prefix);
  std::string WriteDocument(TXmlNode parent, std::string_view tag, const TMPDocumentFields& doc, bool saveImage,
                            bool pdfElement);
  void WriteAppendix(TXmlNode appendix, int32_t number, const std::string& savedName, std::string_view docName,
                     const db::TField* image, const db::TField* sign, std::string_view imageType,
                     std::string_view imageName);
  bool WriteDocumentById(TXmlNode& node, std::string_view tag, std::string_view id, bool withWrapper, bool withImage,
                         bool pdfElement);

  // ---- parcel attributes ----
  TXmlNode WriteArea(TXmlNode parent, std::string_view parcelName, std::string_view tag, std::string_view area,
                     std::string_view accuracy, std::string_view formula, int accuracyMode, bool create);
  TXmlNode WriteAddress(TXmlNode parent, std::string_view locationId, std::string_view parcelName);
  bool WritePermittedUses(TXmlNode parent, std::string_view utilizationId);
  bool WriteLandCategory(TXmlNode parent, std::string_view categoryId);
  void WriteObjectsRealty(TXmlNode parent, int64_t parcelId, std::string_view quarter, std::string_view number,
                          std::string_view singleUseNumber);
  bool WriteQuarterNumbers(TXmlNode parent, std::string_view naturalObjectId);
  void WriteProvidingPassCadastralNumbers(TXmlNode parent, std::string_view quarter, std::string_view number,
                                          int32_t contour);
  void WriteProvidingPassDocuments(TXmlNode passes, TXmlNode& documents, int64_t passNn);
  void WriteEncumbrance(TXmlNode parent, std::string_view type, std::string_view name, std::string_view inFavourOf,
                        std::string_view regNumbBorder, std::string_view documentId, std::string_view partName,
                        bool required);
  void WritePrevWithRedistributed(TXmlNode parent, std::string_view quarter, std::string_view number);

  // ---- geometry ----
  void WriteContours(TXmlNode parent, std::string_view table, std::string_view type, std::string_view status,
                     bool withContours, bool withArea, bool withBorders);
  // The rings of one contour (its points by the contour's ID).
  void WriteSpatialElement(TXmlNode entity, std::string_view parcelId, std::string_view type, std::string_view status,
                           std::string_view contourType, bool isRegion, bool multiContour);
  void WriteSpelementUnit(TXmlNode spatial, std::string_view points, std::string_view type, std::string_view status,
                          std::string_view contourType, bool multiContour);
  void WriteOrdinate(TXmlNode parent, std::string_view tag, std::string_view pointNumber, std::string_view x,
                     std::string_view y, std::string_view delta, std::string_view fixing, std::string_view method,
                     std::string_view formula);
  void WriteBorders(TXmlNode entity, std::string_view parcelId, bool isRegion);
  void WriteBorder(TXmlNode borders, std::string_view links, int32_t ring);
  void WriteEdge(TXmlNode border, std::string_view length, std::string_view definition);
  bool HasSingleUseParcels(std::string_view singleUseNumber, uint8_t planKind);

  // ---- formed and changed parcels ----
  void WriteFormParcels(TXmlNode package);
  void WriteNewParcel(TXmlNode formParcels, const std::string& quarter, const std::string& number);
  void WriteChangeParcel(TXmlNode formParcels);
  void WritePrevCadastralNumbers(TXmlNode parcel, const std::string& D, const std::string& quarter,
                                 const std::string& number);
  void WriteNewParcelArea(TXmlNode parcel, const std::string& D, double Mt);
  void WriteNewParcelPlanning(TXmlNode parcel, const std::string& D, const std::string& quarter,
                              const std::string& number);

  // ---- shared by the writers ----
  // Appends a new element with the tag as the parent's last child (with a text).
  TXmlNode Add(TXmlNode parent, std::string_view tag);
  TXmlNode AddText(TXmlNode parent, std::string_view tag, std::string_view text);
  void Attr(TXmlNode node, std::string_view name, std::string_view value);
  // A list element made when its first member is written: the wrapper, made under the parent
  // the first time.
  TXmlNode List(TXmlNode& list, TXmlNode parent, std::string_view tag);
  // The value of a column of the GIS table's current row.
  std::string Gis(std::string_view table, std::string_view column);
  // A failed presence check: CheckOK cleared, the message in the "Ошибка" box.
  void Fail(const std::string& message);
  // A field check (matches anywhere unless anchored); the message takes the value for its %s.
  void Check(std::string_view value, std::string_view pattern, std::string_view messageFormat);
  // A saved attachment as the file names it (with the attachment subfolder when there is one).
  std::string AttachmentName(const std::string& fileName) const { return MP_IMAGES_DIR + fileName; }
  // The scratch query `q` reopened over the SQL; whether it gave rows.
  bool OpenScratch(const std::string& sql);
  // A new query over the project's rows whose ID (parameter :ID) is the given one, opened.
  std::unique_ptr<db::TQuery> OpenById(const std::string& sql, std::string_view id);
  // Saves a binary field as an attachment under a name unique in the package and lists it for
  // signing; the name written ("" when the field is NULL).
  std::string SaveAttachment(const std::string& fileName, const db::TField& field);

 private:
  void ShowRowCount(QLabel* label, const char* table);
  void EditRow(QLabel* label, const char* table);
};

}  // namespace zemdesk
