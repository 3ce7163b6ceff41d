// The parcel-scheme export on the sample project: the package it writes, checked against the
// register's schema by xmllint, and what each kind of bad or unusual data makes of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

#include "_common/xml.h"
#include "scheme_parcels_fixture.h"
#include "support/file_faults.h"
#include "support/scoped_env.h"

namespace {

namespace stdfs = std::filesystem;
using zemdesk::xml::TXmlDocument;
using zemdesk::xml::TXmlNode;
using zemdesk::xml::TXmlNodeList;
using zdtest::kFailure;
using zdtest::kLeftOutBox;
using zdtest::kSuccess;
using zdtest::Load;
using zdtest::SchemaErrors;
using zdtest::XmlOf;

// "X;Y;Num_Geopoint" of every unit of a ring.
std::vector<std::string> Units(const TXmlNode& element) {
  std::vector<std::string> out;
  const TXmlNodeList ordinates = element.SelectNodes("Spelement_Unit/NewOrdinate");
  for (int i = 0; i < ordinates.Length(); ++i) {
    const TXmlNode o = ordinates.Item(i);
    out.push_back(o.GetAttribute("X") + ";" + o.GetAttribute("Y") + ";" + o.GetAttribute("Num_Geopoint"));
  }
  return out;
}

std::vector<std::string> Attributes(const TXmlDocument& doc, const std::string& xpath, const std::string& name) {
  std::vector<std::string> out;
  const TXmlNodeList nodes = doc.SelectNodes(xpath);
  for (int i = 0; i < nodes.Length(); ++i) out.push_back(nodes.Item(i).GetAttribute(name));
  return out;
}

std::string Centimetres(const std::string& value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", std::stod(value));
  return text;
}

class SchemeParcelsExport : public zdtest::SchemeParcelsTest {
 protected:
  struct TVertex {
    std::string x, y, number;  // the map's x and y
  };

  // The vertices of a contour as the GIS holds them: its links' first points in link order.
  std::vector<TVertex> GisVertices(const std::string& contourId) {
    Do("Select ID_точки1 From Участки_связи Where ID_участка = \"" + contourId +
       "\" Order By Номер_связи Into ring NoSelect");
    std::vector<TVertex> out;
    const int rows = std::stoi(Eval("TableInfo(ring, 8)"));
    for (int r = 1; r <= rows; ++r) {
      Do("Fetch Rec " + std::to_string(r) + " From ring");
      Do("Select * From Участки_точки Where ID_точки = \"" + Eval("ring.ID_точки1") + "\" Into pt NoSelect");
      out.push_back({Centimetres(Eval("pt.X")), Centimetres(Eval("pt.Y")), Eval("pt.Номер_в_схеме")});
      Do("Close Table pt");
    }
    Do("Close Table ring");
    return out;
  }

  // The same ring as the file should hold it: "X;Y;Num_Geopoint" in the register's axes, closed.
  std::vector<std::string> GisRing(const std::string& contourId) {
    std::vector<std::string> out;
    for (const TVertex& v : GisVertices(contourId)) out.push_back(v.y + ";" + v.x + ";" + v.number);
    if (!out.empty()) out.push_back(out.front());
    return out;
  }

