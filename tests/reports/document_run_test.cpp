#include "reports/document_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "gis_report_fixture.h"

namespace zemdesk::reports {
namespace {

// A report whose freeing takes as long as writing a document and its PDF copies may.
class TSlowReport : public TReport {
 public:
  using TReport::TReport;
  ~TSlowReport() override { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }
};

class DocumentRunTest : public zdtest::GisReportTest {};

TEST_F(DocumentRunTest, TheCreationTimeIncludesFreeingTheReport) {
  auto report = std::make_unique<TSlowReport>(mi_.get(), con_, nullptr, cfg_, AppPath(), kBlankCommon);
  const TDocumentRun run = RunDocument(*mi_, std::move(report), "Создание документа...", "Документ", 1,
                                       [](TReport&) { return true; });
  EXPECT_TRUE(run.show);
  EXPECT_EQ(run.document, GetTempDir() + "report.xml");
  const std::string messages = engine_.Messages();
  std::smatch time;
  ASSERT_TRUE(std::regex_search(messages, time, std::regex(R"(Время создания - (\d+)ч\. (\d+)м\. (\d+)с\.)")))
      << messages;
  EXPECT_GE(std::stoi(time[2]) * 60 + std::stoi(time[3]), 2) << messages;
}

}  // namespace
}  // namespace zemdesk::reports
