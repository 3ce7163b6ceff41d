// The object-data sections of the map-plan and of the location description: what the object is,
// where it lies, its numbered particulars and its area with the permissible error.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/stored_values.h"
#include "exchange/boundary_captions.h"
#include "exchange/map_plan_captions.h"
#include "land_management/map_plan_parts.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/basic_data.h"
#include "reports/document_sections.h"
#include "reports/printed_values.h"
#include "reports/report.h"
#include "reports/report_lookups.h"

namespace zemdesk::reports {

namespace lm = land_management;

namespace {

// "%target_type" in the page headers (the location description: in the body's paragraphs),
// "%target_type1" in the headers, the location description's "%target_type1" (which completes
// the template's "о" into "о"/"об"), and "%target_type" everywhere else.
struct TObjectTexts {
  const char* header;
  const char* header1;
  const char* location1;
  const char* rest;
};
// ObjectData indexes this table with ReadObjectKind's kind, so the rows must keep their order and
// that value must lie between 0 and 2. The location1 texts continue a printed "о": " ЗОУИТ" gives
// "о ЗОУИТ", while "б объекте" gives "об объекте". The leading space and the lone letter are
// therefore part of the text.
constexpr TObjectTexts kObjectTexts[] = {
    {"зоны с особыми условиями использования территорий (далее - ЗОУИТ)", "ЗОУИТ", " ЗОУИТ", "ЗОУИТ"},
    {"объекта, местоположение границ которого описано (далее - объект)", "объекте", "б объекте", "объекта"},
    {"объекта землеустройства", "объекте землеустройства", "б объекте землеустройства", "объекта землеустройства"},
};

// The `Content` of a code in one of the project's code lists; empty for no code or no row.
std::string CodeName(const TConnectionPtr& con, std::string_view list, const db::TField& code) {
  if (code.IsNull()) return {};
  return LookupByCode(con, list, "ID", code.AsString(), "Content");
}

// The `Content` column of every row of the query, joined with ", ".
std::string ContentList(const TConnectionPtr& con, const char* sql) {
  db::TQuery q(con);
  q.SetSQL(sql);
  q.Open();
  std::string list;
  for (q.First(); !q.Eof(); q.Next()) list += (list.empty() ? "" : ", ") + q.FieldByName("Content").AsString();
  return list;
}

// The numbered particulars, each a copy of the item paragraph standing before it.
class TItemList {
 public:
  // Keeps a reference to the report part and a handle to its template paragraph, so the part must
  // outlive the list and the paragraph must stay in the tree until Close.
  TItemList(TXmlReport& part, xml::TXmlNode item) : part_(part), item_(item) {}

  // "n. text" with the next number.
  void Numbered(std::string_view format, std::string_view value) {
    // Counted up before use, so the first item is 1. Add and Empty leave n alone, which lets
    // sub-items and blank paragraphs stand between numbered items without a gap in the numbers.
    ++n;
    Add(text::Format(format, {n, value}));
  }
  void Add(std::string_view text) {
    // Inserting before the template puts the copies in the order of the calls. Only the copy is
    // filled in; the template keeps its "%zu_other" for the next clone.
    xml::TXmlNode copy = item_.ParentNode().InsertBefore(item_.CloneNode(true), item_);
    part_.InsertXMLParam(copy, "%zu_other", text, "");
  }
  void Empty() { Add(""); }
  // Without a numbered item the paragraph says "-"; otherwise it goes.
  void Close() {
    if (n == 0) {
      part_.InsertXMLParam(item_, "%zu_other", "-", "-");
    } else {
      item_.ParentNode().RemoveChild(item_);
    }
  }

  int n = 0;

