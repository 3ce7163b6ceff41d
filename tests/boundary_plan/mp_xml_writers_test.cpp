// The writers of the exchange file one at a time, over the sample project and small tables of
// the test's own in the embedded GIS: points, contours, addresses, the engineer's checks and
// the attachments' names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundary_plan/mp_xml_fixture.h"
#include "support/message_boxes.h"

namespace {

using zemdesk::xml::TXmlNode;

// The ordinates below a node: "Tag X Y [PointPref] [NumGeopoint] [DeltaGeopoint]", units in brackets.
std::string Summary(const TXmlNode& node) {
  // Flattens the ordinates in the order written and puts the contents of each SpelementUnit in
  // brackets through a second call. An ordinate outside a unit therefore stands without brackets,
  // which is how the cases tell the removed contour of a parcel from that of a part.
  std::string out;
  for (TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
    if (!out.empty()) out += " ";
    const std::string name = child.NodeName();
    if (name == "SpelementUnit") {
      out += "[" + Summary(child) + "]";
      continue;
    }
    out += name + " " + child.GetAttribute("X") + " " + child.GetAttribute("Y");
    for (const char* a : {"PointPref", "NumGeopoint", "DeltaGeopoint"}) {
      // An absent attribute leaves no trace, so a point numbered "7" reads "OldOrdinate 21.00
      // 11.00 7", without the "н" of a new point and without an error value.
      if (child.HasAttribute(a)) out += " " + child.GetAttribute(a);
    }
  }
  return out;
}

// Gives the names in document order, with nothing filtered out, so a comparison checks both which
// children exist and their sequence.
std::vector<std::string> ChildNames(const TXmlNode& node) {
  std::vector<std::string> names;
  for (TXmlNode child = node.FirstChild(); child; child = child.NextSibling()) names.push_back(child.NodeName());
  return names;
}

class MPXmlWritersTest : public zdtest::MPXmlSampleTest {};

// One point per case, with different old and new places, shows which of them the statuses let
// through. X and Y are crossed in the file: x = 10, y = 20 is written as "20.00 10.00".
TEST_F(MPXmlWritersTest, APointKeepsItsCoordinatesByTheStatusesOfThePointParcelAndContour) {
  struct TCase {
    const char* point;
    const char* number;
    const char* type;
    const char* parcel;
    const char* contour;
    bool multi;
    double mt, x, y, xOld, yOld;
    const char* expected;
  };
  // A "удал" point keeps only its old place, a "уточн" one both. A "удал" contour of type "ЗУ"
  // writes the old place without a unit, the same contour of type "ЧУ" within one. With contour
  // "образ" in a "уточн" parcel, multi decides between Ordinate and NewOrdinate. The last row,
  // with all coordinates zero, writes nothing.
  const TCase cases[] = {
      {"образ", "н5", "ЗУ", "образ", "образ", false, 0.1, 10, 20, 0, 0, "[Ordinate 20.00 10.00 н 5 0.10]"},
      {"образ", "н5", "ЗУ", "образ", "образ", false, 0.1, 10, 20, 11, 21, "[Ordinate 20.00 10.00 н 5 0.10]"},
      {"удал", "7", "ЗУ", "уточн", "учтен", false, 0.1, 10, 20, 11, 21, "[OldOrdinate 21.00 11.00 7]"},
      {"уточн", "8", "ЗУ", "уточн", "учтен", false, 0.1, 10, 20, 11, 21,
       "[OldOrdinate 21.00 11.00 8 NewOrdinate 20.00 10.00 8 0.10]"},
      {"учтен", "9", "ЗУ", "уточн", "удал", false, 0.1, 10, 20, 11, 21, "OldOrdinate 21.00 11.00 9"},
      {"учтен", "9", "ЧУ", "уточн", "удал", false, 0.1, 10, 20, 11, 21, "[OldOrdinate 21.00 11.00 9]"},
      {"образ", "н3", "ЧУ", "уточн", "учтен", false, 0.1, 10, 20, 11, 21, "[NewOrdinate 20.00 10.00 н 3 0.10]"},
      {"учтен", "4", "ЗУ", "уточн", "образ", true, 0.1, 10, 20, 11, 21, "[Ordinate 20.00 10.00 4 0.10]"},
      {"учтен", "4", "ЗУ", "уточн", "образ", false, 0.1, 10, 20, 11, 21, "[NewOrdinate 20.00 10.00 4 0.10]"},
      // The register takes no new position without its error: written as it is, and reported.
      {"образ", "12", "ЗУ", "образ", "образ", false, 0, 10, 20, 0, 0, "[Ordinate 20.00 10.00 12 0.00]"},
      {"образ", "н1", "ЗУ", "образ", "образ", false, 0.1, 0, 0, 0, 0, ""},
  };
  // The table carries the columns for fixing, formula and method too, although the cases leave
  // them unfilled.
  Do("Create Table pts (Статус_точки Char(10), Номер_точки Char(10), Mt Float, Закрепление Char(20), "
     "Формула_погрешности Char(100), Метод_измерений Char(60), X Float, Y Float, Xст Float, Yст Float)");
  for (const TCase& c : cases) {
    Do(
        zemdesk::text::Format("Insert Into pts (Статус_точки, Номер_точки, Mt, X, Y, Xст, Yст) Values (\"%s\", \"%s\", "
                              "%s, %s, %s, %s, %s)",
                              {c.point, c.number, std::to_string(c.mt), std::to_string(c.x), std::to_string(c.y),
                               std::to_string(c.xOld), std::to_string(c.yOld)}));
  }
  // Stands outside the loop on purpose: the single box asserted at the end is counted over all the
  // rows, so a complaint about any other point fails the test as well.
  zdtest::TMessageBoxRecorder boxes;
  int row = 0;
  for (const TCase& c : cases) {
    // Raised before the fetch because GIS records are numbered from 1; record n is then the case
    // inserted n-th.
    ++row;
    form_->MI->Fetch("pts", zemdesk::fdRec, row);
    // Each point gets a SpatialElement of its own, so Summary sees the output of one call only.
    const TXmlNode spatial = form_->Add(Root(), "SpatialElement");
    form_->WriteSpelementUnit(spatial, "pts", c.type, c.parcel, c.contour, c.multi);
    EXPECT_EQ(Summary(spatial), c.expected) << "row " << row;
  }
  // The one point without Mt is reported once, with its number.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Не указано значение Mt у точки 12.\r\nУкажите значение Mt для всех точек участка.");
  // The refusal over Mt shows in two ways, the box and the flag, while the ordinate is written all
  // the same with 0.00.
  EXPECT_FALSE(form_->CheckOK);
}

// For "ЗУ" a second contour, or a single one numbered 2, is enough to give a Contours element.
// "ЗУС" goes by the contour type in these cases: two "учтен" contours give none, one "образ"
// contour does.
TEST_F(MPXmlWritersTest, AParcelIsMultiContourWithSeveralContoursOrALaterContourNumber) {
  struct TCase {
    const char* type;
    std::vector<std::pair<const char*, const char*>> contours;  // number, contour type
    bool multi;
  };
  const TCase cases[] = {
      {"ЗУ", {{"1", "образ"}}, false},
      {"ЗУ", {{"2", "образ"}}, true},
      {"ЗУ", {{"1", "образ"}, {"2", "учтен"}}, true},
      {"ЗУС", {{"1", "учтен"}, {"2", "учтен"}}, false},
      {"ЗУС", {{"1", "образ"}}, true},
  };
  int table = 0;
  for (const TCase& c : cases) {
    // A table name per case, cnt1, cnt2 and so on, lets the tables of earlier cases stay open
    // without a clash.
    const std::string name = "cnt" + std::to_string(++table);
    Do("Create Table " + name +
       " (ID_участка Char(20), Квартал Char(40), Номер_участка Char(40), Номер_контура Char(5), "
       "Тип_контура Char(10), Система_координат Char(20), Mt Float)");
    // A table takes objects only after it is made mappable, so this has to come before the Insert
    // that fills obj. The bounds must hold the 10 m squares drawn below.
    Do("Create Map For " + name + " CoordSys NonEarth Units \"m\" Bounds (0, 0) (1000, 1000)");
    Do("Dim r As Object");
    for (const auto& [number, kind] : c.contours) {
      // One ring of four nodes, the same for each contour: the test turns on numbers and types,
      // not on shape. The Insert reads the region from the variable r by its bare name.
      Do("Create Region Into Variable r 1 4 (0, 0) (10, 0) (10, 10) (0, 10)");
      Do(
          zemdesk::text::Format("Insert Into %s (ID_участка, Квартал, Номер_участка, Номер_контура, Тип_контура, "
                                "Система_координат, Mt, obj) Values (\"x\", \"26:05:060402\", \"ЗУ9\", \"%s\", \"%s\", "
                                "\"26.1\", 0.1, r)",
                                {name, number, kind}));
    }
    // The next case declares r again, so the name must be free by then.
    Do("Undim r");
    const TXmlNode parcel = form_->Add(Root(), "NewParcel");
    form_->WriteContours(parcel, name, c.type, "учтен", true, false, false);
    // The first child alone tells the two forms apart. A parcel without children counts as not
    // multi-contour, since the left side is then false before the name is asked for.
    EXPECT_EQ(parcel.FirstChild() && parcel.FirstChild().NodeName() == "Contours", c.multi) << name;
  }
}

// The row mixes valid parts with three faults: a FIAS code that is not one, a postal code of five
// digits and a locality without a type. The faulty parts are reported and still appear among the
// written elements.
TEST_F(MPXmlWritersTest, TheAddressWritesItsPartsInOrderAndReportsWhatIsWrong) {
  Exec(
      "Insert Into Locations (Is_Address, RussianFederation, Region, District_Name, District_Type, Locality_Name, "
      "Level1_Value, Level1_Type, Code_FIAS, Postal_Code, Note_Value) Values (1, '', '26', 'Труновский', 'р-н', "
      "'Донское', '5', 'д.', 'not-a-code', '35617', 'у реки')");
  const std::string id = Value("Select Max(ID) From Locations");
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode address = form_->WriteAddress(Root(), id, "участка \"ЗУ9\"");
  // Parts with empty columns, such as the city and the street, give no element at all, and the
  // rest keep the order of the file.
  EXPECT_EQ(ChildNames(address), (std::vector<std::string>{"FIAS", "PostalCode", "RussianFederation", "Region",
                                                           "District", "Locality", "Level1", "Note"}));
  // The column is empty in the row, so this text is the writer's default.
  EXPECT_EQ(address.SelectSingleNode("RussianFederation").Text(), "Российская Федерация");
  EXPECT_EQ(address.GetAttribute("AddressOrLocation"), "1");
  EXPECT_EQ(address.SelectSingleNode("Level1").GetAttribute("Value"), "5");
  std::vector<std::string> texts;
  for (const auto& box : boxes.Boxes()) texts.push_back(box.text);
  // The boxes are compared as a sequence, which also fixes the order of the checks: FIAS, postal
  // code, then the address elements.
  EXPECT_EQ(texts, (std::vector<std::string>{"Неправильный код ФИАС в адресе: \"not-a-code\".",
                                             "Неправильный почтовый индекс в адресе: \"35617\".",
                                             "Не указан тип адресного элемента \"Донское\"."}));
  EXPECT_FALSE(form_->CheckOK);
}

// An empty location ID is the case of a parcel with no address row. The writer reports it once,
// with the caller's wording of the parcel, and still returns an element with the country and
// region.
TEST_F(MPXmlWritersTest, AnAddressOfAParcelWithoutLocationIsReportedAndStillWritten) {
  zdtest::TMessageBoxRecorder boxes;
  const TXmlNode address = form_->WriteAddress(Root(), "", "участка \"ЗУ9\"");
  EXPECT_EQ(ChildNames(address), (std::vector<std::string>{"RussianFederation", "Region"}));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Адрес (описание местоположения) участка \"ЗУ9\" не указан.");
}

