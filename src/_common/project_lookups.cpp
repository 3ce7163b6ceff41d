/*
 * Turns rows of the project database into ready texts about a parcel: its location, land category,
 * permitted use, encumbrances, notes and access objects, and also reads a document's details.
 * Several functions take either the ID of a linked record or the parcel's key, quarter plus
 * number, from which they find the ID in the parcel's row; codes in the record become names
 * through LookupByCode. A missing row gives an empty result, not an error. The access functions
 * work as a pair: OpenContourAccess runs the query and AccessTexts walks its rows.
 */
#include "_common/project_lookups.h"

#include "_common/address_text.h"
#include "platform/db/query.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk {

namespace {

// A query with its parameters passed as text, opened at its first row.
struct TRowQuery {
  // Only values travel as parameters. Table and column names are formatted into the statement by
  // the callers, so they have to be constants of the program, never data.
  db::TQuery q;
  TRowQuery(const TDbConnection& con, std::string sql,
            std::initializer_list<std::pair<std::string_view, std::string_view>> params)
      : q(con) {
    q.SetSQL(std::move(sql));
    for (const auto& [name, value] : params) q.SetParam(name, std::string(value));
    q.Open();
  }
  bool Found() const { return !q.Eof(); }
  std::string Text(std::string_view column) const { return q.FieldByName(column).AsString(); }
};

// One column of the parcel's row in Информация_о_участках; empty when the parcel has none.
std::string ParcelColumn(const TDbConnection& con, std::string_view column, std::string_view quarter,
                         std::string_view number) {
  TRowQuery r(con,
              text::Format("Select %s From Информация_о_участках Where Квартал = :Квартал and Номер_участка = "
                           ":Номер_участка",
                           {column}),
              {{"Квартал", quarter}, {"Номер_участка", number}});
  return r.Found() ? r.Text(column) : std::string();
}

std::string IdOrParcels(const TDbConnection& con, std::string_view id, std::string_view column,
                        std::string_view quarter, std::string_view number) {
  if (!id.empty()) return std::string(id);
  return ParcelColumn(con, column, quarter, number);
}

// A text written by hand wins over the name of the code beside it.
std::string TextOrCodeName(const TDbConnection& con, const TRowQuery& row, std::string_view textColumn,
                           std::string_view codeColumn, std::initializer_list<std::string_view> codeLists) {
  std::string text = text::Trim(row.Text(textColumn));
  if (!text.empty()) return text;
  const std::string code = row.Text(codeColumn);
  // The lists are tried in order and the first name found wins, so a code present in two lists
  // takes its name from the earlier one. If none knows the code, the result is empty.
  for (std::string_view list : codeLists) {
    text = LookupByCode(con, list, "ID", code, "Content");
    if (!text.empty()) break;
  }
  return text;
}

// The query must stand on a row that holds every column named here. Only the region is treated as
// a code and looked up in spr; the other parts are passed on as stored. With withOther false, the
// Other column is not read and a.other keeps its default.
std::string ComposeLocation(const db::TQuery& q, const TDbConnection& spr, bool withOther) {
  auto f = [&q](std::string_view column) { return q.FieldByName(column).AsString(); };
  TAddressParts a;
  a.country = f("RussianFederation");
  a.region = LookupByCode(spr, "dRegionSRF", "ID", f("Region"), "Content");
  a.districtName = f("District_Name");
  a.districtType = f("District_Type");
  a.cityName = f("City_Name");
  a.cityType = f("City_Type");
  a.sovietVillageName = f("SovietVillage_Name");
  a.sovietVillageType = f("SovietVillage_Type");
  a.urbanDistrictName = f("Urban_District_Name");
  a.urbanDistrictType = f("Urban_District_Type");
  a.localityType = f("Locality_Type");
  a.localityName = f("Locality_Name");
  a.planningElementType = f("PlanningElement_Type");
  a.planningElementName = f("PlanningElement_Name");
  a.streetType = f("Street_Type");
  a.streetName = f("Street_Name");
  a.level1Value = f("Level1_Value");
  a.level1Type = f("Level1_Type");
  a.level2Value = f("Level2_Value");
  a.level2Type = f("Level2_Type");
  a.level3Value = f("Level3_Value");
  a.level3Type = f("Level3_Type");
  a.apartmentValue = f("Apartment_Value");
  a.apartmentType = f("Apartment_Type");
  a.numberRoom = f("NumberRoom");
  if (withOther) a.other = text::Trim(f("Other"));
  return ComposeAddress(a);
}

}  // namespace

