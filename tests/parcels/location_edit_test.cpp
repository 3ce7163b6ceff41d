/*
 * Runs the location editor as a user would and checks both what the form shows and what reaches
 * the Locations table. A test queues its actions with OnForm, then calls Edit, which opens the
 * form modally and plays them. Dialogs opened from within, such as level pickers, the document
 * form and the address search, take their answers from the same queue, so each answer is queued
 * just before the button that needs it. Texts are copied into locals while the form is open and
 * compared after Edit returns, and Row reads the saved columns back.
 */
#include "parcels/location_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <filesystem>

#include "_common/settings.h"
#include "documents_fixture.h"
#include "parcels/document_edit.h"
#include "parcels/fias_search.h"
#include "platform/ui/controls.h"
#include "reference/spr_select.h"
#include "support/http_server.h"

namespace zemdesk {
namespace {

using parcels::ProjectTest;

// The address editor over the tiny region fixture: region 50 ("Московская обл.", item 1001) is
// the first region in use and has its database; region 77 (item 7700) is in use too.
class LocationEditTest : public ProjectTest {
 protected:
  void SetUp() override {
    // The base opens con and spr on the copied databases, and the update below needs spr.
    ProjectTest::SetUp();
    GetConProvider(ZEMDESK_PROGRAM_DIR, 0);
    std::filesystem::create_directories(folder.Path() + "КЛАДР");
    std::filesystem::copy_file(std::string(ZEMDESK_BINARY_DIR) + "/fixtures/db/ФИАС_50.mdb",
                               folder.Path() + "КЛАДР/ФИАС_50.mdb");
    // The first statement clears the whole table, so the regions marked in the copied reference
    // book do not matter. The date given to region 50 is the one shown in the form's title. Region
    // 78 has an identifier but is not in use, so the region picker leaves it out.
    spr->Execute(
        "Update dRegionsRF Set Used = 0, Id_Fias = Null, Updated = Null;"
        "Update dRegionsRF Set Used = -1, Id_Fias = '1001', Updated = '2024-02-01' Where ID = '50';"
        "Update dRegionsRF Set Used = -1, Id_Fias = '7700' Where ID = '77';"
        "Update dRegionsRF Set Id_Fias = '7800' Where ID = '78';");
  }

  // The next level picker chooses the row of the identifier; the shown names are kept.
  void Pick(int32_t id, std::vector<std::string>* shown = nullptr) {
    answers.Next([id, shown](QDialog& d) {
      auto& picker = dynamic_cast<reference::TfmSprSelect&>(d);
      // The second column of the picker holds the names. JoinedColumn puts them into one string,
      // so shown gets a single element however many rows there are, and comparing it with one name
      // also proves there was one row.
      if (shown) *shown = {zdtest::JoinedColumn(picker.Query(), picker.Query().FieldDefs().at(1).name)};
      // If the row is missing, ASSERT leaves only this lambda, before OK is clicked.
      ASSERT_TRUE(picker.Query().Locate("ID", db::TValue(int64_t{id})));
      picker.OkButton().click();
    });
  }

  // The identifier goes in and out: empty for a new address, the new row's after saving, empty
  // again after a deletion. The result is false when the form is cancelled.
  bool Edit(std::string& id, TAddressVersion version = TAddressVersion::avAddressInpFullDoc12) {
    return EditLocation(nullptr, folder.Path(), spr, con, version, id, 100);
  }

  // Looks the widget up by name as one type after another, because findChild gives null when the
  // type differs. The name must belong to one of these four kinds; a date field, for one, is not
  // covered.
  static std::string Text(QWidget& form, const char* name) {
    if (auto* edit = form.findChild<QLineEdit*>(name)) return edit->text().toStdString();
    if (auto* combo = form.findChild<QComboBox*>(name)) return combo->currentText().toStdString();
    if (auto* memo = form.findChild<QPlainTextEdit*>(name)) return memo->toPlainText().toStdString();
    return form.findChild<QLabel*>(name)->text().toStdString();
  }
  // Button 0 is the municipal division and button 1 the administrative one. click() is used so
  // that the form's handler runs as it does for a user.
  static void Division(QWidget& form, int index) {
    form.findChild<QWidget*>("rgAddressType")->findChildren<QRadioButton*>().at(index)->click();
  }
  static void Press(QWidget& form, const char* name) { form.findChild<QPushButton*>(name)->click(); }
  static bool Enabled(QWidget& form, const char* name) { return form.findChild<QPushButton*>(name)->isEnabled(); }