 private:
  TXmlReport& part_;
  xml::TXmlNode item_;
};

// The use as the document words it, else the name of its code.
std::string UseText(const TConnectionPtr& con, const db::TDataSet& use) {
  // Trimmed first, so a wording of blanks alone falls back to the code's name. Queries passed here
  // must select both By_Doc and Code_MapPlan.
  const std::string byDoc = text::Trim(use.FieldByName("By_Doc").AsString());
  return byDoc.empty() ? CodeName(con, "dUtilizations_01", use.FieldByName("Code_MapPlan")) : byDoc;
}

// The zone's permitted uses: the main and the conditional ones under their headings, each with
// the auxiliary uses that belong to it and the limits of parcel size.
void PermittedUses(TItemList& items, const TConnectionPtr& con) {
  db::TQuery uses(con);
  uses.SetSQL(lm::kObjectUtilizationsSql);
  uses.Open();
  if (uses.IsEmpty()) return;
  items.Numbered("%d. %s", "Виды разрешенного использования земельных участков и объектов капитального строительства:");
  // The number of the heading just written is kept as the first part of the sub-headings. If it is
  // 1 and the rows have kinds 0, 0 and 1, the output runs "1.1.", "1)", "2)", "1.2.", "1)".
  const int n = items.n;
  int m = 0, k = 0;
  // Differs from both kinds that have a heading, so the first row opens one. A heading is written
  // at each change of kind, which means the query must deliver the rows grouped by Kind or
  // headings would repeat.
  int64_t heading = -1;
  for (uses.First(); !uses.Eof(); uses.Next()) {
    const int64_t kind = uses.FieldByName("Kind").AsInteger();
    if (kind != heading) {
      heading = kind;
      ++m;
      k = 0;
      items.Add(text::Format(kind == 0 ? "%d.%d. Основные виды использования:"
                                       : "%d.%d. Условно-разрешенные виды использования:",
                             {n, m}));
    }
    const std::string own = UseText(con, uses);
    // k grows only when there is a text to print, so a use with neither wording nor code name
    // leaves no gap in the numbering.
    if (!own.empty()) items.Add(text::Format("%d) %s", {++k, own}));

    db::TQuery aux(con);
    // Parent 0 marks an auxiliary use that isn't tied to one main use. Such rows come back for
    // every use of the outer loop and are printed under each, beside the use's own children.
    aux.SetSQL(
        "Select Code_ZoneToGKN, Code_MapPlan, By_Doc From Utilizations_KP Where Kind = 2 and Parent_ID in (0, "
        ":Parent_ID) Order By Code_ZoneToGKN, Code_MapPlan");
    aux.SetParam("Parent_ID", uses.FieldByName("ID").Value());
    aux.Open();
    if (!aux.IsEmpty()) items.Add("Вспомогательные виды:");
    for (aux.First(); !aux.Eof(); aux.Next()) {
      const std::string t = UseText(con, aux);
      if (!t.empty()) items.Add("- " + t);
    }

    const std::string use =
        text::Format(" вида использования \"%s\"", {text::Trim(uses.FieldByName("By_Doc").AsString())});
    // A size that can't be printed becomes 0, which the tests below treat as absent. The words
    // passed along name the limit and the use it belongs to.
    const auto limit = [&](const char* column, std::string_view key) {
      return reports::PrintedSize(StoredNumber(uses.FieldByName(column)), exchange::BoundaryFieldWords(key) + use,
                                  exchange::kRangeWholeDigits)
          .value_or(0);
    };
    const double minimum = limit("Range_Min", "limit_size/min");
    const double maximum = limit("Range_Max", "limit_size/max");
    // The heading needs at least one positive limit, and the loop then skips the other if it is
    // absent. A minimum of 600 with no maximum gives the heading and the single line for
    // "минимальный".
    if (minimum > 0 || maximum > 0) items.Add("Предельные размеры земельных участков:");
    for (const auto& [size, words] : {std::pair{minimum, "минимальный"}, std::pair{maximum, "максимальный"}}) {
      if (size > 0) {
        items.Add(text::Format("Предельный %s размер земельного участка %s кв.м", {words, text::FloatToGeneral(size)}));
      }
    }
  }
}

// The term of an easement or zone: its dates, duration and "Бессрочно", joined with "; ".
std::string TermText(const db::TDataSet& title) {
  std::string term;
  const auto date = [&](const char* label, const char* column, std::string_view key) {
    const std::string day =
        reports::PrintedDate(title.FieldByName(column), "dd.mm.yyyy", exchange::BoundaryFieldWords(key));
    if (!day.empty()) term += std::string("; ") + label + day;
  };
  date("Дата начала действия: ", "Сер_дата_начала", "start_date");
  date("Дата прекращения действия: ", "Сер_дата_прекращения", "end_date");
  const std::string duration = text::Trim(title.FieldByName("Сер_срок_дейсвия").AsString());
  if (!duration.empty()) term += "; Продолжительность: " + duration;
  if (title.FieldByName("Сер_срок_бессрочный").AsInteger() == 1) term += "; Бессрочно";
  // Each part was added with a leading "; ", so cutting two characters removes the first
  // separator. An end date and the open-ended flag, for instance, give "; Дата прекращения
  // действия: …; Бессрочно" before the cut. An empty term must skip this, as substr(2) would throw
  // on it.
  return term.empty() ? term : term.substr(2);
}

// What the particulars of one section need to know.
struct TItemContext {
  // References only, so the context is good just for the call it is built for.
  const db::TDataSet& title;
  const TConnectionPtr& con;
  bool location;  // the location description
  bool changed;   // a changed object (location description)
};

std::string Column(const db::TDataSet& title, const char* name) { return title.FieldByName(name).AsString(); }

// An item written only when its text is not empty, preceded by an empty paragraph when items stand
// before it (the map-plan's way) or followed by one (the location description's).
void Separated(TItemList& items, std::string_view format, const std::string& value, bool after) {
  if (value.empty()) return;
  if (!after && items.n > 0) items.Empty();
  items.Numbered(format, value);
  if (after) items.Empty();
}

// Unlike Separated, this writes the item even when the number is empty, so a changed object keeps
// its numbered line and the blank paragraph after it.
void RegisterNumber(TItemList& items, const TItemContext& c, const char* format) {
  items.Numbered(format, Column(c.title, "Учетный_номер"));
  items.Empty();
}

void ZoneItems(TItemList& items, const TItemContext& c) {
  // Comes first because it may write an item of its own; the Separated calls after it look at
  // items.n to decide whether a blank paragraph is needed in front.
  PermittedUses(items, c.con);
  for (const char* column : {"Иные_сведения", "Содержание_ограничений", "Охраняемый_объект"}) {
    Separated(items, "%d. %s", Column(c.title, column), false);
  }
  Separated(items, "%d. Срок действия: %s", TermText(c.title), false);
}

void EasementItems(TItemList& items, const TItemContext& c) {
  const std::string other = text::Trim(Column(c.title, "Иные_сведения"));
  const std::string purpose = CodeName(c.con, "dPurposePublicEasement_01", c.title.FieldByName("Сер_тип_цели"));
  const std::string term = TermText(c.title);
  const std::string otherPurpose = Column(c.title, "Сер_цель_иное");
  // The two documents share the values but not the spacing. Here the blank paragraph follows each
  // item except the last, which ends the list; the map-plan's branch puts it in front, and leaves
  // it out before the first item here, even after a zone wording.
  if (c.location) {
    if (c.changed) RegisterNumber(items, c, "%d. Реестровый номер публичного сервитута: %s");
    Separated(items, "%d. Иные идентифицирующие сведения: %s", other, true);
    Separated(items, "%d. Цель установления публичного сервитута: %s", purpose, true);
    Separated(items, "%d. Срок публичного сервитута: %s", term, true);
    if (!otherPurpose.empty()) items.Numbered("%d. Описание иной цели: %s", otherPurpose);
    return;
  }
  if (!other.empty()) items.Numbered("%d. Иные идентифицирующие сведения: %s", other);
  Separated(items, "%d. Цель установления публичного сервитута: %s", purpose, false);
  Separated(items, "%d. Срок публичного сервитута: %s", term, false);
  Separated(items, "%d. Описание иной цели: %s", otherPurpose, false);
}

void AgriculturalItems(TItemList& items, const TItemContext& c) {
  if (c.location) {
    const std::string zoneNumber = text::Trim(Column(c.title, "Номер_зоны"));
    // A changed object shows its register number even if that is empty. Otherwise the zone's own
    // number is shown, but only when there is one. The map-plan prints neither.
    if (c.changed) {
      items.Numbered("%d. Реестровый номер границы: %s", Column(c.title, "Учетный_номер"));
      items.Empty();
    } else if (!zoneNumber.empty()) {
      items.Numbered("%d. Уникальный индикационный номер границы сельскохозяйственного угодья: %s", zoneNumber);
      items.Empty();
    }
  }
  // Written without a condition, so an item surely stands before the restrictions and their blank
  // paragraph needs no test of items.n.
  items.Numbered("%d. Вид сельскохозяйственного угодья: %s",
                 CodeName(c.con, "dAgriculturals_01", c.title.FieldByName("AgriculturalType")));
  const std::string restrictions = Column(c.title, "Содержание_ограничений");
  if (!restrictions.empty()) {
    items.Empty();
    items.Numbered("%d. %s", restrictions);
  }
}

void ObjectItems(TItemList& items, const TItemContext& c, int64_t boundary) {
  const std::string zoneDoc = text::Trim(Column(c.title, "Вид_зоны_док"));
  if (!zoneDoc.empty()) {
    items.Numbered("%d. %s", zoneDoc);
    if (c.location) items.Empty();
  }
  // The boundary code chooses the particulars. A code without a case adds nothing, and if no zone
  // wording was written either, TItemList::Close prints "-".
  switch (boundary) {
    case 5:
      if (c.location && c.changed) RegisterNumber(items, c, "%d. Реестровый номер границы: %s");
      items.Numbered("%d. Тип водного объекта: %s",
                     CodeName(c.con, "dWaterObjects_01", c.title.FieldByName("WaterObject")));
      break;
    case 6:
      // Code 6 has these particulars in the location description only, where it goes on exactly as
      // code 7 does. In the map-plan it stops here.
      if (!c.location) break;
      [[fallthrough]];
    case 7:
      if (c.location && c.changed) RegisterNumber(items, c, "%d. Реестровый номер границы: %s");
      ZoneItems(items, c);
      break;
    case 18:
      EasementItems(items, c);
      break;
    case 22:
      AgriculturalItems(items, c);
      break;
    default:
      break;
  }
}

// Where the object lies: the neighbouring regions and districts of a boundary between regions,
// else its locations.
std::string LocationLine(const TReport& r, db::TDataSet& qLocations, int64_t boundary, bool location) {
  if (boundary == 2) {
    std::string line;
    // The name comes from a sub-select with Top 1, not a join, so each listed region gives one row
    // even if the code list holds its code twice, and a region missing there doesn't drop its row.
    const std::string regions = ContentList(
        r.con,
        "Select SRF, (Select Top 1 Content From dRegionsRF Where ID_RR = s.SRF) as Content From "
        "Список_Субъектов_картаплан s Order By SRF");
    if (!regions.empty()) line = "Смежные субъекты Российской Федерации: " + regions;
    const std::string districts = ContentList(
        r.con,
        "Select Region, (Select Top 1 Content From dCadastralRegions Where ID = s.Region) as Content From "
        "Список_Округов_картаплан s Order By Region");
    if (!districts.empty()) line += (line.empty() ? "" : "; ") + std::string("Номера кадастровых округов: ") + districts;
    return line;
  }
  std::string line;
  for (qLocations.First(); !qLocations.Eof(); qLocations.Next()) {
    const std::string t = ParcelLocationText(r.con, r.conSpr, qLocations.FieldByName("Location_ID").AsString(), "", "", 0);
    line += (line.empty() ? "" : ", ") + t;
  }
  // Only the map-plan adds this word, and only to a line with text, so the word never stands alone
  // when there are no locations.
  if (!location && !line.empty() && (boundary == 3 || boundary == 4)) line = "Граница " + line;
  return line;
}

// "P ± ΔP" of the object's regions that are not removed; empty when there is none.
std::string AreaText(TReport& r, bool hectares) {
  TMapInfo& mi = *r.MI;
  // K1 and K2 are the width and the height of the object's bounding rectangle, from the minimum
  // and maximum coordinates that ObjectGeography returns. The Str$ test keeps out lines and
  // points, which have no area to report.
  mi.Exec(
      "Select Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, \"0.01\") "
      "\"Площадь_декл\", Mt, (ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", (ObjectGeography(obj, "
      "4)-ObjectGeography(obj, 2)) \"K2\" From %s Where Тип_контура <> \"%s\" and Str$(obj) = \"Region\" Into %s "
      "NoSelect",
      {"Объекты_земл", "удал", "q_zu_new"});
  TQueryTable regions(mi, "q_zu_new");
  if (regions.RowCount() < 1) return {};
  // The shape and the accuracy are those of the first region.
  mi.Fetch(regions.Name(), fdFirst);
  const double k1 = static_cast<double>(mi.Eval("%s.K1", {regions.Name()}).AsFloat);
  const double k2 = static_cast<double>(mi.Eval("%s.K2", {regions.Name()}).AsFloat);
  // Height over width: 50 by 100 gives 0.5. A zero width gives 0 instead of a division by zero.
  const double K = k1 != 0 ? k2 / k1 : 0;
  const double Mt = static_cast<double>(mi.Eval("%s.Mt", {regions.Name()}).AsFloat);
  // The area is taken over the whole query table, whereas K and Mt above come from its first row.
  // The table must therefore hold just the regions that count.
  double P = ParcelsArea(mi, regions.Name(), "", true);
  double dP = AreaAccuracy(mi, r.FormulaType, Mt, P, K, hectares);
  // Converted only now because AreaAccuracy above takes P before the division. An area of 25340
  // then becomes 2.534 and is printed as 2.53, and an error of 56 becomes 0.0056 and is printed as
  // 0.01.
  if (hectares) {
    P = mi.RoundMI(P / 10000, "0.01");
    dP = mi.RoundMI(dP / 10000, "0.01");
  }
  return text::FloatToGeneral(P) + " ± " + text::FloatToGeneral(dP);
}

// Builds the section for both documents: loads the template part, fills the object's names, then
// lets RunBuilder run the step that fills the particulars and the area and appends the part. A
// cancelled report returns before anything is loaded.
void ObjectData(TReport& r, db::TDataSet& tabTitle, db::TDataSet& qLocations, bool location) {
  if (r.IsCancel) return;
  std::unique_ptr<TXmlReport> part = r.LoadPart(location ? lm::kKlObjDataPart : lm::kKpObjDataPart);
  const lm::TObjectKind kind = lm::ReadObjectKind(tabTitle);
  const bool changed = location && tabTitle.FieldByName("Статус_Объекта").AsInteger() != 0;
  // Set on the report itself and before AreaText reads it, so the area error of the location
  // description uses formula 0 whatever was chosen before. The value stays on the report after
  // this section.
  if (location) r.FormulaType = 0;
  const TObjectTexts& texts = kObjectTexts[kind.kind];
  const xml::TXmlNode root = part->xmlRoot.DocumentElement();
  if (location) {
    // "w:p" selects the body's direct children, so paragraphs inside tables are left for the
    // shorter text inserted from the root below.
    const xml::TXmlNodeList paragraphs = part->Body.SelectNodes("w:p");
    for (int i = 0; i < paragraphs.Length(); ++i) {
      part->InsertXMLParam(paragraphs.Item(i), "%target_type", texts.header, "-");
    }
    part->InsertXMLParam(root, "%target_type1", texts.location1, "-");
  } else {
    part->InsertXMLParam(root, "%title", DocumentTitle(kind.report), "-");
    lm::FillHeaderTables(*part, "%target_type", texts.header);
    lm::FillHeaderTables(*part, "%target_type1", texts.header1);
  }
  // Comes after the fuller texts have been placed. It works from the root, so run earlier it would
  // put the short form into the body paragraphs of the location description too.
  part->InsertXMLParam(root, "%target_type", texts.rest, "-");

  r.RunBuilder(location ? "klObjData" : "kpObjData", 0, [&] {
    TXmlTable table(BodyTable(*part, 0));
    if (!location) MarkSection(*part, table.xmlRoot, "KP_OBJDATA", "KP_OBJDATA");
    const bool hectares = tabTitle.FieldByName("Ед_изм_площади").AsInteger() != 0;
    part->InsertXMLParam(root, "%target", tabTitle.FieldByName("Объект_ЗУ").AsString(), "-");
    part->InsertXMLParam(root, "%sq_measure", hectares ? "га" : "м²", "-");
    part->InsertXMLParam(root, "%zu_location", LocationLine(r, qLocations, kind.boundary, location), "-");

    // The paragraph is found only if one text node equals "%zu_other" exactly, so the template
    // must not split the placeholder or add to it. A template without it gets no particulars, but
    // the area is still filled in.
    const xml::TXmlNode item = table.xmlRoot.SelectSingleNode(".//w:p[.//w:t = '%zu_other']");
    if (item) {
      TItemList items(*part, item);
      ObjectItems(items, {tabTitle, r.con, location, changed}, kind.boundary);
      items.Close();
    }
    part->InsertXMLParam(root, "%zu_sq", AreaText(r, hectares), "-");
    // Last on purpose: the part is appended once its placeholders have been filled.
    r.AppendPart(*part);
  });
}

}  // namespace

void TReport::kpObjData(db::TDataSet& tabTitle, db::TDataSet& qLocations) {
  ObjectData(*this, tabTitle, qLocations, false);
}

// Differs from kpObjData only in the flag, so a change in ObjectData reaches both documents unless
// it tests `location`.
void TReport::klObjData(db::TDataSet& tabTitle, db::TDataSet& qLocations) {
  ObjectData(*this, tabTitle, qLocations, true);
}

}  // namespace zemdesk::reports