  std::string folder_ = packages_ / "SchemaParcels_sample";
};

TEST_F(SchemeParcelsExport, TheSampleGivesAValidSignedPackageWithBothNewParcels) {
  Export({{"cbSign", "1"}}, folder_);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{zdtest::kLeftOutBox, std::string("Информация: ") + kSuccess}));
  const std::string xml = XmlOf(folder_);
  ASSERT_FALSE(xml.empty());
  EXPECT_EQ(SchemaErrors(xml), "");

  const TXmlDocument doc = Load(xml);
  const std::string guid = doc.SelectSingleNode("/SchemaParcels/eDocument").GetAttribute("GUID");
  EXPECT_EQ(stdfs::path(xml).filename().string(), "SchemaParcels_" + guid + ".xml");
  EXPECT_EQ(doc.SelectSingleNode("/SchemaParcels/FormingMethod").GetAttribute("FormingMethod"), "3");
  EXPECT_EQ(doc.SelectSingleNode("/SchemaParcels/Document/Date").Text(), "2024-04-10");
  EXPECT_EQ(Attributes(doc, "//NewParcel", "Definition"),
            (std::vector<std::string>{"26:05:060402:ЗУ1", "26:05:060402:ЗУ2"}));
  EXPECT_EQ(doc.SelectSingleNode("//NewParcel[1]/CadastralBlock").Text(), "26:05:060402");
  EXPECT_EQ(doc.SelectSingleNode("//NewParcel[1]/Prev_CadastralNumbers/CadastralNumber").Text(), "26:05:060402:77");
  EXPECT_EQ(doc.SelectSingleNode("//NewParcel[1]/Category").GetAttribute("Category"), "003002000000");

  // ЗУ1 is one contour, ЗУ2 two; each ring is the GIS's in link order, closed.
  const TXmlNode first = doc.SelectSingleNode("//NewParcel[1]/Entity_Spatial");
  ASSERT_TRUE(first);
  EXPECT_EQ(first.GetAttribute("Ent_Sys"), "ID26.1");
  EXPECT_EQ(Units(first.SelectSingleNode("Spatial_Element")), GisRing("1"));
  EXPECT_EQ(Attributes(doc, "//NewParcel[2]/Contours/Contour", "Definition"),
            (std::vector<std::string>{"26:05:060402:ЗУ2(1)", "26:05:060402:ЗУ2(2)"}));
  EXPECT_EQ(Units(doc.SelectSingleNode("//NewParcel[2]/Contours/Contour[1]/Entity_Spatial/Spatial_Element")),
            GisRing("2"));
  // The plot of four links gives five units.
  const std::vector<std::string> plot =
      Units(doc.SelectSingleNode("//NewParcel[2]/Contours/Contour[2]/Entity_Spatial/Spatial_Element"));
  EXPECT_EQ(plot.size(), 5u);
  EXPECT_EQ(plot, GisRing("7"));

  EXPECT_EQ(Attributes(doc, "//Coord_System", "Cs_Id"), std::vector<std::string>{"ID26.1"});
  EXPECT_EQ(Attributes(doc, "//AppliedFile", "Name"), std::vector<std::string>{"Scheme_ZU_on_KPT.pdf"});
  // The attachment is signed first, then the file that names it.
  EXPECT_EQ(SignRequests(), (std::vector<std::string>{folder_ + "/Scheme_ZU_on_KPT.pdf", xml}));
}

// One change to the sample per case, and what the file and the boxes then say.
struct TCase {
  const char* name;
  std::string gisChange;  // a GIS statement over the sample's tables
  std::string sqlChange;  // a statement over its project database
  std::vector<std::string> boxes;  // expected in this order; the final box included
  std::function<void(const TXmlDocument&)> check;
  bool valid;
};

const std::string kSuccessBox = std::string("Информация: ") + kSuccess;
const std::string kFailureBox = std::string("Ошибка: ") + kFailure;

