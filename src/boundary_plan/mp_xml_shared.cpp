// What every writer of the exchange file shares: appending elements, the field checks and the
// attachments saved beside the file.
#include <algorithm>

#include "_common/field_check.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/signature_check.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "platform/xml/xml_chars.h"
#include "reports/parcel_queries.h"
#include "reports/report_lookups.h"

namespace zemdesk {

// Appends elements and attributes to the exchange file, tells the user about values it refuses and
// ties each refusal to the place where the value lands. A check calls Fail, which clears CheckOK,
// shows the message and notes the value in toldValues_; AddText or Attr then picks that note up
// through TakeRefused and marks the node. The check must therefore come right before the write,
// with no element added in between. A refused value is still written. The remaining methods read
// the GIS tables and the database for the writers and save attachments and signatures under
// imgPath.
TXmlNode TfmMPXml::Add(TXmlNode parent, std::string_view tag) {
  toldValues_.ElementAdded();
  return parent.AppendChild(xzu.CreateElement(tag));
}

// The refusal is taken before Add, because Add reports a new element to toldValues_ and a refusal
// counts only up to that point. The mark can be set only afterwards, once the node exists.
TXmlNode TfmMPXml::AddText(TXmlNode parent, std::string_view tag, std::string_view text) {
  const bool told = TakeRefused(tag, text);
  TXmlNode node = Add(parent, tag);
  node.SetText(text);
  if (told) toldValues_.Tell(node, "");
  return node;
}

void TfmMPXml::Attr(TXmlNode node, std::string_view name, std::string_view value) {
  if (TakeRefused(name, value)) toldValues_.Tell(node, name);
  node.SetAttribute(name, value);
}

// Whether the value about to be written was refused in a message of its own: by a check since
// the last element was added, or now for a character the file cannot hold.
bool TfmMPXml::TakeRefused(std::string_view name, std::string_view value) {
  // Fail notes the value as refused, so Take on the next line finds it just as it finds one
  // refused by an earlier check.
  if (const std::string fault = xml::XmlTextFault(name, value); !fault.empty()) Fail(fault, value);
  return toldValues_.Take(value);
}

void TfmMPXml::Fail(const std::string& message, std::string_view value) {
  TellFault(message);
  toldValues_.Refuse(value);
}

// For a fault found when the element is already in place: the mark goes straight onto it, without
// waiting for a value to be written.
void TfmMPXml::FailAt(TXmlNode element, std::string_view attribute, const std::string& message) {
  TellFault(message);
  toldValues_.Tell(element, attribute);
}

// For an element that is not written at all: there is no node to mark, so the fault is kept under
// the parent and the child's name.
void TfmMPXml::FailLeftOut(TXmlNode parent, std::string_view child, const std::string& message) {
  TellFault(message);
  toldValues_.TellLeftOut(parent, child);
}

void TfmMPXml::WriteRegisteredArea(TXmlNode parcel, const std::string& name, double P,
                                   const TStoredNumber& registered) {
  const std::string field =
      boundary_plan::PlanFieldWords(parcel, "AreaInGKN") + text::Format(" участка \"%s\"", {name});
  // The register takes a whole number of at most 20 digits, as for the parcel's size limits.
  if (const std::string fault = SizeFault(registered, field, 20); !fault.empty()) {
    // Both elements are still written, but empty. Fail is repeated for each because adding the
    // first element uses up its refusal; the user sees the message once, as TellOnce drops the
    // repeat.
    for (const char* tag : {"AreaInGKN", "DeltaArea"}) {
      Fail(fault);
      AddText(parcel, tag, "");
    }
    return;
  }
  const double A = std::round(registered.number);
  AddText(parcel, "AreaInGKN", text::FloatToGeneral(A));
  // The difference is taken from the rounded register area, so the two written numbers agree with
  // each other: 1234.4 measured against 1200.3 registered gives 1200 and 34.
  AddText(parcel, "DeltaArea", text::FloatToGeneral(std::round(std::fabs(P - A))));
  // The register's record of a parcel holds its area: a 0 written for it is the user's to see, as
  // the difference then is the whole area measured.
  constexpr std::string_view kWritten = "в файл записана площадь по сведениям ЕГРН 0";
  // Both cases are notes only and leave CheckOK as it is. A missing value is tested first, so that
  // it is not reported as a stored zero.
  if (!registered.given) {
    ui::ShowInformation(NotGivenNote(field, kWritten));
  } else if (A == 0) {
    ui::ShowInformation(ZeroNote(field, kWritten));
  }
}

// CheckOK is cleared even when the message was already shown and TellOnce stays silent.
void TfmMPXml::TellFault(const std::string& message) {
  CheckOK = false;
  TellOnce(message);
}

void TfmMPXml::TellOnce(const std::string& message) {
  // One part or document may be written in two places: its fault is told once.
  if (std::find(toldFaults_.begin(), toldFaults_.end(), message) != toldFaults_.end()) return;
  toldFaults_.push_back(message);
  ui::ShowError(message);
}

// Creates the list element on first use and keeps it in the caller's handle, so a list without
// entries never appears in the file. Each parent needs a handle of its own, since a filled handle
// is returned whatever the parent.
TXmlNode TfmMPXml::List(TXmlNode& list, TXmlNode parent, std::string_view tag) {
  if (!list) list = Add(parent, tag);
  return list;
}

std::string TfmMPXml::Gis(std::string_view table, std::string_view column) {
  return MI->Eval("%s.%s", {table, column}).AsString;
}

// Control characters and outer spaces are dropped because the result serves as a key, compared
// with numbers and bound in database queries.
std::string TfmMPXml::GisKey(std::string_view table, std::string_view column) {
  return text::Trim(ReplaceControlChars(Gis(table, column), ""));
}


// The format takes the value at its %s. The same value should be written next, so that the refusal
// is matched to its element.
void TfmMPXml::Check(std::string_view value, std::string_view pattern, std::string_view messageFormat) {
  if (!RegexFinds(value, pattern)) Fail(text::Format(messageFormat, {value}), value);
}

// An empty date is a fault only when the caller passes a message in `missing`; an empty message
// makes the date optional. The text is returned in every case, so the caller can still write the
// element.
std::string TfmMPXml::CheckedDate(const TStoredDate& date, TXmlNode parent, std::string_view leaf,
                                  const std::string& missing, std::string_view whose) {
  if (!date.isDate) {
    Fail(NotADateFault(boundary_plan::PlanFieldWords(parent, leaf) + std::string(whose), date.stored));
  } else if (date.text.empty() && !missing.empty()) {
    Fail(missing);
  }
  return date.text;
}

void TfmMPXml::CheckLength(std::string_view value, size_t limit, const std::string& field) {
  if (const std::string fault = LengthFault(value, limit, field); !fault.empty()) Fail(fault, value);
}

// The query q is shared with OpenParcelRow: each opening discards the rows of the one before, so
// read what is needed before calling either again.
bool TfmMPXml::OpenScratch(const std::string& sql) {
  q->Close();
  q->SetSQL(sql);
  q->Open();
  return !q->IsEmpty();
}

void TfmMPXml::OpenParcelRow(const std::string& quarter, const std::string& number) {
  q->Close();
  q->SetSQL(kParcelInfoSql);
  q->SetParam("Квартал", db::TValue(quarter));
  q->SetParam("Номер_участка", db::TValue(number));
  q->Open();
}

// Ratio of the two extents of the current row: K1 = 50 and K2 = 100 give 2. A zero K1 gives 0
// instead of a division by zero.
double TfmMPXml::Elongation(std::string_view table) {
  const double K1 = static_cast<double>(MI->Eval("%s.K1", {table}).AsFloat);
  return K1 != 0 ? static_cast<double>(MI->Eval("%s.K2", {table}).AsFloat) / K1 : 0;
}

void TfmMPXml::WriteMeasuredArea(TXmlNode parent, std::string_view name, double P, double Mt, double K,
                                 int accuracyMode) {
  const double dP = AreaAccuracy(*MI, FormulaType, Mt, P, K, false);
  const std::string F = AreaAccuracyFormulaText(*MI, FormulaType, true, false, Mt, P, dP, K);
  WriteArea(parent, name, "Area", text::FloatToGeneral(P), text::FloatToGeneral(dP), F, accuracyMode, true);
}

// The statuses enter the statement as they stand, so the caller passes a ready list of quoted GIS
// strings; only quarter and number are converted here.
void TfmMPXml::SelectParcelParts(const std::string& quarter, const std::string& number, std::string_view statuses) {
  MI->Exec(reports::kParcelParts,
           {"Участки", TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number), "ЧУ", statuses, "q_cu"});
}

bool TfmMPXml::HasParcelGroups(std::string_view types, std::string_view statuses) {
  MI->Exec(reports::kParcelGroups, {"Участки", types, statuses, "", "q_tmp"});
  return TQueryTable(*MI, "q_tmp").RowCount() > 0;
}

// Uses a query of its own, so its rows outlive any reopening of the shared q. The statement must
// name its parameter ID.
std::unique_ptr<db::TQuery> TfmMPXml::OpenById(const std::string& sql, std::string_view id) {
  auto rows = std::make_unique<db::TQuery>(con);
  rows->SetSQL(sql);
  rows->SetParam("ID", db::TValue(std::string(id)));
  rows->Open();
  return rows;
}

std::string TfmMPXml::SaveAttachment(const std::string& fileName, const db::TField& field) {
  return SaveBlobToUniqueFile(imgPath, fileName, &field, &SignFiles);
}

void TfmMPXml::SaveSignature(const std::string& fileName, const db::TField* sign) {
  const std::string fault = SaveStoredSignature(imgPath, fileName, sign);
  if (!fault.empty()) Fail(fault);
}

}  // namespace zemdesk
