// regfeed's upload without a window: a clean upload prints the log the window would show and exits
// with 0; every file it cannot load gets one message on standard error that names the file and the
// reason, leaves no row in the store's list, and makes the exit code 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "loader/store.h"
#include "loader/upload_batch.h"
#include "loader/xml_files.h"
#include "platform/ui/application.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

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

  size_t ListedFiles() {
    regfeed::TdmFib store(ZEMDESK_PROGRAM_DIR "/");
    store.dbPath = folder.Path() + "/";
    store.dbName = "EGRN.fdb";
    EXPECT_TRUE(store.Connect());
    return regfeed::ReadXmlFiles(store).size();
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
                 "\r\nДобавление xml-файлов...\nДобавлено 1 файлов.\nВремя работы: T\n"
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
  };
  const TCase cases[] = {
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
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / c.name;
    if (c.content) zdtest::WriteAll(path, *c.content);
    std::string errors;
    EXPECT_EQ(Upload(path, errors), 1);
    EXPECT_EQ(errors, std::string("[Ошибка] Файл \"") + c.name + "\" не загружен. " + c.reason + "\n");
    EXPECT_EQ(ListedFiles(), 0u);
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
  EXPECT_EQ(ListedFiles(), 0u);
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
// the list it is on by then; of two plans the broken first one ends the adding, and the good one
// after it is not added.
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
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_THAT(errors, StartsWith("[Ошибка] Файл \"cut.xml\" не добавлен. "));
    EXPECT_EQ(ListedFiles(), 0u);
  }
}

}  // namespace
