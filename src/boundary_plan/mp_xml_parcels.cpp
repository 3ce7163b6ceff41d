// The formed and changed parcels of a plan that forms parcels: "FormParcels" with one
// "NewParcel" per formed parcel and one "ChangeParcel" per changed one.
#include <cmath>

#include "_common/field_check.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/parcel_queries.h"
#include "reports/report_lookups.h"

namespace zemdesk {

namespace {

constexpr const char* kCadastralNumber = "\\d{2}:\\d{2}:\\d{6,7}:\\d{1,}";
// The quotes belong to the value: the list goes into a query as one ready argument. "уточн" and
// "измен" are not in it.
constexpr const char* kContourTypes = "\"образ\",\"учтен\",\"удал\"";
// The register's designation of a formed parcel, over the whole value: ":ЗУn" for one formed
// from the block's land, the source parcel's number before it otherwise.
constexpr const char* kNewParcelDefinition = "^(\\d{2}:\\d{2}:\\d{6,7}:\\d{1,})?:ЗУ\\d{1,}$";

// The designation the register takes for the parcel numbered in the block: the block's number
// joined to a number that names the source parcel ("26:05:060402:7:ЗУ1"), the number alone after
// a colon for one formed from the block's land (":ЗУ1"); anything else as it is, for the check
// to name.
std::string NewParcelDefinition(const std::string& quarter, const std::string& number) {
  // With block "26:05:060402", number "7:ЗУ1" joins to "26:05:060402:7:ЗУ1" and matches at once.
  // Number "ЗУ1" joins to "26:05:060402:ЗУ1", which fails because the pattern wants a parcel
  // number between block and "ЗУ", so the second test takes ":ЗУ1". Number "12" fails both and
  // comes back joined, for the caller's Check to report.
  const std::string joined = quarter + ":" + number;
  if (RegexFinds(joined, kNewParcelDefinition)) return joined;
  if (RegexFinds(":" + number, kNewParcelDefinition)) return ":" + number;
  return joined;
}

std::string Trimmed(const db::TDataSet& data, std::string_view column) {
  return text::Trim(data.FieldByName(column).AsString());
}

}  // namespace

// Walks the formed parcels, then the changed ones, through the same table q_zu. The parcel writers
// read their values from the row q_zu stands on, so they must be called from inside these loops
// and must not refill that table.
void TfmMPXml::WriteFormParcels(TXmlNode package) {
  MI->SetCoordSys("Table", "Участки_связи");
  const TXmlNode formParcels = Add(package, "FormParcels");
  Attr(formParcels, "Method", std::to_string(MPKind));
  MI->Exec(reports::kParcelGroups, {"Участки", "\"ЗУ\"", "\"образ\"", "", "q_zu"});
  {
    TQueryTable formed(*MI, "q_zu");
    // Without a formed parcel the method ends here: changed, related and specified parcels are not
    // written either, and "FormParcels" keeps only its "Method" attribute.
    if (formed.RowCount() == 0) {
      Fail("Образуемые участки отсутствуют.");
      return;
    }
    for (MI->Fetch("q_zu", fdFirst); !MI->EOT("q_zu"); MI->Fetch("q_zu", fdNext)) {
      WriteNewParcel(formParcels, GisKey("q_zu", "Квартал"),
                     GisKey("q_zu", "Номер_участка"));
    }
  }
  MI->Exec(reports::kParcelGroups, {"Участки", "\"ЗУ\"", "\"измен\"", "", "q_zu"});
  {
    TQueryTable changed(*MI, "q_zu");
    // Changed parcels are demanded for kind 3 alone. For another kind an empty table is no error,
    // and the loop below has nothing to walk.
    if (changed.RowCount() == 0 && MPKind == 3) {
      Fail(
          "Отсутствуют измененные участки.\r\n\r\nДля данного вида кадастровых работ необходимо добавить измененные "
          "участки.");
    }
    for (MI->Fetch("q_zu", fdFirst); !MI->EOT("q_zu"); MI->Fetch("q_zu", fdNext)) WriteChangeParcel(formParcels);
  }
  WriteSpecifyRelatedParcels(formParcels);
  // Nested items go straight into "FormParcels" as "SpecifyParcelApproximal", even when there is
  // just one, and do not bring the related parcels again, which the line above has written. By now
  // both q_zu tables above are out of scope, so these calls can fill q_zu anew.
  if (HasParcelGroups("\"ЕЗСП\"", "\"образ\",\"уточн\"")) WriteSpecifyParcels(formParcels, 251, true);
  WriteSpecifyParcels(formParcels, 250, true);
}

// Needs q_zu on the row of this parcel: the status here and the area in WriteNewParcelArea are
// read from it, not from the arguments. The shared query `q` is opened and closed in stages,
// because the writers called in between use it for their own rows.
void TfmMPXml::WriteNewParcel(TXmlNode formParcels, const std::string& quarter, const std::string& number) {
  const std::string D = text::Format("%s:%s", {quarter, number});
  const std::string status = Gis("q_zu", "Статус_участка");
  const TXmlNode parcel = Add(formParcels, "NewParcel");
  // q_cnt has to last until WriteContours near the end. The parts written before that keep their
  // contours in q_cnt1, so the two do not collide.
  reports::SelectParcelContours(*MI, quarter, number, "образ", "q_cnt", kContourTypes);
  TQueryTable contours(*MI, "q_cnt");
  MI->SetCoordSys("Table", "q_cnt");
  MI->Fetch("q_cnt", fdFirst);
  // Read from the first contour row only, and used for the area of the whole parcel.
  // WriteExistParcel takes its value from q_zu instead.
  const double Mt = static_cast<double>(MI->Eval("q_cnt.Mt").AsFloat);

  OpenParcelRow(quarter, number);
  const bool known = !q->IsEmpty();
  const int64_t id = known ? q->FieldByName("ID").AsInteger() : 0;
  // This value outlives the call, so it is set to 0 when the parcel has no row; otherwise the
  // formula of the parcel written before would remain in force.
  FormulaType = known ? static_cast<uint8_t>(q->FieldByName("FormulaType").AsInteger()) : 0;
  const std::string definition = NewParcelDefinition(quarter, number);
  Check(definition, kNewParcelDefinition,
        "Неправильное обозначение образованного земельного участка: \"%s\"\r\n\r\nНарушен пункт 41 приказа №П/0592 от "
        "14.12.2021г.");
  Attr(parcel, "Definition", definition);
  // A parcel without a row gets an empty block, which does not match the pattern checked below.
  const std::string block = known ? NormalizeText(Trimmed(*q, "Квартал_факт")) : std::string();
  Check(block, "\\d{2}:\\d{2}:\\d{6,7}",
        "Неправильный номер фактического кадастрового квартала участка \"" + D + "\": \"%s\".");
  AddText(parcel, "CadastralBlock", block);
  // Closed here because WritePrevCadastralNumbers opens `q` with a query of its own.
  q->Close();

  WritePrevCadastralNumbers(parcel, D, quarter, number);
  if (MPKind == 4 || MPKind == 7) WritePrevWithRedistributed(parcel, quarter, number);
  WriteProvidingPassCadastralNumbers(parcel, quarter, number, -1);
  WriteObjectsRealty(parcel, id, quarter, number, "");

  WriteNewParcelArea(parcel, D, Mt);

  // Opened a second time, since `q` has served the source parcels in the meantime. Without a row
  // none of the elements in this block are written.
  OpenParcelRow(quarter, number);
  if (!q->IsEmpty()) {
    const std::string parcelName = text::Format("участка \"%s\"", {D});
    WriteAddress(parcel, q->FieldByName("Location_ID").AsString(), parcelName);
    if (!WriteLandCategory(parcel, q->FieldByName("Category_ID").AsString())) {
      Fail(text::Format("Категория земель для участка %s не задана.", {number}));
    }
    const std::string natural = q->FieldByName("NaturalObject_ID").AsString();
    if (!natural.empty()) {
      const TXmlNode object = Add(parcel, "NaturalObject");
      AddText(object, "Kind", "233001000000");
      // Looks up one column of the natural object by its ID and adds the element only if there is
      // a value. Column and tag are passed apart because they can differ, as
      // "Type_ProtectiveForest" and "CodeProtectiveForest" do.
      const auto optional = [&](const char* column, const char* tag) {
        const std::string value = LookupByCode(con, "Natural_Objects", "ID", natural, column);
        if (!value.empty()) AddText(object, tag, value);
      };
      optional("Forestry", "Forestry");
      optional("ForestUse", "ForestUse");
      WriteQuarterNumbers(object, natural);
      optional("Type_ProtectiveForest", "CodeProtectiveForest");
    }
    WritePermittedUses(parcel, q->FieldByName("Utilization_ID").AsString(), parcelName);
  }
  q->Close();

  SelectParcelParts(quarter, number, "\"образ\"");
  {
    // Rows in q_cu do not yet mean a "SubParcels" element: WriteSubParcels passes over parts of
    // other statuses or without contours, and makes `list` only with the first part it writes.
    TQueryTable parts(*MI, "q_cu");
    TXmlNode list;
    if (parts.RowCount() > 0) WriteSubParcels(parcel, list, "SubParcels", true, true);
  }

  WriteContours(parcel, "q_cnt", "ЗУ", status, true, true, true);

  WriteNewParcelPlanning(parcel, D, quarter, number);
}

// The parcels it is formed from: one for a division or an allotment, two or more for a union.
void TfmMPXml::WritePrevCadastralNumbers(TXmlNode parcel, const std::string& D, const std::string& quarter,
                                         const std::string& number) {
  OpenParcelQuery(*q, kParcelSourcesSql, quarter, number);
  const int sources = q->RecordCount();
  // Kinds 1 to 3 need exactly one source row, kind 6 at least two. So kind 2 with no row or with
  // two is reported, and kind 6 with one is reported; the other kinds accept whatever count there
  // is.
  if (MPKind >= 1 && MPKind <= 3 && sources != 1) {
    Fail(
        text::Format("Для участка %s должен быть указан один ЗУ, из которого происходит образоване.\r\n\r\nВ "
                     "дополнительной информации, на вкладке \"Номера, из которых образован ЗУ\", нужно указать "
                     "кадастровый номер участка, из которого происходит образование.",
                     {number}));
  }
  if (MPKind == 6 && sources <= 1) {
    Fail(
        text::Format("Для участка %s должны быть указаны два или более ЗУ, объединение которых происходит.\r\n\r\nВ "
                     "дополнительной информации, на вкладке \"Номера, из которых образован ЗУ\", нужно указать "
                     "кадастровый номера участков, объединение которых происходит.",
                     {number}));
  }
  // Empty until the first number that is not blank, so a parcel without source numbers gets no
  // "PrevCadastralNumbers", and several numbers share one.
  TXmlNode prev;
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string N = ReplaceControlChars(q->FieldByName("Кадастровый_номер").AsString(), "");
    if (N.empty()) continue;
    List(prev, parcel, "PrevCadastralNumbers");
    Check(N, kCadastralNumber,
          "Для участка \"" + D +
              "\" указан неправильный кадастровый номер ЗУ,\r\nиз которого образован данный участок: "
              "\"%s\".");
    AddText(prev, "CadastralNumber", N);
  }
  q->Close();
}

