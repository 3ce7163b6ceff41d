/*
 * Carries the run that the boundary writers share: take the caller's flag, read the title row, tie
 * the checks to a document, save it, validate it. Checks made while the document is filled show
 * their box at once and record what they refused. Validation later subtracts those records from
 * the schema's faults, so the user is told only what is new. This works only if Begin runs before
 * the first check and SaveDocument before Validate, which reads the file from disk.
 */
#include "exchange/interact_writer.h"

#include <utility>

#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "_common/signature_check.h"
#include "_common/told_values.h"
#include "_common/xml.h"
#include "exchange/boundary_captions.h"
#include "exchange/xml_binding.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/fixing_kind.h"
#include "reports/stored_drawings.h"

namespace zemdesk::exchange {

// The queries are built from the member con, not from the parameter, which has been moved from by
// then; this holds because con is declared before them in the class.
TInteractWriter::TInteractWriter(std::string_view fileStem, uintptr_t p_handle, std::string p_apppath,
                                 std::string p_path, std::string p_afpath, std::string p_guid, TMapInfo& p_mi,
                                 TConnectionPtr p_con, TConnectionPtr p_conspr)
    : AppPath(std::move(p_apppath)),
      Path(std::move(p_path)),
      AppliedFilesPath(std::move(p_afpath)),
      GUID(std::move(p_guid)),
      con(std::move(p_con)),
      conSpr(std::move(p_conspr)),
      MI(p_mi),
      Handle(p_handle),
      qInfo(con),
      qLocations(con),
      qClients(con),
      q(con) {
  // Plain concatenation, so Path must already end with a separator: "out\", the stem "plan" and
  // the GUID "A1" give "out\plan_A1.xml".
  xmlFileName = Path + text::Format("%s_%s.xml", {std::string(fileStem), GUID});
  AppliedFilesDir = Path + AppliedFilesPath;
  MI.SetPaperUnits("cm");
  MI.SetDistanceUnits("m");
  qLocations.SetSQL("Select Location_ID from Местоположения_картаплан Order By ID");
}

// Defined here because the header only forward-declares TFixingKinds, and unique_ptr needs the
// complete type to delete it.
TInteractWriter::~TInteractWriter() = default;

const reports::TFixingKinds& TInteractWriter::FixingKinds() {
  if (!fixingKinds_) fixingKinds_ = std::make_unique<reports::TFixingKinds>(conSpr);
  return *fixingKinds_;
}

void TInteractWriter::WithCheckFlag(bool& p_checkok, TSignFiles* p_signfiles, const std::function<void()>& write) {
  // Starts from the caller's value, so a flag cleared by an earlier step stays cleared even when
  // this export finds no fault.
  CheckOK = p_checkok;
  SignFiles = p_signfiles;
  try {
    write();
  } catch (...) {
    p_checkok = CheckOK;
    throw;
  }
  p_checkok = CheckOK;
}

bool TInteractWriter::ReadBoundaryType() {
  qInfo.Open();
  qInfo.First();
  BoundType = static_cast<int16_t>(qInfo.FieldByName("BoundaryType").AsInteger());
  // A type whose Content is blank in the reference book is refused just like one without a row.
  if (LookupByCode(con, "dBoundaryTypes", "ID", std::to_string(BoundType), "Content").empty()) {
    Fail("Указан неправильный тип объекта.");
    return false;
  }
  BoundState = static_cast<int16_t>(qInfo.FieldByName("BoundaryState").AsInteger());
  return true;
}

void TInteractWriter::Begin(const TBindingNode& root) {
  // Refusals left from an earlier document would otherwise hide faults of this one.
  toldValues_.Clear();
  root.OwnerDocument().KeepToldValues(toldValues_);
}

void TInteractWriter::SaveDocument(const TBindingNode& root) {
  root.OwnerDocument().SaveToFile(fs::NativePath(xmlFileName));
  // Listed only after the save, so an exception from SaveToFile leaves no entry for a file that
  // was not written.
  AddSignFile(SignFiles, xmlFileName);
}

void TInteractWriter::Validate(const TBindingNode& root, std::string_view schema, std::string_view xmlNamespace) {
  // A failed GIS statement leaves the wrapper silent for the rest of the export, so what followed
  // it is missing from the file, whose schema faults would tell nothing more.
  if (!MI.IsSuccess) {
    CheckOK = false;
    return;
  }
  const std::vector<xml::TXmlError> reasons = SchemaReasons(xmlFileName, AppPath + std::string(schema), xmlNamespace);
  if (reasons.empty()) return;
  // Cleared before the told faults are filtered out: with three schema faults, all told by checks,
  // no report appears but the export still counts as failed.
  CheckOK = false;
  const std::vector<xml::TXmlError> untold = toldValues_.Untold(reasons, root.OwnerDocument().DOMDocument());
  if (untold.empty()) return;
  const std::string object = LookupByCode(con, "dBoundaryTypes", "ID", std::to_string(BoundType), "Content");
  ShowSchemaReport(Handle, xmlFileName, BoundaryRefusals(untold, object));
}

// Returns normally after the box, so a caller that must not go on has to leave by itself.
void TInteractWriter::Fail(const std::string& message) {
  CheckOK = false;
  ui::ShowError(message, Handle);
}

void TInteractWriter::CheckStoredBoundaryPlan() {
  const std::string earlier = reports::EarlierDrawings(con, reports::MapPlanDrawings());
  if (!earlier.empty()) Fail(earlier);
}

void TInteractWriter::Refuse(const std::string& message, std::string_view value) {
  Fail(message);
  // The record is matched to the text written next, so the caller should write exactly this value
  // straight after the check.
  toldValues_.Refuse(value);
}

void TInteractWriter::Retell(std::string_view value) { toldValues_.Refuse(value); }

void TInteractWriter::FailLeftOut(const std::string& message, const TBindingNode& parent, std::string_view child) {
  Fail(message);
  // A child left out has no text to match, so the record is kept by its parent element and its
  // name instead.
  toldValues_.TellLeftOut(parent.DOMElement(), child);
}

void TInteractWriter::Check(const std::string& value, std::string_view pattern, std::string_view message) {
  CheckValue(Handle, CheckOK, &toldValues_, value, pattern, message);
}

void TInteractWriter::CheckNotEmpty(const std::string& value, std::string_view message) {
  if (value.empty()) Refuse(std::string(message), value);
}

std::string TInteractWriter::CheckedDate(const TStoredDate& date, const TBindingNode& parent, std::string_view leaf,
                                         std::string_view whose, std::string_view wrongFormat) {
  if (!date.isDate) {
    // The refusal is recorded for "" and not for the stored text, because "" is what the caller
    // receives and writes.
    Refuse(NotADateFault(BoundaryFieldWords(parent.DOMElement(), leaf) + std::string(whose), date.stored), "");
    return {};
  }
  if (!wrongFormat.empty()) Check(date.text, kDatePattern, wrongFormat);
  return date.text;
}

// Reads the current title row, so ReadBoundaryType must have opened qInfo first.
std::string TInteractWriter::InfoText(const char* column, bool trimmed) {
  const std::string value = qInfo.FieldByName(column).AsString();
  return trimmed ? text::Trim(value) : value;
}

std::string TInteractWriter::SaveAttachment(const std::string& fileName, const db::TField* field) {
  return SaveBlobToUniqueFile(AppliedFilesDir, fileName, field, SignFiles);
}

void TInteractWriter::SaveSignature(const std::string& written, const db::TField* signature) {
  // An empty name means no attachment was saved, so there is no file to hold the signature
  // against.
  if (written.empty()) return;
  const std::string fault = SaveStoredSignature(AppliedFilesDir, written, signature);
  if (!fault.empty()) Fail(fault);
}

}  // namespace zemdesk::exchange
