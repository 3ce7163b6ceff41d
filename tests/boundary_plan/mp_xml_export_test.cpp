// The boundary-plan exchange export as a script starts it, over the sample project: the package
// folder, the file and its attachments, validation, signing, packing and the final message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "_common/xml.h"
#include "boundary_plan/mp_xml_fixture.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/xml/xml_document.h"
#include "support/command.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/scheme_scans.h"
#include "zemdesk/zemdesk.h"

namespace {

namespace stdfs = std::filesystem;
using zemdesk::xml::TXmlDocument;

std::vector<std::string> Files(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : stdfs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(stdfs::relative(entry.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Texts(const std::vector<zemdesk::ui::TMessageBoxCall>& boxes) {
  std::vector<std::string> texts;
  for (const auto& box : boxes) texts.push_back(box.text);
  return texts;
}

class MPXmlExportTest : public zdtest::TSampleProjectTest {
 protected:
  MPXmlExportTest() { zdtest::AttachSchemeScans(project_ / "Проект.mdb"); }

  // Runs the export with the check boxes and the package path answered; the boxes it showed.
  std::vector<zemdesk::ui::TMessageBoxCall> ExportBoxes(const std::string& package, bool folder, bool sign, bool zip) {
    zdtest::TDialogAnswers answers;
    answers.Next({{"cbFolder", folder ? "1" : "0"}, {"cbSign", sign ? "1" : "0"}, {"cbZip", zip ? "1" : "0"}}, true);
    answers.Next({{"fileNameEdit", package}}, true);
    zdtest::TMessageBoxRecorder boxes;
    MPXmlDialog(Gis(), 0, zemdesk::text::Utf8ToAnsi(program_.Path()).c_str());
    return boxes.Boxes();
  }
  // The texts of the boxes alone.
  std::vector<std::string> Export(const std::string& package, bool folder = true, bool sign = true, bool zip = true) {
    return Texts(ExportBoxes(package, folder, sign, zip));
  }

  // The archive unpacked into a folder of the test; the exchange file's name.
  std::string Unpack(const std::string& zip) {
    // Python's reader keeps the UTF-8 names the archive flags (unzip recodes them by the locale).
    const auto run =
        zdtest::RunCommand("python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' " +
                           zdtest::ShellQuote(zip) + " " + zdtest::ShellQuote(unpacked_.Path()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& name : Files(unpacked_.Path())) {
      if (name.ends_with(".xml")) return unpacked_ / name;
    }
    return {};
  }

  // The file checked against the structural schema by a validator of its own.
  zdtest::TCommandRun Lint(const std::string& xmlPath) {
    return zdtest::RunCommand("xmllint --noout --schema " +
                              zdtest::ShellQuote(program_.Path() + "Схемы/MP_v09_R04/MP_v09.xsd") + " " +
                              zdtest::ShellQuote(xmlPath) + " 2>&1");
  }
  void ExpectValid(const std::string& xmlPath) {
    const auto lint = Lint(xmlPath);
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
  }

  // The exchange file the package folder holds ("" when none).
  static std::string XmlIn(const std::string& package) {
    for (const std::string& name : Files(package)) {
      if (name.ends_with(".xml")) return package + "/" + name;
    }
    return {};
  }

  // Whether the folder holds an archive.
  static bool HoldsArchive(const std::string& package) {
    const std::vector<std::string> left = Files(package);
    return std::any_of(left.begin(), left.end(), [](const std::string& n) { return n.ends_with(".zip"); });
  }

  zdtest::TExportProgram program_;
  zdtest::TTempFolder work_;
  zdtest::TTempFolder unpacked_;
};

TEST_F(MPXmlExportTest, TheSamplePlanIsPackedSignedAndValid) {
  const std::string package = work_ / "Пакет";
  const std::vector<std::string> boxes = Export(package);
  ASSERT_EQ(boxes, std::vector<std::string>{"Экспорт успешно завершен."});

  // Only the archive stays, named by the export's GUID, and it is sound.
  const std::vector<std::string> left = Files(package);
  ASSERT_EQ(left.size(), 1u);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(left[0], m, std::regex("GKUZU_([0-9a-f-]{36})\\.zip")));
  const std::string guid = m[1];
  EXPECT_EQ(zdtest::RunCommand("unzip -tq " + zdtest::ShellQuote(package + "/" + left[0])).exitCode, 0);

  const std::string xmlPath = Unpack(package + "/" + left[0]);
  EXPECT_EQ(stdfs::path(xmlPath).filename().string(), "GKUZU_" + guid + ".xml");
  const std::vector<std::string> inside = Files(unpacked_.Path());
  const std::vector<std::string> expected = {"AppliedFiles/AgreementDocument_1.PDF",
                                             "AppliedFiles/AgreementDocument_1.PDF.sig",
                                             "AppliedFiles/DiagramParcelsSubParcels_1.PDF",
                                             "AppliedFiles/DiagramParcelsSubParcels_1.PDF.sig",
                                             "AppliedFiles/SchemeDisposition_1.PDF",
                                             "AppliedFiles/SchemeDisposition_1.PDF.sig",
                                             "AppliedFiles/SchemeGeodesicPlotting_1.PDF",
                                             "AppliedFiles/SchemeGeodesicPlotting_1.PDF.sig",
                                             "AppliedFiles/Выписка ЕГРН.pdf",
                                             "AppliedFiles/Выписка ЕГРН.pdf.sig",
                                             "GKUZU_" + guid + ".xml",
                                             "GKUZU_" + guid + ".xml.sig"};
  EXPECT_EQ(inside, expected);
  for (const std::string& name : inside) {
    if (name.ends_with(".sig")) continue;
    EXPECT_TRUE(zdtest::CheckSignature(unpacked_ / name, unpacked_ / (name + ".sig"), program_.CaFile()).verified)
        << name;
  }

  ExpectValid(xmlPath);

  TXmlDocument xml;
  ASSERT_TRUE(xml.Load(xmlPath));
  const auto text = [&](const std::string& path) { return xml.SelectSingleNode(path).Text(); };
  const auto count = [&](const std::string& path) { return xml.SelectNodes(path).Length(); };
  EXPECT_EQ(xml.DocumentElement().GetAttribute("GUID"), guid);
  EXPECT_EQ(text("/MP/Package/FormParcels/@Method"), "2");
  EXPECT_EQ(count("/MP/Package/FormParcels/NewParcel"), 2);
  // Parcels formed from the block's land are designated by their numbers alone.
  EXPECT_EQ(count("/MP/Package/FormParcels/NewParcel[@Definition=':ЗУ1']"), 1);
  EXPECT_EQ(count("/MP/Package/FormParcels/NewParcel[@Definition=':ЗУ2']"), 1);
  EXPECT_EQ(count("//NewParcel[PrevCadastralNumbers/CadastralNumber='26:05:060402:77']"), 2);
  EXPECT_EQ(count("//NewParcel[Area/Unit='055' and Area/Inaccuracy and Area/Formula]"), 2);
  EXPECT_EQ(count("//NewParcel[Address/FIAS and Address/PostalCode and Category and PermittedUsesLand]"), 2);
  // A division ends the divided parcel: it is the formed parcels' source, no changed parcel, and
  // the part of ЗУ1 is listed once, under ЗУ1.
  EXPECT_EQ(count("/MP/Package/FormParcels/ChangeParcel"), 0);
  EXPECT_EQ(count("//NewSubParcel[@Definition='26:05:060402:ЗУ1/1']"), 1);
  EXPECT_EQ(count("//NewParcel[@Definition=':ЗУ1']/SubParcels/NewSubParcel"), 1);
  // ЗУ1 has one contour, ЗУ2 two.
  EXPECT_EQ(count("//NewParcel[@Definition=':ЗУ1']/EntitySpatial"), 1);
  EXPECT_EQ(count("//NewParcel[@Definition=':ЗУ2']/Contours/NewContour/EntitySpatial"), 2);

  // Every ring of a formed parcel or part is closed, and the register's X is the layer's Y.
  const auto rings = xml.SelectNodes("//NewParcel//SpatialElement");
  ASSERT_GT(rings.Length(), 0);
  for (int i = 0; i < rings.Length(); ++i) {
    const auto units = rings.Item(i).SelectNodes("SpelementUnit/Ordinate");
    ASSERT_GT(units.Length(), 3);
    EXPECT_EQ(units.Item(0).Xml(), units.Item(units.Length() - 1).Xml());
  }
  const auto first = xml.SelectSingleNode("//NewParcel[@Definition=':ЗУ1']/EntitySpatial//Ordinate");
  Do("Select * From Участки_точки Where ID_участка = \"1\" Order By ID_точки Into q_first NoSelect");
  Do("Fetch First From q_first");
  EXPECT_NEAR(std::stod(first.GetAttribute("X")), std::stod(Eval("q_first.Y")), 0.005);
  EXPECT_NEAR(std::stod(first.GetAttribute("Y")), std::stod(Eval("q_first.X")), 0.005);
  const auto lengths = xml.SelectNodes("//Border/Edge/Length");
  ASSERT_GT(lengths.Length(), 0);
  for (int i = 0; i < lengths.Length(); ++i)
    EXPECT_TRUE(std::regex_match(lengths.Item(i).Text(), std::regex("\\d+\\.\\d{2}")));
}

TEST_F(MPXmlExportTest, EveryKindOfPlanWritesItsPackageAndTheFileIsValid) {
  struct TCase {
    int kind;
    std::vector<std::pair<std::string, int>> counts;  // XPath, number of nodes (-1: some)
  };
  const std::string C = "26:05:060402:";
  const TCase cases[] = {
      {2,
       {{"/MP/Package/FormParcels/NewParcel[@Definition=':ЗУ1']/SubParcels/NewSubParcel[@Definition='" + C +
             "ЗУ1/1'][Area and Encumbrance and EntitySpatial]",
         1},
        {"/MP/Package/FormParcels/SpecifyRelatedParcel[@CadastralNumber='" + C + "125']/AllBorder/EntitySpatial", 1}}},
      {20,
       {{"/MP/Package/SpecifyParcel/ExistParcel[@CadastralNumber='" + C +
             "135'][CadastralBlock and Area and AreaInGKN and DeltaArea and SubParcels/ExistSubParcel]",
         1},
        {"/MP/Package/SpecifyParcel/ExistParcel/EntitySpatial/SpatialElement/SpelementUnit[OldOrdinate and "
         "NewOrdinate]",
         -1},
        {"/MP/Package/SpecifyParcel/SpecifyRelatedParcel[@CadastralNumber='" + C + "125']", 1},
        {"/MP/Package/SpecifyParcelsApproximal", 0}}},
      {21,
       {{"/MP/Package/SpecifyParcel/ExistEZ/ExistEZParcels[@CadastralNumber='" + C +
             "500'][Area/Inaccuracy and Area/Formula and CompositionEZ]",
         1},
        {"/MP/Package/SpecifyParcel/ExistEZ/ExistEZParcels/CompositionEZ/DeleteEntryParcels/"
         "DeleteEntryParcel[@CadastralNumber='" + C + "129']",
         1},
        {"/MP/Package/SpecifyParcel/ExistEZ/ExistEZEntryParcels/ExistEZEntryParcel[@CadastralNumber='" + C + "128']",
         1},
        {"/MP/Package/SpecifyParcel/SpecifyRelatedParcel", 1}}},
      {10,
       {{"/MP/Package/SubParcels", 1},
        {"/MP/Package/SubParcels[CadastralNumberParcel='" + C + "135']/ExistSubParcel[@NumberRecord='1']", 1}}},
  };
  // The registered parcel 129 leaves the sample's single-use land.
  Do("Dim r As Object");
  Do("Create Region Into Variable r 1 4 (1346000, 538000) (1346010, 538000) (1346010, 538010) (1346000, 538010)");
  Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, Номер_контура, "
     "Система_координат, Mt, obj) Values (\"99\", \"26:05:060402\", \"129\", \"ЕЗ\", \"удал\", \"учтен\", 1, "
     "\"26.1\", 0.1, r)");
  Do("Undim r");
  Exec("Insert Into Информация_о_участках (Квартал, Номер_участка, Тип_участка, Статус_участка, Номер_ЕЗ) Values "
       "('26:05:060402', '129', 'ЕЗ', 'удал', '26:05:060402:500')");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.kind);
    Exec("Update Титульный Set Способ_образования = " + std::to_string(c.kind));
    const std::string package = work_ / ("Пакет" + std::to_string(c.kind));
    const std::vector<std::string> boxes = Export(package, true, false, false);
    EXPECT_EQ(boxes, std::vector<std::string>{"Экспорт успешно завершен."});
    std::string xmlPath;
    for (const std::string& name : Files(package)) {
      if (name.ends_with(".xml")) xmlPath = package + "/" + name;
    }
    ExpectValid(xmlPath);
    TXmlDocument xml;
    ASSERT_TRUE(xml.Load(xmlPath));
    for (const auto& [path, count] : c.counts) {
      const int found = xml.SelectNodes(path).Length();
      if (count < 0) {
        EXPECT_GT(found, 0) << path;
      } else {
        EXPECT_EQ(found, count) << path;
      }
    }
  }
}

// Every fault of the file is told in one run: a value the writer's own check refused in its words,
// once, and every other the schema refuses in the window's. The file stays for the user to mend.
struct TCheckedFaults {
  const char* name;
  std::vector<std::string> sql;
  std::vector<std::string> checks;  // the boxes of the writer's checks
  std::vector<std::string> schema;  // the lines of the schema's box; none when every fault was told
  std::vector<std::string> gis = {};  // GIS statements run first
  // The file left fails the schema too; a refused value of an element the schema may go without
  // leaves nothing in the file to fail it.
  bool fileRefused = true;
};

void PrintTo(const TCheckedFaults& c, std::ostream* os) { *os << c.name; }

std::string DocumentNameTold(int row, int length, int limit) {
  return zemdesk::text::Format("Поле \"Неформализованное название документа\" окна \"Документ\" документа в строке %d "
                               "перечня документов содержит %d символов, допускается не более %d.",
                               {row, length, limit});
}

std::vector<TCheckedFaults> CheckedFaults() {
  const std::string snils =
      "Неправильный СНИЛС кадастрового инженера: \"1234567890\"\r\n\r\nСНИЛС должен состоять из 11 цифр (только "
      "цифры без пробелов и дефисов).";
  const std::string sro = "Не указано наименование саморегулируемой организации кадастровых инженеров, членом которой "
                          "является кадастровый инженер.";
  const std::string surname = "Межевой план: поле \"Фамилия\" на странице \"Сведения о КИ\" окна \"Информация о "
                              "межевом плане\" — значение не по образцу реестра.";
  return {
      {"TheChecksValueAlone", {"Update Титульный Set КИ_СНИЛС = '1234567890'"}, {snils}, {}},
      {"AnEmptyNameAndABadSurname",
       {"Update Титульный Set КИ_СРО = ''", "Update Титульный Set КИ_Фамилия = 'Obraztsov'"},
       {sro},
       {surname}},
      // A changed parcel kept in its borders lists the part of the formed parcel its contour holds:
      // one part, one box.
      {"APartWrittenTwice",
       {"Update Encumbrances Set CadastralNumber_Restriction = '26:05:0604'"},
       {"Неправильный кадастровый номер ЗУ, в пользу которого установлен сервитут для части земельного участка "
        "\"ЗУ1/1\": \"26:05:0604\"."},
       {},
       {zdtest::kDividedParcelKept}},
      // An appendix without its file is told once, not again as the file the schema misses.
      {"AnAppendixWithoutItsFile",
       {"Update Documents Set AppliedFile = NULL Where NameDoc = 'Выписка из ЕГРН об объекте недвижимости'"},
       {"Образ документа приложения \"Выписка из ЕГРН об объекте недвижимости\" не приложен."},
       {}},
      // A name too long for the register is told by its row once, however many elements it fills:
      // a source document that is an appendix too takes the smaller limit of the two.
      {"ADocumentBothSourceAndAppendixWithALongName",
       {"Update Basic_Documents Set IsInputData = -1, IsAppendix = -1 Where Nn = 1",
        "Update Documents Set NameDoc = '" + std::string(1200, 'z') +
            "' Where ID = (Select Document_ID From Basic_Documents Where Nn = 1)"},
       {DocumentNameTold(1, 1200, 500)},
       {}},
      // A source document stands above the second and third appendices: they are rows 3 and 4.
      {"AppendicesBelowASourceDocument",
       {"Insert Into Basic_Documents (Nn, IsAppendix, IsInputData, Document_ID) Select 2, 0, -1, Document_ID From "
        "Basic_Documents Where Nn = 1",
        "Insert Into Documents (Code_Document, NameDoc, DateDoc, AppliedFile, AppliedFile_Type, AppliedFile_Name) "
        "Select Code_Document, '" + std::string(1001, 'z') + "', DateDoc, AppliedFile, AppliedFile_Type, "
        "AppliedFile_Name From Documents Where ID = (Select Document_ID From Basic_Documents Where Nn = 1)",
        "Insert Into Basic_Documents (Nn, IsAppendix, IsInputData, Document_ID) Values (3, -1, 0, (Select Max(ID) "
        "From Documents)), (4, -1, 0, (Select Max(ID) From Documents))"},
       {DocumentNameTold(3, 1001, 1000), DocumentNameTold(4, 1001, 1000)},
       {}},
      // The category's document serves both new parcels: it is told once, as the category's.
      {"ACategorysDocumentWithoutADate",
       {"Insert Into Documents (Code_Document, NameDoc, Number) Values ('558101000000', 'Решение', '5')",
        "Update Categories Set Document_ID = (Select Max(ID) From Documents)"},
       {"Не указана дата документа категории земель:\r\n\r\n\"Решение\"."},
       {}},
      // The document of a part's encumbrance is told by the part.
      {"APartsEncumbranceDocumentWithoutADate",
       {"Update Титульный Set Способ_образования = 10",
        "Insert Into Documents (Code_Document, NameDoc, Number) Values ('558101000000', 'Соглашение', '5')",
        "Update Encumbrances Set Document_ID = (Select Max(ID) From Documents) Where Content = 'Охранная зона "
        "водопровода'"},
       {"Не указана дата документа обременения части земельного участка 135/1:\r\n\r\n\"Соглашение\"."},
       {}},
      // A second customer is named by its place among the customers.
      {"ASecondCustomersSnils",
       {"Insert Into Clients (Nn, Client_Type, Person_FamilyName, Person_FirstName, Person_SNILS) Values (2, 0, "
        "'Вторых', 'Пётр', '123')"},
       {"Неправильный СНИЛС заказчика 2 (физ. лица): \"123\"\r\n\r\nСНИЛС должен состоять из 11 цифр (только цифры "
        "без пробелов и дефисов)."},
       {}},
  };
}

// What the plan's store holds where a date or a number belongs and is none: each is refused by the
// window field it is typed in, once, and nothing stands in its place in the file.
std::vector<TCheckedFaults> StoredValueFaults() {
  const std::string info = "на странице \"Общая информация\" окна \"Информация о межевом плане\"";
  const std::string extract = " документа \"Выписка из ЕГРН об объекте недвижимости\"";
  const std::string ofExtract = "Where NameDoc = 'Выписка из ЕГРН об объекте недвижимости'";
  const std::string minimum = "Поле \"Предельный минимальный размер земельного участка\" окна \"Информация об участке\"";
  const std::string maximum = "Поле \"Предельный максимальный размер земельного участка\" окна \"Информация об участке\"";
  const std::string specified = "Update Титульный Set Способ_образования = 20";
  const std::string of135 = "Where Номер_участка = '135'";
  const std::string registered =
      "Поле \"Площадь по сведениям ЕГРН\" окна \"Информация об участке\" участка \"26:05:060402:135\": значение ";
  return {
      {"AContractDateOfADayThatIsNot",
       {"Update Титульный Set Дата_договора = '2024-02-30'"},
       {"Дата договора в поле \"от\" " + info + ": значение \"2024-02-30\" не является датой."},
       {}},
      {"APreparationDateOfText",
       {"Update Титульный Set Дата_подготовки = 'abc'"},
       {"Поле \"Дата завершения КР\" " + info + ": значение \"abc\" не является датой."},
       {}},
      // A day count that would read as 31 December 1899.
      {"APreparationDateOfADayCount",
       {"Update Титульный Set Дата_подготовки = 1"},
       {"Поле \"Дата завершения КР\" " + info + ": значение \"1\" не является датой."},
       {}},
      {"AnEntryIntoTheSroOfNoMonth",
       {"Update Титульный Set КИ_СРО_Дата = '2020-13-01'"},
       {"Поле \"Дата вступления в СРО\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\": значение "
        "\"2020-13-01\" не является датой."},
       {}},
      // Every geodetic point is written with the date: it is told once.
      {"AGeodeticPointsDateOfText",
       {"Update Титульный Set Дата_геопунктов = 'вчера'"},
       {"Поле \"Дата, на которую указано состояние геопунктов\" на странице \"Геоданные\" окна \"Информация о "
        "межевом плане\": значение \"вчера\" не является датой."},
       {}},
      {"ASourceDocumentsDateOfText",
       {"Update Documents Set DateDoc = 'abc' " + ofExtract},
       {"Поле \"Дата выдачи\" окна \"Исходный документ\"" + extract + ": значение \"abc\" не является датой."},
       {}},
      {"ASourceMapsDatesThatAreNone",
       {"Update Basic_Documents Set Scale = '1:500', Date_Create = '2024-02-30', Date_Update = '0'"},
       {"Поле \"Дата создания\" окна \"Исходный документ\"" + extract +
            ": значение \"2024-02-30\" не является датой.",
        "Поле \"Дата последнего обновления\" окна \"Исходный документ\"" + extract +
            ": значение \"0\" не является датой."},
       {}},
      {"AFormedParcelsLimitBelowZero",
       {"Update Информация_о_участках Set Min_Area = -1 Where Номер_участка = 'ЗУ1'"},
       {minimum + " участка \"26:05:060402:ЗУ1\": значение \"-1\" меньше нуля."},
       {},
       {},
       false},
      {"ASpecifiedParcelsLimitsOfTextAndBelowZero",
       {specified, "Update Информация_о_участках Set Min_Area = 'много', Max_Area = -5 " + of135},
       {minimum + " участка \"26:05:060402:135\": значение \"много\" не является числом.",
        maximum + " участка \"26:05:060402:135\": значение \"-5\" меньше нуля."},
       {},
       {},
       false},
      {"ASpecifiedParcelsLimitPastTheRegistersDigits",
       {specified, "Update Информация_о_участках Set Max_Area = 1e21 " + of135},
       {maximum + " участка \"26:05:060402:135\": значение \"1E21\" больше, чем принимает реестр (не более 20 цифр "
                  "до запятой)."},
       {},
       {},
       false},
      {"ASpecifiedParcelsRegisteredAreaOfText",
       {specified, "Update Информация_о_участках Set Area_GKN = 'abc' " + of135},
       {registered + "\"abc\" не является числом."},
       {}},
      {"ASpecifiedParcelsRegisteredAreaBelowZero",
       {specified, "Update Информация_о_участках Set Area_GKN = -5 " + of135},
       {registered + "\"-5\" меньше нуля."},
       {}},
      {"ASpecifiedParcelsRegisteredAreaPastTheRegistersDigits",
       {specified, "Update Информация_о_участках Set Area_GKN = 1e300 " + of135},
       {registered + "\"1E300\" больше, чем принимает реестр (не более 20 цифр до запятой)."},
       {}},
  };
}

class MPXmlCheckedFaultsTest : public MPXmlExportTest, public ::testing::WithParamInterface<TCheckedFaults> {};

TEST_P(MPXmlCheckedFaultsTest, AreEachToldOnceInOneRun) {
  const TCheckedFaults& c = GetParam();
  for (const std::string& statement : c.gis) Do(statement);
  for (const std::string& sql : c.sql) Exec(sql);
  const std::string package = work_ / "Пакет";
  std::vector<std::string> boxes = Export(package, true, false, false);
  // The schema's box names the file, which the failed export then removed with the rest.
  for (std::string& box : boxes) {
    if (box.starts_with("Ошибка XML-файла:\r\n" + package + "/GKUZU_")) {
      box = "Ошибка XML-файла:\r\n<file>" + box.substr(box.find("\r\n\r\n"));
    }
  }
  std::vector<std::string> expected = c.checks;
  if (!c.schema.empty()) {
    expected.push_back("Ошибка XML-файла:\r\n<file>\r\n\r\n" + zemdesk::SchemaErrorReport(c.schema));
  }
  expected.push_back("Экспорт выполнен с ошибками.");
  EXPECT_EQ(boxes, expected);
  EXPECT_EQ(Files(package), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, MPXmlCheckedFaultsTest, ::testing::ValuesIn(CheckedFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(StoredValues, MPXmlCheckedFaultsTest, ::testing::ValuesIn(StoredValueFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// A signer that ends well but leaves no signature of the file: the export names the file, ends
// with errors, packs nothing and leaves nothing in the folder.
TEST_F(MPXmlExportTest, SignaturesThatDoNotHoldForTheirFilesLeaveNoPackage) {
  struct TCase {
    const char* name;
    std::string commands;  // run after the request's files were signed
    std::string fault;     // what the box says after the file's path
  };
  const std::string each = "iconv -f CP1251 -t UTF-8 \"$1\" | tr -d '\\r' | while IFS= read -r f; do\n";
  const TCase cases[] = {
      {"garbage", each + "  echo signed > \"$f.sig\"\ndone\n", " не подтверждается: "},
      // Each file gets the signature of the request's first file.
      {"another file's",
       "first=$(iconv -f CP1251 -t UTF-8 \"$1\" | tr -d '\\r' | head -n 1)\n" + each +
           "  [ \"$f\" = \"$first\" ] || cp \"$first.sig\" \"$f.sig\"\ndone\n",
       " не подтверждается: "},
      {"missing", each + "  rm -f \"$f.sig\"\ndone\n", ""},
      // Three gigabytes (a sparse file): refused without being read.
      {"huge", each + "  truncate -s 3G \"$f.sig\"\ndone\n", " не подтверждается: файл подписи больше 16 МБ."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    program_.SetSigner(c.commands);
    const std::string package = work_ / (std::string("Пакет ") + c.name);
    const std::vector<std::string> boxes = Export(package, true, true, true);
    ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
    if (c.fault.empty()) {
      EXPECT_EQ(boxes[0].rfind("Программа подписи не создала подпись файла " + package, 0), 0u) << boxes[0];
    } else {
      EXPECT_EQ(boxes[0].rfind("Подпись файла " + package, 0), 0u) << boxes[0];
      EXPECT_NE(boxes[0].find(c.fault), std::string::npos) << boxes[0];
    }
    EXPECT_EQ(boxes[1], "Экспорт выполнен с ошибками.");
    EXPECT_EQ(Files(package), std::vector<std::string>{});
  }
}

// Without signing, a signature stored with a document goes into the package only when it is the
// signature of the document's file; otherwise the export names the file and packs nothing.
TEST_F(MPXmlExportTest, AStoredSignatureEntersThePackageOnlyWhenItHoldsForItsFile) {
  const std::string first = work_ / "Без подписи";
  ASSERT_EQ(Export(first, true, false, false), std::vector<std::string>{"Экспорт успешно завершен."});
  const std::string scan = first + "/AppliedFiles/Выписка ЕГРН.pdf";
  // The sample stores no signature.
  EXPECT_FALSE(stdfs::exists(scan + ".sig"));

  struct TCase {
    const char* name;
    std::string signature;
    bool holds;
  };
  const TCase cases[] = {
      {"real", program_.SignatureOf(scan), true},
      {"another file's", program_.SignatureOf(XmlIn(first)), false},
      {"garbage", "sample detached signature", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("Update Documents Set AppliedFile_Sign = " + zdtest::BlobLiteral(c.signature));
    const std::string package = work_ / (std::string("Пакет ") + c.name);
    const std::vector<std::string> boxes = Export(package, true, false, true);
    if (c.holds) {
      ASSERT_EQ(boxes, std::vector<std::string>{"Экспорт успешно завершен."});
      const std::vector<std::string> left = Files(package);
      ASSERT_EQ(left.size(), 1u);
      Unpack(package + "/" + left[0]);
      EXPECT_EQ(zdtest::ReadAll(unpacked_ / "AppliedFiles/Выписка ЕГРН.pdf.sig"), c.signature);
      continue;
    }
    ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind("Подпись файла " + package, 0), 0u) << boxes[0];
    EXPECT_NE(boxes[0].find("Выписка ЕГРН.pdf, прикрепленная в проекте, не подтверждается: "), std::string::npos)
        << boxes[0];
    EXPECT_EQ(boxes[1], "Экспорт выполнен с ошибками.");
    const std::vector<std::string> left = Files(package);
    EXPECT_FALSE(HoldsArchive(package));
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n.ends_with(".sig"); }), 0);
  }
}

// No kind chosen, or a kind the writers have no package content for: the register would refuse
// an empty package, so the export names the kind and asks for no folder.
TEST_F(MPXmlExportTest, APlanKindWithoutPackageContentIsRefusedBeforeAFolderIsAsked) {
  Exec("Insert Into dMethods (ID, Content) Values (8, 'Исправление реестровой ошибки')");
  const std::string none = "Не указан вид межевого плана. Выберите его в окне \"Информация о межевом плане\".";
  const auto unwritten = [](const std::string& kind) {
    return "Вид межевого плана " + kind +
           " не выгружается в XML. Выберите другой вид в окне \"Информация о межевом плане\".";
  };
  const std::pair<std::string, std::string> cases[] = {
      {"Null", none},
      {"0", none},
      {"8", unwritten("8 (\"Исправление реестровой ошибки\")")},
      {"9", unwritten("9")},
      {"11", unwritten("11")},
      {"22", unwritten("22")},
      {"30", unwritten("30")},
  };
  for (const auto& [kind, box] : cases) {
    SCOPED_TRACE(kind);
    Exec("Update Титульный Set Способ_образования = " + kind);
    const std::string package = work_ / ("Пакет" + kind);
    EXPECT_EQ(Export(package), std::vector<std::string>{box});
    EXPECT_FALSE(stdfs::exists(package));
  }
}

TEST_F(MPXmlExportTest, AFolderThatHoldsFilesIsRefusedAndNothingIsWritten) {
  const std::string package = work_ / "Проект";
  stdfs::create_directories(package);
  zdtest::WriteAll(package + "/заметки.txt", "своё");
  const std::vector<std::string> boxes = Export(package);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Files(package), std::vector<std::string>{"заметки.txt"});
}

TEST_F(MPXmlExportTest, ExportingAgainIntoTheFolderOfTheEarlierPackageReplacesIt) {
  struct TCase {
    bool folder, zip;
  };
  for (const TCase& c : {TCase{true, true}, TCase{true, false}, TCase{false, false}}) {
    SCOPED_TRACE(std::to_string(c.folder) + std::to_string(c.zip));
    const std::string package = work_ / ("Пакет" + std::to_string(c.folder) + std::to_string(c.zip));
    ASSERT_EQ(Export(package, c.folder, false, c.zip), std::vector<std::string>{"Экспорт успешно завершен."});
    const std::vector<std::string> earlier = Files(package);
    ASSERT_EQ(Export(package, c.folder, false, c.zip), std::vector<std::string>{"Экспорт успешно завершен."});
    const std::vector<std::string> now = Files(package);
    // As many files, under the new export's GUID: nothing of the earlier package is left.
    EXPECT_EQ(now.size(), earlier.size());
    for (const std::string& name : earlier) {
      if (name.starts_with("GKUZU_")) {
        EXPECT_EQ(std::count(now.begin(), now.end(), name), 0) << name;
      }
    }
  }
}

// An export that fails in the folder of an earlier package leaves the user no archive to send
// under the earlier one's name, nor one of its own: what stands there is the failed export's file,
// unpacked, for a look.
TEST_F(MPXmlExportTest, AFailedExportWhereAnEarlierPackageStoodLeavesNoArchive) {
  const std::string package = work_ / "Пакет";
  ASSERT_EQ(Export(package, true, false, true), std::vector<std::string>{"Экспорт успешно завершен."});
  const std::vector<std::string> earlier = Files(package);
  ASSERT_EQ(earlier.size(), 1u);
  Do("Close Table Участки_связи");
  const std::vector<std::string> boxes = Export(package, true, false, true);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Экспорт выполнен с ошибками.");
  EXPECT_FALSE(stdfs::exists(package + "/" + earlier[0])) << "the earlier archive is still there to be sent";
  EXPECT_EQ(Files(package), std::vector<std::string>{});
}

TEST_F(MPXmlExportTest, AGisErrorEndsWithErrors) {
  Do("Close Table Участки_связи");
  const std::string package = work_ / "Пакет";
  const std::vector<std::string> boxes = Export(package, true, false, false);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Экспорт выполнен с ошибками.");
}

// Values a user can type that the register's version 08 refuses: the writer names the field
// before the schema does, and the stand-in refuses the file too.
struct TRefusedValue {
  const char* name;
  std::string sql;
  std::string box;
  std::string gis = {};  // a statement run in the GIS first
};

void PrintTo(const TRefusedValue& c, std::ostream* os) { *os << c.name; }

std::vector<TRefusedValue> RefusedValues() {
  const std::string location = "Where ID = (Select Location_ID From Информация_о_участках Where Номер_участка = 'ЗУ1')";
  const std::string use = "Where ID = (Select Utilization_ID From Информация_о_участках Where Номер_участка = 'ЗУ1')";
  const std::string parcel = "в адресе участка \"26:05:060402:ЗУ1\"";
  const auto letters = [](int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "ж";
    return text;
  };
  return {
      {"country", "Update Locations Set RussianFederation = 'Россия' " + location,
       "Поле \"РФ\" " + parcel + " указано как \"Россия\": допускается только \"Российская Федерация\"."},
      {"district", "Update Locations Set District_Name = '" + letters(256) + "', District_Type = 'р-н' " + location,
       "Значение в поле \"Район\" " + parcel + " содержит 256 символов, допускается не более 255."},
      {"street_type", "Update Locations Set Street_Type = '" + letters(256) + "' " + location,
       "Тип в поле \"Улица\" " + parcel + " содержит 256 символов, допускается не более 255."},
      {"house", "Update Locations Set Level1_Value = '" + letters(300) + "' " + location,
       "Первое значение в поле \"Адресный элемент\" " + parcel + " содержит 300 символов, допускается не более 255."},
      {"permitted_use", "Update Utilizations Set ByDoc = '" + letters(4001) + "' " + use,
       "Разрешенное использование участка \"26:05:060402:ЗУ1\" содержит 4001 символов, допускается не более 4000."},
      // A redistribution whose pieces were never drawn.
      {"redistribution", "Update Титульный Set Способ_образования = 4",
       "Не внесены участки перерапределения для 26:05:060402:ЗУ1.", "Delete From Участки Where Тип_участка = \"УП\""},
  };
}

class MPXmlRefusedValueTest : public MPXmlExportTest, public ::testing::WithParamInterface<TRefusedValue> {};

TEST_P(MPXmlRefusedValueTest, IsNamedAndFailsTheSchema) {
  const TRefusedValue& c = GetParam();
  if (!c.gis.empty()) Do(c.gis);
  Exec(c.sql);
  const std::string package = work_ / "Пакет";
  const std::vector<std::string> boxes = Export(package, true, false, false);
  ASSERT_GE(boxes.size(), 2u) << ::testing::PrintToString(boxes);
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), c.box), boxes.end()) << ::testing::PrintToString(boxes);
  EXPECT_EQ(boxes.back(), "Экспорт выполнен с ошибками.") << ::testing::PrintToString(boxes);
  const auto lint = Lint(XmlIn(package));
  EXPECT_NE(lint.exitCode, 0) << lint.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, MPXmlRefusedValueTest, ::testing::ValuesIn(RefusedValues()),
                         [](const auto& info) { return std::string(info.param.name); });

