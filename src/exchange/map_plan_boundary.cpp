// The map-plan's sections after the title: the underlying documents with their scans, the
// boundary being established or changed down to its contours, the neighbouring subjects and
// cadastral districts, the municipal boundary's address, the object's area and the border plan.
#include <cmath>
#include <limits>

#include "_common/gis/map_info.h"
#include "_common/gis_query_table.h"
#include "_common/project_lookups.h"
#include "_common/stored_values.h"
#include "_common/text_routines.h"
#include "exchange/boundary_captions.h"
#include "exchange/address_city.h"
#include "exchange/map_plan_writer.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/report_lookups.h"
#include "reports/stored_drawings.h"

namespace zemdesk::exchange {

namespace {

constexpr int kSubjectBoundary = 2;
constexpr int kMunicipalBoundary = 3;

TStoredDate Date(const db::TField& field) { return StoredDate(field, "yyyy-mm-dd"); }

}  // namespace

void TInteractMapPlan::xml_UnderlyingDocuments(const TBindingNode& Root) {
  const TBindingCollection documents(Root);
  db::TQuery rows(con);
  rows.SetSQL("Select * From Перечень_документов_картаплан Order By Nn, ID");
  rows.Open();
  if (rows.IsEmpty()) {
    FailLeftOut("Не указаны Основания для проведения землеустроительных работ и исходные данные.", Root,
                "underlying_document");
  }
  int unnamed = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    auto field = [&](const char* column) { return rows.FieldByName(column); };
    TDocument doc;
    doc.code = field("Тип").AsString();
    doc.name = NormalizeText(field("Наименование").AsString());
    if (doc.name.empty()) doc.name = LookupByCode(conSpr, "dAllDocuments", "ID", doc.code, "Content");
    doc.number = text::Trim(field("Номер").AsString());
    if (field("Включать_в_XML").AsBoolean()) {
      const TBindingNode item = documents.AddItem();
      doc.series = text::Trim(field("Серия").AsString());
      doc.date = Date(field("Дата_выдачи"));
      doc.issuer = text::Trim(field("Автор").AsString());
      xml_DocumentRequisites(item.ChildNode("document_requisites"), doc);
      const std::string scale = text::Trim(field("Масштаб_карты").AsString());
      const TBindingNode map = item.ChildNode("additional_map");
      if (CheckOK && scale.empty()) {
        Refuse(text::Format("Не указана информация картографического метериала документа \"%s №%s\".",
                            {doc.name, doc.number}),
               scale);
      }
      xml_AdditionalMap(map, scale, Date(field("Дата_создания_карты")), Date(field("Дата_обновления_карты")),
                        text::Format(" документа \"%s №%s\"", {doc.name, doc.number}));
    }
    // Every document's scan travels with the package, one not named in the file too.
    std::string image = field("Изображение_название").AsString();
    if (image.empty()) image = text::Format("Документ_%d.pdf", {++unnamed});
    const db::TField scan = field("Изображение");
    const std::string written = SaveAttachment(image, &scan);
    const db::TField signature = field("Изображение_подпись");
    SaveSignature(written, &signature);
  }
}

void TInteractMapPlan::xml_AdditionalMap(const TBindingNode& Root, const std::string& pScale,
                                         const TStoredDate& pDateCreate, const TStoredDate& pDateUpdate,
                                         std::string_view whose) {
  if (CheckOK && pScale.empty()) Refuse("Не указан масштаб картографического произведения.", pScale);
  Root.SetChildText("scale", pScale);
  const std::string create = CheckedDate(pDateCreate, Root, "date_create", whose);
  if (CheckOK && create.empty()) Refuse("Не указана дата создания картографического произведения.", create);
  Root.SetChildText("date_create", create);
  const std::string update = CheckedDate(pDateUpdate, Root, "date_update", whose);
  if (!update.empty()) Root.SetChildText("date_update", update);
}

