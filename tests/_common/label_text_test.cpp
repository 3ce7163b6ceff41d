/*
 * Checks text measuring, the label that shows a word for an absent file, and the dialog that asks
 * for a new layers folder. The width ratio and the dialog are reached through functions exported
 * by the loaded library, while the font substitution and label tests call the linked functions
 * directly. Fonts and widgets need the Qt application, so those tests call EnsureApplication
 * before creating any.
 */
#include "_common/label_text.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "platform/ui/application.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/temp_folder.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {
namespace {

TEST(StrWidthKTest, RatioGrowsWithTheTextAndFollowsTheFont) {
  zdtest::TZemdeskLibrary lib;
  auto fn = lib.Export<decltype(&StrWidthK)>("StrWidthK");
  const double one = fn("W", "Arial");
  const double ten = fn("WWWWWWWWWW", "Arial");
  EXPECT_GT(one, 0.3);
  // The tolerance is relative: for a ten-letter ratio of 10 it allows a difference of 0.5.
  EXPECT_NEAR(ten, 10 * one, 0.05 * ten);
  EXPECT_DOUBLE_EQ(fn("", "Arial"), 0.0);
  // Cyrillic text arrives in the ANSI code page and is measured as letters, not as bytes.
  EXPECT_GT(fn(zdtest::Ansi("Щ").c_str(), "Arial"), 0.3);
  // A monospaced font gives every letter the same width; a proportional one does not.
  EXPECT_NEAR(fn("iiii", "Courier New"), fn("WWWW", "Courier New"), 1e-9);
  EXPECT_LT(fn("iiii", "Arial"), fn("WWWW", "Arial"));
  // A font this system lacks is measured in a substitute, never as nothing.
  EXPECT_GT(fn("WWWW", "Нет такого шрифта"), 0.0);
  EXPECT_TRUE(lib.Boxes().empty());
}

TEST(StrWidthKTest, WindowsFontsAreMeasuredInMetricCompatibleOnes) {
  ui::EnsureApplication();
  MeasureTextWidthRatio("x", "Arial");  // registers the substitutes
  QFont arial("Arial");
  EXPECT_EQ(QFontInfo(arial).family(), "Liberation Sans");
  QFont times("Times New Roman");
  EXPECT_EQ(QFontInfo(times).family(), "Liberation Serif");
}

TEST(SetLabelOrAbsentTest, AbsentShowsTheWord) {
  ui::EnsureApplication();
  QLabel label;
  SetLabelOrAbsent(label, "plan.pdf", false);
  EXPECT_EQ(label.text(), "plan.pdf");
  SetLabelOrAbsent(label, "plan.pdf", true);
  EXPECT_EQ(label.text(), "отсутствует");
}

TEST(CreateLayersDialogTest, NewNameIsReturnedAndAnExistingOneRefused) {
  zdtest::TZemdeskLibrary lib;
  ui::EnsureApplication();
  zdtest::TTempFolder folder;
  auto fn = lib.Export<decltype(&CreateLayersDialog)>("CreateLayersDialog");
  auto setHook = lib.Export<decltype(&ZdSetDialogHook)>("ZdSetDialogHook");
  struct TAnswer {
    std::string name;
    bool ok;
    std::string title;
    // Plays the user: self is the TAnswer registered with setHook. It records the title, enters
    // the name and returns 1 to accept or 2 to cancel.
    static int32_t Hook(void* self, void* dialog, const char*) {
      auto* a = static_cast<TAnswer*>(self);
      a->title = static_cast<QWidget*>(dialog)->windowTitle().toStdString();
      ZdDialogSetValue(dialog, "fileNameEdit", a->name.c_str());
      return a->ok ? 1 : 2;
    }
  } answer{folder / "Новые слои", true, ""};
  setHook(&TAnswer::Hook, &answer);
  // The name is entered in UTF-8 and comes back in the ANSI code page, so the expected path is
  // converted.
  EXPECT_EQ(std::string(fn(0)), zdtest::Ansi(folder / "Новые слои"));
  EXPECT_EQ(answer.title, "Создать каталог слоев");
  EXPECT_TRUE(lib.Boxes().empty());

  const char* earlier = fn(0);  // the dialog buffer keeps the last name
  zdtest::WriteAll(folder / "есть", "");
  answer.name = folder / "есть";
  // The dialog is accepted again, yet a plain file of that name is enough to refuse it.
  EXPECT_STREQ(fn(0), "");
  ASSERT_EQ(lib.Boxes().size(), 1u);
  EXPECT_EQ(lib.Boxes()[0].caption, "Информация");
  EXPECT_EQ(lib.Boxes()[0].text, "Файл или каталог с именем \"\r\n" + folder / "есть" + "\r\n\" уже существует");
  // The refusal returned an empty string without overwriting the buffer, so the earlier pointer
  // still reads the first name.
  EXPECT_EQ(std::string(earlier), zdtest::Ansi(folder / "Новые слои"));

  answer.ok = false;
  EXPECT_STREQ(fn(0), "");
  // The hook holds the address of the local answer, so it is removed before answer goes out of
  // scope.
  setHook(nullptr, nullptr);
}

}  // namespace
}  // namespace zemdesk