// A value the writer's checks let through and the register's schema refuses (here a schema whose
// permitted use takes ten characters) is told by the parcel and the field of the window it was
// typed in, not in the validator's words.
TEST_F(MPXmlExportTest, ASchemaRefusalNamesTheParcelAndTheWindowsField) {
  const std::string xsd = program_.Path() + "Схемы/MP_v09_R04/MP_v09_parcels.xsd";
  std::string schema = zdtest::ReadAll(xsd);
  const std::string plain = "<xs:attribute name=\"ByDocument\" type=\"s4000\" use=\"required\"/>";
  ASSERT_NE(schema.find(plain), std::string::npos);
  schema.replace(schema.find(plain), plain.size(),
                 "<xs:attribute name=\"ByDocument\" use=\"required\"><xs:simpleType><xs:restriction base=\"xs:string\">"
                 "<xs:maxLength value=\"10\"/></xs:restriction></xs:simpleType></xs:attribute>");
  zdtest::WriteAll(xsd, schema);
  Exec("Update Utilizations Set ByDoc = 'жжжжжжжжжжж' Where ID = (Select Utilization_ID From Информация_о_участках "
       "Where Номер_участка = 'ЗУ1')");

  const std::vector<std::string> boxes = Export(work_ / "Пакет", false, false, false);
  ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
  // The file is named by its path on this system, which the export joined with "\".
  EXPECT_EQ(boxes[0].rfind("Ошибка XML-файла:\r\n" + work_ / "Пакет/GKUZU_", 0), 0u) << boxes[0];
  const std::string told = "Участок :ЗУ1: поле \"Вид использования участка по документу\" окна \"Информация об участке\" "
                          "— значение длиннее 10 символов.";
  EXPECT_NE(boxes[0].find("\r\n\r\n" + zemdesk::SchemaErrorReport({told})), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[0].find("Element"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[1], "Экспорт выполнен с ошибками.");
}

// The geometry names its coordinate system as the list of systems does; the register takes a name
// of at most 2046 characters, and a longer one fails the export instead of passing as written.
TEST_F(MPXmlExportTest, ACoordinateSystemNameOverTheRegistersLengthFailsTheSchema) {
  for (const size_t length : {2046u, 2047u}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'z');
    Exec("Delete From CoordSystems Where ID = '26.1'");
    Exec("Insert Into CoordSystems (ID, Content) Values ('26.1', '" + name + "')");
    const std::string package = work_ / ("Пакет" + std::to_string(length));
    const std::vector<std::string> boxes = Export(package, true, false, false);
    if (length == 2046) {
      TXmlDocument doc;
      ASSERT_TRUE(doc.Load(XmlIn(package)));
      EXPECT_EQ(doc.SelectSingleNode("//EntitySpatial").GetAttribute("Name"), name);
      EXPECT_EQ(boxes, std::vector<std::string>{"Экспорт успешно завершен."});
      ExpectValid(XmlIn(package));
      continue;
    }
    // The name written whole is what the schema refuses; the failed export leaves nothing.
    ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0].rfind("Ошибка XML-файла:\r\n", 0), 0u) << boxes[0];
    EXPECT_EQ(boxes[1], "Экспорт выполнен с ошибками.");
    EXPECT_EQ(Files(package), std::vector<std::string>{});
  }
}

