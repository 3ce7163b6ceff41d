// The map-plan's title page and contents. What a section fills before its tables are touched (the
// headings by object kind) is not guarded: an error there reaches the report driver. From the
// first table on, an error is the section's own: shown, the document cancelled, nothing appended.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "_common/project_lookups.h"
#include "exchange/boundary_captions.h"
#include "land_management/map_plan_parts.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/basic_data.h"
#include "reports/document_sections.h"
#include "reports/printed_values.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace lm = land_management;

namespace {

// "%target_type" in the page headers, elsewhere in the title, and "%target_type1".
struct TTitleTexts {
  const char* header;
  const char* body;
  const char* body1;
};
// Indexed by the kind that ReadObjectKind returns, in kpTitle and kpContent alike. The order of
// the rows therefore carries meaning: a new kind needs its row at its own number, and swapping two
// rows would print the wrong wording without any error.
constexpr TTitleTexts kTitleTexts[] = {
    {"зоны с особыми условиями использования территорий (далее - ЗОУИТ)", "описания местоположения границ ЗОУИТ",
     "описание местоположения границ ЗОУИТ"},
    {"объекта, местоположение границ которого описано (далее - объект)", "описания местоположения границ объекта",
     "описание местоположения границ объекта"},
    {"объекта землеустройства", "карты (плана) объекта землеустройства", "карту (план) объекта землеустройства"},
};

// A person's or body's short name for a signature, the underscores when it is too short.
std::string SignatureOrBlank(std::string_view surname, std::string_view name, std::string_view patronymic) {
  const std::string s = lm::SignatureText(surname, name, patronymic);
  return s.empty() ? std::string(lm::kBlankSignature) : s;
}

// A field of a row of one of the title's lists, as the exchange files name it: "…, заказчик 2".
std::string InRow(std::string_view key, std::string_view word, const db::TDataSet& rows) {
  // The number is the current position of `rows`, so this must be called while the loop still
  // stands on the row being printed. The text goes along with a date, to tell the user which row
  // of which list holds a value that is no date.
  return text::Format("%s, %s %d", {exchange::BoundaryFieldWords(key), std::string(word), rows.RecNo()});
}

// The name of a document kind of the reference books; empty when the book does not know it.
std::string DocumentKindName(const TConnectionPtr& conSpr, const db::TField& kind) {
  // A null kind is answered without a lookup, and the document line is then built with an empty
  // name.
  if (kind.IsNull()) return {};
  return LookupByCode(conSpr, "dAllDocuments", "ID", kind.AsString(), "Content");
}

// A representative: "full name, post, document" of the columns with the given prefix
// (`ОЛ_...` of a customer, `Орг_ОЛ_...` of the executing organisation); `dateField` names its
// document's date for a value that is no date.
std::string RepresentativeLine(const TConnectionPtr& conSpr, const db::TDataSet& ds, const std::string& prefix,
                               bool trimRight, std::string_view dateField) {
  // The prefix is joined to each column name, so one routine serves two tables: "ОЛ_" reads
  // ОЛ_Фамилия from a customer's row, "Орг_ОЛ_" reads Орг_ОЛ_Фамилия from the title row. Both
  // tables must keep the same endings after the prefix.
  const auto col = [&](const char* name) { return ds.FieldByName(prefix + name).AsString(); };
  const std::string full = lm::FullName(col("Фамилия"), col("Имя"), col("Отчество"));
  // The comma follows the name even when the name is empty, while a missing post drops out
  // together with its comma. The executor's line is trimmed on the left only, so spaces at the end
  // of its name stay before the comma.
  std::string line = (trimRight ? text::Trim(full) : lm::TrimLeft(full)) + ", ";
  const std::string post = col("Должность");
  if (!post.empty()) line += post + ", ";
  const std::string date = PrintedDate(ds.FieldByName(prefix + "Дата_выдачи"), "dd.mm.yyyy", dateField);
  return line + lm::DocumentLine(DocumentKindName(conSpr, ds.FieldByName(prefix + "Тип_Документа")), col("Серия"),
                                 col("Номер"), date, col("Автор"));
}

// "A, B" of the texts that are not empty after the first, which always stands.
std::string JoinGiven(const std::string& first, std::initializer_list<std::string> rest) {
  // Every part is added with ", " after it and the last two characters are cut at the end. As
  // `first` always brings its own comma, there are at least two characters to cut. With "123" and
  // {"", "Address"} the result is "123, Address"; with an empty first part and {"Address"} it is
  // ", Address".
  std::string s = first + ", ";
  for (const std::string& r : rest) {
    if (!r.empty()) s += r + ", ";
  }
  s.resize(s.size() - 2);
  return s;
}

// One copy of a template table per row of `rows`, standing before the template in row order and
// filled by `fill`; without rows the template is filled by `empty` and stays.
void CopiesPerRow(xml::TXmlNode table, db::TDataSet& rows,
                  const std::function<void(xml::TXmlNode)>& fill, const std::function<void()>& empty) {
  // An empty list still prints its block once: the template itself is filled and stays in place of
  // the copies.
  if (rows.IsEmpty()) {
    empty();
    return;
  }
  xml::TXmlNode parent = table.ParentNode();
  // Each copy is cloned from the template while its placeholders are still unfilled, so `fill`
  // must write only into the node it is given. Inserting before the template, which stays last,
  // keeps the copies in row order: rows 1, 2, 3 give copy 1, copy 2, copy 3, template.
  for (rows.First(); !rows.Eof(); rows.Next()) fill(parent.InsertBefore(table.CloneNode(true), table));
  // The template goes only after the loop, because it is both the pattern for the copies and the
  // mark they are inserted before.
  parent.RemoveChild(table);
}

// Prints one signature block per customer through CopiesPerRow. Type 0 is a natural person, signed
// by the ФЛ_ names; any other type is an organisation, signed by its ОЛ_ representative. Each
// placeholder is filled in both cases, the ones that do not apply with a dash or an empty value,
// so that none is left out by the type of the customer.
void FillCustomers(TXmlReport& part, xml::TXmlNode table, db::TDataSet& qClients, const TConnectionPtr& conSpr) {
  CopiesPerRow(
      table, qClients,
      [&](xml::TXmlNode copy) {
        const auto col = [&](const char* name) { return qClients.FieldByName(name).AsString(); };
        std::string person = "-", org, country, post, sign;
        if (qClients.FieldByName("Тип").AsInteger() == 0) {
          person = lm::FullName(col("ФЛ_Фамилия"), col("ФЛ_Имя"), col("ФЛ_Отчество"));
          sign = SignatureOrBlank(col("ФЛ_Фамилия"), col("ФЛ_Имя"), col("ФЛ_Отчество"));
        } else {
          org = col("Орг_Наименование");
          country = col("Орг_Страна");
          post = RepresentativeLine(conSpr, qClients, "ОЛ_", true,
                                    InRow("client/attorney_document/document_date", "заказчик", qClients));
          sign = SignatureOrBlank(col("ОЛ_Фамилия"), col("ОЛ_Имя"), col("ОЛ_Отчество"));
        }
        part.InsertXMLParam(copy, "%fl_fio", person, "-");
        part.InsertXMLParam(copy, "%cust_org", org, "-");
        part.InsertXMLParam(copy, "%cust_country", country, "-");
        part.InsertXMLParam(copy, "%cust_post", post, "-");
        part.InsertXMLParam(copy, "%cust_sign", sign, "-");
        const std::string signedOn =
            lm::SigningDate(qClients.FieldByName("Дата_подписания"), InRow("client/date_signing", "заказчик", qClients));
        part.InsertXMLParam(copy, "%built_date", signedOn, "-");
      },
      [&] {
        for (const char* p : {"%fl_fio", "%cust_org", "%cust_country", "%cust_post"}) {
          part.InsertXMLParam(table, p, "-", "-");
        }
        // Without customers the text fields get a dash, but the signature and the date get their
        // blank forms, as for a block that is still to be signed.
        part.InsertXMLParam(table, "%cust_sign", lm::kBlankSignature, "-");
        part.InsertXMLParam(table, "%built_date", lm::kBlankSigningDate, "-");
      });
}

// Fills the executor's block from the single title row. The branches differ only in the values:
// each lists the same ten placeholders, so a placeholder added to one branch has to be added to
// the other two, or it would stay unfilled for those executors.
void FillExecutor(TXmlReport& part, xml::TXmlNode dateTable, db::TDataSet& tabTitle, const TConnectionPtr& conSpr) {
  const auto col = [&](const char* name) { return tabTitle.FieldByName(name).AsString(); };
  const std::string full = text::Trim(lm::FullName(col("КИ_Фамилия"), col("КИ_Имя"), col("КИ_Отчество")));
  const std::string sign = SignatureOrBlank(col("КИ_Фамилия"), col("КИ_Имя"), col("КИ_Отчество"));
  const std::string phoneAddr = JoinGiven(col("КИ_Телефон"), {col("КИ_Адрес")});
  std::vector<std::pair<const char*, std::string>> values;
  switch (tabTitle.FieldByName("Исполнитель_Тип").AsInteger()) {
    // Type 0 prints the КИ_ person together with the organisation from the КИ_Организация columns;
    // the representative's line stays empty, since this person signs.
    case 0:
      values = {{"%cad_fio", full},
                {"%ip_fio", ""},
                {"%ip_inn", col("КИ_ИНН")},
                {"%ip_phone_addr", phoneAddr},
                {"%ip_cad_no", col("КИ_Номер")},
                {"%cont_org", col("КИ_Организация")},
                {"%cont_ogrn", col("КИ_Организация_ОГРН")},
                {"%cont_phone_addr", col("КИ_Организация_Адрес")},
                {"%cont_post", ""},
                {"%cad_sign", sign}};
      break;
    // Type 1 puts the same КИ_ name under both %cad_fio and %ip_fio and leaves the organisation's
    // fields empty.
    case 1:
      values = {{"%cad_fio", full},      {"%ip_fio", full},           {"%ip_inn", col("КИ_ИНН")},
                {"%ip_phone_addr", phoneAddr}, {"%ip_cad_no", col("КИ_Номер")}, {"%cont_org", ""},
                {"%cont_ogrn", ""},       {"%cont_phone_addr", ""},   {"%cont_post", ""},
                {"%cad_sign", sign}};
      break;
    // Any other type, a null that reads as something else included, is printed as an organisation
    // from the Орг_ columns, and its representative signs in place of the КИ_ person.
    default:
      values = {{"%cad_fio", ""},
                {"%ip_fio", ""},
                {"%ip_inn", ""},
                {"%ip_phone_addr", ""},
                {"%ip_cad_no", ""},
                {"%cont_org", col("Орг_Наименование")},
                {"%cont_ogrn", col("Орг_ОГРН")},
                {"%cont_phone_addr", JoinGiven(col("Орг_Телефон"), {col("Орг_Адрес")})},
                {"%cont_post", RepresentativeLine(conSpr, tabTitle, "Орг_ОЛ_", false,
                                                  exchange::BoundaryFieldWords(
                                                      "contractor/attorney_document/document_date"))},
                {"%cad_sign", SignatureOrBlank(col("Орг_ОЛ_Фамилия"), col("Орг_ОЛ_Имя"), col("Орг_ОЛ_Отчество"))}};
      break;
  }
  const xml::TXmlNode root = part.xmlRoot.DocumentElement();
  for (const auto& [placeholder, value] : values) part.InsertXMLParam(root, placeholder, value, "-");
  // The date is filled in its own table, not from the root like the values above, because
  // %built_date also stands in the customers' and approvals' blocks and in the storage note, each
  // with another date.
  part.InsertXMLParam(dateTable, "%built_date", lm::ExecutorSigningDate(tabTitle),
                      "-");
}

// An approving body's line: the organisation, its official and the post.
std::string ApprovingBody(const db::TDataSet& q) {
  // The organisation always stands first, even when empty; the official and the post appear only
  // when given. An organisation "A" with a post "B" and no official gives "A, B".
  const auto col = [&](const char* name) { return q.FieldByName(name).AsString(); };
  return JoinGiven(col("Согласование_Организация"),
                   {text::Trim(lm::FullName(col("Согласование_ОЛ_Фамилия"), col("Согласование_ОЛ_Имя"),
                                            col("Согласование_ОЛ_Отчество"))),
                    col("Согласование_ОЛ_Должность")});
}

// The letter an approval rests on.
std::string ApprovalLetter(const db::TDataSet& q, const TConnectionPtr& conSpr) {
  const auto col = [&](const char* name) { return text::Trim(q.FieldByName(name).AsString()); };
  std::string name = col("Наименование_документа");
  // A name typed for the document wins over its kind. The reference book is asked only when the
  // trimmed name is empty, so a name made of spaces counts as none.
  if (name.empty()) name = text::Trim(DocumentKindName(conSpr, q.FieldByName("Тип_Документа")));
  const std::string date = reports::PrintedDate(q.FieldByName("Дата_выдачи"), "dd.mm.yyyy",
                                                InRow("letterhead_document/document_date", "орган согласования", q));
  return lm::DocumentLine(name, col("Серия"), col("Номер"), date, col("Автор"),
                          q.FieldByName("Особые_отметки").AsString());
}

// Prints one block per approval through CopiesPerRow. Kind 1 is approval by letter and fills
// %ol_letter; any other kind names the approving body in %ol_org. The placeholder not in use is
// passed an empty text, so both are handled in every copy.
void FillApprovals(TXmlReport& part, xml::TXmlNode table, db::TDataSet& qAgrees, const TConnectionPtr& conSpr) {
  CopiesPerRow(
      table, qAgrees,
      [&](xml::TXmlNode copy) {
        const bool letter = qAgrees.FieldByName("Вид_согласования").AsInteger() == 1;
        part.InsertXMLParam(copy, "%ol_org", letter ? "" : ApprovingBody(qAgrees), "-");
        part.InsertXMLParam(copy, "%ol_letter", letter ? ApprovalLetter(qAgrees, conSpr) : "", "-");
        const std::string signedOn = lm::SigningDate(
            qAgrees.FieldByName("Дата_подписания"),
            InRow("coordination_title/date_coordination", "орган согласования", qAgrees));
        part.InsertXMLParam(copy, "%built_date", signedOn, "-");
      },
      [&] {
        part.InsertXMLParam(table, "%ol_org", "-", "-");
        part.InsertXMLParam(table, "%ol_letter", "-", "-");
        part.InsertXMLParam(table, "%built_date", lm::kBlankSigningDate, "-");
      });
}

}  // namespace

