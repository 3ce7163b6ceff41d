// regfeed's upload without a window: a clean upload prints the log the window would show and exits
// with 0; every file it cannot load gets one message on standard error that names the file and the
// reason, leaves no row in the store's list, and makes the exit code 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/captured_upload.h"
#include "loader/store.h"
#include "loader/store_fixture.h"
#include "loader/upload_batch.h"
#include "loader/upload_form.h"
#include "loader/xml_files.h"
#include "platform/process/stop_signals.h"
#include "platform/ui/application.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kPlan5 = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
const std::string kExtract = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml";

class TUploadBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zemdesk::ui::EnsureApplication();
    zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
    zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
    fsys::rename(folder / "Проект_шаблон.mdb", folder / "Проект.mdb");
  }

  // Runs the upload of one file; its exit code, and what it wrote to standard error in `errors`.
  int Upload(const std::string& path, std::string& errors) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb", {path});
    errors = ::testing::internal::GetCapturedStderr();
    ::testing::internal::GetCapturedStdout();
    return rc;
  }

  // Runs the upload of `files` into `database` of the folder; its exit code, and what it printed.
  int Run(const std::string& database, const std::vector<std::string>& files, std::string& out, std::string& errors) {
    return regfeed_test::CapturedUpload(folder / database, files, out, errors);
  }

  std::vector<regfeed::TXmlFileRow> Listed() {
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = folder.Path() + "/";
    store.dbName = "EGRN.fdb";
    EXPECT_TRUE(store.Connect());
    return regfeed::ReadXmlFiles(store);
  }

  size_t ListedFiles() { return Listed().size(); }

  // The rows of a table of the store.
  std::int64_t Rows(const std::string& table) {
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = folder.Path();
    store.dbName = "EGRN.fdb";
    EXPECT_TRUE(store.Connect());
    zemdesk::firebird::TFbQuery query(store.Connection(), "select count(*) from " + table, true);
    query.Open();
    return std::stoll(zemdesk::firebird::ValueText(query.Field(0)));
  }

  // Every entry of the folder by name, with its kind and, for a file, the digest of its bytes.
  std::map<std::string, std::string> Entries() {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fsys::directory_iterator(folder.Path())) {
      const fsys::file_type type = entry.symlink_status().type();
      entries[entry.path().filename().string()] =
          type == fsys::file_type::regular ? regfeed_test::Digest(zdtest::ReadAll(entry.path().string()))
                                            : std::to_string(static_cast<int>(type));
    }
    return entries;
  }

  // How many rows each object table of the store and its list hold.
  std::string StoreCounts() {
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = folder.Path();
    store.dbName = "EGRN.fdb";
    EXPECT_TRUE(store.Connect());
    std::string counts;
    for (const char* table : {"BLOCKS_CONTOURS", "PARCELS_CONTOURS", "PARCELS_POINTS", "SUBPARCELS_CONTOURS",
                              "OKS_CONTOURS", "BOUNDS_CONTOURS", "ZONES_CONTOURS", "OMS_POINTS", "XMLFILES"}) {
      zemdesk::firebird::TFbQuery query(store.Connection(), std::string("select count(*) from ") + table, true);
      query.Open();
      counts += std::string(table) + "=" + zemdesk::firebird::ValueText(query.Field(0)) + " ";
    }
    return counts;
  }

  // Every file of the folder but the store and its lock file, by name, with the digest of its bytes.
  std::map<std::string, std::string> LayerFiles() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fsys::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("EGRN.fdb", 0) == 0 || !entry.is_regular_file()) continue;
      files[name] = regfeed_test::Digest(zdtest::ReadAll(entry.path().string()));
    }
    return files;
  }

  zdtest::TTempFolder folder;
};

TEST_F(TUploadBatchTest, ACleanUploadPrintsTheWindowsLogAndEndsWithZero) {
  const std::string extract = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml";
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb", {extract});
  const std::string errors = ::testing::internal::GetCapturedStderr();
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(errors, "");
  // The elapsed times vary from run to run.
  for (size_t at = out.find("Время работы: "); at != std::string::npos; at = out.find("Время работы: ", at + 1)) {
    out.replace(at, out.find('\n', at) - at, "Время работы: T");
  }
  EXPECT_EQ(out, "Соединение с базой данных \"" + folder / "EGRN.fdb" + "\"\n"
                 "\r\nДобавление xml-файлов...\nДобавлен 1 файл.\nВремя работы: T\n"
                 "\r\nЗагрузка xml-файлов в БД...\n  kitangelov_kvzu07.xml\nВремя работы: T\n"
                 "Сохранение слоев в проекте...\n"
                 "  ГКН_Кварталы\n  ГКН_Участки\n  ГКН_Участки_точки\n  ГКН_Участки_части\n"
                 "  ГКН_Объекты_КС\n  ГКН_Границы\n  ГКН_Зоны\n  ГКН_Пункты_ОМС\n"
                 "Запись документов в проект...\nИмпорт завершен.\n");
  EXPECT_EQ(ListedFiles(), 1u);
}

