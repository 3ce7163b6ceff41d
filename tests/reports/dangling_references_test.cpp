// A document whose fields refer to a bookmark it does not hold: which references find nothing,
// and that such a document is told unfinished when it is saved.
#include "reports/dangling_references.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "_common/files.h"
#include "_common/log.h"
#include "platform/text/codepage.h"
#include "reports/report.h"
#include "support/message_boxes.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zemdesk::reports {
namespace {

using Texts = std::vector<std::string>;

// The name stands on the start annotation alone, while the end annotation repeats only the id.
// Each bookmark made here has id 7, so a body with two of them can be told apart by name but not
// by id.
std::string Bookmark(const std::string& name, const std::string& text) {
  return "<w:p><w:r><aml:annotation aml:id=\"7\" w:type=\"Word.Bookmark.Start\" w:name=\"" + name +
         "\"/><w:t>" + text + "</w:t><aml:annotation aml:id=\"7\" w:type=\"Word.Bookmark.End\"/></w:r></w:p>";
}

// The simple form keeps the whole instruction in one attribute, padded with blanks and followed by
// a switch: "REF KP_PLAN_NAME" becomes " REF KP_PLAN_NAME \* MERGEFORMAT ". The bookmark's name
// therefore has to be cut out from between the field's kind and the switch.
std::string Field(const std::string& instruction) {
  return "<w:p><w:fldSimple w:instr=\" " + instruction + " \\* MERGEFORMAT \"><w:t>1</w:t></w:fldSimple></w:p>";
}

// A field of begin, instruction, separator and end runs, as a reader writes one back.
std::string ComplexField(const std::string& instruction) {
  // Here the instruction is the text of an element, not an attribute, and carries no switch, so a
  // search of w:instr alone would miss the reference.
  return "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> " + instruction +
         " </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";
}

TEST(DanglingReferences, AReferenceFindsOnlyABookmarkTheDocumentHolds) {
  const struct {
    const char* name;
    std::string body;
    // Compared as a whole vector, so both the order of the references and the absence of repeats
    // count.
    Texts dangling;
  } cases[] = {
      {"both found", Bookmark("KP_PLAN_NAME", "Раздел 4") + Bookmark("KP_PLAN_PAGE", "1") +
                         Field("REF KP_PLAN_NAME") + Field("PAGEREF KP_PLAN_PAGE"),
       {}},
      {"a section left out", Bookmark("BASICDATA_NAME", "Исходные данные") + Field("REF BASICDATA_NAME") +
                                 Field("REF KP_PLAN_NAME") + Field("PAGEREF KP_PLAN_PAGE"),
       {"KP_PLAN_NAME", "KP_PLAN_PAGE"}},
      {"named twice, told once", Field("PAGEREF PM_PLAN_USL_PAGE") + Field("PAGEREF PM_PLAN_USL_PAGE"),
       {"PM_PLAN_USL_PAGE"}},
      {"names match without regard to case", Bookmark("Kp_Plan_Name", "Раздел 4") + Field("REF KP_PLAN_NAME"), {}},
      {"a bookmark's end is not a bookmark", Field("REF NEWDATA_NAME"), {"NEWDATA_NAME"}},
      {"other fields refer to no bookmark", Field("PAGE") + Field("NUMPAGES") + Field("DATE \\@ dd.MM.yyyy"), {}},
      {"a field written back in runs", ComplexField("PAGEREF ACCESSDATA_PAGE"), {"ACCESSDATA_PAGE"}},
      {"no field", Bookmark("TITLE_PAGE", "Титульный лист"), {}},
  };
  zdtest::TTempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto doc = zdtest::LoadWordBody(folder, c.body);
    // Ends the whole test, not just this case, because the next line needs a body to search.
    ASSERT_TRUE(doc->Body);
    EXPECT_EQ(DanglingReferences(doc->Body), c.dangling);
  }
}

class DanglingReferencesSaveTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so temp_ must stay declared above
  // tmpdir_, which takes its path.
  DanglingReferencesSaveTest() : tmpdir_("TMPDIR", temp_.Path()) {
    // The folders come first because copy_file does not create them; a failed copy throws and
    // fails the test.
    std::filesystem::create_directories(std::filesystem::path(app_.Path()) / "Отчеты" / "Общие");
    std::filesystem::copy_file(std::filesystem::path(ZEMDESK_PROGRAM_DIR) / "Отчеты" / "Общие" / "Чистый лист.xml",
                               std::filesystem::path(app_.Path()) / "Отчеты" / "Общие" / "Чистый лист.xml");
    CreateLog(app_.Path(), kKindZemdesk, "start");
  }

  // A report over the common blank with `body` appended as its one part (with the closing paragraph
  // a part brings), saved.
  std::unique_ptr<TReport> Saved(const std::string& body, bool failedBefore = false) {
    auto report = std::make_unique<TReport>(nullptr, nullptr, nullptr, TCfgBase{}, app_.Path(), kBlankCommon);
    // The loaded document is a temporary that lives until the end of this statement, long enough
    // for Assign to read its body.
    report->xmlMain->Assign(zdtest::LoadWordBody(temp_, body + "<w:p/>")->Body);
    // Must be set before Save, whose telling depends on it.
    report->SectionFailed = failedBefore;
    report->Save();
    return report;
  }

  // The log is written in the ANSI code page and is converted so that it can be compared with the
  // UTF-8 literals of the tests.
  std::string LogText() const { return text::AnsiToUtf8(zdtest::ReadAll(app_ / LogFileName(kKindZemdesk))); }

  zdtest::TTempFolder app_;
  zdtest::TTempFolder temp_;
  zdtest::TScopedEnv tmpdir_;
  zdtest::TMessageBoxRecorder boxes_;
};

// Five references give three items: BASICDATA_NAME is found, the two KP_PLAN names fall together
// into one section, PM_PLAN_USL_PAGE is told as a section's legend, and OTHER_MARK, having no
// wording of its own, is told by its bare name.
TEST_F(DanglingReferencesSaveTest, ADocumentReferringToAPartItDoesNotHoldIsToldUnfinished) {
  const auto report = Saved(Bookmark("BASICDATA_NAME", "Исходные данные") + Field("REF BASICDATA_NAME") +
                            Field("REF KP_PLAN_NAME") + Field("PAGEREF KP_PLAN_PAGE") +
                            Field("PAGEREF PM_PLAN_USL_PAGE") + Field("REF OTHER_MARK"));
  EXPECT_TRUE(report->SectionFailed);
  // Must stop the test on failure, since the first box is read below.
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  const std::string told =
      "Документ ссылается на то, чего в нем нет: раздел \"План границ объекта\", условные знаки раздела "
      "\"Проектный план\", закладка \"OTHER_MARK\"";
  // Searching backwards from position 0 matches only at the start, so whatever the box says after
  // the colon and line break is left open.
  EXPECT_EQ(boxes_.Boxes()[0].text.rfind(told + ":\r\n", 0), 0u) << boxes_.Boxes()[0].text;
  EXPECT_NE(LogText().find(told), std::string::npos) << LogText();
}

TEST_F(DanglingReferencesSaveTest, AWholeDocumentOrOneAlreadyToldIsLeftAlone) {
  const std::string whole = Bookmark("KP_PLAN_NAME", "Раздел 4") + Field("REF KP_PLAN_NAME");
  EXPECT_FALSE(Saved(whole)->SectionFailed);
  // With the flag already set, saving keeps it and shows no box, although the reference finds
  // nothing.
  EXPECT_TRUE(Saved(Field("REF KP_PLAN_NAME"), true)->SectionFailed);
  // One recorder serves both saves, so this covers the two of them.
  EXPECT_TRUE(boxes_.Boxes().empty());
}

}  // namespace
}  // namespace zemdesk::reports
