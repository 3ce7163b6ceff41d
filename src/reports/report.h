// TReport: the Word document under construction. A document dialog creates one over a blank
// sheet, runs the section builders (methods of this class) in document order and saves it
// (Save), which writes the document into the temporary folder; the dialog then copies the file
// Save names into the project folder and opens it.
//
// Every section builder follows one contract, served by RunBuilder, LoadPart, Step and
// AppendPart: it does nothing once the document is cancelled; it loads its template (a missing
// one cancels the document); it reports each progress step and stops on a cancel without
// appending; it appends the filled part; an error is logged with the builder's name, makes the
// document unfinished and cancels it (the graphic sections' errors do not cancel). Inside a
// section the section's box tells the error, outside one the box of the document not made.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "_common/gis/map_info_fwd.h"
#include "_common/schema_refusal.h"
#include "reports/xml_report.h"
#include "zemdesk/cfg_base.h"

namespace zemdesk::db {
class TConnection;
class TDataSet;
}

namespace zemdesk::office {
class TPdfConverter;
}

namespace zemdesk::reports {

// The blank sheets a document starts from ("%s" is the program folder).
inline constexpr std::string_view kBlankBoundaryPlan = "%sОтчеты\\Межевой план\\00 - Чистый лист.xml";
inline constexpr std::string_view kBlankLocation = "%sОтчеты\\Описание местоположения\\00 - Чистый лист.xml";
inline constexpr std::string_view kBlankCommon = "%sОтчеты\\Общие\\Чистый лист.xml";

// The attachment tables that hold the PDF copies of sections.
inline constexpr std::string_view kPdfInputData = "Input_Data";
inline constexpr std::string_view kPdfNewParcels = "New_Parcels";
inline constexpr std::string_view kPdfSchemeGeodesic = "Scheme_Geodesic";
inline constexpr std::string_view kPdfSchemeDisposition = "Scheme_Disposition";
inline constexpr std::string_view kPdfDiagramParcels = "Diagram_Parcels";
inline constexpr std::string_view kPdfBoundaryPlan = "План_границ_картаплан";
inline constexpr std::string_view kPdfSchemeZuOnKpt = "Scheme_ZU_on_KPT";

using TConnectionPtr = std::shared_ptr<db::TConnection>;

class TReport;
class TFixingKinds;
class TDocumentCopies;

// One section of a document as its dialog offers it: the progress text, whether the user chose
// it, and its builder.
struct TSection {
  std::string text;
  bool chosen = true;
  std::function<void(TReport&)> build;
  // The section as the reader knows it, for the box of a failure; the progress text without its
  // line breaks and dots when empty.
  std::string name = {};
};

// How a dialog's loop counts its sections and which cancel ends it.
struct TSectionsRun {
  // The total bar: each section counted before it runs (1 to their number), or after it (0 to
  // one less).
  bool countAfter = false;
  // A cancel on the window that a builder noticed ends the loop as well.
  bool builderCancelStops = false;
};

class TReport {
 public:
  // Loads the blank sheet `Blank` (formatted with the program folder `dPath`) and drops its
  // closing paragraph; deletes the "report.xml" of an earlier document. A blank that did not load
  // makes the document unfinished from the start, its cause naming the blank (TemplateMissing).
  // Errors are shown; the object exists all the same.
  TReport(TMapInfo* dMI, TConnectionPtr c, TConnectionPtr cs, const TCfgBase& dCfgBase, std::string_view dPath,
          std::string_view Blank);
  // Writes nothing: a document is written by Save alone.
  virtual ~TReport();
  TReport(const TReport&) = delete;
  TReport& operator=(const TReport&) = delete;

  // Closes the last section and saves the document as "report.xml" in the temporary folder,
  // also after a cancel (the document as far as it got), then makes the PDF copies its sections
  // asked for; returns the saved document's path (no file there when it could not be written).
  // Called once, when the document is done. A document whose fields refer to a part it does not
  // hold is told unfinished first (TellDanglingReferences); one that could not be written is
  // unfinished (`Unfinished`, a full disk told as such); the copies' errors are shown.
  std::string Save();

