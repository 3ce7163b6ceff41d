// The map-plan writers on a map-plan that passes every check, then with one value spoilt at a
// time: the sections written, the checks' messages, the attachments' names and the area; and a
// check's fault told with the schema's other faults in one run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "map_plan_fixture.h"
#include "platform/fs/paths.h"
#include "support/cert_store.h"

namespace zdtest {
namespace {

namespace stdfs = std::filesystem;

// Counts the messages that contain the fragment, so a test can tell a message told once from one
// told twice. A message holding the fragment several times counts once, and an empty fragment
// matches every message.
int Shown(const std::vector<std::string>& messages, const std::string& fragment) {
  return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                        [&](const std::string& m) { return m.find(fragment) != std::string::npos; }));
}

// Walks the folder with its subfolders and gives the files' paths relative to it; a folder itself
// is left out, so an empty one goes unseen. A folder that does not exist makes the iterator throw,
// which fails the test.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : stdfs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.insert(stdfs::relative(entry.path(), folder).string());
  }
  return names;
}

// The square from AddSquare and the fixture's own rows are the valid starting point from which the
// other tests spoil one value at a time. When this test fails, look here before the spoilt ones.
TEST_F(MapPlanTest, AValidMapPlanWritesEverySectionInSchemaOrderAndValidates) {
  AddSquare();
  // ASSERT rather than EXPECT: the reads below mean nothing if the export failed, and the messages
  // printed here say why it did.
  ASSERT_TRUE(RunMapPlan()) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

  const auto doc = MapPlan();
  // The two "*[1]" steps hold the order of the sections: the customer must lie in the first child
  // of the first child of the root. The "//" searches below find their element at any depth and
  // say nothing of its place.
  EXPECT_EQ(Texts(doc, "/" + L("map_plan") + "/*[1]/*[1]/" + L("client") + "/" + L("date_signing")), "2024-04-21");
  // Texts joins the texts of the matched nodes with "|" in document order, so one comparison
  // checks the values, their number and their order.
  EXPECT_EQ(Texts(doc, "//" + L("individual") + "/*"), "Заказчиков|Иван");
  EXPECT_EQ(Texts(doc, "//" + L("cadastral_engineer_snils")), "12345678901");
  EXPECT_EQ(Texts(doc, "//" + L("coordination_title") + "/" + L("name")), "Администрация");
  EXPECT_EQ(Texts(doc, "//" + L("map_plan_Information") + "/*"), "26-15/2024|2024-05-06|Архив");
  EXPECT_EQ(Texts(doc, "//" + L("underlying_document") + "//" + L("document_code")), "558206000000");
  EXPECT_EQ(Texts(doc, "//" + L("additional_map") + "/*"), "1:500|2024-01-10");
  // The paths below are built on this one, so they also show that the boundary was written as a
  // subject's and as one being established.
  const std::string boundary = "//" + L("subject_boundary") + "/" + L("establishment_subject_boundary");
  EXPECT_EQ(Texts(doc, boundary + "//" + L("name_neighbour_region")), "61");
  EXPECT_EQ(Texts(doc, boundary + "//" + L("number_cadastral_region")), "26");
  const std::string ordinate = boundary + "/" + L("contours_location") + "/" + L("contours") + "//" + L("ordinate");
  // One contour: no number.
  EXPECT_EQ(Count(doc, "//" + L("contour") + "/" + L("number_pp")), 0);
  // The square has four points, and version two closes the ring by repeating the first point's
  // ordinal: 1, 2, 3, 4, then 1 again. Version one goes on to 5 instead, as the next test shows.
  EXPECT_EQ(Texts(doc, ordinate + "/" + L("ord_nmb")), "1|2|3|4|1");
  // The register's x is the map's Y: the first point has X 5 and Y 7.
  EXPECT_EQ(Texts(doc, ordinate + "[1]/" + L("x")) + " " + Texts(doc, ordinate + "[1]/" + L("y")), "7 5");
  EXPECT_EQ(Texts(doc, ordinate + "[1]/" + L("delta_geopoint")), "0.1");
  const std::string border = boundary + "/" + L("contours_location") + "/" + L("borders") + "/" + L("border");
  // Read the two lists in columns: the first border runs from point 1 to 2, the second from 3 to
  // 4.
  EXPECT_EQ(Texts(doc, border + "/" + L("point1")) + " " + Texts(doc, border + "/" + L("point2")), "1|3 2|4");
  // A 10 x 10 m square, Mt 0 on the object: 100 m², no error.
  EXPECT_EQ(Texts(doc, "//" + L("area") + "/" + L("area_meter") + "/*"), "100|0");
  EXPECT_EQ(Texts(doc, "//" + L("border_plan") + "/" + L("attachment_pdf") + "/*"), "01|План.pdf");
  // The whole set is compared, so a stray file fails the test as a lost one does: the document's
  // scan, the border plan and the XML itself, nothing more.
  EXPECT_EQ(FilesIn(package_.Path()), (std::set<std::string>{"решение.pdf", "План.pdf", stdfs::path(MapPlanPath()).filename()}));
  // Calling back() on an empty vector is undefined, hence the ASSERT before it. The XML has to be
  // the last file handed to the signer, after its attachments.
  ASSERT_FALSE(signFiles_.empty());
  EXPECT_EQ(signFiles_.back(), MapPlanPath());
}

