// One register file loads whole or not at all: a file that cannot be read to its end, or that
// gives no object, leaves the store as it was, says why in one box and one log line, naming the
// object that failed, and stays waiting in the list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/automation.h"
#include "engine/engine.h"
#include "loader/link_layers.h"
#include "loader/listed_file.h"
#include "loader/readers.h"
#include "loader/store_fixture.h"
#include "support/message_boxes.h"

namespace {

using regfeed_test::ListedFile;
using regfeed_test::TStoreTest;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using TRows = std::vector<std::vector<std::string>>;

const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/rrstudio_doc9359401.xml";
const char* const kViews[] = {"BLOCKS", "PARCELS", "POINTS", "SUBPARCELS", "OKS", "BOUNDS", "ZONES", "OMS"};

// `text` with the first occurrence of `what` at or after `from` replaced.
std::string Replaced(std::string text, const std::string& what, const std::string& with, size_t from = 0) {
  const size_t at = text.find(what, from);
  EXPECT_NE(at, std::string::npos) << what;
  return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// The value of the attribute `name` in the start tag found at `at`.
std::string AttributeAt(const std::string& text, size_t at, const std::string& name) {
  const size_t start = text.find(name + "=\"", at) + name.size() + 2;
  return text.substr(start, text.find('"', start) - start);
}

class TFileLoadTest : public TStoreTest {
 protected:
  // Loads `file` as a plan of version 10 under the document name `doc`; the reader's result.
  int Load(const std::string& file, const std::string& doc) {
    regfeed::TPrepareData data;
    data.XmlFile = file;
    data.CertDoc.FullName = doc;
    return regfeed::LoadXmlFile(2, data, store, {}, {});
  }

  // Every row of every view, in the order of their keys.
  std::vector<TRows> Snapshot() {
    std::vector<TRows> all;
    for (const char* view : kViews) all.push_back(Rows(std::string("select * from ") + view + " order by ID"));
    return all;
  }

  // The vertex table's inactive indexes and its primary keys, as the engine's catalogue has them.
  TRows VertexIndexes() {
    return Rows(
        "select (select count(*) from RDB$INDICES where RDB$RELATION_NAME = 'PARCELS_POINTS' and "
        "RDB$INDEX_INACTIVE = 1), (select count(*) from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME = "
        "'PARCELS_POINTS' and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY') from RDB$DATABASE");
  }

  // The plan with its last parcel's area made no number: a file the store refuses.
  std::string BrokenPlan() {
    const std::string plan = zdtest::ReadAll(kPlan);
    return Write("broken.xml", Replaced(plan, "<Area><Area>", "<Area><Area>12x", plan.rfind("<Parcel ")));
  }

  // The upload button's pass over `files`, in an embedded GIS of its own.
  void Upload(std::vector<regfeed::TXmlFileRow>& files, const std::function<void(const regfeed::TXmlFileRow&)>& post) {
    gis::TEngine engine;
    gis::TAutomation automation{engine};
    zemdesk::TMapInfo mi{&automation};
    regfeed::UploadFiles(files, store, mi, {}, {}, post);
  }

  std::string Write(const std::string& name, const std::string& content) {
    const std::string path = folder / name;
    zdtest::WriteAll(path, content);
    return path;
  }
};

TEST_F(TFileLoadTest, ReloadingAFileChangesNothing) {
  ASSERT_EQ(Load(kPlan, "№ 1 от 01.02.2020"), 2);
  const auto loaded = Snapshot();
  for (const TRows& rows : {loaded[1], loaded[2], loaded[4], loaded[7]}) EXPECT_FALSE(rows.empty());
  ASSERT_EQ(Load(kPlan, "№ 1 от 01.02.2020"), 2);
  EXPECT_EQ(Snapshot(), loaded);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

// Each broken file is a copy of the plan loaded before under another document, so that every
// row it wrote before failing would show that document.
TEST_F(TFileLoadTest, ABrokenFileAfterAGoodOneLeavesTheGoodRows) {
  ASSERT_EQ(Load(kPlan, "№ 1 от 01.02.2020"), 2);
  const auto good = Snapshot();
  const std::string plan = zdtest::ReadAll(kPlan);
  const size_t lastParcel = plan.rfind("<Parcel ");
  const std::string parcel = AttributeAt(plan, lastParcel, "CadastralNumber");
  const std::string cost = "<CadastralCost Value=\"" + AttributeAt(plan, plan.find("<CadastralCost", lastParcel), "Value");
  const size_t ordinate = plan.find("<ns3:Ordinate ", lastParcel);
  const std::string x = "X=\"" + AttributeAt(plan, ordinate, "X") + "\"";
  // The store writes behind the reading: a refusal of the first parcel must still be the one the
  // file stops at, with every later object read, or with the file broken off right behind it.
  const size_t firstParcel = plan.find("<Parcel ");
  const std::string first = AttributeAt(plan, firstParcel, "CadastralNumber");
  const std::string firstCost =
      "<CadastralCost Value=\"" + AttributeAt(plan, plan.find("<CadastralCost", firstParcel), "Value");
  const std::string firstRefused = Replaced(plan, firstCost, "<CadastralCost Value=\"1e30", firstParcel);
  struct TCase {
    const char* name;
    std::string content;
    std::vector<std::string> reason;  // parts the message holds besides the file's name
  };
  const TCase cases[] = {
      {"truncated.xml", plan.substr(0, plan.size() * 3 / 4), {}},
      {"not_xml.xml", "urn://x-artefacts-rosreestr-ru/outgoing/kpt/10.0 is named here, but this is no XML", {}},
      {"other_root.xml", Replaced(Replaced(plan, "<KPT ", "<Other "), "</KPT>", "</Other>"),
       {"корневой элемент \"Other\""}},
      // A parcel whose area is no number: the reader refuses the object.
      {"bad_area.xml", Replaced(plan, "<Area><Area>", "<Area><Area>12x", lastParcel),
       {"Объект Parcel \"" + parcel + "\"", "12x"}},
      // A cost the store's column cannot hold: the store refuses the object.
      {"bad_cost.xml", Replaced(plan, cost, "<CadastralCost Value=\"1e30", lastParcel),
       {"Объект Parcel \"" + parcel + "\"", "1E30", "CADASTRAL_COST"}},
      {"bad_first_cost.xml", firstRefused, {"Объект Parcel \"" + first + "\"", "1E30", "CADASTRAL_COST"}},
      {"bad_first_cost_truncated.xml", firstRefused.substr(0, firstRefused.find("</Parcel>") + 12),
       {"Объект Parcel \"" + first + "\"", "1E30", "CADASTRAL_COST"}},
      // A point number the vertex table cannot hold, or a coordinate no layer can: named with its value.
      {"big_point_number.xml", Replaced(plan, "SuNmb=\"", "SuNmb=\"9999999999", lastParcel),
       {"Объект Parcel \"" + parcel + "\"", "номера точки 9999999999"}},
      {"huge_ordinate.xml", Replaced(plan, x, "X=\"1e300\"", ordinate),
       {"Объект Parcel \"" + parcel + "\"", "координата 1e300 лежит дальше"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    const std::string path = Write(c.name, c.content);
    ASSERT_EQ(regfeed::DetectXmlType(path), 2);
    EXPECT_EQ(Load(path, "№ 2 от 02.02.2020"), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Ошибка");
    EXPECT_THAT(boxes[0].text, StartsWith(std::string("Файл \"") + c.name + "\" не загружен. "));
    for (const std::string& part : c.reason) EXPECT_THAT(boxes[0].text, HasSubstr(part));
    // The engine's own account of a refused statement means nothing to the user.
    EXPECT_THAT(boxes[0].text, ::testing::Not(HasSubstr("SQL")));
    EXPECT_EQ(log.back(), boxes[0].text);
    EXPECT_EQ(Snapshot(), good);
    EXPECT_EQ(CommittedRows("select count(*) from PARCELS where \"Документ\" <> '№ 1 от 01.02.2020'"),
              TRows{{"0"}});
  }
  // The vertex indexes a load lets go are built again after a failed one too.
  EXPECT_EQ(Scalar("select count(*) from RDB$INDICES where RDB$RELATION_NAME = 'PARCELS_POINTS' and "
                   "RDB$INDEX_INACTIVE = 1"),
            "0");
  // And the store takes the next good file as ever.
  ASSERT_EQ(Load(kPlan, "№ 3 от 03.02.2020"), 2);
  EXPECT_EQ(Scalar("select count(*) from PARCELS where \"Документ\" <> '№ 3 от 03.02.2020'"), "0");
}

// A character the store's Windows-1251 columns cannot hold costs the plan nothing: the object is
// stored with "?" in its place and the log names it with what was replaced.
TEST_F(TFileLoadTest, ACharacterTheStoreLacksIsReplacedAndToldNotRefused) {
  const std::string plan = zdtest::ReadAll(kPlan);
  const size_t lastParcel = plan.rfind("<Parcel ");
  const std::string parcel = AttributeAt(plan, lastParcel, "CadastralNumber");
  for (const std::string foreign : {"中", "🚗"}) {
    SCOPED_TRACE(foreign);
    log.clear();
    const std::string path =
        Write("foreign.xml", Replaced(plan, "автодорога общего", "автодорога " + foreign + " общего", lastParcel));
    ASSERT_EQ(Load(path, "№ 2 от 02.02.2020"), 2) << (boxes.empty() ? "" : boxes[0].text);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Scalar("select count(distinct PARCEL_NUMBER) from PARCELS_CONTOURS "
                     "where LOCATION containing 'автодорога ? общего'"),
              "1");
    const std::string told = "Таблица базы PARCELS_CONTOURS: в столбце LOCATION знаки, которых нет в кодировке "
                             "Windows-1251, заменены у объектов: " + parcel + " (\"" + foreign + "\" на \"?\").";
    EXPECT_NE(std::find(log.begin(), log.end(), told), log.end()) << told;
  }
}

TEST_F(TFileLoadTest, AFileOfAnotherKindIsNotLoaded) {
  const std::string extract = ZEMDESK_SOURCE_DIR "/tests/fixtures/loader/kvzu_current.xml";
  EXPECT_EQ(Load(extract, ""), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0].text, HasSubstr("корневой элемент \"extract_base_params_land\""));
  EXPECT_EQ(Scalar("select count(*) from PARCELS"), "0");
}

// The upload button's pass: the broken file leaves the list, so that no later upload fails on it
// again, while the good one is loaded, linked and recorded; its one message is all the user sees
// of it.
TEST_F(TFileLoadTest, ABrokenFileLeavesTheListBesideALoadedOne) {
  zdtest::TMessageBoxRecorder gisBoxes;
  std::vector<regfeed::TXmlFileRow> files = {ListedFile(2, 2, BrokenPlan(), "26", "2", 100, 0),
                                            ListedFile(2, 2, kPlan, "26", "1", 100, 0)};
  std::vector<std::string> posted;
  Upload(files, [&](const regfeed::TXmlFileRow& f) { posted.push_back(f.XmlFile); });
  EXPECT_EQ(posted, std::vector<std::string>{kPlan});
  // The vertex indexes were built while the layers were written from the store.
  EXPECT_EQ(VertexIndexes(), (TRows{{"0", "1"}}));
  EXPECT_EQ(files[0].State, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0].text, StartsWith("Файл \"broken.xml\" не загружен. Объект Parcel"));
  EXPECT_THAT(log, ::testing::Contains(boxes[0].text));
  EXPECT_EQ(log.back(), "Импорт завершен.");
  EXPECT_TRUE(gisBoxes.Boxes().empty()) << gisBoxes.Boxes().front().text;
  EXPECT_EQ(Scalar("select count(distinct \"Документ\") from PARCELS"), "1");
}

// An upload whose every file is refused writes no layer, and the vertex indexes its loads let go
// are built all the same.
TEST_F(TFileLoadTest, AnUploadOfRefusedFilesLeavesTheIndexesBuilt) {
  std::vector<regfeed::TXmlFileRow> files = {ListedFile(2, 2, BrokenPlan(), "26", "2", 100, 0)};
  Upload(files, {});
  EXPECT_EQ(files[0].State, 0);
  EXPECT_EQ(log.back(), "Нет доступных файлов для импорта.");
  EXPECT_EQ(VertexIndexes(), (TRows{{"0", "1"}}));
  EXPECT_FALSE(std::filesystem::exists(folder / "ГКН_Участки.TAB"));
}

// An upload that takes up no file leaves the vertex indexes as they are: building them again
// would cost a large store's whole vertex table for nothing. Their statistics, which only a build
// renews, tell.
TEST_F(TFileLoadTest, AnUploadThatLoadsNothingBuildsNoIndex) {
  ASSERT_EQ(Load(kPlan, "№ 1 от 01.02.2020"), 2);
  const std::string statistics = "select RDB$STATISTICS from RDB$INDICES where RDB$INDEX_NAME = 'PARCELS_POINTS_PNT_X'";
  const TRows built = Rows(statistics);
  zemdesk::firebird::TFbQuery vertex(store.Connection(), "insert into PARCELS_POINTS (SW_X, SW_Y) values (?, ?)");
  for (int i = 0; i < 50; ++i) {
    vertex.SetParams({1000.0 + i, 2000.0});
    vertex.ExecSQL();
  }
  store.Connection().Commit();
  std::vector<regfeed::TXmlFileRow> loaded = {ListedFile(-1, 2, kPlan, "26", "1", 100, 0)};
  Upload(loaded, {});
  EXPECT_EQ(log.back(), "Нет доступных файлов для импорта.");
  EXPECT_EQ(Rows(statistics), built);
  // A load, even a refused one, lets them go, and the upload's end builds them with their statistics.
  std::vector<regfeed::TXmlFileRow> refused = {ListedFile(2, 2, BrokenPlan(), "26", "2", 100, 0)};
  Upload(refused, {});
  EXPECT_NE(Rows(statistics), built);
  EXPECT_EQ(VertexIndexes(), (TRows{{"0", "1"}}));
}

}  // namespace
