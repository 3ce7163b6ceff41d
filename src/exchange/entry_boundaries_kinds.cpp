// The kinds of boundary other than a land-survey project: zones and territories, an inhabited
// locality, a coastline, a public easement with its holder, a land reserve and an agricultural
// land, each as an establishment or a change, and the small writers they share.
#include <string>

#include "_common/field_check.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "_common/stored_values.h"
#include "exchange/address_city.h"
#include "exchange/boundary_captions.h"
#include "exchange/map_plan_captions.h"
#include "exchange/entry_boundaries_writer.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::exchange {

namespace {

// Needs at least two characters before the @ and a last label of two to five Latin letters, so a
// one-letter mailbox name does not match. Unlike the two patterns below, it carries no ^ and $ of
// its own.
constexpr std::string_view kEmailPattern =
    "[0-9a-zA-Z_.\\-]{2,50}[@]{1}[0-9a-zA-Z_./-]{2,50}[.]{1}[a-zA-Z]{2,5}";
// Exactly ten digits, the length a legal entity's number has; the twelve-digit form given to a
// person does not match. Only the two organisation writers use it.
constexpr std::string_view kInnPattern = "^\\d{10}$";
// Thirteen digits in all: a leading 1, 2 or 5 and twelve more.
constexpr std::string_view kOgrnPattern = "^[125]{1}\\d{12}$";

// Shared by the foreign and the resident organisation writers, so both word the same fault alike;
// %s takes the refused value.
constexpr std::string_view kHolderInnMessage = "Неправильный ИНН обладателя публичного сервитута: \"%s\".";
constexpr std::string_view kHolderOgrnMessage = "Неправильный ОГРН обладателя публичного сервитута: \"%s\".";
constexpr std::string_view kHolderNameMessage = "Не указано название организации обладателя публичного сервитута.";

// Passed to StoredDate for each date written here, so periods, birth dates and document dates all
// come out year first.
constexpr std::string_view kDateFormat = "yyyy-mm-dd";

}  // namespace

// ---- zones and territories ----

namespace {

// The zone's parameters; an empty zone parameter never stays in the document.
template <typename Branch>
void WriteZoneParameter(TInteractEntryBoundaries_v02& writer, const Branch& branch) {
  // The parameter is filled before it is judged, because each of its parts is optional and only
  // the finished node shows whether any was given. The template serves both the establishing and
  // the changing branch, which are different types.
  const eb::TXMLZoneTerritoryParameterRestrict parameter = branch.zone_parameter();
  writer.xml_ZoneTerritoryParameterRestrict(parameter);
  if (!parameter.HasContent()) branch.RemoveChild(parameter);
}

}  // namespace

// BoundState picks the branch: 0 establishes a zone, 1 changes a registered one, and with another
// value nothing is written. Both branches share the description and parameter writers; the change
// also names the registered border and hands its contours to the change writer.
void TInteractEntryBoundaries_v02::xml_ZonesAndTerritories(const eb::TXMLZonesAndTerritories& Root) {
  if (BoundState == 0) {
    const eb::TXMLEstablishmentZonesTerritories branch = Root.establishment_zones_and_territories();
    xml_ZoneAndTerritory(branch.object_zones_and_territories());
    WriteZoneParameter(*this, branch);
    xml_BoundContoursLocation(branch.contours_location());
  } else if (BoundState == 1) {
    const eb::TXMLChangingZonesTerritories branch = Root.changing_zones_and_territories();
    branch.Set_reg_numb_border(AccountNumber("Не указан реестровый номер границы зоны или территории."));
    xml_ZoneAndTerritory(branch.object_zones_and_territories());
    WriteZoneParameter(*this, branch);
    xml_BoundContoursLocationChange(branch.contours_location());
  }
}

// Shared by both branches of xml_ZonesAndTerritories. The district is set unconditionally, the
// texts only when the project has them, and the addresses come last from the location list.
void TInteractEntryBoundaries_v02::xml_ZoneAndTerritory(const eb::TXMLZoneAndTerritory& Root) {
  Root.Set_cadastral_district(District());
  // Calls the setter for a non-empty value only, so a text that was not given is never set as an
  // empty one.
  auto optional = [](const std::string& value, auto set) {
    if (!value.empty()) set(value);
  };
  optional(InfoText("NameByDoc", true), [&](const std::string& v) { Root.Set_name_by_doc(v); });
  optional(InfoText("ZoneType", false), [&](const std::string& v) { Root.Set_type_zone(v); });
  optional(InfoText("ZoneNumber", false), [&](const std::string& v) { Root.Set_number(v); });
  optional(InfoText("ZoneIndex", false), [&](const std::string& v) { Root.Set_index(v); });
  optional(InfoText("AuthorityDecision", true), [&](const std::string& v) { Root.Set_authority_decision(v); });
  optional(InfoText("Other", true), [&](const std::string& v) { Root.Set_other(v); });
  xml_Locations(Root);
}

