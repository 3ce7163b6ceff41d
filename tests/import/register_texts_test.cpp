// Register texts at the edges of what the columns and the code page hold, through both loading
// paths: notes as long as the register's schema allows are kept whole in regfeed's store and cut
// only by a layer, told by object; characters Windows-1251 lacks in an address, a reference mark,
// a vertex's fixing and a geodetic point's name give the same nearest text and the same account on
// both paths, and never cost the plan.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "both_paths.h"
#include "engine/engine.h"
#include "engine_rows.h"
#include "platform/firebird/firebird.h"
#include "platform/text/unicode.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fb = zemdesk::firebird;
namespace text = zemdesk::text;

const std::string kBlock = "26:05:060402";

// A note of exactly `length` characters, words of a real one over and over, ending in a point.
std::string Note(size_t length) {
  const std::string words = "край Ставропольский, р-н Труновский, п. Правоегорлыкский, ул. Советская, дом 4; ";
  std::string note;
  while (text::Utf8Length(note) < length) note += words;
  return text::FirstChars(note, length - 1) + ".";
}

std::string WithoutTrailingBlanks(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// `with` in place of the text between `open` and `close` that follow `anchor` in the file.
void ReplaceAfter(std::string& file, const std::string& anchor, const std::string& open, const std::string& close,
                  const std::string& with) {
  const size_t at = file.find(anchor);
  ASSERT_NE(at, std::string::npos) << anchor;
  const size_t from = file.find(open, at) + open.size();
  file.replace(from, file.find(close, from) - from, with);
}

void InsertAfter(std::string& file, const std::string& anchor, const std::string& after, const std::string& what) {
  const size_t at = file.find(anchor);
  ASSERT_NE(at, std::string::npos) << anchor;
  file.insert(file.find(after, at) + after.size(), what);
}

struct TParcelText {
  const char* number;
  std::string note;  // the parcel's address note in the file; empty: as the sample has it
  std::string mark;  // a reference mark added to its location
  std::string stored;  // what the store's location holds
  std::string told;  // the object with its replaced characters, as both paths tell it; empty: none
};

class RegisterTexts : public zdtest::TBothPaths {
 protected:
  // "Местоположение" of each parcel row of the project's layer, by the parcel's own number.
  std::map<std::string, std::string> LayerPlaces() {
    gis::TEngine engine;
    engine.Do("Open Table \"" + project + "/ГКН_Участки\" As L");
    const std::vector<std::string> rows = zdtest::ColumnValues(engine, "L", "L.Номер + \"|\" + L.Местоположение");
    engine.Do("Close Table L");
    std::map<std::string, std::string> places;
    for (const std::string& row : rows) {
      const size_t bar = row.find('|');
      places[row.substr(0, bar)] = WithoutTrailingBlanks(row.substr(bar + 1));
    }
    return places;
  }

  std::string LayerPointName() {
    gis::TEngine engine;
    engine.Do("Open Table \"" + project + "/ГКН_Пункты_ОМС\" As L");
    const std::vector<std::string> names = zdtest::ColumnValues(engine, "L", "L.Название");
    engine.Do("Close Table L");
    return names.size() == 1 ? WithoutTrailingBlanks(names[0]) : "<" + std::to_string(names.size()) + " rows>";
  }

  // The rows of a select from the project's store, or from the store file `database`.
  std::vector<std::vector<std::string>> Stored(const std::string& sql, const std::string& database = "") {
    fb::PrepareEmbeddedEngine();
    fb::TFbDatabase store;
    store.Open(database.empty() ? project + "/EGRN.fdb" : database);
    fb::TFbQuery query(store, sql, true);
    std::vector<std::vector<std::string>> rows;
    for (query.Open(); !query.Eof(); query.Next()) {
      rows.push_back({});
      for (size_t i = 0; i < query.FieldCount(); ++i) rows.back().push_back(fb::ValueText(query.Field(i)));
    }
    return rows;
  }
};

TEST_F(RegisterTexts, NotesAndForeignCharactersAreKeptOrToldAlikeOnBothPaths) {
  const std::string sample = zdtest::ReadAll(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/rrstudio_doc9359401.xml");
  const std::string address = "край Ставропольский, р-н Труновский, п. Правоегорлыкский,, ул. Советская, дом 4";
  const std::string mark = "в 50 м на северо-восток от опоры ЛЭП Ω-7 🏠";
  const TParcelText parcels[] = {
      // A character the code page drops, before the cut: the cut is told all the same, and both
      // layers keep as much of the note.
      {"2", Note(100) + "\u200D" + Note(900), "", Note(100) + Note(900), kBlock + ":2 (U+200D убран)"},
      {"3", Note(100) + "е\u0301" + Note(900), "", Note(100) + "е" + Note(900), kBlock + ":3 (U+0301 убран)"},
      {"114", Note(255), "", Note(255), ""},
      {"117", Note(256), "", Note(256), ""},
      {"57", Note(1000), "", Note(1000), ""},
      // As long as the register's schema lets a note be: the store's column holds it whole.
      {"59", Note(4000), "", Note(4000), ""},
      // A reference mark follows the whole note in the store; the import cuts the note first.
      {"125", Note(1000), "школа", Note(1000) + ", школа", ""},
      {"63", "край Ставропольский, участок 1200 м², ½ доли", "", "край Ставропольский, участок 1200 м2, 1/2 доли",
       kBlock + ":63 (\"²\" на \"2\", \"½\" на \"1/2\")"},
      {"77", address, mark, address + ", в 50 м на северо-восток от опоры ЛЭП ?-7 ?",
       kBlock + ":77 (\"Ω\" на \"?\", \"🏠\" на \"?\")"},
  };
  std::string plan = sample;
  for (const TParcelText& p : parcels) {
    const std::string anchor = "<Parcel CadastralNumber=\"" + kBlock + ":" + p.number + "\"";
    ReplaceAfter(plan, anchor, "<adrOut4:Note>", "</adrOut4:Note>", p.note);
    if (!p.mark.empty()) {
      InsertAfter(plan, anchor, "</inBounds>", "<Elaboration><ReferenceMark>" + p.mark + "</ReferenceMark></Elaboration>");
    }
  }
  // How the first vertex of parcel 63 is fixed on the ground.
  InsertAfter(plan, "<Parcel CadastralNumber=\"" + kBlock + ":63\"", "<ns3:Ordinate",
              " GeopointZacrep=\"штырь ⌀ 12 мм\"");
  const std::string fixingTold = "точка 1 участка " + kBlock + ":63 (\"⌀\" на \"?\")";
  ReplaceAfter(plan, "<Building CadastralNumber=\"" + kBlock + ":178\"", "<adrOut4:Note>", "</adrOut4:Note>",
               "ул. Юбилейная, 5, площадь 94,9 м²");
  const std::string buildingTold = kBlock + ":178 (\"²\" на \"2\")";
  ReplaceAfter(plan, "<OMSPoint>", "<PName>", "</PName>", "OMZ-0058; ½ км от дома № 10 🏠");
  const std::string pointName = "OMZ-0058; 1/2 км от дома № 10 ?";
  const std::string pointTold = kBlock + ":82346 (\"½\" на \"1/2\", \"🏠\" на \"?\")";
  const std::string file = tmp / "files/тексты.xml";
  zdtest::WriteAll(file, plan);

  // regfeed: the plan loads whole, each text as the store holds it.
  const zdtest::TProgramRun upload = Upload("Проект.mdb", file);
  ASSERT_EQ(upload.exitCode, 0) << upload.out << upload.err;
  const std::string logged = upload.out + upload.err;
  for (const TParcelText& p : parcels) {
    SCOPED_TRACE(p.number);
    EXPECT_EQ(Stored("select distinct LOCATION from PARCELS_CONTOURS where \"BLOCK\" = '" + kBlock +
                     "' and PARCEL_NUMBER = '" + p.number + "'"),
              (std::vector<std::vector<std::string>>{{p.stored}}));
    if (!p.told.empty()) {
      EXPECT_THAT(logged, HasSubstr(p.told));
    }
  }
  EXPECT_EQ(Stored("select \"NAME\" from OMS_POINTS"), (std::vector<std::vector<std::string>>{{pointName}}));
  const std::string placesTold =
      parcels[0].told + ", " + parcels[1].told + ", " + parcels[7].told + ", " + parcels[8].told;
  EXPECT_THAT(logged, HasSubstr("Таблица базы PARCELS_CONTOURS: в столбце LOCATION знаки, которых нет в кодировке "
                                "Windows-1251, заменены у объектов: " +
                                placesTold + "."));
  EXPECT_THAT(logged, HasSubstr("Таблица базы OMS_POINTS: в столбце NAME знаки, которых нет в кодировке Windows-1251, "
                                "заменены у объектов: " + pointTold + "."));
  EXPECT_THAT(logged, HasSubstr("Таблица базы OKS_CONTOURS: в столбце LOCATION знаки, которых нет в кодировке "
                                "Windows-1251, заменены у объектов: " + buildingTold + "."));
  EXPECT_EQ(Stored("select distinct LOCATION from OKS_CONTOURS where OKS_NUMBER = '178'"),
            (std::vector<std::vector<std::string>>{{"ул. Юбилейная, 5, площадь 94,9 м2"}}));
  EXPECT_EQ(Stored("select ZACREP from PARCELS_POINTS where ZACREP containing 'штырь'"),
            (std::vector<std::vector<std::string>>{{"штырь ? 12 мм"}}));
  EXPECT_THAT(logged, HasSubstr("Таблица базы PARCELS_POINTS: в столбце ZACREP знаки, которых нет в кодировке "
                                "Windows-1251, заменены у объектов: " + fixingTold + "."));
  // The layer cuts each note past its column; the store keeps every one of them whole.
  EXPECT_THAT(logged, HasSubstr("Слой \"ГКН_Участки\": текст не поместился в столбец \"Местоположение\" (знаков - 254) "
                                "и обрезан у объектов: " +
                                kBlock + ":114, " + kBlock + ":117, " + kBlock + ":125, " + kBlock + ":2, " + kBlock +
                                ":3, " + kBlock + ":57, " + kBlock + ":59; в базе он сохранен полностью."));
  EXPECT_THAT(logged, Not(HasSubstr("сохранены только")));
  EXPECT_THAT(logged, Not(HasSubstr("столбец LOCATION (знаков")));
  const std::map<std::string, std::string> uploaded = LayerPlaces();
  for (const TParcelText& p : parcels) {
    EXPECT_EQ(uploaded.at(p.number), WithoutTrailingBlanks(text::FirstChars(p.stored, 254))) << p.number;
  }
  EXPECT_EQ(LayerPointName(), pointName);

  // The import window: the same texts in the layers and the same account, in its box.
  const zdtest::TProgramRun import =
      Import(file, "ok:chDelete=1", {"Commit Table ГКН_Участки", "Commit Table ГКН_Пункты_ОМС"});
  ASSERT_EQ(import.exitCode, 0) << import.out << import.err;
  const std::string shown = import.out + import.err;
  EXPECT_THAT(shown, HasSubstr("В столбце \"Местоположение\" таблицы ГКН_Участки знаки, которых нет в кодировке "
                               "Windows-1251, заменены у объектов: " +
                               placesTold + "."));
  EXPECT_THAT(shown, HasSubstr("В столбце \"Название\" таблицы ГКН_Пункты_ОМС знаки, которых нет в кодировке "
                               "Windows-1251, заменены у объектов: " +
                               pointTold + "."));
  EXPECT_THAT(shown, HasSubstr("Текст не поместился в столбец \"Местоположение\" таблицы ГКН_Участки (знаков - 254) и "
                               "обрезан у объектов: " +
                               kBlock + ":2, " + kBlock + ":3, " + kBlock + ":57, " + kBlock + ":59, " + kBlock +
                               ":114, " + kBlock + ":117, " + kBlock + ":125."));
  EXPECT_THAT(shown, HasSubstr("В столбце \"Местоположение\" таблицы ГКН_Объекты_КС знаки, которых нет в кодировке "
                               "Windows-1251, заменены у объектов: " + buildingTold + "."));
  EXPECT_THAT(shown, HasSubstr("В столбце \"Закрепление\" таблицы ГКН_Участки_точки знаки, которых нет в кодировке "
                               "Windows-1251, заменены у объектов: " + fixingTold + "."));
  const std::map<std::string, std::string> imported = LayerPlaces();
  for (const TParcelText& p : parcels) EXPECT_EQ(imported.at(p.number), uploaded.at(p.number)) << p.number;
  EXPECT_EQ(LayerPointName(), pointName);
}

// A vertex's fixing one character longer than its column, and one as long as the register's schema
// lets it be whose "½" grow it past the column; a block number longer than the columns that keep
// it: both paths keep as much as each column holds, and tell every object cut.
TEST_F(RegisterTexts, FixingsAndBlockNumbersLongerThanTheirColumnsAreCutAndToldOnBothPaths) {
  std::string plan = zdtest::ReadAll(std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/kpt_v10/rrstudio_doc9359401.xml");
  const std::string block = kBlock + "00000012";  // 20 characters
  ReplaceAfter(plan, "<CadastralBlock ", "CadastralNumber=\"", "\"", block);
  const size_t storeWidth = std::stoul(
      Stored("select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS RF join RDB$FIELDS F on F.RDB$FIELD_NAME = "
             "RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME = 'PARCELS_POINTS' and RF.RDB$FIELD_NAME = 'ZACREP'",
             std::string(ZEMDESK_PROGRAM_DIR) + "/EGRN_Template.fdb")[0][0]);
  const std::string longer(storeWidth + 1, 'z');
  std::string grown(104, 'g');
  for (int i = 0; i < 16; ++i) grown += "½";  // 120 characters, 152 once the "½" are "1/2"
  InsertAfter(plan, "<Parcel CadastralNumber=\"" + kBlock + ":63\"", "<ns3:Ordinate", " GeopointZacrep=\"" + longer + "\"");
  InsertAfter(plan, "<Parcel CadastralNumber=\"" + kBlock + ":77\"", "<ns3:Ordinate", " GeopointZacrep=\"" + grown + "\"");
  std::string grownFitted = grown;
  for (size_t at = grownFitted.find("½"); at != std::string::npos; at = grownFitted.find("½")) grownFitted.replace(at, 2, "1/2");
  const std::string fixingObjects = "точка 1 участка " + kBlock + ":63, точка 1 участка " + kBlock + ":77";
  const std::string file = tmp / "files/длинные.xml";
  zdtest::WriteAll(file, plan);

  const zdtest::TProgramRun upload = Upload("Проект.mdb", file);
  ASSERT_EQ(upload.exitCode, 0) << upload.out << upload.err;
  const std::string logged = upload.out + upload.err;
  EXPECT_EQ(Stored("select ZACREP from PARCELS_POINTS where ZACREP starting with 'g' or ZACREP starting with 'z' order by 1"),
            (std::vector<std::vector<std::string>>{{text::FirstChars(grownFitted, storeWidth)},
                                                   {std::string(storeWidth, 'z')}}));
  EXPECT_THAT(logged, HasSubstr("Таблица базы PARCELS_POINTS: текст не поместился в столбец ZACREP (знаков - " +
                                std::to_string(storeWidth) + ") и обрезан у объектов: " + fixingObjects + "."));
  EXPECT_THAT(logged, HasSubstr("Таблица базы OMS_POINTS: текст не поместился в столбец BLOCK (знаков - 15) и обрезан у "
                                "объектов: " + block + ":82346."));
  EXPECT_THAT(logged, Not(HasSubstr("truncation")));

  const zdtest::TProgramRun import = Import(file, "ok:chDelete=1", {"Commit Table ГКН_Участки_точки"});
  ASSERT_EQ(import.exitCode, 0) << import.out << import.err;
  const std::string shown = import.out + import.err;
  gis::TEngine engine;
  engine.Do("Open Table \"" + project + "/ГКН_Участки_точки\" As P");
  engine.Do("Open Table \"" + project + "/ГКН_Пункты_ОМС\" As O");
  const size_t layerWidth = std::stoul(engine.Eval("ColumnInfo(P, \"Закрепление\", 4)"));
  const size_t quarterWidth = std::stoul(engine.Eval("ColumnInfo(O, \"Квартал\", 4)"));
  std::vector<std::string> fixings;
  for (const std::string& f : zdtest::ColumnValues(engine, "P", "P.Закрепление")) {
    if (f.starts_with('g') || f.starts_with('z')) fixings.push_back(WithoutTrailingBlanks(f));
  }
  engine.Do("Close Table P");
  engine.Do("Close Table O");
  std::sort(fixings.begin(), fixings.end());
  EXPECT_EQ(fixings, (std::vector<std::string>{text::FirstChars(grownFitted, layerWidth), std::string(layerWidth, 'z')}));
  EXPECT_THAT(shown, HasSubstr("Текст не поместился в столбец \"Закрепление\" таблицы ГКН_Участки_точки (знаков - " +
                               std::to_string(layerWidth) + ") и обрезан у объектов: " + fixingObjects + "."));
  EXPECT_THAT(shown, HasSubstr("Текст не поместился в столбец \"Квартал\" таблицы ГКН_Пункты_ОМС (знаков - " +
                               std::to_string(quarterWidth) + ") и обрезан у объектов: " + block + ":82346."));
}

}  // namespace
