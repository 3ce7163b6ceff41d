#include "reports/document_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "_common/progress.h"
#include "gis_report_fixture.h"
#include "platform/office/document_opener.h"
#include "reports/report.h"
#include "reports/xml_report.h"
#include "support/scoped_env.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kName = "_Документ.xml";
constexpr const char* kAside = "_Документ (прежний).xml";
constexpr const char* kEarlier = "the document of an earlier run";

// A report whose freeing takes as long as writing a document and its PDF copies may.
class TSlowReport : public TReport {
 public:
  using TReport::TReport;
  ~TSlowReport() override { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }
};

class DocumentRunTest : public zdtest::GisReportTest {
 protected:
  DocumentRunTest() {
    previousOpener_ = office::SetOpenHook([this](const std::vector<std::string>& argv) { opened.push_back(argv.back()); });
    stdfs::create_directories(project);
  }
  ~DocumentRunTest() override { office::SetOpenHook(previousOpener_); }

  TDocumentOutcome Run(std::unique_ptr<TReport> report, const std::function<bool(TReport&)>& build) {
    return RunDocument(*mi_, std::move(report),
                       {.projectFolder = project, .fileName = kName, .caption = "Документ", .start = "Создание документа..."},
                       build);
  }

  const std::string project = temp_ / "project";
  std::vector<std::string> opened;

 private:
  office::TOpenHook previousOpener_;
};

TEST_F(DocumentRunTest, TheCreationTimeIncludesFreeingTheReport) {
  auto report = std::make_unique<TSlowReport>(mi_.get(), con_, nullptr, cfg_, AppPath(), kBlankCommon);
  EXPECT_EQ(Run(std::move(report), [](TReport&) { return true; }), TDocumentOutcome::Delivered);
  EXPECT_TRUE(stdfs::exists(stdfs::path(project) / kName));
  EXPECT_EQ(opened.size(), 1u);
  const std::string messages = engine_.Messages();
  std::smatch time;
  ASSERT_TRUE(std::regex_search(messages, time, std::regex(R"(Время создания - (\d+)ч\. (\d+)м\. (\d+)с\.)")))
      << messages;
  EXPECT_GE(std::stoi(time[2]) * 60 + std::stoi(time[3]), 2) << messages;
}

