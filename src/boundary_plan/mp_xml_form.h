// The boundary-plan exchange export: the window that collects the scans of the plan's sections
// and the package options, and the writers of the exchange file (root "MP", version "09").
// Every writer appends its elements after those already written, so the file's order is the
// order in which the writers run; a failed field check clears CheckOK and the export goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "_common/packaging.h"
#include "_common/shown_form.h"
#include "_common/stored_values.h"
#include "_common/told_values.h"
#include "boundary_plan/mp_xml_refusals.h"
#include "boundary_plan/network_points.h"
#include "platform/xml/xml_document.h"

class QCheckBox;
class QLabel;

namespace zemdesk {

namespace db {
class TTable;
class TQuery;
class TField;
}  // namespace db

namespace reports {
class TFixingKinds;
}

using xml::TXmlNode;

// How the points of a changed stretch of border are written: a new stretch with the new
// coordinates, a kept one with the old and the new, a deleted one with the old.
enum class TBorderPointMode { New, Kept, Deleted };

// One point row of "Участки_точки" as the ordinate writers take it; a coordinate that rounds to
// "0.00" is empty (the point has none).
struct TMPPoint {
  std::string status, number, delta, fixing, formula, method, x, y, xOld, yOld;
  double Mt = 0;
};

// A single-use land being written: its elements (made with their first members) and the running
// values that its entries add to.
struct TMPSingleUse {
  std::string number;  // the group's cadastral number
  TXmlNode item, existEZ, parcels, area, subParcels, composition, entries, inserted, deleted;
  double totalArea = 0;
  double totalAccuracy = 0;
  double Mt = 0;
  double K = 0;
  double minArea = 2147483647;
  double maxArea = 0;
  std::string lastNumber;  // the entry walked last, the name of the limits' messages
};

// A document's fields as the document writers take them; the optional ones are null.
struct TMPDocumentFields {
  std::string code, name, series, number, issueOrgan, desc;
  TStoredDate date;
  // The additional map: scale (empty: none), creation and update dates.
  bool withMap = false;
  std::string scale;
  TStoredDate dateCreate, dateUpdate;
  const db::TField* image = nullptr;
  const db::TField* sign = nullptr;
  std::string imageType, imageName;
  // Whose document it is, as the messages name it ("обременения части земельного участка …"); ""
  // for a source document.
  std::string of;
  // Why the name cannot go to the register, told as it is written; "" when it can.
  std::string nameFault;
};

class TfmMPXml : public TShownForm {
 public:
  TfmMPXml();
  ~TfmMPXml() override;

  std::string MP_IMAGES_DIR;
  std::string xzuName;
  std::string xzuPath;
  std::string imgPath;
  std::string TempPath;
  // The project's folder, found when the window shows (the GIS may fail later in the export).
  std::string ProjectPath;
  uint8_t FormulaType = 0;
  bool CheckOK = true;
  TSignFiles SignFiles;
  int32_t DocIdx = 0;
  uint8_t MPKind = 0;

  QCheckBox* cbFolder;
  QCheckBox* cbSign;
  QCheckBox* cbZip;
  QLabel* llSchemeGeodesicInfo;
  QLabel* llSchemeDispositionInfo;
  QLabel* llDiagramParcelsInfo;
  QLabel* llAgreementInfo;

  xml::TXmlDocument xzu;
  std::unique_ptr<db::TTable> tabMP;
  std::unique_ptr<db::TQuery> qClients;
  std::unique_ptr<db::TQuery> qDocs;
  std::unique_ptr<db::TTable> tabDevices;
  std::unique_ptr<db::TQuery> q;