const std::vector<TCase>& Cases() {
  static const std::vector<TCase> cases = {
      {"one new parcel has no Definition",
       "Delete From Участки Where Номер_участка = \"ЗУ2\"", "",
       {kLeftOutBox, kSuccessBox},
       [](const TXmlDocument& doc) {
         EXPECT_EQ(doc.SelectNodes("//NewParcel").Length(), 1);
         EXPECT_FALSE(doc.SelectSingleNode("//NewParcel").HasAttribute("Definition"));
       },
       true},
      {"coordinates rounded to centimetres with the axes exchanged",
       "Update Участки_точки Set X = 412345.6, Y = 1234567.891 Where ID_точки = \"т1\"", "",
       {kLeftOutBox, kSuccessBox},
       [](const TXmlDocument& doc) {
         const TXmlNode o = doc.SelectSingleNode("//NewParcel[1]//NewOrdinate");
         EXPECT_EQ(o.GetAttribute("X"), "1234567.89");
         EXPECT_EQ(o.GetAttribute("Y"), "412345.60");
       },
       true},
      {"a method without a register code",
       "", "Update Титульный Set Способ_образования = 8",
       {"Ошибка: Схема располождения ЗУ на КПТ может быть создана только для образуемых земельных участков.",
        kLeftOutBox, kFailureBox},
       [](const TXmlDocument& doc) {
         EXPECT_EQ(doc.SelectSingleNode("//FormingMethod").GetAttribute("FormingMethod"), "0");
       },
       false},
      {"no method at all",
       "", "Update Титульный Set Способ_образования = 0",
       {"Ошибка: Тип межевого плана не указан.", kLeftOutBox, kFailureBox},
       [](const TXmlDocument&) {},
       false},
      {"method 1 is a forming by the plan",
       "", "Update Титульный Set Способ_образования = 5",
       {kLeftOutBox, kSuccessBox},
       [](const TXmlDocument& doc) {
         EXPECT_EQ(doc.SelectSingleNode("//FormingMethod").GetAttribute("FormingMethod"), "1");
       },
       true},
      {"no date",
       "", "Update Титульный Set СКПТ_Дата_документа = NULL",
       {"Ошибка: Дата утверждения схемы расположения участка на КПТ не указана.", kLeftOutBox, kFailureBox},
       [](const TXmlDocument& doc) { EXPECT_EQ(doc.SelectSingleNode("//Document/Date").Text(), ""); },
       false},
      // A date of 1900 or before is the empty value of an old date editor or a number typed where the
      // date belongs: told as it is stored, as every other stored date.
      {"a date of 1900 is no date",
       "", "Update Титульный Set СКПТ_Дата_документа = '1900-01-01'",
       {"Ошибка: Поле \"Дата выдачи\" окна \"Схема расположения участков на КПТ\": значение \"1900-01-01\" не "
        "является датой.",
        kLeftOutBox, kFailureBox},
       [](const TXmlDocument& doc) { EXPECT_EQ(doc.SelectSingleNode("//Document/Date").Text(), ""); },
       false},
      // A stored date that is no date is told by its field as it is stored, never read as a day count.
      {"a date of a day that is not",
       "", "Update Титульный Set СКПТ_Дата_документа = '2024-02-30'",
       {"Ошибка: Поле \"Дата выдачи\" окна \"Схема расположения участков на КПТ\": значение \"2024-02-30\" не "
        "является датой.",
        kLeftOutBox, kFailureBox},
       [](const TXmlDocument& doc) { EXPECT_EQ(doc.SelectSingleNode("//Document/Date").Text(), ""); },
       false},
      {"a system missing for two contours is reported once",
       "", "Delete From CoordSystems",
       {"Ошибка: Для контура \"1\" участка \"26:05:060402:ЗУ1\" не указана система координат.", kLeftOutBox, kFailureBox},
       [](const TXmlDocument& doc) {
         EXPECT_EQ(Attributes(doc, "//Entity_Spatial", "Ent_Sys"), (std::vector<std::string>{"", "", ""}));
         EXPECT_EQ(doc.SelectNodes("//Coord_System").Length(), 0);
       },
       false},
      {"a parcel without quarter, address, use and category",
       "", "Update Информация_о_участках Set Квартал_факт = NULL, Location_ID = NULL, Utilization_ID = NULL, "
                "Category_ID = NULL Where Номер_участка = 'ЗУ2'",
       {"Ошибка: Кадастровый квартал для участка ЗУ2 не задан.",
        "Ошибка: Адрес или местоположение участка ЗУ2 не задано.",
        "Ошибка: Вид использования для участка ЗУ2 не задан.", "Ошибка: Категория земель для участка ЗУ2 не задана.",
        kLeftOutBox, kFailureBox},
       [](const TXmlDocument& doc) {
         EXPECT_EQ(doc.SelectSingleNode("//NewParcel[2]/CadastralBlock").Text(), "");
         EXPECT_FALSE(doc.SelectSingleNode("//NewParcel[2]/Utilization"));
         EXPECT_FALSE(doc.SelectSingleNode("//NewParcel[2]/Category"));
       },
       false},
      {"a territorial zone in place of the use, its kind missing",
       "", "Update Информация_о_участках Set Обозначение_зоны = ' Ж-1 ' Where Номер_участка = 'ЗУ1'",
       {"Ошибка: Вид зоны для участка ЗУ1 не задано.", kLeftOutBox, kFailureBox},
       [](const TXmlDocument& doc) {
         EXPECT_EQ(doc.SelectSingleNode("//NewParcel[1]/TerritorialZone/AccountNumber").Text(), "Ж-1");
         EXPECT_FALSE(doc.SelectSingleNode("//NewParcel[1]/Utilization"));
       },
       false},
      // A character XML 1.0 forbids fails the export, naming the field, wherever the value goes:
      // an element's text or an attribute.
      {"a forbidden character in a text",
       "", "Update Титульный Set СКПТ_Наименование_документа = 'Схема\x01 КПТ'",
       {"Ошибка: Значение поля \"Name\" содержит символ, недопустимый в XML: \"Схема КПТ\".", kLeftOutBox,
        kFailureBox},
       [](const TXmlDocument& doc) { EXPECT_EQ(doc.SelectSingleNode("//Document/Name").Text(), "Схема КПТ"); },
       false},
      {"a forbidden character in a parcel's attribute",
       "", "Update Categories Set Category = Category || '\x02'",
       {"Ошибка: Значение поля \"Category\" содержит символ, недопустимый в XML: \"003002000000\".",
        "Ошибка: Значение поля \"Category\" содержит символ, недопустимый в XML: \"003002000000\".",
        kLeftOutBox, kFailureBox},
       [](const TXmlDocument&) {},
       false},
      {"a forbidden character in a system's name",
       "", "Update CoordSystems Set Content = Content || '\xEF\xBF\xBF'",
       {kLeftOutBox, "Ошибка: Значение поля \"Name\" содержит символ, недопустимый в XML: \"МСК-26 от СК-95, зона 1\".",
        kFailureBox},
       [](const TXmlDocument&) {},
       false},
  };
  return cases;
}