// Takes the first row when several share the code; no order is asked for. The value is read by
// position, so resultColumn need not be a plain column name. An unknown code gives an empty
// string, which the callers here treat as "no name".
std::string LookupByCode(const TDbConnection& con, std::string_view table, std::string_view keyColumn,
                         std::string_view code, std::string_view resultColumn) {
  TRowQuery r(con, text::Format("Select %s From %s Where %s=:Code", {resultColumn, table, keyColumn}),
              {{"Code", code}});
  return r.Found() ? r.q.Field(0).AsString() : std::string();
}

std::string ParcelLocationText(const TDbConnection& con, const TDbConnection& spr, std::string_view locationId,
                               std::string_view quarter, std::string_view number, uint8_t kind) {
  std::string id(locationId);
  // The parcel is looked up when at least one half of its key is given; with no ID and neither
  // half there is nothing to search for.
  if (id.empty() && !(std::string(quarter) + std::string(number)).empty()) {
    id = ParcelColumn(con, "Location_ID", quarter, number);
  }
  if (id.empty()) return {};

  // Lists every column ComposeLocation reads, besides those used directly below. A column added
  // there has to be added here as well.
  TRowQuery r(con,
              "Select ID, RussianFederation, Region, District_Name, District_Type, City_Name, City_Type, "
              "SovietVillage_Name, SovietVillage_Type, Urban_District_Name, Urban_District_Type, Locality_Name, "
              "Locality_Type, PlanningElement_Name, PlanningElement_Type, Street_Name, Street_Type, Level1_Value, "
              "Level1_Type, Level2_Value, Level2_Type, Level3_Value, Level3_Type, Apartment_Value, Apartment_Type, "
              "NumberRoom, Other, Note_Value, Is_Address, Code_FIAS From Locations Where ID = :ID",
              {{"ID", id}});
  if (!r.Found()) return {};

  const std::string other = text::Trim(r.Text("Other"));
  const std::string note = text::Trim(r.Text("Note_Value"));
  const bool isAddress = r.q.FieldByName("Is_Address").AsBoolean();
  auto k = static_cast<TLocationKind>(kind);
  if (k == TLocationKind::Auto) {
    // A note beats everything in the automatic choice: a row with a note and Is_Address set yields
    // the note. Without a note the flag decides, so the kind picked always fits the row.
    k = !note.empty() ? TLocationKind::Note : isAddress ? TLocationKind::Address : TLocationKind::Location;
  }

  // Address answers only for rows flagged Is_Address, and the two location kinds only for rows
  // without the flag, so asking an address row for LocationNoOther gives an empty text. FiasCode,
  // Other and Note ignore the flag.
  switch (k) {
    case TLocationKind::FiasCode:
      return text::Trim(r.Text("Code_FIAS"));
    case TLocationKind::Address:
      return isAddress ? ComposeLocation(r.q, spr, true) : std::string();
    case TLocationKind::LocationNoOther:
      return isAddress ? std::string() : ComposeLocation(r.q, spr, false);
    case TLocationKind::Other:
      return other;
    case TLocationKind::Note:
      return note;
    default:  // Location, and every kind above Note
      return isAddress ? std::string() : ComposeLocation(r.q, spr, true);
  }
}

// An unknown ID returns a default-constructed result. The name written in the row wins; the
// dictionary name of its code is fetched only when that is empty. A DateDoc that is no date is
// handed on as stored, and isDate tells the caller which it got.
TDocumentRequisites DocumentRequisites(const TDbConnection& con, const TDbConnection& spr,
                                       std::string_view documentId) {
  TRowQuery r(con,
              kDocumentRowSql,
              {{"ID", documentId}});
  TDocumentRequisites d;
  if (!r.Found()) return d;
  d.name = r.Text("NameDoc");
  if (d.name.empty()) d.name = LookupByCode(spr, "dAllDocuments", "ID", r.Text("Code_Document"), "Content");
  d.series = r.Text("Series");
  d.number = r.Text("Number");
  const TStoredDate date = StoredDate(r.q.FieldByName("DateDoc"), "dd.mm.yyyy");
  d.date = date.isDate ? date.text : date.stored;
  d.isDate = date.isDate;
  d.issueOrgan = r.Text("IssueOrgan");
  return d;
}

