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

// A document whose part template is missing is not made: the template is named, nothing stands
// under the document's name, the earlier one is set aside and the dialog stays open.
TEST_F(GeneralDocumentTest, AMissingPartTemplateIsNamedAndTheDocumentIsNotMade) {
  AddContour("1", "50:01:0000001", "ЗУ1", "образ", "образ", 1, {Square("a", 100, 100, 10)});
  Exec(prj, "Insert Into Neighbours (NameOwner) Values ('Алексеев')");
  const auto act = [this] { return RunDialog<TfmActMZ>(ActMZDialog, [](TfmActMZ&) {}, true); };
  const auto consent = [this] { return RunDialog<TfmConsent>(ConsentDialog, [](TfmConsent&) {}, true); };
  for (const auto& [templateName, document, run] :
       {std::tuple{"Акт о сдаче межевых знаков.xml", "_Акт о сдаче межевых знаков.xml", std::function<bool()>(act)},
        std::tuple{"Согласие.xml", "_Согласие.xml", std::function<bool()>(consent)}}) {
    SCOPED_TRACE(templateName);
    stdfs::remove(app / ("Отчеты/Общие/" + std::string(templateName)));
    zdtest::WriteAll(project / document, "the document of an earlier run");
    opened.clear();
    const size_t before = boxes.Boxes().size();
    EXPECT_FALSE(run());
    ASSERT_EQ(boxes.Boxes().size(), before + 1);
    const std::string& told = boxes.Boxes().back().text;
    EXPECT_EQ(told.rfind(std::string("Документ \"") + document + "\" не создан и не сохранен в папке проекта.\r\nНет шаблона \"" +
                             templateName + "\"",
                         0),
              0u)
        << told;
    EXPECT_FALSE(stdfs::exists(project / document));
    EXPECT_EQ(zdtest::ReadAll(project / (stdfs::path(document).stem().string() + " (прежний).xml")),
              "the document of an earlier run");
    EXPECT_TRUE(opened.empty());
  }
  EXPECT_TRUE(gis.windowStatements.empty());
}

}  // namespace
}  // namespace zemdesk::reports
