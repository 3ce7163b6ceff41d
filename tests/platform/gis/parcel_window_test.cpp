// The parcel information window as a GIS script opens it on a copy of the sample project: gisdesk
// calls the export, its answers press the window's buttons and fill the dialogs they open, and
// the project database shows what was stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "_common/project_lookups.h"
#include "platform/db/query.h"
#include "support/command.h"
#include "support/datasets.h"
#include "support/program_copy.h"
#include "support/temp_folder.h"

namespace {

namespace fsys = std::filesystem;

// Runs gisdesk as a separate process on a private copy of the sample project and judges it by its
// printed output and by the rows it left in the project database. A test first calls Run with
// scripted answers, which returns once the program has ended, and then reads the result through
// Rows or the project's text lookups. Several runs within one test work on the same copy, so each
// sees what the earlier ones stored.
class ParcelWindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);
  }

  // gisdesk on the copy with these answers (each one "--answer" text) and the export's call.
  std::string Run(const std::vector<std::string>& answers, const std::string& call, const std::string& program = "") {
    // The project, the program folder and each answer are quoted, since they may hold spaces and
    // semicolons that the shell would act on. The call is appended as it is, so that its words
    // stay separate arguments; a caller has to quote any path inside it.
    std::string command = std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --project " + zdtest::ShellQuote(project);
    if (!program.empty()) command += " --program " + zdtest::ShellQuote(program);
    for (const std::string& a : answers) command += " --answer " + zdtest::ShellQuote(a);
    const zdtest::TProgramRun run = zdtest::RunProgram(command + " " + call);
    return run.out + run.err;
  }

  std::shared_ptr<zemdesk::db::TConnection> Project() const {
    return std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
  }

  // The values of the column R come back joined with "|", so each Select names its result R.
  // Updates go through here as well, with the result ignored.
  std::string Rows(const std::string& sql) { return zdtest::JoinedColumn(Project(), sql, "R"); }

  // A program folder of this test's own with the sample region's address database.
  std::string ProgramWithAddressRegion() { return zdtest::MakeProgramCopy(tmp / "program"); }

  zdtest::TTempFolder tmp;
  // Must stay below tmp: members are initialised in the order of declaration, and this path is
  // built from tmp.
  const std::string project = tmp / "quarter";
};

const char* const kOpenZU1 = "ExtInfoDialog 26:05:060402 ЗУ1 ЗУ образ 0 100";

