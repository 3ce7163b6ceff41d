// The map-plan's title: its customers with their representatives, the contractor, the approvals
// and the archive that keeps the map-plan; and the document requisites with their scans, which
// the title and the underlying documents share.
#include <functional>
#include <optional>

#include "_common/field_check.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "exchange/address_city.h"
#include "exchange/map_plan_writer.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zemdesk::exchange {

namespace {

TStoredDate Date(const db::TField& field) { return StoredDate(field, "yyyy-mm-dd"); }
std::string Trimmed(const db::TField& field) { return text::Trim(field.AsString()); }
bool NoBlob(const db::TField* field) { return field == nullptr || field->IsNull(); }

// The current row of a list as a refusal names it: ", заказчик 2".
std::string Listed(std::string_view word, const db::TQuery& rows) {
  return text::Format(", %s %d", {std::string(word), rows.RecNo()});
}

// Opens the query, runs `row` on each of its rows and closes it again, also when a row fails;
// the number of rows.
int32_t ForEachRow(db::TQuery& q, const std::function<void()>& row) {
  q.Open();
  int32_t count = 0;
  try {
    for (q.First(); !q.Eof(); q.Next(), ++count) row();
  } catch (...) {
    q.Close();
    throw;
  }
  q.Close();
  return count;
}

}  // namespace

void TInteractMapPlan::xml_Title(const TBindingNode& Root) {
  xml_Clients(Root.ChildNode("clients"));
  xml_Contractor(Root.ChildNode("contractor"));
  xml_Coordinations(Root);
  xml_InformationFund(Root.ChildNode("map_plan_Information"));
}

void TInteractMapPlan::xml_Clients(const TBindingNode& Root) {
  const TBindingCollection clients(Root);
  ForEachRow(qClients, [&] { xml_Client(clients.AddItem()); });
}

void TInteractMapPlan::xml_Client(const TBindingNode& Root) {
  Root.SetChildText("date_signing", CheckedDate(Date(qClients.FieldByName("Дата_подписания")), Root, "date_signing",
                                                Listed("заказчик", qClients), "Неправильная дата подписания: \"%s\"."));
  switch (qClients.FieldByName("Тип").AsInteger()) {
    case 0:
      xml_Fio(Root.ChildNode("information_client").ChildNode("individual"), Trimmed(qClients.FieldByName("ФЛ_Фамилия")),
              Trimmed(qClients.FieldByName("ФЛ_Имя")), Trimmed(qClients.FieldByName("ФЛ_Отчество")));
      break;
    case 1:
      xml_EntityRepresentative(Root.ChildNode("information_client").ChildNode("resident"));
      break;
    case 2:
      xml_NotResidentRepresentative(Root.ChildNode("information_client").ChildNode("not_resident"));
      break;
    case 3:
      xml_EntityRepresentative(Root.ChildNode("information_client").ChildNode("government_entity"));
      break;
    default:
      break;  // a customer of another kind has no information the schema takes
  }
}

namespace {

// The current customer's representative and his power of attorney, with the scan `image`.
TInteractMapPlan::TDocument ClientDocument(const db::TQuery& clients, const std::shared_ptr<db::TConnection>& conSpr,
                                           const db::TField* image) {
  TInteractMapPlan::TDocument doc;
  doc.code = clients.FieldByName("ОЛ_Тип_Документа").AsString();
  doc.name = LookupByCode(conSpr, "dAllDocuments", "ID", doc.code, "Content");
  doc.series = Trimmed(clients.FieldByName("ОЛ_Серия"));
  doc.number = Trimmed(clients.FieldByName("ОЛ_Номер"));
  doc.date = Date(clients.FieldByName("ОЛ_Дата_выдачи"));
  doc.issuer = Trimmed(clients.FieldByName("ОЛ_Автор"));
  doc.imageName = clients.FieldByName("ОЛ_Изображение_название").AsString();
  doc.image = image;
  return doc;
}

}  // namespace

