/*
 * Builds the exchange tree under the root the constructor creates: each public Write method
 * appends its own block to that root, so the order of the calls is the order of the blocks in the
 * file. Parcel data comes from two sides, GIS query tables and database queries keyed by quarter
 * and parcel number. The GIS helpers read the current row of a table known by name, so they depend
 * on where the calling loop has left its cursor. Missing or unusable values go through Fail, which
 * clears the caller's shared CheckOK and returns; that flag, not a result or an exception, carries
 * the verdict on the data.
 */
#include "exchange/scheme_parcels_writer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "_common/export_guard.h"
#include "_common/field_check.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/stored_values.h"
#include "_common/text_routines.h"
#include "exchange/scheme_parcels_refusals.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/message_box.h"
#include "reports/contour_rings.h"
#include "reports/stored_drawings.h"
#include "reports/parcel_queries.h"

namespace zemdesk::exchange {

namespace {

// The text of a column of the current row of a GIS table.
std::string Column(TMapInfo& MI, std::string_view table, std::string_view column) {
  // The two names are joined into one expression, "table.column", which the GIS evaluates against
  // the row last fetched; a Fetch must therefore come first.
  return MI.Eval("%s.%s", {table, column}).AsString;
}

// Applied to the quarter, parcel and contour numbers because they serve as query keys and as parts
// of names. Parcel designations are read without it, so a forbidden character there reaches the
// check in Attr.
std::string Cleaned(const std::string& value) { return ReplaceControlChars(value, ""); }

// The register's form of a new parcel's designation, matched as a whole.
constexpr std::string_view kDesignationPattern = "^(\\d+:\\d+:\\d+(:\\d+)?)?:ЗУ\\d+$";
// A warning text only: the parcels it lists are skipped without failing the export.
constexpr std::string_view kLeftOutMessage =
    "Участки %s не записаны в схему расположения ЗУ на КПТ: схема описывает только образуемые участки с "
    "обозначением вида \"квартал:ЗУномер\".";

// Whether a file name read from the database carries an extension of its own (after its last
// dot, within its last component).
bool HasExtension(std::string_view name) {
  // The last dot counts only if it stands after the last separator: "plan.pdf" has an extension,
  // "v1.2\plan" has none, since its dot belongs to the folder. A final dot, as in "plan.", counts
  // as well.
  const size_t dot = name.rfind('.');
  const size_t cut = name.find_last_of("\\/:");
  return dot != std::string_view::npos && (cut == std::string_view::npos || dot > cut);
}

}  // namespace

// MI, CheckOK and signFiles are held by reference and must outlive the writer; the connections are
// shared and the two path strings are its own copies.
TSchemeParcelsWriter::TSchemeParcelsWriter(TMapInfo& MI, std::shared_ptr<db::TConnection> con,
                                           std::shared_ptr<db::TConnection> conSpr, bool& CheckOK,
                                           TSignFiles& signFiles, std::string imgPath, std::string appliedFilesDir)
    : MI(MI),
      con(std::move(con)),
      conSpr(std::move(conSpr)),
      CheckOK(CheckOK),
      signFiles(signFiles),
      imgPath(std::move(imgPath)),
      AppliedFilesDir(std::move(appliedFilesDir)) {
  // The root exists from construction on, so any block can be appended without a separate start
  // call.
  root_ = xml.DocumentNode().AppendChild(xml.CreateElement("SchemaParcels"));
}

// An empty text still yields the element, just without content, so a required element stays
// visible in the file when its value is missing. The returned handle lets callers nest calls, as
// with IssueOrgans and IssueOrgan.
xml::TXmlNode TSchemeParcelsWriter::Add(xml::TXmlNode parent, std::string_view name, std::string_view text) {
  xml::TXmlNode node = parent.AppendChild(xml.CreateElement(name));
  CheckXmlText(CheckOK, name, text);
  if (!text.empty()) node.SetText(text);
  return node;
}

// Unlike the text in Add, an empty value is written too: a contour with no coordinate system gets
// Ent_Sys="".
void TSchemeParcelsWriter::Attr(xml::TXmlNode node, std::string_view name, std::string_view value) {
  CheckXmlText(CheckOK, name, value);
  node.SetAttribute(name, value);
}

// Returns normally after the message, so a caller that must not write the bad value has to leave
// by itself.
void TSchemeParcelsWriter::Fail(const std::string& message) {
  CheckOK = false;
  ui::ShowError(message);
}

void TSchemeParcelsWriter::WriteEDocument(std::string_view version, std::string_view guid) {
  xml::TXmlNode node = Add(root_, "eDocument");
  Attr(node, "Version", version);
  if (!guid.empty()) Attr(node, "GUID", guid);
}

// Several kinds share one code: 1, 5 and 6 give 1, 4 and 7 give 2, 2 and 3 give 3. Any other kind,
// including the unset 0, gives 0, which WriteFormingMethod treats as unusable.
int32_t TSchemeParcelsWriter::FormingMethodCode(int32_t method) {
  switch (method) {
    case 1: case 5: case 6: return 1;
    case 4: case 7: return 2;
    case 2: case 3: return 3;
    default: return 0;
  }
}

void TSchemeParcelsWriter::WriteFormingMethod(int32_t method) {
  const int32_t code = FormingMethodCode(method);
  // Zero is told apart from an unsupported kind because both map to code 0, yet the user has to
  // mend different things.
  if (method == 0) {
    ui::ShowError("Тип межевого плана не указан.");
  } else if (code == 0) {
    ui::ShowError("Схема располождения ЗУ на КПТ может быть создана только для образуемых земельных участков.");
  }
  CheckOK = code > 0;
  // Written for code 0 as well, so the element is present in a failed export too.
  Attr(Add(root_, "FormingMethod"), "FormingMethod", std::to_string(code));
}

void TSchemeParcelsWriter::WriteSchemeDocument(const TSchemeDocument& document) {
  xml::TXmlNode node = Add(root_, "Document");
  Add(node, "Name", text::Trim(document.name));
  Add(node, "Number", text::Trim(document.number));
  const TStoredDate& date = document.date;
  // Two different gaps: a stored value that is no date is shown to the user as it was stored,
  // while an empty text means no date was entered. The Date element is written in both cases.
  if (!date.isDate) {
    Fail(NotADateFault(SchemeFieldWords(node, "Date"), date.stored));
  } else if (date.text.empty()) {
    Fail("Дата утверждения схемы расположения участка на КПТ не указана.");
  }
  Add(node, "Date", date.text);
  Add(Add(node, "IssueOrgans"), "IssueOrgan", text::Trim(document.author));
}

// Goes over q_zu_new twice. The first pass judges every designation, because whether parcels carry
// a Definition depends on how many are formed and must be known before the first is written. The
// second pass writes the accepted rows and collects the rest for the warning.
void TSchemeParcelsWriter::WriteNewParcels() {
  xml::TXmlNode parcels;
  std::string leftOut;
  try {
    MI.Exec(reports::kParcelGroups,
            {"Участки", reports::kParcelTypes, reports::kNewParcelStatuses, "", "q_zu_new"});
    TQueryTable groups(MI, "q_zu_new");
    // The register takes only parcels being formed, each under a designation "[quarter]:ЗУn"; a
    // specified parcel keeps its registered number and cannot be described here at all.
    std::vector<bool> formed;
    for (MI.Fetch("q_zu_new", fdFirst); !MI.EOT("q_zu_new"); MI.Fetch("q_zu_new", fdNext)) {
      // Accepted are, for example, "1:2:3:ЗУ1", "1:2:3:4:ЗУ1" and the bare ":ЗУ1"; "1:2:3:4" is
      // refused, as it lacks the ":ЗУ" part.
      formed.push_back(RegexFinds(Column(MI, "q_zu_new", "Кад_номер"), kDesignationPattern));
    }
    // With two or more formed parcels each needs a Definition to be told from the others; a single
    // one goes without, even if refused parcels stand beside it.
    const bool named = std::count(formed.begin(), formed.end(), true) > 1;
    // Set once, before the pass that computes areas and reads vertices.
    MI.SetCoordSys("Table", "Участки_связи");
    size_t row = 0;
    for (MI.Fetch("q_zu_new", fdFirst); !MI.EOT("q_zu_new"); MI.Fetch("q_zu_new", fdNext)) {
      // The index advances on refused rows too. It must move exactly once per fetched row, or the
      // flags would slip against the parcels.
      if (!formed[row++]) {
        leftOut += (leftOut.empty() ? "" : ", ") + Column(MI, "q_zu_new", "Кад_номер");
        continue;
      }
      // The container is made with the first accepted parcel, so an empty handle after the loop
      // means that none was written, which fails the export below.
      if (!parcels) parcels = Add(root_, "NewParcels");
      WriteNewParcel(parcels, named);
    }
  } catch (...) {
    ui::ShowError(CurrentErrorText());
  }
  // A GIS error has been shown where it happened; it ends the parcels, not the rest of the file.
  MI.ErrorState(false, "");
  if (!leftOut.empty()) ui::ShowWarning(text::Format(kLeftOutMessage, {leftOut}));
  if (!parcels) Fail("Нет образуемых земельных участков для схемы расположения ЗУ на КПТ.");
}

// Reads the current row of q_zu_new, so it must be called from inside the fetch loop. The children
// are appended in the order of the statements; moving a block changes the file's element order.
void TSchemeParcelsWriter::WriteNewParcel(xml::TXmlNode parcels, bool named) {
  // Q and N are the keys for every later lookup of this parcel. The quarter written to the file is
  // not Q but the database's Квартал_факт, read below.
  const std::string Q = Cleaned(Column(MI, "q_zu_new", "Квартал"));
  const std::string N = Cleaned(Column(MI, "q_zu_new", "Номер_участка"));
  const std::string type = Column(MI, "q_zu_new", "Тип_участка");
  const std::string status = Column(MI, "q_zu_new", "Статус_участка");

  xml::TXmlNode parcel = Add(parcels, "NewParcel");
  if (named) Attr(parcel, "Definition", Column(MI, "q_zu_new", "Кад_номер"));

  db::TQuery info(con);
  info.SetSQL(kParcelInfoSql);
  info.SetParam("Квартал", Q);
  info.SetParam("Номер_участка", N);
  info.Open();
  const std::string utilizationId = info.FieldByName("Utilization_ID").AsString();
  const std::string zoneDesignation = text::Trim(info.FieldByName("Обозначение_зоны").AsString());
  const std::string zoneKind = text::Trim(info.FieldByName("Вид_зоны").AsString());
  const std::string block = text::Trim(info.FieldByName("Квартал_факт").AsString());

  Add(parcel, "CadastralBlock", block);
  if (block.empty()) Fail(text::Format("Кадастровый квартал для участка %s не задан.", {N}));

  // The area the scheme document prints too: whole metres, the removed contours aside.
  const double area = reports::ParcelArea(MI, type, status, Q, N);
  // Rounds to the nearest whole number, halves away from zero: 1234.5 becomes "1235" and 1234.4
  // becomes "1234".
  WriteSchemeArea(parcel, std::to_string(std::llround(area)));

  reports::SelectParcelContours(MI, Q, N, status, "q_cnt");
  {
    TQueryTable contours(MI, "q_cnt");
    WriteEntitySpatial(parcel, contours.Name());
  }

  WritePrevNumbers(parcel, Q, N);

  const std::string location = ParcelLocationText(con, conSpr, "", Q, N, 0);
  Add(parcel, "Note", location);
  if (location.empty()) Fail(text::Format("Адрес или местоположение участка %s не задано.", {N}));

  // Zone data takes precedence over the permitted use: one filled zone field is enough to choose
  // this branch, and the use is then neither looked up nor written. With a designation but no
  // kind, the zone is written and the missing kind is reported.
  if (!(zoneDesignation + zoneKind).empty()) {
    WriteTerritorialZone(parcel, N, zoneDesignation, zoneKind);
  } else if (!WriteUtilization(parcel, utilizationId)) {
    Fail(text::Format("Вид использования для участка %0:s не задан.", {N}));
  }
  if (!WriteCategory(parcel, info)) Fail(text::Format("Категория земель для участка %0:s не задана.", {N}));
}

void TSchemeParcelsWriter::WriteSchemeArea(xml::TXmlNode parcel, const std::string& area) {
  xml::TXmlNode node = Add(parcel, "Area");
  Add(node, "Area", area);
  Add(node, "Unit", "055");
}

// Gives each contour its own Entity_Spatial. The holder is the parcel itself for a single contour,
// or a separate Contour element under Contours when the table value tested here exceeds 1.
void TSchemeParcelsWriter::WriteEntitySpatial(xml::TXmlNode parcel, std::string_view contours) {
  xml::TXmlNode holderList;
  if (MI.TableInfo(contours, 8).AsInteger > 1) holderList = Add(parcel, "Contours");
  MI.Fetch(contours, fdFirst);
  while (!MI.EOT(contours)) {
    const std::string id = Column(MI, contours, "ID_участка");
    const std::string Q = Cleaned(Column(MI, contours, "Квартал"));
    const std::string N = Cleaned(Column(MI, contours, "Номер_участка"));
    const std::string C = Cleaned(Column(MI, contours, "Номер_контура"));
    const std::string system = LookupByCode(con, "CoordSystems", "ID", Column(MI, contours, "Система_координат"), "ID");
    // The flag is tested as well, so once something has failed, further contours without a system
    // add no more message boxes.
    if (system.empty() && CheckOK) {
      Fail(text::Format("Для контура \"%s\" участка \"%s:%s\" не указана система координат.", {C, Q, N}));
    }
    xml::TXmlNode holder = parcel;
    if (holderList) {
      holder = Add(holderList, "Contour");
      // Quarter "1:2:3", parcel "5" and contour "2" give "1:2:3:5(2)".
      Attr(holder, "Definition", text::Format("%s:%s(%s)", {Q, N, C}));
    }
    xml::TXmlNode entity = Add(holder, "Entity_Spatial");
    // The "ID" prefix must match the one WriteCoordSystems puts into Cs_Id, since the two values
    // link a contour to its system: system 3 is "ID3" in both places.
    Attr(entity, "Ent_Sys", system.empty() ? std::string() : "ID" + system);
    WriteSpatialElements(entity, id);
    MI.Fetch(contours, fdNext);
  }
}

// Each ring of the contour becomes one Spatial_Element. The inner walk moves along q_lnk, and
// WriteSpelementUnit takes its point from the row the walk stands on.
void TSchemeParcelsWriter::WriteSpatialElements(xml::TXmlNode entity, const std::string& contourId) {
  reports::ForEachRing(MI, contourId, reports::TRingRows::Links, [&](const reports::TRing&) {
    const xml::TXmlNode element = Add(entity, "Spatial_Element");
    reports::WalkRing(MI, "q_lnk", reports::TRingEnd::Closed, [&](bool) { WriteSpelementUnit(element); });
  });
}

void TSchemeParcelsWriter::WriteSpelementUnit(xml::TXmlNode element) {
  const std::string pointId = Column(MI, "q_lnk", "ID_точки1");
  std::string x, y;
  int32_t number = 0;
  {
    MI.Exec(reports::kPointById,
            {"Участки_точки", TMapInfo::StrToMI(pointId), "q_tmp"});
    TQueryTable point(MI, "q_tmp");
    x = MI.RoundMIStr(MI.Eval("%s.X", {"q_tmp"}).AsFloat, "0.01");
    y = MI.RoundMIStr(MI.Eval("%s.Y", {"q_tmp"}).AsFloat, "0.01");
    number = MI.Eval("%s.Номер_в_схеме", {"q_tmp"}).AsInteger;
  }
  // Tested before the unit is created, so a vertex that could not be read leaves no empty
  // Spelement_Unit behind.
  if (!MI.IsSuccess) {
    // The GIS has shown its error: this vertex is left out, the next ones are read again.
    MI.ErrorState(false, "");
    return;
  }
  xml::TXmlNode unit = Add(element, "Spelement_Unit");
  Attr(unit, "Type_Unit", "Точка");
  // The register's X is the northing, the map's y.
  WriteNewOrdinate(unit, y, x, number);
}

// Expects the axes already exchanged by the caller: a map point with x 10 and y 20 arrives here as
// x 20 and y 10. Exchanging them here again would undo that.
void TSchemeParcelsWriter::WriteNewOrdinate(xml::TXmlNode unit, const std::string& x, const std::string& y,
                                            int32_t number) {
  xml::TXmlNode node = Add(unit, "NewOrdinate");
  Attr(node, "X", x);
  Attr(node, "Y", y);
  Attr(node, "Num_Geopoint", std::to_string(number));
}

// Sources without a cadastral number are passed over, and the container appears only with the
// first number found, so a parcel with no numbered source gets no Prev_CadastralNumbers at all.
void TSchemeParcelsWriter::WritePrevNumbers(xml::TXmlNode parcel, const std::string& quarter,
                                            const std::string& number) {
  db::TQuery q(con);
  q.SetSQL(kParcelSourcesSql);
  q.SetParam("Квартал", quarter);
  q.SetParam("Номер_участка", number);
  q.Open();
  xml::TXmlNode numbers;
  for (q.First(); !q.Eof(); q.Next()) {
    const std::string cadastral = Cleaned(q.FieldByName("Кадастровый_номер").AsString());
    if (cadastral.empty()) continue;
    if (!numbers) numbers = Add(parcel, "Prev_CadastralNumbers");
    Add(numbers, "CadastralNumber", cadastral);
  }
}

// On false nothing has been added to the parcel; the caller decides whether the gap is an error
// and words the message.
bool TSchemeParcelsWriter::WriteUtilization(xml::TXmlNode parcel, const std::string& utilizationId) {
  const std::string use = UtilizationText(con, utilizationId, "", "");
  if (use.empty()) return false;
  Attr(Add(parcel, "Utilization"), "ByDoc", use);
  return true;
}

bool TSchemeParcelsWriter::WriteCategory(xml::TXmlNode parcel, const db::TDataSet& info) {
  db::TQuery q(con);
  q.SetSQL(kCategoryRowSql);
  q.SetParam("ID", info.FieldByName("Category_ID").Value());
  q.Open();
  const std::string category = q.FieldByName("Category").AsString();
  if (category.empty()) return false;
  Attr(Add(parcel, "Category"), "Category", category);
  return true;
}

// The caller comes here only when at least one of the two texts is filled, so at most one of the
// gaps below is reported. Both child elements are written either way.
void TSchemeParcelsWriter::WriteTerritorialZone(xml::TXmlNode parcel, const std::string& number,
                                                const std::string& designation, const std::string& kind) {
  xml::TXmlNode zone = Add(parcel, "TerritorialZone");
  if (designation.empty()) Fail(text::Format("Описание территориальной зоны для участка %0:s не задано.", {number}));
  Add(zone, "AccountNumber", designation);
  if (kind.empty()) Fail(text::Format("Вид зоны для участка %0:s не задано.", {number}));
  Add(zone, "NameZone", kind);
}

void TSchemeParcelsWriter::WriteCoordSystems(db::TDataSet& qCS) {
  xml::TXmlNode systems = Add(root_, "Coord_Systems");
  for (qCS.First(); !qCS.Eof(); qCS.Next()) {
    const std::string id = qCS.FieldByName("ID").AsString();
    MI.Exec("Select * From %s Where Система_координат=\"%s\" Into %s NoSelect",
            {"Участки", TMapInfo::StrToMI(id), "q_tmp"});
    TQueryTable used(MI, "q_tmp");
    // A system that no row of "Участки" refers to is left out, so the list names those in use and
    // not all the project knows.
    if (used.RowCount() <= 0) continue;
    xml::TXmlNode system = Add(systems, "Coord_System");
    Attr(system, "Name", qCS.FieldByName("Content").AsString());
    Attr(system, "Cs_Id", "ID" + id);
  }
}

void TSchemeParcelsWriter::WriteAppliedFiles() {
  // The scheme's drawing is packed from the table the scheme stored it in: one of a run that is not
  // the scheme now standing fails the export, told with the run it comes from.
  const reports::TDrawingDocument& scheme = reports::SchemeOnPlanDrawings();
  // An empty text means no objection. Both checks are run before the loop, so each can report, and
  // the attachments are still saved afterwards.
  for (const std::string& told : {reports::MissingDrawings(con, scheme), reports::EarlierDrawings(con, scheme)}) {
    if (!told.empty()) Fail(told);
  }
  xml::TXmlNode block = Add(root_, "ParcelSchema_In_Block");
  db::TQuery q(con);
  q.SetSQL("Select * From Scheme_ZU_on_KPT Where File_Obj is not Null");
  q.Open();
  // Counts only nameless attachments, so they become "Документ_1", "Документ_2" and so on,
  // whatever named ones lie between them.
  int32_t unnamed = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    std::string name = text::Trim(q.FieldByName("File_Name").AsString());
    if (name.empty()) name = text::Format("Документ_%d", {++unnamed});
    // The stored kind is added only where the name has no extension: "plan" of kind "pdf" becomes
    // "plan.pdf", while "plan.v2" stays as it is because ".v2" passes for one.
    if (!HasExtension(name)) name += "." + q.FieldByName("File_Kind").AsString();
    const db::TField blob = q.FieldByName("File_Obj");
    // The reference below uses the returned name rather than the requested one, since the file may
    // have been saved under another name to keep it unique.
    const std::string written = SaveBlobToUniqueFile(imgPath, name, &blob, &signFiles);
    Attr(Add(block, "AppliedFile"), "Name", AppliedFilesDir + written);
  }
}

}  // namespace zemdesk::exchange