// Builds the title page in a part of its own and appends it to the document as the last step. The
// order of filling matters, because %target_type and %built_date each occur in several places with
// different values: the narrower places are filled first, and the fill from the root then takes
// what remains.
void TReport::kpTitle(db::TDataSet& tabTitle, db::TDataSet& qClients, db::TDataSet& qAgrees) {
  if (IsCancel) return;
  std::unique_ptr<TXmlReport> part = LoadPart(lm::kKpTitlePart);
  const lm::TObjectKind kind = lm::ReadObjectKind(tabTitle);
  const TTitleTexts& texts = kTitleTexts[kind.kind];
  const xml::TXmlNode root = part->xmlRoot.DocumentElement();
  part->InsertXMLParam(root, "%title", DocumentTitle(kind.report), "-");
  // The page headers must get their wording before the next line fills %target_type from the root
  // with the body's wording.
  lm::FillHeaderTables(*part, "%target_type", texts.header);
  part->InsertXMLParam(root, "%target_type", texts.body, "-");
  part->InsertXMLParam(root, "%target_type1", texts.body1, "-");

  RunBuilder("kpTitle", 0, [&] {
    // The blocks are found before any is copied: the copies stand among the body's tables.
    const xml::TXmlNode customers = BodyTable(*part, 1);
    // These numbers are table positions in the title template. A table added to or removed from
    // the template before one of them shifts the position, and the block would then be filled into
    // the wrong table.
    const xml::TXmlNode executorDate = BodyTable(*part, 2);
    const xml::TXmlNode approvals = BodyTable(*part, 4);
    part->InsertXMLParam(root, "%target", tabTitle.FieldByName("Объект_ЗУ").AsString(), "-");
    FillCustomers(*part, customers, qClients, conSpr);
    FillExecutor(*part, executorDate, tabTitle, conSpr);
    FillApprovals(*part, approvals, qAgrees, conSpr);
    part->InsertXMLParam(root, "%number", tabTitle.FieldByName("Хранение_Номер").AsString(), "-");
    const std::string stored = lm::SigningDate(tabTitle.FieldByName("Хранение_Дата_передачи"),
                                               exchange::BoundaryFieldWords("map_plan_Information/date_reg"));
    // This is the transfer date of the stored copy. It goes in from the root, so it must come
    // after the three blocks above have filled their own %built_date, or their places could take
    // this date.
    part->InsertXMLParam(root, "%built_date", stored, "-");
    part->InsertXMLParam(root, "%store_org", tabTitle.FieldByName("Хранение_Организация").AsString(), "-");
    AppendPart(*part);
  });
}