// The forest details are added only when the category comes from the parcel's row: a categoryId
// passed in skips that query, natural stays empty and the plain category name is returned. A
// parcel without a category gives an empty text even if it has a natural object.
std::string CategoryText(const TDbConnection& con, std::string_view categoryId, std::string_view quarter,
                         std::string_view number) {
  std::string category(categoryId);
  std::string natural;
  if (category.empty()) {
    TRowQuery p(con,
                "Select Category_ID, NaturalObject_ID From Информация_о_участках Where Квартал = :Квартал and "
                "Номер_участка = :Номер_участка",
                {{"Квартал", quarter}, {"Номер_участка", number}});
    if (p.Found()) {
      category = p.Text("Category_ID");
      natural = p.Text("NaturalObject_ID");
    }
  }
  if (category.empty()) return {};

  std::string result;
  {
    TRowQuery c(con, "Select ID, Category From Categories Where ID = :ID", {{"ID", category}});
    if (c.Found()) result = LookupByCode(con, "dCategories", "ID", c.Text("Category"), "Content");
  }
  if (natural.empty()) return result;

  // The forest editor keeps the protective category in Type_ProtectiveForest; ProtectiveForest
  // is read for rows written before it.
  TRowQuery n(con, "Select ID, ForestUse, ProtectiveForest, Type_ProtectiveForest From Natural_Objects Where ID = :ID",
              {{"ID", natural}});
  if (!n.Found()) return result;
  std::string protective = n.Text("Type_ProtectiveForest");
  if (protective.empty()) protective = n.Text("ProtectiveForest");
  // The order of the pairs is the order in the text. Category A, forest use B and protective
  // category C give "A,B,C"; a code without a name is passed over, leaving "A,C" when B is
  // unknown.
  for (const auto& [code, list] : {std::pair{n.Text("ForestUse"), "dForestUse"}, {protective, "dForestCategory"}}) {
    const std::string text = LookupByCode(con, list, "ID", code, "Content");
    if (!text.empty()) result += "," + text;
  }
  return result;
}

std::string UtilizationText(const TDbConnection& con, std::string_view utilizationId, std::string_view quarter,
                            std::string_view number) {
  const std::string id = IdOrParcels(con, utilizationId, "Utilization_ID", quarter, number);
  if (id.empty()) return {};
  TRowQuery r(con, "Select ID, LandUse, ByDoc From Utilizations Where ID = :ID", {{"ID", id}});
  if (!r.Found()) return {};
  // The permitted-use editor stores codes of the current classifier; rows kept from the older
  // editor carry codes of the one before it.
  return TextOrCodeName(con, r, "ByDoc", "LandUse", {"dAllowedUse_04", "dAllowedUse_02"});
}

std::string EncumbranceText(const TDbConnection& con, std::string_view encumbranceId, std::string_view quarter,
                            std::string_view number) {
  const std::string id = IdOrParcels(con, encumbranceId, "Encumbrance_ID", quarter, number);
  if (id.empty()) return {};
  TRowQuery r(con, "Select ID, Encumbrance, Content From Encumbrances Where ID = :ID", {{"ID", id}});
  if (!r.Found()) return {};
  return TextOrCodeName(con, r, "Content", "Encumbrance", {"dEncumbrances_03"});
}

std::string ParcelNoteText(const TDbConnection& con, std::string_view quarter, std::string_view number) {
  return ParcelColumn(con, "Note", quarter, number);
}

std::string PartNoteText(const TDbConnection& con, std::string_view quarter, std::string_view number) {
  std::string note = EncumbranceText(con, "", quarter, number);
  db::TQuery q(con);
  OpenParcelQuery(
      q,
      "Select SubParcel_Realty From Информация_о_участках Where Квартал = :Квартал and Номер_участка = :Номер_участка",
      quarter, number);
  // The separator appears only after an existing note: "Аренда" becomes "Аренда; Часть земельного
  // участка занята объектом недвижимости", while an empty note gives the sentence alone.
  if (!q.IsEmpty() && q.FieldByName("SubParcel_Realty").AsBoolean()) {
    note += (note.empty() ? "" : "; ") + std::string("Часть земельного участка занята объектом недвижимости");
  }
  return note;
}