// The area of all its contours with its accuracy and the formula that gives it.
void TfmMPXml::WriteNewParcelArea(TXmlNode parcel, const std::string& D, double Mt) {
  // The condition is built from the current row of q_zu, as is the elongation below, so this must
  // run before the caller's loop moves on.
  const std::string condition =
      reports::ParcelCondition("ЗУ", "образ", Gis("q_zu", "Квартал"), Gis("q_zu", "Номер_участка"), true);
  WriteMeasuredArea(parcel, D, ParcelsArea(*MI, "Участки", condition, true), Mt, Elongation("q_zu"), 2);
}

// What the land-survey project and the zones say of it, its limits of area and its notes.
void TfmMPXml::WriteNewParcelPlanning(TXmlNode parcel, const std::string& D, const std::string& quarter,
                                      const std::string& number) {
  // The row is opened afresh, since the caller has closed `q` and the part writer has used it for
  // the parts' rows.
  OpenParcelRow(quarter, number);
  if (!q->IsEmpty()) {
    // Both limits are judged before either is written. A refused one arrives as 0, and
    // WriteAreaLimits leaves it out.
    WriteAreaLimits(parcel, number, StoredAreaLimit(q->FieldByName("Min_Area"), parcel, "MinArea", D),
                    StoredAreaLimit(q->FieldByName("Max_Area"), parcel, "MaxArea", D));
    const std::string U = Trimmed(*q, "Усл_номер_ЗУ");
    const std::string R = Trimmed(*q, "Учетный_номер_ПМ");
    // The parent element is made only if at least one of the two numbers is there, so it never
    // stands empty.
    if (!U.empty() || !R.empty()) {
      const TXmlNode project = Add(parcel, "SurveyingProject");
      if (!U.empty()) AddText(project, "NominalNumber", U);
      if (!R.empty()) {
        Check(R, "\\d{2}.\\d{2}.\\d{6,7}.\\d{1,}|0.0.0.\\d+",
              "Для участка \"" + D +
                  "\" указан неправильный учетный номер утвержденного проекта межевания территории: \"%s\".");
        AddText(project, "SurveyProjectNum", R);
      }
    }
    const std::string Z = Trimmed(*q, "Реестровый_номер");
    if (!Z.empty()) {
      // One field feeds two elements. A value with a comma, semicolon or space, or longer than 50
      // characters, goes to "TerritorialZone": "Ж-1, Ж-2" does, by its comma. "26:05-7.1" has no
      // separator and 9 characters, so it goes to "RegNumbBorder". The length is counted in
      // characters because a Cyrillic letter takes two bytes in UTF-8: 30 such letters are 60
      // bytes, yet within the limit.
      const bool territory = text::Utf8Length(Z) > 50 || Z.find_first_of(",; ") != std::string::npos;
      AddText(Add(parcel, "ZonesAndTerritories"), territory ? "TerritorialZone" : "RegNumbBorder", Z);
    }
    const std::string additional = NormalizeText(Trimmed(*q, "Доп_сведения"));
    if (!additional.empty()) AddText(parcel, "AdditionalFormation", additional);
    const std::string note = NormalizeText(Trimmed(*q, "Note"));
    if (!note.empty()) AddText(parcel, "Note", note);
  }
  q->Close();
}

