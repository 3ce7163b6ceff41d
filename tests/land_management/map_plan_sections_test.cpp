// The map-plan's and the location description's sections over objects made by the tests: the
// customer, executor and approval blocks of the title, the contents' rows, the object's area and
// particulars, the points of its contours and the passages of its boundary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_plan_sections_fixture.h"
#include "reports/word_fixture.h"

namespace zemdesk::reports {
namespace {

using Rows = std::vector<std::string>;
using zdtest::TObjectPoint;

// Each helper opens its own queries and builds a fresh document, so a test sets the title row,
// tables and layers first and then asks; a later change shows only after another call. Tests that
// loop over cases must clear what the previous case left.
class MapPlanSectionsTest : public zdtest::TMapPlanSectionsFixture {
 protected:
  // The texts of the body tables of the title page, one text per table.
  std::vector<std::string> TitleTables() {
    // Nn and then ID settle the order of the blocks, so the tests can address a customer or a body
    // by its table index.
    auto clients = Query("Select * From Заказчики_картаплан Order By Nn, ID");
    auto agrees = Query("Select * From Органы_согласования_картаплан Order By Nn, ID");
    auto doc = Build([&](TReport& r, db::TTable& title) { r.kpTitle(title, *clients, *agrees); });
    std::vector<std::string> tables;
    // The path takes the direct children of the body, so a table nested in a cell would count as
    // part of its outer table and not shift the indexes.
    const xml::TXmlNodeList list = doc->Body.SelectNodes("w:tbl");
    for (int i = 0; i < list.Length(); ++i) tables.push_back(zdtest::Texts(list.Item(i)));
    return tables;
  }

  // The particulars of the object, as the object-data table lists them.
  Rows Items(bool location) {
    // Gives one string per paragraph of the particulars cell. Blank paragraphs between numbered
    // items come back as empty strings, and the expected lists hold them too.
    auto locations = Query("Select * From Местоположения_картаплан Order By Nn, ID");
    auto doc = Build([&](TReport& r, db::TTable& title) {
      if (location) {
        r.klObjData(title, *locations);
      } else {
        r.kpObjData(title, *locations);
      }
    });
    const xml::TXmlNode table = doc->Body.SelectSingleNode("w:tbl");
    // XPath counts from 1, so this is the fourth row and third cell; ObjectRow reaches the same
    // column with Item(2), which counts from 0.
    const xml::TXmlNodeList paragraphs = table.SelectNodes("w:tr[4]/w:tc[3]/w:p");
    Rows items;
    for (int i = 0; i < paragraphs.Length(); ++i) items.push_back(zdtest::Texts(paragraphs.Item(i), ""));
    return items;
  }

  // Returns the third cell of a row counted from 0: row 1 is the location line, row 2 the area.
  // The empty separator joins the cell's text runs into one string, so "12345 ± 39" compares whole
  // however it is split.
  std::string ObjectRow(int row, bool location = false) {
    auto locations = Query("Select * From Местоположения_картаплан Order By Nn, ID");
    auto doc = Build([&](TReport& r, db::TTable& title) {
      // Must be set before the section is built, since the permissible error is worked out while
      // its row is printed.
      r.FormulaType = formula;
      if (location) {
        r.klObjData(title, *locations);
      } else {
        r.kpObjData(title, *locations);
      }
    });
    return zdtest::Texts(doc->Body.SelectSingleNode("w:tbl").SelectNodes("w:tr").Item(row).SelectNodes("w:tc").Item(2),
                         "");
  }