  // The realty-object numbers of a parcel, distinct, sorted as texts and joined with ", ";
  // returns how many. `IsExist` does not change the result.
  int32_t ObjectNumbers(int32_t ParcelID, std::string& Bld, bool IsExist);

  // The kind of object a map-plan or location description speaks of, from its boundary type:
  // 2 a land-management object, 1 an object whose boundary location is described, 0 a zone
  // with special conditions of use.
  static uint8_t GetObjType(int32_t TypeRep, int32_t TypeObj, std::string_view TypeZone);

  // The section listing the source documents of a boundary plan (RType 0, from `qDocs`), a
  // land-survey project (1, from `qDocs`) or a map-plan (2, from `tabDocs`, titled by the current
  // row of `tabTitle`); see reports/basic_data.h. `q` is not read. A date that cannot be printed is
  // named by `fieldWords`, the words of the document's file by a key of its node: the boundary plan's
  // ("InputData/Document/Date", "AdditionalMap/DateMap", "AdditionalMap/DateUpdate") for kinds 0
  // and 1, the map-plan's ("underlying_document/document_date", "additional_map/date_create",
  // "additional_map/date_update") for kind 2.
  void BasicData(uint8_t RType, db::TDataSet* tabTitle, db::TDataSet* tabDocs, db::TDataSet* qDocs, db::TDataSet* q,
                 const TFieldWords& fieldWords);

  // The dialog's loop: counts the sections in document order on the progress window (section
  // number and total) and runs the chosen ones that have a builder; stops when the user cancels
  // on the window. True when it went through every section (unless `run` says so, a cancel a
  // builder noticed does not stop it).
  bool BuildSections(const std::vector<TSection>& sections, const TSectionsRun& run = {});

  // Runs one chosen section. A section that fails, by an error of its builder or by a GIS
  // statement (after which the GIS link answers nothing more and every later section would come
  // out empty), is reported in one "Ошибка" box naming the section and the cause; a GIS failure
  // also cancels the document. Either marks the document unfinished (`SectionFailed`).
  void RunSection(const TSection& section);

  // The part of the document a builder that runs outside the dialog's sections (a whole document
  // of its own) is named by in its boxes; a running section keeps its own name.
  void NamePart(std::string_view name);
  // A picture the GIS could not save (`picture` names what it shows): told in one "Ошибка" box
  // naming the part of the document and the picture, with the cause; the document is unfinished
  // (`SectionFailed`), so it is neither handed over nor are its PDF copies stored. A `common`
  // cause (the setting or the disk to change, the same for every picture) is told instead, once
  // for the document, by the first picture it stopped; the log keeps every picture.
  void PictureNotSaved(std::string_view picture, std::string_view cause, std::string_view common = {});
  // A graphic section that draws nothing (`cause` says why and what to change): told as a picture
  // not saved is, by the part of the document, and the document is unfinished as well, so that no
  // reference to its pages nor a placeholder of its empty sheet is handed over.
  void SectionNotDrawn(std::string_view cause);
  // Marks the document unfinished and tells `what` of it, with its cause, in one "Ошибка" box and
  // in the log; a `common` cause in its place, once for the document.
  void TellUnfinished(const std::string& what, std::string_view cause, std::string_view common = {});

  // --- the builder contract ---

