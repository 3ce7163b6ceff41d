// The walk over what stands before the document element, from the first bytes of a text alone.
#include "platform/xml/xml_prolog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zemdesk::xml::SkipProlog;
using zemdesk::xml::TPrologWalk;

// A gap is recorded before each node and before the place where the walk stops, even when it is
// empty, so there is one more gap than nodes passed.
TEST(SkipProlog, StopsWhereTheNodesBeforeTheRootEndAndKeepsTheBlanksBetweenThem) {
  struct TCase {
    const char* name;
    std::string head;
    size_t end;
    bool closed;
    std::vector<std::string> gaps;
  };
  // In the first case the declaration takes 21 bytes, its CRLF 2, the comment 10 and two line
  // feeds 2, so the root starts at 35. In the cut-off case end stays at 22, where the unfinished
  // comment begins, and closed is false.
  const TCase cases[] = {
      {"declaration, comment and root", "<?xml version=\"1.0\"?>\r\n<!-- c -->\n\n<r/>", 35, true, {"", "\r\n", "\n\n"}},
      {"a document type stops the walk", "<?pi?> <!DOCTYPE r><r/>", 7, true, {"", " "}},
      {"blanks up to the end of the head", " \t", 2, true, {" \t"}},
      {"a comment cut off by the end of the head", "<?xml version=\"1.0\"?>\n<!-- cut", 22, false, {"", "\n"}},
      {"no markup at all", "text", 0, true, {""}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> gaps;
    const TPrologWalk walk = SkipProlog(c.head, 0, &gaps);
    EXPECT_EQ(walk.end, c.end);
    EXPECT_EQ(walk.closed, c.closed);
    EXPECT_EQ(gaps, c.gaps);
  }
}

}  // namespace