  // Kind of the error formula that ObjectRow hands to the report. It starts at 0 in each test, as
  // gtest makes a new fixture object, but lasts across the cases within one.
  uint8_t formula = 0;
};

// Covers both kinds of customer and both kinds of approval in one document. Since a missing value
// prints as "-", "б/н" or a line to fill in depending on its place, the rows leave different
// fields empty.
TEST_F(MapPlanSectionsTest, TheTitleHasOneBlockPerCustomerAndApprovingBody) {
  // Executor: an engineer with phone and address; storage without date.
  SetTitle("Исполнитель_Тип = 0, КИ_Фамилия = 'Образцов', КИ_Имя = 'Пётр', КИ_Отчество = 'Сергеевич', "
           "КИ_Телефон = '+7 000', КИ_Адрес = 'п. Донское', КИ_Номер = '26-1', "
           "Исполнитель_Дата_подписания = '2024-05-07', Хранение_Номер = '15'");
  // An organisation with a representative whose letter has no number, then a person without
  // patronymic; an approving body, then a letter without date taking its kind's name.
  Exec("Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, Орг_Страна, ОЛ_Фамилия, ОЛ_Имя, ОЛ_Должность, "
       "ОЛ_Тип_Документа, ОЛ_Серия, ОЛ_Дата_выдачи, ОЛ_Автор, Дата_подписания) Values (1, 1, 'ООО \"Сеть\"', 'Россия', "
       "'Петров', 'Олег', 'Директор', '558301010000', '26АА', '2024-02-01', 'Нотариус', '2024-04-22')");
  // The patronymic is an empty string and the date NULL: the first leaves a trailing blank in the
  // full name, the second turns into the line for a handwritten date.
  Exec("Insert Into Заказчики_картаплан (Nn, Тип, ФЛ_Фамилия, ФЛ_Имя, ФЛ_Отчество, Дата_подписания) Values (2, 0, "
       "'Ли', 'Иван', '', NULL)");
  // Approval of kind 0 fills the line of the body and its official, and the letter's line gets
  // "-"; kind 1 below does the reverse.
  Exec("Insert Into Органы_согласования_картаплан (Nn, Вид_согласования, Согласование_Организация, "
       "Согласование_ОЛ_Фамилия, Согласование_ОЛ_Имя, Согласование_ОЛ_Должность, Дата_подписания) Values (1, 0, "
       "'Администрация', 'Главов', 'Глеб', 'Глава', '2024-01-31')");
  Exec("Insert Into Органы_согласования_картаплан (Nn, Вид_согласования, Тип_Документа, Номер, Автор, "
       "Особые_отметки) Values (2, 1, '558301010000', '12-07', 'Министерство', 'с замечаниями')");
  const std::vector<std::string> t = TitleTables();
  // Stops the test on a wrong count, because the fixed indexes below would otherwise read the
  // wrong table or run past the end.
  ASSERT_EQ(t.size(), 8u) << "object, two customers, executor, approval heading, two bodies, storage";
  // The whole table is compared, so labels, order and separators are pinned as well. The document
  // without a number prints "б/н", and the two blanks before "от" belong to the expected text.
  EXPECT_EQ(t[1],
            "Сведения о заказчике|Фамилия, имя, отчество (при наличии) физического лица:|-|Полное наименование "
            "юридического лица, органа власти:|ООО \"Сеть\"|Страна регистрации (инкорпорации):|Россия|Представитель, "
            "документ о полномочиях:|Петров Олег, Директор, Доверенность 26АА б/н,  от 01.02.2024, Нотариус|"
            "Подпись: |Петров О.|Дата: |22 апреля 2024 г.");
  // The person's copy: the full name keeps the blank of the empty patronymic, the signature names
  // only the initial that is given.
  EXPECT_NE(t[2].find("|Ли Иван |"), std::string::npos) << t[2];
  EXPECT_NE(t[2].find("документ о полномочиях:|-|"), std::string::npos) << t[2];
  EXPECT_NE(t[2].find("|Ли И.|Дата: |\"____\"____________________20  г."), std::string::npos) << t[2];
  EXPECT_NE(t[3].find("|Образцов Пётр Сергеевич|"), std::string::npos) << t[3];
  EXPECT_NE(t[3].find("|+7 000, п. Донское|"), std::string::npos) << t[3];
  // The day keeps its leading zero: 2024-05-07 prints as "07 мая 2024 г.".
  EXPECT_NE(t[3].find("|Образцов П. С.|Дата: |07 мая 2024 г."), std::string::npos) << t[3];
  EXPECT_EQ(t[5], "Орган или организация, согласовавшие документ:|Администрация, Главов Глеб, Глава|Письмо о "
                  "согласовании:|-|Дата согласования:|31 января 2024 г.");
  EXPECT_EQ(t[6], "Орган или организация, согласовавшие документ:|-|Письмо о согласовании:|Доверенность №12-07, "
                  "Министерство, с замечаниями|Дата согласования:|\"____\"____________________20  г.");
  EXPECT_NE(t[7].find("|15|Дата передачи:|\"____\"____________________20  г.|"), std::string::npos) << t[7];
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(boxes.Boxes().empty()) << BoxTexts().front();
}

// An empty customer or body query still yields one block each, for filling in by hand; the title
// then has 6 tables, against 8 with two customers and two bodies.
TEST_F(MapPlanSectionsTest, WithoutCustomersAndBodiesTheBlocksStayWithDashes) {
  // A legal entity executes; its representative's document has a number and a date; the engineer's
  // own places show "-". The representative's line and the signature lose the leading blanks.
  SetTitle("Исполнитель_Тип = 2, Орг_Наименование = 'ООО \"Образец\"', Орг_Телефон = '', Орг_Адрес = 'Ставрополь', "
           "Орг_ОЛ_Фамилия = '  Иванов', Орг_ОЛ_Имя = 'Иван', Орг_ОЛ_Номер = '7', Орг_ОЛ_Дата_выдачи = '2023-03-05'");
  const std::vector<std::string> t = TitleTables();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[1],
            "Сведения о заказчике|Фамилия, имя, отчество (при наличии) физического лица:|-|Полное наименование "
            "юридического лица, органа власти:|-|Страна регистрации (инкорпорации):|-|Представитель, документ о "
            "полномочиях:|-|Подпись: |___________________|Дата: |\"____\"____________________20  г.");
  // Empty parts do not take their separators with them: without a phone the line reads ",
  // Ставрополь", and without a patronymic a blank stays before the comma in "Иванов Иван , №7".
  EXPECT_EQ(t[2],
            "Сведения об исполнителе работ|Фамилия, имя, отчество кадастрового инженера:|-|Индивидуальный "
            "предприниматель:|-|ИНН:|-|Телефон и почтовый адрес:|-|Номер в реестре кадастровых инженеров:|-|"
            "Юридическое лицо:|ООО \"Образец\"|ОГРН:|-|Телефон и адрес юридического лица:|, Ставрополь|"
            "Представитель юридического лица:|Иванов Иван , №7,  от 05.03.2023|Подпись: |Иванов И.|Дата: |"
            "\"____\"____________________20  г.");
  // Index 3 is the approval heading, so the dashed body block is at 4.
  EXPECT_EQ(t[4], "Орган или организация, согласовавшие документ:|-|Письмо о согласовании:|-|Дата согласования:|"
                  "\"____\"____________________20  г.");
}

// A signature names the initials that are given; without a surname it is a line to sign on.
TEST_F(MapPlanSectionsTest, SignaturesWithoutASurnameBecomeUnderscores) {
  // A name without a surname is not enough for a signature ("Ян" alone gives the line), while a
  // surname alone is ("Ли"), with no stray blank or full stop after it.
  const struct {
    const char* surname;
    const char* name;
    const char* sign;
  } cases[] = {{"", "", "___________________"}, {"", "Ян", "___________________"}, {"Ли", "", "Ли"}, {"Ким", "Ян", "Ким Я."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.surname);
    // Updates the same title row in each pass; all three name fields are assigned, so nothing of
    // the previous case remains.
    SetTitle(std::string("Исполнитель_Тип = 0, КИ_Фамилия = '") + c.surname + "', КИ_Имя = '" + c.name +
             "', КИ_Отчество = ''");
    // With no customers entered one dashed customer block still stands at index 1, which puts the
    // executor at 2.
    const std::vector<std::string> t = TitleTables();
    ASSERT_GE(t.size(), 3u);
    // The bars on both sides bound the cell, so "Ли" followed by an extra blank or initial would
    // not match.
    EXPECT_NE(t[2].find(std::string("|Подпись: |") + c.sign + "|"), std::string::npos) << t[2];
  }
}

// A section left out of the document has no line: its reference would find nothing.
TEST_F(MapPlanSectionsTest, TheContentsListsTheSectionsHeldAndThePowerOfAttorney) {
  // Each case pairs the sections held with the bookmark stems expected, in document order. The
  // power of attorney takes the next free number: after three sections its row is "4|…", and with
  // none it is "1|…".
  const struct {
    const char* name;
    bool held[5];  // the source data, the object, its boundary, its changed boundary, the plan
    bool enclosure;
    Rows stems;
    const char* enclosureRow;
  } cases[] = {
      {"every section", {true, true, true, true, true}, false,
       {"BASICDATA", "KP_OBJDATA", "KP_PLACEDATA", "KP_REPLACEDATA", "KP_PLAN"}, ""},
      {"every section and the power of attorney", {true, true, true, true, true}, true,
       {"BASICDATA", "KP_OBJDATA", "KP_PLACEDATA", "KP_REPLACEDATA", "KP_PLAN"}, "6|Приложение (доверенность)|-"},
      {"without the boundary and the plan", {true, true, false, true, false}, true,
       {"BASICDATA", "KP_OBJDATA", "KP_REPLACEDATA"}, "4|Приложение (доверенность)|-"},
      {"without the source data", {false, true, true, true, true}, false,
       {"KP_OBJDATA", "KP_PLACEDATA", "KP_REPLACEDATA", "KP_PLAN"}, ""},
      {"no section", {false, false, false, false, false}, true, {}, "1|Приложение (доверенность)|-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = Build([&](TReport& r, db::TTable& title) {
      // The flag of the enclosure comes before the five section flags, which follow the order of
      // held.
      r.kpContent(title, c.enclosure, c.held[0], c.held[1], c.held[2], c.held[3], c.held[4]);
    });
    const xml::TXmlNode table = doc->Body.SelectSingleNode("w:tbl");
    const Rows rows = TableRows(table);
    // One heading row, one row per section held and one for the enclosure: three sections with the
    // enclosure make 1 + 3 + 1 = 5.
    ASSERT_EQ(rows.size(), 1 + c.stems.size() + (c.enclosure ? 1 : 0));
    const xml::TXmlNodeList fields = table.SelectNodes(".//w:fldSimple/@w:instr");
    // Two fields per section, one for its name and one for its page. The enclosure's row has none,
    // its page being a plain "-". The assertion also guards the indexing in the loop below.
    ASSERT_EQ(fields.Length(), static_cast<int>(2 * c.stems.size()));
    for (size_t i = 0; i < c.stems.size(); ++i) {
      const int field = static_cast<int>(2 * i);
      // Row 0 is the heading, hence i + 1. Two characters are enough for the number and its bar,
      // as there are at most five sections.
      EXPECT_EQ(rows[i + 1].substr(0, 2), std::to_string(i + 1) + "|");
      EXPECT_EQ(fields.Item(field).Text(), " REF " + c.stems[i] + "_NAME \\* MERGEFORMAT ");
      EXPECT_EQ(fields.Item(field + 1).Text(), " PAGEREF " + c.stems[i] + "_PAGE \\* MERGEFORMAT ");
    }
    if (c.enclosure) {
      EXPECT_EQ(rows.back(), c.enclosureRow);
    }
    // The contents carries its own pair of bookmarks once, even in the case where it lists no
    // section.
    EXPECT_EQ(doc->Body.SelectNodes(".//aml:annotation[@w:name='CONTENT_NAME']").Length(), 1);
    EXPECT_EQ(doc->Body.SelectNodes(".//aml:annotation[@w:name='CONTENT_PAGE']").Length(), 1);
  }
}