// A real extract's encumbrance of 2 151 characters is cut to the store's column: the log names
// the column, its width and the part, and the upload still ends clean.
TEST_F(TUploadBatchTest, ATextTheStoreCutsIsToldWithItsObject) {
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb",
                                              {ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/rrstudio_KVZU_7.xml"});
  const std::string errors = ::testing::internal::GetCapturedStderr();
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(rc, 0) << errors;
  EXPECT_THAT(out, HasSubstr("Таблица базы SUBPARCELS_CONTOURS: текст не поместился в столбец ENCUMBRANCE (знаков - 254) "
                             "и обрезан у объектов: "));
  EXPECT_THAT(out, HasSubstr("/1."));
}

TEST_F(TUploadBatchTest, AFileOfNoKnownKindIsNamedWithItsReasonAndNotListed) {
  const std::string kpt11 = "urn://x-artefacts-rosreestr-ru/outgoing/kpt/11.0.1";
  struct TCase {
    const char* name;
    std::optional<std::string> content;  // none: the file does not exist
    std::string reason;
    std::string given = {};  // the path given, in the folder; the name when empty
  };
  std::vector<TCase> cases = {
      {"missing.xml", std::nullopt, "Файл не найден."},
      {"empty.xml", "", "Файл пуст."},
      {"blank.xml", "\xEF\xBB\xBF \r\n", "Файл пуст."},
      {"text.xml", "Кадастровый план территории", "Это не XML-файл."},
      {"other.xml", "<?xml version=\"1.0\"?>\n<!-- comment --><Other a=\"1\"/>",
       "Это не кадастровый план территории и не выписка о земельном участке (корневой элемент \"Other\")."},
      {"kpt11.xml", "<?xml version=\"1.0\"?><KPT xmlns=\"" + kpt11 + "\"/>",
       "Вид или версия файла реестра не поддерживается (корневой элемент \"KPT\", пространство имён \"" + kpt11 +
           "\")."},
  };
  // A file is checked where it is loaded from: by its full path, in which "link/.." is the folder
  // of the link, not that of the link's target, where a plan of the same name lies.
  fsys::create_directories(folder / "a/b");
  fsys::create_directory_symlink(folder / "a/b", folder / "link");
  fsys::copy_file(ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml", folder / "a/beyond.xml");
  cases.push_back({"beyond.xml", std::nullopt, "Файл не найден.", "link/../beyond.xml"});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / (c.given.empty() ? c.name : c.given);
    if (c.content) zdtest::WriteAll(folder / c.name, *c.content);
    std::string errors;
    EXPECT_EQ(Upload(path, errors), 1);
    EXPECT_EQ(errors, std::string("[Ошибка] Файл \"") + c.name + "\" не загружен. " + c.reason + "\n");
    // The store the upload started is not left behind.
    EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb"));
  }
}

TEST_F(TUploadBatchTest, ATruncatedPlanIsNamedBesideTheLineThatBroke) {
  const std::string plan = zdtest::ReadAll(ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml");
  const std::string path = folder / "cut.xml";
  zdtest::WriteAll(path, plan.substr(0, plan.size() / 2));
  std::string errors;
  EXPECT_EQ(Upload(path, errors), 1);
  EXPECT_THAT(errors, StartsWith("[Ошибка] Файл \"cut.xml\" не добавлен. "));
  EXPECT_THAT(errors, HasSubstr("строке"));
  EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb"));
}

// One coordinate of a plan beyond the Earth's reach: the plan is refused whole with its file and
// object named, and no layer is drawn on a grid spread over it.
TEST_F(TUploadBatchTest, APlanWithAnAbsurdCoordinateIsRefusedAndNoLayerIsWritten) {
  std::string plan = zdtest::ReadAll(ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kpt10_nan.xml");
  plan.replace(plan.find("X=\"NaN\""), 7, "X=\"1e9\"");
  const std::string path = folder / "far.xml";
  zdtest::WriteAll(path, plan);
  std::string errors;
  EXPECT_EQ(Upload(path, errors), 1);
  EXPECT_THAT(errors, StartsWith("[Ошибка] Файл \"far.xml\" не загружен. Объект Parcel \"26:05:060402:57\""));
  EXPECT_THAT(errors, HasSubstr("координата 1e9 лежит дальше 100 000 км"));
  EXPECT_FALSE(fsys::exists(folder / "ГКН_Участки.TAB"));
}

TEST_F(TUploadBatchTest, AGoodPlanBesideARefusedFileIsStillLoaded) {
  const std::string other = folder / "other.xml";
  zdtest::WriteAll(other, "<Other/>");
  std::string errors;
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb",
                                              {other, ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml"});
  errors = ::testing::internal::GetCapturedStderr();
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The refusal is said, so the run does not count as clean; the plan is loaded all the same.
  EXPECT_EQ(rc, 1);
  EXPECT_THAT(errors, StartsWith("[Ошибка] Файл \"other.xml\" не загружен. "));
  EXPECT_THAT(out, HasSubstr("Импорт завершен."));
  EXPECT_EQ(ListedFiles(), 1u);
}

// The files are read while the store opens. A store that cannot be opened ends the batch with its
// own message, whatever was read meanwhile; a plan given twice is added once, the second time from
// the list it is on by then; of two plans the broken first one is refused, and the good one after
// it is added and loaded all the same.
TEST_F(TUploadBatchTest, FilesReadWhileTheStoreOpensAreAddedAsTheAddButtonAddsThem) {
  const std::string plan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
  {
    SCOPED_TRACE("no store");
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "нет такой папки/Проект.mdb", {plan});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_THAT(errors, StartsWith("[Ошибка] "));
    EXPECT_THAT(out, ::testing::Not(HasSubstr("Добавление xml-файлов")));
  }
  {
    SCOPED_TRACE("twice");
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb", {plan, plan});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("Импорт завершен."));
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(ListedFiles(), 1u);
  }
  {
    SCOPED_TRACE("broken first");
    const std::string text = zdtest::ReadAll(plan);
    const std::string cut = folder / "cut.xml";
    zdtest::WriteAll(cut, text.substr(0, text.size() / 2));
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", folder / "Проект.mdb", {cut, plan});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_THAT(errors, StartsWith("[Ошибка] Файл \"cut.xml\" не добавлен. "));
    EXPECT_THAT(out, HasSubstr("\nИмпорт завершен.\n"));
    const auto rows = Listed();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().XmlName, "kitangelov_kpt10_5.xml");
    EXPECT_EQ(rows.front().State, -1);
  }
}

