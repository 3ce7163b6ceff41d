// Several expressions asked of the GIS in one call: the answers taken apart again exactly, and
// an answer that cannot be taken apart refused as a failure of the GIS.
#include <string>
#include <vector>

#include "wrapper_fixture.h"

namespace {

using namespace zemdesk;
using zdtest::TWrapperTest;

const std::vector<std::string> kTwo = {"T.A", "T.B"};
const std::string kTwoAsked =
    "Str$(Len(Str$(T.A))) + \":\" + Str$(T.A) + Str$(Len(Str$(T.B))) + \":\" + Str$(T.B)";

TEST_F(TWrapperTest, EvalAllAsksOnceAndGivesEachTextWhateverItHolds) {
  struct TCase {
    const char* answer;
    std::string a, b;
  } cases[] = {
      {"3:1.52:ab", "1.5", "ab"},
      {"0:0:", "", ""},
      // A text may hold what frames the texts: lengths and colons.
      {"4:12:a3:3:x", "12:a", "3:x"},
      // Characters, not bytes, are counted, as the GIS counts them.
      {"4:Ёлка2:№5", "Ёлка", "№5"},
      // A byte that continues no character is counted with the character before it.
      {"2:a\x80" "b1:c", "a\x80" "b", "c"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.answer);
    gis.Answer(kTwoAsked, c.answer);
    gis.ClearLog();
    const std::vector<TEvalResult> r = mi->EvalAll(kTwo);
    EXPECT_EQ(gis.Log().size(), 1u);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].AsString, c.a);
    EXPECT_EQ(r[1].AsString, c.b);
    EXPECT_EQ(r[1].AsVariant.value_or("unassigned"), c.b);
    EXPECT_TRUE(mi->IsSuccess);
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TWrapperTest, EvalAllRefusesAnAnswerItCannotTakeApart) {
  for (const char* answer : {"", "3:ab", "2:ab1:cd", "2:ab", "x:ab1:c", ":1:c", "-1:1:c", "2:ab1:c0:"}) {
    SCOPED_TRACE(answer);
    gis.Answer(kTwoAsked, answer);
    mi->ErrorState(false, "");
    const std::vector<TEvalResult> r = mi->EvalAll(kTwo);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].AsVariant.has_value());
    EXPECT_FALSE(r[1].AsVariant.has_value());
    EXPECT_FALSE(mi->IsSuccess);
    EXPECT_EQ(mi->ErrorStr, std::string("Ответ ГИС не разобран: ") + answer);
  }
  EXPECT_EQ(boxes.Boxes().size(), 8u);
}

TEST_F(TWrapperTest, EvalAllAfterAFailureAsksNothing) {
  gis.FailOn("T.B", "Column B not found in table T");
  const std::vector<TEvalResult> r = mi->EvalAll(kTwo);
  EXPECT_EQ(r.size(), 2u);
  EXPECT_EQ(mi->ErrorStr, "Column B not found in table T");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  gis.ClearLog();
  EXPECT_EQ(mi->EvalAll(kTwo).size(), 2u);
  EXPECT_TRUE(gis.Log().empty());
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

}  // namespace