// The flag passed to RunMapPlan selects version one. The customer's texts stay as in version two;
// what differs here is the root's namespace and the closing ordinal, 5 for the fifth point instead
// of a second 1.
TEST_F(MapPlanTest, VersionOneWritesTheSameTitleInItsNamespaceAndValidates) {
  AddSquare();
  ASSERT_TRUE(RunMapPlan(true)) << ::testing::PrintToString(Messages());
  const auto doc = MapPlan();
  EXPECT_EQ(doc.DocumentElement().NamespaceURI(), zemdesk::exchange::kMapPlanNamespace_v01);
  EXPECT_EQ(Texts(doc, "//" + L("individual") + "/*"), "Заказчиков|Иван");
  EXPECT_EQ(Texts(doc, "//" + L("ordinate") + "/" + L("ord_nmb")), "1|2|3|4|5");
}

// One row of the table below. The message may be just a fragment of the whole text, since Shown
// searches within messages, but it must be long enough to match one message alone.
struct TCheckCase {
  const char* what;
  const char* sql;  // statements on the project database, ";"-separated
  const char* message;
  const char* absent = "";  // an element the file then lacks
};

class MapPlanChecks : public MapPlanTest, public ::testing::WithParamInterface<TCheckCase> {};

// Three things are held together for each row: the export returns false, the message appears
// exactly once, and the file is there all the same for the user to look at.
TEST_P(MapPlanChecks, ASpoiltValueShowsItsMessageClearsTheFlagAndStillSavesTheFile) {
  AddSquare();
  std::string statements = GetParam().sql;
  // Runs the statements one by one. For "A;B", find gives 1, "A" is run and erase(0, 2) leaves
  // "B"; then find gives npos and the rest is erased. The npos case needs its own branch: npos + 1
  // wraps to 0, nothing would be erased and the loop would not end. A semicolon inside a quoted
  // SQL value would split the statement, so the table must not use one.
  for (size_t end; !statements.empty(); statements.erase(0, end == std::string::npos ? end : end + 1)) {
    end = statements.find(';');
    Exec(statements.substr(0, end));
  }
  EXPECT_FALSE(RunMapPlan());
  EXPECT_EQ(Shown(Messages(), GetParam().message), 1) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(stdfs::exists(MapPlanPath()));
  // A list the register wants filled is not written without rows.
  if (*GetParam().absent) {
    // Searched in the whole document, so the list's empty wrapper may not stand anywhere. Rows
    // without an absent element hold "", whose first character is zero, and skip this.
    EXPECT_EQ(Count(MapPlan(), "//" + L(GetParam().absent)), 0);
  }
}

