// The general sections of the exchange file: the package by the kind of plan, the cadastral
// works with the engineer and the customers, the engineer's conclusion and the scans.
#include "_common/gis/map_info.h"
#include "_common/text_routines.h"
#include "boundary_plan/mp_xml_form.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk {

namespace {

// Pattern handed to StoredDate for the three dates written here, giving year, month and day in the
// order an XML date needs.
constexpr const char* kDate = "yyyy-mm-dd";
// Joined to the end of messages that already hold one %s for the rejected value, so this text
// should bring no placeholder of its own.
constexpr const char* kSnilsMessage = "СНИЛС должен состоять из 11 цифр (только цифры без пробелов и дефисов).";
constexpr const char* kOgrnipMessage = "ОГРНИП должен состоять из 15 цифр, первая цифра 3.";

// Trimming here means that a field holding only spaces counts as empty in the tests that follow.
std::string Trimmed(const db::TDataSet& data, std::string_view column) {
  return text::Trim(data.FieldByName(column).AsString());
}

// What the package holds for a kind of plan.
enum class TPackageContent { None, FormParcels, FormSubParcels, SpecifyParcels };

// The one mapping from kind to content, used both by HasPackageContent and by WritePackage, so the
// question and the writing cannot disagree. Kinds 1 to 7 form parcels, 10 forms parts, 20 and 21
// specify parcels; 8, for example, falls through to None.
TPackageContent PackageContent(int64_t kind) {
  if (kind >= 1 && kind <= 7) return TPackageContent::FormParcels;
  if (kind == 10) return TPackageContent::FormSubParcels;
  if (kind == 20 || kind == 21) return TPackageContent::SpecifyParcels;
  return TPackageContent::None;
}

}  // namespace

bool TfmMPXml::HasPackageContent(int64_t kind) { return PackageContent(kind) != TPackageContent::None; }

// The Package element is added before the kind is looked at, so a kind without content leaves it
// empty. HasPackageContent answers beforehand whether that would happen.
void TfmMPXml::WritePackage(TXmlNode root) {
  const TXmlNode package = Add(root, "Package");
  switch (PackageContent(MPKind)) {
    case TPackageContent::FormParcels:
      WriteFormParcels(package);
      break;
    case TPackageContent::FormSubParcels:
      WriteFormSubParcels(package);
      break;
    case TPackageContent::SpecifyParcels:
      // Kinds 20 and 21 share this branch, so the kind is passed on for the callee to tell them
      // apart.
      WriteSpecifyParcels(package, MPKind, false);
      break;
    case TPackageContent::None:
      break;
  }
}

// The children are added in the order of the calls: contractor, reason, clients. Moving a call
// moves its element in the file.
void TfmMPXml::WriteGeneralCadastralWorks(TXmlNode root) {
  const TXmlNode works = Add(root, "GeneralCadastralWorks");
  // WriteContractor reads the same table without moving its cursor, so the table must stand on its
  // first record before that call.
  tabMP->First();
  // The path begins with @ because this date becomes an attribute. The dates in WriteContractor
  // become elements and are named without it.
  Attr(works, "DateCadastral",
       CheckedDate(StoredDate(tabMP->FieldByName("Дата_подготовки"), kDate), works, "@DateCadastral",
                   "Не указана дата завершения кадастровых работ."));
  WriteContractor(works);
  // The text is trimmed and normalized before the test, so a description made of blanks is
  // reported as missing.
  const std::string reason = NormalizeText(Trimmed(*tabMP, "Описание_КР"));
  if (reason.empty()) Fail("Вид кадастровых работ не указан.");
  AddText(works, "Reason", reason);
  WriteClients(works);
}