// The engineer and the customer fill elements of one name; each is told by the field of its own
// window, so neither refusal hides the other. A refusal of the schema alone is an error of the
// export, told in the error box as every export tells it.
TEST_F(MPXmlExportTest, TheSchemaRefusesBothPersonsSurnamesAndEachIsToldAsAnError) {
  Exec("Update Титульный Set КИ_Фамилия = 'Obraztsov'");
  Exec("Update Clients Set Person_FamilyName = 'Zakazchikov' Where Nn = 1");

  const auto boxes = ExportBoxes(work_ / "Пакет", false, false, false);
  ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(Texts(boxes));
  EXPECT_EQ(boxes[0].caption, "Ошибка");
  const std::string told = zemdesk::SchemaErrorReport({
      "Межевой план: поле \"Фамилия\" на странице \"Сведения о КИ\" окна \"Информация о межевом плане\" — значение "
      "не по образцу реестра.",
      "Межевой план: фамилия в поле \"ФИО\" окна \"Сведения о заказчике\" — значение не по образцу реестра.",
  });
  EXPECT_NE(boxes[0].text.find("\r\n\r\n" + told), std::string::npos) << boxes[0].text;
  EXPECT_EQ(boxes[1].text, "Экспорт выполнен с ошибками.");
}

// Rows of one list the schema refuses: each customer is told by its place in its list, each
// source document and appendix by its row in the list of the plan's documents, so that a fault in the second
// never reads as one in the first and two faults never share a line.
struct TListedRefusal {
  const char* name;
  std::vector<std::string> sql;
  std::vector<std::string> told;
};