// Rows that insert use Nn 2 and leave the fixture's own row valid, so the message can come from
// the new row alone. The rows for the contractor's firm go step by step: the first has no name,
// the next gives the name and other details so that the missing representative is what gets told.
// In the last row both documents lack a date, yet the message must be counted once.
const TCheckCase kCheckCases[] = {
    {"customer's date", "Update Заказчики_картаплан Set Дата_подписания = NULL", "Неправильная дата подписания: \"\"."},
    {"engineer's SNILS", "Update Титульный_картаплан Set КИ_СНИЛС = '123-456'",
     "Неправильный СНИЛС кадастрового инженера: \"123-456\"\r\n\r\nСНИЛС должен состоять из 11 цифр"},
    {"engineer's INN", "Update Титульный_картаплан Set КИ_ИНН = '2600'",
     "Неправильный ИНН кадастрового инженера: \"2600\"\r\n\r\nИНН должен  состоять из 12 цифр."},
    {"engineer's organisation", "Update Титульный_картаплан Set КИ_Организация = ''", "Не указано название организации."},
    {"organisation's OGRN", "Update Титульный_картаплан Set КИ_Организация_ОГРН = '3022600000001'",
     "Неправильный ОГРН юридического лица: \"3022600000001\"."},
    {"drawing date", "Update Титульный_картаплан Set Исполнитель_Дата_подписания = NULL",
     "Неправильная дата подписания документа."},
    {"archive's date", "Update Титульный_картаплан Set Хранение_Дата_передачи = NULL",
     "Неправильная дата передачи карты-плана: \"\"."},
    {"object's name", "Update Титульный_картаплан Set Объект_ЗУ = '  '",
     "Не указано Наименование объекта землеустройства."},
    {"no approvals", "Delete From Органы_согласования_картаплан",
     "Не указаны Сведения о согласованиях карты (плана) объекта землеустройства."},
    {"no documents", "Delete From Перечень_документов_картаплан",
     "Не указаны Основания для проведения землеустроительных работ и исходные данные."},
    {"document's scale", "Update Перечень_документов_картаплан Set Масштаб_карты = ''",
     "Не указана информация картографического метериала документа \"Решение №7\"."},
    {"no neighbours", "Delete From Список_Субъектов_картаплан", "Не указаны Смежные субъекты Российской Федерации.",
     "neighbour_regions"},
    {"no districts", "Delete From Список_Округов_картаплан", "Не указаны Номера кадастровых округов.",
     "cadastral_regions"},
    {"no border plan", "Delete From План_границ_картаплан", "Не приложен План границ объекта землеустройства."},
    {"foreign customer without attorney",
     "Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, Орг_Страна, Дата_подписания) Values (2, 2, "
     "'Foreign Ltd', 'Казахстан', '2024-04-22')",
     "Не указан документ уполномоченного представителя \"Foreign Ltd\"."},
    {"attorney without scan",
     "Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, ОЛ_Фамилия, ОЛ_Имя, ОЛ_Тип_Документа, ОЛ_Номер, "
     "ОЛ_Дата_выдачи, ОЛ_Автор, Дата_подписания) Values (2, 1, 'ООО Сеть', 'Иванов', 'Иван', '558301010000', '12', "
     "'2024-01-15', 'Нотариус', '2024-04-22')",
     "Образ документа \"Доверенность №12 от 2024-01-15\" не приложен."},
    {"contractor firm without name", "Update Титульный_картаплан Set Исполнитель_Тип = 2",
     "Не указано наименование юридического лица исполнителя."},
    {"contractor firm without representative",
     "Update Титульный_картаплан Set Исполнитель_Тип = 2, Орг_Наименование = 'ООО Образец', Орг_ОГРН = "
     "'1022600000001', Орг_Телефон = '1', Орг_Адрес = 'Адрес'",
     "Не указан уполномоченный представитель исполнителя."},
    {"letter without issuer",
     "Insert Into Органы_согласования_картаплан (Nn, Вид_согласования, Тип_Документа, Наименование_документа, Номер, "
     "Дата_выдачи) Values (2, 1, '558301010000', 'Письмо', '12', '2024-04-10')",
     "Не указан автор документа \"Письмо №12 от 2024-04-10\"."},
    {"two failed document dates: only the first",
     "Update Перечень_документов_картаплан Set Дата_выдачи = NULL;Insert Into Перечень_документов_картаплан (Nn, Тип, "
     "Наименование, Номер, Автор, Включать_в_XML, Масштаб_карты, Дата_создания_карты) Values (2, '558206000000', "
     "'Схема', '8', 'Управление', 1, '1:500', '2024-01-10')",
     "Неправильная дата документа документа"},
};

