// The boundary plan's general data: the title page from the plan's title row and its first
// customer.
#include <optional>
#include <string>

#include "_common/log.h"
#include "_common/project_lookups.h"
#include "boundary_plan/mp_xml_refusals.h"
#include "boundary_plan/plan_dates.h"
#include "boundary_plan/plan_parts.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_sections.h"
#include "reports/printed_values.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

// The log line and LoadPart both receive this text as it stands, with its "%s" not yet filled in.
constexpr std::string_view kTitleTemplate = "%sОтчеты\\Межевой план\\01 - Общие сведения о кадастровых работах.xml";

using boundary_plan::FieldText;

// "%s %s %s" of the three columns, trimmed.
std::string FullName(const db::TDataSet& ds, std::string_view family, std::string_view first,
                     std::string_view patronymic) {
  // Trim works on the ends only: without a patronymic the trailing space goes, and three empty
  // columns give an empty string, not two spaces.
  return text::Trim(text::Format("%s %s %s", {FieldText(ds, family), FieldText(ds, first), FieldText(ds, patronymic)}));
}

// A date column of the plan's title row as "\"5\" марта 2024"; empty when there is none. `key` is
// the node of the exchange file the column fills, which names its field.
std::string QuotedDate(const db::TDataSet& ds, std::string_view name, std::string_view key) {
  const std::optional<text::TDateTime> day = PrintedDay(ds.FieldByName(name), boundary_plan::PlanFieldWords(key));
  // A missing day stays an empty string, without quotes or suffix: mpTitle tests for that and
  // passes it on so that the default text can be used.
  return day ? boundary_plan::QuotedDayDate(*day) : std::string();
}

// The identity document of a person customer: its name (or its kind's), series, number, date
// and issuing body; empty when there is no such document.
std::string IdentityDocumentText(db::TDataSet& q, const TConnectionPtr& conSpr, const std::string& documentId) {
  // The dataset must really be a TQuery, otherwise the reference cast throws std::bad_cast. It is
  // borrowed as a work area: whatever it held is closed and its SQL replaced.
  auto& query = dynamic_cast<db::TQuery&>(q);
  query.Close();
  query.SetSQL(kDocumentRowSql);
  query.SetParam("ID", db::TValue(documentId));
  query.Open();
  // Closes the borrowed query on every way out after Open: the early return for a missing
  // document, the normal end and an exception.
  struct TClose {
    db::TQuery& q;
    ~TClose() { q.Close(); }
  } close{query};
  if (query.IsEmpty()) return {};
  std::string out = text::Trim(FieldText(query, "NameDoc"));
  // The name stored in the row wins; the reference table is asked by Code_Document only when that
  // name is blank.
  if (out.empty()) {
    out = text::Trim(LookupByCode(conSpr, "dAllDocuments_05", "ID", FieldText(query, "Code_Document"), "Content"));
  }
  // Each piece is joined with a space and the whole trimmed again, so a missing name or series
  // leaves no stray space. "Паспорт", series "07 05", number "123456", a date of 5 March 2019 and
  // the issuer "ОВД" grow into "Паспорт 07 05 №123456 выдан 05.03.2019 ОВД".
  out = text::Trim(out + " " + FieldText(query, "Series"));
  const std::string number = FieldText(query, "Number");
  if (!number.empty()) out = text::Trim(out + " №" + number);
  const db::TField date = query.FieldByName("DateDoc");
  // The issuing body belongs to the date phrase, so it is printed only together with a date.
  if (!date.IsNull()) {
    const std::string issued = PrintedDate(date, "dd.mm.yyyy", boundary_plan::PlanFieldWords("Person/Document/Date"));
    out = text::Trim(out + " выдан " + issued + " " + FieldText(query, "IssueOrgan"));
  }
  return out;
}

}  // namespace