void TfmMPXml::WriteAreaLimits(TXmlNode parcel, std::string_view name, double minArea, double maxArea) {
  // The minimum is written before the maximum, and each stands alone: with 0 and 1500 only
  // "MaxArea" appears.
  for (const auto& [limit, tag] : {std::pair{minArea, "MinArea"}, std::pair{maxArea, "MaxArea"}}) {
    if (limit > 0) WriteArea(parcel, name, tag, MI->RoundMIStr(limit, "1"), "", "", 0, true);
  }
}

double TfmMPXml::StoredAreaLimit(const db::TField& field, TXmlNode parcel, std::string_view tag,
                                 std::string_view name) {
  const TStoredNumber limit = StoredNumber(field);
  const auto words = [&] {
    return boundary_plan::PlanFieldWords(parcel, std::string(tag) + "/Area") +
           text::Format(" участка \"%s\"", {std::string(name)});
  };
  // Nothing is written for a limit refused: no value waits for a node. The register takes a
  // whole number of at most 20 digits.
  const std::string fault = SizeFault(limit, words(), 20);
  if (!fault.empty()) {
    TellFault(fault);
    return 0;
  }
  // Halves round away from zero: 600.5 gives 601 and 600.4 gives 600. A limit under 0.5 becomes 0,
  // which WriteAreaLimits treats as no limit.
  return std::round(limit.number);
}