// No name generator is given, so the tests are numbered by their place in the table; a row put in
// the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Values, MapPlanChecks, ::testing::ValuesIn(kCheckCases));

// Each case pairs a fault found by the writer's checks with one that only the schema finds, and
// lists the messages expected from each. Both must be told in a single run, so that the user need
// not mend one fault to learn of the next.
std::vector<TToldFaults> MapPlanToldFaults() {
  // The register takes a telephone of at most 50 characters, which no check of the writer counts.
  const std::string longPhone = "Update Титульный_картаплан Set КИ_Телефон = '" + std::string(51, '7') + "'";
  const std::string phone =
      "Граница между субъектами Российской Федерации: поле \"Телефон\" — значение длиннее 50 символов.";
  // The SNILS message stands here in full, with its bracketed end, where the table of checks gives
  // just its beginning.
  std::vector<TToldFaults> cases = ToldFaultCases(
      "Update Титульный_картаплан Set КИ_СНИЛС = '123-456'",
      "Неправильный СНИЛС кадастрового инженера: \"123-456\"\r\n\r\nСНИЛС должен состоять из 11 цифр (только "
      "цифры без пробелов и дефисов).",
      longPhone, phone);
  // An element a check refused to write is not told missing by the schema: a list, an item of a
  // list, the file of a document, the borders of the contours, one of alternatives.
  struct TLeftOut {
    const char* name;
    std::string sql, box;
  };
  // Each statement empties a table, so the check refuses and the writer leaves the element out.
  // The schema would then miss a required element, a second telling of the same fault.
  const TLeftOut leftOut[] = {
      {"ALeftOutList", "Delete From Список_Субъектов_картаплан", "Не указаны Смежные субъекты Российской Федерации."},
      {"ALeftOutListItem", "Delete From Органы_согласования_картаплан",
       "Не указаны Сведения о согласованиях карты (плана) объекта землеустройства."},
      {"ALeftOutFile", "Delete From План_границ_картаплан", "Не приложен План границ объекта землеустройства."},
      {"LeftOutBorders", "Delete From Прохождения",
       "Не указано текстовое описание местоположения (описание прохождения границ, расположенных между двумя "
       "точками)."},
  };
  // The long telephone is added to each case to show that the schema was still consulted: its own
  // fault must be told while the left-out element is passed over in silence.
  for (const TLeftOut& c : leftOut) cases.push_back({c.name, {c.sql, longPhone}, {c.box}, {phone}});
  // The contractor's firm without a name: the engineer, whose telephone is too long, is not written.
  cases.push_back({"ALeftOutAlternative",
                   {"Update Титульный_картаплан Set Исполнитель_Тип = 2", longPhone},
                   {"Не указано наименование юридического лица исполнителя."},
                   {}});
  return cases;
}

// Serves two sets of cases, the check-and-schema pairs and the stored values further down; both
// run through the one test body below.
class MapPlanToldFaultsTest : public MapPlanTest, public ::testing::WithParamInterface<TToldFaults> {};