// Works on the current record of tabMP. Only the OGRNIP and the employing organization may be
// absent without a message; the other values read here are either tested for being empty or held
// against a pattern.
void TfmMPXml::WriteContractor(TXmlNode works) {
  const db::TTable& t = *tabMP;
  const TXmlNode contractor = Add(works, "Contractor");
  WritePersonName(contractor, Trimmed(t, "КИ_Фамилия"), Trimmed(t, "КИ_Имя"), t.FieldByName("КИ_Отчество").AsString());
  const std::string ogrnip = Trimmed(t, "КИ_ОГРНИП");
  if (!ogrnip.empty()) {
    // The pattern is a 3 followed by 14 digits, which makes the 15 digits the message speaks of.
    Check(ogrnip, "^[3]{1}\\d{14}$",
          std::string("Неправильный ОГРНИП кадастрового инженера: \"%s\"\r\n\r\n") + kOgrnipMessage);
    AddText(contractor, "OGRNIP", ogrnip);
  }
  const std::string snils = Trimmed(t, "КИ_СНИЛС");
  // An empty string does not fit eleven digits either, so no separate test for a missing number
  // stands before this check.
  Check(snils, "^\\d{11}$", std::string("Неправильный СНИЛС кадастрового инженера: \"%s\"\r\n\r\n") + kSnilsMessage);
  AddText(contractor, "SNILS", snils);
  // Reports an empty value with the message of that field and then adds the element. The lambda
  // holds contractor by reference, so it serves only inside this call; agreementPart below does
  // the same for the agreement element.
  const auto required = [&](std::string_view tag, const std::string& value, const char* message) {
    if (value.empty()) Fail(message);
    AddText(contractor, tag, value);
  };
  required("CadastralEngineerRegistryNumber", Trimmed(t, "КИ_СРО_Номер"),
           "Не указан уникальный реестрвый номер в реестре саморегулируемой организации кадастровых инженеров.");
  // CheckedDate runs before AddText, when the DateEntering element does not exist yet. That is why
  // it is given the parent and the name of the element instead of the element itself.
  AddText(contractor, "DateEntering",
          CheckedDate(StoredDate(t.FieldByName("КИ_СРО_Дата"), kDate), contractor, "DateEntering",
                      "Не указана дата внесения сведений о физическом лице в реестр саморегулируемой организации "
                      "кадастровых инженеров."));
  required("Telephone", Trimmed(t, "КИ_Телефон"), "Не указан контактный телефон кадастрового инженера.");
  required("Address", NormalizeText(Trimmed(t, "КИ_Адрес")), "Не указан адрес кадастрового инженера.");
  const std::string email = Trimmed(t, "КИ_EMail");
  // A missing address and a malformed one get different messages, so the pattern is applied only
  // when there is something to test.
  if (email.empty()) {
    Fail("Не указан адрес электронной почты кадастрового инженера.");
  } else {
    Check(email, "[0-9a-zA-Z_.\\-]{2,50}[@]{1}[0-9a-zA-Z_./-]{2,50}[.]{1}[a-zA-Z]{2,5}",
          "Неправильный адрес электронной почты кадастрового инженера: \"%s\".");
  }
  AddText(contractor, "Email", email);
  const std::string organization = NormalizeText(Trimmed(t, "КИ_Организация"));
  // The employer is optional as a whole, but once its name is given its address becomes required.
  // An address without a name is not read at all.
  if (!organization.empty()) {
    const TXmlNode org = Add(contractor, "Organization");
    AddText(org, "Name", organization);
    const std::string address = NormalizeText(Trimmed(t, "КИ_Организация_адрес"));
    if (address.empty()) Fail("Не указан адрес юридического лица, работником которого является кадастровый инженер.");
    AddText(org, "AddressOrganization", address);
  }
  required("SelfRegulatoryOrganization", Trimmed(t, "КИ_СРО"),
           "Не указано наименование саморегулируемой организации кадастровых инженеров, членом которой является "
           "кадастровый инженер.");
  const TXmlNode agreement = Add(contractor, "AgreementCadWork");
  const auto agreementPart = [&](std::string_view tag, const std::string& value, const char* message) {
    if (value.empty()) Fail(message);
    AddText(agreement, tag, value);
  };
  agreementPart("Name", Trimmed(t, "Тип_договора"), "Не указано наименование документа о выполении кадастровых работ.");
  agreementPart("NumberAgreement", Trimmed(t, "Номер_договора"),
                "Не указан номер документа о выполении кадастровых работ.");
  AddText(agreement, "DateAgreement",
          CheckedDate(StoredDate(t.FieldByName("Дата_договора"), kDate), agreement, "DateAgreement",
                      "Не указана дата документа о выполении кадастровых работ."));
}