// Collects the period from the current row of qInfo, so that query has to stand on the object's
// row. The parent node goes to CheckedDate with the name of the leaf the date is meant for. The
// caller asks Given() on the result before it writes anything.
TInteractEntryBoundaries_v02::TPeriodValues TInteractEntryBoundaries_v02::PeriodOf(const TBindingNode& parent,
                                                                                   bool withIndefinitely) {
  TPeriodValues p;
  p.start = CheckedDate(StoredDate(qInfo.FieldByName("Start_date"), kDateFormat), parent, "start_date", "", "");
  p.end = CheckedDate(StoredDate(qInfo.FieldByName("End_date"), kDateFormat), parent, "end_date", "", "");
  p.validity = text::Trim(qInfo.FieldByName("ValidityTime").AsString());
  // Read only for the kinds whose period has this mark; otherwise the field keeps the default of
  // TPeriodValues. The number is kept rather than turned into a bool, because xml_Period tells 0
  // and 1 from other values: a stored 2 leaves the mark out.
  if (withIndefinitely) p.indefinitely = static_cast<uint8_t>(qInfo.FieldByName("Indefinitely").AsInteger());
  return p;
}

// Every part here is conditional: use lists depend on rows, texts on being non-empty, the period
// on Given(). A zone with none of them leaves the node without content, and WriteZoneParameter
// then removes it.
void TInteractEntryBoundaries_v02::xml_ZoneTerritoryParameterRestrict(
    const eb::TXMLZoneTerritoryParameterRestrict& Root) {
  xml_ZoneTerritoryPermittedUses(Root);
  xml_ObjectPermittedUses(Root);
  const std::string restriction = InfoText("ContentRestriction", true);
  if (!restriction.empty()) Root.Set_content_restrict_encumbrances(restriction);
  const std::string protectedObject = InfoText("ProtectedObject", true);
  if (!protectedObject.empty()) Root.Set_protected_object(protectedObject);
  const std::string building = InfoText("ОКС_Номер", true);
  // An exploitation entry is added only with a cadastral number to put in it; its information flag
  // is therefore always true.
  if (!building.empty()) {
    const auto item = Root.oks_exploitation().Add();
    item.Set_exploitation_info(true);
    item.Set_cad_number(building);
  }
  // The period node is asked for only after Given(), so an object without any period values does
  // not touch it.
  const TPeriodValues period = PeriodOf(Root, true);
  if (period.Given()) xml_Period(Root.period(), period.start, period.end, period.validity, period.indefinitely);
}