// Builds the contents page. The flags tell which sections the user has chosen, and they must agree
// with the sections the report driver runs, as the page is written from them and not from the
// finished document.
void TReport::kpContent(db::TDataSet& tabTitle, bool IsEnclosure, bool IsBasicData, bool IsObjData, bool IsPlaceData,
                        bool IsRePlaceData, bool IsPlan) {
  if (IsCancel) return;
  std::unique_ptr<TXmlReport> part = LoadPart(lm::kKpContentPart);
  const lm::TObjectKind kind = lm::ReadObjectKind(tabTitle);
  const xml::TXmlNode root = part->xmlRoot.DocumentElement();
  part->InsertXMLParam(root, "%title", DocumentTitle(kind.report), "-");
  lm::FillHeaderTables(*part, "%target_type", kTitleTexts[kind.kind].header);

  RunBuilder("kpContent", 0, [&] {
    TXmlTable table(BodyTable(*part, 0));
    MarkSection(*part, table.xmlRoot, "CONTENT", "CONTENT");
    part->InsertXMLParam(root, "%target", tabTitle.FieldByName("Объект_ЗУ").AsString(), "-");
    // The order of this list is the order of the lines on the page, so it has to follow the order
    // in which the sections are run. The second value of a pair names the section that the line
    // stands for.
    int n = InsertContentLines(*part, table,
                               {{IsBasicData, "BASICDATA"},
                                {IsObjData, "KP_OBJDATA"},
                                {IsPlaceData, "KP_PLACEDATA"},
                                {IsRePlaceData, "KP_REPLACEDATA"},
                                {IsPlan, "KP_PLAN"}});
    if (IsEnclosure) {
      // The enclosure takes the next number: with n at 4 its line is numbered 5. It has a dash in
      // place of a page, as no section of the document is built for it.
      part->InsertRow(table.xmlRoot, table.tr, table.tr, {std::to_string(++n), "Приложение (доверенность)", "-"}, true);
    }
    // The template row serves as the pattern and the place for the inserted rows, so it can be
    // removed only after the last of them.
    table.tr.ParentNode().RemoveChild(table.tr);
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