// Trims the parts itself, so callers may pass fields as they are stored. An empty patronymic gives
// no element, while family and first name are written in any case.
void TfmMPXml::WritePersonName(TXmlNode node, std::string_view family, std::string_view first,
                               std::string_view patronymic) {
  AddText(node, "FamilyName", text::Trim(family));
  AddText(node, "FirstName", text::Trim(first));
  if (!patronymic.empty()) AddText(node, "Patronymic", text::Trim(patronymic));
}

// Writes one Client element for each row of qClients. The query is not opened here, so it must
// already be open with the customers of this plan.
void TfmMPXml::WriteClients(TXmlNode works) {
  const TXmlNode clients = Add(works, "Clients");
  db::TQuery& c = *qClients;
  // The register takes no works without a customer.
  if (c.IsEmpty()) Fail("Не указаны заказчики кадастровых работ.");
  // Among several customers a message names the customer by its place in the list.
  const bool several = c.RecordCount() > 1;
  for (c.First(); !c.Eof(); c.Next()) {
    // Built once per row and spliced into the messages below before the rejected value is filled
    // in. With a single customer it carries no number.
    const std::string of = several ? text::Format("заказчика %d", {c.RecNo()}) : std::string("заказчика");
    const TXmlNode client = Add(clients, "Client");
    const int64_t type = c.FieldByName("Client_Type").AsInteger();
    if (type == 0) {
      TXmlNode person = Add(client, "Person");
      WritePersonName(person, c.FieldByName("Person_FamilyName").AsString(),
                      c.FieldByName("Person_FirstName").AsString(), c.FieldByName("Person_Patronymic").AsString());
      const std::string snils = Trimmed(c, "Person_SNILS");
      // The SNILS takes the place of the identity document: the document is written only for a
      // person who has no SNILS.
      if (snils.empty()) {
        WriteDocumentById(person, "Document", c.FieldByName("Person_Document_ID").AsString(), false, false, false);
      } else {
        Check(snils, "^\\d{11}$",
              "Неправильный СНИЛС " + of + " (физ. лица): \"%s\"\r\n\r\n" + kSnilsMessage);
        AddText(person, "SNILS", snils);
      }
      const std::string inn = Trimmed(c, "Person_INN");
      if (!inn.empty()) {
        // A person's INN has 12 digits and an organization's has 10, so the two branches need
        // separate patterns.
        Check(inn, "^\\d{12}$",
              "Неправильный ИНН " + of + " (физ. лица): \"%s\"\r\n\r\nИНН физ. лица должен состоять из 12 цифр (только "
              "цифры без пробелов и дефисов).");
        AddText(person, "INN", inn);
      }
      const std::string ogrnip = Trimmed(c, "Person_OGRNIP");
      if (!ogrnip.empty()) {
        Check(ogrnip, "^[3]{1}\\d{14}$",
              "Неправильный ОГРНИП " + of + " (физ. лица): \"%s\"\r\n\r\n" + kOgrnipMessage);
        AddText(person, "OGRNIP", ogrnip);
      }
    } else if (type >= 1 && type <= 3) {
      // Indexed by type less one: 1 gives Organization, 2 Governance, 3 ForeignOrganization. The
      // condition of this branch keeps the index within 0 to 2, so a new type needs both a tag
      // here and a wider condition.
      static constexpr const char* kTags[] = {"Organization", "Governance", "ForeignOrganization"};
      const TXmlNode org = Add(client, kTags[type - 1]);
      const std::string name = NormalizeText(c.FieldByName("Organization_Name").AsString());
      if (name.empty()) Fail("Не указано наименование " + of + " (юр. лица).");
      AddText(org, "Name", name);
      const std::string inn = Trimmed(c, "Organization_INN");
      Check(inn, "^\\d{10}$",
            "Неправильный ИНН " + of + " (юр. лица): \"%s\"\r\n\r\nИНН юридического лица должен состоять из 10 цифр "
            "(только цифры без пробелов и дефисов).");
      AddText(org, "INN", inn);
      // Types 1 and 2 are identified by their OGRN. Type 3, the foreign organization, gives its
      // country of registration instead.
      if (type < 3) {
        const std::string ogrn = Trimmed(c, "Organization_OGRN");
        // One leading digit out of 1, 2 and 5 and then 12 more make up the 13 digits.
        Check(ogrn, "^[125]{1}\\d{12}$",
              "Неправильный ОГРН " + of + " (юр. лица): \"%s\"\r\n\r\nОГРН юридического лица должен состоять из 13 "
              "цифр (только цифры без пробелов и дефисов).");
        AddText(org, "OGRN", ogrn);
      } else {
        const std::string country = c.FieldByName("Organization_Country").AsString();
        if (country.empty()) Fail("Не указано наименование страны регистрации (инкорпорации) " + of + " (юр. лица).");
        AddText(org, "Country", country);
      }
    }
  }
}