// Reads Utilizations_KP in two levels: the outer query gives the main uses, the inner one the
// ancillary uses (Kind 2) of the current main use. Ancillary rows with Parent_ID 0 belong to every
// main use and are repeated under each. With main uses 5 and 7 and ancillary rows of parents 0 and
// 5, use 5 gets both rows and use 7 only the common one.
void TInteractEntryBoundaries_v02::xml_ZoneTerritoryPermittedUses(const eb::TXMLZoneTerritoryParameterRestrict& Root) {
  db::TQuery main(con), ancillary(con);
  main.SetSQL("Select ID, Code_ZoneToGKN, By_Doc, Range_Min, Range_Max From Utilizations_KP Where Kind = :Kind Order By ID");
  ancillary.SetSQL(
      "Select ID, Code_ZoneToGKN, By_Doc From Utilizations_KP Where Kind = 2 and Parent_ID in (0, :Parent_ID) Order By "
      "Code_ZoneToGKN, ID");
  // Kind 0 fills the primary list and kind 1 the conditionally permitted one. The same statement
  // is closed, given the new kind and opened again for each pass.
  for (int kind = 0; kind <= 1; ++kind) {
    main.Close();
    main.SetParam("Kind", db::TValue(static_cast<int64_t>(kind)));
    main.Open();
    for (main.First(); !main.Eof(); main.Next()) {
      // Asked for inside the row loop, so a zone without main uses never reaches this node and can
      // still count as empty.
      const eb::TXMLPermittedUses uses = Root.permitted_uses();
      const eb::TXMLPermittedPrimary use =
          kind == 0 ? uses.permited_primary_uses().Add() : uses.permited_conditionally_uses().Add();
      const std::string byDoc = text::Trim(main.FieldByName("By_Doc").AsString());
      use.Set_permitted_use_text(byDoc);
      const std::string code = main.FieldByName("Code_ZoneToGKN").AsString();
      // The classifier code is optional, while the text of the use is set even when it is empty.
      if (!code.empty()) use.Set_land_use(code);
      // Still open from the previous main use at this point; it has to be closed and opened again
      // for the new Parent_ID to take effect.
      ancillary.Close();
      ancillary.SetParam("Parent_ID", db::TValue(main.FieldByName("ID").AsInteger()));
      ancillary.Open();
      for (ancillary.First(); !ancillary.Eof(); ancillary.Next()) {
        const eb::TXMLPermitUse item = use.permitted_ancillaries().Add();
        item.Set_permitted_use_text(text::Trim(ancillary.FieldByName("By_Doc").AsString()));
        const std::string ancillaryCode = ancillary.FieldByName("Code_ZoneToGKN").AsString();
        if (!ancillaryCode.empty()) item.Set_land_use(ancillaryCode);
      }
      const eb::TXMLLimitSize limits = use.limit_size();
      // Both limits are checked before either is written, and the text of the use goes along so
      // that a message can say which use it is about.
      const double minimum = CheckedLimit(main.FieldByName("Range_Min"), limits, "min", byDoc);
      const double maximum = CheckedLimit(main.FieldByName("Range_Max"), limits, "max", byDoc);
      xml_LimitSize(limits, minimum, maximum);
    }
  }
}

// Turns a stored limit into a number xml_LimitSize can take. A faulty value is reported through
// Fail and comes back as 0, which that writer treats as not given, so one bad limit does not cost
// the other: a refused minimum with a maximum of 600 still writes the maximum.
double TInteractEntryBoundaries_v02::CheckedLimit(const db::TField& field, const TBindingNode& limits,
                                                  std::string_view leaf, const std::string& use) {
  const TStoredNumber limit = StoredNumber(field);
  // The fault is worded from the field the leaf stands for, followed by the name of the use, since
  // one zone can have many uses with the same two limits. kRangeWholeDigits is the bound on whole
  // digits handed to SizeFault.
  const std::string fault =
      SizeFault(limit, BoundaryFieldWords(limits.DOMElement(), leaf) + text::Format(" вида использования \"%s\"", {use}),
                kRangeWholeDigits);
  if (fault.empty()) return limit.number;
  // A limit refused is left out of the file, as one not given is.
  Fail(fault);
  return 0;
}

// Writes one entry for each row of Utilizations_KP_Oks in ID order, with no filter. The name is
// required and goes through CheckNotEmpty; the limit parameters are free text and are left out
// when empty.
void TInteractEntryBoundaries_v02::xml_ObjectPermittedUses(const eb::TXMLZoneTerritoryParameterRestrict& Root) {
  db::TQuery uses(con);
  uses.SetSQL("Select ID, PermittedUse, LimitParameters From Utilizations_KP_Oks Order By ID");
  uses.Open();
  for (uses.First(); !uses.Eof(); uses.Next()) {
    const eb::TXMLObjectPermittedUse use = Root.object_permitted_uses().Add();
    const std::string name = uses.FieldByName("PermittedUse").AsString();
    CheckNotEmpty(name, "Не указано наименование вида использования объектов капитального строительства.");
    use.Set_name(name);
    const std::string limits = uses.FieldByName("LimitParameters").AsString();
    if (!limits.empty()) use.Set_limit_parameters(limits);
  }
}

// ---- inhabited locality, coastline ----

