#include "reports/report.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/files.h"
#include "_common/log.h"
#include "_common/progress.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/fs/full_disk.h"
#include "platform/fs/paths.h"
#include "platform/office/pdf_export.h"
#include "platform/office/pdf_pictures.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/dangling_references.h"
#include "reports/fixing_kind.h"
#include "reports/pdf_copies.h"

namespace zemdesk::reports {

namespace {

// Removes a file when it exists; a missing file is no error.
void DeleteIfExists(std::string_view path) {
  std::error_code ec;
  std::filesystem::remove(fs::NativePath(path), ec);
}

// Why the document could not be written at `path` of the temporary folder, with what to change.
std::string NotWritten(std::string_view path, const std::error_code& error) {
  const std::string folder = std::filesystem::path(fs::NativePath(path)).parent_path().string();
  if (fs::IsDiskFull(error)) return NoRoomCause(folder, "документа");
  return text::Format("Документ не записан во временную папку \"%s\": %s. Проверьте, что в эту папку можно записывать.",
                      {folder, error.message()});
}

// The last direct child paragraph of the body, unassigned when there is none.
xml::TXmlNode LastBodyParagraph(const TXmlReport& xml) { return LastOf(xml.Body, "w:p"); }

// The section's name for the reader: its own, or its progress text without line breaks and the
// closing dots.
std::string SectionName(const TSection& section) {
  if (!section.name.empty()) return section.name;
  std::string name = text::Trim(section.text);
  while (!name.empty() && name.back() == '.') name.pop_back();
  return name;
}

// The element at or before `node` among its siblings, the text between elements skipped.
xml::TXmlNode ElementAtOrBefore(xml::TXmlNode node) {
  while (node && node.NodeName().front() == '#') node = node.PreviousSibling();
  return node;
}

// A section's closing paragraph with nothing in it still takes a line of the page: after a table
// that ends at the foot of a page it printed a page of nothing but the running header. A point high,
// it stays on the table's page. Its spacing goes where the paragraph properties keep it, before the
// alignment, the indents and the section.
void KeepSectionEndWithItsTable(TXmlReport& xml) {
  const xml::TXmlNode last = ElementAtOrBefore(xml.Body.LastChild());
  if (!last || last.NodeName() != "w:p" || last.SelectSingleNode("w:r") || !last.SelectSingleNode("w:pPr/w:sectPr") ||
      last.SelectSingleNode("w:pPr/w:spacing")) {
    return;
  }
  const xml::TXmlNode before = ElementAtOrBefore(last.PreviousSibling());
  if (!before || before.NodeName() != "w:tbl") return;
  xml::TXmlNode properties = last.SelectSingleNode("w:pPr");
  xml::TXmlNode spacing = xml.xmlRoot.CreateElement("w:spacing");
  xml.AddAttr(spacing, {"w:before", "w:after", "w:line", "w:line-rule"}, {"0", "0", "20", "exact"});
  xml::TXmlNode after = properties.SelectSingleNode(
      "w:ind|w:jc|w:textDirection|w:textAlignment|w:outlineLvl|w:rPr|w:sectPr");
  properties.InsertBefore(spacing, after);
}

// Why the document's copies were not made: by the section whose copy failed, as the user knows it,
// or for all of them.
std::string CopiesNotMade(std::string_view section, std::string_view reason) {
  const std::string what = section.empty() ? std::string("PDF-копии документа не созданы")
                                           : text::Format("PDF-копия раздела \"%s\" не создана", {section});
  return text::Format("%s: %s PDF-копии документа не сохранены.", {what, reason});
}

}  // namespace

std::string NoRoomCause(std::string_view folder, std::string_view forWhat) {
  return fs::NoRoomSentence({.folder = folder, .forWhat = forWhat, .again = "создайте документ снова"});
}

std::string TemplateMissing(std::string_view path) {
  const std::string native = fs::NativePath(path);
  const std::filesystem::path file(native);
  return text::Format(
      "Нет шаблона \"%s\" в папке \"%s\", или его нельзя прочитать. Верните этот файл в папку шаблонов программы "
      "(он есть в ее установке), затем создайте документ снова.",
      {file.filename().string(), file.parent_path().string()});
}

void CloseLastSection(TXmlReport& xml) {
  xml::TXmlNode last = LastBodyParagraph(xml);
  if (!last) return;
  xml::TXmlNode sectPr = last.SelectSingleNode("w:pPr/w:sectPr");
  if (sectPr) xml.Body.InsertBefore(sectPr.CloneNode(true), last);
  xml.Body.RemoveChild(last);
}

TReport::TReport(TMapInfo* dMI, TConnectionPtr c, TConnectionPtr cs, const TCfgBase& dCfgBase, std::string_view dPath,
                 std::string_view Blank)
    : MI(dMI), con(std::move(c)), conSpr(std::move(cs)) {
  try {
    AppPath = std::string(dPath);
    TempPath = GetTempDir();
    CfgBase = dCfgBase;
    DeleteIfExists(text::Format("%s%s", {TempPath, "report.xml"}));
    const std::string blank = text::Format(Blank, {AppPath});
    xmlMain = std::make_unique<TXmlReport>(blank, IsCancel);
    if (IsCancel) {
      Unfinished(TemplateMissing(blank));
      return;
    }
    // The blank's closing paragraph goes: the appended sections bring their own.
    xml::TXmlNode last = LastBodyParagraph(*xmlMain);
    if (last) xmlMain->Body.RemoveChild(last);
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
}

TReport::~TReport() = default;

std::string TReport::Save() {
  const std::string path = TempPath + "report.xml";
  try {
    if (!xmlMain) throw std::runtime_error("Документ не создан.");
    CloseLastSection(*xmlMain);
    TellDanglingReferences(*this);
    xmlMain->xmlRoot.Save(path);
  } catch (const std::system_error& e) {
    Unfinished(NotWritten(path, e.code()));
  } catch (...) {
    Unfinished(CurrentErrorText());
  }
  try {
    MakePdfCopies();
  } catch (...) {
    Unfinished(CopiesNotMade("", CurrentErrorText()));
  }
  return path;
}

int32_t TReport::ObjectNumbers(int32_t ParcelID, std::string& Bld, bool /*IsExist*/) {
  Bld.clear();
  db::TQuery q(con);
  q.SetSQL(
      "Select Number From ObjectsRealty Where Parcel_ID = :Parcel_ID and Len(Trim(Number)) > 0 "
      "Group By Number Order By Number");
  q.SetParam("Parcel_ID", ParcelID);
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) Bld += ", " + text::Trim(q.FieldByName("Number").AsString());
  if (!Bld.empty()) Bld.erase(0, 2);
  return q.RecordCount();
}

uint8_t TReport::GetObjType(int32_t /*TypeRep*/, int32_t TypeObj, std::string_view /*TypeZone*/) {
  switch (TypeObj) {
    case 2:
    case 3:
    case 7:
      return 2;
    case 4:
    case 5:
    case 18:
    case 22:
      return 1;
    default:
      return 0;
  }
}

void TReport::CreatePDF(TXmlReport& xml, std::string_view TabName) {
  if (!ExportPdf()) return;
  try {
    if (!pdfConverter_) pdfConverter_ = std::make_unique<office::TPdfConverter>();
    CloseLastSection(xml);
    // The copy's own pictures: the Word document keeps the format the settings chose.
    office::BmpPicturesAsPng(xml.xmlRoot);
    pdfConverter_->Add(xml.xmlRoot, std::string(TabName));
    pdfSections_[std::string(TabName)] = partName_;
  } catch (...) {
    Unfinished(CopiesNotMade(partName_, CurrentErrorText()));
  }
}

void TReport::MakePdfCopies() {
  // The office program and every file it was given go with the converter, once the copies it made
  // are stored or given up.
  std::unique_ptr<office::TPdfConverter> converter = std::move(pdfConverter_);
  // The copies of an unfinished document are attachments of a document nobody receives, and may
  // show drawings with nothing drawn.
  if (SectionFailed || !con) return;
  // A run made without copies is still recorded when it is handed over: the drawings an earlier
  // run stored are then no longer the last run's.
  if (!converter) {
    pdfCopies_ = std::make_shared<TDocumentCopies>(con, nullptr, std::vector<TSectionCopy>{});
    return;
  }
  std::vector<office::TPdfCopy> pdfs;
  try {
    pdfs = converter->Convert();
  } catch (const office::TPdfError& e) {
    const auto section = pdfSections_.find(e.Copy());
    Unfinished(section == pdfSections_.end() ? CopiesNotMade("", e.what()) : CopiesNotMade(section->second, e.Reason()));
    return;
  }
  std::vector<TSectionCopy> copies;
  for (const office::TPdfCopy& pdf : pdfs) copies.push_back({pdf.name, pdfSections_[pdf.name], pdf.file});
  pdfCopies_ = std::make_shared<TDocumentCopies>(con, std::move(converter), std::move(copies));
}

void TReport::DropPdfCopies() {
  pdfConverter_.reset();
  pdfSections_.clear();
}

bool TReport::ExportPdf() const { return CfgFieldText(CfgBase.export_pdf, sizeof CfgBase.export_pdf) == "да"; }

const TFixingKinds& TReport::FixingKinds() {
  if (!fixingKinds_) fixingKinds_ = std::make_unique<TFixingKinds>(conSpr);
  return *fixingKinds_;
}

bool TReport::BuildSections(const std::vector<TSection>& sections, const TSectionsRun& run) {
  PBPosTotal = 0;
  PBMaxTotal = static_cast<int32_t>(sections.size()) - (run.countAfter ? 1 : 0);
  // A cancel on the window closes it and clears the handle, wherever it was noticed.
  const bool shown = PBHandle != 0;
  const auto cancelled = [&] { return run.builderCancelStops && shown && PBHandle == 0; };
  for (const TSection& section : sections) {
    if (!run.countAfter) ++PBPosTotal;
    if (UpdateProgressWindow(PBHandle, "", section.text, 0, 1, PBPosTotal, PBMaxTotal)) return false;
    if (section.chosen && section.build) RunSection(section);
    if (cancelled()) return false;
    if (run.countAfter) ++PBPosTotal;
  }
  return !SectionFailed;
}

void TReport::RunSection(const TSection& section) {
  const bool gisWasReady = MI && MI->IsSuccess;
  inSection_ = true;
  sectionError_.clear();
  partName_ = SectionName(section);
  {
    // The GIS's own box would be a second one, without the section's name.
    TMapInfo::THeldErrorBoxes held(MI);
    try {
      section.build(*this);
    } catch (...) {
      // A builder outside the contract's frame still fails its section, never the whole run
      // unannounced.
      sectionError_ = CurrentErrorText();
      AppendLogLine(AppPath, kKindZemdesk, SectionName(section) + ": " + sectionError_);
      IsCancel = true;
    }
  }
  inSection_ = false;
  std::string cause = sectionError_;
  if (gisWasReady && !MI->IsSuccess) {
    cause = MI->ErrorStr;
    AppendLogLine(AppPath, kKindZemdesk, SectionName(section) + ": " + cause);
    IsCancel = true;
  }
  if (cause.empty()) return;
  SectionFailed = true;
  ui::ShowError("Раздел \"" + SectionName(section) + "\" не создан:\r\n" + cause);
}

void TReport::Unfinished(std::string_view cause) {
  SectionFailed = true;
  if (UntoldCause.empty()) UntoldCause = std::string(cause);
}

void TReport::NamePart(std::string_view name) {
  if (!inSection_) partName_ = std::string(name);
}

void TReport::PictureNotSaved(std::string_view picture, std::string_view cause, std::string_view common) {
  TellUnfinished(text::Format("Раздел \"%s\": не сохранен рисунок \"%s\"", {partName_, picture}), cause, common);
}

void TReport::SectionNotDrawn(std::string_view cause) {
  TellUnfinished(text::Format("Раздел \"%s\": не создан ни один рисунок", {partName_}), cause);
}

void TReport::TellUnfinished(const std::string& what, std::string_view cause, std::string_view common) {
  SectionFailed = true;
  AppendLogLine(AppPath, kKindZemdesk, what + ": " + std::string(cause));
  if (common.empty()) {
    ui::ShowError(what + ":\r\n" + std::string(cause));
    return;
  }
  if (!toldPictureCauses_.insert(std::string(common)).second) return;
  ui::ShowError(what + ", и другие рисунки документа не сохранятся:\r\n" + std::string(common));
}

void TReport::Run(std::string_view builderName, int32_t steps, bool cancelOnError, const std::function<void()>& body) {
  if (IsCancel) return;
  PBPos = 0;
  PBMax = steps;
  try {
    body();
  } catch (...) {
    const std::string error = CurrentErrorText();
    AppendLogLine(AppPath, kKindZemdesk, std::string(builderName) + ": " + error);
    if (inSection_) {
      sectionError_ = error;
    } else {
      Unfinished(error);
    }
    if (cancelOnError) IsCancel = true;
  }
}

void TReport::RunBuilder(std::string_view builderName, int32_t steps, const std::function<void()>& body) {
  Run(builderName, steps, true, body);
}

void TReport::RunGraphicBuilder(std::string_view builderName, int32_t steps, const std::function<void()>& body) {
  Run(builderName, steps, false, body);
}

std::unique_ptr<TXmlReport> TReport::LoadPart(std::string_view templatePath) {
  const std::string path = text::Format(templatePath, {AppPath});
  bool missing = false;
  auto part = std::make_unique<TXmlReport>(path, missing);
  if (missing) throw std::runtime_error(TemplateMissing(path));
  return part;
}

bool TReport::Step(std::string_view text) {
  const bool cancelled = UpdateProgressWindow(PBHandle, "", std::string(text), PBPos, PBMax, PBPosTotal, PBMaxTotal);
  ++PBPos;
  if (cancelled) IsCancel = true;
  return cancelled;
}

void TReport::AppendPart(const TXmlReport& part, TXmlReport* pdf) {
  for (TXmlReport* document : {xmlMain.get(), pdf}) {
    if (!document) continue;
    document->Assign(part.Body);
    KeepSectionEndWithItsTable(*document);
  }
}

}  // namespace zemdesk::reports
