/*
 * Gives the map-plan writer its queries and drives one export from the boundary-type check to
 * schema validation. The constructor sets the SQL of the inherited queries and of qAgrees.
 * xml_InteractMapPlan then takes a new document from the version's NewDocument, hands its child
 * nodes to the section methods in turn, and saves and validates the result. Version differences
 * come in through version_ and the virtual methods.
 */
#include "exchange/map_plan_writer.h"

#include <utility>

#include "_common/stored_values.h"
#include "exchange/customers_select.h"
#include "platform/db/db.h"

namespace zemdesk::exchange {

namespace {

// The aliases are the names under which FieldByName finds the values, so an alias changed here,
// even an oddly spelled one such as RogionRF1, has to be changed wherever it is read.
constexpr const char* kInfoSql =
    "Select Район as RegionRF, QuarterCadNumber, BoundaryType, Описание_границы as BorderType, Статус_Объекта as "
    "BoundaryState, Объект_ЗУ as BoundaryName, Учетный_номер as AccountNumber, Вид_зоны as ZoneType, Номер_зоны as "
    "ZoneNumber, Индекс as ZoneIndex, Содержание_ограничений as ContentRestriction, Охраняемый_объект as "
    "ProtectedObject, Субъект_РФ1 as RogionRF1, Субъект_РФ2 as RogionRF2, Орган_власти as AuthorityDecision, "
    "Иные_сведения as Other, Исполнитель_Дата_подписания as DateDrawing, Сер_тип_цели as Purpose, Сер_дата_начала as "
    "Start_date, Сер_дата_прекращения as End_date, Сер_срок_дейсвия as ValidityTime, Сер_срок_бессрочный as "
    "Indefinitely, Сер_цель_иное as PurposeOther, WaterObject, Исполнитель_Тип, КИ_Фамилия, КИ_Имя, КИ_Отчество, "
    "КИ_ИНН, КИ_СНИЛС, КИ_Номер, КИ_Телефон, КИ_EMail, КИ_СРО, КИ_Организация, КИ_Организация_ОГРН, "
    "Орг_Наименование, Орг_ОГРН, Орг_Телефон, Орг_Адрес, Орг_ОЛ_Фамилия, Орг_ОЛ_Имя, Орг_ОЛ_Отчество, "
    "Орг_ОЛ_Должность, Орг_ОЛ_Тип_Документа, Орг_ОЛ_Серия, Орг_ОЛ_Номер, Орг_ОЛ_Дата_выдачи, Орг_ОЛ_Автор, "
    "Орг_ОЛ_Изображение_название, Орг_ОЛ_Изображение, Хранение_Номер, Хранение_Дата_передачи, "
    "Хранение_Организация, Ед_изм_площади From Титульный_картаплан";

}  // namespace

// The base is built first and takes the connections by move, so qAgrees is made from the base's
// con and not from the moved-from p_con. version is kept as a reference and must outlive the
// writer.
TInteractMapPlan::TInteractMapPlan(const TMapPlanVersion& version, uintptr_t p_handle, std::string p_apppath,
                                   std::string p_path, std::string p_afpath, std::string p_guid, TMapInfo& p_mi,
                                   TConnectionPtr p_con, TConnectionPtr p_conspr)
    : TInteractWriter("interact_map_plan", p_handle, std::move(p_apppath), std::move(p_path), std::move(p_afpath),
                      std::move(p_guid), p_mi, std::move(p_con), std::move(p_conspr)),
      qAgrees(con),
      version_(version) {
  qInfo.SetSQL(kInfoSql);
  // Version "01" reads the representative's scan with the customers.
  qClients.SetSQL(CustomersSelect(version.clientsWithImage, "Order By Nn, ID"));
  qAgrees.SetSQL("Select * From Органы_согласования_картаплан Order By Nn, ID");
}

void TInteractMapPlan::xml_InteractMapPlan(bool& p_checkok, TSignFiles* p_signfiles) {
  WithCheckFlag(p_checkok, p_signfiles, [this] {
    // A false result leaves only the lambda, before NewDocument is called, so nothing is saved or
    // validated.
    if (!ReadBoundaryType()) return;
    const TBindingNode root = NewDocument();
    Begin(root);
    xml_Title(root.ChildNode("title"));
    xml_UnderlyingDocuments(root.ChildNode("underlying_documents"));
    xml_InformationRegistryBoundary(root.ChildNode("information_registry_boundary"));
    xml_BorderPlan(root.ChildNode("border_plan"));
    SaveDocument(root);
    Validate(root, version_.schema, version_.xmlNamespace);
  });
}

TStoredDate TInteractMapPlan::InfoDate(const char* column) {
  return StoredDate(qInfo.FieldByName(column), "yyyy-mm-dd");
}

}  // namespace zemdesk::exchange