void TInteractMapPlan::xml_EntityRepresentative(const TBindingNode& Root) {
  const std::string name = Trimmed(qClients.FieldByName("Орг_Наименование"));
  CheckNotEmpty(name, "Не указано наименование юридического лица.");
  Root.SetChildText("name", name);
  ClientRepresentative(Root);
}

void TInteractMapPlan::xml_NotResidentRepresentative(const TBindingNode& Root) {
  const std::string name = Trimmed(qClients.FieldByName("Орг_Наименование"));
  CheckNotEmpty(name, "Не указано наименование юридического лица.");
  Root.SetChildText("name", name);
  const std::string country = Trimmed(qClients.FieldByName("Орг_Страна"));
  CheckNotEmpty(country, "Не указана страна иностранного юридического лица.");
  Root.SetChildText("incorporate_country", country);
  if (qClients.FieldByName("ОЛ_Тип_Документа").AsString().empty()) {
    FailLeftOut(text::Format("Не указан документ уполномоченного представителя \"%s\".", {name}), Root,
                "authorized_representative");
    return;
  }
  ClientRepresentative(Root);
}

void TInteractMapPlan::ClientRepresentative(const TBindingNode& Root) {
  // Version "01" reads the scan with the customers; version "02" reads it for this customer only.
  db::TQuery scan(con);
  std::optional<db::TField> image;
  if (version_.clientsWithImage) {
    image.emplace(qClients.FieldByName("ОЛ_Изображение"));
  } else {
    scan.SetSQL("Select ОЛ_Изображение From Заказчики_картаплан Where ID = :ID");
    scan.SetParam("ID", qClients.FieldByName("ID").Value());
    scan.Open();
    if (!scan.IsEmpty()) image.emplace(scan.FieldByName("ОЛ_Изображение"));
  }
  xml_AuthorizedRepresentative(Root.ChildNode("authorized_representative"), Trimmed(qClients.FieldByName("ОЛ_Фамилия")),
                               Trimmed(qClients.FieldByName("ОЛ_Имя")), Trimmed(qClients.FieldByName("ОЛ_Отчество")),
                               Trimmed(qClients.FieldByName("ОЛ_Должность")),
                               ClientDocument(qClients, conSpr, image ? &*image : nullptr));
}

void TInteractMapPlan::xml_AuthorizedRepresentative(const TBindingNode& Root, const std::string& F,
                                                    const std::string& I, const std::string& O,
                                                    const std::string& App, const TDocument& doc) {
  xml_Representative(Root.ChildNode("representative"), F, I, O, App);
  if (doc.code.empty()) {
    FailLeftOut(std::string(version_.noAttorneyMessage), Root, "attorney_document");
    return;
  }
  xml_DocumentAndAttachment(Root.ChildNode("attorney_document"), doc);
}

void TInteractMapPlan::xml_Representative(const TBindingNode& Root, const std::string& F, const std::string& I,
                                          const std::string& O, const std::string& App) {
  xml_Fio(Root.ChildNode("fio"), F, I, O);
  Root.SetChildText("appointment", App);
}

void TInteractMapPlan::xml_Fio(const TBindingNode& Root, const std::string& F, const std::string& I,
                               const std::string& O) {
  CheckNotEmpty(F, "Фамилия не указана.");
  Root.SetChildText("Fio:surname", F);
  CheckNotEmpty(I, "Имя не указана.");
  Root.SetChildText("Fio:name", I);
  if (!O.empty()) Root.SetChildText("Fio:patronymic", O);
}

void TInteractMapPlan::xml_DocumentAndAttachment(const TBindingNode& Root, const TDocument& doc) {
  xml_DocumentRequisites(Root.ChildNode("Doc:document_requisites"), doc);
  if (CheckOK && NoBlob(doc.image)) {
    FailLeftOut(text::Format("Образ документа \"%s №%s от %s\" не приложен.", {doc.name, doc.number, doc.date.text}), Root,
                "attachment_pdf");
  }
  if (NoBlob(doc.image)) return;  // no scan, no attachment element
  const std::string file =
      doc.imageName.empty() ? DocumentFileName(doc.name, doc.series, doc.number, doc.date.text) : doc.imageName;
  xml_AttachmentPDF(Root.ChildNode("Doc:attachment_pdf"), file, doc.image, doc.signature);
}