  // ---- the dialog (its window and the driver) ----
  void FormShow() override;
  void FormClose();
  void bbOkClick();
  // A plan kind the writers have no package content for (none chosen, or one they do not know):
  // the "Ошибка" box names it, true.
  bool RefuseUnwrittenKind();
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
  // Whether WritePackage has content for the plan kind: without it the package would go empty.
  static bool HasPackageContent(int64_t kind);
  void WriteGeneralCadastralWorks(TXmlNode root);
  void WriteContractor(TXmlNode works);
  void WriteClients(TXmlNode works);
  void WritePersonName(TXmlNode node, std::string_view family, std::string_view first, std::string_view patronymic);
  void WriteInputData(TXmlNode inputData, TXmlNode root);
  void WriteGeodesicBases(TXmlNode inputData);
  void WriteConditionPoint(TXmlNode base, std::string_view point, const std::string (&states)[3],
                           const TStoredDate& asOf, const boundary_plan::TNetworkPointStates& book);
  void WriteMeansSurvey(TXmlNode inputData);
  void WriteConclusion(TXmlNode root);
  void WriteSchemeGeodesicPlotting(TXmlNode root);
  void WriteSchemeDisposition(TXmlNode root);
  // A scheme the register takes one file of: the first of `table` goes as `tag`, and more files
  // attached are told (`files` names them) rather than left out unsaid.
  void WriteFirstFileOnly(TXmlNode root, std::string_view table, std::string_view tag, std::string_view files);
  void WriteDiagramParcelsSubParcels(TXmlNode root);
  void WriteAgreementDocument(TXmlNode root);
  void WriteAppliedFileRows(TXmlNode parent, db::TQuery& rows, std::string_view tag, std::string_view prefix);
  std::string WriteDocument(TXmlNode parent, std::string_view tag, const TMPDocumentFields& doc, bool saveImage,
                            bool pdfElement);
  // `nameFault`: why the name cannot go to the register, told as it is written; "" when it can.
  void WriteAppendix(TXmlNode appendix, int32_t number, const std::string& savedName, std::string_view docName,
                     const db::TField* image, const db::TField* sign, std::string_view imageType,
                     std::string_view imageName, const std::string& nameFault);
  bool WriteDocumentById(TXmlNode& node, std::string_view tag, std::string_view id, bool withWrapper, bool withImage,
                         bool pdfElement, std::string_view of = {});

  // ---- parcel attributes ----
  TXmlNode WriteArea(TXmlNode parent, std::string_view parcelName, std::string_view tag, std::string_view area,
                     std::string_view accuracy, std::string_view formula, int accuracyMode, bool create);
  TXmlNode WriteAddress(TXmlNode parent, std::string_view locationId, std::string_view parcelName);
  // The parcel name as the messages name the parcel ("участка \"...\"").
  bool WritePermittedUses(TXmlNode parent, std::string_view utilizationId, std::string_view parcelName);
  bool WriteLandCategory(TXmlNode parent, std::string_view categoryId);
  void WriteObjectsRealty(TXmlNode parent, int64_t parcelId, std::string_view quarter, std::string_view number,
                          std::string_view singleUseNumber);
  bool WriteQuarterNumbers(TXmlNode parent, std::string_view naturalObjectId);
  void WriteProvidingPassCadastralNumbers(TXmlNode parent, std::string_view quarter, std::string_view number,
                                          int32_t contour);
  // "ProvidingPassCadastralNumbers" from the access rows up to the first with an "Other": all
  // their numbers, then all their designations, then that "Other". The element, null when the
  // rows give nothing.
  TXmlNode WriteProvidingPassRows(TXmlNode parent, db::TQuery& rows);
  void WriteProvidingPassDocuments(TXmlNode passes, TXmlNode& documents, int64_t passNn);
  void WriteEncumbrance(TXmlNode parent, std::string_view type, std::string_view name, std::string_view inFavourOf,
                        std::string_view regNumbBorder, std::string_view documentId, std::string_view partName,
                        bool required);
  // The encumbrance of the code list row `Encumbrances` with the ID (its values empty when none).
  void WriteEncumbranceById(TXmlNode parent, const std::string& encumbranceId, std::string_view partName,
                            bool required);
  void WritePrevWithRedistributed(TXmlNode parent, std::string_view quarter, std::string_view number);