// The adding's closing line counts the files added, in the plural its number takes, and those
// refused, so that it agrees with the verdict on each file.
TEST_F(TUploadBatchTest, TheAddingsClosingLineCountsWhatTheVerdictsSay) {
  const std::string plan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml";
  const std::string extract = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml";
  const std::string text = zdtest::ReadAll(plan);
  const std::string cut = folder / "cut.xml";
  zdtest::WriteAll(cut, text.substr(0, text.size() / 2));
  const struct {
    const char* name;
    std::vector<std::string> files;
    const char* closing;
    bool refused;  // "Файл "cut.xml" не добавлен." said
  } cases[] = {
      {"one refused", {cut}, "Добавлено 0 файлов, не добавлен 1.", true},
      {"one", {extract}, "Добавлен 1 файл.", false},
      {"two about a refused one", {extract, cut, plan}, "Добавлено 2 файла, не добавлен 1.", true},
      {"five refused", {cut, cut, cut, cut, cut}, "Добавлено 0 файлов, не добавлено 5.", true},
      {"two", {extract, plan}, "Добавлено 2 файла.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out, errors;
    EXPECT_EQ(Run("Проект.mdb", c.files, out, errors), c.refused ? 1 : 0) << errors;
    EXPECT_THAT(out, HasSubstr("\r\nДобавление xml-файлов...\n" + std::string(c.closing) + "\nВремя работы: "));
    EXPECT_EQ(errors.find("[Ошибка] Файл \"cut.xml\" не добавлен. ") == 0, c.refused) << errors;
  }
}

// A run that ends without the log's closing line has not uploaded what it was given, though it
// said nothing on the standard error: it ends with 1.
TEST_F(TUploadBatchTest, ARunWithoutTheClosingLineEndsWithOne) {
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml"}, out, errors), 0)
      << errors;
  // The store lists one file, loaded: nothing is left to upload.
  EXPECT_EQ(Run("EGRN.fdb", {}, out, errors), 1);
  EXPECT_EQ(errors, "");
  EXPECT_THAT(out, ::testing::EndsWith("\nНет доступных файлов для импорта.\n"));
}

// A file given by a relative path is listed by its full path: given again by its absolute path,
// it is the same row.
TEST_F(TUploadBatchTest, AFileIsListedByItsFullPathHoweverItIsGiven) {
  const std::string plan = ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml";
  const std::string relative = fsys::relative(plan, fsys::current_path()).string();
  ASSERT_NE(relative.front(), '/');
  std::string out, errors;
  EXPECT_EQ(Run("Проект.mdb", {relative}, out, errors), 0) << errors;
  EXPECT_EQ(Run("EGRN.fdb", {plan}, out, errors), 0) << errors;
  const auto rows = Listed();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().XmlFile, fsys::path(plan).lexically_normal().string());
}