void TInteractEntryBoundaries_v02::xml_InhabitedLocalityBoundary(const eb::TXMLInhabitedLocalityBoundary& Root) {
  // Generic over the branch, because the establishing and changing nodes are separate types with
  // the same district and location members. It is called after the border number in a change, and
  // before the contours in both cases.
  auto address = [&](const auto& branch) {
    branch.Set_cadastral_district(District());
    const auto location = branch.location();
    qLocations.Open();
    // Stays empty when the object has no location; Refuse is given this same variable, and it then
    // goes on to xml_AddressCity.
    std::string id;
    if (qLocations.IsEmpty()) {
      // The address is written with an empty region, the value refused.
      Refuse("Не указан адрес границы населенного пункта.", id);
    } else {
      // A locality has a single address, so only the first location is used and further rows are
      // ignored. Zones and easements instead write the whole list through xml_Locations.
      qLocations.First();
      id = qLocations.FieldByName("Location_ID").AsString();
    }
    // Only the ID is needed from here on, so the query is closed before the address is written and
    // is free for its next user.
    qLocations.Close();
    xml_AddressCity(location, id);
  };
  if (BoundState == 0) {
    const eb::TXMLEstablishmentInhabitedBoundary branch = Root.establishment_inhabited_locality();
    address(branch);
    xml_BoundContoursLocation(branch.contours_location());
  } else if (BoundState == 1) {
    // A change identifies the border already registered before it repeats the address; its
    // contours go to the change writer rather than the establishing one.
    const eb::TXMLChangingInhabitedBoundary branch = Root.changing_inhabited_locality();
    branch.Set_reg_numb_border(AccountNumber("Не указан реестровый номер границы населенного пункта."));
    address(branch);
    xml_BoundContoursLocationChange(branch.contours_location());
  }
}

// Both states write the district and the water object in the same way. The change differs in the
// registered number at its head and in the writer of its contours. Another BoundState writes
// nothing.
void TInteractEntryBoundaries_v02::xml_Coastline(const eb::TXMLCoastline& Root) {
  if (BoundState == 0) {
    const eb::TXMLNewCoastline branch = Root.new_coastline();
    branch.Set_cadastral_district(District());
    xml_Water(branch.water(), InfoText("WaterObject", false), InfoText("WaterObject_Name", true));
    xml_BoundContoursLocation(branch.contours_location());
  } else if (BoundState == 1) {
    const eb::TXMLChangingCoastline branch = Root.changing_coastline();
    branch.Set_reg_numb_border(AccountNumber("Не указан реестровый номер границы береговой линии."));
    branch.Set_cadastral_district(District());
    xml_Water(branch.water(), InfoText("WaterObject", false), InfoText("WaterObject_Name", true));
    xml_BoundContoursLocationChange(branch.contours_location());
  }
}

// The type is required and has to exist in dWaterObjects_01; the name is optional, but its length
// is checked when it is given. The checks come before the setters, so each complaint is made about
// the value exactly as stored.
void TInteractEntryBoundaries_v02::xml_Water(const eb::TXMLWater& Root, const std::string& WaterObject,
                                             const std::string& WaterObjectName) {
  // The register takes a type of its classifier and a name of at most 255 characters: said here
  // in the words of the object's window rather than left to the schema.
  if (WaterObject.empty()) {
    // A missing type and an unknown one get separate messages: the first points to the field to
    // fill in, the second quotes the code that the classifier lacks. An empty lookup result is
    // what marks a code as unknown.
    Refuse("Не указан тип водного объекта береговой линии (\"Тип водного объекта\").", WaterObject);
  } else if (LookupByCode(con, "dWaterObjects_01", "ID", WaterObject, "ID").empty()) {
    Refuse(text::Format("Тип водного объекта береговой линии \"%s\" не найден в классификаторе типов водных объектов.",
                        {WaterObject}),
           WaterObject);
  }
  Root.Set_water_object_type(WaterObject);
  // No name is no fault, so the length check below only ever sees a non-empty one.
  if (WaterObjectName.empty()) return;
  if (const std::string fault = LengthFault(WaterObjectName, 255, "Наименование водного объекта береговой линии");
      !fault.empty()) {
    Refuse(fault, WaterObjectName);
  }
  Root.Set_water_object_name(WaterObjectName);
}

// ---- public easement ----

void TInteractEntryBoundaries_v02::xml_PublicEasement(const eb::TXMLPublicEasement& Root) {
  if (BoundState == 0) {
    const eb::TXMLEstablishmentPublicEasement branch = Root.establishment_public_easement();
    xml_DataPublicEasement(branch.object_public_easement());
    xml_ParameterPublicEasement(branch.parameter_public_easement());
    xml_BoundContoursLocation(branch.contours_location());
  } else if (BoundState == 1) {
    const eb::TXMLChangingPublicEasement branch = Root.changing_public_easement();
    branch.Set_reg_numb_border(AccountNumber("Не указан реестровый номер границы публичного сервитута."));
    xml_DataPublicEasement(branch.object_public_easement());
    xml_ParameterPublicEasement(branch.parameter_public_easement());
    xml_BoundContoursLocationChange(branch.contours_location());
  }
}

