// A form prepares once. A preparation that fails when the form is shown is boxed, the form still
// opens, and the work started from it is refused with the same words; a form its opener prepares
// first leaves the failure to the opener and is not prepared again when shown.
#include "_common/shown_form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <stdexcept>

#include "platform/ui/application.h"
#include "support/message_boxes.h"

namespace zemdesk {
namespace {

constexpr const char* kMissing = "Не найдена папка таблицы \"Участки\".";

class TPreparedForm : public TShownForm {
 public:
  TPreparedForm() { ok->setDefault(true); }
  QPushButton* ok = new QPushButton("OK", this);
  int preparations = 0;
  bool fails = false;
  void Work() const { RequireShown(); }

 protected:
  void FormShow() override {
    ++preparations;
    if (fails) throw std::runtime_error(kMissing);
  }
};

class ShownFormTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::EnsureApplication(); }
  zdtest::TMessageBoxRecorder boxes_;
};

TEST_F(ShownFormTest, AFailureWhenShownIsBoxedAndRefusesTheWork) {
  TPreparedForm form;
  form.fails = true;
  form.show();
  form.hide();
  form.show();
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.ok->isEnabled());
  EXPECT_EQ(form.preparations, 1);
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(boxes_.Boxes()[0].text, kMissing);
  try {
    form.Work();
    ADD_FAILURE() << "the work ran over data never opened";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMissing);
  }
}

TEST_F(ShownFormTest, APreparedFormIsNotPreparedAgainWhenShown) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    TPreparedForm form;
    form.fails = fails;
    if (fails) {
      EXPECT_THROW(form.PrepareBeforeShow(), std::runtime_error);
    } else {
      form.PrepareBeforeShow();
    }
    form.show();
    EXPECT_EQ(form.preparations, 1);
    EXPECT_TRUE(form.ok->isEnabled());
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_NO_THROW(form.Work());
  }
}

}  // namespace
}  // namespace zemdesk