  // Columns are joined into one text by the caller. Wrapping a column in Nz(..., '-') tells a null
  // from an empty text, which matters for dates and documents.
  std::string Row(const std::string& id, const std::string& columns) {
    return Column("Select " + columns + " As R From Locations Where ID = " + id, "R");
  }
};

TEST_F(LocationEditTest, ANewAddressIsPickedLevelByLevelAndStoredUnderItsOwnId) {
  // A row stamped later than any new one: the newest by Insert_Date is not the inserted row.
  Exec(con, "Insert Into Locations (ID, Street_Name, Insert_Date) Values (90, 'чужая', '2099-01-01')");
  std::string opened, afterDistrict, afterHouse, afterCarPlace, afterStead, note, documentName;
  std::vector<std::string> districts;
  OnForm<TfmLocation>([&](TfmLocation& form) {
    // The flags at the end are bools turned into digits, so "01" means that Delete is disabled,
    // there being no row yet, and OK is enabled.
    opened = form.windowTitle().toStdString() + "|" + Text(form, "edFias1") + "|" + Text(form, "cbAddrOrLocation") +
             "|" + Text(form, "cbRF") + "|" + std::to_string(Enabled(form, "bbDel")) +
             std::to_string(Enabled(form, "bbOk"));
    // The picker opens inside the click, so its answer has to be waiting before Press. The same
    // order holds for the pairs below.
    Pick(1002, &districts);
    Press(form, "bbFias3Spr");  // the municipal division: level 3
    afterDistrict = Text(form, "llDistrict") + "|" + Text(form, "edDistrict") + "|" + Text(form, "cbDistrictType");
    Pick(1003);
    Press(form, "bbCitySpr");
    Pick(1004);
    Press(form, "bbStreetSpr");
    Pick(3001);
    Press(form, "bbLevelSpr");
    Pick(4001);
    Press(form, "bbApartSpr");
    Pick(5001);
    Press(form, "bbRoomSpr");
    // Read after the room is picked, so the GUID is that of the room, the deepest item chosen,
    // while building and premises keep their own fields.
    afterHouse = Text(form, "edLevel1") + " " + Text(form, "cbLevelType1") + "|" + Text(form, "edLevel2") + " " +
                 Text(form, "cbLevelType2") + "|" + Text(form, "edApart") + " " + Text(form, "cbApartType") + "|" +
                 Text(form, "edRoom") + "|" + Text(form, "edGuid") + "|" + Text(form, "edFias10");
    // A car place empties premises and room; a land plot empties the building.
    Pick(6001);
    // The car place goes through the same button and field as the premises it replaces, so edApart
    // changes from "12 кв." to "31 м/м" and the GUID follows it.
    Press(form, "bbApartSpr");
    afterCarPlace = Text(form, "edApart") + " " + Text(form, "cbApartType") + "|" + Text(form, "edRoom") + "|" +
                    Text(form, "edGuid");
    Pick(2001);
    Press(form, "bbLevelSpr");
    afterStead = Text(form, "edLevel1") + " " + Text(form, "cbLevelType1") + "|" + Text(form, "edLevel2") + "|" +
                 Text(form, "edFias10") + "|" + Text(form, "edFias17") + "|" + Text(form, "edPostal");
    // These parts are typed rather than picked. They do not change the GUID, so the saved code
    // remains that of the land plot although a room number is given.
    form.findChild<QLineEdit*>("edSovietVillage")->setText("Ершовский");
    ui::SetControlValue(form, "cbSovietVillageType", "с/с");
    form.findChild<QLineEdit*>("edRoom")->setText("3");
    // The spaces around the text are there to be dropped: both the built note and the saved row
    // have "у реки".
    form.findChild<QPlainTextEdit*>("mmOther")->setPlainText("  у реки ");
    Press(form, "bbBuildNote");
    note = Text(form, "mmNote");
    // This answer is for the document form that sbDocumentSpr opens on top of the editor.
    // bbOkClick is called directly and accept() then closes the dialog.
    answers.Next([](QDialog& d) {
      auto& document = dynamic_cast<parcels::TfmDocument&>(d);
      document.findChild<QLineEdit*>("edName")->setText("Постановление о присвоении адреса");
      document.bbOkClick();
      d.accept();
    });
    Press(form, "sbDocumentSpr");
    documentName = Text(form, "edDocument");
    ui::SaveFormPicture(form, zdtest::PicturePath("location_edit.png"));
    Press(form, "bbOk");
  });
  std::string id;
  ASSERT_TRUE(Edit(id));
  EXPECT_EQ(opened,
            "Адрес или местоположение (локальный ФИАС от 01.02.2024)|Московская обл.|Описание местоположения|"
            "Российская Федерация|01");
  EXPECT_EQ(districts, std::vector<std::string>{"Одинцовский"});
  EXPECT_EQ(afterDistrict, "Муниципальный район|Одинцовский|г.о.");
  EXPECT_EQ(afterHouse, "7 д.|1 к.|12 кв.|2|deadbeef-0000-4000-8000-000000000002|д. 7 к. 1");
  EXPECT_EQ(afterCarPlace, "31 м/м||deadbeef-0000-4000-8000-000000000003");
  EXPECT_EQ(afterStead, "15 з/у||| |143180");  // an empty item shows a blank, but for the building
  // The note puts the type after the name down to the rural district, as in "Звенигород г.", and
  // before it from the street on, as in "ул. Московская". Levels without a value leave no stray
  // commas.
  EXPECT_EQ(note,
            "Российская Федерация, Московская обл., Одинцовский г.о., Звенигород г., Ершовский с/с, ул. Московская, "
            "з/у 15, ком. 3, у реки");
  EXPECT_NE(id, "90");
  EXPECT_EQ(documentName, "Постановление о присвоении адреса");
  // The join shows that the link in the row leads to the document just created, not only that its
  // name was displayed.
  EXPECT_EQ(Column("Select d.NameDoc From Locations l Inner Join Documents d On l.Document_ID = d.ID Where l.ID = " + id,
                   "NameDoc"),
            "Постановление о присвоении адреса");
  // The doubled slash after "15з/у" is the premises part, which is saved as an empty text since Nz
  // would have turned a null into "-". The date was never ticked and is a null, hence "-". The
  // final 0 is the municipal division.
  EXPECT_EQ(Row(id,
                "Is_Address || '/' || RussianFederation || '/' || Region || '/' || District_Name || ' ' || "
                "District_Type || '/' || City_Name || ' ' || City_Type || '/' || Street_Name || '/' || Level1_Value || "
                "Level1_Type || '/' || Nz(Apartment_Value, '-') || '/' || NumberRoom || '/' || Other || '/' || "
                "Code_FIAS || '/' || Postal_Code || '/' || Code_OKTMO || '/' || Nz(EGR_Date, '-') || '/' || "
                "Address_Kind"),
            "0/Российская Федерация/50/Одинцовский г.о./Звенигород г./Московская/15з/у//3/у реки/"
            "6a5d7c1e-2b3f-4e5d-9c8b-7a6f5e4d3c2b/143180/46755000051/-/0");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LocationEditTest, AStoredRowShowsItsPartsAsStoredAndItsRegisterChain) {
  // Row 4 disagrees with the register on purpose: its street is "Старая" and its house 9, while
  // its GUID leads to house 7 on "Московская". Each page of the form can then be seen to use its
  // own source.
  Exec(con,
       "Insert Into Locations (ID, Is_Address, RussianFederation, Region, Street_Name, Street_Type, Level1_Value, "
       "Code_FIAS, Other, Note_Value, EGR_Date, Address_Kind, Postal_Code) Values (4, 1, 'Российская Федерация', "
       "'50', 'Старая', 'пер.', '9', 'c0ffee00-1234-4abc-8def-0123456789ab', 'иное', 'описание', "
       "'2023-05-16 00:00:00', 0, '111111'),"
       "(5, 0, '', '50', 'Новая', 'ул.', '', 'ffffffff-0000-4000-8000-000000000000', '', '', Null, 0, '')");
  std::string shown, chain, missing;
  bool ticked = false;
  OnForm<TfmLocation>([&](TfmLocation& form) {
    shown = Text(form, "edStreet") + " " + Text(form, "cbStreetType") + "|" + Text(form, "edLevel1") + "|" +
            Text(form, "mmOther") + "|" + Text(form, "mmNote") + "|" + Text(form, "edPostal") + "|" +
            Text(form, "cbAddrOrLocation") + "|" + std::to_string(Enabled(form, "bbDel"));
    chain = Text(form, "edFias1") + "|" + Text(form, "edFias3") + "|" + Text(form, "edFias5") + "|" +
            Text(form, "edFias8") + "|" + Text(form, "edFias10") + "|" + Text(form, "edGuid");
    ticked = form.findChild<QCheckBox*>("cbEGRDate")->isChecked();
    Press(form, "bbOk");
  });
  std::string id = "4";
  ASSERT_TRUE(Edit(id));
  // The parts come from the row's columns, and the register chain is worked out from the GUID
  // alone. The last digit shows that Delete is enabled for a stored row.
  EXPECT_EQ(shown, "Старая пер.|9|иное|описание|111111|Присвоенный в установленном порядке адрес|1");
  EXPECT_EQ(chain, "Московская обл.|Одинцовский г.о.|г. Звенигород|ул. Московская|д. 7 к. 1|"
                   "c0ffee00-1234-4abc-8def-0123456789ab");
  EXPECT_TRUE(ticked);
  // Saving without edits keeps the stored street and GUID and does not overwrite them from the
  // chain. The date loses its time part on the way.
  EXPECT_EQ(Row(id, "Is_Address || '/' || Street_Name || '/' || EGR_Date || '/' || Code_FIAS"),
            "1/Старая/2023-05-16/c0ffee00-1234-4abc-8def-0123456789ab");

  // A GUID the region database lacks: the register page shows the region only. Unticking the
  // date saves none.
  OnForm<TfmLocation>([&](TfmLocation& form) {
    missing = Text(form, "edFias1") + "|" + Text(form, "edFias8") + "|" + Text(form, "edStreet") + "|" +
              Text(form, "edGuid");
    form.findChild<QCheckBox*>("cbEGRDate")->setChecked(false);
    Press(form, "bbOk");
  });
  id = "5";
  ASSERT_TRUE(Edit(id));
  // The lone blank is the empty street level on the register page. The unknown GUID is still
  // displayed, so opening the form does not lose it.
  EXPECT_EQ(missing, "Московская обл.| |Новая|ffffffff-0000-4000-8000-000000000000");
  EXPECT_EQ(Row(id, "Nz(EGR_Date, '-') || '/' || Street_Name"), "-/Новая");
  id = "4";
  EXPECT_FALSE(Edit(id));  // unanswered: cancelled, the date stays
  EXPECT_EQ(Row("4", "EGR_Date || ''"), "2023-05-16");

  // An ID that names no row opens as a new one; "&Удалить" deletes the row and empties the ID.
  OnForm<TfmLocation>([&](TfmLocation& form) { Press(form, "bbDel"); });
  // The identifier is "4" again here. Deleting counts as a success, so Edit returns true and the
  // caller learns of it from the emptied identifier.
  ASSERT_TRUE(Edit(id));
  EXPECT_EQ(id, "");
  EXPECT_EQ(Column("Select Count(*) As N From Locations Where ID = 4", "N"), "0");
  OnForm<TfmLocation>([&](TfmLocation& form) {
    shown = std::to_string(Enabled(form, "bbDel"));
    Press(form, "bbOk");
  });
  id = "4";
  ASSERT_TRUE(Edit(id));
  // Delete is disabled although an identifier was passed, since no row answers to it. Saving then
  // gives the address a new identifier and the first region in use, 50.
  EXPECT_EQ(shown, "0");
  EXPECT_NE(id, "4");
  EXPECT_EQ(Row(id, "Region"), "50");
}

TEST_F(LocationEditTest, TheVersionDecidesThePartsShownAndHiddenPartsAreSavedEmpty) {
  // The parts by version, as the register's schemas describe addresses (ordinals 0 to 20).
  struct TPartVersions {
    const char* control;
    std::vector<int> versions;
  };
  auto range = [](int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  };
  // Two parts of the table use this for a single gap at 19, the others for a gap at 0.
  auto allBut = [&](int excluded) {
    std::vector<int> v = range(0, 20);
    v.erase(std::find(v.begin(), v.end(), excluded));
    return v;
  };
  const TPartVersions table[] = {
      {"pnAddrOrLocation", {1, 2, 4, 5, 8, 9, 10, 11, 13, 14, 16, 17, 18}},
      {"pnRF", range(7, 18)},
      {"pnUrbanDistrict", allBut(19)},
      {"pnSovietVillage", allBut(19)},
      {"pnPlanningElement", range(7, 12)},
      {"pnStreet", allBut(0)},
      {"pnLevel", allBut(0)},
      {"pnApart", allBut(0)},
      {"pnOther", allBut(0)},
      {"tsNote", {1, 2, 6, 8, 9, 10, 11, 13, 14, 16, 17, 18}},
      {"tsDoc", {2, 5, 9, 14, 17}},
      {"pnLastDate", {8, 9, 11, 13, 14, 16, 17, 18}},
      {"pnDistrict", range(0, 20)},
      {"pnCity", range(0, 20)},
      {"pnLocality", range(0, 20)},
  };
  // The row has a value for each part that can be hidden, so that a column saved empty shows up as
  // a change.
  Exec(con,
       "Insert Into Locations (ID, Is_Address, RussianFederation, Region, Urban_District_Name, SovietVillage_Name, "
       "PlanningElement_Name, Street_Name, Level1_Value, Apartment_Value, NumberRoom, Other, Note_Value, EGR_Date, "
       "Document_ID, District_Name) Values (1, 0, 'РФ', '50', 'Гр', 'Сс', 'Эл', 'Ул', '1', '2', '3', 'Ин', 'Оп', "
       "'2023-05-16', 77, 'Рн')");
  const std::string columns =
      "Is_Address || '/' || RussianFederation || '/' || Urban_District_Name || SovietVillage_Name || '/' || "
      "PlanningElement_Name || '/' || Street_Name || Level1_Value || Apartment_Value || NumberRoom || Other || '/' || "
      "Note_Value || '/' || Nz(EGR_Date, '-') || '/' || Nz(Document_ID, '-') || '/' || District_Name";
  // Mismatches are gathered over the 21 versions and reported together, which shows the whole
  // pattern of a wrong table entry in one run.
  std::vector<std::string> failures;
  for (int version = 0; version <= 20; ++version) {
    OnForm<TfmLocation>([&](TfmLocation& form) {
      auto* tabs = form.findChild<QTabWidget*>("pcOtherNote");
      for (const TPartVersions& part : table) {
        const bool expected = std::find(part.versions.begin(), part.versions.end(), version) != part.versions.end();
        QWidget* control = form.findChild<QWidget*>(part.control);
        // indexOf gives -1 for a widget that is not a page, which separates tabs from panels. A
        // page's visibility is asked of the tab widget. For a panel isHidden() is used, since
        // isVisible() would also be false merely because a parent is not on screen.
        const int tab = tabs->indexOf(control);
        const bool shown = tab >= 0 ? tabs->isTabVisible(tab) : !control->isHidden();
        if (shown != expected) failures.push_back(std::to_string(version) + " " + part.control);
      }
      if (version == 17 || version == 0) {
        ui::SaveFormPicture(form, zdtest::PicturePath("location_edit_v" + std::to_string(version) + ".png"));
      }
      Press(form, "bbOk");
    });
    std::string id = "1";
    ASSERT_TRUE(Edit(id, static_cast<TAddressVersion>(version)));
    if (version == 0) {
      // Version 0 lets through only the district and the urban and rural parts. The hidden texts
      // are saved empty and the hidden date and document as nulls. Is_Address turns from 0 into 1,
      // the value saved whenever its choice is hidden, as version 19 shows too.
      EXPECT_EQ(Row(id, columns), "1//ГрСс////-/-/Рн");
    } else if (version == 19) {
      EXPECT_EQ(Row(id, columns), "1////Ул123Ин//-/-/Рн");
    } else if (version == 17) {
      // Version 17 shows nearly everything, so the row comes back unchanged but for the planning
      // element, whose panel is limited to versions 7 to 12.
      EXPECT_EQ(Row(id, columns), "0/РФ/ГрСс//Ул123Ин/Оп/2023-05-16/77/Рн");
    }
    // Each version starts again from the full row.
    Exec(con, "Update Locations Set Is_Address = 0, RussianFederation = 'РФ', Urban_District_Name = 'Гр', "
              "SovietVillage_Name = 'Сс', PlanningElement_Name = 'Эл', Street_Name = 'Ул', Level1_Value = '1', "
              "Apartment_Value = '2', NumberRoom = '3', Other = 'Ин', Note_Value = 'Оп', EGR_Date = '2023-05-16', "
              "Document_ID = 77 Where ID = 1");
  }
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST_F(LocationEditTest, LongDescriptionsAreCutThenTrimmedAndAHiddenPlanningElementGoesIntoTheOther) {
  // Shows the order of the two steps. With a cut at 2500 characters, the leading space, the 2498
  // letters and one more space remain, and trimming leaves 2498. Trimming first would keep two
  // spaces at the end and save 2500. The note works the same way: 3999 letters and a space fill
  // 4000, and 3999 are saved.
  const QString other = " " + QString(2498, QChar(0x44F)) + "  хвост";
  const QString note = QString(3999, QChar(0x44F)) + " " + QString(6000, 'x');
  std::string otherAfterPick, otherAfterSecondPick;
  Exec(con, "Insert Into Locations (ID, Region, Code_FIAS) Values (2, '50', 'a1e4a2bc-7b6b-41a7-9b2e-3f1ebf4b4a3d')");
  // The fixture's region has no planning-structure element: one is added under the city.
  {
    // The braces end the connection's life before the editor opens the same database file.
    auto fias = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "КЛАДР/ФИАС_50.mdb");
    fias->Execute(
        "Insert Into ADDR_OBJ (Id, AddrGuid, AddrLevel, AddrName, AddrType) Values (1007, "
        "'b7000000-0000-4000-8000-000000000007', 7, 'Западный', 'мкр.');"
        "Insert Into MUN_HIERARCHY (Id, Parent_Id) Values (1007, 1003);");
  }
  OnForm<TfmLocation>([&](TfmLocation& form) {
    form.findChild<QPlainTextEdit*>("mmOther")->setPlainText("у реки");
    Pick(1007);
    Press(form, "bbFias7Spr");
    otherAfterPick = Text(form, "mmOther");
    // Picking the city again empties the levels below it, so the element has to be picked a second
    // time. The text must not get "мкр. Западный" twice.
    Pick(1003);
    Press(form, "bbCitySpr");
    Pick(1007);
    Press(form, "bbFias7Spr");
    otherAfterSecondPick = Text(form, "mmOther");
    form.findChild<QPlainTextEdit*>("mmOther")->setPlainText(other);
    form.findChild<QPlainTextEdit*>("mmNote")->setPlainText(note);
    Press(form, "bbOk");
  });
  std::string id = "2";
  ASSERT_TRUE(Edit(id));
  EXPECT_EQ(otherAfterPick, "у реки, мкр. Западный");
  EXPECT_EQ(otherAfterSecondPick, "у реки, мкр. Западный");
  // The letters take two bytes each in UTF-8, so these lengths hold only if both the cut and the
  // query count characters.
  EXPECT_EQ(Row(id, "Length(Other) || '/' || Length(Note_Value)"), "2498/3999");
}

TEST_F(LocationEditTest, ClearingAndTheDivisionSwitchRebuildTheChain) {
  // In the administrative division the city lies in a district of level 2.
  {
    // Only the administrative hierarchy is changed: the city now hangs on district 1005 at level
    // 2. In the municipal one it stays under 1002 at level 3, so the two divisions give different
    // districts for the same GUID.
    auto fias = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "КЛАДР/ФИАС_50.mdb");
    fias->Execute(
        "Insert Into ADDR_OBJ (Id, AddrGuid, AddrLevel, AddrName, AddrType) Values (1005, "
        "'b5000000-0000-4000-8000-000000000005', 2, 'Одинцовский', 'р-н');"
        "Update ADM_HIERARCHY Set Parent_Id = 1005 Where Id = 1003;"
        "Insert Into ADM_HIERARCHY (Id, Parent_Id) Values (1005, 1001);");
  }
  Exec(con, "Insert Into Locations (ID, Region, Code_FIAS, Urban_District_Name, RussianFederation) Values (3, '50', "
            "'f3d0b1a6-35c5-4b2f-8b6e-6c1f0d8a1e11', 'Центральный', 'Российская Федерация')");
  std::string administrative, municipal, cleared, extra;
  OnForm<TfmLocation>([&](TfmLocation& form) {
    // The switch keeps the chosen object and works out its ancestors anew. The row was stored
    // without district or street, so the texts read next come from the rebuilt chain.
    Division(form, 1);
    // The bbFias3 group serves both divisions: its label changes, and in the administrative one it
    // shows the district of level 2.
    administrative = Text(form, "llFias3") + "|" + Text(form, "edFias3") + "|" + Text(form, "llDistrict") + "|" +
                     Text(form, "edDistrict") + " " + Text(form, "cbDistrictType") + "|" + Text(form, "edStreet");
    Division(form, 0);
    municipal = Text(form, "llFias3") + "|" + Text(form, "edDistrict") + " " + Text(form, "cbDistrictType");
    // Clearing the district takes the levels below it along, on the register page and among the
    // parts. The region above stays, and so does the urban district, which does not come from the
    // register.
    Press(form, "bbFias3Del");
    cleared = Text(form, "edFias1") + "|" + Text(form, "edFias3") + "|" + Text(form, "edFias5") + "|" +
              Text(form, "edStreet") + "|" + Text(form, "edCity") + "|" + Text(form, "edUrbanDistrict");
    Press(form, "bbRFDel");
    Press(form, "bbUrbanDistrictDel");
    extra = Text(form, "cbRF") + "|" + Text(form, "edUrbanDistrict") + "|" + Text(form, "edFias1");
    Press(form, "bbOk");
  });
  std::string id = "3";
  ASSERT_TRUE(Edit(id));
  EXPECT_EQ(administrative, "Административный район|Одинцовский р-н|Административный район|Одинцовский р-н|Московская");
  EXPECT_EQ(municipal, "Муниципальный район|Одинцовский г.о.");
  EXPECT_EQ(cleared, "Московская обл.| | |||Центральный");
  EXPECT_EQ(extra, "||Московская обл.");
  // With the lower levels gone the region is the deepest item left, so its GUID replaces the
  // street's code.
  EXPECT_EQ(Row(id, "Address_Kind || '/' || Nz(Code_FIAS, '-') || '/' || Region"),
            "0/29251dcf-00a1-4e34-98d4-5c47484a36d4/50");
}

TEST_F(LocationEditTest, AMissingRegionDatabaseIsReportedAndAnotherRegionCanBePicked) {
  // Region 26 sorts before 50 and so becomes the first region in use, the one a new address opens
  // with. No database file exists for it.
  spr->Execute("Update dRegionsRF Set Used = -1, Id_Fias = '2600' Where ID = '26'");
  bool okBefore = true, okAfter = false;
  std::string regions;
  OnForm<TfmLocation>([&](TfmLocation& form) {
    okBefore = Enabled(form, "bbOk");
    answers.Next([&](QDialog& d) {
      auto& picker = dynamic_cast<reference::TfmSprSelect&>(d);
      regions = zdtest::JoinedColumn(picker.Query(), "ID");
      // The picker is searched by the register's identifier, kept as text, because region rows
      // have their own ID such as "50".
      ASSERT_TRUE(picker.Query().Locate("ID_Fias", db::TValue(std::string("1001"))));
      picker.OkButton().click();
    });
    Press(form, "bbFias1Spr");
    okAfter = Enabled(form, "bbOk");
    Press(form, "bbOk");
  });
  std::string id;
  ASSERT_TRUE(Edit(id));
  EXPECT_FALSE(okBefore);
  EXPECT_TRUE(okAfter);
  // The picker offers the regions in use whether or not they have a database, so 26 is listed and
  // 78 is not.
  EXPECT_EQ(regions, "26|50|77");
  ASSERT_GE(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Файл справочника ФИАС для региона \"26\" не найден.");
  EXPECT_EQ(Row(id, "Region"), "50");

  // A stored row of that region keeps showing its parts; nothing can be saved without a region.
  Exec(con, "Insert Into Locations (ID, Region, Street_Name, Code_FIAS) Values (6, '26', 'Ленина', "
            "'c0ffee00-1234-4abc-8def-0123456789ab')");
  std::string street;
  OnForm<TfmLocation>([&](TfmLocation& form) {
    street = Text(form, "edStreet") + "|" + Text(form, "edGuid") + "|" + Text(form, "edFias1");
    okBefore = Enabled(form, "bbOk");
    Press(form, "bbCancel");
  });
  id = "6";
  EXPECT_FALSE(Edit(id));
  // The parts and the GUID come from the row and need no database. The region field is fully
  // empty, unlike the blank shown for an empty level under a connected region.
  EXPECT_EQ(street, "Ленина|c0ffee00-1234-4abc-8def-0123456789ab|");
  EXPECT_FALSE(okBefore);
  // The recorder lives as long as the fixture, so the boxes of both openings add up. Index 2 is
  // the first box of the second opening and repeats the message of index 0.
  ASSERT_EQ(boxes.Boxes().size(), 4u);
  EXPECT_EQ(boxes.Boxes()[2].text, "Файл справочника ФИАС для региона \"26\" не найден.");
  EXPECT_EQ(boxes.Boxes()[3].caption, "Ошибка");
}

TEST_F(LocationEditTest, AnotherRegionEmptiesTheLevelsBelowItAndKeepsTheTypedParts) {
  // Region 77 gets a full copy of region 50's database, and the block below adds a region object
  // 7700 of its own to it. Without that row there would be no name or GUID to show after the
  // switch.
  std::filesystem::copy_file(folder.Path() + "КЛАДР/ФИАС_50.mdb", folder.Path() + "КЛАДР/ФИАС_77.mdb");
  {
    auto fias = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "КЛАДР/ФИАС_77.mdb");
    fias->Execute(
        "Insert Into ADDR_OBJ (Id, AddrGuid, AddrLevel, AddrName, AddrType) Values (7700, "
        "'0c5b2444-70a0-4932-980c-b4dc0d3f02b5', 1, 'Москва', 'г.');"
        "Insert Into MUN_HIERARCHY (Id, Parent_Id) Values (7700, 0);");
  }
  std::string before, after;
  OnForm<TfmLocation>([&](TfmLocation& form) {
    // bbDistrictSpr stands beside the parts and bbFias3Spr on the register page, and both pick the
    // same level. The street then shows in edStreet and in edFias8.
    Pick(1002);
    Press(form, "bbDistrictSpr");
    Pick(1003);
    Press(form, "bbCitySpr");
    Pick(1004);
    Press(form, "bbStreetSpr");
    form.findChild<QLineEdit*>("edUrbanDistrict")->setText("Центральный");
    form.findChild<QPlainTextEdit*>("mmOther")->setPlainText("у реки");
    form.findChild<QPlainTextEdit*>("mmNote")->setPlainText("примечание");
    before = Text(form, "edDistrict") + "|" + Text(form, "edStreet") + "|" + Text(form, "edFias8");
    // The new region is chosen on the open form, after the lower levels have been filled from
    // region 50's database.
    answers.Next([](QDialog& d) {
      auto& picker = dynamic_cast<reference::TfmSprSelect&>(d);
      ASSERT_TRUE(picker.Query().Locate("ID_Fias", db::TValue(std::string("7700"))));
      picker.OkButton().click();
    });
    Press(form, "bbFias1Spr");
    after = Text(form, "edFias1") + "|" + Text(form, "edFias3") + "|" + Text(form, "edFias8") + "|" +
            Text(form, "edDistrict") + "|" + Text(form, "edStreet") + "|" + Text(form, "edGuid") + "|" +
            Text(form, "cbRF") + "|" + Text(form, "edUrbanDistrict") + "|" + Text(form, "mmOther") + "|" +
            Text(form, "mmNote");
    Press(form, "bbOk");
  });
  std::string id;
  ASSERT_TRUE(Edit(id));
  EXPECT_EQ(before, "Одинцовский|Московская|ул. Московская");
  // Levels 3 and 8 turn blank and the district and street parts empty, since they named objects of
  // the old region. The GUID becomes the new region's, and the texts typed by hand are kept.
  EXPECT_EQ(after,
            "Москва г.| | |||0c5b2444-70a0-4932-980c-b4dc0d3f02b5|Российская Федерация|Центральный|у реки|примечание");
  EXPECT_EQ(Row(id, "Region || '/' || District_Name || '/' || Street_Name"), "77//");
}

