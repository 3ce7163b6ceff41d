// The consent document, run through its export with the dialog answered: one form per right
// holder of the neighbouring parcels with the holder's parcels that the register layer knows,
// the interested person on every form, the dialog's row and the opened document.
#include "reports/consent_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <filesystem>

#include "_common/log.h"
#include "general_documents_fixture.h"
#include "platform/text/codepage.h"
#include "platform/ui/modal.h"
#include "reference/spr_window.h"
#include "support/command.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reports {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ConsentTest : public GeneralDocumentTest {
 protected:
  // Runs the export; `fill` acts on the open dialog, which is then closed with "Создать" or
  // "Отмена".
  bool Run(const std::function<void(TfmConsent&)>& fill, bool create = true) {
    return RunDialog<TfmConsent>(ConsentDialog, fill, create);
  }

  static void FillPerson(TfmConsent& form) {
    form.edF->setText("Заинтересов");
    form.edI->setText("Игорь");
    form.edO->setText("");
    form.mmPost->setPlainText("директор");
    form.edOrg->setText("ООО \"Заказчик\"");
  }

  std::string Output() const { return project / "_Согласие.xml"; }

  // The texts of each form of the document ("|" between texts).
  std::vector<std::string> Forms() const { return Parts(Output(), "СОГЛАСИЕ"); }

  // A parcel of the project with its permitted use and location (empty: none), a neighbour row
  // of the holder on it, and its row in the register layer when `registered`.
  void AddHolderParcel(const std::string& holder, const std::string& block, const std::string& number,
                       const std::string& use, const std::string& location, bool registered) {
    Exec(prj, "Insert Into Utilizations (ByDoc) Values (:P0)", {use.empty() ? db::TValue() : db::TValue(use)});
    Exec(prj, "Insert Into Locations (Is_Address, Note_Value) Values (0, :P0)",
         {location.empty() ? db::TValue() : db::TValue(location)});
    Exec(prj, "Insert Into Информация_о_участках (Квартал, Номер_участка, Utilization_ID, Location_ID) Values (:P0, "
              ":P1, (Select Max(ID) From Utilizations), (Select Max(ID) From Locations))",
         {block, number});
    Exec(prj, "Insert Into Neighbours (NameOwner, Parcel_ID) Values (:P0, (Select Max(ID) From Информация_о_участках))",
         {holder});
    if (registered) {
      gis.Do(text::Format("Insert Into ГКН_Участки (Квартал, Номер) Values (%s, %s)", {QuoteMI(block), QuoteMI(number)}));
    }
  }

  static std::string QuoteMI(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
  }
};

TEST_F(ConsentTest, EveryRightHolderGetsAFormListingHisRegisteredParcels) {
  const std::string quoted = "ООО \"Ромашка\" и O'Brien";
  AddHolderParcel("Яковлев", "50:01:0000003", "30", "для ИЖС", "место 30", false);
  AddHolderParcel("Алексеев", "50:01:0000002", "21", "для ИЖС", "место 21", true);
  AddHolderParcel("Алексеев", "50:01:0000001", "11", "", "место 11", true);
  AddHolderParcel("Алексеев", "50:01:0000002", "20", "для огородничества", "место 20", true);
  AddHolderParcel("Алексеев", "50:01:0000001", "10", "для ИЖС", "место 10", true);
  AddHolderParcel(quoted, "50:01:0000001", "12", "для склада", "место 12", true);
  // A second neighbour row of the same holder on a listed parcel lists it once.
  Exec(prj, "Insert Into Neighbours (NameOwner, Parcel_ID) Select 'Алексеев', ID From Информация_о_участках Where "
            "Номер_участка = '10'");
  // A parcel of another block that the register does not know is left out.
  AddHolderParcel("Алексеев", "50:01:0000009", "90", "для ИЖС", "место 90", false);

  ASSERT_TRUE(Run(FillPerson));

  const std::vector<std::string> forms = Forms();
  ASSERT_EQ(forms.size(), 3u);
  EXPECT_THAT(forms[0], HasSubstr("кадастровыми номерами |50:01:0000001:10 (для ИЖС), 50:01:0000001:11 (), "
                                  "50:01:0000002:20 (для огородничества), 50:01:0000002:21 (для ИЖС)|, расположенных "
                                  "в кадастровых кварталах |50:01:0000001, 50:01:0000002| по адресу (местоположению): "
                                  "|место 10, место 11, место 20, место 21|, согласен"));
  EXPECT_THAT(forms[1], HasSubstr("|50:01:0000001:12 (для склада)|"));
  const std::string u20(20, '_');
  EXPECT_THAT(forms[2], HasSubstr("номерами |" + u20 + "|, расположенных в кадастровых кварталах |" + u20 +
                                  "| по адресу (местоположению): |" + std::string(60, '_') + "|"));
  for (const std::string& form : forms) {
    EXPECT_THAT(form, HasSubstr("Заинтересованное лицо: |ООО \"Заказчик\"|"));
    EXPECT_THAT(form, HasSubstr("в лице |директор| |Заинтересов И.|"));
    EXPECT_THAT(form, HasSubstr("|2022| г."));
  }
  EXPECT_THAT(opened, ElementsAre(Output()));
  EXPECT_EQ(Column(prj, "Select КИ_Фамилия & '|' & КИ_Имя & '|' & КИ_Отчество & '|' & КИ_Должность & '|' & "
                        "КИ_Организация As R From Согласие", "R"),
            "Заинтересов|Игорь||директор|ООО \"Заказчик\"");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ConsentTest, EmptyPersonFieldsAreLeftAsLinesToFillIn) {
  AddHolderParcel("Алексеев", "50:01:0000001", "10", "для ИЖС", "место 10", true);
  ASSERT_TRUE(Run([](TfmConsent&) {}));
  const std::vector<std::string> forms = Forms();
  ASSERT_EQ(forms.size(), 1u);
  const std::string u20(20, '_');
  EXPECT_THAT(forms[0], HasSubstr("Заинтересованное лицо: |" + std::string(30, '_') + "|"));
  EXPECT_THAT(forms[0], HasSubstr("в лице |" + u20 + "| |" + u20 + "|"));
}

