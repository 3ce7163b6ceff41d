/*
 * Drives the address search form through its own widgets and checks the rows, the buttons and the
 * requests sent. A copied region database answers the local searches (tags 1 and 2), and a local
 * HTTP server answers the service search (tag 3). The form works on a TFias passed in, so the
 * region loaded in SetUp shapes both its title and the text sent. The last test goes through
 * TFias::OpenSearch, which turns the chosen row into the loaded address.
 */
#include "parcels/fias_search.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "_common/settings.h"
#include "parcels/fias.h"
#include "platform/net/http_client.h"
#include "platform/ui/application.h"
#include "support/dialogs.h"
#include "support/http_server.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"

namespace {

using zemdesk::TFias;
using zemdesk::TfmFiasSearch;

// Joins a row's text with the identifier kept under Qt::UserRole, as in "Московская обл.#1001", so
// one comparison covers the text, the object behind it and the order.
std::vector<std::string> Lines(const TfmFiasSearch& form) {
  std::vector<std::string> out;
  for (int i = 0; i < form.lbAddr->count(); ++i) {
    const QListWidgetItem* item = form.lbAddr->item(i);
    out.push_back(item->text().toStdString() + "#" + std::to_string(item->data(Qt::UserRole).toInt()));
  }
  return out;
}

class FiasSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zemdesk::ui::EnsureApplication();
    zemdesk::GetConProvider(ZEMDESK_PROGRAM_DIR, 0);
    std::filesystem::create_directories(folder.Path() + "КЛАДР");
    std::filesystem::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/fixtures/db/ФИАС_50.mdb",
                               folder.Path() + "КЛАДР/ФИАС_50.mdb");
    // A failed ASSERT in SetUp also keeps the test body from running without a database.
    ASSERT_TRUE(fias.FiasConnect("50"));
    fias.AddressType = 2;
    fias.SetAddrByIdLocal(1001, 1, false, true);
    fias.SetServiceUrl(server.Url(""));
  }

  // fias stays last: its initializer uses folder and http, and it is destroyed before them.
  zdtest::TTempFolder folder;
  zemdesk::net::THttpClient http;
  zdtest::TLocalHttpServer server;
  TFias fias{folder.Path(), &http};
};