// The address service's reply for an address of region 77.
constexpr const char* kMoscowStreet = R"({"addresses":[{"object_id":7705,
  "address_details":{"postal_code":"125009","oktmo":"45382000","okato":"45286585000"},
  "hierarchy":[
    {"object_type":"region","object_id":7700,"object_level_id":1,"object_guid":"0c5b2444-70a0-4932-980c-b4dc0d3f02b5","name":"Москва","type_short_name":"г."},
    {"object_type":"address_object","object_id":7705,"object_level_id":8,"object_guid":"b7050000-0000-4000-8000-000000000001","name":"Тверская","type_short_name":"ул."}]}]})";

TEST_F(LocationEditTest, AnAddressFoundInAnotherRegionConnectsThatRegionsDatabase) {
  // Region 77's database: a copy of the fixture with one more street under the city.
  std::filesystem::copy_file(folder.Path() + "КЛАДР/ФИАС_50.mdb", folder.Path() + "КЛАДР/ФИАС_77.mdb");
  {
    // The street hangs directly on 7700, the region named in the service's reply, so a street
    // picker opened after the search has it to offer. Region 50's database has no such row.
    auto fias = std::make_shared<db::TConnection>("Data Source=" + folder.Path() + "КЛАДР/ФИАС_77.mdb");
    fias->Execute(
        "Insert Into ADDR_OBJ (Id, AddrGuid, AddrLevel, AddrName, AddrType) Values (7706, "
        "'b7060000-0000-4000-8000-000000000001', 8, 'Арбат', 'ул.');"
        "Insert Into MUN_HIERARCHY (Id, Parent_Id) Values (7706, 7700);");
  }
  zdtest::TLocalHttpServer server;
  // A service search takes two requests: the hints fill the list, and the chosen hint's object_id
  // then fetches the whole address with its hierarchy.
  server.SetPathReply("/api/spas/v2.0/GetAddressHint", 200,
                      R"({"hints":[{"full_name":"г. Москва, ул. Тверская","object_id":7705}]})");
  server.SetPathReply("/api/spas/v2.0/GetAddressItemById", 200, kMoscowStreet);
  auto search = [this] {
    // Row 0 is made current before OK, so the hint's identifier 7705 is the one taken. The lambda
    // is called again for the second form, since an answer is used up by one dialog.
    answers.Next([](QDialog& d) {
      auto& window = dynamic_cast<TfmFiasSearch&>(d);
      window.edAddr->setText("Тверская");
      window.bbSearchClick(3);
      window.lbAddr->setCurrentRow(0);
      window.bbOk->click();
    });
  };
  std::string found;
  std::vector<std::string> streets;
  OnForm<TfmLocation>([&](TfmLocation& form) {
    // The address must be set before the search window sends its request, and each opened form has
    // its own TFias, so the second form sets it again.
    form.Fias().SetServiceUrl(server.Url(""));
    search();
    Press(form, "bbFiasSearch");
    found = Text(form, "edFias1") + "|" + Text(form, "edStreet") + " " + Text(form, "cbStreetType") + "|" +
            Text(form, "edPostal");
    // Finding "Арбат" alone in the picker proves that the local connection has moved to region 77:
    // the reply contains only "Тверская".
    Pick(7706, &streets);
    Press(form, "bbStreetSpr");
    Press(form, "bbOk");
  });
  std::string id;
  ASSERT_TRUE(Edit(id));
  EXPECT_EQ(found, "Москва г.|Тверская ул.|125009");
  EXPECT_EQ(streets, std::vector<std::string>{"Арбат"});
  // The later local pick replaces the street found by the service, and the region saved is that of
  // the found address, not the one the form opened with.
  EXPECT_EQ(Row(id, "Region || '/' || Street_Name || '/' || Code_FIAS"), "77/Арбат/b7060000-0000-4000-8000-000000000001");
  EXPECT_TRUE(boxes.Boxes().empty());
  const auto requests = server.Requests();
  // Picking the street is answered by the database, so the count stays at the two requests of the
  // search.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].headers.at("accept"), "application/json");

  // A region without a database gets the connector's message.
  spr->Execute("Update dRegionsRF Set Id_Fias = '7700' Where ID = '78'; "
               "Update dRegionsRF Set Id_Fias = Null Where ID = '77'");
  // The reply still names object 7700, which now belongs to region 78. That region is found
  // although it is not in use, and its missing file leads to the message.
  OnForm<TfmLocation>([&](TfmLocation& form) {
    form.Fias().SetServiceUrl(server.Url(""));
    search();
    Press(form, "bbFiasSearch");
    Press(form, "bbCancel");
  });
  EXPECT_FALSE(Edit(id));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Файл справочника ФИАС для региона \"78\" не найден.");
}

}  // namespace
}  // namespace zemdesk