void TInteractMapPlan::xml_DocumentRequisites(const TBindingNode& Root, const TDocument& doc) {
  if (CheckOK && doc.code.empty()) Refuse(text::Format("Не указан тип документа \"%s\".", {doc.name}), doc.code);
  Root.SetChildText("Doc:document_code", doc.code);
  if (!doc.name.empty()) Root.SetChildText("Doc:document_name", doc.name);
  if (!doc.series.empty()) Root.SetChildText("Doc:document_series", doc.series);
  if (CheckOK && doc.number.empty()) Refuse("Не указан номер документа.", doc.number);
  Root.SetChildText("Doc:document_number", doc.number);
  const std::string date =
      CheckedDate(doc.date, Root, "document_date", text::Format(" документа \"%s №%s\"", {doc.name, doc.number}));
  if (CheckOK && !RegexFinds(date, kDatePattern)) {
    Refuse(text::Format("Неправильная дата документа документа \"%s №%s от %s\".", {doc.name, doc.number, date}),
           date);
  }
  Root.SetChildText("Doc:document_date", date);
  if (CheckOK && doc.issuer.empty()) {
    Refuse(text::Format("Не указан автор документа \"%s №%s от %s\".", {doc.name, doc.number, date}), doc.issuer);
  }
  Root.SetChildText("Doc:document_issuer", doc.issuer);
}

void TInteractMapPlan::xml_AttachmentPDF(const TBindingNode& Root, const std::string& pName, const db::TField* pImg,
                                         const db::TField* pSgn) {
  if (NoBlob(pImg)) return;
  Root.SetChildText("Doc:kind", "01");
  std::string name = pName;
  if (name.empty()) name = text::Format("Документ_%d.pdf", {++DocIdx});
  // A name already taken in the package gets a suffix: the element names the file written.
  const std::string written = SaveAttachment(name, pImg);
  Root.SetChildText("Doc:name", written);
  SaveSignature(written, pSgn);
}

void TInteractMapPlan::xml_Contractor(const TBindingNode& Root) {
  Root.SetChildText("date_drawing",
                    CheckedDate(InfoDate("DateDrawing"), Root, "date_drawing", "", "Неправильная дата подписания документа."));
  xml_InformationContractor(Root.ChildNode("information_contractor"));
}

void TInteractMapPlan::xml_InformationContractor(const TBindingNode& Root) {
  switch (qInfo.FieldByName("Исполнитель_Тип").AsInteger()) {
    case 0:
      xml_CadastralEngineer(Root.ChildNode("cadastral_engineer"));
      break;
    case 1:
      xml_ContactsIndividual(Root.ChildNode("individual_entrepreneur"), InfoText("КИ_Фамилия", true),
                             InfoText("КИ_Имя", true), InfoText("КИ_Отчество", true), InfoText("КИ_ИНН", true),
                             InfoText("КИ_Телефон", true), InfoText("КИ_EMail", true));
      break;
    case 2:
      if (InfoText("Орг_Наименование", true).empty()) {
        FailLeftOut("Не указано наименование юридического лица исполнителя.", Root, "legal_entity");
      } else {
        xml_ContactsLegalEntityRepresentative(Root.ChildNode("legal_entity"));
      }
      break;
    default:
      break;
  }
}