void TInteractEntryBoundaries_v02::xml_DataPublicEasement(const eb::TXMLDataPublicEasement& Root) {
  const std::string quarter = InfoText("QuarterCadNumber", true);
  // The quarter is the one required text of this node: it is checked against the common quarter
  // pattern and set without an emptiness test, while the texts further down are skipped when
  // empty.
  Check(quarter, kQuarterPattern, "Неправильный номер кадастрового квартала сервитута: \"%s\".");
  Root.Set_quarter_cad_number(quarter);
  xml_Locations(Root);
  const std::string nameByDoc = InfoText("NameByDoc", true);
  if (!nameByDoc.empty()) Root.Set_name_by_doc(nameByDoc);
  const std::string decision = InfoText("AuthorityDecision", true);
  if (!decision.empty()) Root.Set_authority_decision(decision);
  const std::string other = InfoText("Other", true);
  if (!other.empty()) Root.Set_other(other);
}

// Purpose, period and free-form purpose are each optional, and the holder is left to xml_Holder,
// which writes nothing if no client is recorded.
void TInteractEntryBoundaries_v02::xml_ParameterPublicEasement(const eb::TXMLParameterPublicEasement& Root) {
  const std::string purpose = InfoText("Purpose", false);
  if (!purpose.empty()) Root.Set_purpose_public_easement(purpose);
  const TPeriodValues period = PeriodOf(Root, true);
  if (period.Given()) xml_Period(Root.period_type(), period.start, period.end, period.validity, period.indefinitely);
  xml_Holder(Root);
  const std::string other = InfoText("PurposeOther", false);
  if (!other.empty()) Root.Set_purpose_other(other);
}

// Reads the current row of qClients, so it may be called only while xml_Holder keeps that query
// open on its first row. Trimming is chosen for each column; an untrimmed value made of spaces
// counts as given in a plain emptiness test.
std::string TInteractEntryBoundaries_v02::ClientText(const char* column, bool trimmed) {
  const std::string value = qClients.FieldByName(column).AsString();
  return trimmed ? text::Trim(value) : value;
}

// Opens qClients, writes the first client as the holder and closes the query again. The writers it
// calls take their values from that row through ClientText and FieldByName rather than through
// arguments, so the query must stay open until they return.
void TInteractEntryBoundaries_v02::xml_Holder(const eb::TXMLParameterPublicEasement& Root) {
  qClients.Open();
  if (qClients.IsEmpty()) {
    // The early way out closes the query as well, so that the next Open starts from a closed one.
    qClients.Close();
    return;
  }
  qClients.First();
  const eb::TXMLParameterPublicEasement_holder_public_easement holder = Root.holder_public_easement();
  const int64_t kind = qClients.FieldByName("Тип").AsInteger();
  // Kind 0 is a person and 1 to 3 are organisations, told apart further in xml_HolderLegalEntity.
  // Any other kind selects neither writer and leaves the holder node without details.
  if (kind == 0) {
    xml_HolderIndividual(holder.individual());
  } else if (kind >= 1 && kind <= 3) {
    xml_HolderLegalEntity(holder.legal_entity(), kind);
  }
  qClients.Close();
}