// A refused file leaves the store and the layers as the upload found them, whichever database the
// upload names: through the project database the store started afresh is given up again and the
// log says that the previous one was kept, or, where there was none, that the new one was not.
TEST_F(TUploadBatchTest, ARefusedFileLeavesTheStoreAndTheLayersAsTheyWere) {
  std::string plan = zdtest::ReadAll(ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kpt10_nan.xml");
  plan.replace(plan.find("X=\"NaN\""), 7, "X=\"1e9\"");
  const std::string far = folder / "far.xml";
  zdtest::WriteAll(far, plan);
  std::string out, errors;
  {
    SCOPED_TRACE("a folder without a store");
    const auto entries = Entries();
    EXPECT_EQ(Run("Проект.mdb", {far}, out, errors), 1);
    EXPECT_THAT(out, HasSubstr("Ни один файл не загружен: новая база сведений ЕГРН \"" + folder / "EGRN.fdb" +
                               "\" не оставлена."));
    auto left = Entries();
    left.erase("EGRN.fdb.lock");
    EXPECT_EQ(left, entries);
  }
  ASSERT_EQ(Run("Проект.mdb", {ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_5.xml"}, out, errors), 0) << errors;
  const std::string counts = StoreCounts();
  const auto layers = LayerFiles();
  ASSERT_EQ(counts.find(" PARCELS_CONTOURS=0 "), std::string::npos) << counts;
  ASSERT_TRUE(layers.count("ГКН_Участки.DAT"));

  for (const char* database : {"Проект.mdb", "EGRN.fdb"}) {
    SCOPED_TRACE(database);
    EXPECT_EQ(Run(database, {far}, out, errors), 1);
    EXPECT_THAT(errors, StartsWith("[Ошибка] Файл \"far.xml\" не загружен. "));
    EXPECT_EQ(StoreCounts(), counts);
    EXPECT_EQ(LayerFiles(), layers);
    EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb.прежняя"));
    if (std::string(database) == "Проект.mdb") {
      EXPECT_THAT(out, HasSubstr("Ни один файл не загружен: база сведений ЕГРН \"" + folder / "EGRN.fdb" +
                                 "\" оставлена прежней."));
    }
  }
}

// An upload through the project database whose store cannot be started afresh stops before it
// changes anything: the user's store, moved aside or not, is neither replaced by a new one nor
// removed when the upload ends. Why it stopped is told as it is: a disk that fills up while the
// template is copied as a full disk, not as a matter of rights.
TEST_F(TUploadBatchTest, AStoreThatCannotBeStartedAfreshIsLeftAsItWas) {
  const std::string start = "[Ошибка] В папке проекта \"" + folder.Path() + "\" не удалось начать новую базу сведений ЕГРН: ";
  const struct {
    const char* name;
    std::function<std::function<bool()>()> fault;  // made for the upload; what it gives tells that it struck
    std::string told;
  } cases[] = {
      {"a rename the file system refuses",
       [] {
         auto failing = std::make_shared<zdtest::TFailingRename>(1);
         return [failing] { return failing->Failed(); };
       },
       start + "Input/output error. Проверьте право записи в эту папку.\n"},
      {"a disk that fills up",
       [this] {
         auto full = std::make_shared<zdtest::TFailingWrite>(folder.Path(), 0);
         return [full] { return full->Failed(); };
       },
       start + "на диске не хватило места. Освободите место на этом диске, затем повторите загрузку.\n"},
  };
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {kPlan5}, out, errors), 0) << errors;
  const auto entries = Entries();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::function<bool()> struck = c.fault();
      EXPECT_EQ(Run("Проект.mdb", {kExtract}, out, errors), 1);
      EXPECT_TRUE(struck());
    }
    EXPECT_EQ(errors, c.told);
    EXPECT_EQ(Entries(), entries);
  }
}