// Each case spoils or changes one column of a title row that otherwise passes, so the single box
// can only come from that column.
TEST_F(MPXmlWritersTest, TheEngineersFieldsAreCheckedOneByOne) {
  struct TCase {
    const char* column;
    const char* value;
    const char* message;  // empty: the check passes
  };
  // A number with dashes is refused even though it holds 11 digits, while an address standing
  // after other words is accepted. An empty e-mail or register number is reported, but the ОГРНИП
  // may stay empty, as it does in the row the other cases start from.
  const TCase cases[] = {
      {"КИ_СНИЛС", "12345678901", ""},
      {"КИ_СНИЛС", "123456789",
       "Неправильный СНИЛС кадастрового инженера: \"123456789\"\r\n\r\nСНИЛС должен состоять из 11 цифр (только цифры "
       "без пробелов и дефисов)."},
      {"КИ_СНИЛС", "123-456-789 01",
       "Неправильный СНИЛС кадастрового инженера: \"123-456-789 01\"\r\n\r\nСНИЛС должен состоять из 11 цифр (только "
       "цифры без пробелов и дефисов)."},
      {"КИ_ОГРНИП", "312345678901234", ""},
      {"КИ_ОГРНИП", "31234567890123",
       "Неправильный ОГРНИП кадастрового инженера: \"31234567890123\"\r\n\r\nОГРНИП должен состоять из 15 цифр, первая "
       "цифра 3."},
      {"КИ_EMail", "engineer.example.ru",
       "Неправильный адрес электронной почты кадастрового инженера: \"engineer.example.ru\"."},
      {"КИ_EMail", "Пишите: kadastr@mail.ru", ""},
      {"КИ_EMail", "", "Не указан адрес электронной почты кадастрового инженера."},
      {"КИ_СРО_Номер", "",
       "Не указан уникальный реестрвый номер в реестре саморегулируемой организации кадастровых инженеров."},
  };
  for (const TCase& c : cases) {
    // Puts back valid values in all four columns first, so the fault of the former case does not
    // carry over into this one.
    Exec("Update Титульный Set КИ_СНИЛС = '12345678901', КИ_ОГРНИП = '', КИ_EMail = 'ki@example.ru', "
         "КИ_СРО_Номер = '000123'");
    Exec(std::string("Update Титульный Set ") + c.column + " = '" + c.value + "'");
    // The writer reads through this open table; closing and opening it makes the row changed by
    // SQL the one it sees.
    form_->tabMP->Close();
    form_->tabMP->Open();
    // The flag must start true in each case, because a failed check leaves it false.
    form_->CheckOK = true;
    zdtest::TMessageBoxRecorder boxes;
    form_->WriteContractor(form_->Add(Root(), "GeneralCadastralWorks"));
    const std::string expected = c.message;
    EXPECT_EQ(form_->CheckOK, expected.empty()) << c.column << " " << c.value;
    // Asserted, not merely expected, because the text of the first box is read right after it.
    ASSERT_EQ(boxes.Boxes().size(), expected.empty() ? 0u : 1u) << c.column << " " << c.value;
    if (!expected.empty()) {
      EXPECT_EQ(boxes.Boxes()[0].text, expected);
    }
  }
}

