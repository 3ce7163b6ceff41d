#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader/kvzu_current_reader.h"
#include "loader/store_fixture.h"
#include "platform/text/datetime.h"

namespace {

using regfeed::TPrepareData;
using regfeed_test::TStoreTest;
using Table = std::vector<std::vector<std::string>>;

const std::string kExtract = ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kvzu_current.xml";

class TKvzuCurrentTest : public TStoreTest {};

TEST_F(TKvzuCurrentTest, PreparePassTakesParcelAndStatement) {
  TPrepareData data;
  regfeed::PrepareKVZU11(kExtract, store, data);
  EXPECT_EQ(data.Cadastral, "26:04:170401:25");
  EXPECT_EQ(data.Subject, "26");
  EXPECT_EQ(data.CertDoc.Organization, "Филиал ППК Роскадастр по Ставропольскому краю");
  EXPECT_EQ(data.CertDoc.Date, zemdesk::text::EncodeDate(2023, 4, 5));
  EXPECT_EQ(data.CertDoc.Number, "КУВИ-001/2023-77");
}

TEST_F(TKvzuCurrentTest, ExtractFillsParcelContoursPartsAndVertices) {
  TPrepareData data;
  regfeed::PrepareKVZU11(kExtract, store, data);
  data.XmlFile = kExtract;
  data.CertDoc.FullName = "Док";
  ASSERT_EQ(regfeed::LoadKVZU11(data, store, {}, {}), 2);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  // The registration date loses its time and zone; the area is rounded, halves to even; the
  // category's text replaces the looked-up name; the second contour has no area of its own.
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Тип\", \"Статус\", \"Номер_контура\", \"Тип_контура\", "
                 "\"Площадь\", MT, \"Вид_права\", \"Категория\", \"Код_КЛАДР\", \"Стоимость\", "
                 "\"Дата_постановки\", \"Документ\", SW_GEOMETRY is not null from PARCELS order by ID"),
            (Table{{"26:04:170401", "25", "ЗУ", "учтен", "1", "учтен", "1500", "14",
                    "Для ведения личного подсобного хозяйства", "Земли населенных пунктов (по выписке)",
                    "26019001000013000", "4952509.38", "14.05.2021", "Док", "TRUE"},
                   {"26:04:170401", "25", "ЗУ", "учтен", "2", "учтен", "0", "0",
                    "Для ведения личного подсобного хозяйства", "Земли населенных пунктов (по выписке)",
                    "26019001000013000", "4952509.38", "14.05.2021", "Док", "TRUE"}}));
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Тип\", \"Статус\", \"Номер_контура\", \"Площадь\", "
                 "\"Ограничение\", SW_GEOMETRY is not null from SUBPARCELS order by ID"),
            (Table{{"26:04:170401", "25/3", "ЧУ", "учтен", "1", "40.5", "", "TRUE"},
                   {"26:04:170401", "25/4", "ЧУ", "учтен", "", "0", "", "FALSE"}}));
  // A vertex is numbered by whichever of its two numbers comes last.
  EXPECT_EQ(Rows("select \"Номер\" from POINTS order by ID"),
            (Table{{"12"}, {"13"}, {"14"}, {"101"}, {"102"}, {"103"}, {"104"}, {"105"}, {"106"}}));
}

TEST_F(TKvzuCurrentTest, ContourNamedByCadastralNumberAndParcelWithoutQuarter) {
  std::string xml = zdtest::ReadAll(kExtract);
  const auto replace = [&](const std::string& from, const std::string& to) {
    xml.replace(xml.find(from), from.size(), to);
  };
  replace("<number_pp>2</number_pp>", "<cad_number>26:04:170401:77</cad_number>");
  replace("<quarter_cad_number>26:04:170401</quarter_cad_number>", "");
  const std::string path = folder / "extract.xml";
  zdtest::WriteAll(path, xml);
  TPrepareData data;
  data.XmlFile = path;
  ASSERT_EQ(regfeed::LoadKVZU11(data, store, {}, {}), 2);
  // Without the quarter the number stays whole; the parts still take the parcel's block.
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\", \"Номер_контура\" from PARCELS order by ID"),
            (Table{{"", "26:04:170401:25", "1"}, {"", "26:04:170401:25", "26:04:170401:77"}}));
  EXPECT_EQ(Rows("select \"Квартал\", \"Номер\" from SUBPARCELS order by ID"),
            (Table{{"26:04:170401", "25/3"}, {"26:04:170401", "25/4"}}));
}

TEST_F(TKvzuCurrentTest, AreasThatAreNotNumbersEndTheLoad) {
  const std::string extract = zdtest::ReadAll(kExtract);
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"<value>1500.5</value>", "<value>1500,5</value>"}, {"<value>40.5</value>", "<value>n/a</value>"}}) {
    SCOPED_TRACE(to);
    std::string xml = extract;
    xml.replace(xml.find(from), from.size(), to);
    const std::string path = folder / "broken.xml";
    zdtest::WriteAll(path, xml);
    TPrepareData data;
    data.XmlFile = path;
    boxes.clear();
    EXPECT_EQ(regfeed::LoadKVZU11(data, store, {}, {}), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    EXPECT_EQ(Scalar("select count(*) from PARCELS"), "0");
  }
}

}  // namespace