class SchemeParcelsCase : public SchemeParcelsExport, public ::testing::WithParamInterface<size_t> {};

TEST_P(SchemeParcelsCase, WritesAndReports) {
  const TCase& c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  if (!c.gisChange.empty()) Do(c.gisChange);
  if (!c.sqlChange.empty()) Exec(c.sqlChange);
  Export({}, folder_);
  EXPECT_EQ(Boxes(), c.boxes);
  // An export that ends with errors leaves nothing in its folder; a sound one its file.
  if (c.boxes.back() == kFailureBox) {
    EXPECT_TRUE(stdfs::is_empty(folder_));
    return;
  }
  const std::string xml = XmlOf(folder_);
  ASSERT_FALSE(xml.empty());
  c.check(Load(xml));
  if (c.valid) {
    EXPECT_EQ(SchemaErrors(xml), "");
  }
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, SchemeParcelsCase, ::testing::Range<size_t>(0, Cases().size()));

// Data that passes the field checks but not the schema: the error box names the parcel and the
// field of the window it was typed in, not the validator's words.
TEST_F(SchemeParcelsExport, ASchemaErrorNamesTheParcelAndTheFieldOfItsWindow) {
  Exec("Update Информация_о_участках Set Квартал_факт = '26:05' Where Номер_участка = 'ЗУ2'");
  Export({}, folder_);
  ASSERT_EQ(boxes_.Boxes().size(), 3u);
  const auto& box = boxes_.Boxes()[1];
  EXPECT_EQ(box.caption, "Ошибка");
  EXPECT_EQ(box.text.rfind("Ошибка XML-файла:\r\n" + folder_ + "/SchemaParcels_", 0), 0u) << box.text;
  EXPECT_TRUE(box.text.ends_with(".xml\r\n\r\n" + zemdesk::SchemaErrorReport({"Участок 26:05:060402:ЗУ2: поле \"Номер "
                                                                                "кадастрового квартала\" окна "
                                                                                "\"Информация об участке\" — значение "
                                                                                "короче 12 символов."})))
      << box.text;
  EXPECT_EQ(boxes_.Boxes().back().text, kFailure);
  EXPECT_TRUE(stdfs::is_empty(folder_));
}

TEST_F(SchemeParcelsExport, AttachmentsGetTheirKindAsExtensionRunningNamesAndNamesOfTheirOwn) {
  Exec("Delete From Scheme_ZU_on_KPT");
  for (const char* row : {"('plan', 'pdf', X'01')", "(NULL, 'pdf', X'02')", "('  ', 'pdf', X'03')",
                          "('plan.pdf', 'PDF', X'04')", "('..\\..\\outside.pdf', 'PDF', X'05')",
                          "('empty.pdf', 'PDF', NULL)"}) {
    Exec(std::string("Insert Into Scheme_ZU_on_KPT (File_Name, File_Kind, File_Obj) Values ") + row);
  }
  Export({{"cbFolder", "1"}, {"cbSign", "1"}}, folder_);
  const std::string xml = XmlOf(folder_);
  ASSERT_FALSE(xml.empty());
  const std::vector<std::string> names = {"plan.pdf", "Документ_1.pdf", "Документ_2.pdf", "plan_2.pdf", "outside.pdf"};
  std::vector<std::string> expected;
  std::vector<std::string> signedFiles;
  for (const std::string& name : names) {
    expected.push_back("AppliedFiles\\" + name);
    signedFiles.push_back(folder_ + "/AppliedFiles/" + name);
    EXPECT_TRUE(stdfs::exists(folder_ + "/AppliedFiles/" + name)) << name;
  }
  EXPECT_EQ(Attributes(Load(xml), "//AppliedFile", "Name"), expected);
  EXPECT_EQ(zdtest::ReadAll(folder_ + "/AppliedFiles/plan_2.pdf"), "\x04");
  EXPECT_FALSE(stdfs::exists(packages_ / "outside.pdf"));
  signedFiles.push_back(xml);
  EXPECT_EQ(SignRequests(), signedFiles);
}

