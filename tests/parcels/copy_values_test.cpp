/*
 * Tests copying one parcel's values to other parcels picked in a dialog. The parcels on offer come
 * from the simulated map, while the values come from an open dataset standing on the source row.
 * CopyValues shows the list, the queued callback ticks items and confirms, and the project's
 * tables are then compared. The cases cover a plain field, a linked record, a whole row and a row
 * tied to a parcel by its ID.
 */
#include "parcels/copy_values.h"

#include <QPushButton>
#include <algorithm>

#include "documents_fixture.h"
#include "parcel_gis.h"
#include "platform/ui/controls.h"

namespace zemdesk::parcels {
namespace {

// The project's parcels: the source 26:1:ЗУ1, a parcel whose number holds a colon, a quote and an
// apostrophe, and 26:1:ЗУ3 with two objects.
class CopyValuesTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Exec(con, "Insert Into Locations (ID, Other) Values (10, 'у реки')");
    Exec(con, "Insert Into Информация_о_участках (ID, Квартал, Номер_участка, Note, Location_ID) Values "
              "(1, '26:1', 'ЗУ1', 'заметка', 10), (3, '26:1', 'ЗУ3', 'старая', Null), (4, '26:1', 'ЗУ3', 'вторая', Null)");
    mi = std::make_unique<TMapInfo>(&gis.automation, folder.Path());
    source = std::make_unique<db::TTable>(con, "Информация_о_участках");
    // The filter leaves the source parcel's row as the one record, so the table stands on it once
    // opened.
    source->SetFilter("ID = 1");
    source->SetFiltered(true);
    source->Open();
  }

  // Runs the dialog, ticking the items of these texts; returns the offered items.
  std::vector<std::string> Copy(const TCopySource& what, std::vector<std::string> tick) {
    std::vector<std::string> offered;
    // Capturing by reference is sound here because the callback runs inside CopyValues, before
    // this method returns.
    answers.Next([&](QDialog& d) {
      auto& list = dynamic_cast<TfmCopy&>(d).Parcels();
      for (int i = 0; i < list.count(); ++i) {
        offered.push_back(list.item(i)->text().toStdString());
        for (const std::string& t : tick) {
          if (list.item(i)->text().toStdString() == t) list.SetChecked(i, true);
        }
      }
      ui::SaveFormPicture(d, zdtest::PicturePath("copy_values.png"));
      d.findChild<QPushButton*>("bbCopy")->click();
    });
    CopyValues(*mi, nullptr, what, 100);
    return offered;
  }

  // The table name and the key 26:1 / ЗУ1 are fixed to match the row that source stands on. A
  // subTable is passed when the field is a link whose record must be copied too.
  TCopySource Item(std::vector<std::string> fields, std::string subTable = "") {
    return {TCopyKind::ckItem, source.get(), "Информация_о_участках", std::move(subTable), "26:1", "ЗУ1", std::move(fields), false};
  }

  // ЗУ3 is listed twice because it has two objects on the map. The parcel 26:10 / 1 has a quarter
  // that begins with the same characters as 26:1. The map object is declared before mi, which
  // holds a pointer into it, and so outlives it.
  TParcelGis gis{{"26:1", "ЗУ1"}, {"26:1", "ЗУ:2'\""}, {"26:1", "ЗУ3"}, {"26:1", "ЗУ3"}, {"26:10", "1"}};
  std::unique_ptr<TMapInfo> mi;
  std::unique_ptr<db::TTable> source;
};

