// A file refused while a batch is added is named with its reason, and every other file of the
// batch is still added and loaded, whichever database the batch names: the project's, which starts
// the store afresh, or the store itself. The adding's closing line counts the files added and
// refused, and the log ends with how many files were loaded and how many were not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/store.h"
#include "loader/upload_batch.h"
#include "loader/xml_files.h"
#include "platform/db/db.h"
#include "platform/text/connection_string.h"
#include "platform/ui/application.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
const std::string kExtract = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml";
const std::string kOtherExtract = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/rrstudio_KVZU_7.xml";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TBatchRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zemdesk::ui::EnsureApplication();
    zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
    // A plan cut short among its parcels: its head shows its kind, its prepare pass breaks.
    zdtest::WriteAll(files / "cut.xml", zdtest::ReadAll(kPlan).substr(0, 90000));
    // A good extract in a folder whose name the store's code page cannot hold.
    fsys::create_directory(files / "участок²");
    fsys::copy_file(kExtract, files / "участок²/foreign.xml");
    zdtest::WriteAll(files / "kpt11.xml",
                     "<?xml version=\"1.0\"?><KPT xmlns=\"urn://x-artefacts-rosreestr-ru/outgoing/kpt/11.0.1\"/>");
  }

  std::string PathOf(const std::string& key) {
    if (key == "plan") return kPlan;
    if (key == "extract") return kExtract;
    if (key == "foreign") return files / "участок²/foreign.xml";
    if (key.starts_with('/')) return key;
    return files / (key + ".xml");
  }

  // A project folder for a batch through `database`: a store to load into is there already when
  // the batch names the store itself.
  static void MakeProject(const zdtest::TTempFolder& project, const std::string& database) {
    zdtest::CopyProgramFile("Проект_шаблон.mdb", project.Path());
    fsys::rename(project / "Проект_шаблон.mdb", project / "Проект.mdb");
    if (database != "EGRN.fdb") return;
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = project.Path();
    store.dbName = "Проект.mdb";
    ASSERT_TRUE(store.Connect());
  }

  struct TRun {
    int rc;
    std::string out, errors;
  };

  TRun Upload(const zdtest::TTempFolder& project, const std::string& database, const std::vector<std::string>& keys) {
    std::vector<std::string> paths;
    for (const std::string& key : keys) paths.push_back(PathOf(key));
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    TRun run;
    run.rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", project / database, paths);
    run.errors = ::testing::internal::GetCapturedStderr();
    run.out = ::testing::internal::GetCapturedStdout();
    return run;
  }

  // The list's files by name, each with its state, and how many rows each object table holds:
  // what the store keeps of a batch.
  static std::string StoreContent(const zdtest::TTempFolder& project) {
    if (!fsys::exists(project / "EGRN.fdb")) return "no store";
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = project.Path();
    store.dbName = "EGRN.fdb";
    EXPECT_TRUE(store.Connect());
    std::string content;
    for (const regfeed::TXmlFileRow& row : regfeed::ReadXmlFiles(store)) {
      content += row.XmlName + "=" + std::to_string(row.State) + " ";
    }
    for (const char* table : {"BLOCKS_CONTOURS", "PARCELS_CONTOURS", "PARCELS_POINTS", "SUBPARCELS_CONTOURS",
                              "OKS_CONTOURS", "ZONES_CONTOURS", "OMS_POINTS"}) {
      zemdesk::firebird::TFbQuery query(store.Connection(), std::string("select count(*) from ") + table, true);
      query.Open();
      content += std::string(table) + "=" + zemdesk::firebird::ValueText(query.Field(0)) + " ";
    }
    return content;
  }

  // What a clean batch of the good files alone leaves through `database`: the store's content and
  // the parcel layer's table, when one is written.
  std::string Reference(const std::string& database, const std::vector<std::string>& good) {
    std::string key = database;
    for (const std::string& file : good) key += " " + file;
    if (const auto found = references_.find(key); found != references_.end()) return found->second;
    const zdtest::TTempFolder project;
    MakeProject(project, database);
    if (!good.empty()) {
      const TRun run = Upload(project, database, good);
      EXPECT_EQ(run.rc, 0) << run.errors;
    }
    return references_[key] = Loaded(project);
  }

  static std::string Loaded(const zdtest::TTempFolder& project) {
    const fsys::path layer = project / "ГКН_Участки.DAT";
    return StoreContent(project) + (fsys::exists(layer) ? "layer " + std::to_string(fsys::file_size(layer)) : "no layer");
  }

  zdtest::TTempFolder files;

 private:
  std::map<std::string, std::string> references_;
};