// Names are made unique over two writers and several sources, and each written file must exist, be
// named by an AppliedFile element and be listed for signing.
TEST_F(MPXmlWritersTest, EveryAttachmentGetsItsOwnSafeUniqueNameAndElement) {
  form_->MP_IMAGES_DIR = "AppliedFiles\\";
  Exec("Delete From Basic_Documents");
  Exec("Insert Into Diagram_Parcels (File_Name, File_Kind, File_Obj) Values ('Лист 1.pdf', 'PDF', X'2550')");
  Exec("Insert Into Diagram_Parcels (File_Name, File_Kind, File_Obj) Values ('Лист 2.pdf', 'PDF', X'2550')");
  // This row has no file contents, so it must be reported by its name and must produce neither a
  // file nor an element.
  Exec("Insert Into Diagram_Parcels (File_Name, File_Kind) Values ('Лист 3.pdf', 'PDF')");
  // Three documents end up wanting the same name. The third also carries a path, which must be cut
  // away: the result is "скан_3.pdf" in the output folder, not a file two levels above it.
  for (const char* name : {"скан.pdf", "скан.pdf", "../../скан.pdf"}) {
    Exec(std::string("Insert Into Documents (Code_Document, NameDoc, Number, DateDoc, AppliedFile, AppliedFile_Type, "
                     "AppliedFile_Name) Values ('558203000000', 'Выписка', '1', '2024-03-10', X'2550', 'PDF', '") +
         name + "')");
    // Links the document inserted just before, found by the highest ID, and marks it as input data
    // so that WriteInputData picks it up.
    Exec("Insert Into Basic_Documents (Nn, IsInputData, Document_ID) Values (1, 1, (Select Max(ID) From Documents))");
  }
  // The query was open before these rows were inserted, so it is run again to bring them in.
  form_->qDocs->Close();
  form_->qDocs->Open();
  zdtest::TMessageBoxRecorder boxes;
  form_->WriteDiagramParcelsSubParcels(Root());
  const TXmlNode input = form_->Add(Root(), "InputData");
  form_->WriteInputData(input, Root());

  std::vector<std::string> named;
  const auto files = form_->xzu.SelectNodes("//AppliedFile");
  for (int i = 0; i < files.Length(); ++i) named.push_back(files.Item(i).GetAttribute("Name"));
  // Diagrams come first as they are written first. They are numbered under a common name and lose
  // their own, while documents keep theirs and gain a suffix from the second on.
  EXPECT_EQ(named, (std::vector<std::string>{"AppliedFiles\\DiagramParcelsSubParcels_1.PDF",
                                             "AppliedFiles\\DiagramParcelsSubParcels_2.PDF", "AppliedFiles\\скан.pdf",
                                             "AppliedFiles\\скан_2.pdf", "AppliedFiles\\скан_3.pdf"}));
  for (const std::string& name : named) {
    // The Name carries the folder prefix, but the files lie directly in the output directory, so
    // the prefix is taken off before looking there.
    EXPECT_TRUE(std::filesystem::exists(out_.Path() + name.substr(std::string("AppliedFiles\\").size()))) << name;
  }
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Нет образа файла \"Лист 3.pdf\".");
  // Two diagrams and three documents; the diagram without contents must not be queued.
  EXPECT_EQ(form_->SignFiles.size(), 5u);
}