// Surname, name, birth place and identity document are required and checked; patronymic and SNILS
// are left out when empty. All values come from the client columns with the ФЛ prefix.
void TInteractEntryBoundaries_v02::xml_HolderIndividual(const eb::TXMLIndividual_h2& person) {
  person.Set_individual_type("007003001000");
  const std::string surname = ClientText("ФЛ_Фамилия", false);
  CheckNotEmpty(surname, "Не указана фамилия обладателя публичного сервитута.");
  person.Set_surname(surname);
  const std::string name = ClientText("ФЛ_Имя", false);
  CheckNotEmpty(name, "Не указано имя обладателя публичного сервитута.");
  person.Set_name(name);
  const std::string patronymic = ClientText("ФЛ_Отчество", false);
  if (!patronymic.empty()) person.Set_patronymic(patronymic);
  // The date is taken from the field itself, not through ClientText, because StoredDate works on
  // the field and brings it to the common format before CheckedDate looks at it.
  person.Set_birth_date(CheckedDate(StoredDate(qClients.FieldByName("ФЛ_дата_рождения"), kDateFormat), person,
                                    "birth_date", "",
                                    "Неправильная дата рождения обладателя публичного сервитута: \"%s\"."));
  const std::string birthPlace = ClientText("ФЛ_место_рождения", true);
  CheckNotEmpty(birthPlace, "Не указано место рождения обладателя публичного сервитута.");
  person.Set_birth_place(birthPlace);
  const std::string snils = ClientText("ФЛ_СНИЛС", true);
  if (!snils.empty()) {
    // Eleven digits with optional separators: both "123-456-789 01" and "12345678901" match. The
    // number is then set as typed, without bringing the two forms together.
    Check(snils, "\\d{3}\\-?\\d{3}\\-?\\d{3}\\s?\\d{2}", "Неправильный СНИЛС обладателя публичного сервитута: \"%s\".");
    person.Set_snils(snils);
  }
  // Citizenship is the same constant for every individual holder; no client column is consulted,
  // so a person of another country cannot be expressed here.
  const eb::TXMLCountriesDict_h2 country = person.citizenship().person_citizenship_country();
  country.Set_code("848000000643");
  country.Set_value("РОССИЯ");
  xml_HolderIdentityDoc(person.identity_doc());
  xml_HolderContacts(person.contacts(), "ФЛ_email", "ФЛ_конт_адрес", "Неправильный e-mail физического лица: \"%s\".");
}

// The stored document code does double duty: it is written as it is and also looked up in
// dAllDocuments for the document's name. Series is the only optional part; number, date and issuer
// each have their own check.
void TInteractEntryBoundaries_v02::xml_HolderIdentityDoc(const eb::TXMLDocumentRequisitesNotary_RLaw1& document) {
  const std::string code = ClientText("ФЛ_Тип_Документа", false);
  CheckNotEmpty(code, "Не указан тип документа обладателя публичного сервитута.");
  document.Set_document_code(code);
  // This classifier is read through conSpr, while the country and water object lookups go through
  // con; the two connections are not interchangeable in these calls.
  document.Set_document_name(LookupByCode(conSpr, "dAllDocuments", "ID", code, "Content"));
  const std::string series = ClientText("ФЛ_Серия", false);
  if (!series.empty()) document.Set_document_series(series);
  const std::string number = ClientText("ФЛ_Номер", false);
  CheckNotEmpty(number, "Не указан номер документа обладателя публичного сервитута.");
  document.Set_document_number(number);
  document.Set_document_date(CheckedDate(StoredDate(qClients.FieldByName("ФЛ_Дата_выдачи"), kDateFormat), document,
                                         "document_date", "",
                                         "Неправильная дата документа обладателя публичного сервитута: \"%s\"."));
  const std::string issuer = ClientText("ФЛ_Автор", true);
  CheckNotEmpty(issuer, "Не указан автор документа обладателя публичного сервитута.");
  document.Set_document_issuer(issuer);
}

// Expects kind 1, 2 or 3, which xml_Holder ensures. Kind 2 is a foreign organisation with its own
// set of fields; 1 is a resident and 3 a government body.
void TInteractEntryBoundaries_v02::xml_HolderLegalEntity(const eb::TXMLLegalEntity_h2& entity, int64_t kind) {
  if (kind == 2) {
    entity.Set_type("007002002000");
    xml_HolderNotResident(entity.entity_govement().not_resident());
  } else {
    // Kinds 1 and 3 carry the same fields and so share xml_HolderResident; only the type code and
    // the child node differ. Any kind added to the range in xml_Holder would fall into the
    // government case here.
    entity.Set_type(kind == 1 ? "007002001000" : "007001001000");
    xml_HolderResident(kind == 1 ? entity.entity_govement().resident() : entity.entity_govement().govement_entity());
  }
  xml_HolderContacts(entity.contacts(), "Орг_email", "Орг_конт_адрес",
                     "Неправильный e-mail юридического лица: \"%s\".");
}

// Serves persons and organisations alike: the caller names the columns and the message, so ФЛ and
// Орг values never mix. Both contacts are optional, and only the e-mail has a format to check.
void TInteractEntryBoundaries_v02::xml_HolderContacts(const eb::TXMLContacts_h2& contacts, const char* emailColumn,
                                                       const char* addressColumn, const char* emailMessage) {
  const std::string email = ClientText(emailColumn, false);
  const std::string address = ClientText(addressColumn, true);
  if (!email.empty()) {
    Check(email, kEmailPattern, emailMessage);
    contacts.Set_email(email);
  }
  if (!address.empty()) contacts.Set_mailing_addess(address);
}