  // Runs a builder's body unless the document is cancelled: the step counter starts at 0 of
  // `steps`; an error is logged as "<builderName>: <text>", makes the document unfinished and
  // cancels it.
  void RunBuilder(std::string_view builderName, int32_t steps, const std::function<void()>& body);
  // The same for the graphic sections, whose errors leave the document going.
  void RunGraphicBuilder(std::string_view builderName, int32_t steps, const std::function<void()>& body);
  // A section template (or a PDF document's blank sheet) by its path format with "%s" for the
  // program folder. A template that is missing, cannot be read or has no body is an error naming
  // it (TemplateMissing), which fails the section and the document.
  std::unique_ptr<TXmlReport> LoadPart(std::string_view templatePath);
  // One progress step; true when the user has cancelled (the document is then cancelled and
  // the builder returns without appending its part).
  bool Step(std::string_view text);
  // Appends the filled part to the document and, when the section keeps one, to its PDF
  // document.
  void AppendPart(const TXmlReport& part, TXmlReport* pdf = nullptr);
  // When the settings ask for PDF copies: closes the last section of `xml` and turns its BMP
  // pictures into PNG (the document is changed) and hands it to the office program as the copy
  // for the attachment table `TabName`; a later copy for the same table replaces it. The copies
  // of a document are converted together, in one office process, by MakePdfCopies (which Save
  // calls). A copy that cannot be taken leaves the document unfinished, told by the section being
  // built.
  void CreatePDF(TXmlReport& xml, std::string_view TabName);
  // Converts the copies handed over, to be stored with the document when it is handed over
  // (TakePdfCopies). A copy that could not be made leaves the document unfinished, its copies
  // told as not stored; an unfinished document makes none.
  void MakePdfCopies();
  // Gives up the copies handed over without converting them (a run the user cancelled).
  void DropPdfCopies();
  // The copies MakePdfCopies made (an empty set, recording the run, when the settings asked for
  // none), none when the document is unfinished.
  std::shared_ptr<TDocumentCopies> TakePdfCopies() { return std::move(pdfCopies_); }
  bool ExportPdf() const;
  // The fixing kinds of the reference books, read at the first point a section lists and kept
  // for the rest of the document.
  const TFixingKinds& FixingKinds();

  // --- general documents ---

  // One act of handing over boundary marks for each new, specified and changed parcel: its
  // marks, the persons of the act (texts as printed) and a scheme of the marks at 1:Scale
  // (0: the scale that shows all of them).
  void ActMZ(const std::string& CAD_FIO, const std::string& CAD_Addr, const std::string& OL_FIO,
             const std::string& OL_Present, const std::string& OL_Post, int32_t Scale);
  // One consent form for each right holder of the project's neighbouring parcels, listing his
  // parcels known to the register; the interested person's texts as entered.
  void Consent(const std::string& OL_Org, const std::string& OL_FIO, const std::string& OL_Post);

  // --- the stand-alone documents' builders ---

  // The protocol of parcel formation: the source parcels with their pieces and the formed
  // parcels assembled from them; `CAD_FIO` is the engineer's short name.
  void Protocol(std::string_view CAD_FIO);
  // The catalogue of turning points: one section per parcel being formed or specified, with the
  // pictures of the drawing sheets.
  void Catalog();
  // The common catalogue: one table per parcel, its contours' nodes numbered from 1.
  void CatalogAll();

  // --- the land-survey project's sections (land_management/) ---

  // The title page from the first row of `tabTitle` and the count of the parcels being formed;
  // `q` is not read.
  void pmTitle(db::TDataSet& tabTitle, db::TDataSet* q);
  // The contents: one line per section the document holds (`IsTitle` aside), then the
  // appendices: the source documents marked as appendix and the engineer's conclusion.
  void pmContent(bool IsTitle, bool IsNote, bool IsBasicData, bool IsNewData, bool IsChangeData, bool IsAccessData,
                 bool IsPlan, bool IsCadResume);
  // The explanatory note as its template has it.
  void pmNote();
  // The parcels being formed: their list, their boundary links ring by ring and their parts.
  void pmNewData();
  // The parcels being changed: their list with parts and the parcels formed in them, their
  // parts and their right holders.
  void pmChangeData();
  // How access to the formed and changed parcels is given, contour by contour; left out when
  // the project has no such parcel.
  void pmAccessData();