// The state of a point's sign, centre and plate as an engineer types it is coded by the
// register's book whatever its form; a state the book does not know, or none, is reported with
// the point and the text.
TEST_F(MPXmlWritersTest, APointsStatesAreCodedByTheBookInAnyForm) {
  struct TCase {
    const char* outdoor;
    const char* center;
    const char* mark;
    const char* codes;    // of the three, "|" between them
    const char* message;  // the one box; empty: none
  };
  // Case, surrounding blanks and the gender ending make no difference, and a code typed as such is
  // kept. A state that is unknown or empty gives no NetworkPoints element, so only two codes are
  // left in the last two rows.
  const TCase cases[] = {
      {"сохранился", "Сохранился", "сохранилась", "627001000000|627001000000|627001000000", ""},
      {"утрачен", "УТРАЧЕНО", "не обнаружена", "627003000000|627003000000|627002000000", ""},
      {"627002000000", " сохранился ", "Утраченный", "627002000000|627001000000|627003000000", ""},
      {"сохранился", "сохранился", "разрушен (поврежден)", "627001000000|627001000000",
       "Состояние марки знака пункта \"ОМЗ-0058 (№ 82346)\" \"разрушен (поврежден)\" не найдено в справочнике состояний "
       "пунктов геодезической сети."},
      {"сохранился", "", "сохранилась", "627001000000|627001000000",
       "Не указано состояние центра знака пункта \"ОМЗ-0058 (№ 82346)\"."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.mark);
    // Changes one point of the sample and leaves the others alone; they have to pass without a box
    // for the counts below to hold.
    Do(zemdesk::text::Format("Update Геодезические_измерения Set Состояние_наружное_знака = \"%s\", "
                             "Состояние_центра_знака = \"%s\", Состояние_марки_знака = \"%s\" "
                             "Where Наименование_знака = \"ОМЗ-0058 (№ 82346)\"",
                             {c.outdoor, c.center, c.mark}));
    form_->CheckOK = true;
    zdtest::TMessageBoxRecorder boxes;
    const TXmlNode input = form_->Add(Root(), "InputData");
    form_->WriteGeodesicBases(input);
    // Picks the point by its name within this case's own InputData, since the writer puts out the
    // other points too.
    const TXmlNode point = input.SelectSingleNode("GeodesicBases/GeodesicBase[PName='ОМЗ-0058 (№ 82346)']/ConditionPoint");
    ASSERT_TRUE(point);
    std::string codes;
    // The star takes the code from whichever of the three parts holds it, in document order: sign,
    // centre, plate.
    const auto found = point.SelectNodes("*/NetworkPoints");
    for (int i = 0; i < found.Length(); ++i) codes += (i ? "|" : "") + found.Item(i).Text();
    EXPECT_EQ(codes, c.codes);
    const std::string expected = c.message;
    ASSERT_EQ(boxes.Boxes().size(), expected.empty() ? 0u : 1u);
    if (!expected.empty()) {
      EXPECT_EQ(boxes.Boxes()[0].text, expected);
    }
    // The flag must agree with the box: a state left uncoded has to fail the check, not merely
    // show a message.
    EXPECT_EQ(form_->CheckOK, expected.empty());
    // Each case writes a whole InputData, so it is taken out again to leave the root as the next
    // case expects it.
    Root().RemoveChild(input);
  }
}

}  // namespace