// What an upload through the project database cut short after moving the store aside leaves: the
// previous store under "EGRN.fdb.прежняя" and a new, empty one. Whoever holds the store next knows
// that upload is over: every path that opens the store puts the previous one back first and says
// so, and no list nor layer is built from the empty store.
TEST_F(TUploadBatchTest, APreviousStoreLeftAsideIsPutBackByEveryPathThatOpensTheStore) {
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {kPlan5}, out, errors), 0) << errors;
  const std::int64_t parcels = Rows("PARCELS_CONTOURS");
  ASSERT_GT(parcels, 0);
  const auto leaveAside = [this] {
    fsys::rename(folder / "EGRN.fdb", folder / "EGRN.fdb.прежняя");
    fsys::copy_file(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", folder / "EGRN.fdb");
  };
  const std::string told = "Загрузка в базу сведений ЕГРН \"" + folder / "EGRN.fdb" +
                           "\" была прервана: прежняя база возвращена на место из файла \"EGRN.fdb.прежняя\"";
  // The window's start through the project database begins with an empty store, the uploads
  // through it with their own files; through the store each keeps the earlier plan.
  const struct {
    bool window;
    const char* database;
    size_t listed;
  } paths[] = {{true, "EGRN.fdb", 1}, {true, "Проект.mdb", 0}, {false, "EGRN.fdb", 2}, {false, "Проект.mdb", 1}};
  for (const auto& path : paths) {
    SCOPED_TRACE(std::string(path.window ? "the window's start" : "an upload") + " through " + path.database);
    leaveAside();
    if (path.window) {
      auto form = std::make_unique<regfeed::TfmUpload>(ZEMDESK_PROGRAM_DIR "/", folder / path.database);
      std::vector<std::string> boxes;
      form->ShowMessage = [&boxes](const std::string& text, const std::string&) { boxes.push_back(text); };
      form->show();
      form->tmrTimer();
      EXPECT_EQ(boxes, std::vector<std::string>{});
      EXPECT_THAT(form->Log(), Contains(StartsWith(told)));
      EXPECT_EQ(regfeed::ReadXmlFiles(form->dm()).size(), path.listed);
    } else {
      EXPECT_EQ(Run(path.database, {kExtract}, out, errors), 0) << errors;
      EXPECT_THAT(out, HasSubstr(told));
      EXPECT_EQ(ListedFiles(), path.listed);
      // The file went into the store the project had.
      if (path.listed == 2) {
        EXPECT_GT(Rows("PARCELS_CONTOURS"), parcels);
      }
    }
    EXPECT_FALSE(fsys::exists(folder / "EGRN.fdb.прежняя"));
    // The next path starts from the earlier plan's store.
    ASSERT_EQ(Run("Проект.mdb", {kPlan5}, out, errors), 0) << errors;
  }
}

// An upload through the project database killed while it rebuilds the layers from its new store
// leaves the previous store aside and layers that hold the cut upload's plan. The window that puts
// the previous store back then finds its files queued again, the log naming the layers, and the
// next upload rebuilds every layer from it. A cut upload that changed no layer leaves the files
// loaded.
TEST_F(TUploadBatchTest, APreviousStorePutBackOverCutLayersHasItsFilesQueuedForTheRebuild) {
  const auto registerLayers = [this] {
    auto files = LayerFiles();
    std::erase_if(files, [](const auto& file) { return file.first.rfind("ГКН_", 0) != 0; });
    return files;
  };
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml"}, out, errors), 0)
      << errors;
  zdtest::TTempFolder cutPlan;
  for (const char* extension : {".TAB", ".DAT", ".MAP", ".ID"}) {
    fsys::copy_file(folder / (std::string("ГКН_Участки") + extension), cutPlan / (std::string("ГКН_Участки") + extension));
  }
  ASSERT_EQ(Run("Проект.mdb", {kPlan5}, out, errors), 0) << errors;
  const auto layers = registerLayers();
  const std::string told = "Прерванная загрузка успела перестроить по своим файлам слои ГКН_Участки: 1 файл прежней "
                           "базы снова поставлен в очередь, их загрузка перестроит слои по базе.";
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "the parcel layer rebuilt" : "no layer changed");
    fsys::rename(folder / "EGRN.fdb", folder / "EGRN.fdb.прежняя");
    fsys::copy_file(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", folder / "EGRN.fdb");
    if (cut) {
      for (const char* extension : {".TAB", ".DAT", ".MAP", ".ID"}) {
        const std::string name = std::string("ГКН_Участки") + extension;
        zdtest::WriteAll(folder / name, zdtest::ReadAll(cutPlan / name));
      }
    }
    auto form = std::make_unique<regfeed::TfmUpload>(ZEMDESK_PROGRAM_DIR "/", folder / "EGRN.fdb");
    std::vector<std::string> boxes;
    form->ShowMessage = [&boxes](const std::string& text, const std::string&) { boxes.push_back(text); };
    form->show();
    form->tmrTimer();
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_THAT(form->Log(), Contains(HasSubstr("прежняя база возвращена на место")));
    EXPECT_EQ(std::count_if(form->Log().begin(), form->Log().end(),
                            [&told](const std::string& line) { return line.find(told) != std::string::npos; }),
              cut ? 1 : 0);
    ASSERT_EQ(form->Rows().size(), 1u);
    EXPECT_EQ(form->Rows()[0].State, cut ? form->Rows()[0].XmlType : -1);
    form.reset();
    if (cut) {
      EXPECT_NE(registerLayers(), layers);
      EXPECT_EQ(Run("EGRN.fdb", {}, out, errors), 0) << errors;
    }
    EXPECT_EQ(registerLayers(), layers);
    EXPECT_EQ(Listed().front().State, -1);
  }
}