  // ---- geometry ----
  void WriteContours(TXmlNode parent, std::string_view table, std::string_view type, std::string_view status,
                     bool withContours, bool withArea, bool withBorders);
  // Whether the contours of `table` are written each under an element of its own: more than one
  // row, one later contour, or for a group a new region among them.
  bool HasSeveralContours(std::string_view table, std::string_view type);
  // The element of the current contour of `table` among several: new, existing or removed, with
  // its area when `withArea`.
  TXmlNode WriteContourElement(TXmlNode parent, std::string_view table, std::string_view type,
                               const std::string& quarter, const std::string& number, const std::string& contour,
                               const std::string& contourType, double Mt, bool withArea);
  // A contour's geometry under its element: its rings in its coordinate system, or a changed
  // stretch of border. The element the geometry went into.
  TXmlNode WriteContourEntity(TXmlNode element, std::string_view parcelId, std::string_view type,
                              std::string_view status, std::string_view contourType, const std::string& cs,
                              const std::string& csName, bool isRegion, bool multi);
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
  TMPPoint ReadPoint(std::string_view points);

  // ---- formed and changed parcels ----
  void WriteFormParcels(TXmlNode package);
  void WriteNewParcel(TXmlNode formParcels, const std::string& quarter, const std::string& number);
  void WriteChangeParcel(TXmlNode formParcels);
  void WritePrevCadastralNumbers(TXmlNode parcel, const std::string& D, const std::string& quarter,
                                 const std::string& number);
  void WriteNewParcelArea(TXmlNode parcel, const std::string& D, double Mt);
  void WriteNewParcelPlanning(TXmlNode parcel, const std::string& D, const std::string& quarter,
                              const std::string& number);
  // "MinArea" and "MaxArea" for the limits above 0.
  void WriteAreaLimits(TXmlNode parcel, std::string_view name, double minArea, double maxArea);
  // A limit of the area of the parcel `name` ("MinArea" or "MaxArea" as `tag`, the element it goes
  // under `parcel`) from its stored value: the number, 0 for none. A value that is no number, or
  // one below 0, is a failed check named by its window field and the parcel, and 0: nothing is
  // written in its place.
  double StoredAreaLimit(const db::TField& field, TXmlNode parcel, std::string_view tag, std::string_view name);

  // ---- specified parcels and single-use land ----
  // Kinds 20 (parcels) and 21 (single-use land) at the top level, 250 and 251 nested into a
  // formation or a single specified item.
  void WriteSpecifyParcels(TXmlNode container, uint8_t kind, bool nested);
  void WriteExistParcel(TXmlNode item);
  void WriteExistEZ(TXmlNode container, TXmlNode& first, const std::string& number, std::string_view itemName);
  void WriteEZEntryParcels(TMPSingleUse& group, const std::string& quarter, const std::string& number,
                           const std::string& status);
  void WriteSingleUseProvidingPass(TXmlNode parcels, const std::string& number);