TEST_F(CopyValuesTest, AValueGoesIntoEveryRowOfATickedParcelAndANewRowHoldsOnlyTheKeyAndTheValue) {
  auto offered = Copy(Item({"Note"}), {"26:1:ЗУ:2'\"", "26:1:ЗУ3"});
  // Sorted so that the check does not depend on the order of the list. The source parcel is not
  // offered, and ЗУ3 appears once despite its two objects.
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"26:10:1", "26:1:ЗУ3", "26:1:ЗУ:2'\""}));
  // Rows 3 and 4 both take the note. The quoted parcel had no row, so one is added with its number
  // intact, colon included, and without the source's location 10.
  EXPECT_EQ(Column("Select Квартал || '|' || Номер_участка || '|' || Note || '|' || Nz(Location_ID, '-') || '|' || "
                   "Nz(Вид_участка, '-') As R From Информация_о_участках Order By ID",
                   "R"),
            "26:1|ЗУ1|заметка|10|-|26:1|ЗУ3|заметка|-|-|26:1|ЗУ3|заметка|-|-|26:1|ЗУ:2'\"|заметка|-|-");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CopyValuesTest, ALinkedRecordIsClonedSoEveryParcelKeepsOneOfItsOwn) {
  Exec(con, "Insert Into Locations (ID, Other) Values (20, 'своё')");
  Exec(con, "Update Информация_о_участках Set Location_ID = 20 Where ID = 4");
  // Row 3 now shares record 10 with the source, the case in which writing into the linked record
  // would touch the source's own data.
  Exec(con, "Update Информация_о_участках Set Location_ID = 10 Where ID = 3");
  Copy(Item({"Location_ID"}, "Locations"), {"26:1:ЗУ3", "26:10:1"});
  // ЗУ3's first row shared the source's record and gets one of its own, its second keeps record
  // 20 with the contents overwritten; the new parcel gets a new one.
  EXPECT_EQ(Column("Select i.ID || '>' || l.ID || ':' || l.Other As R From Информация_о_участках i Join Locations l On "
                   "i.Location_ID = l.ID Order By i.ID",
                   "R"),
            "1>10:у реки|3>21:у реки|4>20:у реки|5>22:у реки");
}

TEST_F(CopyValuesTest, ARowIsAddedOnlyWhereNoEqualRowExists) {
  // ЗУ3 already has one row equal to the source in both listed fields and one that differs, while
  // 26:10:1 has none. The expected result is therefore a single added row.
  Exec(con, "Insert Into Объекты_образования (Квартал, Номер_участка, Кадастровый_номер, Описание) Values "
            "('26:1', 'ЗУ1', '26:1:7', 'исходный'), ('26:1', 'ЗУ3', '26:1:8', Null), ('26:1', 'ЗУ3', '26:1:7', 'исходный')");
  db::TTable prev(con, "Объекты_образования");
  prev.Open();
  Copy({TCopyKind::ckRow, &prev, "Объекты_образования", "", "26:1", "ЗУ1", {"Кадастровый_номер", "Описание"}, false},
       {"26:1:ЗУ3", "26:10:1"});
  EXPECT_EQ(Column("Select Номер_участка || ':' || Кадастровый_номер As R From Объекты_образования Order By ID", "R"),
            "ЗУ1:26:1:7|ЗУ3:26:1:8|ЗУ3:26:1:7|1:26:1:7");
}

TEST_F(CopyValuesTest, ARowByParcelIdGoesToANewInformationRowNeverUnderZero) {
  Exec(con, "Insert Into ObjectsRealty (Parcel_ID, Kind, Number) Values (1, '03', '26:1:55')");
  db::TQuery realty(con);
  realty.SetSQL("Select * From ObjectsRealty Where Parcel_ID = 1");
  realty.Open();
  // The last argument is true because ObjectsRealty refers to its parcel by Parcel_ID instead of
  // by quarter and number.
  Copy({TCopyKind::ckRow, &realty, "ObjectsRealty", "", "26:1", "ЗУ1", {"Kind", "Number"}, true}, {"26:10:1"});
  // The target has no information row, so one is made first. The highest ID is 4, so the new row
  // is 5, and the copied object points to it.
  EXPECT_EQ(Column("Select r.Parcel_ID || ':' || i.Квартал || ':' || i.Номер_участка || ':' || r.Number As R From "
                   "ObjectsRealty r Join Информация_о_участках i On r.Parcel_ID = i.ID Order By r.ID",
                   "R"),
            "1:26:1:ЗУ1:26:1:55|5:26:10:1:26:1:55");
  // Checked separately because the join above would drop a row whose Parcel_ID matches no parcel.
  EXPECT_EQ(Column("Select Count(*) As N From ObjectsRealty Where Parcel_ID = 0", "N"), "0");
}

TEST_F(CopyValuesTest, CancelWritesNothing) {
  // Every parcel is ticked before the dialog is dismissed, so an empty selection cannot explain
  // why nothing was written.
  answers.Next({{"sbCheckAll", "click"}}, false);
  CopyValues(*mi, nullptr, Item({"Note"}), 100);
  // The one match is the source row itself.
  EXPECT_EQ(Column("Select Count(*) As N From Информация_о_участках Where Note = 'заметка'", "N"), "1");
}

}  // namespace
}  // namespace zemdesk::parcels
