/*
 * Builds the source-documents section: loads the template for the document kind, fills its table
 * with one row per document and appends the result to the report. BasicData walks the data set
 * that belongs to the kind, and a row function for that kind turns the current record into cell
 * texts in the order of the table's columns. The row functions only read the record the data set
 * stands on, so moving through the list stays with BasicData. The map-plan has its own sets with
 * Russian column names and also needs a title record, while the other two kinds share qDocs.
 */
#include "reports/basic_data.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "_common/project_lookups.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/document_sections.h"
#include "reports/printed_values.h"
#include "reports/report.h"

namespace zemdesk::reports {

namespace {

// A date column of the current row of a list of documents as "dd.mm.yyyy" followed by `suffix`;
// empty when there is none. `field` names the column as the exchange files do; the row is told by
// its place in the list.
std::string DateText(const db::TDataSet& ds, std::string_view column, const std::string& field,
                     std::string_view suffix = "") {
  // The place counts records of the data set, including those BasicData skips as not being source
  // data, so it can differ from the number printed in the table.
  const std::string row = text::Format(" документа в строке %d перечня документов", {ds.RecNo()});
  const std::string date = PrintedDate(ds.FieldByName(column), "dd.mm.yyyy", field + row);
  // The suffix goes only after a real date. An empty result must stay empty, or AppendIfAny would
  // print its label with a lone "г." after it.
  return date.empty() ? date : date + std::string(suffix);
}


// Appends `prefix` and `value` when the value is not empty.
void AppendIfAny(std::string& out, std::string_view prefix, const std::string& value) {
  if (!value.empty()) out += std::string(prefix) + value;
}

std::string Column(const db::TDataSet& ds, std::string_view name) { return ds.FieldByName(name).AsString(); }

// The series, then " №" and the number when there is one.
std::string SeriesAndNumber(const db::TDataSet& ds, std::string_view series, std::string_view number) {
  std::string out = Column(ds, series);
  AppendIfAny(out, " №", Column(ds, number));
  return out;
}

// The map's scale and its dates of making and of last update, as both the boundary plan and the
// land-survey project write them after a document.
void AppendMapRequisites(std::string& out, const db::TDataSet& q, const TFieldWords& words) {
  // Each label brings its own leading space, so the pieces can follow any text. When nothing
  // precedes them, the callers trim that space off.
  AppendIfAny(out, " масштаб ", Column(q, "Scale"));
  AppendIfAny(out, " создан ", DateText(q, "Date_Create", words("AdditionalMap/DateMap")));
  AppendIfAny(out, " обновлен ", DateText(q, "Date_Update", words("AdditionalMap/DateUpdate")));
}

std::vector<std::string> BoundaryPlanRow(const db::TDataSet& q, const TConnectionPtr& spr, const std::string& n,
                                         const TFieldWords& words) {
  std::string remark;
  const std::string image = Column(q, "AppliedFile_Name");
  if (!image.empty()) remark = text::Format("Образ: %s.", {image});
  AppendMapRequisites(remark, q, words);

  // The register's book of kinds names each kind but gives no short names: a kind without one
  // is named in full.
  std::string kind = text::Trim(Column(q, "ShortNameDoc"));
  const std::string code = Column(q, "Code_Document");
  // A document's own short name wins, then the book's short name, then its full content. Each
  // lookup runs only while the name is still empty; a name of blanks alone was trimmed above and
  // so counts as empty.
  if (kind.empty()) kind = LookupByCode(spr, "dAllDocuments_05", "ID", code, "ShortName");
  if (kind.empty()) kind = LookupByCode(spr, "dAllDocuments_05", "ID", code, "Content");
  return {n,
          kind,
          DateText(q, "DateDoc", words("InputData/Document/Date")),
          SeriesAndNumber(q, "Series", "Number"),
          Column(q, "NameDoc"),
          text::Trim(remark)};
}

std::vector<std::string> LandSurveyProjectRow(const db::TDataSet& q, const std::string& n, const TFieldWords& words) {
  std::string description = SeriesAndNumber(q, "Series", "Number");
  AppendIfAny(description, " от ", DateText(q, "DateDoc", words("InputData/Document/Date")));
  AppendMapRequisites(description, q, words);
  // Without a series the text starts with a space, as in " №12 от 01.02.2020", hence the trim.
  return {n, Column(q, "NameDoc"), text::Trim(description)};
}

std::vector<std::string> MapPlanRow(const db::TDataSet& tab, const std::string& n, const TFieldWords& words) {
  std::string requisites = SeriesAndNumber(tab, "Серия", "Номер");
  const auto date = [&](std::string_view column, std::string_view key, std::string_view suffix) {
    return DateText(tab, column, words(key), suffix);
  };
  AppendIfAny(requisites, " от ", date("Дата_выдачи", "underlying_document/document_date", ""));

  std::string description = Column(tab, "Наименование");
  // Series, number and date are gathered first so that one comma introduces them together, and
  // none appears when all three are missing.
  AppendIfAny(description, ", ", requisites);
  AppendIfAny(description, ", масштаб ", text::Trim(Column(tab, "Масштаб_карты")));
  AppendIfAny(description, ", дата создания ", date("Дата_создания_карты", "additional_map/date_create", "г."));
  AppendIfAny(description, ", дата последнего обновления ",
              date("Дата_обновления_карты", "additional_map/date_update", "г."));
  return {n, description, Column(tab, "Автор")};
}

std::string_view TemplateOf(TBasicDataKind kind) {
  switch (kind) {
    case TBasicDataKind::BoundaryPlan:
      return kBasicDataBoundaryPlan;
    case TBasicDataKind::LandSurveyProject:
      return kBasicDataLandSurveyProject;
    case TBasicDataKind::MapPlan:
      return kBasicDataMapPlan;
  }
  // Reached when the byte cast to the enum in BasicData matches no kind, for example 3. It throws
  // before a template is loaded.
  throw std::invalid_argument("Неизвестный вид документа.");
}

std::string_view TargetTypeText(uint8_t objectKind) {
  switch (objectKind) {
    case 0:
      return "зоны с особыми условиями использования территорий (далее - ЗОУИТ)";
    case 1:
      return "объекта, местоположение границ которого описано (далее - объект)";
    case 2:
      return "объекта землеустройства";
    default:
      return "";
  }
}

// Turns a null data set into an error that names it. Each kind checks only the sets it reads, so
// the others may be null.
db::TDataSet& Required(db::TDataSet* ds, std::string_view name) {
  if (!ds) throw std::invalid_argument(text::Format("Не задан набор данных %s.", {name}));
  return *ds;
}

// The document title and, in the page headers, the kind of object the map-plan speaks of.
void FillMapPlanTitle(TXmlReport& part, const db::TDataSet& title) {
  const int64_t reportType = title.FieldByName("Тип_отчета").AsInteger();
  const uint8_t objectKind = TReport::GetObjType(static_cast<int32_t>(reportType),
                                                 static_cast<int32_t>(title.FieldByName("BoundaryType").AsInteger()),
                                                 Column(title, "Вид_зоны"));
  part.InsertXMLParam(part.xmlRoot.DocumentElement(), "%title", DocumentTitle(reportType), "-");
  // The search goes to any depth below the body, and each page header table found gets the text,
  // since a document may have several headers.
  const xml::TXmlNodeList headers = part.Body.SelectNodes(".//w:hdr/w:tbl");
  for (int i = 0; i < headers.Length(); ++i) {
    part.InsertXMLParam(headers.Item(i), "%target_type", TargetTypeText(objectKind), "-");
  }
}

}  // namespace

std::string_view DocumentTitle(int64_t reportType) {
  switch (reportType) {
    case 0:
      return "КАРТА (ПЛАН)";
    case 1:
      return "ОПИСАНИЕ МЕСТОПОЛОЖЕНИЯ ГРАНИЦ";
    default:
      return "";
  }
}

void TReport::BasicData(uint8_t RType, db::TDataSet* tabTitle, db::TDataSet* tabDocs, db::TDataSet* qDocs,
                        db::TDataSet* /*q*/, const TFieldWords& fieldWords) {
  RunBuilder("BasicData", 5, [&] {
    const auto kind = static_cast<TBasicDataKind>(RType);
    std::unique_ptr<TXmlReport> part = LoadPart(TemplateOf(kind));
    // This check also covers the use of tabTitle after the table is filled, where it is
    // dereferenced without another test.
    if (kind == TBasicDataKind::MapPlan) FillMapPlanTitle(*part, Required(tabTitle, "tabTitle"));
    {
      TXmlTable T(part->Body.SelectNodes("w:tbl").Item(0));

      // The section's title in the page header and its first page, for the contents.
      MarkSection(*part, T.xmlRoot, "BASICDATA", "BASICDATA");

      // A true result leaves before AppendPart, so the unfinished section is not added to the
      // report.
      if (Step("- Перечень использованных документов...")) return;

      // The number of the next row to print; it grows only after an insertion, so it ends one
      // above the count of rows.
      int n = 1;
      const auto list = [&](const std::vector<std::string>& values) {
        part->InsertRow(T.xmlRoot, T.tr, T.tr, values, true);
        ++n;
      };
      if (kind == TBasicDataKind::MapPlan) {
        db::TDataSet& docs = Required(tabDocs, "tabDocs");
        for (docs.First(); !docs.Eof(); docs.Next()) list(MapPlanRow(docs, std::to_string(n), fieldWords));
      } else {
        db::TDataSet& docs = Required(qDocs, "qDocs");
        for (docs.First(); !docs.Eof(); docs.Next()) {
          // Skipped records do not advance the number: of three records with the middle one
          // unmarked, the printed rows are 1 and 2.
          if (!docs.FieldByName("IsInputData").AsBoolean()) continue;
          list(kind == TBasicDataKind::BoundaryPlan ? BoundaryPlanRow(docs, conSpr, std::to_string(n), fieldWords)
                                                    : LandSurveyProjectRow(docs, std::to_string(n), fieldWords));
        }
      }
      // The prototype row goes only if something was listed: three documents leave n at 4. With
      // none, n is still 1 and the row stays, so the table keeps it.
      if (n > 1) T.xmlRoot.RemoveChild(T.tr);
    }
    if (kind == TBasicDataKind::MapPlan) {
      part->InsertXMLParam(part->xmlRoot.DocumentElement(), "%target", Column(*tabTitle, "Объект_ЗУ"), "");
    }
    AppendPart(*part);
  });
}

}  // namespace zemdesk::reports
