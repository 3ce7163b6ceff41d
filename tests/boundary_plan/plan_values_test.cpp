// Every value the boundary plan's sections print, compared with the row or the layer it came
// from, read here on its own: the project's tables through SQL, the layers through the GIS. The
// document is read as its reader reads it, each value in its cell beside its heading or under its
// column, so a swapped column, a wrong rounding, a lost or doubled row shows as a value that
// differs from its source.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "boundary_plan/plan_sample_fixture.h"
#include "platform/text/format.h"
#include "support/datasets.h"
#include "support/planted_values.h"

namespace zemdesk::boundary_plan {
namespace {

using zdtest::TDocRow;
using zdtest::TDocTable;
using Texts = std::vector<std::string>;

constexpr const char* kAbsent = "<absent>";

// The tables whose first cell starts with `heading`, in document order.
std::vector<TDocTable> Headed(const std::vector<TDocTable>& tables, const std::string& heading) {
  std::vector<TDocTable> out;
  for (const TDocTable& t : tables) {
    if (!t.empty() && !t[0].empty() && t[0][0].rfind(heading, 0) == 0) out.push_back(t);
  }
  return out;
}

// A characteristics table read row by row: for each label in turn, the last cell of the next row
// whose label cell (the one before the last) starts with it, then after " / " the last cells of
// the rows right below it whose label cell is blank; kAbsent when no later row carries it.
Texts Values(const TDocTable& table, const Texts& labels) {
  Texts out;
  size_t next = 0;
  const auto label = [&](size_t r) { return table[r].size() < 2 ? std::string("\x01") : table[r][table[r].size() - 2]; };
  for (const std::string& wanted : labels) {
    size_t r = next;
    while (r < table.size() && label(r).rfind(wanted, 0) != 0) ++r;
    if (r == table.size()) {
      out.push_back(kAbsent);
      continue;
    }
    std::string value = table[r].back();
    for (next = r + 1; next < table.size() && (label(next).empty() || label(next) == " "); ++next) {
      value += " / " + table[next].back();
    }
    out.push_back(value);
  }
  return out;
}

// The rows below the column heading whose first cell starts with `first`, each as its cells joined by
// "|".
Texts RowsBelow(const TDocTable& table, const std::string& first) {
  Texts out;
  bool below = false;
  for (const TDocRow& row : table) {
    if (below) {
      std::string joined;
      for (size_t c = 0; c < row.size(); ++c) joined += (c ? "|" : "") + row[c];
      out.push_back(joined);
    }
    below = below || (!row.empty() && row[0].rfind(first, 0) == 0);
  }
  return out;
}

std::string Or(const std::string& value, const std::string& fallback = "-") { return value.empty() ? fallback : value; }

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A number with two decimals, the way a GIS number is printed to centimetres.
std::string Fixed2(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// A number without trailing zeros after its decimal point.
std::string General(double v) {
  std::string s = Fixed2(v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// The parts of a date as the database reads it out ("dd.mm.yyyy"); none for an empty one.
struct TDay {
  int year = 0, month = 0, day = 0;
};
TDay Day(const std::string& stored) {
  TDay d;
  if (stored.size() >= 10 && stored[2] == '.') {
    d.day = std::stoi(stored.substr(0, 2));
    d.month = std::stoi(stored.substr(3, 2));
    d.year = std::stoi(stored.substr(6, 4));
  }
  return d;
}
const char* const kMonths[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                               "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
// "\"5\" марта 2024" of a stored date; empty for none.
std::string Quoted(const std::string& stored) {
  const TDay d = Day(stored);
  return d.year == 0 ? std::string() : "\"" + std::to_string(d.day) + "\" " + kMonths[d.month - 1] + " " + std::to_string(d.year);
}

class PlanValuesTest : public zdtest::TPlanSampleTest {
 protected:
  // The columns of the first row of a query by name; empty texts without a row.
  zdtest::TNamedRow Record(const std::string& sql) { return zdtest::FirstRow(con_, sql); }
  // Every row of a query, its columns joined by "|".
  Texts Records(const std::string& sql) { return zdtest::JoinedRows(con_, sql); }
  // An identity or authority document as a reader names it: name, series, number (not "б/н"),
  // "выдан" with its date and issuer.
  std::string DocumentText(const std::string& id, bool noNumberWord) {
    const auto d = Record("Select NameDoc, Series, Number, DateDoc, IssueOrgan From Documents Where ID = " + Or(id, "0"));
    std::string out = Trim(d.at("NameDoc") + " " + d.at("Series"));
    if (!d.at("Number").empty() && !(noNumberWord && d.at("Number") == "б/н")) out += " №" + d.at("Number");
    const TDay day = Day(d.at("DateDoc"));
    if (day.year != 0 || !d.at("IssueOrgan").empty()) {
      char date[16] = "";
      if (day.year != 0) std::snprintf(date, sizeof date, "%02d.%02d.%04d", day.day, day.month, day.year);
      out += " выдан " + Trim(std::string(date) + " " + d.at("IssueOrgan"));
    }
    return Trim(out);
  }
  // The area of a parcel's contours as the layer holds them: a contour's declared area where it
  // has one, else its measured area to centimetres.
  double LayerArea(const std::string& condition) {
    Do("Select Round(CartesianArea(obj, \"sq m\"), 0.01) \"S\", Площадь_декл \"D\" From Участки Where " + condition +
       " Into q_s NoSelect");
    double total = 0;
    for (int n = 1, count = std::stoi(Eval("TableInfo(q_s, 8)")); n <= count; ++n) {
      Do("Fetch Rec " + std::to_string(n) + " From q_s");
      const double declared = std::stod(Eval("q_s.D"));
      total += declared != 0 ? declared : std::stod(Eval("q_s.S"));
    }
    Do("Close Table q_s");
    return total;
  }
  // The centroid of the first contour of a parcel of the layer.
  std::pair<double, double> Centroid(const std::string& number) {
    const std::string select = "Select * From Участки Where Номер_участка = \"" + number + "\"";
    return {std::stod(GisValue(select, "CentroidX(q_v.obj)")), std::stod(GisValue(select, "CentroidY(q_v.obj)"))};
  }
  // A square first contour of the parcels' layer, `size` metres wide, its lower left corner at (x, y).
  void InsertSquare(const std::string& id, const std::string& number, const std::string& type,
                    const std::string& status, const std::string& contourType, double x, double y, double size) {
    const std::string a = std::to_string(x), b = std::to_string(x + size);
    const std::string c = std::to_string(y), d = std::to_string(y + size);
    Do("Dim e As Object");
    Do("Create Region Into Variable e 1 4 (" + a + ", " + c + ") (" + b + ", " + c + ") (" + b + ", " + d + ") (" + a +
       ", " + d + ")");
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_контура, obj) Values (\"" + id + "\", \"26:05:060402\", \"" + number + "\", \"" + type + "\", \"" +
       status + "\", \"" + contourType + "\", 1, e)");
    Do("Undim e");
  }
  // The text of the run each bookmark of the name starts in, in document order.
  Texts Bookmarked(const std::string& name) {
    const auto doc = zdtest::ReadReport(GetTempDir() + "report.xml");
    const xml::TXmlNodeList starts = doc->xmlRoot.DocumentElement().SelectNodes(
        "//aml:annotation[@w:type='Word.Bookmark.Start' and @w:name='" + name + "']");
    Texts out;
    for (int i = 0; i < starts.Length(); ++i) out.push_back(zdtest::Texts(starts.Item(i).ParentNode()));
    return out;
  }
  // One value of the GIS over the first row of a select.
  std::string GisValue(const std::string& select, const std::string& expression) {
    Do(select + " Into q_v NoSelect");
    Do("Fetch First From q_v");
    const std::string v = Eval(expression);
    Do("Close Table q_v");
    return v;
  }
};


// The title page: the engineer's and the contract's columns of the title row and the first
// customer by its kind, each beside its heading; the other kinds' rows (all of them for a customer
// of no known kind) show "-".
TEST_F(PlanValuesTest, TheTitleWritesTheTitleRowAndTheFirstCustomerBesideTheirHeadings) {
  Exec("Update Clients Set Person_OGRNIP = '304263500000011', Organization_Name = 'ООО \"Заказчик\"', "
       "Organization_INN = '2600000002', Organization_OGRN = '1022600000003', Organization_Country = 'Беларусь'");
  // A later customer is not printed.
  Exec("Insert Into Clients (Nn, Client_Type, Person_FamilyName, Person_SNILS, Organization_Name, Organization_INN) "
       "Values (2, 0, 'Второй', '111-111-111 11', 'ООО Второй', '2611111111')");
  const char* const filled =
      "КИ_ОГРНИП = '304263512300012', КИ_СРО_Номер = '1234', КИ_СРО = 'Ассоциация КИ', КИ_СРО_Дата = '2019-02-08', "
      "КИ_СНИЛС = '123-456-789 00', КИ_Телефон = '+7 900 000-00-01', КИ_Адрес = 'г. Ставрополь, а/я 5', "
      "КИ_EMail = 'ki@example.org', КИ_Организация = 'ООО Межа', КИ_Организация_Адрес = 'ул. Мира, 1', "
      "Тип_договора = 'Договор подряда', Номер_договора = '15/2024', Дата_договора = '2024-03-01', "
      "Дата_подготовки = '2024-04-15', Описание_КР = 'Раздел участка'";
  const char* const emptied =
      "КИ_ОГРНИП = NULL, КИ_СРО_Номер = '', КИ_СРО = NULL, КИ_СРО_Дата = NULL, КИ_СНИЛС = NULL, КИ_Телефон = NULL, "
      "КИ_Адрес = NULL, КИ_EMail = NULL, КИ_Организация = 'ООО Межа', КИ_Организация_Адрес = NULL, "
      "Тип_договора = NULL, Номер_договора = '', Дата_договора = NULL, Дата_подготовки = NULL, Описание_КР = NULL";
  const struct {
    const char* name;
    int kind;
    const char* title;
  } cases[] = {{"a person", 0, filled}, {"an organisation", 1, emptied}, {"an authority", 2, filled},
               {"a foreign organisation", 3, filled}, {"a customer of no known kind", 9, filled}};
  const Texts labels = {"Фамилия, имя, отчество", "Страховой номер", "ОГРНИП", "ИНН", "Документ, удостоверяющий",
                        "Полное наименование юридического", "ОГРН", "ИНН", "Полное наименование иностранного",
                        "Страна регистрации", "Фамилия, имя, отчество", "ОГРНИП", "Страховой номер",
                        "Контактный телефон", "Почтовый адрес", "Адрес электронной почты",
                        "Наименование саморегулируемой", "Уникальный регистрационный", "Дата внесения сведений",
                        "Сокращенное наименование", "Наименование, номер и дата документа", "Номер документа",
                        "Дата документа", "Дата подготовки межевого плана"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec(std::string("Update Титульный Set ") + c.title);
    Exec("Update Clients Set Client_Type = " + std::to_string(c.kind) + " Where Nn = 1");
    ASSERT_TRUE(Build({piTitle}));
    const std::vector<TDocTable> title = Headed(DocumentTables(), "Общие сведения о кадастровых работах");
    ASSERT_EQ(title.size(), 1u);

    const auto t = Record("Select * From Титульный");
    const auto k = Record("Select * From Clients Order By Nn, ID");
    const bool person = c.kind == 0;
    const bool organisation = c.kind == 1 || c.kind == 2;
    const bool foreign = c.kind == 3;
    const auto when = [](bool shown, const std::string& value) { return shown ? Or(value) : std::string("-"); };
    const std::string organisationText =
        t.at("КИ_Организация") + (t.at("КИ_Организация_Адрес").empty() ? "" : ", " + t.at("КИ_Организация_Адрес"));
    const Texts expected = {
        when(person, Trim(k.at("Person_FamilyName") + " " + k.at("Person_FirstName") + " " + k.at("Person_Patronymic"))),
        when(person, k.at("Person_SNILS")),
        when(person, k.at("Person_OGRNIP")),
        when(person, k.at("Person_INN")),
        when(person, DocumentText(k.at("Person_Document_ID"), false)),
        when(organisation, k.at("Organization_Name")),
        when(organisation, k.at("Organization_OGRN")),
        when(organisation, k.at("Organization_INN")),
        when(foreign, k.at("Organization_Name")),
        when(foreign, k.at("Organization_Country")),
        Or(Trim(t.at("КИ_Фамилия") + " " + t.at("КИ_Имя") + " " + t.at("КИ_Отчество"))),
        Or(t.at("КИ_ОГРНИП")),
        Or(t.at("КИ_СНИЛС")),
        Or(t.at("КИ_Телефон")),
        Or(t.at("КИ_Адрес")),
        Or(t.at("КИ_EMail")),
        Or(t.at("КИ_СРО")),
        Or(t.at("КИ_СРО_Номер")),
        Or(Quoted(t.at("КИ_СРО_Дата")), "\"    \"                  20   "),
        Or(organisationText),
        Or(t.at("Тип_договора"), "Договор"),
        Or(t.at("Номер_договора"), "б/н"),
        Or(Quoted(t.at("Дата_договора")), "\"__\" _____________20__ "),
        Or(Quoted(t.at("Дата_подготовки")).empty() ? "" : Quoted(t.at("Дата_подготовки")) + "г."),
    };
    EXPECT_EQ(Values(title[0], labels), expected);
    // The works' cause stands in the row below its heading.
    const Texts cause = RowsBelow(title[0], "1. Межевой план подготовлен");
    ASSERT_FALSE(cause.empty());
    EXPECT_EQ(cause[0], Or(t.at("Описание_КР")));
  }
}


// The geodetic section: a row per point of the state networks in the layer (other points left
// out), its net and sign with their words for a missing class or type, its system's name, X and
// Y swapped into the surveyor's order and rounded to centimetres, and a row per instrument.
TEST_F(PlanValuesTest, TheGeodeticSectionWritesEachNetworkPointAndInstrumentUnderItsColumns) {
  Do("Insert Into Геодезические_измерения (Тип, Наименование_сети, Класс_сети, Система_координат, Наименование_знака, "
     "Тип_знака, Состояние_наружное_знака, Состояние_центра_знака, Состояние_марки_знака, obj) Values (\"ГГС\", "
     "\"ГГС\", \"\", \"26.1\", \"Труновский\", \"\", \"утрачен\", \"сохранился\", \"не обнаружена\", "
     "CreatePoint(1345801.234, 538002.347))");
  Do("Insert Into Геодезические_измерения (Тип, Наименование_сети, Класс_сети, Система_координат, Наименование_знака, "
     "obj) Values (\"ОМЗ\", \"ОМС\", \"\", \"26.1\", \"ОМЗ-1\", CreatePoint(1345811, 538012))");
  Exec("Insert Into Средства_измерения (Nn, Наименование, Сертификат, Свидетельство) Values (2, 'Тахеометр Nova', "
       "'Рег. № 1-11', 'Свидетельство № 2')");
  Exec("Update Титульный Set Дата_геопунктов = '2024-02-09'");
  WithoutPdfCopies();
  ASSERT_TRUE(Build({piGeoData}));
  const std::vector<TDocTable> tables = DocumentTables();
  const std::vector<TDocTable> points = Headed(tables, "Сведения о геодезической основе");
  ASSERT_EQ(points.size(), 1u);

  // The points as the layer holds them, in its order.
  Do("Select * From Геодезические_измерения Where Str$(obj) = \"Point\" Into q_g NoSelect");
  Texts expected;
  const int count = std::stoi(Eval("TableInfo(q_g, 8)"));
  for (int n = 1; n <= count; ++n) {
    Do("Fetch Rec " + std::to_string(n) + " From q_g");
    const std::string kind = Eval("q_g.Тип");
    if (kind != "ГГС" && kind != "ГССН") continue;
    const std::string net = Record("Select Наименование From dGeoNets Where Code = '" + kind + "'")
                                .at("Наименование");
    const std::string netName = Eval("q_g.Наименование_сети");
    const std::string netClass = Eval("q_g.Класс_сети");
    const std::string signType = Eval("q_g.Тип_знака");
    // A class that repeats the network's name is not said twice.
    const std::string classText =
        netClass == netName ? "" : ", " + Or(netClass, "сведения о наименовании (классе, разряде) геодезической сети отсутствуют");
    expected.push_back(
        std::to_string(expected.size() + 1) + "|" + net + " " + netName + classText + "|" +
        Eval("q_g.Наименование_знака") + ", " + Or(signType, "тип знака отсутствует") + "|" +
        Record("Select Content From CoordSystems Where ID = '" + Eval("q_g.Система_координат") + "'")
            .at("Content") +
        "|" + Fixed2(std::stod(Eval("CentroidY(q_g.obj)"))) + "|" + Fixed2(std::stod(Eval("CentroidX(q_g.obj)"))) + "|" +
        Or(Eval("q_g.Состояние_наружное_знака")) + "|" + Or(Eval("q_g.Состояние_центра_знака")) + "|" +
        Or(Eval("q_g.Состояние_марки_знака")));
  }
  Do("Close Table q_g");
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(RowsBelow(points[0], "№ п/п"), expected);
  // Built alone, the section is named by the heading of its pages and starts at its first table.
  EXPECT_EQ(Bookmarked("BASICDATA_NAME"), Texts{"Сведения о выполненных измерениях и расчетах"});
  EXPECT_EQ(Bookmarked("BASICDATA_PAGE"), Texts{points[0][0][0]});
  EXPECT_EQ(points[0][1][0], "Система координат, сведения о состоянии пунктов на 09 февраля 2024 г.");

  const std::vector<TDocTable> devices = Headed(tables, "Сведения о средствах измерений");
  ASSERT_EQ(devices.size(), 1u);
  Texts instruments;
  for (const std::string& row : Records("Select Наименование, Сертификат, Свидетельство From Средства_измерения Order By ID")) {
    instruments.push_back(std::to_string(instruments.size() + 1) + "|" + row);
  }
  ASSERT_EQ(instruments.size(), 2u);
  EXPECT_EQ(RowsBelow(devices[0], "№ п/п"), instruments);
}


// Without network points or instruments each table keeps its row of dashes, and without a date
// the blank date form stands; a network code in small letters counts, and a point's own X and Y
// columns, when set, are printed instead of its object's place.
TEST_F(PlanValuesTest, TheGeodeticSectionKeepsItsBlankRowsAndReadsThePointsOwnCoordinates) {
  const std::string points = "Сведения о геодезической основе";
  const std::string devices = "Сведения о средствах измерений";
  const std::string dateRow = "Система координат, сведения о состоянии пунктов на ";
  WithoutPdfCopies();
  Do("Delete From Геодезические_измерения");
  Exec("Delete From Средства_измерения");
  Exec("Update Титульный Set Дата_геопунктов = NULL");
  ASSERT_TRUE(Build({piGeoData}));
  std::vector<TDocTable> tables = DocumentTables();
  ASSERT_EQ(Headed(tables, points).size(), 1u);
  ASSERT_EQ(Headed(tables, devices).size(), 1u);
  EXPECT_EQ(RowsBelow(Headed(tables, points)[0], "№ п/п"), Texts{"-|-|-|-|-|-|-|-|-"});
  EXPECT_EQ(RowsBelow(Headed(tables, devices)[0], "№ п/п"), Texts{"-|-|-|-"});
  EXPECT_EQ(Headed(tables, points)[0][1][0], dateRow + "\"__\"______________20  г.");

  Do("Insert Into Геодезические_измерения (Тип, Наименование_сети, Класс_сети, Система_координат, Наименование_знака, "
     "Тип_знака, X, Y, obj) Values (\"гссн\", \"ОМС\", \"\", \"26.1\", \"ОМЗ-7\", \"1 а\", 1345900.126, 538100.554, "
     "CreatePoint(1345700, 538000))");
  ASSERT_TRUE(Build({piGeoData}));
  tables = DocumentTables();
  ASSERT_EQ(Headed(tables, points).size(), 1u);
  const std::string net = Record("Select Наименование From dGeoNets Where Code = 'гссн'").at("Наименование");
  const std::string system = Record("Select Content From CoordSystems Where ID = '26.1'").at("Content");
  ASSERT_FALSE(system.empty());
  EXPECT_EQ(RowsBelow(Headed(tables, points)[0], "№ п/п"),
            Texts{"1|" + net + " ОМС, сведения о наименовании (классе, разряде) геодезической сети отсутствуют|ОМЗ-7, 1 а|" +
                  system + "|538100.55|1345900.13|-|-|-"});
}

// A network's class is printed after its name once: a class that only repeats the name (the
// register's survey points are of the network "ОМС" and often of the class "ОМС") is not said
// twice, any other class is, and a missing one is said to be missing.
TEST_F(PlanValuesTest, TheGeodeticSectionNamesANetworksClassOnce) {
  const struct {
    const char* name;
    const char* klass;
    const char* text;  // after the network's kind
  } cases[] = {
      {"ОМС", "ОМС", "ОМС"},
      {"ОМС", " омс ", "ОМС"},
      {"ОМС", "ОМС2", "ОМС, ОМС2"},
      {"ОМС", "", "ОМС, сведения о наименовании (классе, разряде) геодезической сети отсутствуют"},
  };
  WithoutPdfCopies();
  const std::string net = Record("Select Наименование From dGeoNets Where Code = 'ГССН'").at("Наименование");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.klass);
    Do("Delete From Геодезические_измерения");
    Do(std::string("Insert Into Геодезические_измерения (Тип, Наименование_сети, Класс_сети, Система_координат, "
                   "Наименование_знака, Тип_знака, obj) Values (\"ГССН\", \"") +
       c.name + "\", \"" + c.klass + "\", \"26.1\", \"ОМЗ-7\", \"1 а\", CreatePoint(1345700, 538000))");
    ASSERT_TRUE(Build({piGeoData}));
    const std::vector<TDocTable> points = Headed(DocumentTables(), "Сведения о геодезической основе");
    ASSERT_EQ(points.size(), 1u);
    const Texts rows = RowsBelow(points[0], "№ п/п");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(0, rows[0].find('|', 2)), "1|" + net + " " + c.text);
  }
}

// The conclusion: a paragraph per line of the title row's text, broken only at CR LF, other
// control characters but a bare line feed as blanks, in order and each once; without a text the template's cell stays.
TEST_F(PlanValuesTest, TheConclusionWritesEachLineOfItsTextAsAParagraph) {
  const struct {
    const char* name;
    const char* sql;  // the text as an SQL expression
  } cases[] = {
      {"the sample's text", nullptr},
      {"three lines, a bare line feed and a tab", "'Первая строка' || char(13) || char(10) || 'вторая' || char(10) || "
                                                  "'с переводом' || char(9) || 'и табуляцией' || char(13) || char(10) || "
                                                  "'третья'"},
      {"no text", "NULL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.sql) Exec(std::string("Update Титульный Set Заключение_КИ = ") + c.sql);
    ASSERT_TRUE(Build({piCadResume}));
    const std::vector<TDocTable> tables = Headed(DocumentTables(), "Заключение кадастрового инженера");
    ASSERT_EQ(tables.size(), 1u);
    std::string source = Record("Select Заключение_КИ From Титульный").at("Заключение_КИ");
    Texts lines;
    for (size_t start = 0; start < source.size();) {
      size_t end = source.find("\r\n", start);
      if (end == std::string::npos) end = source.size();
      std::string line = source.substr(start, end - start);
      for (char& ch : line) ch = static_cast<unsigned char>(ch) < 32 && ch != '\n' && ch != '\r' ? ' ' : ch;
      lines.push_back(line);
      start = end + 2;
    }
    // The written lines come before the template's own empty paragraph.
    std::string expected;
    for (const std::string& line : lines) expected += line + "\n";
    EXPECT_EQ(tables[0].back().back(), expected) << source;
    EXPECT_EQ(tables[0].size(), 2u);
  }
}


// A changed parcel: its designation, the entries inside it (removed ones apart, the register's
// "/" parts in neither list), its note, its realty and its access entries, each beside its
// heading; a parcel without rows shows "-".
TEST_F(PlanValuesTest, AChangedParcelWritesItsEntriesNoteRealtyAndAccessBesideTheirHeadings) {
  KeepDividedParcel();
  // Entries of the changed parcel: squares inside its first contour.
  const auto [x, y] = Centroid("77");
  const struct {
    const char* number;
    const char* contourType;
    int dx;
  } entries[] = {{"чзу2", "образ", 0}, {"77/5", "образ", 2}, {"чзу1", "удал", 4}, {"чзу3", "учтен", -2}};
  for (const auto& e : entries) {
    InsertSquare("e" + std::string(e.number), e.number, "ЧУ", "измен", e.contourType, x + e.dx, y, 1);
  }
  Exec("Update Информация_о_участках Set Note = 'Изменяется в связи с разделом' Where Номер_участка = '77'");
  Exec("Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Select ID, '03', '26:05:060402:301' From "
       "Информация_о_участках Where Номер_участка = '77'");
  Exec("Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Select ID, '03', '26:05:060402:300' From "
       "Информация_о_участках Where Номер_участка = '77'");
  // A new parcel named in the quarter's number and its designation reads as one number.
  for (const char* values : {"'улица Садовая', NULL, NULL", "NULL, ':ЗУ1', NULL", "NULL, NULL, '26:05:060402:9'",
                             "'улица Садовая', NULL, NULL", "NULL, ':ЗУ5', '26:05:060402'"}) {
    Exec(std::string("Insert Into Объекты_доступа (Квартал, Номер_участка, Иное, Обозначение, Кадастровый_номер) "
                     "Values ('26:05:060402', '77', ") + values + ")");
  }
  ASSERT_TRUE(Build({piChangeData}));
  const std::vector<TDocTable> parts = Headed(DocumentTables(), "Сведения об измененных земельных участках");
  ASSERT_EQ(parts.size(), 1u);
  // The entries in the order of their contours' identifiers, as the layer holds them.
  std::string removed, changed;
  Do("Select * From Участки Where Тип_участка = \"ЧУ\" and Статус_участка = \"измен\" Order By ID_участка Into q_e "
     "NoSelect");
  for (int n = 1, count = std::stoi(Eval("TableInfo(q_e, 8)")); n <= count; ++n) {
    Do("Fetch Rec " + std::to_string(n) + " From q_e");
    const std::string designation = Eval("q_e.Квартал") + ":" + Eval("q_e.Номер_участка");
    if (designation.find('/') != std::string::npos) continue;
    std::string& list = Eval("q_e.Тип_контура") == "удал" ? removed : changed;
    list += (list.empty() ? "" : " ") + designation;
  }
  Do("Close Table q_e");
  const auto info = Record("Select ID, Note From Информация_о_участках Where Номер_участка = '77'");
  std::string realty;
  for (const std::string& n : Records("Select Distinct Trim(Number) From ObjectsRealty Where Parcel_ID = " + info.at("ID") +
                                      " and Trim(Number) <> '' Order By 1")) {
    realty += (realty.empty() ? "" : ", ") + n;
  }
  EXPECT_EQ(Values(parts[0], {"Кадастровый номер земельного участка", "Учетные номера частей, подлежащих исключению",
                              "Учетные номера частей, изменяемых", "Кадастровые номера зданий", "Сведения о земельных",
                              "Иные сведения"}),
            (Texts{"26:05:060402:77", Or(removed), Or(changed), Or(realty),
                   "26:05:060402:9 / :ЗУ1 / 26:05:060402:ЗУ5 / улица Садовая", Or(info.at("Note"))}));
  EXPECT_EQ(removed, "26:05:060402:чзу1");
  EXPECT_EQ(changed, "26:05:060402:чзу2 26:05:060402:чзу3");
}


// Each changed parcel, of either kind, has a part of its own in the order of its contours'
// identifiers, with only its own entries (a part of another status within it is none of them),
// note, realty and access; a parcel with none of them shows "-" in each, and one whose only
// contour is removed has no entries but its note.
TEST_F(PlanValuesTest, EachChangedParcelWritesOnlyItsOwnValues) {
  KeepDividedParcel();
  const auto [x, y] = Centroid("77");
  const struct {
    const char* id;
    const char* number;
    const char* type;
    const char* status;
    const char* contourType;
    double dx, size;
  } contours[] = {{"0300", "300", "ЕЗ", "измен", "учтен", 200, 10},
                  {"0301", "чзу7", "ЧУ", "измен", "удал", 202, 1},
                  {"0302", "чзу8", "ЧУ", "измен", "образ", 204, 1},
                  {"0303", "чзу9", "ЧУ", "образ", "образ", 206, 1},
                  {"9301", "301", "ЗУ", "измен", "учтен", 300, 10},
                  {"9302", "302", "ЗУ", "измен", "удал", 400, 10}};
  for (const auto& c : contours) InsertSquare(c.id, c.number, c.type, c.status, c.contourType, x + c.dx, y, c.size);
  Exec("Insert Into Информация_о_участках (Квартал, Номер_участка, Note) Values ('26:05:060402', '300', 'Единое'), "
       "('26:05:060402', '302', 'Только исключаемый контур')");
  Exec("Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Select ID, '03', '26:05:060402:310' From "
       "Информация_о_участках Where Номер_участка = '300'");
  Exec("Insert Into Объекты_доступа (Квартал, Номер_участка, Иное) Values ('26:05:060402', '300', 'проезд')");
  Exec("Update Информация_о_участках Set Note = 'Раздел' Where Номер_участка = '77'");
  Exec("Delete From ObjectsRealty Where Parcel_ID In (Select ID From Информация_о_участках Where Номер_участка = '77')");
  Exec("Delete From Объекты_доступа Where Номер_участка = '77'");
  Exec("Insert Into Объекты_доступа (Квартал, Номер_участка, Кадастровый_номер) Values ('26:05:060402', '77', "
       "'26:05:060402:9')");
  ASSERT_TRUE(Build({piChangeData}));
  const std::vector<TDocTable> parts = Headed(DocumentTables(), "Сведения об измененных земельных участках");
  const Texts labels = {"Кадастровый номер земельного участка", "Учетные номера частей, подлежащих исключению",
                        "Учетные номера частей, изменяемых", "Кадастровые номера зданий", "Сведения о земельных",
                        "Иные сведения"};
  const std::vector<Texts> expected = {
      {"26:05:060402:300", "26:05:060402:чзу7", "26:05:060402:чзу8", "26:05:060402:310", "проезд", "Единое"},
      {"26:05:060402:77", "-", "-", "-", "26:05:060402:9", "Раздел"},
      {"26:05:060402:301", "-", "-", "-", "-", "-"},
      {"26:05:060402:302", "-", "-", "-", "-", "Только исключаемый контур"}};
  ASSERT_EQ(parts.size(), expected.size());
  for (size_t n = 0; n < parts.size(); ++n) EXPECT_EQ(Values(parts[n], labels), expected[n]) << n;
}

// The act of agreement, one per formed or specified parcel: its designation, area and engineer,
// then the parcel's own record (each contour from its first point round to it with the length
// of its links) and a record per right holder of each other parcel, each holder's name and
// documents under their columns.
TEST_F(PlanValuesTest, TheActWritesEachParcelsAreaBordersAndHoldersUnderTheirColumns) {
  // ЗУ1 gets a second holder, without documents, after the sample's.
  Exec("Insert Into Neighbours (Parcel_ID, Nn, NameRight, NameOwner) Select ID, 2, 'Аренда', 'Арендатор Пётр' From "
       "Информация_о_участках Where Номер_участка = 'ЗУ1'");
  ASSERT_TRUE(Build({piAct}));
  const std::vector<TDocTable> tables = DocumentTables();
  const auto t = Record("Select КИ_Фамилия, КИ_Имя, КИ_Отчество From Титульный");
  const auto initial = [](const std::string& s) { return s.empty() ? std::string() : " " + s.substr(0, 2) + "."; };
  const std::string engineer = t.at("КИ_Фамилия") + initial(t.at("КИ_Имя")) + initial(t.at("КИ_Отчество"));

  // The holders of a parcel as the record rows show them: owner, identity and authority documents;
  // blanks for a parcel without one.
  const auto holders = [&](const std::string& number) {
    Texts out;
    for (const std::string& id : Records("Select n.ID From Neighbours n Inner Join Информация_о_участках p On p.ID = "
                                         "n.Parcel_ID Where p.Номер_участка = '" + number + "' Order By n.Nn, n.ID")) {
      const auto n = Record("Select NameOwner, Person_ID, Dover_ID From Neighbours Where ID = " + id);
      out.push_back(Or(Trim(n.at("NameOwner"))) + "|" + Or(DocumentText(n.at("Person_ID"), true)) + "|" +
                    Or(DocumentText(n.at("Dover_ID"), true)));
    }
    return out.empty() ? Texts{" | | "} : out;
  };

  // The acts of the parcels follow the single-use group's.
  std::vector<size_t> acts;
  for (size_t i = 0; i < tables.size(); ++i) {
    if (!tables[i].empty() && tables[i][0][0].rfind("Сведения о местоположении границ", 0) == 0) acts.push_back(i);
  }
  const Texts parcels = {"ЗУ1", "ЗУ2", "135"};
  ASSERT_EQ(acts.size(), 1 + parcels.size());
  size_t otherRecords = 0;
  for (size_t a = 0; a < parcels.size(); ++a) {
    const std::string& number = parcels[a];
    SCOPED_TRACE(number);
    const size_t at = acts[1 + a];
    const TDocTable& act = tables[at];
    EXPECT_EQ(Values(tables[at + 1], {"Кадастровый инженер"}), Texts{engineer});
    const std::string status = number == "135" ? "уточн" : "образ";
    const std::string condition = "Тип_участка = \"ЗУ\" and Статус_участка = \"" + status +
                                  "\" and Номер_участка = \"" + number + "\" and Тип_контура <> \"удал\"";
    EXPECT_EQ(Values(tables[at + 2], {"Площадь земельного участка"}),
              Texts{General(std::round(LayerArea(condition))) + " кв. м."});

    // The own record: per contour its first point, twice, and the length of its links.
    std::string from, lengths;
    Do("Select * From Участки Where " + condition + " Order By Номер_контура Into q_c NoSelect");
    for (int n = 1, count = std::stoi(Eval("TableInfo(q_c, 8)")); n <= count; ++n) {
      Do("Fetch Rec " + std::to_string(n) + " From q_c");
      const std::string contour = Eval("q_c.ID_участка");
      const std::string first = GisValue("Select * From Участки_связи Where ID_участка = \"" + contour +
                                             "\" Order By Номер_связи", "q_v.ID_точки1");
      from += (from.empty() ? "" : "\n") +
              GisValue("Select * From Участки_точки Where ID_точки = \"" + first + "\"", "q_v.Номер_точки");
      const std::string length = GisValue("Select Sum(CartesianObjectLen(obj, \"m\")) \"L\" From Участки_связи Where "
                                          "ID_участка = \"" + contour + "\"", "q_v.L");
      lengths += (lengths.empty() ? "" : "\n") + Fixed2(std::stod(length));
    }
    Do("Close Table q_c");
    Texts own;
    for (const std::string& h : holders(number)) own.push_back(from + "|" + from + "|" + lengths + "| |" + h);
    Texts written = RowsBelow(act, "1");
    ASSERT_GE(written.size(), own.size());
    EXPECT_EQ(Texts(written.begin(), written.begin() + own.size()), own);

    // The other parcels' records: each holder of the parcel the record names.
    Texts names, expectedNames;
    std::string previous;
    for (size_t r = own.size(); r < written.size(); ++r) {
      const TDocRow& row = act[act.size() - written.size() + r];
      ASSERT_EQ(row.size(), 7u);
      names.push_back(row[3] + "|" + row[4] + "|" + row[5] + "|" + row[6]);
      if (row[3] == previous) continue;
      previous = row[3];
      for (const std::string& one : holders(row[3].substr(row[3].rfind(':') + 1))) expectedNames.push_back(row[3] + "|" + one);
    }
    EXPECT_EQ(names, expectedNames);
    otherRecords += names.size();
  }
  EXPECT_GT(otherRecords, 0u) << "no act holds another parcel's record";
}


// A formed parcel's list of characteristics: its location, category, permitted use, area with
// its accuracy and formula (per contour after the whole), limits, realty, source parcels, access
// and numbers from its rows, each beside its heading and "-" where the source is empty.
TEST_F(PlanValuesTest, AFormedParcelWritesItsCharacteristicsBesideTheirHeadings) {
  Exec("Update Информация_о_участках Set Min_Area = 400, Max_Area = 2500, Усл_номер_ЗУ = ' 7 ', Учетный_номер_ПМ = "
       "'ПМ-12', Реестровый_номер = '26:05-6.12', Доп_сведения = 'к участку примыкает канал' Where Номер_участка = 'ЗУ1'");
  Exec("Update Информация_о_участках Set Min_Area = 0, Max_Area = 3000 Where Номер_участка = 'ЗУ2'");
  Exec("Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер) Values ('26:05:060402', 'ЗУ1', "
       "'26:05:060402:12'), ('26:05:060402', 'ЗУ1', '26:05:060402:77')");
  for (const char* number : {"26:05:060402:301", "26:05:060402:300", "26:05:060402:301", "  "}) {
    Exec(std::string("Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Select ID, '03', '") + number +
         "' From Информация_о_участках Where Номер_участка = 'ЗУ1'");
  }
  ASSERT_TRUE(Build({piNewData}));
  const std::vector<TDocTable> tables = DocumentTables();
  const std::vector<TDocTable> designations = Headed(tables, "Сведения об образуемых земельных участках");
  const std::vector<TDocTable> lists = Headed(tables, "4. Общие сведения об образуемых");
  ASSERT_EQ(designations.size(), 2u);
  ASSERT_EQ(lists.size(), 2u);
  const Texts labels = {"Адрес земельного участка", "Местоположение земельного участка",
                        "Дополнительные сведения о местоположении", "Категория земель", "Вид разрешенного",
                        "Площадь земельного участка", "Формула", "Предельный минимальный", "Кадастровые или иные номера",
                        "Кадастровые номера исходных", "Сведения о земельных участках", "Условный номер",
                        "Учетный номер проекта", "Реестровый номер", "Иные сведения", "Дополнительные сведения"};
  for (size_t i = 0; i < lists.size(); ++i) {
    const std::string designation = designations[i].back().back();
    SCOPED_TRACE(designation);
    const std::string number = designation.substr(designation.rfind(':') + 1);
    const std::string where = "Where Номер_участка = '" + number + "'";
    const auto info = Record("Select * From Информация_о_участках " + where);
    const auto place = Record("Select * From Locations Where ID = " + info.at("Location_ID"));
    const std::string category = Record("Select d.Content From Информация_о_участках p Inner Join Categories c On "
                                        "c.ID = p.Category_ID Inner Join dCategories d On d.ID = c.Category " + where).at("Content");
    const std::string use = Record("Select u.ByDoc From Информация_о_участках p Inner Join Utilizations u On u.ID = "
                                   "p.Utilization_ID " + where).at("ByDoc");
    const auto limit = [](const std::string& v) { return v.empty() || std::stod(v) == 0 ? "-" : General(std::stod(v)); };
    const auto joined = [&](const std::string& sql) {
      std::string out;
      for (const std::string& v : Records(sql)) out += (out.empty() ? "" : ", ") + v;
      return Or(out);
    };

    // The area of the parcel and of each contour with their accuracy by the formula 3.5 Mt √P.
    const std::string condition = "Тип_участка = \"ЗУ\" and Статус_участка = \"образ\" and Номер_участка = \"" + number + "\"";
    const double p = std::round(LayerArea(condition));
    Do("Select * From Участки Where " + condition + " Order By Номер_контура Into q_k NoSelect");
    const int contours = std::stoi(Eval("TableInfo(q_k, 8)"));
    Do("Fetch First From q_k");
    const double mt = std::stod(Eval("q_k.Mt"));
    const double dp = std::max(1.0, std::round(3.5 * mt * std::sqrt(p)));
    std::string area = General(p) + " ± " + General(dp);
    std::string formula = "∆P = 3.5*Mt*√P = 3.5*" + Fixed2(mt) + "*√" + General(p) + " = " + General(dp);
    for (int n = 1; contours > 1 && n <= contours; ++n) {
      Do("Fetch Rec " + std::to_string(n) + " From q_k");
      const double pc = LayerArea(condition + " and Номер_контура = " + Eval("q_k.Номер_контура"));
      const double dpc = std::round(3.5 * mt * std::sqrt(pc) * 100) / 100;
      const std::string prefix = " / (" + Eval("q_k.Номер_контура") + ") ";
      area += prefix + Fixed2(pc) + " ± " + Fixed2(dpc);
      formula += prefix + "∆P = 3.5*Mt*√P = 3.5*" + Fixed2(mt) + "*√" + General(pc) + " = " + Fixed2(dpc);
    }
    Do("Close Table q_k");

    // Access: each contour's own entries, then the first general one.
    std::string access;
    for (int n = 1; n <= contours; ++n) {
      Texts entries = Records("Select Trim(Coalesce(Кадастровый_номер, '') || Coalesce(Обозначение, '') || "
                              "Coalesce(Иное, '')) From Объекты_доступа " + where + " and Номер_контура = " +
                              std::to_string(n) + " Order By Иное, Обозначение, Кадастровый_номер");
      const Texts general = Records("Select Trim(Coalesce(Кадастровый_номер, '') || Coalesce(Обозначение, '') || "
                                    "Coalesce(Иное, '')) From Объекты_доступа " + where +
                                    " and Coalesce(Номер_контура, 0) = 0 Order By Иное, Обозначение, Кадастровый_номер");
      if (!general.empty()) entries.push_back(general[0]);
      for (const std::string& e : entries) {
        access += (access.empty() ? "" : " / ") + (contours > 1 ? "(" + std::to_string(n) + ") " : std::string()) + e;
      }
    }

    const Texts written = Values(lists[i], labels);
    ASSERT_EQ(written.size(), labels.size());
    // The address names its district, place, street and house, in that order.
    const bool address = place.at("Is_Address") == "1";
    size_t at = 0;
    for (const char* column : {"District_Name", "Locality_Name", "Street_Name", "Level1_Value"}) {
      // An empty part would be found anywhere.
      if (address) {
        EXPECT_FALSE(place.at(column).empty()) << column;
      }
      at = written[0].find(place.at(column), at);
      EXPECT_NE(at, std::string::npos) << column << " in " << written[0];
    }
    EXPECT_EQ(written[0] == "-", !address);
    EXPECT_EQ(written[1] == "-", address);
    EXPECT_EQ(Texts(written.begin() + 2, written.end()),
              (Texts{Or(place.at("Other")), Or(category), Or(use), area, formula,
                     limit(info.at("Min_Area")) + " / " + limit(info.at("Max_Area")),
                     joined("Select Distinct Trim(Number) From ObjectsRealty Where Parcel_ID = " + info.at("ID") +
                            " and Trim(Number) <> '' Order By 1"),
                     joined("Select Distinct Кадастровый_номер From Объекты_образования " + where + " Order By 1"),
                     Or(access), Or(Trim(info.at("Усл_номер_ЗУ"))), Or(Trim(info.at("Учетный_номер_ПМ"))),
                     Or(Trim(info.at("Реестровый_номер"))), Or(info.at("Note")), Or(Trim(info.at("Доп_сведения")))}));
  }
}

// The sample's extract from the register is listed under its kind, as the register's book names it.
TEST_F(PlanValuesTest, TheSourceDataNameTheKindOfEachDocument) {
  ASSERT_TRUE(Build({piBasicData}));
  const std::vector<TDocTable> lists = Headed(DocumentTables(), "1. Перечень документов");
  ASSERT_EQ(lists.size(), 1u);
  const Texts rows = RowsBelow(lists[0], "№");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rfind("1|Документы, в виде которых предоставляются сведения Единого государственного реестра|"
                          "10.03.2024| №КУВИ-001/2024-0000001|Выписка из ЕГРН об объекте недвижимости|",
                          0),
            0u)
      << rows[0];
}

// Item 8 holds both limits, the maximum on a line of its own below the minimum: a parcel with
// neither shows "-" once, one with a single limit shows "-" for the other.
TEST_F(PlanValuesTest, AFormedParcelShowsItsSizeLimitsInOneItem) {
  Exec("Update Информация_о_участках Set Min_Area = Null, Max_Area = Null Where Номер_участка = 'ЗУ1'");
  Exec("Update Информация_о_участках Set Min_Area = 400, Max_Area = 0 Where Номер_участка = 'ЗУ2'");
  ASSERT_TRUE(Build({piNewData}));
  const std::vector<TDocTable> lists = Headed(DocumentTables(), "4. Общие сведения об образуемых");
  ASSERT_EQ(lists.size(), 2u);
  const Texts labels = {"Предельный минимальный", "Кадастровые или иные номера"};
  EXPECT_EQ(Values(lists[0], labels).front(), "-");
  EXPECT_EQ(Values(lists[1], labels).front(), "400 / -");
}

// Every stored date and size the plan prints, planted with what is no date or no size: the
// section is not made and its box names the field and the row as the exchange file refuses them,
// the plan is not handed over, and no made-up date such as one of 1899 shows anywhere; no date or
// no size given prints as before.
TEST_F(PlanValuesTest, AStoredValueThatIsNotWhatItsColumnHoldsIsRefusedByFieldAndRow) {
  WithoutPdfCopies();
  const std::string mpInfo = " окна \"Информация о межевом плане\"";
  const std::string sourceRow = " окна \"Исходный документ\" документа в строке 1 перечня документов";
  const std::string parcelInfo = " окна \"Информация об участке\" участка \"26:05:060402:";
  const std::string customersDocument = "Update Documents Set DateDoc = %s Where ID = (Select Person_Document_ID From "
                                        "Clients Where Nn = 1)";
  const struct {
    TPlanItem item;
    std::string sql;    // "%s" the value planted
    std::string field;  // as the refusal names it
    int digits = 0;     // a size's digits the register takes; 0 for a date
  } fields[] = {
      {piTitle, "Update Титульный Set Дата_подготовки = %s",
       "Поле \"Дата завершения КР\" на странице \"Общая информация\"" + mpInfo},
      {piTitle, "Update Титульный Set КИ_СРО_Дата = %s",
       "Поле \"Дата вступления в СРО\" на странице \"Сведения о КИ\"" + mpInfo},
      {piTitle, "Update Титульный Set Дата_договора = %s",
       "Дата договора в поле \"от\" на странице \"Общая информация\"" + mpInfo},
      {piTitle, customersDocument, "Поле \"Дата выдачи\" окна \"Сведения о заказчике\""},
      {piBasicData, "Update Documents Set DateDoc = %s Where ID = (Select Document_ID From Basic_Documents)",
       "Поле \"Дата выдачи\"" + sourceRow},
      {piBasicData, "Update Basic_Documents Set Scale = '1:500', Date_Create = %s",
       "Поле \"Дата создания\"" + sourceRow},
      {piBasicData, "Update Basic_Documents Set Scale = '1:500', Date_Update = %s",
       "Поле \"Дата последнего обновления\"" + sourceRow},
      {piGeoData, "Update Титульный Set Дата_геопунктов = %s",
       "Поле \"Дата, на которую указано состояние геопунктов\" на странице \"Геоданные\"" + mpInfo},
      {piNewData, "Update Информация_о_участках Set Min_Area = %s Where Номер_участка = 'ЗУ1'",
       "Поле \"Предельный минимальный размер земельного участка\"" + parcelInfo + "ЗУ1\"", 20},
      {piAccurateData, "Update Информация_о_участках Set Max_Area = %s Where Номер_участка = '135'",
       "Поле \"Предельный максимальный размер земельного участка\"" + parcelInfo + "135\"", 20},
      {piAccurateData, "Update Информация_о_участках Set Area_GKN = %s Where Номер_участка = '135'",
       "Поле \"Площадь по сведениям ЕГРН\"" + parcelInfo + "135\"", 20},
      {piAct, customersDocument,
       "Поле \"Дата выдачи\" окна \"Документ\" документа правообладателя \"Заказчиков Иван Петрович\""},
  };
  for (const auto& f : fields) {
    for (const zdtest::TPlantedValue& value : zdtest::kPlantedValues) {
      SCOPED_TRACE(f.field + " = " + value.sql);
      Exec(text::Format(f.sql, {std::string(value.sql)}));
      zdtest::TMessageBoxRecorder boxes;
      const bool built = Build({f.item});
      const std::string refusal = zdtest::PlantedRefusal(value, f.field, f.digits);
      EXPECT_EQ(built, refusal.empty());
      EXPECT_EQ(answer_ != 0, refusal.empty());
      if (refusal.empty()) {
        EXPECT_FALSE(zdtest::AnyBoxSays(boxes, f.field));
      } else {
        EXPECT_EQ(zdtest::BoxesEndingWith(boxes, refusal), 1u);
      }
      EXPECT_FALSE(zdtest::AnyBoxSays(boxes, "1899"));
      const std::string saved = GetTempDir() + "report.xml";
      if (std::filesystem::exists(saved)) {
        EXPECT_EQ(zdtest::ReadAll(saved).find("1899"), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace zemdesk::boundary_plan