TEST_F(TBatchRefusalTest, EveryFileButTheRefusedOnesIsLoadedWhateverTheirOrderAndTheDatabase) {
  const std::string cut = "[Ошибка] Файл \"cut.xml\" не добавлен. ";
  const std::string foreign =
      "[Ошибка] Файл \"foreign.xml\" не добавлен: в пути к нему есть знаки, которых нет в кодировке Windows-1251. "
      "Переименуйте файл или его папку.";
  const std::string kpt11 = "[Ошибка] Файл \"kpt11.xml\" не загружен. Вид или версия файла реестра не поддерживается";
  const struct {
    const char* name;
    std::vector<std::string> files;
    std::vector<std::string> good;  // the files loaded, as a clean batch of them alone loads them
    std::vector<std::string> told;  // the start of each line on standard error, in order
    const char* added;              // the adding's closing line
    const char* count;              // the log's last line
  } batches[] = {
      {"a cut plan before a good one", {"cut", "plan"}, {"plan"}, {cut}, "Добавлен 1 файл, не добавлен 1.",
       "Загружено файлов: 1; не загружено: 1."},
      {"a foreign path before a good file", {"foreign", "extract"}, {"extract"}, {foreign},
       "Добавлен 1 файл, не добавлен 1.", "Загружено файлов: 1; не загружено: 1."},
      {"a foreign path between good files", {"plan", "foreign", "extract"}, {"plan", "extract"}, {foreign},
       "Добавлено 2 файла, не добавлен 1.", "Загружено файлов: 2; не загружено: 1."},
      {"an unknown version between good files", {"extract", "kpt11", "plan"}, {"extract", "plan"}, {kpt11},
       "Добавлено 2 файла.", "Загружено файлов: 2; не загружено: 1."},
      {"a cut plan after good files", {"extract", "plan", "cut"}, {"extract", "plan"}, {cut},
       "Добавлено 2 файла, не добавлен 1.", "Загружено файлов: 2; не загружено: 1."},
      {"nothing good", {"cut", "kpt11", "foreign"}, {}, {kpt11, cut, foreign}, "Добавлено 0 файлов, не добавлено 2.",
       "Загружено файлов: 0; не загружено: 3."},
  };
  for (const char* database : {"Проект.mdb", "EGRN.fdb"}) {
    for (const auto& batch : batches) {
      SCOPED_TRACE(std::string(database) + ": " + batch.name);
      const zdtest::TTempFolder project;
      MakeProject(project, database);
      const TRun run = Upload(project, database, batch.files);
      EXPECT_EQ(run.rc, 1);
      const std::vector<std::string> told = Lines(run.errors);
      ASSERT_EQ(told.size(), batch.told.size()) << run.errors;
      for (size_t i = 0; i < told.size(); ++i) EXPECT_THAT(told[i], StartsWith(batch.told[i]));
      EXPECT_THAT(run.out, HasSubstr("\nДобавление xml-файлов...\n" + std::string(batch.added) + "\nВремя работы: "));
      EXPECT_THAT(run.out, EndsWith("\n" + std::string(batch.count) + "\n"));
      EXPECT_EQ(Loaded(project), Reference(database, batch.good));
    }
  }
}