void TInteractMapPlan::xml_CadastralEngineer(const TBindingNode& Root) {
  const std::string phone = InfoText("КИ_Телефон", true), email = InfoText("КИ_EMail", true);
  xml_ContactsIndividual(Root.ChildNode("contact_cadastral_engineer"), InfoText("КИ_Фамилия", true),
                         InfoText("КИ_Имя", true), InfoText("КИ_Отчество", true), InfoText("КИ_ИНН", true), phone,
                         email);
  const std::string number = InfoText("КИ_Номер", true);
  CheckNotEmpty(number, "Не указан номер квалификационного аттестата кадастрового инженера.");
  Root.SetChildText("cadastral_engineer_attest_number", number);
  const std::string snils = InfoText("КИ_СНИЛС", true);
  Check(snils, "^\\d{11}$",
        "Неправильный СНИЛС кадастрового инженера: \"%s\"\r\n\r\nСНИЛС должен состоять из 11 цифр (только цифры без "
        "пробелов и дефисов).");
  Root.SetChildText("cadastral_engineer_snils", snils);
  const std::string sro = InfoText("КИ_СРО", true);
  CheckNotEmpty(sro,
                "Не указано наименование саморегулируемой организации кадастровых инженеров, членом которой является "
                "кадастровый инженер.");
  Root.SetChildText("self_regulatory_organization", sro);
  // The engineer's organisation, reached by the engineer's telephone and e-mail.
  xml_ContactsLegalEntity(Root.ChildNode("contact_legal_entity"), InfoText("КИ_Организация", true),
                          InfoText("КИ_Организация_ОГРН", true), phone, email, true);
}

void TInteractMapPlan::xml_ContactsIndividual(const TBindingNode& Root, const std::string& F, const std::string& I,
                                              const std::string& O, const std::string& pInn,
                                              const std::string& pPhone, const std::string& pEmail) {
  xml_Fio(Root.ChildNode("fio"), F, I, O);
  Check(pInn, "^\\d{12}$", "Неправильный ИНН кадастрового инженера: \"%s\"\r\n\r\nИНН должен  состоять из 12 цифр.");
  Root.SetChildText("inn", pInn);
  CheckNotEmpty(pPhone, "Не указан номер телефона кадастрового инженера.");
  Root.SetChildText("telefon", pPhone);
  CheckNotEmpty(pEmail, "Не указан E-mail кадастрового инженера.");
  Root.SetChildText("mailing_addess", pEmail);
}

void TInteractMapPlan::xml_ContactsLegalEntity(const TBindingNode& Root, const std::string& pOrgName,
                                               const std::string& pOrgOgrn, const std::string& pPhone,
                                               const std::string& pAddr, bool ofEngineer) {
  const auto contact = [&](const std::string& value, std::string_view message) {
    if (!value.empty()) return;
    if (ofEngineer) {
      Retell(value);
    } else {
      Refuse(std::string(message), value);
    }
  };
  CheckNotEmpty(pOrgName, "Не указано название организации.");
  Root.SetChildText("org_name", pOrgName);
  Check(pOrgOgrn, "^[125]{1}\\d{12}$", "Неправильный ОГРН юридического лица: \"%s\".");
  Root.SetChildText("ogrn", pOrgOgrn);
  contact(pPhone, "Не указан номер телефона организации.");
  Root.SetChildText("telefon", pPhone);
  contact(pAddr, "Не указан почтовый адрес организации.");
  Root.SetChildText("mailing_addess", pAddr);
}

void TInteractMapPlan::xml_ContactsLegalEntityRepresentative(const TBindingNode& Root) {
  xml_ContactsLegalEntity(Root.ChildNode("contact_legal_entity"), InfoText("Орг_Наименование", true),
                          InfoText("Орг_ОГРН", true), InfoText("Орг_Телефон", true), InfoText("Орг_Адрес", true));
  const std::string F = InfoText("Орг_ОЛ_Фамилия", true);
  if (F.empty()) {
    FailLeftOut(std::string(version_.noRepresentativeMessage), Root, "authorized_representative");
    return;
  }
  TDocument doc;
  doc.code = InfoText("Орг_ОЛ_Тип_Документа", false);
  doc.name = LookupByCode(conSpr, "dAllDocuments", "ID", doc.code, "Content");
  doc.series = InfoText("Орг_ОЛ_Серия", true);
  doc.number = InfoText("Орг_ОЛ_Номер", true);
  doc.date = InfoDate("Орг_ОЛ_Дата_выдачи");
  doc.issuer = InfoText("Орг_ОЛ_Автор", true);
  doc.imageName = InfoText("Орг_ОЛ_Изображение_название", false);
  const db::TField image = qInfo.FieldByName("Орг_ОЛ_Изображение");
  doc.image = &image;
  xml_AuthorizedRepresentative(Root.ChildNode("authorized_representative"), F, InfoText("Орг_ОЛ_Имя", true),
                               InfoText("Орг_ОЛ_Отчество", true), InfoText("Орг_ОЛ_Должность", true), doc);
}