TEST_F(FiasSearchTest, LocalSearches) {
  struct TCase {
    int tag;
    const char* text;
    std::vector<std::string> lines;
  };
  // Tag 1 matches an object's own name, tag 2 also the name of its direct parent. So "звениг"
  // gives the city 1003 under tag 1 and adds its street 1004 under tag 2, but not the house 3001
  // one step lower. The text with quotes must be searched for as it stands: read as a condition,
  // it would be true for each row and fill the list.
  const TCase cases[] = {
      {1, "звениг", {"Одинцовский г.о., Звенигород г.#1003"}},
      {1, "Московская", {"Московская обл.#1001", "Одинцовский г.о., Звенигород г., Московская ул.#1004"}},
      {2, "звениг", {"Одинцовский г.о., Звенигород г.#1003", "Одинцовский г.о., Звенигород г., Московская ул.#1004"}},
      {2,
       "Московская",
       {"Московская обл.#1001", "Одинцовский г.о.#1002", "Одинцовский г.о., Звенигород г., Московская ул.#1004",
        "Одинцовский г.о., Звенигород г., Московская ул., 15 з/у#2001",
        "Одинцовский г.о., Звенигород г., Московская ул., 7 д. к. 1#3001"}},
      {2, "c0ffee00-1234-4abc-8def-0123456789ab", {"Одинцовский г.о., Звенигород г., Московская ул., 7 д. к. 1#3001"}},
      {1, "нет такого", {}},
      {1, "x\" or \"1\"=\"1", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    TfmFiasSearch form(nullptr, fias);
    form.PrepareBeforeShow();
    form.edAddr->setText(QString::fromUtf8(c.text));
    form.bbSearchClick(c.tag);
    EXPECT_EQ(Lines(form), c.lines);
    EXPECT_EQ(form.bbOk->isEnabled(), !c.lines.empty());
    EXPECT_TRUE(form.IsLocal);
  }
}

TEST_F(FiasSearchTest, EmptyTextLeavesTheList) {
  TfmFiasSearch form(nullptr, fias);
  form.edAddr->setText("звениг");
  form.bbSearchClick(1);
  // Three spaces count as no text: the row of the first search stays and nothing goes to the
  // server.
  form.edAddr->setText("   ");
  form.bbSearchClick(1);
  EXPECT_EQ(Lines(form).size(), 1u);
  EXPECT_EQ(server.Requests().size(), 0u);
}

TEST_F(FiasSearchTest, ServiceSearchSendsTheRegionWithTheText) {
  server.SetPathReply("/api/spas/v2.0/GetAddressHint", 200,
                      R"( {"hints":[{"full_name":"обл. Московская, г. Звенигород","object_id":1003},
                                   {"full_name":"обл. Московская, г. Звенигород, ул. Московская","object_id":1004}]} )");
  TfmFiasSearch form(nullptr, fias);
  form.PrepareBeforeShow();
  EXPECT_EQ(form.windowTitle().toStdString(), "Поиск по Московская обл.");
  form.edAddr->setText(QString::fromUtf8("Звенигород"));
  form.bbSearchClick(3);
  EXPECT_EQ(Lines(form), (std::vector<std::string>{"обл. Московская, г. Звенигород#1003",
                                                   "обл. Московская, г. Звенигород, ул. Московская#1004"}));
  EXPECT_FALSE(form.IsLocal);
  form.edAddr->setText("c0ffee00-1234-4abc-8def-0123456789ab");
  form.bbSearchClick(3);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The region's name, without its type, goes before the typed text, with the space sent as %20. A
  // GUID names its object by itself, so the second request carries it alone.
  EXPECT_EQ(requests[0].requestLine,
            "GET /api/spas/v2.0/GetAddressHint?search_string=%D0%9C%D0%BE%D1%81%D0%BA%D0%BE%D0%B2%D1%81%D0%BA%D0%B0%D1%8F"
            "%20%D0%97%D0%B2%D0%B5%D0%BD%D0%B8%D0%B3%D0%BE%D1%80%D0%BE%D0%B4&address_type=2 HTTP/1.1");
  EXPECT_EQ(requests[1].requestLine,
            "GET /api/spas/v2.0/GetAddressHint?search_string=c0ffee00-1234-4abc-8def-0123456789ab&address_type=2 "
            "HTTP/1.1");
  zemdesk::ui::SaveFormPicture(form, zdtest::PicturePath("fias_search.png"));
}

TEST_F(FiasSearchTest, ServiceSearchFailures) {
  struct TCase {
    const char* body;
    const char* boxStart;
    bool isLocalAfter;
  };
  // The first reply cannot be parsed and leaves IsLocal false. The other two parse but hold no
  // usable hint, the last for want of an object_id, and set IsLocal back to true.
  const TCase cases[] = {
      {"not json", "Ошибка разбора ответа сайта ФНС:\r\n\r\nnot json", false},
      {R"({"other":1})", "Ошибка связи с сайтом ФНС.", true},
      {R"({"hints":[{"full_name":"x"}]})", "Ошибка связи с сайтом ФНС.", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.body);
    server.SetReply(200, c.body);
    TfmFiasSearch form(nullptr, fias);
    form.edAddr->setText("x");
    zdtest::TMessageBoxRecorder boxes;
    form.bbSearchClick(3);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind(c.boxStart, 0), 0u);
    EXPECT_TRUE(Lines(form).empty());
    EXPECT_FALSE(form.bbOk->isEnabled());
    EXPECT_EQ(form.IsLocal, c.isLocalAfter);
  }
}

TEST_F(FiasSearchTest, OpenSearchLoadsTheChosenObject) {
  zdtest::TDialogAnswers answers;
  // OpenSearch shows the form modally, so the answer is queued before the call. The click on OK
  // works because the search has found a row: a disabled button ignores click().
  answers.Next([](QDialog& dialog) {
    auto& form = static_cast<TfmFiasSearch&>(dialog);
    form.edAddr->setText("c0ffee00-1234-4abc-8def-0123456789ab");
    form.bbSearchClick(1);
    form.bbOk->click();
  });
  EXPECT_EQ(fias.OpenSearch(nullptr, 100), 3001);
  // The choice brings its ancestors along: house 3001 at level 10, street 1004 at 8, city 1003 at
  // 5.
  EXPECT_EQ(fias.GetId(10), 3001);
  EXPECT_EQ(fias.GetId(8), 1004);
  EXPECT_EQ(fias.GetId(5), 1003);

  answers.Next({}, false);
  EXPECT_EQ(fias.OpenSearch(nullptr, 100), 0);
}

}  // namespace