  // --- the boundary plan's sections (boundary_plan/) ---

  // The general data of the cadastral works: the title page from the current row of
  // `tabTitle` and the first customer of `qClients`; `q` reads the customer's identity document.
  void mpTitle(db::TDataSet& tabTitle, db::TDataSet& qClients, db::TDataSet& q);
  // The geodetic network points ("ГГС", "ГССН") of "Геодезические_измерения" and the measuring
  // instruments of `tabDevices`; the date of the points' state from `tabTitle`. `q` is not read.
  void mpGeoData(db::TDataSet& tabTitle, db::TDataSet& tabDevices, db::TDataSet& q);
  // One part per formed parcel: its points per coordinate system of `qCS`, its boundary parts,
  // the registered pieces inside it and its data list; formulas with their values when
  // `cbSolve`.
  void mpNewData(db::TDataSet& qCS, db::TDataSet& q, bool cbSolve);
  // One part per changed parcel: the entries removed and changed, its note, realty and access.
  void mpChangeData(db::TDataSet& q);
  // The engineer's conclusion, one paragraph per CR LF line of `Txt`.
  void mpCadResume(const std::string& Txt);
  // The outlines of nodal points: every GIS window titled "м/п - абрис - ...", two to a row.
  void mpAbris();
  // The specified parcels: with `IsSU` the adjacent parcels whose borders the plan specifies
  // (without area data), otherwise the single-use land group by group and then the ordinary
  // parcels; one part per parcel or group with existing and refined coordinates, one points
  // table per coordinate system of `qCS`. `cbSolve` writes the area formulas with their values.
  void mpAccurateData1(db::TDataSet& qCS, db::TDataSet& q, bool IsSU, bool cbSolve);
  // The parts of parcels: per parcel its list of new and specified parts and a points table for
  // each part; `q` is not read.
  void mpPartsData(db::TDataSet& qCS, db::TDataSet& q, bool cbSolve);
  // The acts of agreement: one per single-use group and one per formed or specified parcel, with
  // the records of the parcel's and its neighbours' right holders (none when `ActKind` is 1, no
  // agreement needed). `IsPlan` does not change the acts.
  void mpAct(const std::string& CAD_FIO, uint8_t ActKind, bool IsPlan);

  // --- the map-plan's and the location description's sections (land_management/) ---

  // The map-plan's title page from the current row of `tabTitle`: one customer block per row of
  // `qClients` and one approval block per row of `qAgrees`, in their order.
  void kpTitle(db::TDataSet& tabTitle, db::TDataSet& qClients, db::TDataSet& qAgrees);
  // The map-plan's contents: one line per section the document holds, then the power of attorney
  // when `IsEnclosure`.
  void kpContent(db::TDataSet& tabTitle, bool IsEnclosure, bool IsBasicData, bool IsObjData, bool IsPlaceData,
                 bool IsRePlaceData, bool IsPlan);
  // What the object is, where it lies, its numbered particulars and its area with the permissible
  // error; the map-plan's section and the location description's (which always takes the
  // 3.5·Mt·√P formula and leaves `FormulaType` at 0).
  void kpObjData(db::TDataSet& tabTitle, db::TDataSet& qLocations);
  void klObjData(db::TDataSet& tabTitle, db::TDataSet& qLocations);
  // The boundary points of a new object (Place) or the old and new ones of a changed object
  // (RePlace), contour by contour; the map-plan's sections also list the boundary passages of
  // `qBorders`. `qCS` names the coordinate systems the contours use; its filter stays set.
  void kpPlaceData(db::TDataSet& tabTitle, db::TDataSet& qBorders, db::TDataSet& qCS);
  void kpRePlaceData(db::TDataSet& tabTitle, db::TDataSet& qBorders, db::TDataSet& qCS);
  void klPlaceData(db::TDataSet& tabTitle, db::TDataSet& qCS);
  void klRePlaceData(db::TDataSet& tabTitle, db::TDataSet& qCS);
  // The text description of how each part of the boundary runs.
  void klLocData(db::TDataSet& tabTitle, db::TDataSet& qBorders);