// A package that failed its checks is neither signed nor left in the folder: none of it can be sent.
TEST_F(SchemeParcelsExport, FailedChecksSignNothingAndLeaveNothing) {
  Exec("Update Титульный Set Способ_образования = 8");
  Export({{"cbSign", "1"}}, folder_);
  EXPECT_EQ(SignRequests(), std::vector<std::string>{});
  EXPECT_EQ(BoxCount(kFailure), 1);
  EXPECT_TRUE(stdfs::is_empty(folder_));
}

// A disk that fills up as the file is written, after the drawings went into the folder, stops the
// export with an error: none of the half-written package is left to be sent.
TEST_F(SchemeParcelsExport, AFileThatCannotBeWrittenLeavesNothingInTheFolder) {
  stdfs::create_directories(folder_);
  {
    const zdtest::TFailingWrite full(folder_, 0, zdtest::TNoRoom::NoSpace, "SchemaParcels_");
    // An empty folder is typed as one that exists: the dialog hands it back.
    zdtest::TDialogAnswers answers;
    answers.Next({{"cbFolder", "1"}}, true);
    answers.Next([this](QDialog& dialog) {
      zemdesk::ui::SetControlValue(dialog, "fileNameEdit", folder_);
      dialog.done(QDialog::Accepted);
    });
    SchemeKPTXmlDialog(Gis(), 0, zemdesk::text::Utf8ToAnsi(program_).c_str());
    EXPECT_TRUE(full.Failed());
  }
  ASSERT_FALSE(boxes_.Boxes().empty());
  EXPECT_EQ(boxes_.Boxes().back().caption, "Ошибка");
  // Told as a full disk in the user's words, by the file, never in the system's.
  const std::string& told = boxes_.Boxes().back().text;
  EXPECT_TRUE(told.starts_with("Не удалось записать файл \"" + folder_)) << told;
  EXPECT_TRUE(told.ends_with("\": на диске не хватило места. Освободите место на этом диске, затем повторите.")) << told;
  EXPECT_EQ(BoxCount(kSuccess), 0);
  EXPECT_TRUE(stdfs::is_empty(folder_));
}

TEST_F(SchemeParcelsExport, AFailedSigningIsReportedAsAnError) {
  zdtest::TScopedEnv exit("SIGN_EXIT", "3");
  Export({{"cbSign", "1"}}, folder_);
  EXPECT_EQ(BoxCount(kFailure), 1);
  EXPECT_EQ(BoxCount(kSuccess), 0);
}

TEST_F(SchemeParcelsExport, PackingLeavesTheArchiveAloneInTheFolder) {
  Export({{"cbFolder", "1"}, {"cbZip", "1"}}, folder_);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{zdtest::kLeftOutBox, std::string("Информация: ") + kSuccess}));
  std::vector<std::string> left;
  for (const auto& entry : stdfs::directory_iterator(folder_)) left.push_back(entry.path().filename().string());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left.front().starts_with("SchemaParcels_") && left.front().ends_with(".zip")) << left.front();
  const std::string listing = zdtest::RunCommand("unzip -Z1 " + zdtest::ShellQuote(folder_ + "/" + left.front())).output;
  EXPECT_NE(listing.find("AppliedFiles/Scheme_ZU_on_KPT.pdf"), std::string::npos) << listing;
}