void PrintTo(const TListedRefusal& c, std::ostream* os) { *os << c.name; }

std::vector<TListedRefusal> ListedRefusals() {
  const std::string second =
      "Insert Into Clients (Nn, Client_Type, Person_FamilyName, Person_FirstName, Person_Patronymic, Person_SNILS, "
      "Person_Document_ID, Sign_Date) Select 2, 0, '%s', 'Пётр', 'Иванович', Person_SNILS, Person_Document_ID, "
      "Sign_Date From Clients Where Nn = 1";
  const auto secondNamed = [&](const std::string& surname) { return zemdesk::text::Format(second, {surname}); };
  const std::string surname = "фамилия в поле \"ФИО\" окна \"Сведения о заказчике\" — значение не по образцу реестра.";
  const std::string number(256, '7');
  const std::string numberTold = "поле \"№\" окна \"Исходный документ\" — значение длиннее 45 символов.";
  const auto rowTold = [](int row) {
    return zemdesk::text::Format("Межевой план, исходный документ в строке %d перечня документов: ", {row});
  };
  return {
      {"SecondCustomerAlone", {secondNamed("Vtorov")}, {"Межевой план, заказчик 2: " + surname}},
      {"FirstCustomerAlone",
       {secondNamed("Второв"), "Update Clients Set Person_FamilyName = 'Zakazchikov' Where Nn = 1"},
       {"Межевой план, заказчик 1: " + surname}},
      {"BothCustomers",
       {secondNamed("Vtorov"), "Update Clients Set Person_FamilyName = 'Zakazchikov' Where Nn = 1"},
       {"Межевой план, заказчик 1: " + surname, "Межевой план, заказчик 2: " + surname}},
      {"TwoDocumentsOfOneNumber",
       {"Update Documents Set Number = '" + number + "' Where ID = (Select Document_ID From Basic_Documents Where Nn = 1)",
        "Insert Into Documents (Code_Document, NameDoc, Number, DateDoc, IssueOrgan) Values ('558220000000', "
        "'Выписка из ЕГРН о смежном участке', '" + number + "', '2024-03-11', 'Управление Росреестра')",
        "Insert Into Basic_Documents (Nn, IsAppendix, IsInputData, Document_ID) Values (2, 0, -1, "
        "(Select Max(ID) From Documents))"},
       {rowTold(1) + numberTold, rowTold(2) + numberTold}},
      // The list of documents holds the appendices too: the second source document is its third row.
      {"AnAppendixBetweenTwoDocuments",
       {"Update Documents Set Number = '" + number + "' Where ID = (Select Document_ID From Basic_Documents Where Nn = 1)",
        "Insert Into Basic_Documents (Nn, IsAppendix, IsInputData, Document_ID) Select 2, -1, 0, Document_ID From "
        "Basic_Documents Where Nn = 1",
        "Insert Into Documents (Code_Document, NameDoc, Number, DateDoc, IssueOrgan) Values ('558220000000', "
        "'Выписка из ЕГРН о смежном участке', '" + number + "', '2024-03-11', 'Управление Росреестра')",
        "Insert Into Basic_Documents (Nn, IsAppendix, IsInputData, Document_ID) Values (3, 0, -1, "
        "(Select Max(ID) From Documents))"},
       {rowTold(1) + numberTold, rowTold(3) + numberTold}},
  };
}

