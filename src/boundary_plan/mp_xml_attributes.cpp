// The descriptive pieces of one parcel in the exchange file: area, address, permitted use,
// category, realty objects, forest quarters, access, encumbrance and the source pieces of a
// redistribution.
#include <optional>
#include <vector>

#include "_common/field_check.h"
#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "parcels/location_captions.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/parcel_queries.h"
#include "reports/report_lookups.h"

namespace zemdesk {

namespace {

// Two digits, two digits, six or seven digits, then the object's own number: 77:01:0001001:25
// fits, 77:1:0001001:25 does not. Realty objects, access rows and encumbrances are all checked
// against it.
constexpr const char* kCadastralNumber = "\\d{2}:\\d{2}:\\d{6,7}:\\d{1,}";
// Serves twice in WriteAddress: as the value written for a blank country and as the only one
// accepted.
constexpr const char* kRussianFederation = "Российская Федерация";
// The register's limit for an address part's name, type and value.
constexpr size_t kAddressPartLimit = 255;

// An address part: its columns, its element, and its field as the address editor shows it. The
// building's three levels share one row of the editor and are told apart by their place in it.
struct TAddressPart {
  const char *name, *type, *tag;
  // Chooses the attributes as well as their order: true writes Name and then Type, false writes
  // Type and then Value.
  bool nameFirst;
  const char* caption;
  const char* valueWords = "Значение";
  const char* typeWords = "Тип";
};

// The rows stand in the order in which WriteAddress adds the elements, from the district down to
// the apartment, so moving a row changes the order in the file. The columns named here must also
// be in that method's Select.
constexpr TAddressPart kAddressParts[] = {
    {"District_Name", "District_Type", "District", true, kDistrictCaption},
    {"City_Name", "City_Type", "City", true, kCityCaption},
    {"Urban_District_Name", "Urban_District_Type", "UrbanDistrict", true, kUrbanDistrictCaption},
    {"SovietVillage_Name", "SovietVillage_Type", "SovietVillage", true, kSovietVillageCaption},
    {"Locality_Name", "Locality_Type", "Locality", true, kLocalityCaption},
    {"Street_Name", "Street_Type", "Street", true, kStreetCaption},
    {"Level1_Value", "Level1_Type", "Level1", false, kLevelCaption, "Первое значение", "Тип первого значения"},
    {"Level2_Value", "Level2_Type", "Level2", false, kLevelCaption, "Второе значение", "Тип второго значения"},
    {"Level3_Value", "Level3_Type", "Level3", false, kLevelCaption, "Третье значение", "Тип третьего значения"},
    {"Apartment_Value", "Apartment_Type", "Apartment", false, kApartmentCaption},
};

// Callers test the result for emptiness, so a column holding only blanks counts as not filled in.
std::string Trimmed(const db::TDataSet& data, std::string_view column) {
  return text::Trim(data.FieldByName(column).AsString());
}

// A value of an access row with its control characters made blanks.
std::string PassValue(const db::TDataSet& rows, std::string_view column) {
  // The trim comes after the replacement, so a value made of line breaks alone turns out empty and
  // is treated as missing.
  return text::Trim(ReplaceControlChars(rows.FieldByName(column).AsString(), " "));
}

}  // namespace

// Works in two ways. With create it adds a new element under the parent, with the area, the unit
// and, by accuracyMode, the error and its formula: 0 writes neither, 1 writes what is given, 2
// demands them. Without create the parent is itself the area element and is updated in place. The
// element concerned is returned either way; parcelName serves the messages only.
TXmlNode TfmMPXml::WriteArea(TXmlNode parent, std::string_view parcelName, std::string_view tag, std::string_view area,
                             std::string_view accuracy, std::string_view formula, int accuracyMode, bool create) {
  if (!create) {
    // The parent is the area element: its children are set by name.
    const auto set = [&](std::string_view name, std::string_view value) {
      // An existing child is reused and only a missing one is added, so updating the same element
      // again does not double its children.
      TXmlNode child = parent.SelectSingleNode(name);
      if (!child) child = Add(parent, name);
      child.SetText(value);
    };
    set("Area", area);
    // An update makes no difference between modes 1 and 2: both values are set as they come,
    // without the checks made on creation.
    if (accuracyMode != 0) {
      set("Inaccuracy", accuracy);
      set("Formula", formula);
    }
    return parent;
  }
  const TXmlNode element = Add(parent, tag);
  AddText(element, "Area", area);
  AddText(element, "Unit", "055");
  if (accuracyMode == 2) {
    // The comparison is of text, so a caller reports a missing error by passing exactly "0".
    if (accuracy == "0") {
      Fail(
          text::Format("Погрешность вычисления площади участка \"%s\" равна 0.\r\n\r\nПроверьте значение Mt, площади и "
                       "формулу рассчета.",
                       {parcelName}),
          accuracy);
    }
    AddText(element, "Inaccuracy", accuracy);
    if (formula.empty()) {
      Fail(text::Format("Не указана формула рассчета погрешности вычисления площади участка \"%s\".", {parcelName}));
    }
    AddText(element, "Formula", formula);
  } else if (accuracyMode == 1) {
    // In this mode the two values are independent: "0" with a formula writes the formula alone,
    // and 0.5 without one writes the error alone.
    if (accuracy != "0") AddText(element, "Inaccuracy", accuracy);
    if (!formula.empty()) AddText(element, "Formula", formula);
  }
  return element;
}

// Writes the address in a fixed order: codes, country, region, the parts of kAddressParts, free
// text, note and document. Optional pieces are left out when blank, while the country and the
// region are written regardless. The parcel's name is there only to tell in a refusal whose
// address is meant.
TXmlNode TfmMPXml::WriteAddress(TXmlNode parent, std::string_view locationId, std::string_view parcelName) {
  if (locationId.empty()) Fail("Адрес (описание местоположения) " + std::string(parcelName) + " не указан.");
  const auto rows = OpenById(
      "Select ID, Is_Address, RussianFederation, Region, District_Name, District_Type, City_Name, City_Type, "
      "SovietVillage_Name, SovietVillage_Type, Urban_District_Name, Urban_District_Type, Locality_Name, "
      "Locality_Type, Street_Name, Street_Type, Level1_Value, Level1_Type, Level2_Value, Level2_Type, Level3_Value, "
      "Level3_Type, Apartment_Value, Apartment_Type, Other, Note_Value, Code_FIAS, Postal_Code, EGR_Date, Document_ID "
      "From Locations Where ID = :ID",
      locationId);
  // A second name for the query that rows holds; it is good only as long as rows is.
  const db::TQuery& l = *rows;
  TXmlNode address = Add(parent, "Address");
  const std::string fias = Trimmed(l, "Code_FIAS");
  if (!fias.empty()) {
    Check(fias, kGuidPattern, "Неправильный код ФИАС в адресе: \"%s\".");
    AddText(address, "FIAS", fias);
  }
  const std::string postal = Trimmed(l, "Postal_Code");
  if (!postal.empty()) {
    // Exactly six digits, so 12345 is refused. A blank code never comes here and simply leaves the
    // element out.
    Check(postal, "^\\d{6}$", "Неправильный почтовый индекс в адресе: \"%s\".");
    AddText(address, "PostalCode", postal);
  }
  const std::string country = Trimmed(l, "RussianFederation");
  // A blank country is filled in rather than refused; a short form such as "РФ" is not expanded
  // and fails the comparison below.
  const std::string rf = country.empty() ? std::string(kRussianFederation) : country;
  // The register knows the country by this one text only.
  if (rf != kRussianFederation) {
    Fail(text::Format("Поле \"%s\" в адресе %s указано как \"%s\": допускается только \"%s\".",
                      {kRussianFederationCaption, parcelName, rf, kRussianFederation}),
         rf);
  }
  AddText(address, "RussianFederation", rf);
  // The row keeps the region as an ID of dRegionsRF; what goes into the file is the ID_RR found
  // for it in the reference database.
  AddText(address, "Region", LookupByCode(conSpr, "dRegionsRF", "ID", l.FieldByName("Region").AsString(), "ID_RR"));
  for (const TAddressPart& part : kAddressParts) {
    const std::string value = Trimmed(l, part.name);
    // The value decides whether a part exists: a street type stored without a street name writes
    // nothing, while a name without a type is refused below.
    if (value.empty()) continue;
    const std::string kind = Trimmed(l, part.type);
    const TXmlNode element = Add(address, part.tag);
    if (kind.empty()) Fail(text::Format("Не указан тип адресного элемента \"%s\".", {value}));
    // Ends both length messages; the part's own words come before it, so for Level2 the message
    // starts with "Второе значение" and the editor's shared row can still be told apart.
    const std::string where = text::Format(" в поле \"%s\" в адресе %s", {part.caption, parcelName});
    CheckLength(value, kAddressPartLimit, part.valueWords + where);
    CheckLength(kind, kAddressPartLimit, part.typeWords + where);
    // A city "Тула" of type "г" gives Name="Тула" Type="г"; a first level "5" of type "д" gives
    // Type="д" Value="5".
    if (part.nameFirst) {
      Attr(element, "Name", value);
      Attr(element, "Type", kind);
    } else {
      Attr(element, "Type", kind);
      Attr(element, "Value", value);
    }
  }
  const std::string other = Trimmed(l, "Other");
  if (!other.empty()) {
    CheckLength(other, 2500, text::Format("Поле \"%s\" в адресе %s", {kOtherCaption, parcelName}));
    AddText(address, "Other", other);
  }
  const std::string note = Trimmed(l, "Note_Value");
  if (!note.empty()) {
    CheckLength(note, 4000, text::Format("Поле \"%s\" в адресе %s", {kNoteCaption, parcelName}));
    AddText(address, "Note", note);
  }
  // No row and a row with the column empty are treated alike: both are written as "0".
  const std::string isAddress = l.IsEmpty() ? std::string() : l.FieldByName("Is_Address").AsString();
  Attr(address, "AddressOrLocation", isAddress.empty() ? std::string("0") : isAddress);
  if (!l.IsEmpty()) WriteDocumentById(address, "Document", l.FieldByName("Document_ID").AsString(), false, true, true);
  return address;
}

// A row with a nonzero Kind gives PermittedUsesOther with its text, land use and document. Kind 0,
// or no row at all, gives PermittedUseEstablished with the text alone, which is empty when there
// is no row. PermittedUsesLand is added before the choice, so it is there in both cases, and the
// result is true in both.
bool TfmMPXml::WritePermittedUses(TXmlNode parent, std::string_view utilizationId, std::string_view parcelName) {
  const auto rows = OpenById("Select * From Utilizations Where ID = :ID", utilizationId);
  const db::TQuery& u = *rows;
  const TXmlNode uses = Add(parent, "PermittedUsesLand");
  const std::string byDoc = u.IsEmpty() ? std::string() : Trimmed(u, "ByDoc");
  const std::string lengthField = "Разрешенное использование " + std::string(parcelName);
  // The emptiness test stands first so that Kind is not read when no row was found.
  if (!u.IsEmpty() && u.FieldByName("Kind").AsInteger() != 0) {
    TXmlNode other = Add(uses, "PermittedUsesOther");
    CheckLength(byDoc, 4000, lengthField);
    Attr(other, "PermittedUseText", byDoc);
    const std::string landUse = u.FieldByName("LandUse").AsString();
    // The land use code is optional, unlike the text above, which is set even when empty.
    if (!landUse.empty()) Attr(other, "LandUse", landUse);
    // The document serves every parcel of this use: it is told once, as the use's.
    WriteDocumentById(other, "DocLandUse", u.FieldByName("Document_ID").AsString(), false, true, true,
                      "разрешенного использования");
  } else {
    const TXmlNode established = Add(uses, "PermittedUseEstablished");
    CheckLength(byDoc, 4000, lengthField);
    Attr(established, "ByDocument", byDoc);
  }
  return true;
}

// Tells by its result whether a category was written: without a row, or with the column empty, it
// returns false before anything is added to the parent.
bool TfmMPXml::WriteLandCategory(TXmlNode parent, std::string_view categoryId) {
  const auto rows = OpenById(kCategoryRowSql, categoryId);
  const db::TQuery& c = *rows;
  if (c.IsEmpty() || c.FieldByName("Category").AsString().empty()) return false;
  TXmlNode category = Add(parent, "Category");
  Attr(category, "Category", c.FieldByName("Category").AsString());
  // The document serves every parcel of this category: it is told once, as the category's.
  WriteDocumentById(category, "DocCategory", c.FieldByName("Document_ID").AsString(), false, true, true,
                    "категории земель");
  return true;
}

// With no single-use number it takes the objects of the one parcel. With a number it takes those
// of every parcel that bears it in Номер_ЕЗ, and parcelId, quarter and number are not used. The
// text in ending closes the refusal below and says where the faulty object lies.
void TfmMPXml::WriteObjectsRealty(TXmlNode parent, int64_t parcelId, std::string_view quarter, std::string_view number,
                                  std::string_view singleUseNumber) {
  std::string selection;
  std::string ending;
  if (singleUseNumber.empty()) {
    selection = text::Format("Parcel_ID = %d", {parcelId});
    ending = text::Format("расположенного на земельном участке \"%s:%s\".", {quarter, number});
  } else {
    db::TQuery g(con);
    g.SetSQL(
        "Select ID, Квартал, Номер_участка  From Информация_о_участках Where Номер_ЕЗ = :Номер_ЕЗ Group By ID, "
        "Квартал, Номер_участка Order By Квартал, Номер_участка, ID");
    g.SetParam("Номер_ЕЗ", db::TValue(std::string(singleUseNumber)));
    g.Open();
    std::string ids;
    for (g.First(); !g.Eof(); g.Next())
      ids += (ids.empty() ? "" : ",") + std::to_string(g.FieldByName("ID").AsInteger());
    // Parcels 12 and 15 give "Parcel_ID in (12,15)". When none is found 0 stands in, because an
    // empty list in brackets is not valid SQL. The list is built from integers, while the
    // single-use number itself goes in as a parameter.
    selection = "Parcel_ID in (" + (ids.empty() ? std::string("0") : ids) + ")";
    ending = "в одном из обособленных участков единого землепользования.";
  }
  db::TQuery r(con);
  // The grouping merges repeats: an object recorded for two parcels of one single use is written
  // once, provided its kind and both flags agree. If ApartHouse is set in one record and not in
  // the other, it is written twice. Rows with a blank number are left out.
  r.SetSQL("Select Kind, Number, ApartHouse, PropertyComplex From ObjectsRealty Where (" + selection +
           ") and Len(Trim(Number)) > 0 Group By Kind, Number, ApartHouse, PropertyComplex Order By Number");
  r.Open();
  TXmlNode list;
  for (r.First(); !r.Eof(); r.Next()) {
    const TXmlNode realty = Add(List(list, parent, "ObjectsRealty"), "ObjectRealty");
    const std::string kind = r.FieldByName("Kind").AsString();
    const std::string value = r.FieldByName("Number").AsString();
    // Kind "03" is a cadastral number and must fit the pattern. The other kinds are older numbers,
    // written unchecked with the kind as their Type.
    if (kind == "03") {
      Check(value, kCadastralNumber, "Неправильный кадастровый номер объекта недвижимолсти - \"%s\",\r\n" + ending);
      AddText(Add(realty, "InnerCadastralNumbers"), "CadastralNumber", value);
    } else {
      const TXmlNode old = Add(Add(realty, "OldNumbers"), "OldNumber");
      Attr(old, "Type", kind);
      Attr(old, "Number", value);
    }
    // The flags are written only when set; a missing element stands for no.
    if (r.FieldByName("ApartHouse").AsBoolean()) AddText(realty, "ApartHouse", "true");
    if (r.FieldByName("PropertyComplex").AsBoolean()) AddText(realty, "PropertyComplex", "true");
  }
}

// The result is true even when no number was written, so it does not tell a caller whether the
// list exists.
bool TfmMPXml::WriteQuarterNumbers(TXmlNode parent, std::string_view naturalObjectId) {
  const auto rows = OpenById(
      "Select QuarterNumber From NaturalObjects_Numbers Where Object_ID = :ID Order By QuarterNumber", naturalObjectId);
  db::TQuery& n = *rows;
  // Made with its first number: rows of blanks alone leave no empty list.
  TXmlNode quarters;
  for (n.First(); !n.Eof(); n.Next()) {
    const std::string value = Trimmed(n, "QuarterNumber");
    if (!value.empty()) AddText(List(quarters, parent, "QuarterNumbers"), "QuarterNumber", value);
  }
  return true;
}

// A negative contour means the parcel as a whole: its rows are grouped, so equal ones from several
// contours come once. Otherwise the contour's own rows are taken together with those that name
// none: for contour 2 the rows with 2, 0 or null, but not 1. The query is walked twice, first for
// the values and then for the documents.
void TfmMPXml::WriteProvidingPassCadastralNumbers(TXmlNode parent, std::string_view quarter, std::string_view number,
                                                  int32_t contour) {
  db::TQuery a(con);
  if (contour < 0) {
    a.SetSQL(
        "Select 0 as Nn, Кадастровый_номер, Обозначение, Иное, 1 As Номер_контура From Объекты_доступа Where "
        "Квартал=:Квартал and Номер_участка=:Номер_участка Group By Иное, Обозначение, Кадастровый_номер Order By "
        "Иное, Обозначение, Кадастровый_номер");
  } else {
    a.SetSQL(
        "Select Nn, Кадастровый_номер, Обозначение, Иное, Номер_контура From Объекты_доступа Where "
        "Квартал=:Квартал and Номер_участка=:Номер_участка and ((Номер_контура is null) or Номер_контура in(0, "
        ":Номер_контура)) Order By Иное, Обозначение, Nn");
    // Set inside the branch because only this query has the parameter; the other two belong to
    // both.
    a.SetParam("Номер_контура", db::TValue(static_cast<int64_t>(contour)));
  }
  a.SetParam("Квартал", db::TValue(std::string(quarter)));
  a.SetParam("Номер_участка", db::TValue(std::string(number)));
  a.Open();
  const TXmlNode passes = WriteProvidingPassRows(parent, a);
  // The documents hang under the element just written, so with no values there is nowhere to put
  // them.
  if (!passes) return;
  TXmlNode documents;
  // The first walk has moved the query on, so it is rewound. The empty documents node is shared by
  // all turns of the loop, which puts the documents of several rows into one list.
  for (a.First(); !a.Eof(); a.Next()) {
    if ((PassValue(a, "Кадастровый_номер") + PassValue(a, "Обозначение") + PassValue(a, "Иное")).empty()) continue;
    WriteProvidingPassDocuments(passes, documents, a.FieldByName("Nn").AsInteger());
  }
}

TXmlNode TfmMPXml::WriteProvidingPassRows(TXmlNode parent, db::TQuery& rows) {
  // The register takes all the numbers, then all the designations, then one "Other", which
  // ends the list; the rows are collected first so that their order does not interleave them.
  std::vector<std::string> numbers, definitions;
  std::string other;
  // Reading stops after the first row with a filled Иное: that row's number and designation are
  // still collected, later rows are not looked at.
  for (rows.First(); !rows.Eof() && other.empty(); rows.Next()) {
    const std::string cadastral = PassValue(rows, "Кадастровый_номер");
    const std::string definition = PassValue(rows, "Обозначение");
    if (!cadastral.empty()) {
      Check(cadastral, kCadastralNumber, "Неправильный кадастровый номер объекта недвижимости: \"%s\".");
      numbers.push_back(cadastral);
    }
    if (!definition.empty()) definitions.push_back(definition);
    other = PassValue(rows, "Иное");
  }
  // The empty node tells the caller that nothing was added.
  if (numbers.empty() && definitions.empty() && other.empty()) return {};
  const TXmlNode passes = Add(parent, "ProvidingPassCadastralNumbers");
  for (const std::string& number : numbers) AddText(passes, "CadastralNumber", number);
  for (const std::string& definition : definitions) AddText(passes, "Definition", definition);
  if (!other.empty()) AddText(passes, "Other", other);
  return passes;
}

// The caller owns the documents node and passes it by reference: List fills it at the first
// document found, and later calls go on with the same list. A pass without documents leaves it as
// it was.
void TfmMPXml::WriteProvidingPassDocuments(TXmlNode passes, TXmlNode& documents, int64_t passNn) {
  db::TQuery d(con);
  d.SetSQL("Select Document_ID From Providing_Pass_Documents Where Providing_Pass_ID=:ID");
  d.SetParam("ID", db::TValue(passNn));
  d.Open();
  for (d.First(); !d.Eof(); d.Next()) {
    TXmlNode list = List(documents, passes, "Documents");
    WriteDocumentById(list, "Document", d.FieldByName("Document_ID").AsString(), false, true, true);
  }
}

// Type and name decide together. With both empty the part has no encumbrance, which is refused
// only if required; a name without a type is refused in any case; a type without a name is enough.
// The elements follow in the order name, type, restriction or border, document.
void TfmMPXml::WriteEncumbrance(TXmlNode parent, std::string_view type, std::string_view name,
                                std::string_view inFavourOf, std::string_view regNumbBorder,
                                std::string_view documentId, std::string_view partName, bool required) {
  if (type.empty() && name.empty()) {
    if (!required) return;
    Fail(
        text::Format("Вид обременения для части земельного участка %s не задан. Выберите часть участка в слое Участки "
                     "и внесите вид обременения в дополнительной информации.",
                     {partName}));
  }
  TXmlNode encumbrance = Add(parent, "Encumbrance");
  if (!name.empty()) AddText(encumbrance, "Name", name);
  if (type.empty() && !name.empty()) {
    Fail(text::Format("Не указан вид обременения \"%s\" части земельного участка %s.", {std::string(name),
                                                                                          std::string(partName)}));
  }
  AddText(encumbrance, "Type", type);
  // Only one of the two is written: a parcel in whose favour the encumbrance stands takes
  // precedence, and the border's number is used when there is none.
  if (inFavourOf.empty()) {
    if (!regNumbBorder.empty()) AddText(encumbrance, "RegNumbBorder", regNumbBorder);
  } else {
    Check(inFavourOf, kCadastralNumber,
          "Неправильный кадастровый номер ЗУ, в пользу которого установлен сервитут для части земельного участка \"" +
              std::string(partName) + "\": \"%s\".");
    AddText(encumbrance, "CadastralNumberRestriction", inFavourOf);
  }
  if (documentId.empty()) return;
  // Tells in the document's messages what it belongs to; without a part's name the general wording
  // is used.
  const std::string of = partName.empty() ? std::string("обременения")
                                          : text::Format("обременения части земельного участка %s", {partName});
  WriteDocumentById(encumbrance, "Document", documentId, true, true, true, of);
}

void TfmMPXml::WriteEncumbranceById(TXmlNode parent, const std::string& encumbranceId, std::string_view partName,
                                    bool required) {
  // Each call looks up one more column of the same row. The strings it returns are temporaries
  // that last until WriteEncumbrance returns, which covers the views made of them.
  const auto value = [&](const char* column) { return LookupByCode(con, "Encumbrances", "ID", encumbranceId, column); };
  WriteEncumbrance(parent, value("Encumbrance"), value("Content"), value("CadastralNumber_Restriction"),
                   value("RegNumbBorder"), value("Document_ID"), partName, required);
}

// Finds in the map the "УП" pieces lying within the given parcel and writes for each its source,
// the source's area and the piece's own part. A number such as 25/п1 comes from registered parcel
// 25; one with no leading digits, such as Т/п1, comes from the quarter's land. A parcel without
// pieces is refused.
void TfmMPXml::WritePrevWithRedistributed(TXmlNode parent, std::string_view quarter, std::string_view number) {
  const std::string name = text::Format("%s:%s", {quarter, number});
  const TXmlNode prev = Add(parent, "PrevWithRedistributed");
  MI->Exec(
      "Select Квартал, Номер_участка, Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, "
      "\"0.01\") \"Площадь_декл\" From %s Where Str$(obj) = \"Region\" and Тип_участка=\"%s\" and obj within "
      "Any(Select obj From %s Where Тип_участка=\"%s\" and Квартал=\"%s\" and Номер_участка=\"%s\") Into %s NoSelect",
      {"Участки", "УП", "Участки", "ЗУ", TMapInfo::StrToMI(quarter), TMapInfo::StrToMI(number), "q_tmp"});
  TQueryTable pieces(*MI, "q_tmp");
  if (pieces.RowCount() == 0) Fail(text::Format("Не внесены участки перерапределения для %s.", {name}));
  for (MI->Fetch("q_tmp", fdFirst); !MI->EOT("q_tmp"); MI->Fetch("q_tmp", fdNext)) {
    const TXmlNode piece = Add(prev, "PrevWithRedistribute");
    const std::string pieceArea = MI->RoundMIStr(RowArea(*MI, "q_tmp"), "1");
    const std::string pieceQuarter = Gis("q_tmp", "Квартал");
    const std::string pieceNumber = Gis("q_tmp", "Номер_участка");
    // Counts the leading digits of the piece's number: 25/п1 gives 2 and the source "25", Т/п1
    // gives 0 and an empty source. Everything below that differs between the two cases rests on
    // this.
    size_t digits = 0;
    while (digits < pieceNumber.size() && pieceNumber[digits] >= '0' && pieceNumber[digits] <= '9') ++digits;
    const std::string source = pieceNumber.substr(0, digits);
    std::string sourceArea = "0";
    // The quarter's area stands for the source here, and stays "0" when the quarter is not in its
    // table. The result goes into q_tmp1, since q_tmp is still being walked by the loop.
    if (source.empty()) {
      MI->Exec(
          "Select Round(CartesianArea(obj, \"sq m\"), \"1\") \"Площадь\" From %s Where Str$(obj) = \"Region\" and "
          "Квартал=\"%s\" and Str$(obj) = \"Region\" Into %s NoSelect",
          {"ГКН_Кварталы", TMapInfo::StrToMI(pieceQuarter), "q_tmp1"});
      TQueryTable block(*MI, "q_tmp1");
      if (block.RowCount() > 0) {
        MI->Fetch("q_tmp1", fdFirst);
        sourceArea = Gis("q_tmp1", "Площадь");
      }
    } else {
      MI->Exec(
          reports::kRegisterParcelArea, {"ГКН_Участки", TMapInfo::StrToMI(pieceQuarter), TMapInfo::StrToMI(source), "q_tmp1"});
      TQueryTable registered(*MI, "q_tmp1");
      // A source parcel missing from the register's table is given the piece's own area instead.
      sourceArea = registered.RowCount() > 0 ? MI->RoundMIStr(ParcelsArea(*MI, "q_tmp1", "", true), "1") : pieceArea;
    }
    if (!source.empty()) {
      AddText(piece, "CadastralNumber", pieceQuarter + ":" + source);
    } else {
      Check(pieceQuarter, "\\d{2}:\\d{2}:\\d{6,7}",
            "Неправильный номер кадастрового квартала участка перераспределения " + pieceQuarter + ":" + pieceNumber);
      AddText(piece, "CadastralBlock", pieceQuarter);
    }
    // Mode 0 leaves out the error and the formula, here and for the included part, so the empty
    // arguments are not written.
    WriteArea(piece, name, "Area", sourceArea, "", "", 0, true);
    const TXmlNode included = Add(piece, "IncludedPart");
    const std::string definition = ":" + pieceNumber;
    // Two forms are accepted: digits, "/п" and digits, optionally after one more number with a
    // colon, as in :25/п1 or :100:5/п2, and the form without a source, :Т/п1, where the pattern
    // has a single digit.
    Check(definition, "(:\\d+)?:\\d+/п\\d+|:Т/п\\d",
          "Неправильное обозначение участка перераспределения для " + name +
              ": \"%s\"\r\n\r\nНарушен пункт 49 приказа №П/0592 от 14.12.2021г.");
    AddText(included, "Definition", definition);
    WriteArea(included, name, "Area", pieceArea, "", "", 0, true);
  }
}

}  // namespace zemdesk