TEST_P(MapPlanToldFaultsTest, AreEachToldOnceInOneRun) {
  // The schema must be in place before the export runs, and it has to be the version that
  // RunMapPlan writes by default, which is version two.
  InstallRegisterSchema("interact_map_plan_v02");
  AddSquare();
  // The export is passed as a function for ExpectToldOnce to call. MapPlanPath() is evaluated
  // before that call, so the path must be known before the file is written.
  ExpectToldOnce(GetParam(), MapPlanPath(), [this] { return RunMapPlan(); });
}

// The case's name becomes part of the test's name, so it has to be unique within the set and made
// of ASCII letters and digits, without spaces or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MapPlanToldFaultsTest, ::testing::ValuesIn(MapPlanToldFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// What the store holds where a date or a number belongs and is none, and the engineer's contacts
// his organisation is reached by: each refused by the window field it is typed in, once, and
// nothing stands in its place in the file.
std::vector<TToldFaults> MapPlanStoredValueFaults() {
  // Both pieces begin with a space because they are joined straight after a closing quote: field,
  // page, document, then the colon and the value.
  const std::string decision = " документа \"Решение №7\"";
  const std::string documents = " на странице \"Перечень документов\"";
  // The last list of each case is empty: the schema has no fault of its own to tell. The values
  // fail in different ways: 30 February has the right form but is no day, 1900-12-31 is a real day
  // and still refused, and a district number is told apart as text, empty or zero. The document's
  // case spoils three dates at once, and all three must be told, not the first alone.
  return {
      {"ACustomersSigningDateOfADayThatIsNot",
       {"Update Заказчики_картаплан Set Дата_подписания = '2024-02-30'"},
       {"Поле \"Дата подписания\" окна \"Сведения о заказчике\", заказчик 1: значение \"2024-02-30\" не является "
        "датой."},
       {}},
      {"TheContractorsSigningDateOfText",
       {"Update Титульный_картаплан Set Исполнитель_Дата_подписания = 'abc'"},
       {"Поле \"Дата подписания\": значение \"abc\" не является датой."},
       {}},
      {"AnApprovalsDateOfText",
       {"Update Органы_согласования_картаплан Set Дата_подписания = 'вчера'"},
       {"Поле \"Дата подписания\" окна \"Сведения об органе согласования\", орган согласования 1: значение "
        "\"вчера\" не является датой."},
       {}},
      {"ADocumentsDatesThatAreNone",
       {"Update Перечень_документов_картаплан Set Дата_выдачи = '2024-02-30', Дата_создания_карты = 'abc', "
        "Дата_обновления_карты = 0"},
       {"Поле \"Дата выдачи\"" + documents + decision + ": значение \"2024-02-30\" не является датой.",
        "Поле \"Дата создания\"" + documents + decision + ": значение \"abc\" не является датой.",
        "Поле \"Дата послед. обновления\"" + documents + decision + ": значение \"0\" не является датой."},
       {}},
      {"AStoreDateInAnotherForm",
       {"Update Титульный_картаплан Set Хранение_Дата_передачи = '06.05.2024'"},
       {"Поле \"Дата передачи\": значение \"06.05.2024\" не является датой."},
       {}},
      {"AStoreDateOfTheYear1900",
       {"Update Титульный_картаплан Set Хранение_Дата_передачи = '1900-12-31'"},
       {"Поле \"Дата передачи\": значение \"1900-12-31\" не является датой."},
       {}},
      {"ADistrictsNumberOfText",
       {"Update Список_Округов_картаплан Set Region = 'двадцать шесть'"},
       {"Поле \"Номера кадастровых округов\": значение \"двадцать шесть\" не является числом."},
       {}},
      {"ADistrictsNumberNotGiven",
       {"Update Список_Округов_картаплан Set Region = ''"},
       {"Поле \"Номера кадастровых округов\" не заполнено."},
       {}},
      {"ADistrictsNumberOfZero",
       {"Update Список_Округов_картаплан Set Region = 0"},
       {"Поле \"Номера кадастровых округов\": значение \"0\" равно нулю, а номера кадастровых округов начинаются с 1."},
       {}},
      {"TheEngineersEmailNotGiven",
       {"Update Титульный_картаплан Set КИ_EMail = ''"},
       {"Не указан E-mail кадастрового инженера."},
       {}},
      {"TheEngineersTelephoneNotGiven",
       {"Update Титульный_картаплан Set КИ_Телефон = ''"},
       {"Не указан номер телефона кадастрового инженера."},
       {}},
  };
}