// Takes the parcel from the current row of q_zu. The stored row is copied into locals and `q`
// closed before anything else is written, because WriteSubParcels opens `q` for each part; the
// note is held this way until the last element.
void TfmMPXml::WriteChangeParcel(TXmlNode formParcels) {
  MI->SetCoordSys("Table", "Участки_связи");
  const std::string quarter = GisKey("q_zu", "Квартал");
  const std::string number = GisKey("q_zu", "Номер_участка");
  const std::string C = text::Format("%s:%s", {quarter, number});
  const TXmlNode parcel = Add(formParcels, "ChangeParcel");
  Attr(parcel, "CadastralNumber", C);
  // These contours are more than output here: the three queries below use q_cnt to find the parts
  // and entries lying within the parcel, so it must stay filled to the end.
  reports::SelectParcelContours(*MI, quarter, number, "измен", "q_cnt", kContourTypes);
  TQueryTable contours(*MI, "q_cnt");

  OpenParcelRow(quarter, number);
  const bool known = !q->IsEmpty();
  const std::string block = known ? Trimmed(*q, "Квартал_факт") : std::string();
  const std::string note = known ? NormalizeText(Trimmed(*q, "Note")) : std::string();
  const int64_t id = known ? q->FieldByName("ID").AsInteger() : 0;
  q->Close();
  Check(block, "\\d{2}:\\d{2}:\\d{6,7}", "Неправильный номер кадастрового квартала участка \"" + C + "\": \"%s\".");
  AddText(parcel, "CadastralBlock", block);

  WriteProvidingPassCadastralNumbers(parcel, quarter, number, -1);
  WriteObjectsRealty(parcel, id, quarter, number, "");

  // The parts lying within its contours, new ones first.
  TXmlNode parts;
  // One pass per status sets the order of the parts. `parts` is declared outside the loop so that
  // the passes add to a single "SubParcels", made by whichever pass writes a part first.
  for (const char* status : {"\"образ\"", "\"уточн\"", "\"учтен\""}) {
    MI->Exec(reports::PartsInContourQuery(), {"Участки", "ЧУ", status, "q_cnt", "q_cu"});
    TQueryTable within(*MI, "q_cu");
    if (within.RowCount() > 0) WriteSubParcels(parcel, parts, "SubParcels", true, true);
  }

  // Reads whatever row q_cu is on, so it has a meaning only inside the two loops below.
  const auto entry = [&]() {
    return text::Trim(text::Format("%s:%s", {Gis("q_cu", "Квартал"), Gis("q_cu", "Номер_участка")}));
  };
  MI->Exec(reports::EntriesInContourQuery(), {"Участки", "ЧУ", "\"измен\"", "\"удал\"", "q_cnt", "q_cu"});
  {
    TQueryTable leaving(*MI, "q_cu");
    TXmlNode deleted;
    for (MI->Fetch("q_cu", fdFirst); !MI->EOT("q_cu"); MI->Fetch("q_cu", fdNext)) {
      const std::string E = entry();
      List(deleted, parcel, "DeleteEntryParcels");
      Check(E, kCadastralNumber, "Неправильный кадастровый номер исключаемого из состава ЕЗ участка: \"%s\".");
      Attr(Add(deleted, "DeleteEntryParcel"), "CadastralNumber", E);
    }
  }
  // The same query as above with another last status list: "удал" gave the entries that leave,
  // "образ" and "учтен" give those that are transformed.
  MI->Exec(reports::EntriesInContourQuery(), {"Участки", "ЧУ", "\"измен\"", "\"образ\",\"учтен\"", "q_cnt", "q_cu"});
  {
    TQueryTable transformed(*MI, "q_cu");
    TXmlNode contoursList;
    TXmlNode entries;
    for (MI->Fetch("q_cu", fdFirst); !MI->EOT("q_cu"); MI->Fetch("q_cu", fdNext)) {
      const std::string E = entry();
      // A bracket marks a contour, not an entry parcel. In "26:05:060402:7(2)" the brackets stand
      // at 14 and 16, so one character from position 15 is taken and the record is "2". Without a
      // bracket the whole text must be a cadastral number.
      const size_t open = E.find('(');
      if (open != std::string::npos) {
        // If the closing bracket is absent or comes before the opening one, the record is empty.
        // Without that test the unsigned length would wrap or become huge, and substr would return
        // all the rest of the text.
        const size_t close = E.find(')');
        const std::string record =
            close == std::string::npos || close < open ? std::string() : E.substr(open + 1, close - open - 1);
        Attr(Add(List(contoursList, parcel, "TransformationContours"), "TransformationContour"), "NumberRecord",
             record);
      } else {
        List(entries, parcel, "TransformationEntryParcels");
        Check(E, kCadastralNumber, "Неправильный кадастровый номер участка входящего в состав ЕЗ: \"%s\".");
        Attr(Add(entries, "TransformationEntryParcel"), "CadastralNumber", E);
      }
    }
  }
  if (!note.empty()) AddText(parcel, "Note", note);
}

}  // namespace zemdesk