// Reads tabTitle at its current row, moves qClients to its first row and uses q as scratch for the
// identity document, so a caller must not count on the position of qClients or the contents of q
// afterwards.
void TReport::mpTitle(db::TDataSet& tabTitle, db::TDataSet& qClients, db::TDataSet& q) {
  RunBuilder("mpTitle", 0, [&] {
    AppendLogLine(AppPath, kKindZemdesk, kTitleTemplate);
    std::unique_ptr<TXmlReport> part = LoadPart(kTitleTemplate);
    const auto param = [&](std::string_view name, const std::string& value, std::string_view def = "-") {
      part->InsertXMLParam(part->Body, name, value, def);
    };
    const xml::TXmlNode firstTable = part->Body.SelectSingleNode("w:tbl");
    if (firstTable) reports::MarkSection(*part, firstTable, "", "TITLE");

    const std::string built = QuotedDate(tabTitle, "Дата_подготовки", "GeneralCadastralWorks/@DateCadastral");
    // The suffix is added to a real date only; a lone "г." would no longer be empty and would keep
    // the default "-" from being used.
    param("%built_date", built.empty() ? built : built + "г.");
    param("%cause", FieldText(tabTitle, "Описание_КР"));

    qClients.First();
    const std::string none;
    // Each of the three customer lambdas runs whatever the customer is, with `filled` choosing
    // between the columns and an empty value. The columns are read, and the document query is run,
    // only when `filled` is true, so an empty qClients is never read.
    const auto person = [&](bool filled) {
      param("%cust_fl", filled ? FullName(qClients, "Person_FamilyName", "Person_FirstName", "Person_Patronymic") : none);
      param("%cust_fl_snils", filled ? FieldText(qClients, "Person_SNILS") : none);
      param("%cust_fl_ogrnip", filled ? FieldText(qClients, "Person_OGRNIP") : none);
      param("%cust_fl_inn", filled ? FieldText(qClients, "Person_INN") : none);
      param("%cust_fl_doc",
            filled ? IdentityDocumentText(q, conSpr, FieldText(qClients, "Person_Document_ID")) : none);
    };
    const auto organisation = [&](bool filled) {
      param("%cust_org", filled ? FieldText(qClients, "Organization_Name") : none);
      param("%cust_org_ogrn", filled ? FieldText(qClients, "Organization_OGRN") : none);
      param("%cust_org_inn", filled ? FieldText(qClients, "Organization_INN") : none);
    };
    const auto foreign = [&](bool filled) {
      param("%cust_org_foreign", filled ? FieldText(qClients, "Organization_Name") : none);
      param("%cust_country", filled ? FieldText(qClients, "Organization_Country") : none);
    };
    // Without a customer of a known kind every customer row shows "-": a placeholder left in
    // the text would be printed as it stands.
    const int clientType = qClients.IsEmpty() ? -1 : qClients.FieldByName("Client_Type").AsInteger();
    // -1 stands for no customer and matches none of the three tests. With type 3, for example, the
    // person and organisation rows get empty values and only the foreign rows are filled; types 1
    // and 2 share the organisation rows.
    person(clientType == 0);
    organisation(clientType == 1 || clientType == 2);
    foreign(clientType == 3);

    param("%cad_fio", FullName(tabTitle, "КИ_Фамилия", "КИ_Имя", "КИ_Отчество"));
    // Only the first entry spells out std::pair: the list's element type is deduced from it and
    // the other braces convert to it.
    for (const auto& [name, column] : {std::pair{"%cad_ogrnip", "КИ_ОГРНИП"}, {"%cad_sro_no", "КИ_СРО_Номер"},
                                       {"%cad_sro", "КИ_СРО"}, {"%cad_snils", "КИ_СНИЛС"}, {"%cad_phone", "КИ_Телефон"},
                                       {"%cad_addr", "КИ_Адрес"}, {"%cad_email", "КИ_EMail"}}) {
      param(name, FieldText(tabTitle, column));
    }
    // A missing date here gets a blank date line instead of the usual "-".
    param("%cad_sro_date", QuotedDate(tabTitle, "КИ_СРО_Дата", "Contractor/DateEntering"),
          "\"    \"                  20   ");
    std::string organisationText = FieldText(tabTitle, "КИ_Организация");
    const std::string organisationAddress = FieldText(tabTitle, "КИ_Организация_Адрес");
    if (!organisationAddress.empty()) organisationText += ", " + organisationAddress;
    param("%cad_org", organisationText);

    param("%dog_type", FieldText(tabTitle, "Тип_договора"), "Договор");
    param("%dog_no", FieldText(tabTitle, "Номер_договора"), "б/н");
    param("%dog_date", QuotedDate(tabTitle, "Дата_договора", "AgreementCadWork/DateAgreement"),
          "\"__\" _____________20__ ");
    // Comes last because `part` is owned by this lambda and destroyed at its end: every
    // placeholder has to be filled before the part is handed on.
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