  // ---- parts of parcels and adjacent parcels ----
  void WriteFormSubParcels(TXmlNode package);
  // The parts in "q_cu"; the list element is made under the parent with the first part written.
  void WriteSubParcels(TXmlNode parent, TXmlNode& list, std::string_view listName, bool withAreas,
                       bool withEncumbrances);
  void WriteSpecifyRelatedParcels(TXmlNode parent);
  // What every "SpecifyRelatedParcel" of one adjacent parcel carries.
  struct TRelatedParcel {
    std::string quarter, number, cadastral, type, parent;
    bool multi = false;
  };
  // The adjacent parcel of the current row of "q_smg"; multi-contour when the project draws a
  // later contour, or else the register holds one.
  TRelatedParcel ReadRelatedParcel();
  // The adjacent parcel's attributes on one of its elements, by the current contour of "q_cnt".
  void AttrRelatedParcel(TXmlNode element, const TRelatedParcel& r);
  bool RelatedContourIsRegion();
  // The current row of "q_cnt" as a contour table of its own, "q_cnt1".
  void SelectRelatedContour();
  // The kept and the deleted border: an element per contour, the whole of a region, a line
  // point by point.
  void WriteRelatedBorders(TXmlNode parent, const TRelatedParcel& r);
  // The new contours, which share one element; that element, null when there is none.
  TXmlNode WriteRelatedNewContours(TXmlNode parent, const TRelatedParcel& r);
  void WriteChangeBorders(TXmlNode parent, std::string_view parcelId, std::string_view contourStatus);
  void WriteChangeBorder(TXmlNode parent, std::string_view points, TBorderPointMode mode);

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
  // A block, number or contour number of the GIS table's current row as the writers name
  // parcels by: control characters removed, trimmed.
  std::string GisKey(std::string_view table, std::string_view column);
  // A failed check: CheckOK cleared, the message in the "Ошибка" box, once in an export however
  // many elements hold the value. `value` is the one refused, which the text or attribute written
  // next holds (an empty one for a value not given).
  void Fail(const std::string& message, std::string_view value = {});
  // A failed check of a value left out of the file: the attribute of `element` is not told again.
  void FailAt(TXmlNode element, std::string_view attribute, const std::string& message);
  // A failed check of a child (its local name) left out of `parent`: the schema does not tell the
  // child missing again.
  void FailLeftOut(TXmlNode parent, std::string_view child, const std::string& message);
  // A field check (matches anywhere unless anchored); the message takes the value for its %s.
  void Check(std::string_view value, std::string_view pattern, std::string_view messageFormat);
  // The text of a stored date for the leaf `leaf` (a child's name, "@name" for an attribute) of
  // `parent`. A value that is no date is a failed check named by the leaf's window field and
  // `whose` (" документа …", when given), and "" stands for it; a date not given is the failed
  // check `missing`, unless that is empty.
  std::string CheckedDate(const TStoredDate& date, TXmlNode parent, std::string_view leaf, const std::string& missing,
                          std::string_view whose = {});
  // A text of more characters than the register takes fails, named by `field` (what it is and
  // whose, in the user's words).
  void CheckLength(std::string_view value, size_t limit, const std::string& field);
  // The parcel's information row on `q`, by the key pair as the GIS holds it.
  void OpenParcelRow(const std::string& quarter, const std::string& number);
  // "AreaInGKN" and "DeltaArea" of the parcel `name` whose measured area is `P`. A registered area
  // that is no number leaves both empty, told once; none stored is written as 0, and the user is
  // told that the 0 stands for an area the project does not hold.
  void WriteRegisteredArea(TXmlNode parcel, const std::string& name, double P, const TStoredNumber& registered);
  // K2 / K1 of the table's current row (the elongation of the parcel), 0 without a width.
  double Elongation(std::string_view table);
  // "Area" of a parcel or part measured in whole metres, with its accuracy by the formula kind in
  // force and the formula's text.
  void WriteMeasuredArea(TXmlNode parent, std::string_view name, double P, double Mt, double K, int accuracyMode);
  // The parts of one parcel with the statuses (a value list) into "q_cu".
  void SelectParcelParts(const std::string& quarter, const std::string& number, std::string_view statuses);
  // Whether the grouped parcels of the types and statuses exist in "Участки".
  bool HasParcelGroups(std::string_view types, std::string_view statuses);
  // A saved attachment as the file names it (with the attachment subfolder when there is one).
  std::string AttachmentName(const std::string& fileName) const { return MP_IMAGES_DIR + fileName; }
  // The scratch query `q` reopened over the SQL; whether it gave rows.
  bool OpenScratch(const std::string& sql);
  // A new query over the project's rows whose ID (parameter :ID) is the given one, opened.
  std::unique_ptr<db::TQuery> OpenById(const std::string& sql, std::string_view id);
  // Saves a binary field as an attachment under a name unique in the package and lists it for
  // signing; the name written ("" when the field is NULL).
  std::string SaveAttachment(const std::string& fileName, const db::TField& field);
  // The signature stored with the attachment saved as `fileName`, saved beside it only when it
  // holds for it; one that does not is a failed check.
  void SaveSignature(const std::string& fileName, const db::TField* sign);
  // The fixing kinds of the reference books, read at the first point an export writes and kept
  // until the next export.
  const reports::TFixingKinds& FixingKinds();

 private:
  std::unique_ptr<reports::TFixingKinds> fixingKinds_;
  // A refusal names the row of the list of documents the user sees.
  boundary_plan::TDocumentRows documentRows_;
  // The values the checks refused, tied to the nodes written with them.
  TToldValues toldValues_;
  std::vector<std::string> toldFaults_;
  bool TakeRefused(std::string_view name, std::string_view value);
  void TellFault(const std::string& message);
  // The "Ошибка" box, once in an export however many elements hold what it tells.
  void TellOnce(const std::string& message);
  void ShowRowCount(QLabel* label, const char* table);
  void EditRow(QLabel* label, const char* table);
};

}  // namespace zemdesk
