// The documents of a parcel of 30 contours of 12 points each (the sample with it added by
// tools/big_project): its contours' tables run over many pages, read page by page in the PDF
// copies made by the system's own route, as a reader holding one loose page reads them. The
// documents are made once, as the GIS scripts make them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "continued_tables.h"
#include "printed_documents.h"

namespace {

namespace fsys = std::filesystem;

constexpr const char* kParcel = "26:05:060402:ЗУ3";
constexpr int kContours = 30;

// The documents that list a parcel's points or boundary contour by contour.
const char* const kContourDocuments[] = {"catalogue", "common catalogue", "act", "boundary plan",
                                         "land-survey project"};

// The documents of the sample's kinds in kContourDocuments, and the common catalogue.
std::vector<zdtest::TDocumentRun> ContourDocumentRuns(const std::string& project) {
  std::vector<zdtest::TDocumentRun> runs = {{"common catalogue", "CatalogAllDialog", "", "ok", "_Межевой план.xml"}};
  for (const zdtest::TDocumentRun& run : zdtest::EveryDocument(project)) {
    if (std::find(std::begin(kContourDocuments), std::end(kContourDocuments), run.kind) != std::end(kContourDocuments)) {
      runs.push_back(run);
    }
  }
  return runs;
}

class ContourPagesTest : public zdtest::TDocumentsMadeOnceTest<ContourPagesTest> {
 protected:
  static void SetUpTestSuite() { MakeOnce("contours_quarter", ContourDocumentRuns); }
};

// Every document names each of the parcel's contours, and the contours' rows run over several
// pages.
TEST_F(ContourPagesTest, EveryDocumentNamesEachContour) {
  for (const char* kind : kContourDocuments) {
    SCOPED_TRACE(kind);
    ASSERT_TRUE(made_.pdfs.count(kind)) << made_.logs[kind];
    ASSERT_TRUE(fsys::exists(made_.pdfs[kind])) << made_.logs["pdf"];
    std::string text;
    int pages = 0;
    for (const zdtest::TPage& page : zdtest::Pages(made_.pdfs[kind])) {
      text += page.text;
      if (page.text.find(std::string(kParcel) + "(") != std::string::npos) ++pages;
    }
    std::vector<std::string> unnamed;
    for (int contour = 1; contour <= kContours; ++contour) {
      const std::string designation = std::string(kParcel) + "(" + std::to_string(contour) + ")";
      if (text.find(designation) == std::string::npos) unnamed.push_back(designation);
    }
    EXPECT_TRUE(unnamed.empty()) << testing::PrintToString(unnamed);
    EXPECT_GE(pages, 3);
  }
}

// Every page that goes on with a table opens with its heading rows and the parcel, and every page
// that prints a contour's rows names the contour: no page goes on with a contour under the
// parcel's name alone.
TEST_F(ContourPagesTest, EveryPageNamesTheContourItContinues) { zdtest::ExpectEveryPageNamesWhatItShows(made_); }

}  // namespace