// A foreign organisation needs its name, country and full registration details, each with a
// message of its own. Its INN is checked without an emptiness test, whereas xml_HolderResident
// skips an INN that is not given.
void TInteractEntryBoundaries_v02::xml_HolderNotResident(const eb::TXMLNotResident_h2& foreign) {
  const std::string fullName = ClientText("Орг_Наименование", false);
  CheckNotEmpty(fullName, kHolderNameMessage);
  foreign.Set_full_name(fullName);
  // The client stores the country by name, so the lookup runs from Content to ID. A name missing
  // from dCountries gives an empty ID just as an unfilled country does, and both end in the
  // message below.
  const std::string country = LookupByCode(con, "dCountries", "Content", ClientText("Орг_Страна", false), "ID");
  CheckNotEmpty(country, "Не указана страна регистрации обладателя публичного сервитута.");
  foreign.Set_incorporate_country(country);
  const std::string regNumber = ClientText("Орг_рег_номер", false);
  CheckNotEmpty(regNumber, "Не указан номер регистрации обладателя публичного сервитута.");
  foreign.Set_registration_number(regNumber);
  foreign.Set_date_state_reg(CheckedDate(StoredDate(qClients.FieldByName("Орг_дата_регистрации"), kDateFormat), foreign,
                                         "date_state_reg", "",
                                         "Неправильная дата регистрации обладателя публичного сервитута: \"%s\"."));
  const std::string organ = ClientText("Орг_рег_орган", false);
  CheckNotEmpty(organ, "Не указан орган зарегистрировавший обладателя публичного сервитута.");
  foreign.Set_registration_organ(organ);
  const std::string regAddress = ClientText("Орг_рег_адрес", false);
  CheckNotEmpty(regAddress, "Не указан адрес регистрации обладателя публичного сервитута.");
  foreign.Set_reg_address_subject(regAddress);
  const std::string inn = ClientText("Орг_ИНН", false);
  Check(inn, kInnPattern, kHolderInnMessage);
  foreign.Set_inn(inn);
}

// Used for residents and government bodies. Only the name is required; INN and OGRN are checked
// and written when given, so their absence raises no message.
void TInteractEntryBoundaries_v02::xml_HolderResident(const eb::TXMLGovementResident_h2& resident) {
  const std::string fullName = ClientText("Орг_Наименование", false);
  CheckNotEmpty(fullName, kHolderNameMessage);
  resident.Set_full_name(fullName);
  const std::string inn = ClientText("Орг_ИНН", false);
  if (!inn.empty()) {
    Check(inn, kInnPattern, kHolderInnMessage);
    resident.Set_inn(inn);
  }
  const std::string ogrn = ClientText("Орг_ОГРН", false);
  if (!ogrn.empty()) {
    Check(ogrn, kOgrnPattern, kHolderOgrnMessage);
    resident.Set_ogrn(ogrn);
  }
}

// ---- land reserve, agricultural land ----

void TInteractEntryBoundaries_v02::xml_LandReserve(const eb::TXMLLandReserve& Root) {
  if (BoundState == 0) {
    const eb::TXMLEstablishmentLandReserve branch = Root.establishment_land_reserve();
    branch.Set_cadastral_district(District());
    xml_ReserveParameter(branch.reserve_parameter());
    xml_BoundContoursLocation(branch.contours_location());
  } else if (BoundState == 1) {
    const eb::TXMLChangingLandReserve branch = Root.changing_land_reserve();
    branch.Set_reg_numb_border(AccountNumber("Не указан реестровый номер территории резервирования земель."));
    branch.Set_cadastral_district(District());
    xml_ReserveParameter(branch.reserve_parameter());
    xml_BoundContoursLocationChange(branch.contours_location());
  }
}

void TInteractEntryBoundaries_v02::xml_ReserveParameter(const eb::TXMLReserveParameter& Root) {
  const std::string restriction = InfoText("ContentRestriction", true);
  if (!restriction.empty()) Root.Set_content_restrict_encumbrances(restriction);
  // Taken from the same PurposeOther column that the easement writes as its other purpose; here it
  // becomes the purpose of the reserve itself.
  const std::string purpose = InfoText("PurposeOther", true);
  if (!purpose.empty()) Root.Set_purpose_land_reserve(purpose);
  // The node used here gets no mark for an indefinite term, hence false; its three values are set
  // directly instead of through xml_Period, which takes another type.
  const TPeriodValues period = PeriodOf(Root, false);
  // The period is the last part of the node, so returning skips nothing else. Anything added after
  // it would be lost for reserves without a period.
  if (!period.Given()) return;
  const eb::TXMLPeriodInfoType type = Root.period_type();
  if (!period.start.empty()) type.Set_start_date(period.start);
  if (!period.end.empty()) type.Set_end_date(period.end);
  if (!period.validity.empty()) type.Set_deal_validity_time(period.validity);
}

