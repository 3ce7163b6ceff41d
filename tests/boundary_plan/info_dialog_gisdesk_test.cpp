// The information dialog as a GIS script opens it on a copy of the sample project (gisdesk with
// its answers and the statements it runs after the export): what the lists write into the title
// row, the log of the opening with the template's password masked, a point added through the
// reference book of points written to the GIS (and gone again when deleted), the works template
// filled from the sample's parcels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "support/command.h"
#include "support/datasets.h"
#include "support/program_copy.h"
#include "support/temp_folder.h"

namespace {

namespace stdfs = std::filesystem;

class InfoDialogGisdesk : public ::testing::Test {
 protected:
  InfoDialogGisdesk() {
    // The program folder of the run: its own reference books (the run adds a point to them) and
    // log, the sample region's address database, and a template holding a password.
    zdtest::MakeProgramCopy(program_);
    stdfs::remove(program_ + "/zrc_cfg.ini");
    zdtest::WriteAll(program_ + "/zrc_cfg.ini", "[Win64]\r\nCON=Data Source=%s\\%s;Password=s3cret\r\n");
    // The scripts start the log before they call the dialog; the library only appends to it.
    zdtest::WriteAll(program_ + "/log_zemdesk.txt", "");
    stdfs::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project_);
  }

  std::string Run(const std::vector<std::string>& answers, const std::vector<std::string>& after = {}) {
    std::string command = std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --program " + zdtest::ShellQuote(program_) +
                          " --project " + zdtest::ShellQuote(project_);
    for (const std::string& a : answers) command += " --answer " + zdtest::ShellQuote(a);
    for (const std::string& t : after) command += " --then " + zdtest::ShellQuote(t);
    return zdtest::RunCommand(command + " InfoDialog 2>&1").output;
  }

  std::string Value(const std::string& sql) {
    auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project_ + "/Проект.mdb");
    return zdtest::FirstValue(con, sql, "<none>");
  }

  zdtest::TTempFolder tmp_;
  std::string program_ = tmp_ / "program";
  std::string project_ = tmp_ / "quarter";
};

// The new point of the reference book, as the record editor takes it.
const std::string kNewPoint =
    "ok:cbGeoNet=0;cbGeoName=ГГС;Название=Северный \"2\";Класс_сети=2 класс;X=6000000.123;Y=400000.456";
const std::vector<std::string> kPrintLast = {
    "Fetch Last From Геодезические_измерения",
    "Print \"last=\" + Геодезические_измерения.Тип + \"|\" + Геодезические_измерения.Наименование_знака + \"|\" + "
    "Str$(Геодезические_измерения.X) + \"|\" + Str$(Геодезические_измерения.Y) + \"|\" + "
    "Str$(CentroidX(Геодезические_измерения.obj)) + \"|\" + Str$(CentroidY(Геодезические_измерения.obj)) + \"|\" + "
    "Str$(ObjectInfo(Геодезические_измерения.obj, 2))",
    "Print \"rows=\" + TableInfo(Геодезические_измерения, 8)"};

TEST_F(InfoDialogGisdesk, TheListsWriteTheTitleRowAndTheOpeningIsLoggedWithoutThePassword) {
  {
    auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project_ + "/Проект.mdb");
    con->Execute("Delete From Титульный");
  }
  const std::string out = Run({"cancel:cbMethod=3;edDogNo=7/2026"});
  EXPECT_NE(out.find("[dialog fmMPInfo] cancelled"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  EXPECT_EQ(Value("Select SRF || '|' || Способ_образования || '|' || Номер_договора From Титульный"), "26|4|7/2026");

  const std::string log = zemdesk::text::AnsiToUtf8(zdtest::ReadAll(program_ + "/log_zemdesk.txt"));
  std::vector<std::string> missing;
  for (const char* line : {"Начало InfoDialog", "Подключение к БД проекта: Data Source=", "Password=***",
                           "Подключение к БД справочника: ", "Основные сведения о межевом плане...", "Регион РФ...",
                           "Вид межевого плана...", "Дата подготовки межевого плана...", "Тип договора...",
                           "Дата обследования геопунктов...", "Геопункты...", "Прочие таблицы...", "FormShow OK"}) {
    if (log.find(line) == std::string::npos) missing.push_back(line);
  }
  EXPECT_TRUE(missing.empty()) << log;
  EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
  EXPECT_LT(log.find("Начало InfoDialog"), log.find("Подключение к БД проекта"));
}

TEST_F(InfoDialogGisdesk, APointOfTheReferenceBookIsWrittenToTheGisAndDeletedFromIt) {
  std::string out = Run({"cancel:sbPointSrp=click", "ok:tbGeoAdd=click", kNewPoint}, kPrintLast);
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  EXPECT_NE(out.find("last=ГГС|Северный \"2\"|400000.46|6000000.12|400000.456|6000000.123|"
                     "Symbol (33,0,14,\"UZgeopunkt\",0,0)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("rows=3"), std::string::npos) << out;

  // Added and deleted again in one opening (the GIS table was not saved in between).
  out = Run({"cancel:sbPointSrp=click;grPoints=2;sbPointDel=click", "ok"}, kPrintLast);
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  EXPECT_NE(out.find("[Предупреждение] Вы действительно хотите удалить выбранную строку?"), std::string::npos) << out;
  EXPECT_NE(out.find("rows=2"), std::string::npos) << out;
  EXPECT_NE(out.find("last=ГГС|Донской|"), std::string::npos) << out;
}

TEST_F(InfoDialogGisdesk, TheWorksTemplateIsFilledFromTheSampleParcels) {
  const std::string out = Run({"cancel:sbCauseSpr=click", "ok"});
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  // The count takes the formed parcels and the specified ones (135 and the single-use entry 128);
  // the number is the last specified parcel's; the list holds the existing parcels, each time one
  // is counted: the divided parcel 77 as the layer ends it and as the source of each new parcel,
  // and the parcels holding parts (the single-use land 500, ЗУ1 and 135).
  EXPECT_EQ(Value("Select Описание_КР From Титульный"),
            "образованием 4 земельных участков (5 контуров) путем раздела земельного участка с кадастровым номером "
            "26:05:060402:135, расположенного по адресу: край Ставропольский, р-н Труновский, п. Правоегорлыкский, "
            "ул. Советская, 20. Исходные и измененные участки: 26:05:060402:77, 26:05:060402:500, "
            "26:05:060402:77, 26:05:060402:77, 26:05:060402:ЗУ1, 26:05:060402:135");
}

TEST_F(InfoDialogGisdesk, ACustomerWithAnAddressFromTheDirectoryIsStoredWithIt) {
  const std::string out =
      Run({"cancel:sbClientsAdd=click", "ok:edPersonF=Заказчиков;edPersonI=Иван;sbPersonLocationSpr=click",
           "ok:bbFias3Spr=click;bbFias6Spr=click", "ok:gr=0", "ok:gr=0"});
  EXPECT_NE(out.find("[dialog fmLocation] OK"), std::string::npos) << out;
  EXPECT_NE(out.find("[dialog fmClientEdit] OK"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  EXPECT_EQ(Value("Select c.Nn || '|' || c.Client_Type || '|' || c.Person_FamilyName || '|' || l.Region || '|' || "
                  "l.Locality_Name From Clients c Join Locations l On l.ID = c.Person_Location_ID"),
            "2|0|Заказчиков|26|Донское");  // after the sample's own customer
}

}  // namespace