void TInteractMapPlan::xml_InformationRegistryBoundary(const TBindingNode& Root) {
  Root.SetChildText("type_boundary", std::to_string(BoundType));
  const std::string name = InfoText("BoundaryName", true);
  CheckNotEmpty(name, "Не указано Наименование объекта землеустройства.");
  Root.SetChildText("name_land_object", name);
  Root.SetChildText("all_border_or_part_border", InfoText("BorderType", false));
  bool IsReg = false;
  xml_InformationBoundary(Root.ChildNode("information_boundary"), IsReg);
  if (IsReg) xml_AreaMeterOrHectare(Root, static_cast<uint8_t>(qInfo.FieldByName("Ед_изм_площади").AsInteger()));
}

void TInteractMapPlan::xml_InformationBoundary(const TBindingNode& Root, bool& IsReg) {
  if (BoundType == kSubjectBoundary) {
    xml_SubjectBoundary(Root.ChildNode("subject_boundary"), IsReg);
  } else if (BoundType == kMunicipalBoundary) {
    xml_MunicipalBoundary(Root.ChildNode("municipal_boundary"), IsReg);
  }
}

void TInteractMapPlan::xml_SubjectBoundary(const TBindingNode& Root, bool& IsReg) {
  if (BoundState == 0) {
    const TBindingNode boundary = Root.ChildNode("establishment_subject_boundary");
    xml_NeighbourRegions(boundary);
    xml_CadastralRegions(boundary);
    IsReg = WriteContoursEstablishment(boundary.ChildNode("contours_location"));
  } else if (BoundState == 1) {
    const TBindingNode boundary = Root.ChildNode("changing_subject_boundary");
    boundary.SetChildText("reg_numb_border", InfoText("AccountNumber", false));
    xml_NeighbourRegions(boundary);
    xml_CadastralRegions(boundary);
    IsReg = WriteContoursChange(boundary.ChildNode("contours_location"));
  }
}

void TInteractMapPlan::xml_MunicipalBoundary(const TBindingNode& Root, bool& IsReg) {
  if (BoundState == 0) {
    const TBindingNode boundary = Root.ChildNode("establishment_municipal_boundary");
    boundary.SetChildText("cadastral_district", InfoText("RegionRF", false));
    xml_Address(boundary);
    IsReg = WriteContoursEstablishment(boundary.ChildNode("contours_location"));
  } else if (BoundState == 1) {
    const TBindingNode boundary = Root.ChildNode("changing_municipal_boundary");
    boundary.SetChildText("reg_numb_border", InfoText("AccountNumber", false));
    boundary.SetChildText("cadastral_district", InfoText("RegionRF", false));
    xml_Address(boundary);
    IsReg = WriteContoursChange(boundary.ChildNode("contours_location"));
  }
}

void TInteractMapPlan::xml_NeighbourRegions(const TBindingNode& Boundary) {
  db::TQuery rows(con);
  rows.SetSQL("Select SRF From Список_Субъектов_картаплан Group By SRF Order By SRF");
  rows.Open();
  if (rows.IsEmpty()) {
    FailLeftOut("Не указаны Смежные субъекты Российской Федерации.", Boundary, "neighbour_regions");
    return;
  }
  const TBindingCollection regions(Boundary.ChildNode("neighbour_regions"));
  for (rows.First(); !rows.Eof(); rows.Next()) {
    regions.AddItem().SetChildText("name_neighbour_region", rows.FieldByName("SRF").AsString());
  }
}

void TInteractMapPlan::xml_CadastralRegions(const TBindingNode& Boundary) {
  db::TQuery rows(con);
  rows.SetSQL("Select Region From Список_Округов_картаплан Group By Region Order By Region");
  rows.Open();
  if (rows.IsEmpty()) {
    FailLeftOut("Не указаны Номера кадастровых округов.", Boundary, "cadastral_regions");
    return;
  }
  const TBindingCollection regions(Boundary.ChildNode("cadastral_regions"));
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const TBindingNode item = regions.AddItem();
    // A district's number that is not stored, or no whole number from 1, is refused, never written as another.
    const TStoredNumber region = StoredNumber(rows.FieldByName("Region"));
    if (region.isNumber && region.number >= 1 && region.number <= std::numeric_limits<uint32_t>::max() &&
        region.number == std::floor(region.number)) {
      item.SetChildUnsigned("number_cadastral_region", static_cast<uint32_t>(region.number));
      continue;
    }
    const std::string field = BoundaryFieldWords(item.DOMElement(), "number_cadastral_region");
    const std::string fault =
        !region.given ? NotGivenFault(field)
        : region.isNumber && region.number == 0
            ? StoredValueFault(field, region.stored, "равно нулю, а номера кадастровых округов начинаются с 1")
            : NotANumberFault(field, region.stored);
    Refuse(fault, "");
    item.SetChildText("number_cadastral_region", "");
  }
}