class MPXmlListedRefusalTest : public MPXmlExportTest, public ::testing::WithParamInterface<TListedRefusal> {};

TEST_P(MPXmlListedRefusalTest, NamesEachRowByItsPlaceInItsList) {
  for (const std::string& sql : GetParam().sql) Exec(sql);
  const std::vector<std::string> boxes = Export(work_ / "Пакет", false, false, false);
  ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
  EXPECT_NE(boxes[0].find("\r\n\r\n" + zemdesk::SchemaErrorReport(GetParam().told)), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[1], "Экспорт выполнен с ошибками.");
}

INSTANTIATE_TEST_SUITE_P(Cases, MPXmlListedRefusalTest, ::testing::ValuesIn(ListedRefusals()),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed export is not packed and leaves nothing in the folder.
TEST_F(MPXmlExportTest, WithoutTheRegisterSchemaTheExportSaysSoAndPacksNothing) {
  program_.RemoveSchema();
  const std::string package = work_ / "Пакет";
  const std::vector<std::string> boxes = Export(package, false, false, true);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find(program_.Path() + "Схемы/MP_v09_R04/MP_v09.xsd"), std::string::npos) << boxes[0];
  EXPECT_EQ(boxes[0].rfind("Ошибка XML-файла:\r\n", 0), 0u) << boxes[0];
  EXPECT_EQ(boxes[1], "Экспорт выполнен с ошибками.");
  EXPECT_EQ(Files(package), std::vector<std::string>{});
}

TEST_F(MPXmlExportTest, ACancelledSaveDialogWritesNothing) {
  zdtest::TDialogAnswers answers;
  answers.Next({}, true);
  answers.Next({}, false);
  zdtest::TMessageBoxRecorder boxes;
  MPXmlDialog(Gis(), 0, zemdesk::text::Utf8ToAnsi(program_.Path()).c_str());
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_TRUE(Files(work_.Path()).empty());
}

}  // namespace