// Whatever stops a run reaches the gate: the one box names the document and the cause, nothing of the
// run stands under the name and the earlier document there is set aside; only a cancel on the
// progress window, which the user made, tells nothing. A run cannot stop short unannounced.
TEST_F(DocumentRunTest, EveryWayARunStopsShortIsToldAtTheGate) {
  const std::string missingBlank = "%sОтчеты\\Общие\\Нет такого листа.xml";
  const struct {
    const char* name;
    std::string_view blank;
    std::function<bool(TReport&)> build;
    std::string told;  // how the box's second line begins; none when a box above said why
    std::string above = {};  // what that box above says
  } cases[] = {
      {"an error leaving the builder", kBlankCommon,
       [](TReport&) -> bool { throw std::runtime_error("Нет данных участка."); }, "Нет данных участка."},
      {"a section whose template is missing", kBlankCommon,
       [](TReport& r) {
         return r.BuildSections({{"Раздел...", true, [](TReport& s) { s.LoadPart("%sОтчеты\\Общие\\Нет раздела.xml"); },
                                  "Раздел"}});
       },
       "", "Раздел \"Раздел\" не создан:\r\nНет шаблона \"Нет раздела.xml\""},
      // The GIS answers nothing more after a failed statement: what the builder went on to make is empty.
      {"a GIS statement failed in a builder's frame outside any section", kBlankCommon,
       [this](TReport& r) {
         r.RunBuilder("Part", 0, [this] { mi_->Exec("Нет такой команды"); });
         return true;
       },
       "", "Нет такой команды"},
      {"a GIS statement failed in the builder itself", kBlankCommon,
       [this](TReport&) {
         mi_->Eval("НетТакойФункции(1)");
         return true;
       },
       "", "НетТакойФункции"},
      {"a template missing outside a section", kBlankCommon,
       [](TReport& r) {
         r.RunBuilder("Part", 0, [&] { r.LoadPart("%sОтчеты\\Общие\\Нет раздела.xml"); });
         return true;
       },
       "Нет шаблона \"Нет раздела.xml\" в папке \"" + AppPath() + "Отчеты/Общие\", или его нельзя прочитать."},
      {"a builder that stopped and said nothing", kBlankCommon, [](TReport& r) {
         r.IsCancel = true;
         return true;
       },
       "Создание документа остановилось, не сообщив причины."},
      {"a builder that returned short while nobody cancelled", kBlankCommon, [](TReport&) { return false; },
       "Создание документа остановилось, не сообщив причины."},
      {"the blank sheet missing", missingBlank,
       [](TReport&) -> bool { throw std::runtime_error("the builder ran over a missing blank"); },
       "Нет шаблона \"Нет такого листа.xml\" в папке \"" + AppPath() + "Отчеты/Общие\", или его нельзя прочитать."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zdtest::WriteAll(stdfs::path(project) / kName, kEarlier);
    stdfs::remove(stdfs::path(project) / kAside);
    const size_t before = boxes_.Boxes().size();
    opened.clear();
    mi_->IsSuccess = true;

    EXPECT_EQ(Run(NewReport(c.blank), c.build), TDocumentOutcome::NotMade);

    const std::vector<ui::TMessageBoxCall> told(boxes_.Boxes().begin() + before, boxes_.Boxes().end());
    ASSERT_FALSE(told.empty());
    const std::string& box = told.back().text;
    if (c.told.empty()) {
      EXPECT_EQ(told.size(), 2u) << box;
      EXPECT_NE(told.front().text.find(c.above), std::string::npos) << told.front().text;
      EXPECT_EQ(box.rfind(std::string("Документ \"") + kName + "\" не создан целиком", 0), 0u) << box;
    } else {
      EXPECT_EQ(told.size(), 1u) << box;
      EXPECT_EQ(box.rfind(std::string("Документ \"") + kName + "\" не создан и не сохранен в папке проекта.\r\n" + c.told, 0),
                0u)
          << box;
    }
    EXPECT_EQ(box.find("Узел XML"), std::string::npos) << box;
    EXPECT_EQ(box.find("не прерывая"), std::string::npos) << box;
    EXPECT_NE(box.find(std::string("Прежний документ переименован в \"") + kAside + "\"."), std::string::npos) << box;
    EXPECT_FALSE(stdfs::exists(stdfs::path(project) / kName));
    EXPECT_EQ(zdtest::ReadAll(stdfs::path(project) / kAside), kEarlier);
    EXPECT_TRUE(opened.empty());
  }
}

// A cancel on the progress window is the user's own: nothing is handed over or told, the office
// program is not started to convert the copies the sections took, and the earlier document stays
// under its name as it was.
TEST_F(DocumentRunTest, ACancelOnTheProgressWindowConvertsNothingAndLeavesTheEarlierDocument) {
  const std::string calls = temp_ / "office_calls.txt";
  zdtest::WriteAll(temp_ / "office.sh", "echo \"$*\" >> \"" + calls + "\"\n");
  const zdtest::TScopedEnv office("ZEMDESK_SOFFICE_COMMAND", "sh " + temp_ / "office.sh");
  zdtest::SetCfgText(cfg_.export_pdf, "да");
  zdtest::WriteAll(stdfs::path(project) / kName, kEarlier);
  bool shown = false;
  const TDocumentOutcome outcome = Run(NewReport(kBlankCommon), [&shown](TReport& r) {
    std::unique_ptr<TXmlReport> part = r.LoadPart(kBlankCommon);
    r.CreatePDF(*part, kPdfInputData);
    TfmProgress* window = FindProgress(r.PBHandle);
    shown = window != nullptr;
    if (window) window->bbCancelClick();
    return !r.Step("Раздел");
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(outcome, TDocumentOutcome::Cancelled);
  EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes().front().text;
  const std::string called = stdfs::exists(calls) ? zdtest::ReadAll(calls) : "";
  EXPECT_EQ(called.find("--convert-to"), std::string::npos) << called;
  EXPECT_EQ(zdtest::ReadAll(stdfs::path(project) / kName), kEarlier);
  EXPECT_FALSE(stdfs::exists(stdfs::path(project) / kAside));
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace zemdesk::reports