void TInteractMapPlan::xml_Coordinations(const TBindingNode& Root) {
  const TBindingCollection coordinations(Root.ChildNode("coordinations"));
  if (ForEachRow(qAgrees, [&] { xml_Coordination(coordinations.AddItem()); }) == 0) {
    FailLeftOut("Не указаны Сведения о согласованиях карты (плана) объекта землеустройства.", coordinations,
                "coordination");
  }
}

void TInteractMapPlan::xml_Coordination(const TBindingNode& Root) {
  auto field = [&](const char* column) { return qAgrees.FieldByName(column); };
  switch (field("Вид_согласования").AsInteger()) {
    case 0:
      xml_CoordinationTitle(Root.ChildNode("coordination_title"), NormalizeText(field("Согласование_Организация").AsString()),
                            Date(field("Дата_подписания")), Trimmed(field("Согласование_ОЛ_Фамилия")),
                            Trimmed(field("Согласование_ОЛ_Имя")), Trimmed(field("Согласование_ОЛ_Отчество")),
                            Trimmed(field("Согласование_ОЛ_Должность")));
      break;
    case 1: {
      TDocument doc;
      doc.code = field("Тип_Документа").AsString();
      doc.name = field("Наименование_документа").AsString();
      if (doc.name.empty()) doc.name = LookupByCode(conSpr, "dAllDocuments", "ID", doc.code, "Content");
      doc.series = field("Серия").AsString();
      doc.number = field("Номер").AsString();
      doc.date = Date(field("Дата_выдачи"));
      doc.issuer = field("Автор").AsString();
      xml_DocumentRequisites(Root.ChildNode("letterhead_document"), doc);
      // The letter's scan travels with the package although no element names it.
      const db::TField image = field("Изображение");
      if (!image.IsNull()) {
        std::string file = field("Изображение_название").AsString();
        if (file.empty()) file = DocumentFileName(doc.name, doc.series, doc.number, doc.date.text);
        SaveAttachment(file, &image);
      }
      break;
    }
    default:
      break;  // an approval of another kind stays empty
  }
}

void TInteractMapPlan::xml_CoordinationTitle(const TBindingNode& Root, const std::string& pName,
                                             const TStoredDate& pDate, const std::string& F, const std::string& I,
                                             const std::string& O, const std::string& App) {
  CheckNotEmpty(pName, "Не указано Наименование органа (организации) согласования карты-плана.");
  Root.SetChildText("name", pName);
  const std::string date = CheckedDate(pDate, Root, "date_coordination", Listed("орган согласования", qAgrees));
  if (pDate.isDate) CheckNotEmpty(date, "Не указана дата согласования карты-плана.");
  Root.SetChildText("date_coordination", date);
  xml_Representative(Root.ChildNode("representative"), F, I, O, App);
}

void TInteractMapPlan::xml_InformationFund(const TBindingNode& Root) {
  const std::string number = InfoText("Хранение_Номер", false);
  CheckNotEmpty(number, "Регистрационный номер передачи карты(плана) не указан.");
  Root.SetChildText("number_reg", number);
  Root.SetChildText("date_reg", CheckedDate(InfoDate("Хранение_Дата_передачи"), Root, "date_reg", "",
                                            "Неправильная дата передачи карты-плана: \"%s\"."));
  const std::string archive = NormalizeText(InfoText("Хранение_Организация", false));
  CheckNotEmpty(archive, "Наименование органа(организации), осуществляющего хранение не указано.");
  Root.SetChildText("name_archive", archive);
}

}  // namespace zemdesk::exchange