  // --- graphic sections ---

  // One picture per frame of the kind's sheet table (an overview page first when the sheet
  // layout window is open), each in the kind's sheet template with its legend. Leaves the GIS
  // as it found it; an error is shown and the document goes on.
  void Scheme(uint8_t SchemeType, uint8_t UslType, bool IsRose, bool IsAct, int32_t RepType, int32_t TypeObj,
              std::string_view TypeZone, std::string_view Target, std::string_view SSign, std::string_view SDate,
              db::TDataSet* tabTitle);
  // Fills the legend table `tab` of `xml` for the legend mode `UslType` (set to 3 when the kind
  // has no symbols) and removes its prototype row. Errors reach the caller.
  void InsertXMLUsl(TXmlReport& xml, TXmlTable& tab, std::string_view UslKind, std::string_view UslRef,
                    uint8_t& UslType);
  // The scheme of the new parcels on the cadastral plan: parcel tables with their coordinates
  // and one picture per sheet frame.
  void SchemeKPT(db::TDataSet& tabTitle, db::TDataSet& qCS);

  TMapInfo* MI = nullptr;
  TConnectionPtr con;
  TConnectionPtr conSpr;
  TCfgBase CfgBase{};
  std::string AppPath;
  std::string TempPath;
  bool IsCancel = false;
  uintptr_t PBHandle = 0;
  int32_t PBPos = 0;
  int32_t PBMax = 0;
  int32_t PBPosTotal = 0;
  int32_t PBMaxTotal = 0;
  std::unique_ptr<TXmlReport> xmlMain;
  uint8_t FormulaType = 0;
  uint8_t MPKind = 0;
  // A section failed: the document is incomplete and is not to be handed over as finished.
  bool SectionFailed = false;
  // Why the document is unfinished when no box has told it (an error of a builder that runs
  // outside the dialog's sections, a document that could not be written): the one box of the
  // document that was not made says it. Empty when the boxes shown while it was built told it.
  std::string UntoldCause;
  // Marks the document unfinished for `cause`, told once with the document; the first cause is
  // kept, as later ones follow from it.
  void Unfinished(std::string_view cause);

 private:
  void Run(std::string_view builderName, int32_t steps, bool cancelOnError, const std::function<void()>& body);


  // Started with the first copy, so that its start overlaps the making of the document; it holds
  // the copies, by the names of their tables, until MakePdfCopies.
  std::unique_ptr<office::TPdfConverter> pdfConverter_;
  // The section each copy shows, by the name of its table.
  std::map<std::string, std::string, std::less<>> pdfSections_;
  std::shared_ptr<TDocumentCopies> pdfCopies_;
  std::unique_ptr<TFixingKinds> fixingKinds_;

  // While a section runs under RunSection: its builder's error waits here for the one box.
  bool inSection_ = false;
  std::string sectionError_;
  // The part of the document that is being built, as its boxes name it.
  std::string partName_;
  // The causes common to every picture that a box has told.
  std::set<std::string> toldPictureCauses_;
};

// A full disk as the user is told it: the folder whose disk has no room, for what (a genitive:
// "документа", "рисунков"), and what to change.
std::string NoRoomCause(std::string_view folder, std::string_view forWhat);

// Why a document could not be made of the template at `path` (missing, unreadable or without a
// body), naming it and its folder, with what to change.
std::string TemplateMissing(std::string_view path);

// Moves the section properties of the body's last paragraph to the end of the body and drops
// that paragraph, so the document ends with its last section's page setup.
void CloseLastSection(TXmlReport& xml);

}  // namespace zemdesk::reports