TEST_F(ParcelWindowRun, TheWindowKeepsOneRowOfTheParcelAndStoresTheChosenFormulaAndCommonUse) {
  // One answer holds the button to press and, after the colon, control=value pairs separated by
  // semicolons.
  const std::string out = Run({"ok:cbFormula=2;cbCommonUse=1"}, kOpenZU1);
  EXPECT_NE(out.find("[dialog fmZUInfo] OK\n0\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("gisdesk:"), std::string::npos) << out;
  // The second opening passes another status and changes no control. The status has to become
  // "измен" while the formula and common use of the first run stay. A second row for the parcel
  // would show as extra values in the joined text.
  Run({"ok"}, "ExtInfoDialog 26:05:060402 ЗУ1 ЗУ измен 0 0");
  EXPECT_EQ(Rows("Select Тип_участка || '|' || Статус_участка || '|' || FormulaType || '|' || CommonUse As R From "
                 "Информация_о_участках Where Номер_участка = 'ЗУ1'"),
            "ЗУ|измен|2|1");
}

TEST_F(ParcelWindowRun, PickingTheFormationNumbersTwiceStoresEachIntersectingParcelOnce) {
  // Both clicks happen in one opening of the window, so the second pick meets the numbers the
  // first has already taken.
  Run({"ok:sbPrevSpr=click;sbPrevSpr=click"}, kOpenZU1);
  // The numbers sort as text, which puts 125 before 77.
  EXPECT_EQ(Rows("Select Кадастровый_номер As R From Объекты_образования Where Номер_участка = 'ЗУ1' Order By 1"),
            "26:05:060402:125|26:05:060402:77");
}

// Each chain presses a picker of the window, then what its editor needs, then OK all the way up.
TEST_F(ParcelWindowRun, ChainsOfAnswersReachTheEditorsAndTheWindowLinksWhatTheyStored) {
  // The links are emptied first, so that the values found after the chains can only come from
  // them.
  Rows("Update Информация_о_участках Set Category_ID = Null, Utilization_ID = Null, NaturalObject_ID = Null, "
       "Encumbrance_ID = Null Where Номер_участка = 'ЗУ1'");
  const struct {
    std::vector<std::string> answers;
    const char* editor;
  } chains[] = {
      {{"ok:sbCategorySpr=click", "ok:sbCategorySpr=click", "ok:gr=0"}, "fmCategory"},
      {{"ok:sbUtilizationSpr=click", "ok:cbKind=1;mmDocumentText=Для огородничества"}, "fmUtilization"},
      {{"ok:sbEncumbranceSpr=click", "ok:sbEncumbranceSpr=click", "ok:gr=0"}, "fmEncumbrance"},
      {{"ok:sbNaturalObjectSpr=click", "ok:edForestry=Лесничество Шпаковское;sbForestUseSpr=click", "ok:gr=0"},
       "fmNaturalObject"},
  };
  // The first answer goes to the parcel window, the second to the editor it opens, and a third,
  // where there is one, picks row 0 of a list opened from the editor. The runs share one project,
  // so the four links add up over the loop.
  for (const auto& c : chains) {
    const std::string out = Run(c.answers, kOpenZU1);
    EXPECT_NE(out.find(std::string("[dialog ") + c.editor + "] OK"), std::string::npos) << out;
  }
  const auto con = Project();
  // Each comparison gives 1 or 0 and the digits are joined, so "1111" means all four links are
  // set. A link left Null would make the whole result Null.
  EXPECT_EQ(Rows("Select (Category_ID > 0) || (Utilization_ID > 0) || (Encumbrance_ID > 0) || (NaturalObject_ID > 0) "
                 "As R From Информация_о_участках Where Номер_участка = 'ЗУ1'"),
            "1111");
  // The category text is the category's name, a comma and the forest use of the linked natural
  // object, so this one text depends on two of the chains. The expected value is built from the
  // directory tables themselves.
  EXPECT_EQ(zemdesk::CategoryText(con, "", "26:05:060402", "ЗУ1"),
            Rows("Select c.Content || ',' || f.Content As R From Информация_о_участках i, Categories k, dCategories c, "
                 "Natural_Objects n, dForestUse f Where i.Номер_участка = 'ЗУ1' and k.ID = i.Category_ID and c.ID = "
                 "k.Category and n.ID = i.NaturalObject_ID and f.ID = n.ForestUse"));
  EXPECT_EQ(zemdesk::UtilizationText(con, "", "26:05:060402", "ЗУ1"), "Для огородничества");
  EXPECT_NE(zemdesk::EncumbranceText(con, "", "26:05:060402", "ЗУ1"), "");
  // A second generation of the title row opens the newer permitted-use editor.
  Rows("Update Титульный Set Xml_Type = 1");
  const std::string out = Run({"ok:sbUtilizationSpr=click", "ok:mmByDoc=Под гараж"}, kOpenZU1);
  EXPECT_NE(out.find("[dialog fmUtilization_06] OK"), std::string::npos) << out;
  // The text typed in the newer editor takes the place of the one stored by the chain above.
  EXPECT_EQ(zemdesk::UtilizationText(con, "", "26:05:060402", "ЗУ1"), "Под гараж");
}

TEST_F(ParcelWindowRun, TheAddressEditorStoresAnAddressPickedFromTheRegionsDirectory) {
  // With no address linked, the one read below must have been stored by this run.
  Rows("Update Информация_о_участках Set Location_ID = Null Where Номер_участка = 'ЗУ1'");
  const std::string program = ProgramWithAddressRegion();
  // The editor presses two directory buttons in one answer, and the last two answers choose row 0
  // in the lists these open. The note in mmOther is typed by hand and must be stored beside the
  // picked values.
  const std::string out = Run({"ok:sbLocationSpr=click", "ok:bbFias3Spr=click;bbFias6Spr=click;mmOther=у пруда", "ok:gr=0", "ok:gr=0"},
                              kOpenZU1,
                              program);
  EXPECT_NE(out.find("[dialog fmLocation] OK"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
  // The join starts from the parcel, so it also proves that the new address row was linked to it.
  EXPECT_EQ(Rows("Select l.Region || '|' || l.Locality_Name || '|' || l.Code_FIAS || '|' || l.Other As R From "
                 "Информация_о_участках i Join Locations l On l.ID = i.Location_ID Where i.Номер_участка = 'ЗУ1'"),
            "26|Донское|0b940b96-0000-4000-8000-000000002603|у пруда");
  const auto spr = std::make_shared<zemdesk::db::TConnection>("Data Source=" + program + "/Справочники.mdb");
  // The directories are read from the same program copy that the run used. Only the picked
  // locality and the typed note are looked for, not the exact wording of the address.
  const std::string text = zemdesk::ParcelLocationText(Project(), spr, "", "26:05:060402", "ЗУ1", 0);
  EXPECT_NE(text.find("Донское"), std::string::npos) << text;
  EXPECT_NE(text.find("у пруда"), std::string::npos) << text;
}

TEST_F(ParcelWindowRun, TheRightHolderEditorIsReachedFromTheList) {
  Run({"ok:sbOwnerAdd=click", "ok:edOwner=Сидоров С. С.;edRight=Аренда;edAddress=г. Ставрополь"}, kOpenZU1);
  // Two holders with two values each give four parts. The sample's own holder stays first by Nn
  // and the added one follows.
  EXPECT_EQ(Rows("Select NameOwner || '|' || NameRight As R From Neighbours n Join Информация_о_участках i On "
                 "n.Parcel_ID = i.ID Where i.Номер_участка = 'ЗУ1' Order By Nn"),
            "Заказчиков Иван Петрович|Собственность|Сидоров С. С.|Аренда");
}

TEST_F(ParcelWindowRun, TheCopyDialogGivesTheOtherParcelsAnAddressRowOfTheirOwn) {
  const std::string out = Run({"ok:sbCopyAddress=click", "ok:sbCheckAll=click"}, kOpenZU1);
  EXPECT_NE(out.find("[dialog fmCopy] OK"), std::string::npos) << out;
  // The two parcels must have different address rows with equal contents; with one shared row, a
  // later edit of one parcel's address would change the other's. Nz makes two empty notes compare
  // as equal, where comparing Nulls would give Null.
  EXPECT_EQ(Rows("Select (a.Location_ID <> b.Location_ID) || '|' || (Nz(la.Other, '') = Nz(lb.Other, '')) || '|' || (la.Region = "
                 "lb.Region) As R From Информация_о_участках a, Информация_о_участках b, Locations la, Locations lb "
                 "Where a.Номер_участка = 'ЗУ1' and b.Номер_участка = 'ЗУ2' and la.ID = a.Location_ID and lb.ID = "
                 "b.Location_ID"),
            "1|1|1");
}

TEST_F(ParcelWindowRun, TheMoveTakesTheParcelToAFreeNumberOnlyAndLeavesItsKeyedRows) {
  // This stores formation rows under the number ЗУ1, which the last two checks need.
  Run({"ok:sbPrevSpr=click"}, kOpenZU1);
  const std::string call = "UpdateDBCadNumber " + zdtest::ShellQuote(project) + " 26:05:060402 ЗУ1 26:05:060402 ";
  Run({}, call + "ЗУ9");
  // ЗУ2 is taken, so this move must change nothing.
  Run({}, "UpdateDBCadNumber " + zdtest::ShellQuote(project) + " 26:05:060402 ЗУ9 26:05:060402 ЗУ2");
  // Ordered by ID, ЗУ9 stands in the first place: the parcel's row was renumbered, not made anew,
  // and ЗУ2 still appears once.
  EXPECT_EQ(Rows("Select Номер_участка As R From Информация_о_участках Order By ID"), "ЗУ9|ЗУ2|77|135|125|128|117|135/1|500/1|ЗУ1/1");
  // Rows keyed by the parcel's number do not follow the move: none are found under ЗУ9, and those
  // stored above remain under ЗУ1.
  EXPECT_EQ(Rows("Select Count(*) As R From Объекты_образования Where Номер_участка = 'ЗУ9'"), "0");
  EXPECT_EQ(Rows("Select Count(*) > 0 As R From Объекты_образования Where Номер_участка = 'ЗУ1'"), "1");
}

}  // namespace