void TInteractMapPlan::xml_Address(const TBindingNode& Root) {
  const TBindingNode location = Root.ChildNode("location");
  qLocations.Open();
  std::string id;
  if (qLocations.IsEmpty()) {
    // The address is written with an empty region, the value refused.
    Refuse("Не указан адрес границы муниципального образования.", id);
  } else {
    qLocations.First();
    id = qLocations.FieldByName("Location_ID").AsString();
  }
  qLocations.Close();
  WriteAddressCity(location, con, conSpr, id, Handle, CheckOK);
}

void TInteractMapPlan::xml_AreaMeterOrHectare(const TBindingNode& Root, uint8_t Mes) {
  // The regions that stay (removed ones left out) give the elongation and the error Mt, and
  // their areas, the same rows, the area: so the file and the map-plan document agree.
  constexpr const char* kRegions = "Str$(Obj) = \"Region\" and Тип_контура <> \"удал\"";
  MI.Exec("Select Round(CartesianArea(obj, \"sq m\"), \"0.01\") \"Площадь\", Round(Площадь_декл, \"0.01\") "
          "\"Площадь_декл\", Mt, (ObjectGeography(obj, 3)-ObjectGeography(obj, 1)) \"K1\", (ObjectGeography(obj, "
          "4)-ObjectGeography(obj, 2)) \"K2\" From %s Where %s Into %s NoSelect",
          {"Объекты_земл", kRegions, "q_ozu"});
  double K = 0, Mt = 0;
  {
    TQueryTable regions(MI, "q_ozu");
    if (regions.RowCount() <= 0) return;
    MI.Fetch(regions.Name(), fdFirst);
    const double K1 = MI.Eval("%s.K1", {regions.Name()}).AsFloat;
    const double K2 = MI.Eval("%s.K2", {regions.Name()}).AsFloat;
    K = K1 == 0 ? 0 : K2 / K1;
    Mt = MI.Eval("%s.Mt", {regions.Name()}).AsFloat;
  }
  const double P = ParcelsArea(MI, "Объекты_земл", kRegions, true);
  const double E = AreaAccuracy(MI, FormulaType, Mt, P, K, Mes != 0);
  const TBindingNode area = Root.ChildNode("area");
  if (Mes != 0) {
    const TBindingNode hectares = area.ChildNode("area_hectare");
    hectares.SetChildDouble("Are:value", MI.RoundMI(P / 10000, "0.01"));
    hectares.SetChildDouble("Are:inaccuracy", MI.RoundMI(E / 10000, "0.01"));
  } else {
    const TBindingNode metres = area.ChildNode("area_meter");
    metres.SetChildUnsigned("Are:value", static_cast<uint32_t>(std::nearbyint(P)));  // halves to even
    metres.SetChildDouble("Are:inaccuracy", MI.RoundMI(E, "0.01"));
  }
}

void TInteractMapPlan::xml_BorderPlan(const TBindingNode& Root) {
  const TBindingCollection files(Root);
  CheckStoredBoundaryPlan();
  db::TQuery rows(con);
  // The location description's drawing, stored in the same table, is not the map-plan's.
  rows.SetSQL("Select * From План_границ_картаплан Where File_Obj is not Null" +
              reports::OwnRowsOnly(*con, reports::MapPlanDrawings()) + " Order By ID");
  rows.Open();
  if (rows.IsEmpty()) FailLeftOut("Не приложен План границ объекта землеустройства.", Root, "attachment_pdf");
  int unnamed = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    std::string name = text::Trim(rows.FieldByName("File_Name").AsString());
    if (name.empty()) name = text::Format("План_границ_%d", {++unnamed});
    if (name.find('.') == std::string::npos) name += "." + rows.FieldByName("File_Kind").AsString();
    const db::TField file = rows.FieldByName("File_Obj");
    xml_AttachmentPDF(files.AddItem(), name, &file, nullptr);
  }
}

}  // namespace zemdesk::exchange