// The three texts are read once, ahead of the branches, because the states differ only in how
// strictly they treat them: establishing a land requires its type, while a change states just what
// is given.
void TInteractEntryBoundaries_v02::xml_AgriculturalLand(const eb::TXMLAgriculturalLand& Root) {
  const std::string number = InfoText("ZoneNumber", true);
  const std::string type = InfoText("AgriculturalType", false);
  const std::string restriction = InfoText("ContentRestriction", true);
  if (BoundState == 0) {
    const eb::TXMLEstablishmentAgriculturalLand branch = Root.establishment_agricultural_land();
    branch.Set_cadastral_district(District());
    branch.Set_number_agricultural_land(number);
    // Required only here. In a change an empty type is simply not written.
    CheckNotEmpty(type, "Не указан вид сельскохозяйственного угодья.");
    branch.Set_type_agricultural_land(type);
    if (!restriction.empty()) branch.Set_content_restrict_encumbrances(restriction);
    xml_BoundContoursLocation(branch.contours_location());
  } else if (BoundState == 1) {
    const eb::TXMLChangingAgriculturalLand branch = Root.changing_agricultural_land();
    branch.Set_reg_numb_border(AccountNumber("Не указан реестровый номер границы сельскохозяйственного угодья."));
    branch.Set_cadastral_district(District());
    // In a change a missing number is left out, while establishment sets the number whether or not
    // it is empty.
    if (!number.empty()) branch.Set_number_agricultural_land(number);
    if (!type.empty()) branch.Set_type_agricultural_land(type);
    if (!restriction.empty()) branch.Set_content_restrict_encumbrances(restriction);
    xml_BoundContoursLocationChange(branch.contours_location());
  }
}

// ---- shared writers ----

void TInteractEntryBoundaries_v02::xml_Locations(const TBindingNode& Root) {
  qLocations.Open();
  if (!qLocations.IsEmpty()) {
    const TBindingCollection list(Root.ChildNode("locations"));
    for (qLocations.First(); !qLocations.Eof(); qLocations.Next()) {
      // Each row becomes one address item; just the ID is passed, and the address is looked up
      // from it.
      xml_AddressCity(eb::TXMLAddressCity_AdrCi2(list.AddItem()), qLocations.FieldByName("Location_ID").AsString());
    }
  }
  qLocations.Close();
}

// The one place where the boundary kinds reach WriteAddressCity, so both connections, the window
// handle and CheckOK are supplied here rather than by each caller.
void TInteractEntryBoundaries_v02::xml_AddressCity(const eb::TXMLAddressCity_AdrCi2& Root, const std::string& ID) {
  WriteAddressCity(Root, con, conSpr, ID, Handle, CheckOK);
}

// Writes whichever parts of the period are given. Callers test Given() first, because this method
// does not decide whether the period belongs in the document.
void TInteractEntryBoundaries_v02::xml_Period(const eb::TXMLPeriod& Root, const std::string& StartDate,
                                              const std::string& EndDate, const std::string& ValidityTime,
                                              uint8_t Indefinitely) {
  if (!StartDate.empty()) Root.Set_start_date(StartDate);
  if (!EndDate.empty()) Root.Set_end_date(EndDate);
  if (!ValidityTime.empty()) Root.Set_deal_validity_time(ValidityTime);
  // Three outcomes: 0 writes false, 1 writes true, and a larger value leaves the mark out.
  if (Indefinitely <= 1) Root.Set_indefinitely(Indefinitely == 1);
}

// Zero stands for a limit not given, which is also what CheckedLimit returns for a refused one.
// Limits of 0 and 1500.5 write only a maximum, with two decimals.
void TInteractEntryBoundaries_v02::xml_LimitSize(const eb::TXMLLimitSize& Root, double pMin, double pMax) {
  if (pMin == 0 && pMax == 0) return;
  if (pMax > 0) Root.Set_max(text::FloatToFixed(pMax, 2));
  if (pMin > 0) Root.Set_min(text::FloatToFixed(pMin, 2));
}

}  // namespace zemdesk::exchange