// Sets the table to its first record itself, so it does not depend on which section was written
// before. Control characters become spaces before the trimming, so a conclusion made only of line
// breaks ends up empty and gives no element.
void TfmMPXml::WriteConclusion(TXmlNode root) {
  tabMP->First();
  const std::string conclusion =
      NormalizeText(text::Trim(ReplaceControlChars(tabMP->FieldByName("Заключение_КИ").AsString(), " ")));
  if (!conclusion.empty()) AddText(root, "Conclusion", conclusion);
}

// Both queries go through the shared scratch query q, so the count has to be read before the
// second one replaces it. The element goes directly under root, and its tag also serves as the
// prefix of the saved file name.
void TfmMPXml::WriteFirstFileOnly(TXmlNode root, std::string_view table, std::string_view tag,
                                  std::string_view files) {
  // The table is one of the fixed attachment tables, never outside text.
  if (OpenScratch(text::Format("Select Count(*) From %s", {table}))) {
    const int64_t count = q->Field(0).AsInteger();
    if (count > 1) {
      Fail(text::Format("Прикреплено файлов %s: %d. В xml-файл включается только первый из них.", {files, count}));
    }
  }
  // Ordering by ID makes the choice repeatable: of several files the one with the lowest ID is
  // taken.
  if (OpenScratch(text::Format("Select top 1 * From %s Order By ID", {table}))) WriteAppliedFileRows(root, *q, tag, tag);
  q->Close();
}

void TfmMPXml::WriteSchemeGeodesicPlotting(TXmlNode root) {
  WriteFirstFileOnly(root, "Scheme_Geodesic", "SchemeGeodesicPlotting", "схемы геодезических построений");
}

void TfmMPXml::WriteSchemeDisposition(TXmlNode root) {
  WriteFirstFileOnly(root, "Scheme_Disposition", "SchemeDisposition", "схемы расположения земельных участков");
}

// The wrapper element is added only once the query has opened with a result, so a plan without
// drawings gets a message and no empty wrapper.
void TfmMPXml::WriteDiagramParcelsSubParcels(TXmlNode root) {
  if (OpenScratch("Select * From Diagram_Parcels")) {
    WriteAppliedFileRows(Add(root, "DiagramParcelsSubParcels"), *q, "AppliedFile", "DiagramParcelsSubParcels");
  } else {
    Fail("Нет прикрепленных сканов чертежа земельных участков и их частей.");
  }
  q->Close();
}

// Unlike the parcel drawing, this document is optional: without it neither an element nor a
// message is produced.
void TfmMPXml::WriteAgreementDocument(TXmlNode root) {
  if (OpenScratch("Select * From Agreement_Document")) {
    WriteAppliedFileRows(Add(root, "AgreementDocument"), *q, "AppliedFile", "AgreementDocument");
  }
  q->Close();
}

// Every saved file gets its own element naming it (one element for all rows named only the
// last file, while the others were packed but named nowhere).
void TfmMPXml::WriteAppliedFileRows(TXmlNode parent, db::TQuery& rows, std::string_view tag, std::string_view prefix) {
  // Counts only rows that hold a file, because a row without one is skipped before the increment.
  // Of three rows with the second empty, the files are requested with the numbers 1 and 2, leaving
  // no gap.
  int32_t n = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const db::TField file = rows.FieldByName("File_Obj");
    if (file.IsNull()) {
      Fail(text::Format("Нет образа файла \"%s\".", {rows.FieldByName("File_Name").AsString()}));
      continue;
    }
    ++n;
    // The file is saved first, because the Name attribute is made from the name SaveAttachment
    // returns and not from the one requested.
    const std::string name =
        SaveAttachment(text::Format("%s_%d.%s", {prefix, n, rows.FieldByName("File_Kind").AsString()}), file);
    const TXmlNode element = Add(parent, tag);
    Attr(element, "Kind", "01");
    Attr(element, "Name", AttachmentName(name));
  }
}

}  // namespace zemdesk