// A set of its own prefix, so its case names need not differ from those of the first set.
INSTANTIATE_TEST_SUITE_P(StoredValues, MapPlanToldFaultsTest, ::testing::ValuesIn(MapPlanStoredValueFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// The table of checks covers the message for the missing attorney; this test looks at what the
// file holds for such a customer.
TEST_F(MapPlanTest, AForeignCustomerWithoutAttorneyHasNoRepresentative) {
  AddSquare();
  Exec("Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, Орг_Страна, Дата_подписания) Values (2, 2, "
       "'Foreign Ltd', 'Казахстан', '2024-04-22')");
  // Kind 7 is given a signing date and nothing else, so that the one child counted below can be
  // matched to it.
  Exec("Insert Into Заказчики_картаплан (Nn, Тип, Дата_подписания) Values (3, 7, '2024-04-22')");
  // The result is not asserted: the missing attorney makes the export fail, but the file is saved
  // and can be read.
  RunMapPlan();
  const auto doc = MapPlan();
  // All children are listed, so a representative written for this customer would show up as a
  // further text.
  EXPECT_EQ(Texts(doc, "//" + L("not_resident") + "/*"), "Foreign Ltd|Казахстан");
  // A customer of an unknown kind: its date only.
  EXPECT_EQ(Count(doc, "//" + L("client") + "[3]/*"), 1);
}

// A real signature of the scan, as a stored one must be.
std::string StoredSignature() {
  // The signer must be added before it can sign, under the same file name in both calls. The
  // signed bytes have to stay equal to the content of kScanBlob, or the signature would no longer
  // belong to the scan.
  TTestCertStore store;
  store.AddSigner("signer.pem", "Кадастровый инженер", "");
  return BlobLiteral(store.SignatureOf("%PDF-1.4\n", "signer.pem"));
}

TEST_F(MapPlanTest, ScansMeetingUnderOneNameAreAllKeptAndNamedAsWritten) {
  AddSquare();
  // The representative's scan and two documents' scans share one stored name; one document is
  // not named in the file, its scan travels all the same; the letter's scan has no name at all
  // and gets one from the first 20 characters of its name, the quote dropped.
  Exec(std::string("Insert Into Заказчики_картаплан (Nn, Тип, Орг_Наименование, ОЛ_Фамилия, ОЛ_Имя, "
                   "ОЛ_Тип_Документа, ОЛ_Номер, ОЛ_Дата_выдачи, ОЛ_Автор, ОЛ_Изображение, ОЛ_Изображение_название, "
                   "Дата_подписания) Values (2, 1, 'ООО Сеть', 'Иванов', 'Иван', '558301010000', '12', '2024-01-15', "
                   "'Нотариус', ") +
       kScanBlob + ", 'решение.pdf', '2024-04-22')");
  Exec(std::string("Insert Into Перечень_документов_картаплан (Nn, Тип, Наименование, Номер, Дата_выдачи, Автор, "
                   "Включать_в_XML, Изображение, Изображение_название, Изображение_подпись) Values (2, '558206000000', "
                   "'Схема', '8', '2024-02-01', 'Управление', 0, ") +
       kScanBlob + ", 'решение.pdf', " + StoredSignature() + ")");
  Exec(std::string("Insert Into Органы_согласования_картаплан (Nn, Вид_согласования, Тип_Документа, "
                   "Наименование_документа, Серия, Номер, Дата_выдачи, Автор, Изображение) Values (2, 1, '558301010000', "
                   "'Письмо \"о согласовании\"', 'А', '12', '2024-04-10', 'Министерство', ") +
       kScanBlob + ")");
  // The third argument puts the attachments in a subfolder, while the XML stays outside it; that
  // is why the file set below is taken from "AppliedFiles" and does not hold the XML.
  ASSERT_TRUE(RunMapPlan(false, 0, "AppliedFiles/")) << ::testing::PrintToString(Messages());
  const auto doc = MapPlan();
  // The representative's scan keeps the plain name. The fixture's document then becomes
  // "решение_2.pdf" and the second document "решение_3.pdf"; its stored signature follows the new
  // name, not the stored one.
  EXPECT_EQ(Texts(doc, "//" + L("attorney_document") + "/" + L("attachment_pdf") + "/*"), "01|решение.pdf");
  EXPECT_EQ(Count(doc, "//" + L("underlying_document")), 1);
  // The letter's name is cut first and cleaned after: its first 20 characters, counting the
  // opening quote, end at "согласован", and dropping the quote leaves 19. Cleaning first would let
  // one more letter in. The series, number and date follow.
  EXPECT_EQ(FilesIn(package_ / "AppliedFiles"),
            (std::set<std::string>{"решение.pdf", "решение_2.pdf", "решение_3.pdf", "решение_3.pdf.sig",
                                   "Письмо о согласован_А_N12_от_2024-04-10.pdf", "План.pdf"}));
  // Every scan goes to the signer, the stored signature does not: it would come back signed again.
  std::set<std::string> listed;
  // The paths are turned to the platform's form before the name is taken, so that the separators
  // are understood. A set drops repeats, so this does not show that a file was listed just once.
  for (const std::string& path : signFiles_) listed.insert(stdfs::path(zemdesk::fs::NativePath(path)).filename());
  EXPECT_EQ(listed, (std::set<std::string>{"решение.pdf", "решение_2.pdf", "решение_3.pdf",
                                           "Письмо о согласован_А_N12_от_2024-04-10.pdf", "План.pdf",
                                           stdfs::path(MapPlanPath()).filename()}));
}

// Scans and border plans stored without a name get one numbered in their turn, so that none
// overwrites another; a border plan's name without an extension takes its kind.
TEST_F(MapPlanTest, UnnamedScansAndBorderPlansAreNumberedInTurn) {
  AddSquare();
  // The flag 0 keeps these two documents out of the XML, yet their scans are still written to the
  // package.
  for (int nn = 2; nn <= 3; ++nn) {
    Exec("Insert Into Перечень_документов_картаплан (Nn, Тип, Наименование, Номер, Включать_в_XML, Изображение) Values "
         "(" + std::to_string(nn) + ", '558206000000', 'Схема', '" + std::to_string(nn) + "', 0, " + kScanBlob + ")");
  }
  // The fixture's border plan is removed so that the numbering below is that of the three new rows
  // alone.
  Exec("Delete From План_границ_картаплан");
  // An empty name and one of a single space both count as no name.
  Exec(std::string("Insert Into План_границ_картаплан (File_Name, File_Kind, File_Obj) Values ('', 'pdf', ") + kScanBlob +
       "), ('Лист 2', 'tif', " + kScanBlob + "), (' ', 'pdf', " + kScanBlob + ")");
  ASSERT_TRUE(RunMapPlan()) << ::testing::PrintToString(Messages());
  // The number counts unnamed plans, not rows: "Лист 2" is the second row but uses no number, so
  // the third row gets 2. Likewise the scans become "Документ_1" and "Документ_2" although their
  // Nn are 2 and 3.
  EXPECT_EQ(Texts(MapPlan(), "//" + L("border_plan") + "/" + L("attachment_pdf") + "/" + L("name")),
            "План_границ_1.pdf|Лист 2.tif|План_границ_2.pdf");
  EXPECT_EQ(FilesIn(package_.Path()),
            (std::set<std::string>{"решение.pdf", "Документ_1.pdf", "Документ_2.pdf", "План_границ_1.pdf", "Лист 2.tif",
                                   "План_границ_2.pdf", stdfs::path(MapPlanPath()).filename()}));
}

// A municipal boundary being established is located at the first of the object's locations.
TEST_F(MapPlanTest, AMunicipalBoundaryTakesTheFirstLocation) {
  AddSquare();
  Exec("Update Титульный_картаплан Set BoundaryType = 3, Статус_Объекта = 0");
  // The two locations share their region and district and differ in the locality, which is
  // therefore the value that tells them apart.
  Exec("Insert Into Locations (ID, Region, District_Name, District_Type, Locality_Name, Locality_Type) Values (77, '26', "
       "'Шпаковский', 'р-н', 'Надежда', 'с'), (78, '26', 'Шпаковский', 'р-н', 'Верхнерусское', 'с')");
  Exec("Insert Into Местоположения_картаплан (Nn, Location_ID) Values (1, 77), (2, 78)");
  RunMapPlan();
  const std::string boundary = "//" + L("municipal_boundary") + "/" + L("establishment_municipal_boundary");
  EXPECT_EQ(Texts(MapPlan(), boundary + "/" + L("cadastral_district")), "26:05");
  // Taking the second location would give "Верхнерусское", and writing both would give two texts
  // joined with "|"; either fails.
  EXPECT_EQ(Texts(MapPlan(), boundary + "/" + L("location") + "//" + L("name_locality")), "Надежда");
}

// One object, one unit of area and the texts expected from them.
struct TAreaCase {
  const char* what;
  int units;              // Ед_изм_площади
  const char* setup;      // a GIS statement after the square is added, or ""
  bool polyline;          // the object is a line, not a region
  const char* area;       // the texts under "area", "" for none
};

class MapPlanArea : public MapPlanTest, public ::testing::WithParamInterface<TAreaCase> {};

TEST_P(MapPlanArea, TheAreaOfTheRegionsThatStay) {
  const TAreaCase& c = GetParam();
  // AddObject is called directly instead of AddSquare because the same points must serve as a
  // region or as a line.
  AddObject("1", "образ", 1, !c.polyline, kMapPlanSquare);
  AddPassage(1, "1", "2", "по меже");
  // Must run after the square is added and before the removed region: the updates have no Where,
  // so they change every object present at that moment.
  if (*c.setup) Do(c.setup);
  // A removed region far larger than the object counts for nothing.
  AddObject("9", "удал", 9, true,
            {{1, 91, 100, 100, 0, 0, "692001000000"}, {1, 92, 100, 300, 0, 0, "692001000000"},
             {1, 93, 300, 300, 0, 0, "692001000000"}});
  Exec("Update Титульный_картаплан Set Ед_изм_площади = " + std::to_string(c.units));
  RunMapPlan(false, 0);
  // Takes the elements without children, whatever they are called, so one path serves both units;
  // a file without an area gives "".
  EXPECT_EQ(Texts(MapPlan(), "//" + L("information_registry_boundary") + "/" + L("area") + "//*[not(*)]"), c.area);
}

// First row: P is 100 m² and Mt is 0.1, so the error is 3.5 × 0.1 × √100 = 3.5, written as 4.
// Second row: the declared 12345 m² are 1.2345 ha, written as 1.23; the square's own 100 m² would
// give 0.01. The removed triangle alone measures 20000 m², so counting it would spoil the first
// row plainly.
const TAreaCase kAreaCases[] = {
    {"square metres, error 3.5 Mt √P in whole metres", 0, "Update Объекты_земл Set Mt = 0.1", false, "100|4"},
    {"hectares from the declared area", 1, "Update Объекты_земл Set Площадь_декл = 12345", false, "1.23|0"},
    {"polylines only: no area", 0, "", true, ""},
};

// The prefix "Values" is used for the checks as well; that is allowed because the fixture classes
// differ.
INSTANTIATE_TEST_SUITE_P(Values, MapPlanArea, ::testing::ValuesIn(kAreaCases));

}  // namespace
}  // namespace zdtest
