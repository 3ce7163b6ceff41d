// What the act and the consent share: a document whose part template is missing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "general_documents_fixture.h"
#include "reports/act_mz_dialog.h"
#include "reports/consent_dialog.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

using ::testing::ElementsAre;

TEST_F(GeneralDocumentTest, AMissingPartTemplateLeavesTheDocumentBlankButStillOpensIt) {
  AddContour("1", "50:01:0000001", "ЗУ1", "образ", "образ", 1, {Square("a", 100, 100, 10)});
  Exec(prj, "Insert Into Neighbours (NameOwner) Values ('Алексеев')");
  const auto act = [this] { return RunDialog<TfmActMZ>(ActMZDialog, [](TfmActMZ&) {}, true); };
  const auto consent = [this] { return RunDialog<TfmConsent>(ConsentDialog, [](TfmConsent&) {}, true); };
  for (const auto& [templateName, document, run] :
       {std::tuple{"Акт о сдаче межевых знаков.xml", "_Акт о сдаче межевых знаков.xml", std::function<bool()>(act)},
        std::tuple{"Согласие.xml", "_Согласие.xml", std::function<bool()>(consent)}}) {
    SCOPED_TRACE(templateName);
    stdfs::remove(app / ("Отчеты/Общие/" + std::string(templateName)));
    opened.clear();
    ASSERT_TRUE(run());
    EXPECT_EQ(BodyTexts(project / document), "");
    EXPECT_THAT(opened, ElementsAre(project / document));
  }
  EXPECT_TRUE(gis.windowStatements.empty());
}

}  // namespace
}  // namespace zemdesk::reports
