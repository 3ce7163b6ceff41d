// The map-plan writers over the object layers of the entry-boundaries fixture: the structural
// schemas of both versions installed where the writers look for the register's, and a project
// whose map-plan passes every check (a subject boundary established by one square ring with its
// passages, a customer, an approval, a document with its scan, neighbours and the border plan).
// A test spoils one value at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "entry_boundaries_fixture.h"
#include "exchange/map_plan_writer.h"

namespace zdtest {

// Installs the structural schema of a map-plan binding ("map_plan_v01" or "map_plan_v02") under
// the program folder as the register's schema the writer of that version validates against.
inline void InstallMapPlanSchema(const std::string& programFolder, const std::string& binding) {
  namespace stdfs = std::filesystem;
  const bool v01 = binding == "map_plan_v01";
  const stdfs::path target = stdfs::path(programFolder) / "Схемы" /
                             (v01 ? "interact_map_plan_v01_R04" : "interact_map_plan_v02") / "interact_map_plan";
  stdfs::create_directories(target);
  const stdfs::path source = stdfs::path(ZEMDESK_SOURCE_DIR) / "tests" / "fixtures" / "exchange" / "structural_xsd" / binding;
  for (const auto& entry : stdfs::directory_iterator(source)) {
    stdfs::copy_file(entry.path(), target / entry.path().filename(), stdfs::copy_options::overwrite_existing);
  }
  stdfs::copy_file(source / "iMP.xsd", target / (v01 ? "interact_map_plan_v01.xsd" : "interact_map_plan_v02.xsd"),
                   stdfs::copy_options::overwrite_existing);
}

// A scan's bytes as an SQL blob literal.
inline constexpr const char* kScanBlob = "X'255044462D312E340A'";

inline const std::vector<TObjectPoint> kMapPlanSquare = {
    {1, 1, 5, 7, 0, 0, "692001000000", 0.1, "по меже"},
    {1, 2, 5, 17, 0, 0, "692001000000", 0.1, ""},
    {1, 3, 15, 17, 0, 0, "692001000000", 0.1, "по забору"},
    {1, 4, 15, 7, 0, 0, "692001000000", 0.1, ""},
};

class MapPlanTest : public EntryBoundariesTest {
 protected:
  MapPlanTest() {
    InstallMapPlanSchema(program_.Path(), "map_plan_v01");
    InstallMapPlanSchema(program_.Path(), "map_plan_v02");
    Exec("Insert Into Титульный_картаплан (BoundaryType, Статус_Объекта, Тип_Xml, Объект_ЗУ, Описание_границы, Район, "
         "Учетный_номер, Исполнитель_Дата_подписания, Исполнитель_Тип, КИ_Фамилия, КИ_Имя, КИ_ИНН, КИ_СНИЛС, "
         "КИ_Номер, КИ_Телефон, КИ_EMail, КИ_СРО, КИ_Организация, КИ_Организация_ОГРН, Хранение_Номер, "
         "Хранение_Дата_передачи, Хранение_Организация, Ед_изм_площади) Values (2, 0, 1, 'Граница края', 1, '26:05', "
         "'26.00.2024.1', '2024-04-20', 0, 'Образцов', 'Пётр', '260000000001', '12345678901', '26-00-000', '+7 000', "
         "'e@example.invalid', 'СРО', 'ООО Образец', '1022600000001', '26-15/2024', '2024-05-06', 'Архив', 0)");
    Exec("Insert Into Заказчики_картаплан (Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, Дата_подписания) Values "
         "(1, 0, 'Заказчиков', 'Иван', '2024-04-21')");
    Exec("Insert Into Органы_согласования_картаплан (Nn, Вид_согласования, Согласование_Организация, Дата_подписания, "
         "Согласование_ОЛ_Фамилия, Согласование_ОЛ_Имя, Согласование_ОЛ_Должность) Values (1, 0, 'Администрация', "
         "'2024-04-24', 'Главов', 'Глеб', 'Глава')");
    Exec(std::string("Insert Into Перечень_документов_картаплан (Nn, Тип, Наименование, Номер, Дата_выдачи, Автор, "
                     "Включать_в_XML, Масштаб_карты, Дата_создания_карты, Изображение, Изображение_название) Values "
                     "(1, '558206000000', 'Решение', '7', '2024-02-01', 'Управление', 1, '1:500', '2024-01-10', ") +
         kScanBlob + ", 'решение.pdf')");
    Exec("Insert Into Список_Субъектов_картаплан (SRF) Values ('61')");
    Exec("Insert Into Список_Округов_картаплан (Region) Values ('26')");
    Exec(std::string("Insert Into План_границ_картаплан (File_Name, File_Kind, File_Obj) Values ('План.pdf', 'pdf', ") +
         kScanBlob + ")");
  }

  // The square ring as the object's one contour, with passages from its texts.
  void AddSquare() {
    AddObject("1", "образ", 1, true, kMapPlanSquare);
    AddPassage(1, "1", "2", "по меже");
    AddPassage(2, "3", "4", "по забору");
  }

  // One run of the writer of the version; the flag it returns.
  bool RunMapPlan(bool v01 = false, uint8_t formula = 0, const std::string& attachments = "") {
    std::unique_ptr<zemdesk::exchange::TInteractMapPlan> writer;
    if (v01) {
      writer = std::make_unique<zemdesk::exchange::TInteractMapPlan_v01>(0, program_.Path(), package_.Path(),
                                                                         attachments, kGuid, *mi_, con_, spr_);
    } else {
      writer = std::make_unique<zemdesk::exchange::TInteractMapPlan_v02>(0, program_.Path(), package_.Path(),
                                                                         attachments, kGuid, *mi_, con_, spr_);
    }
    writer->FormulaType = formula;
    bool ok = true;
    writer->xml_InteractMapPlan(ok, &signFiles_);
    return ok;
  }

  std::string MapPlanPath() const { return package_ / (std::string("interact_map_plan_") + kGuid + ".xml"); }

  zemdesk::xml::TXmlDocument MapPlan() const { return Load(MapPlanPath()); }
};

// An XPath step by local name: L("contour") is "*[local-name()='contour']".
inline std::string L(const std::string& name) { return "*[local-name()='" + name + "']"; }

}  // namespace zdtest