// A signal that stops an upload through the project database before its layers are written puts
// the previous store back whatever the new one holds by then: the folder is as the upload found
// it, the exit code is the signal's and one line says so.
TEST_F(TUploadBatchTest, AStopBeforeTheLayersLeavesTheFolderAsItWas) {
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {kPlan5}, out, errors), 0) << errors;
  const std::map<std::string, std::string> before = Entries();
  struct TStopForgotten {
    ~TStopForgotten() {
      zemdesk::process::ForgetStop();
      zemdesk::SetAutomationFactory(&gis::StartEmbeddedGis);
    }
  } forgotten;
  // The GIS is started once the files are listed in the new store, before the first is loaded.
  zemdesk::SetAutomationFactory([]() -> ZdGisAutomation* {
    zemdesk::process::AskStop(SIGTERM);
    return gis::StartEmbeddedGis();
  });
  EXPECT_EQ(Run("Проект.mdb", {kExtract}, out, errors), 128 + SIGTERM);
  EXPECT_THAT(errors, HasSubstr("regfeed: загрузка остановлена сигналом SIGTERM до записи слоев"));
  EXPECT_EQ(Entries(), before);
}

// A folder, a link or a pipe under the store's names is never read, written nor renamed as the
// store, whichever database the upload names, nor replaced by the previous store that a cut upload
// left aside: the upload stops naming it in the user's words, and nothing in the project folder, nor
// beyond the link, changes.
TEST_F(TUploadBatchTest, AStoreNameHoldingNoFileStopsTheUploadNamingIt) {
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {kPlan5}, out, errors), 0) << errors;
  zdtest::TTempFolder elsewhere;
  const std::string target = elsewhere / "EGRN.fdb";
  fsys::copy_file(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", target);
  const std::string targetBytes = zdtest::ReadAll(target);
  const struct {
    const char* kind;
    std::function<void(const std::string&)> plant;
  } kinds[] = {
      {"папка", [](const std::string& path) { fsys::create_directory(path); }},
      {"символическая ссылка", [&target](const std::string& path) { fsys::create_symlink(target, path); }},
      {"именованный канал", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
  };
  // The store's own name, the previous store's, and the store's own where a cut upload left the
  // previous store aside, to be put back under it.
  const struct {
    const char* name;
    const char* storeMovedTo;
  } places[] = {{"EGRN.fdb", "EGRN.fdb.saved"}, {"EGRN.fdb.прежняя", nullptr}, {"EGRN.fdb", "EGRN.fdb.прежняя"}};
  for (const auto& place : places) {
    for (const auto& kind : kinds) {
      for (const char* database : {"Проект.mdb", "EGRN.fdb"}) {
        SCOPED_TRACE(std::string(place.name) + " " + kind.kind + " through " + database + ", the store under " +
                     (place.storeMovedTo ? place.storeMovedTo : "its name"));
        const std::string path = folder / place.name;
        if (place.storeMovedTo) fsys::rename(folder / "EGRN.fdb", folder / place.storeMovedTo);
        kind.plant(path);
        const auto entries = Entries();
        EXPECT_EQ(Run(database, {kExtract}, out, errors), 1);
        EXPECT_EQ(errors, "[Ошибка] В папке проекта \"" + folder.Path() + "\" под именем \"" + place.name +
                              "\" лежит " + kind.kind +
                              ", а не файл базы сведений ЕГРН. Освободите это имя, затем повторите загрузку.\n");
        EXPECT_EQ(Entries(), entries);
        EXPECT_EQ(zdtest::ReadAll(target), targetBytes);
        fsys::remove(path);
        if (place.storeMovedTo) fsys::rename(folder / place.storeMovedTo, folder / "EGRN.fdb");
      }
    }
  }
}

// The store is the upload's alone from its open to its end: its lock is taken once and kept, never
// let go between two steps where another upload could slip in. Each take opens the lock file (made
// by an upload before).
TEST_F(TUploadBatchTest, TheStoreIsHeldFromItsOpenToTheEndOfTheUpload) {
  zdtest::WriteAll(folder / "EGRN.fdb.lock", "");
  for (const char* database : {"Проект.mdb", "EGRN.fdb"}) {
    SCOPED_TRACE(database);
    int takes = 0;
    std::string out, errors;
    {
      const zdtest::TOpenWatch watch("EGRN.fdb.lock", [&takes] {
        ++takes;
        return 0;
      });
      EXPECT_EQ(Run(database, {kExtract}, out, errors), 0) << errors;
    }
    EXPECT_EQ(takes, 1);
  }
}

// Another program's save journal beside a register layer is left alone by the layer's save, and
// the log says so, naming it.
TEST_F(TUploadBatchTest, AJournalBesideALayerThatTheSaveLeavesAloneIsTold) {
  const std::string journal = folder / "~ГКН_Участки.0123456789abcdef.save";
  fsys::create_directory(journal);
  std::string out, errors;
  EXPECT_EQ(Run("Проект.mdb", {ZEMDESK_REGISTER_SAMPLES_DIR "/kvzu_v07/kitangelov_kvzu07.xml"}, out, errors), 0) << errors;
  EXPECT_THAT(out, HasSubstr("  ГИС: File " + journal + " is not a save journal of table "));
  EXPECT_THAT(out, HasSubstr("ГКН_Участки.TAB: it was left alone;"));
  EXPECT_TRUE(fsys::is_directory(journal));
}

// Names that only look like the part a start cut short leaves ("EGRN.fdb.part" and the number of
// its process) or like the previous store kept aside: whichever database the upload names, it goes
// on, and each of those files stays as it was.
TEST_F(TUploadBatchTest, NamesThatOnlyLookLikeAStartsPartOrThePreviousStoreAreLeftAlone) {
  // No process has a number above the system's greatest: a part named with 999999999 is one of a
  // process that is gone.
  const std::vector<std::string> names = {
      "EGRN.fdb.part",
      "EGRN.fdb.partнет",
      "EGRN.fdb.part-999999999",
      "EGRN.fdb.part 999999999",
      "EGRN.fdb.part+999999999",
      // A process's number is never written with a leading zero.
      "EGRN.fdb.part099999999",
      "EGRN.fdb.part99999999999",
      "EGRN.fdb.part999999999.bak",
      "EGRN.fdb.PART999999999",
      "копия EGRN.fdb.part999999999",
      "EGRN.fdb.прежняя.bak",
      "EGRN.fdb.прежняя~",
      "EGRN.fdb.прежняя ",
      "~EGRN.fdb.прежняя",
      "EGRN.fdb.Прежняя",
      // Latin "p" and "e" among the Cyrillic letters.
      "EGRN.fdb.пpeжняя",
      "EGRN.fdb.прежняя.part999999999",
  };
  std::map<std::string, std::string> planted;
  for (const std::string& name : names) {
    planted[name] = "не часть базы: " + name;
    zdtest::WriteAll(folder / name, planted[name]);
  }
  for (const char* database : {"Проект.mdb", "EGRN.fdb"}) {
    SCOPED_TRACE(database);
    std::string out, errors;
    EXPECT_EQ(Run(database, {kPlan5}, out, errors), 0) << errors;
    EXPECT_THAT(out, HasSubstr("Импорт завершен."));
    EXPECT_THAT(out, Not(HasSubstr("была прервана")));
    std::vector<std::string> touched;
    for (const std::string& name : names) {
      const bool kept = fsys::is_regular_file(fsys::symlink_status(folder / name)) &&
                        zdtest::ReadAll(folder / name) == planted[name];
      if (!kept) touched.push_back(name);
    }
    EXPECT_EQ(touched, std::vector<std::string>{});
  }
}

// Waits until the file system's clock, as the times of a change of `probe` show it, has passed the
// second of every change made before: what changes next is a second apart from them. False when
// the clock stands still.
bool PassFileSecond(const std::string& probe) {
  const auto changed = [&probe] {
    zdtest::WriteAll(probe, "");
    struct stat status {};
    ::stat(probe.c_str(), &status);
    return status.st_ctim.tv_sec;
  };
  const time_t second = changed();
  for (int look = 0; look < 500; ++look) {
    ::usleep(10000);
    if (changed() > second) return true;
  }
  return false;
}

// What the put-back store's log line says of the layers a cut upload rebuilt from its own store:
// every one of them in the order they are written, one whose save the cut broke off included, and
// how many of the previous store's files were queued again for their rebuild. Where none could be
// (the previous store had loaded nothing, or cannot be read) the layers are told not to match the
// store, to be rebuilt by the user.
TEST_F(TUploadBatchTest, APutBackStoreTellsEveryLayerTheCutUploadRebuiltAndWhatWasQueued) {
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {kPlan5, kExtract}, out, errors), 0) << errors;
  const std::string loaded = zdtest::ReadAll(folder / "EGRN.fdb");
  const std::string empty = zdtest::ReadAll(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb");
  const std::string damaged(8192, 'x');
  // A layer's files written again, as the cut upload wrote them.
  const auto rewrite = [this](const std::string& layer) {
    for (const auto& entry : fsys::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with(layer + ".")) {
        zdtest::WriteAll(entry.path(), zdtest::ReadAll(entry.path()));
      }
    }
  };
  const std::string rebuilt = "Прерванная загрузка успела перестроить по своим файлам слои ";
  const std::string mismatch = ", и они не совпадают с базой: перестройте их, загрузив файлы сведений ЕГРН снова.";
  const struct {
    const char* name;
    const std::string& previous;
    std::function<void()> cut;
    std::string said;
    std::string ending;
    size_t queued;
  } cases[] = {
      {"five layers rebuilt and the sixth's save broken off", loaded,
       [&] {
         for (const char* layer : {"ГКН_Кварталы", "ГКН_Участки", "ГКН_Участки_точки", "ГКН_Участки_части",
                                   "ГКН_Объекты_КС"}) {
           rewrite(layer);
         }
         zdtest::WriteAll(folder / "~ГКН_Границы.0123456789abcdef.DAT", "");
       },
       rebuilt + "ГКН_Кварталы, ГКН_Участки, ГКН_Участки_точки, ГКН_Участки_части, ГКН_Объекты_КС, ГКН_Границы: 2 "
                 "файла прежней базы снова поставлены в очередь, их загрузка перестроит слои по базе.",
       "по базе.", 2},
      {"a previous store that had loaded nothing", empty, [&] { rewrite("ГКН_Зоны"); },
       rebuilt + "ГКН_Зоны" + mismatch, mismatch, 0},
      {"a previous store that cannot be read", damaged, [&] { rewrite("ГКН_Зоны"); },
       rebuilt + "ГКН_Зоны (файлы прежней базы не поставлены в очередь загрузки: ", mismatch, 0},
  };
  zdtest::TTempFolder clock;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cut upload's own store.
    fsys::remove(folder / "EGRN.fdb");
    fsys::copy_file(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", folder / "EGRN.fdb");
    // The layers the cut left as they were were changed a second before it moved the store aside;
    // what it changed, at once after.
    ASSERT_TRUE(PassFileSecond(clock / "probe"));
    zdtest::WriteAll(folder / "EGRN.fdb.прежняя", c.previous);
    c.cut();
    auto form = std::make_unique<regfeed::TfmUpload>(ZEMDESK_PROGRAM_DIR "/", folder / "EGRN.fdb");
    form->ShowMessage = [](const std::string&, const std::string&) {};
    form->show();
    form->tmrTimer();
    EXPECT_THAT(form->Log(), Contains(AllOf(HasSubstr(c.said), EndsWith(c.ending))));
    EXPECT_EQ(form->Rows().size(), c.queued);
    for (const regfeed::TXmlFileRow& row : form->Rows()) EXPECT_EQ(row.State, row.XmlType) << row.XmlFile;
  }
}