std::string SingleUseNumber(const TDbConnection& con, std::string_view quarter, std::string_view number) {
  // The Len condition drops rows whose number is empty or NULL, so Found means that there is a
  // number to return.
  TRowQuery r(con,
              "Select Номер_ЕЗ From Информация_о_участках Where Len(Номер_ЕЗ) > 0 and Квартал=:Квартал and "
              "Номер_участка=:Номер_участка Group By Номер_ЕЗ",
              {{"Квартал", quarter}, {"Номер_участка", number}});
  return r.Found() ? r.Text("Номер_ЕЗ") : std::string();
}

TStoredNumber SingleUseAreaGKN(const TDbConnection& con, std::string_view groupNumber) {
  // Group By matters: a bare Max returns one NULL row even when nothing matches, while the grouped
  // query returns no row and Found is false. The maximum is read by position, since the statement
  // gives it no name.
  TRowQuery r(con, "Select Max(Area_GKN) From Информация_о_участках Where Номер_ЕЗ = :Номер_ЕЗ Group By Номер_ЕЗ",
              {{"Номер_ЕЗ", groupNumber}});
  return r.Found() ? StoredNumber(r.q.Field(0)) : TStoredNumber{};
}

// The statement must contain both :Квартал and :Номер_участка. The query belongs to the caller and
// is left open, for the caller to test for emptiness.
void OpenParcelQuery(db::TQuery& q, std::string sql, std::string_view quarter, std::string_view number) {
  q.SetSQL(std::move(sql));
  q.SetParam("Квартал", std::string(quarter));
  q.SetParam("Номер_участка", std::string(number));
  q.Open();
}

// Fetches the rows of the given contour plus those with contour 0 or NULL; for contour 3, a row of
// contour 2 stays out. ownFirst puts a descending sort by contour in front, so rows of contour 3
// come before those of 0.
void OpenContourAccess(db::TQuery& q, std::string_view quarter, std::string_view number, int32_t contour,
                       bool ownFirst) {
  q.SetSQL(ownFirst ? "Select Nn, Кадастровый_номер, Обозначение, Иное, Номер_контура From Объекты_доступа Where "
                      "Квартал=:Квартал and Номер_участка=:Номер_участка and ((Номер_контура is null) or "
                      "Номер_контура in(:Номер_контура, 0)) Order By Номер_контура Desc, Иное, Обозначение, "
                      "Кадастровый_номер"
                    : "Select Nn, Кадастровый_номер, Обозначение, Иное, Номер_контура From Объекты_доступа Where "
                      "Квартал=:Квартал and Номер_участка=:Номер_участка and ((Номер_контура is null) or "
                      "Номер_контура in(:Номер_контура, 0)) Order By Иное, Обозначение, Кадастровый_номер");
  q.SetParam("Квартал", std::string(quarter));
  q.SetParam("Номер_участка", std::string(number));
  q.SetParam("Номер_контура", static_cast<int64_t>(contour));
  q.Open();
}

std::string AccessText(const std::string& cadastral, const std::string& designation, const std::string& other) {
  return text::Trim(cadastral + designation + other);
}

std::vector<std::string> AccessTexts(db::TQuery& q) {
  // Counted before the walk, since the rule for a row depends on the total. A single row is used
  // whatever its contour; among several, those with a contour below 1 are skipped. Rows of
  // contours 3 and 0 give the text of 3 alone, while a lone row of contour 0 is kept.
  const bool several = q.RecordCount() > 1;
  std::vector<std::string> texts;
  for (q.First(); !q.Eof(); q.Next()) {
    if (several && q.FieldByName("Номер_контура").AsInteger() < 1) continue;
    std::string one = AccessText(q.FieldByName("Кадастровый_номер").AsString(), q.FieldByName("Обозначение").AsString(),
                                 q.FieldByName("Иное").AsString());
    if (!one.empty()) texts.push_back(std::move(one));
  }
  return texts;
}

}  // namespace zemdesk