// Characters XML 1.0 forbids, in a holder's name, leave the document well-formed: they are left
// out and the rest of the name stays.
TEST_F(ConsentTest, ForbiddenCharactersInProjectTextsLeaveTheDocumentWellFormed) {
  const char* const forbidden[] = {"\x01", "\x08", "\x0B", "\x0C", "\x0E", "\x1F", "\xEF\xBF\xBE", "\xEF\xBF\xBF"};
  for (const char* c : forbidden) {
    AddHolderParcel(std::string("Ива") + c + "нов", "50:01:0000001", "10", std::string("для") + c + " ИЖС", "место 10", true);
  }
  ASSERT_TRUE(Run(FillPerson));
  const zdtest::TCommandRun lint = zdtest::RunCommand("xmllint --noout " + zdtest::ShellQuote(Output()) + " 2>&1");
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  const std::vector<std::string> forms = Forms();
  ASSERT_FALSE(forms.empty());
  EXPECT_THAT(forms[0], HasSubstr("(для ИЖС)"));
}

// The document replaces a link that stands at its name; the file the link names stays as it was.
TEST_F(ConsentTest, ALinkAtTheDocumentsNameIsReplacedNotWrittenThrough) {
  const std::string victim = project / "чужой.txt";
  zdtest::WriteAll(victim, "the user's own");
  std::filesystem::create_symlink(victim, Output());
  ASSERT_TRUE(Run(FillPerson));
  EXPECT_EQ(zdtest::ReadAll(victim), "the user's own");
  EXPECT_FALSE(std::filesystem::is_symlink(Output()));
  EXPECT_EQ(zdtest::RunCommand("xmllint --noout " + zdtest::ShellQuote(Output())).exitCode, 0);
}

TEST_F(ConsentTest, WithoutNeighboursTheBlankDocumentIsStillWrittenAndOpened) {
  ASSERT_TRUE(Run(FillPerson));
  EXPECT_EQ(BodyTexts(Output()), "");
  EXPECT_THAT(opened, ElementsAre(Output()));
}

// The document of a build that failed is not handed over: one box names it and the cause.
TEST_F(ConsentTest, AnErrorInTheBuildIsLoggedToldAndNoDocumentHandedOver) {
  CreateLog(app.Path(), kKindZemdesk, "start");
  Exec(prj, "Drop Table Neighbours");
  EXPECT_FALSE(Run(FillPerson));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_THAT(boxes.Boxes()[0].text, HasSubstr("Документ \"_Согласие.xml\" не создан и не сохранен в папке проекта."));
  EXPECT_THAT(boxes.Boxes()[0].text, HasSubstr("Neighbours"));
  EXPECT_THAT(text::AnsiToUtf8(zdtest::ReadAll(app / LogFileName(kKindZemdesk))), HasSubstr("Consent: "));
  EXPECT_FALSE(std::filesystem::exists(Output()));
  EXPECT_TRUE(opened.empty());
}

TEST_F(ConsentTest, ThePersonPickedFromTheBookFillsTheFormUntilItIsCancelled) {
  Exec(spr, "Delete From Кадастровые_инженеры");
  Exec(spr, "Insert Into Кадастровые_инженеры (КИ_Фамилия, КИ_Имя, КИ_Отчество, КИ_Должность, КИ_Организация) "
            "Values ('Сидоров', 'Олег', 'Ильич', :P0, 'ГУП \"Кадастр\"')",
       {"начальник\r\nотдела"});
  Exec(prj, "Delete From Согласие");
  std::string shown;
  Answer<TfmConsent>([&](TfmConsent& form) {
    form.bbCISpr->click();
    shown = form.edF->text().toStdString() + "|" + form.edI->text().toStdString() + "|" +
            form.edO->text().toStdString() + "|" + form.mmPost->toPlainText().toStdString() + "|" +
            form.edOrg->text().toStdString();
    form.reject();
  });
  Answer<reference::TfmSpr>([](reference::TfmSpr& picker) { picker.bbOkClick(); });
  EXPECT_FALSE(ConsentDialog(gis.Object(), 0, zdtest::Ansi(app.Path()).c_str()));
  EXPECT_EQ(shown, "Сидоров|Олег|Ильич|начальник отдела|ГУП \"Кадастр\"");
  EXPECT_EQ(Column(prj, "Select Count(*) As N From Согласие", "N"), "0");
  EXPECT_TRUE(opened.empty());

  // A new row is kept once the document is created.
  ASSERT_TRUE(Run(FillPerson));
  EXPECT_EQ(Column(prj, "Select Count(*) & '|' & Max(КИ_Фамилия) As R From Согласие", "R"), "1|Заинтересов");
}

TEST_F(ConsentTest, PictureOfTheDialog) {
  bool saved = false;
  Run(
      [&](TfmConsent& form) {
        FillPerson(form);
        saved = ui::SaveFormPicture(form, zdtest::PicturePath("TfmConsent.png"));
      },
      false);
  EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace zemdesk::reports