// A good upload through the project database whose previous store cannot be removed at its end (a
// share where another program keeps the file open) says so, naming the file and what the next
// upload does with it; the next upload does as told.
TEST_F(TUploadBatchTest, APreviousStoreThatCannotBeRemovedAfterAGoodUploadIsTold) {
  std::string out, errors;
  ASSERT_EQ(Run("Проект.mdb", {kPlan5}, out, errors), 0) << errors;
  const std::string previous = zdtest::ReadAll(folder / "EGRN.fdb");
  {
    const zdtest::TFailingRemove failing("EGRN.fdb.прежняя");
    EXPECT_EQ(Run("Проект.mdb", {kExtract}, out, errors), 1);
    EXPECT_TRUE(failing.Failed());
  }
  EXPECT_THAT(out, HasSubstr("Импорт завершен."));
  EXPECT_EQ(errors, "[Ошибка] Прежняя база сведений ЕГРН \"" + folder / "EGRN.fdb.прежняя" +
                        "\" не удалена (Input/output error): удалите ее сами, иначе следующая загрузка вернет ее на "
                        "место новой \"" + folder / "EGRN.fdb" + "\".\n");
  EXPECT_EQ(zdtest::ReadAll(folder / "EGRN.fdb.прежняя"), previous);
  EXPECT_EQ(Run("EGRN.fdb", {}, out, errors), 0) << errors;
  EXPECT_THAT(out, HasSubstr("прежняя база возвращена на место"));
  const auto rows = Listed();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().XmlFile, fsys::path(kPlan5).lexically_normal().string());
}

}  // namespace