// A file whose own record does not fit the store's list, between two good files, whichever
// database the batch names: a name or a path the list cannot keep refuses that file by name and
// the batch goes on; a cadastral number or a document number as long as the register's schemas let
// them be is cut in the list and told, the file loaded, and its objects keep the whole number.
TEST_F(TBatchRefusalTest, AFileWhoseRecordDoesNotFitTheListIsRefusedOrToldAndTheBatchGoesOn) {
  const std::string extract = zdtest::ReadAll(kOtherExtract);
  const std::string number = "26/501/16-737051/" + std::string(43, '7');  // 60 characters
  const std::string cadastral = "26:04:0170401001234:12345";                // 25 characters
  const std::string longName = std::string(152, 'n') + ".xml";
  const fsys::path deep = fsys::path(files.Path()) / std::string(120, 'd') / std::string(120, 'e');
  fsys::create_directories(deep);
  zdtest::WriteAll(deep / "kvzu.xml", extract);
  zdtest::WriteAll(files / longName, extract);
  std::string numbered = extract;
  numbered.replace(numbered.find("26/501/16-737051"), 16, number);
  zdtest::WriteAll(files / "number.xml", numbered);
  std::string renumbered = extract;
  renumbered.replace(renumbered.find("26:04:170401:19\""), 15, cadastral);
  zdtest::WriteAll(files / "cadastral.xml", renumbered);
  const struct {
    const char* way;
    std::string file;
    std::string told;  // the refusal on standard error, or the line of the log
    bool loads;
  } cases[] = {
      {"a name longer than the list keeps", files / longName,
       "[Ошибка] Файл \"" + longName + "\" не добавлен: его имя длиннее 155 знаков, которые хранит список файлов базы "
       "сведений ЕГРН. Переименуйте файл.", false},
      {"a path longer than the list keeps", deep / "kvzu.xml",
       "[Ошибка] Файл \"kvzu.xml\" не добавлен: путь к нему длиннее 255 знаков, которые хранит список файлов базы "
       "сведений ЕГРН. Перенесите файл в папку с более коротким путем.", false},
      {"a document number of 60 characters", files / "number.xml",
       "Таблица базы XMLFILES: текст не поместился в столбец DOCNUMBER (знаков - 50) и обрезан у объектов: number.xml.",
       true},
      {"a cadastral number of 25 characters", files / "cadastral.xml",
       "Таблица базы XMLFILES: текст не поместился в столбец CADASTRAL (знаков - 20) и обрезан у объектов: "
       "cadastral.xml.", true},
  };
  for (const char* database : {"Проект.mdb", "EGRN.fdb"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(database) + ": " + c.way);
      const zdtest::TTempFolder project;
      MakeProject(project, database);
      const TRun run = Upload(project, database, {"plan", c.file, "extract"});
      const std::string content = StoreContent(project);
      EXPECT_THAT(content, HasSubstr("kitangelov_kpt10_5.xml=-1 "));
      EXPECT_THAT(content, HasSubstr("kitangelov_kvzu07.xml=-1 "));
      EXPECT_THAT(run.out, EndsWith("Импорт завершен.\n" + std::string(c.loads ? "" : "Загружено файлов: 2; не загружено: 1.\n")));
      if (!c.loads) {
        EXPECT_EQ(run.rc, 1);
        EXPECT_EQ(run.errors, c.told + "\n");
        EXPECT_THAT(run.out, HasSubstr("\nДобавлено 2 файла, не добавлен 1.\n"));
        continue;
      }
      EXPECT_EQ(run.rc, 0) << run.errors;
      EXPECT_EQ(run.errors, "");
      EXPECT_THAT(run.out, HasSubstr("\n" + c.told + "\n"));
      EXPECT_THAT(content, HasSubstr(fsys::path(c.file).filename().string() + "=-1 "));
    }
  }
  // The objects of the file and the project's record of its document carry its whole number, as
  // the import window writes it.
  const zdtest::TTempFolder project;
  MakeProject(project, "EGRN.fdb");
  ASSERT_EQ(Upload(project, "EGRN.fdb", {files / "number.xml"}).rc, 0);
  regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
  store.dbPath = project.Path();
  store.dbName = "EGRN.fdb";
  ASSERT_TRUE(store.Connect());
  zemdesk::firebird::TFbQuery docs(store.Connection(), "select distinct DOC from PARCELS_CONTOURS", true);
  docs.Open();
  ASSERT_FALSE(docs.Eof());
  EXPECT_EQ(zemdesk::firebird::ValueText(docs.Field(0)), number + " от 17.11.2016");
  auto connection = std::make_shared<zemdesk::db::TConnection>(
      "Data Source=" + zemdesk::text::QuotedConnectionValue(project / "Проект.mdb"));
  zemdesk::db::TQuery documents(connection);
  documents.SetSQL("Select Number From Documents");
  documents.Open();
  ASSERT_FALSE(documents.Eof());
  EXPECT_EQ(documents.Field(0).AsString(), number);
}

}  // namespace