// The errors follow from Mt = 0.1, the default of AddContour. For 12345 m² the root is 111.108, so
// kind 0 gives 3.5 · 0.1 · 111.108 = 38.9, printed as 39; the squares give 11.1 for kind 1 and
// twice that, 22.2, for kind 2.
TEST_F(MapPlanSectionsTest, TheAreaIsPrintedWithItsPermissibleError) {
  // The square has the same area as the 123.45 by 100 rectangle, so the cases differ by formula
  // and not by size.
  const double side = 111.1080555135405;  // a square of 12345 m²
  // In hectares 12345 m² becomes 1.23 and an error of 39 m² rounds to 0, so the lower limit of 1
  // does not apply there. A declared 20000 replaces the measured 4 in the error too: 0.35 · 141.42
  // = 49.5, printed as 49.
  const struct {
    const char* name;
    uint8_t formula;
    bool hectares;
    double width, height;  // of the region; 0 for none
    double declared;
    const char* type;
    const char* expected;
  } cases[] = {
      {"kind 0", 0, false, 123.45, 100, 0, "образ", "12345 ± 39"},
      {"kind 1, K = 1", 1, false, side, side, 0, "образ", "12345 ± 11"},
      {"kind 2, K = 1", 2, false, side, side, 0, "образ", "12345 ± 22"},
      {"hectares", 0, true, 123.45, 100, 0, "образ", "1.23 ± 0"},
      {"an error below 1 is 1", 0, false, 2, 2, 0, "образ", "4 ± 1"},
      {"the declared area wins", 0, false, 2, 2, 20000, "образ", "20000 ± 49"},
      {"no contour", 0, false, 0, 0, 0, "образ", "-"},
      {"only a removed contour", 0, false, 2, 2, 0, "удал", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Contours live in the GIS layer, so they are removed with Do and not with Exec, which goes to
    // the project database. Left in place, the previous region would still count towards the area.
    Do("Delete From Объекты_земл");
    if (c.width > 0) {
      // The corners are given as the register's X and Y, so height runs along X and width along Y;
      // AddContour swaps them for the map.
      AddContour("1", {{{"1", 0, 0}, {"2", c.height, 0}, {"3", c.height, c.width}, {"4", 0, c.width}}}, false, c.type,
                 "1", c.declared);
    }
    // Written for each case, because the title row keeps the unit of the one before.
    SetTitle(std::string("Ед_изм_площади = ") + (c.hectares ? "1" : "0"));
    formula = c.formula;
    EXPECT_EQ(ObjectRow(2), c.expected);
  }
  // A polyline has no area; the location description always takes 3.5·Mt·√P.
  Do("Delete From Объекты_земл");
  // The polyline stays in the layer when the region is added below, so the last check also shows
  // that it adds nothing to the region's 12345.
  AddContour("1", {{{"1", 0, 0}, {"2", 100, 0}}}, true);
  EXPECT_EQ(ObjectRow(2), "-");
  AddContour("2", {{{"1", 0, 0}, {"2", 100, 0}, {"3", 100, 123.45}, {"4", 0, 123.45}}});
  // Kind 2 would print 22 for this area; the expected 39 shows that the location description does
  // not use the setting.
  formula = 2;
  EXPECT_EQ(ObjectRow(2, true), "12345 ± 39");
  EXPECT_TRUE(boxes.Boxes().empty()) << BoxTexts().front();
}

// The boundary type selects the source of the line: type 3 takes the list of locations, type 2 the
// list of federal subjects or, when that is empty, the cadastral districts.
TEST_F(MapPlanSectionsTest, TheLocationLineNamesRegionsDistrictsOrLocations) {
  Exec("Insert Into Locations (ID, Note_Value) Values (1, 'Ставропольский край'), (2, 'Труновский район')");
  Exec("Insert Into Местоположения_картаплан (Nn, Location_ID) Values (1, 1), (2, 2)");
  SetTitle("BoundaryType = 3");
  // The map-plan puts "Граница" before the names, while the location description prints the names
  // alone.
  EXPECT_EQ(ObjectRow(1), "Граница Ставропольский край, Труновский район");
  EXPECT_EQ(ObjectRow(1, true), "Ставропольский край, Труновский район");
  SetTitle("BoundaryType = 2");
  // Both tables get '26' before '05', yet the line names '05' first: the order of insertion does
  // not decide.
  Exec("Insert Into dRegionsRF (ID_RR, Content) Values ('26', 'Ставропольский край'), ('05', 'Республика Дагестан')");
  Exec("Insert Into Список_Субъектов_картаплан (SRF) Values ('26'), ('05')");
  EXPECT_EQ(ObjectRow(1), "Смежные субъекты Российской Федерации: Республика Дагестан, Ставропольский край");
  // The subjects must go first: the districts are named here once no subject is listed. The
  // locations entered earlier stay in their table and do not appear for this type.
  Exec("Delete From Список_Субъектов_картаплан");
  Exec("Insert Into dCadastralRegions (ID, Content) Values ('26:05', '26:05')");
  Exec("Insert Into Список_Округов_картаплан (Region) Values ('26:05')");
  EXPECT_EQ(ObjectRow(1), "Номера кадастровых округов: 26:05");
}

// An attribute that is not set takes no number, so the numbers run on from 1 whatever is filled
// in. Some items are parted by empty paragraphs, which are part of the expected lists.
TEST_F(MapPlanSectionsTest, TheParticularsAreNumberedWithoutGaps) {
  // The title and the uses hold codes and the document prints the content found by them. Code '9'
  // of the last case has no row here, so nothing follows its colon.
  Exec("Insert Into dWaterObjects_01 (ID, Content) Values ('1', 'Река')");
  Exec("Insert Into dAgriculturals_01 (ID, Content) Values ('2', 'Пашня')");
  Exec("Insert Into dUtilizations_01 (ID, Content) Values ('5', 'Отдых')");
  // In the case with uses, the first row has text of its own, "Склады", and the second is found by
  // code '5' as "Отдых". Range_Max 500 gives the line of the maximum size, while Range_Min 0 gives
  // none.
  const struct {
    const char* name;
    const char* title;
    const char* uses;  // rows of Utilizations_KP: (ID, Kind, Parent_ID, Code_MapPlan, By_Doc, Range_Min, Range_Max)
    bool location;
    Rows items;
  } cases[] = {
      {"no particulars", "BoundaryType = 3", "", false, {"-"}},
      {"a water object", "BoundaryType = 5, WaterObject = '1', Вид_зоны_док = ' Водоохранная зона '", "", false,
       {"1. Водоохранная зона", "2. Тип водного объекта: Река"}},
      {"only conditional uses; an auxiliary use of every heading", "BoundaryType = 7", "(1, 1, 0, NULL, 'Склады', 0, 500), (2, 2, 0, '5', NULL, 0, 0)",
       false,
       {"1. Виды разрешенного использования земельных участков и объектов капитального строительства:",
        "1.1. Условно-разрешенные виды использования:", "1) Склады", "Вспомогательные виды:", "- Отдых",
        "Предельные размеры земельных участков:", "Предельный максимальный размер земельного участка 500 кв.м"}},
      {"attributes without uses", "BoundaryType = 7, Вид_зоны_док = 'Зона', Иные_сведения = 'Иное', "
                                   "Содержание_ограничений = 'Запрет'", "", false,
       {"1. Зона", "", "2. Иное", "", "3. Запрет"}},
      {"an easement with its start date only", "BoundaryType = 18, Сер_дата_начала = '2024-03-01'", "", false,
       {"1. Срок публичного сервитута: Дата начала действия: 01.03.2024"}},
      {"agricultural land", "BoundaryType = 22, AgriculturalType = '2', Содержание_ограничений = 'Запрет'", "", false,
       {"1. Вид сельскохозяйственного угодья: Пашня", "", "2. Запрет"}},
      {"a changed agricultural land described", "BoundaryType = 22, AgriculturalType = '9', Статус_Объекта = 1, "
                                                  "Учетный_номер = '26:05-6.1'", "", true,
       {"1. Реестровый номер границы: 26:05-6.1", "", "2. Вид сельскохозяйственного угодья: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("Delete From Utilizations_KP");
    // Without rows the statement would end after Values and not be valid SQL, so it is skipped.
    if (*c.uses) {
      Exec(std::string("Insert Into Utilizations_KP (ID, Kind, Parent_ID, Code_MapPlan, By_Doc, Range_Min, "
                       "Range_Max) Values ") + c.uses);
    }
    // SetTitle changes only the columns it names, so the row is made anew; otherwise the zone name
    // or the restrictions of one case would be numbered in the next.
    Exec("Delete From Титульный_картаплан");
    Exec("Insert Into Титульный_картаплан (Тип_отчета, Объект_ЗУ, Статус_Объекта) Values (0, 'Зона', 0)");
    SetTitle(c.title);
    EXPECT_EQ(Items(c.location), c.items);
  }
}

// The rows of the boundary-location section's tables after the headings the template brings.
struct TPlaceCase {
  // One object with its passages and the tables expected from it. The contours come from a
  // function that takes the fixture, which is why AddContour is public there.
  const char* name;
  // Goes to Статус_Объекта: 0 for a new object, 1 for a changed one.
  int status;
  std::function<void(zdtest::TMapPlanSectionsFixture&)> objects;
  std::vector<Rows> tables;  // the rows of each table from its third row on
  // The passages given, "from|to|text" in the list's order.
  std::vector<std::string> passages = {"1|2|по меже"};
};

// The tables come in a fixed order: points in single mode, points by parts, then passages. The
// mode not used keeps its template of dashes, except that in parts mode the parts' own tables
// replace theirs. Regions alone give single mode; one polyline among them switches the whole
// object to parts.
TEST_F(MapPlanSectionsTest, TheBoundaryPointsFollowTheContoursInSingleOrPartsMode) {
  const auto triangle = [](zdtest::TMapPlanSectionsFixture& f) {
    // Rows print Y before X with two decimals: point 3, given as (30, 40.5), appears as
    // "40.50|30.00".
    f.AddContour("1", {{{"1", 10, 20}, {"2", 30, 20}, {"3", 30, 40.5}}});
  };
  // The removed contour is last and its points 6 and 7 are printed nowhere, which lets a passage
  // between them test the table under no part.
  const auto polylineAmongRegions = [](zdtest::TMapPlanSectionsFixture& f) {
    f.AddContour("1", {{{"1", 10, 10}, {"2", 20, 10}, {"3", 20, 20}}});
    f.AddContour("2", {{{"4", 30, 30}, {"5", 40, 30}}}, true);
    f.AddContour("3", {{{"6", 50, 50}, {"7", 60, 50}, {"8", 60, 60}}}, false, "удал");
  };
  // Each part's points are a table of their own under the part's heading row.
  const Rows partOne = {"Часть N 1", "1|10.00|10.00| 0.1|-", "2|10.00|20.00| 0.1|-", "3|20.00|20.00| 0.1|-"};
  const Rows partTwo = {"Часть N 2", "4|30.00|30.00| 0.1|-", "5|30.00|40.00| 0.1|-"};
  // The parts table as the template leaves it: a heading row and one row of five dashes.
  const Rows partsTemplate = {"-", "-|-|-|-|-"};
  const std::vector<TPlaceCase> cases = {
      {"a closed triangle",
       0,
       triangle,
       {{"1|20.00|10.00| 0.1|-", "2|20.00|30.00| 0.1|-", "3|40.50|30.00| 0.1|-", "1|20.00|10.00| 0.1|-"},
        partsTemplate,
        {"1|2|по меже"}}},
      {"a region of two rings and a second region in single mode: blank rows between",
       0,
       [](zdtest::TMapPlanSectionsFixture& f) {
         // A zero coordinate prints as "-", so point 1 at (0, 0) shows no numbers. Each ring ends
         // with its first point again, and a blank row parts the rings as well as the contours.
         f.AddContour("1", {{{"1", 0, 0}, {"2", 10, 0}, {"3", 10, 10}}, {{"4", 2, 2}, {"5", 3, 3}, {"6", 2, 3}}});
         f.AddContour("2", {{{"7", 50, 50}, {"8", 60, 50}, {"9", 60, 60}}});
       },
       {{"1|-|-| 0.1|-", "2|-|10.00| 0.1|-", "3|10.00|10.00| 0.1|-", "1|-|-| 0.1|-", " | | | | ", "4|2.00|2.00| 0.1|-",
         "5|3.00|3.00| 0.1|-", "6|3.00|2.00| 0.1|-", "4|2.00|2.00| 0.1|-", " | | | | ", "7|50.00|50.00| 0.1|-",
         "8|50.00|60.00| 0.1|-", "9|60.00|60.00| 0.1|-", "7|50.00|50.00| 0.1|-"},
        partsTemplate,
        {"1|2|по меже", " | | ", "8|9|по дороге"}},
       {"8|9|по дороге", "1|2|по меже"}},
      {"a polyline among regions: parts, none closed, the removed contour left out",
       0,
       polylineAmongRegions,
       {{"-|-|-|-|-"}, partOne, partTwo, {"Часть N 1", "1|2|по меже"}}},
      // Each passage stands under the part whose polygon has both its points (the first alone
      // when it names no second), blank rows between the polygons' passages; a part without any
      // has no table. The passages along no printed polygon follow, under no part.
      {"passages under the parts of their points",
       0,
       [&](zdtest::TMapPlanSectionsFixture& f) {
         // The fourth contour becomes "Часть N 3", as the removed one takes no number. Of the
         // passages, 3 to 4 joins points of two different parts and 6 to 7 lies on the removed
         // contour, so both end in the last table, in list order.
         polylineAmongRegions(f);
         f.AddContour("4", {{{"9", 70, 70}, {"10", 80, 70}, {"11", 80, 80}}, {{"12", 72, 72}, {"13", 73, 73}, {"14", 72, 73}}});
       },
       {{"-|-|-|-|-"},
        partOne,
        partTwo,
        {"Часть N 3", "9|70.00|70.00| 0.1|-", "10|70.00|80.00| 0.1|-", "11|80.00|80.00| 0.1|-", " | | | | ",
         "12|72.00|72.00| 0.1|-", "13|73.00|73.00| 0.1|-", "14|73.00|72.00| 0.1|-"},
        {"Часть N 1", "2|3|по меже", "1|2|по меже"},
        {"Часть N 3", "9|10|по полю", " | | ", "12|13|по саду", "12|-|по ручью"},
        {"6|7|по реке", "3|4|по двум частям"}},
       {"6|7|по реке", "2|3|по меже", "12|13|по саду", "3|4|по двум частям", "9|10|по полю", "12||по ручью",
        "1|2|по меже"}},
      // The passages table prints dashes for no passages, as the location description's does,
      // not the parts' headings and blank rows over nothing.
      {"parts without passages", 0, polylineAmongRegions, {{"-|-|-|-|-"}, partOne, partTwo, {"-|-|-"}}, {}},
      {"a changed object in the new object's section keeps the templates", 1, triangle,
       {{"-|-|-|-|-"}, partsTemplate, {"-", "-|-|-"}}},
      {"no contour: the passages only, without the empty table's dashes", 0, [](zdtest::TMapPlanSectionsFixture&) {},
       {{"-|-|-|-|-"}, partsTemplate, {"1|2|по меже"}}},
  };
  for (const TPlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Do("Delete From Объекты_земл");
    // The points are a layer of their own and the cases reuse the IDs "1" and "2", so points left
    // behind would join the next case's contours.
    Do("Delete From Объекты_земл_точки");
    c.objects(*this);
    SetTitle("Статус_Объекта = " + std::to_string(c.status));
    Exec("Delete From Прохождения");
    int nn = 0;
    for (const std::string& p : c.passages) {
      // Splits "from|to|text" at the first two bars. For "12||по ручью" they are at 2 and 3, so
      // the length 3 - 2 - 1 = 0 gives an empty second point.
      const size_t first = p.find('|');
      const size_t second = p.find('|', first + 1);
      // Nn counts up from 1 in list order, and the query below sorts by it, so the section
      // receives the passages as the case lists them.
      Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (" + std::to_string(++nn) + ", '" +
           p.substr(0, first) + "', '" + p.substr(first + 1, second - first - 1) + "', '" + p.substr(second + 1) + "')");
    }
    auto borders = Query("Select * From Прохождения Order By Nn, ID");
    auto cs = Query("Select * From CoordSystems Order By ID");
    auto doc = Build([&](TReport& r, db::TTable& title) { r.kpPlaceData(title, *borders, *cs); });
    const auto tables = BodyTables(*doc);
    // The loop indexes both lists together, so a different number of tables has to stop the test
    // here.
    ASSERT_EQ(tables.size(), c.tables.size());
    for (size_t i = 0; i < tables.size(); ++i) {
      // Skips the two heading rows; each table must have at least those, or the range would start
      // past its end.
      EXPECT_EQ(Rows(tables[i].begin() + 2, tables[i].end()), c.tables[i]) << "table " << i;
    }
  }
  EXPECT_TRUE(boxes.Boxes().empty()) << BoxTexts().front();
}

// Unlike the map-plan's parts, a region here repeats its first point at the end even under a part
// heading; the polyline still does not.
TEST_F(MapPlanSectionsTest, TheLocationDescriptionClosesRegionsOnlyAndNumbersItsParts) {
  // Point 1 has old coordinates and codes, point 2 only a fixing of "7", point 3 neither. Old
  // coordinates of 0 print as "-". The method's code prints as its name, this fixing code as "-",
  // and "7", which is no such code, as it stands.
  AddContour("1", {{{"1", 10, 10, 9, 9, "692001000000", "626003000000"}, {"2", 20, 10, 0, 0, "", "7"}, {"3", 20, 20}}});
  AddContour("2", {{{"4", 30, 30}, {"5", 40, 30}}}, true);
  SetTitle("Статус_Объекта = 1, Тип_отчета = 1");
  auto cs = Query("Select * From CoordSystems Order By ID");
  auto doc = Build([&](TReport& r, db::TTable& title) { r.klRePlaceData(title, *cs); });
  const auto tables = BodyTables(*doc);
  // The unnumbered table, left with a row of dashes, and one table for each of the two parts.
  ASSERT_EQ(tables.size(), 3u);
  // The title, then the headings of the columns over their X and Y.
  constexpr int kHeadings = 3;
  EXPECT_EQ(tables[0][2], "X|Y|X|Y");
  EXPECT_EQ(Rows(tables[0].begin() + kHeadings, tables[0].end()), Rows{"-|-|-|-|-|-|-|-"});
  // Takes the text after the last bar, which is the heading of the last column.
  EXPECT_EQ(tables[0][1].substr(tables[0][1].rfind('|') + 1), "Описание обозначения точки");
  EXPECT_EQ(Rows(tables[1].begin() + kHeadings, tables[1].end()),
            (Rows{"Часть N 1", "1|9.00|9.00|10.00|10.00|Геодезический метод|0.1|-", "2|-|-|10.00|20.00|-|0.1|7",
                  "3|-|-|20.00|20.00|-|0.1|-", "1|9.00|9.00|10.00|10.00|Геодезический метод|0.1|-"}));
  EXPECT_EQ(Rows(tables[2].begin() + kHeadings, tables[2].end()),
            (Rows{"Часть N 2", "4|-|-|30.00|30.00|-|0.1|-", "5|-|-|30.00|40.00|-|0.1|-"}));

  // One contour goes into the first table without a heading; the second table loses its heading
  // template all the same.
  Do("Delete From Объекты_земл Where ID_объекта = \"2\"");
  // Only the object's row was deleted and the points of contour 2 are still in their layer, so
  // this also shows that the section goes by the objects.
  doc = Build([&](TReport& r, db::TTable& title) { r.klRePlaceData(title, *cs); });
  const auto single = BodyTables(*doc);
  // Three points and the first again make the 4 rows under the headings.
  EXPECT_EQ(single[0].size(), kHeadings + 4u);
  EXPECT_EQ(Rows(single[1].begin() + kHeadings, single[1].end()), Rows{"-|-|-|-|-|-|-|-"});
}

// The contours use codes 2, 1, 3 and 2 in turn, and the line reads "МСК-1, МСК-2": sorted by code,
// each system once, the blanks around a name trimmed. Code 3 has no row in CoordSystems and is
// left out.
TEST_F(MapPlanSectionsTest, TheCoordinateSystemsAreNamedInTheOrderOfTheirCodes) {
  Exec("Insert Into CoordSystems (ID, Content) Values ('1', ' МСК-1 '), ('2', 'МСК-2')");
  AddContour("a", {Square(1, 0, 0, 10)}, false, "образ", "2");
  AddContour("b", {Square(5, 20, 0, 10)}, false, "образ", "1");
  AddContour("c", {Square(9, 40, 0, 10)}, false, "образ", "3");
  AddContour("d", {Square(13, 60, 0, 10)}, false, "образ", "2");
  // A removed contour adds no system. Its code contains quotes, and the check at the end expects
  // no message box from it.
  AddContour("e", {Square(17, 80, 0, 10)}, false, "удал", "1' or '1'='1");
  auto cs = Query("Select * From CoordSystems Order By ID");
  auto doc = Build([&](TReport& r, db::TTable& title) { r.klPlaceData(title, *cs); });
  EXPECT_NE(zdtest::Texts(doc->Body).find("Система координат: |МСК-1, МСК-2|"), std::string::npos)
      << zdtest::Texts(doc->Body);
  EXPECT_TRUE(boxes.Boxes().empty()) << BoxTexts().front();
}

TEST_F(MapPlanSectionsTest, ThePassageDescriptionListsThePassages) {
  for (const bool passages : {false, true}) {
    SCOPED_TRACE(passages);
    Exec("Delete From Прохождения");
    if (passages) {
      // Inserted in reverse, so that the printed order can come only from the sorting by Nn.
      Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение) Values (2, '4', '1', 'по забору'), (1, '1', "
           "'4', 'по меже')");
    }
    auto borders = Query("Select * From Прохождения Order By Nn, ID");
    auto doc = Build([&](TReport& r, db::TTable& title) { r.klLocData(title, *borders); });
    const Rows rows = BodyTables(*doc).at(0);
    // One heading row is skipped here. Without passages the table keeps a single row of dashes and
    // is not left empty.
    EXPECT_EQ(Rows(rows.begin() + 1, rows.end()), (passages ? Rows{"1|4|по меже", "4|1|по забору"} : Rows{"-|-|-"}));
  }
}

TEST_F(MapPlanSectionsTest, ACancelledDocumentSkipsEverySection) {
  // One query is passed for customers, bodies, locations and coordinate systems alike. It lacks
  // their columns, which does not matter as long as a cancelled section returns before reading its
  // data.
  auto none = Query("Select * From Прохождения");
  bool cancelled = false;
  auto doc = Build(
      [&](TReport& r, db::TTable& title) {
        // Set before the first section, since the flag is what the sections are expected to heed.
        r.IsCancel = true;
        r.kpTitle(title, *none, *none);
        r.kpContent(title, true, true, true, true, true, true);
        r.kpObjData(title, *none);
        r.kpPlaceData(title, *none, *none);
        r.klLocData(title, *none);
      },
      kBlankCommon, &cancelled);
  // The flag is read after the last section, so this also checks that none of them resets it.
  EXPECT_TRUE(cancelled);
  // Build saves the report even when cancelled, so there is a document to read back, and it holds
  // no tables.
  EXPECT_EQ(doc->Body.SelectNodes("w:tbl").Length(), 0);
}

}  // namespace
}  // namespace zemdesk::reports