TEST_F(SchemeParcelsExport, AFolderThatHoldsFilesIsRefusedAndNothingIsWritten) {
  stdfs::create_directories(folder_);
  zdtest::WriteAll(folder_ + "/mine.txt", "keep");
  // The folder dialog opens a folder whose name is typed; a platform's dialog may still hand
  // one back, as this answer does.
  {
    zdtest::TDialogAnswers answers;
    answers.Next({{"cbZip", "1"}}, true);
    answers.Next([this](QDialog& dialog) {
      zemdesk::ui::SetControlValue(dialog, "fileNameEdit", folder_);
      dialog.done(QDialog::Accepted);
    });
    SchemeKPTXmlDialog(Gis(), 0, zemdesk::text::Utf8ToAnsi(program_).c_str());
  }
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes().front().caption, "Ошибка");
  std::vector<std::string> left;
  for (const auto& entry : stdfs::directory_iterator(folder_)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"mine.txt"});
}

TEST_F(SchemeParcelsExport, CancellingWritesNothing) {
  Export({}, "");  // the folder dialog cancelled
  Export({}, folder_, false);  // the form cancelled
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_TRUE(stdfs::is_empty(packages_.Path()));
}

// The links are read joined with their first points: a link whose point is gone from the point
// table gives no vertex.
TEST_F(SchemeParcelsExport, ALinkWithoutItsPointGivesNoVertex) {
  Do("Delete From Участки_точки Where ID_точки = \"т2\"");
  Export({}, folder_);
  const TXmlDocument doc = Load(XmlOf(folder_));
  // ЗУ1's ring lost its second vertex; the rest of the file is whole.
  EXPECT_EQ(Units(doc.SelectSingleNode("//NewParcel[1]//Spatial_Element")).size(), 9u);
  EXPECT_EQ(doc.SelectNodes("//NewParcel").Length(), 2);
  EXPECT_EQ(doc.SelectNodes("//Coord_System").Length(), 1);
}

// The import window reads the package back (document code 301, target "Участки"): the new
// parcels return as rows "образ", one per contour, with the vertices "Участки_точки" holds.
TEST_F(SchemeParcelsExport, TheImportWindowGivesBackTheNewParcelsWithTheirVertices) {
  Export({}, folder_);
  const std::string xml = XmlOf(folder_);
  ASSERT_FALSE(xml.empty());
  const std::map<std::string, std::string> contours = {{"ЗУ1/1", "1"}, {"ЗУ2/1", "2"}, {"ЗУ2/2", "7"}};
  std::map<std::string, std::vector<std::string>> expected;
  for (const auto& [contour, id] : contours) {
    for (const TVertex& v : GisVertices(id)) expected[contour].push_back(v.x + ";" + v.y);
  }
  const size_t exportBoxes = boxes_.Boxes().size();
  {
    zdtest::TDialogAnswers answers;
    answers.Next({{"sbOpen", "1"}, {"sbImport", "1"}}, true);
    answers.Next({{"fileNameEdit", xml}}, true);
    answers.Next({{"chDelete", "1"}}, true);
    ImportDialog(Gis(), 0, 1, zemdesk::text::Utf8ToAnsi(program_).c_str());
  }
  // Every ring of the sample's new parcels is sound: the import names none.
  for (size_t b = exportBoxes; b < boxes_.Boxes().size(); ++b) ADD_FAILURE() << boxes_.Boxes()[b].text;

  Do("Select * From Участки Into back NoSelect");
  std::map<std::string, std::vector<std::string>> imported;
  const int rows = std::stoi(Eval("TableInfo(back, 8)"));
  for (int r = 1; r <= rows; ++r) {
    Do("Fetch Rec " + std::to_string(r) + " From back");
    EXPECT_EQ(Eval("back.Статус_участка"), "образ");
    std::vector<std::string>& nodes = imported[Eval("back.Номер_участка") + "/" + Eval("back.Номер_контура")];
    EXPECT_EQ(Eval("ObjectInfo(back.obj, 21)"), "1");
    const int count = std::stoi(Eval("ObjectInfo(back.obj, 22)"));
    for (int k = 1; k <= count; ++k) {
      const std::string node = "(back.obj, 1, " + std::to_string(k) + ")";
      nodes.push_back(Centimetres(Eval("ObjectNodeX" + node)) + ";" + Centimetres(Eval("ObjectNodeY" + node)));
    }
    // A closing node that repeats the first is the same ring.
    if (nodes.size() > 1 && nodes.front() == nodes.back()) nodes.pop_back();
  }
  EXPECT_EQ(imported, expected);
}

}  // namespace
