// Linking the store's views into the embedded GIS as the eight register layers of the project
// folder, and recording loaded files as source documents of the project databases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "engine/automation.h"
#include "engine/engine.h"
#include "engine/server.h"
#include "loader/kpt10_reader.h"
#include "loader/link_layers.h"
#include "loader/listed_file.h"
#include "loader/store_fixture.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/text/connection_string.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "support/message_boxes.h"
#include "support/recording_gis.h"

namespace {

using regfeed_test::ListedFile;
using regfeed_test::TStoreTest;
using Texts = std::vector<std::string>;
namespace fsys = std::filesystem;

const std::string kPlan = ZEMDESK_REGISTER_SAMPLES_DIR "/kpt_v10/kitangelov_kpt10_9.xml";
const char* const kLayers[] = {"ГКН_Кварталы", "ГКН_Участки",    "ГКН_Участки_точки", "ГКН_Участки_части",
                               "ГКН_Объекты_КС", "ГКН_Границы", "ГКН_Зоны",          "ГКН_Пункты_ОМС"};
const char* const kViews[] = {"BLOCKS", "PARCELS", "POINTS", "SUBPARCELS", "OKS", "BOUNDS", "ZONES", "OMS"};

class TLinkTest : public TStoreTest {
 protected:
  void LoadPlan() {
    regfeed::TPrepareData data;
    regfeed::PrepareKPT10(kPlan, store, data);
    data.XmlFile = kPlan;
    data.CertDoc.FullName = "36/исх/17-486905 от 06.07.2017";
    ASSERT_GT(regfeed::LoadKPT10(data, store, {}, {}), 0);
  }
  std::string Eval(const std::string& expression) { return engine.Eval(expression); }
  std::string Folder() const { return zemdesk::fs::IncludeTrailingDelimiter(folder.Path()); }

  zdtest::TMessageBoxRecorder recorder;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zemdesk::TMapInfo mi{&automation};
};

TEST_F(TLinkTest, RealPlanBecomesEightLayersAndTheUsersTablesComeBack) {
  LoadPlan();
  // The user's own table and its map window, open before the rebuild.
  engine.Do("Create Table Мои_точки (Имя Char(10)) File \"" + Folder() + "Мои_точки.TAB\"");
  engine.Do("Create Map For Мои_точки CoordSys NonEarth Units \"m\" Bounds (-5000000, -5000000) (15000000, 15000000)");
  engine.Do("Insert Into Мои_точки (Имя, obj) Values (\"a\", CreatePoint(1, 2))");
  engine.Do("Commit Table Мои_точки");
  engine.Do("Map From Мои_точки");
  log.clear();

  regfeed::LinkRegisterLayers(mi, store);

  EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
  EXPECT_EQ(log, (Texts{"Сохранение слоев в проекте...", "  ГКН_Кварталы", "  ГКН_Участки", "  ГКН_Участки_точки",
                        "  ГКН_Участки_части", "  ГКН_Объекты_КС", "  ГКН_Границы", "  ГКН_Зоны", "  ГКН_Пункты_ОМС"}));
  // The workspace brought back exactly the user's table and window; nothing of the linking stays.
  EXPECT_EQ(Eval("NumTables()"), "1");
  EXPECT_EQ(Eval("TableInfo(1, 1)"), "Мои_точки");
  EXPECT_EQ(Eval("NumWindows()"), "1");
  EXPECT_FALSE(fsys::exists(Folder() + "Egrn.wor"));
  for (const char* view : kViews) {
    EXPECT_FALSE(fsys::exists(Folder() + "_" + view + ".TAB")) << view;
    EXPECT_FALSE(fsys::exists(Folder() + "_" + view + ".DAT")) << view;
  }
  EXPECT_TRUE(engine.ServerConnections().empty());

  // Each layer on disk holds every row of its view, and an object for each row with geometry.
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(kLayers[i]);
    ASSERT_TRUE(fsys::exists(Folder() + kLayers[i] + ".TAB"));
    engine.Do(std::string("Open Table \"") + Folder() + kLayers[i] + "\" As L");
    const std::string rows = Scalar(std::string("select count(*) from ") + kViews[i]);
    EXPECT_EQ(Eval("TableInfo(L, 8)"), rows);
    EXPECT_EQ(Eval("TableInfo(L, 5)"), "T");
    if (rows != "0") {
      const std::string spatial = i == 2 || i == 7 ? "SW_X" : "SW_GEOMETRY";
      engine.Do("Select * From L Where obj Into q_object NoSelect");
      EXPECT_EQ(Eval("TableInfo(q_object, 8)"),
                Scalar(std::string("select count(*) from ") + kViews[i] + " where " + spatial + " is not null"));
      engine.Do("Close Table q_object");
    }
    engine.Do("Close Table L");
  }

  // The quarter keeps its attributes, its ring and its rendition.
  engine.Do("Open Table \"" + Folder() + "ГКН_Кварталы\" As Q");
  engine.Do("Fetch First From Q");
  EXPECT_EQ(Eval("Q.Квартал"), "36:04:2315014");
  EXPECT_EQ(Eval("Q.Документ"), "36/исх/17-486905 от 06.07.2017");
  EXPECT_EQ(Eval("Str$(Q.obj)"), "Region");
  EXPECT_EQ(Eval("ObjectInfo(Q.obj, 2)"), "Pen (20,2,255)");
  EXPECT_EQ(Eval("ObjectInfo(Q.obj, 3)"), "Brush (1,0,0)");
  // Columns keep the types of the store's columns.
  for (const auto& [column, type] : std::vector<std::pair<std::string, std::string>>{
           {"Квартал", "1"}, {"Площадь", "4"}, {"Документ", "1"}}) {
    EXPECT_EQ(Eval("ColumnInfo(Q, \"" + column + "\", 3)"), type) << column;
  }
  EXPECT_EQ(Eval("ColumnInfo(Q, \"Квартал\", 4)"), "15");
  EXPECT_EQ(Eval("ColumnInfo(Q, \"Документ\", 4)"), "100");
  engine.Do("Close Table Q");

  // Rebuilt parcel regions keep the parcels' rendition.
  engine.Do("Open Table \"" + Folder() + "ГКН_Участки\" As U");
  engine.Do("Fetch First From U");
  EXPECT_EQ(Eval("Str$(U.obj)"), "Region");
  EXPECT_EQ(Eval("ObjectInfo(U.obj, 2)"), "Pen (20,2,0)");
  EXPECT_EQ(Eval("ObjectInfo(U.obj, 3)"), "Brush (1,0,0)");
  EXPECT_EQ(Eval("ColumnInfo(U, \"Площадь\", 3)") + Eval("ColumnInfo(U, \"Площадь\", 5)"), "22");
  EXPECT_EQ(Eval("ColumnInfo(U, \"Система_коорд\", 3)"), "4");
  // The rebuilt layer keeps the bounds of its table, so its vertices stay the store's own, exact
  // to their two decimals.
  EXPECT_THAT(Eval("TableInfo(U, 29)"), ::testing::HasSubstr("Bounds (-5000000, -5000000) (15000000, 15000000)"));
  for (int node = 1; node <= 4; ++node) {
    const double x = std::stod(Eval("ObjectNodeX(U.obj, 1, " + std::to_string(node) + ")"));
    const double y = std::stod(Eval("ObjectNodeY(U.obj, 1, " + std::to_string(node) + ")"));
    EXPECT_NEAR(x * 100, std::round(x * 100), 1e-6) << x;
    EXPECT_NEAR(y * 100, std::round(y * 100), 1e-6) << y;
    EXPECT_EQ(Scalar(zemdesk::text::Format("select count(*) from POINTS where X = %s and Y = %s",
                                           {zemdesk::text::FloatToFixed(x, 2), zemdesk::text::FloatToFixed(y, 2)})),
              "1")
        << x << " " << y;
  }
  // The columns the documents and the import share with the project layers: the land category by
  // the import's name, the mean error by its own.
  EXPECT_EQ(Eval("U.Категория_земель"), Scalar("select first 1 coalesce(\"Категория\", '') from PARCELS order by ID"));
  EXPECT_DOUBLE_EQ(std::stod(Eval("U.Mt")), std::stod(Scalar("select first 1 coalesce(MT, 0) from PARCELS order by ID")));
  engine.Do("Close Table U");

  // Parcel vertices stand at the store's easting and northing.
  const auto first = Rows("select first 1 \"Номер\", SW_X, SW_Y from POINTS order by ID");
  ASSERT_EQ(first.size(), 1u);
  engine.Do("Open Table \"" + Folder() + "ГКН_Участки_точки\" As P");
  engine.Do("Select * From P Where Номер = " + first[0][0] + " Into q_p NoSelect");
  engine.Do("Fetch First From q_p");
  EXPECT_EQ(Eval("Str$(q_p.obj)"), "Point");
  EXPECT_DOUBLE_EQ(std::stod(Eval("CentroidX(q_p.obj)")), std::stod(first[0][1]));
  EXPECT_DOUBLE_EQ(std::stod(Eval("CentroidY(q_p.obj)")), std::stod(first[0][2]));
}

// The distinct nodes of an object in centimetres (a ring closes on its first node or not), and
// whether each stood exactly on a centimetre.
std::set<std::pair<long long, long long>> Centimetres(const gis::TGeoObject& o, bool& exact) {
  std::set<std::pair<long long, long long>> nodes;
  for (const auto& section : o.sections) {
    for (const gis::TPoint& p : section) {
      const double x = p.x * 100, y = p.y * 100;
      exact = exact && std::fabs(x - std::round(x)) < 1e-4 && std::fabs(y - std::round(y)) < 1e-4;
      nodes.emplace(std::llround(x), std::llround(y));
    }
  }
  return nodes;
}

TEST_F(TLinkTest, EveryLayerHoldsItsViewValueForValueAndNodeForNode) {
  LoadPlan();
  regfeed::LinkRegisterLayers(mi, store);
  namespace fb = zemdesk::firebird;
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(kLayers[i]);
    engine.Do(std::string("Open Table \"") + Folder() + kLayers[i] + "\" As L");
    const auto& layer = dynamic_cast<const gis::TBaseTable&>(engine.Table("L"));
    const auto catalogue = Rows(std::string("select SPATIALTYPE, trim(SPATIALCOLUMN), trim(XCOLUMNNAME), trim(YCOLUMNNAME) "
                                            "from MAPINFO_MAPCATALOG where TABLENAME = '") + kViews[i] + "'");
    ASSERT_EQ(catalogue.size(), 1u);
    const bool points = catalogue[0][0] == "4";
    // The view in the order the link read it, its shape last (two columns for points).
    fb::TFbQuery view(store.Connection(), std::string("select v.*, ") +
                                              (points ? catalogue[0][2] + ", " + catalogue[0][3] : catalogue[0][1]) +
                                              " from " + kViews[i] + " v");
    size_t row = 0;
    for (view.Open(); !view.Eof(); view.Next(), ++row) {
      ASSERT_LT(row, layer.RowCount());
      for (size_t c = 0; c < layer.Columns().size(); ++c) {
        const gis::TColumn& column = layer.Columns()[c];
        const fb::TFbValue& stored = view.FieldByName(column.name == "Категория_земель" ? "Категория" : column.name);
        const gis::TValue value = layer.Get(row, c);
        if (column.type == gis::TColumnType::Char) {
          // Texts wider than a column are cut to its width, as the GIS stores them.
          const std::string text = fb::IsNull(stored) ? "" : fb::ValueText(stored);
          EXPECT_EQ(value.AsString(), gis::Coerce(column, gis::TValue::String(text)).AsString()) << column.name;
        } else {
          EXPECT_NEAR(value.AsFloat(), fb::IsNull(stored) ? 0 : fb::ValueNumber(stored), 1e-9) << column.name;
        }
      }
      const size_t shapeField = view.FieldCount() - (points ? 2 : 1);
      gis::TObjectPtr expected;
      if (points && !fb::IsNull(view.Field(shapeField))) {
        expected = gis::MakePoint(fb::ValueNumber(view.Field(shapeField)), fb::ValueNumber(view.Field(shapeField + 1)));
      } else if (const auto* blob = std::get_if<fb::TFbBlob>(&view.Field(shapeField))) {
        expected = gis::DecodeStoreGeometry(blob->bytes);
      }
      const gis::TObjectPtr written = layer.GetObject(row);
      ASSERT_EQ(static_cast<bool>(written), static_cast<bool>(expected)) << "row " << row;
      if (!expected) continue;
      bool exact = true;
      EXPECT_EQ(Centimetres(*written, exact), Centimetres(*expected, exact)) << "row " << row;
      EXPECT_TRUE(exact) << "row " << row;
    }
    EXPECT_EQ(row, layer.RowCount());
    engine.Do("Close Table L");
  }
}

// A parcel of a system whose eastings carry the zone's number lies east of the bounds the store's
// catalogue gives its views: its layer, opened from the file, holds its square of 121 m2 and its
// corners to the centimetre.
TEST_F(TLinkTest, AParcelOutsideTheCataloguesBoundsKeepsItsAreaAndCorners) {
  regfeed::TSpatialElement ring;
  for (const auto& [x, y] : {std::pair{537000.33, 25345000.17}, {537011.33, 25345000.17}, {537011.33, 25345011.17},
                             {537000.33, 25345011.17}, {537000.33, 25345000.17}}) {
    ring.Coords.push_back({"1", x, y, 0.1, ""});
  }
  ASSERT_EQ(store.InsertParcel("25:01:0101001", "1", "ЗУ", "учтен", "1", "учтен", 0, 121, "", 0.1, "", "", "", {}, 0, 0,
                               "", {ring}),
            "1");
  regfeed::LinkRegisterLayers(mi, store);
  engine.Do("Open Table \"" + Folder() + "ГКН_Участки\" As U");
  engine.Do("Fetch First From U");
  EXPECT_EQ(Eval("Round(CartesianArea(U.obj, \"sq m\"), 0.01)"), "121");
  EXPECT_EQ(Eval("ObjectNodeX(U.obj, 1, 1) + \" \" + ObjectNodeY(U.obj, 1, 1)"), "25345000.17 537000.33");
  EXPECT_EQ(Eval("ObjectNodeX(U.obj, 1, 3) + \" \" + ObjectNodeY(U.obj, 1, 3)"), "25345011.17 537011.33");
}

// The rows a link leaves with the server: a copy into another file takes them straight from the
// server, the table still has them all when it is read afterwards, and its own file is written
// only when the table is closed.
TEST_F(TLinkTest, LinkedRowsReachTheCopyAndTheTableAlike) {
  LoadPlan();
  engine.Do("Dim n As Integer");
  engine.Do("n = Server_Connect(\"ODBC\", \"Dbname=" + store.Connection().Path() + "\")");
  engine.Do("Server n Link Table \"select \"\"Номер\"\", \"\"X\"\", SW_STYLE, OBJECT from POINTS\" Into P File \"" + Folder() +
            "_P.TAB\"");
  engine.Do("Commit Table P As \"" + Folder() + "copy.TAB\"");
  EXPECT_FALSE(fsys::exists(Folder() + "_P.TAB"));
  const std::string stored = Rows("select count(*) from POINTS")[0][0];
  ASSERT_NE(stored, "0");
  EXPECT_EQ(Eval("TableInfo(P, 8)"), stored);
  engine.Do("Open Table \"" + Folder() + "copy.TAB\" As C");
  const gis::TTable& linked = engine.Table("P");
  const gis::TTable& copy = engine.Table("C");
  ASSERT_EQ(copy.RowCount(), linked.RowCount());
  for (size_t row = 0; row < linked.RowCount(); ++row) {
    for (size_t c = 0; c < linked.Columns().size(); ++c) {
      EXPECT_EQ(copy.Get(row, c).AsString(), linked.Get(row, c).AsString()) << "row " << row;
    }
    ASSERT_TRUE(linked.GetObject(row) && copy.GetObject(row)) << "row " << row;
    bool exact = true;
    EXPECT_EQ(Centimetres(*copy.GetObject(row), exact), Centimetres(*linked.GetObject(row), exact)) << "row " << row;
  }
  engine.Do("Close Table P");
  EXPECT_TRUE(fsys::exists(Folder() + "_P.TAB"));
}

// A project folder whose name holds a quote and line breaks: the store is reached, the layers are
// written into that folder, and the statement spelled in the name never runs.
TEST_F(TLinkTest, OddProjectFolderNameStaysAName) {
  const std::string project = Folder() + "p \"q\"\nDrop Table Mine\n\"/";
  fsys::create_directories(project);
  store.dbPath = project;
  store.dbName = "Проект.mdb";
  // The store's client takes the path in plain ASCII only: the odd part is ASCII too.
  ASSERT_TRUE(store.Connect()) << (boxes.empty() ? "" : boxes.front().text);
  LoadPlan();
  engine.Do("Create Table Mine (Имя Char(10)) File \"" + Folder() + "Mine.TAB\"");
  engine.Do("Insert Into Mine (Имя) Values (\"a\")");
  engine.Do("Commit Table Mine");

  regfeed::LinkRegisterLayers(mi, store);

  EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
  for (const std::string& line : log) EXPECT_EQ(line.find("Error"), std::string::npos) << line;
  for (const char* layer : kLayers) EXPECT_TRUE(fsys::exists(project + layer + ".TAB")) << layer;
  EXPECT_FALSE(fsys::exists(project + "Egrn.wor"));
  EXPECT_EQ(Eval("NumTables()"), "1");
  EXPECT_EQ(Eval("TableInfo(Mine, 8)"), "1");
  EXPECT_TRUE(fsys::exists(Folder() + "Mine.TAB"));
}

// A project folder whose name holds ";": the GIS reaches the store in that folder, the layers are
// written there and the loaded file is recorded in that folder's project database.
TEST_F(TLinkTest, ProjectFolderWithASemicolonStaysOneName) {
  const std::string project = Folder() + "p;Dbname=x;q/";
  fsys::create_directories(project);
  zdtest::CopyProgramFile("Проект_шаблон.mdb", project);
  fsys::rename(project + "Проект_шаблон.mdb", project + "Проект.mdb");
  store.dbPath = project;
  store.dbName = "Проект.mdb";
  ASSERT_TRUE(store.Connect()) << (boxes.empty() ? "" : boxes.front().text);
  std::vector<regfeed::TXmlFileRow> files = {ListedFile(1, 1, kPlan, "36", "36/исх/17-486905", 10, 0)};
  log.clear();

  regfeed::UploadFiles(files, store, mi, {}, {});

  EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
  EXPECT_EQ(log.back(), "Импорт завершен.");
  for (const char* layer : kLayers) EXPECT_TRUE(fsys::exists(project + layer + ".TAB")) << layer;
  auto connection = std::make_shared<zemdesk::db::TConnection>(
      "Data Source=" + zemdesk::text::QuotedConnectionValue(project + "Проект.mdb"));
  zemdesk::db::TQuery q(connection);
  q.SetSQL("Select Number From Documents");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.Field(0).AsString(), "36/исх/17-486905");
}

TEST_F(TLinkTest, FailedConnectStillReopensTheWorkspaceAndHidesThePassword) {
  LoadPlan();
  // The GIS cannot open the store: its file has moved away.
  store.Connection().Close();
  fsys::rename(Folder() + "EGRN.fdb", Folder() + "moved.fdb");
  log.clear();
  regfeed::TLinkSettings settings;
  settings.ServerPassword = "s3cret";

  try {
    regfeed::LinkRegisterLayers(mi, store, settings);
    ADD_FAILURE() << "the linking reported success";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("ГКН_Кварталы"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("ГКН_Пункты_ОМС"));
    EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos);
  }

  ASSERT_EQ(log.size(), 17u);
  EXPECT_THAT(log[2], ::testing::StartsWith("  Error: "));
  for (const std::string& line : log) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
  ASSERT_FALSE(recorder.Boxes().empty());
  for (const auto& box : recorder.Boxes()) EXPECT_EQ(box.text.find("s3cret"), std::string::npos) << box.text;
  EXPECT_FALSE(fsys::exists(Folder() + "Egrn.wor"));
  EXPECT_FALSE(fsys::exists(Folder() + "ГКН_Кварталы.TAB"));
}

TEST_F(TLinkTest, UploadWithNothingLoadedLeavesTheGisAlone) {
  std::vector<regfeed::TXmlFileRow> files(3);
  files[0] = ListedFile(0, 1, kPlan, "36", "1", 10, 0);                    // not waiting
  files[1] = ListedFile(-1, 1, kPlan, "36", "2", 10, 0);                   // loaded before
  files[2] = ListedFile(1, 1, Folder() + "absent.xml", "36", "3", 10, 0);  // fails to load
  int posted = 0;
  log.clear();
  regfeed::UploadFiles(files, store, mi, {}, {}, [&](const regfeed::TXmlFileRow&) { ++posted; });
  // Between the two lines only the failing reader's own report.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log.front(), "\r\nЗагрузка xml-файлов в БД...");
  EXPECT_THAT(log[1], ::testing::HasSubstr("absent.xml"));
  EXPECT_EQ(log.back(), "Нет доступных файлов для импорта.");
  // The refused file leaves the list rather than waiting to fail every upload after.
  EXPECT_EQ(files[2].State, 0);
  EXPECT_EQ(posted, 0);
  EXPECT_EQ(Eval("NumTables()"), "0");
  EXPECT_FALSE(fsys::exists(Folder() + "ГКН_Кварталы.TAB"));
}

TEST_F(TLinkTest, UploadLoadsLinksAndRecordsTheDocument) {
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(Folder() + "Проект_шаблон.mdb", Folder() + "Проект.mdb");
  const double date = zemdesk::text::EncodeDate(2017, 7, 6);
  std::vector<regfeed::TXmlFileRow> files = {ListedFile(1, 1, kPlan, "36", "36/исх/17-486905", 21842, date),
                                            ListedFile(0, 3, kPlan, "36", "never", 1, date)};
  std::vector<std::int16_t> posted;
  log.clear();
  regfeed::UploadFiles(files, store, mi, {}, {}, [&](const regfeed::TXmlFileRow& f) { posted.push_back(f.State); });

  EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
  EXPECT_EQ(posted, std::vector<std::int16_t>{-1});
  EXPECT_EQ(files[1].State, 0);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log.front(), "\r\nЗагрузка xml-файлов в БД...");
  EXPECT_EQ(log[log.size() - 2], "Запись документов в проект...");
  EXPECT_EQ(log.back(), "Импорт завершен.");
  EXPECT_EQ(Scalar("select first 1 \"Документ\" from BLOCKS"), "36/исх/17-486905 от 06.07.2017");
  EXPECT_TRUE(fsys::exists(Folder() + "ГКН_Участки.TAB"));
  auto project = std::make_shared<zemdesk::db::TConnection>("Data Source=" + Folder() + "Проект.mdb");
  zemdesk::db::TQuery q(project);
  q.SetSQL("Select Code_Document, Number, NameDoc From Documents");
  q.Open();
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.Field(0).AsString() + "|" + q.Field(1).AsString(), "558217000000|36/исх/17-486905");
  q.Next();
  EXPECT_TRUE(q.Eof());
}

// Whatever lies at "Egrn.wor" in the project folder (a read-only workspace that came with an
// archive and would drop the user's table, a link to another file of the user, a folder) is left
// as it is and never run; the layers are rebuilt and the user's table stays.
TEST_F(TLinkTest, AnEgrnWorkspaceInTheProjectFolderIsNeitherWrittenNorRun) {
  struct TCase {
    const char* name;
    std::function<void(const std::string& path, const std::string& victim)> make;
  } cases[] = {
      {"read-only file",
       [](const std::string& path, const std::string&) {
         zdtest::WriteAll(path, "Drop Table Mine\r\n");
         fsys::permissions(path, fsys::perms::owner_read);
       }},
      {"link to another file", [](const std::string& path, const std::string& victim) { fsys::create_symlink(victim, path); }},
      {"folder", [](const std::string& path, const std::string&) { fsys::create_directory(path); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string project = Folder() + c.name + "/";
    fsys::create_directories(project);
    const std::string victim = Folder() + c.name + " victim.txt";
    zdtest::WriteAll(victim, "the user's own");
    const std::string workspace = project + "Egrn.wor";
    c.make(workspace, victim);
    const std::string before = fsys::is_regular_file(workspace) ? zdtest::ReadAll(workspace) : "";
    store.dbPath = project;
    store.dbName = "Проект.mdb";
    ASSERT_TRUE(store.Connect()) << (boxes.empty() ? "" : boxes.front().text);
    engine.Do("Create Table Mine (Имя Char(10)) File \"" + project + "Mine.TAB\"");
    engine.Do("Insert Into Mine (Имя) Values (\"a\")");
    engine.Do("Commit Table Mine");
    std::vector<regfeed::TXmlFileRow> files = {ListedFile(1, 1, kPlan, "36", "1", 10, 0)};
    log.clear();

    regfeed::UploadFiles(files, store, mi, {}, {});

    EXPECT_EQ(log.back(), "Импорт завершен.");
    EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
    for (const char* layer : kLayers) EXPECT_TRUE(fsys::exists(project + layer + ".TAB")) << layer;
    EXPECT_EQ(Eval("TableInfo(Mine, 8)"), "1");
    EXPECT_TRUE(fsys::exists(project + "Mine.TAB"));
    EXPECT_EQ(zdtest::ReadAll(victim), "the user's own");
    EXPECT_TRUE(fsys::exists(fsys::symlink_status(workspace)));
    if (!before.empty()) {
      EXPECT_EQ(zdtest::ReadAll(workspace), before);
    }
    engine.Do("Close All");
  }
}

// Layers that were not rebuilt make the upload fail: the error names them, the log does not end
// with the success line, and the loaded file waits again for the next upload.
TEST_F(TLinkTest, UploadWhoseLayersFailSaysSoAndKeepsTheFileWaiting) {
  zdtest::TRecordingGis gis;
  zemdesk::TMapInfo recorded(gis.Object());
  gis.FailOn("Into PARCELS File", "No such view");
  std::vector<regfeed::TXmlFileRow> files = {ListedFile(2, 1, kPlan, "36", "1", 10, 0)};
  std::vector<std::int16_t> posted;
  log.clear();

  try {
    regfeed::UploadFiles(files, store, recorded, {}, {}, [&](const regfeed::TXmlFileRow& f) { posted.push_back(f.State); });
    ADD_FAILURE() << "the upload reported success";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("ГКН_Участки"));
  }
  EXPECT_NE(log.back(), "Импорт завершен.");
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(files[0].State, 2);
}

// A workspace the GIS could not save: nothing is closed, linked or run.
TEST_F(TLinkTest, UnsavedWorkspaceLeavesTheGisAlone) {
  zdtest::TRecordingGis gis;
  zemdesk::TMapInfo recorded(gis.Object());
  gis.FailOn("Save Workspace", "Disk full");
  EXPECT_THROW(regfeed::LinkRegisterLayers(recorded, store), std::runtime_error);
  for (const std::string& st : gis.Statements()) {
    for (const char* head : {"Close All", "Server", "Run Application"}) EXPECT_NE(st.rfind(head, 0), 0u) << st;
  }
}

// The statements sent to the GIS, in order, when one view fails to link: the others still are
// committed, every temporary table is unlinked and dropped, and the workspace comes back.
TEST_F(TLinkTest, OneFailingViewSkipsOnlyItsLayer) {
  zdtest::TRecordingGis gis;
  zemdesk::TMapInfo recorded(gis.Object());
  gis.ClearLog();
  gis.Answer("Server_Connect(\"ODBC\", \"Driver=Firebird/InterBase(r) driver;Dbname=" + store.Connection().Path() +
                 ";Client=" ZEMDESK_PROGRAM_DIR "/Win32\\fbclient32e.dll;CHARSET=WIN1251;UID=SYSDBA;PWD=gravelpit\")",
             "3");
  gis.FailOn("Into POINTS File", "No such view");
  log.clear();

  EXPECT_THROW(regfeed::LinkRegisterLayers(recorded, store), std::runtime_error);

  Texts sent;
  for (const std::string& st : gis.Statements()) {
    for (const char* head : {"Set ProgressBars", "Save Workspace", "Close All", "Server", "Commit", "Unlink", "Drop", "Run"}) {
      if (st.rfind(head, 0) == 0) sent.push_back(st);
    }
  }
  const std::string f = Folder();
  // The workspace goes to a folder of the run's own, outside the project folder, and comes back from there.
  ASSERT_GE(sent.size(), 2u);
  const std::string saved = sent[1];
  EXPECT_THAT(saved, ::testing::MatchesRegex("Save Workspace As \".*/Egrn\\.wor\""));
  EXPECT_EQ(saved.find(f), std::string::npos);
  const std::string workspace = saved.substr(std::string("Save Workspace As ").size());
  Texts expected = {"Set ProgressBars Off", "Save Workspace As " + workspace, "Close All "};
  for (size_t i = 0; i < 8; ++i) {
    const std::string view = kViews[i];
    const std::string link = "Server 3 Link Table \"";
    expected.push_back(link);
    // The area layers link their first region on its own before they are written.
    if (view == "PARCELS" || view == "SUBPARCELS" || view == "BOUNDS" || view == "ZONES") {
      expected.insert(expected.end(), {link, "Unlink q_tmp_region", "Drop Table q_tmp_region"});
    }
    if (view != "POINTS") expected.push_back("Commit Table " + view + " As \"" + f + kLayers[i] + "\" ");
    expected.push_back("Unlink " + view);
    expected.push_back("Drop Table " + view);
  }
  expected.push_back("Server 3 Disconnect");
  expected.push_back("Run Application " + workspace);
  for (std::string& st : sent) {
    if (st.rfind("Server 3 Link Table \"", 0) == 0) {
      if (st.find(" Into q_tmp_region ") == std::string::npos) {
        EXPECT_THAT(st, ::testing::HasSubstr(" File \"" + f + "_"));
      }
      st = "Server 3 Link Table \"";
    }
  }
  EXPECT_EQ(sent, expected);
  EXPECT_THAT(log, ::testing::Contains(::testing::StartsWith("  Error: No such view")));
  EXPECT_EQ(log.size(), 10u);
}

TEST_F(TLinkTest, TwoPlansAndAnExtractGiveOneLinkingAndThreeDocuments) {
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(Folder() + "Проект_шаблон.mdb", Folder() + "Проект.mdb");
  const std::string samples = ZEMDESK_REGISTER_SAMPLES_DIR "/";
  const double date = zemdesk::text::EncodeDate(2020, 3, 1);
  std::vector<regfeed::TXmlFileRow> files = {
      ListedFile(1, 1, samples + "kpt_v10/kitangelov_kpt10_5.xml", "", "П-1", 1, date),
      ListedFile(2, 2, samples + "kpt_v10/kitangelov_kpt10_9.xml", "", "П-2", 1, date),
      ListedFile(3, 3, samples + "kvzu_v07/kitangelov_kvzu07.xml", "", "В-1", 1, date)};
  log.clear();
  regfeed::UploadFiles(files, store, mi, {}, {});

  EXPECT_TRUE(recorder.Boxes().empty()) << recorder.Boxes().front().text;
  for (const auto& f : files) EXPECT_EQ(f.State, -1) << f.XmlFile;
  EXPECT_EQ(std::count(log.begin(), log.end(), "Сохранение слоев в проекте..."), 1);
  EXPECT_EQ(log.back(), "Импорт завершен.");
  auto project = std::make_shared<zemdesk::db::TConnection>("Data Source=" + Folder() + "Проект.mdb");
  zemdesk::db::TQuery q(project);
  q.SetSQL("Select Number, Code_Document From Documents Order By Number");
  Texts documents;
  for (q.Open(); !q.Eof(); q.Next()) documents.push_back(q.Field(0).AsString() + "|" + q.Field(1).AsString());
  EXPECT_EQ(documents, (Texts{"В-1|558214010000", "П-1|558217000000", "П-2|558217000000"}));
}

TEST_F(TLinkTest, ServerStatementsRefuseWhatTheyCannotServe) {
  engine.Do("Create Table Plain (A Char(5))");
  const std::string store = "Dbname=" + this->store.Connection().Path();
  struct TCase {
    std::string statement, error;
  } cases[] = {
      {"Dim n As Integer", ""},
      {"n = Server_Connect(\"ORAINET\", \"" + store + "\")", "Unsupported server toolkit"},
      {"n = Server_Connect(\"ODBC\", \"Driver=x;UID=SYSDBA\")", "names no database"},
      {"n = Server_Connect(\"ODBC\", \"Dbname=" + Folder() + "none.fdb\")", "Unable to connect"},
      {"Server 7 Disconnect", "Invalid server connection number"},
      {"n = Server_Connect(\"ODBC\", \"" + store + "\")", ""},
      {"Server n Link Table \"select \"\"Квартал\"\" from NOWHERE\" Into B File \"" + Folder() + "b.TAB\"",
       "not in the server's map catalogue"},
      {"Server n Link Table \"select 1 from RDB$DATABASE where 1 = 0\" Into B File \"" + Folder() + "b.TAB\"",
       "map catalogue"},
      {"Unlink Plain", "is not a linked table"},
      {"Server n Disconnect", ""},
      {"Server n Disconnect", "Invalid server connection number"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.statement);
    std::string error;
    try {
      engine.Do(c.statement);
    } catch (const std::exception& e) {
      error = e.what();
    }
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_THAT(error, ::testing::HasSubstr(c.error));
    }
  }
  EXPECT_FALSE(fsys::exists(Folder() + "b.TAB"));
}

TEST(StoreGeometry, BlobsOfTheStoreBecomeObjects) {
  regfeed::TEntitySpatial ring(1), line(1), point(1);
  const auto coords = [](std::initializer_list<std::pair<double, double>> xy) {
    std::vector<regfeed::TCoordXY> c;
    for (const auto& [x, y] : xy) {
      regfeed::TCoordXY v;
      v.X = x;
      v.Y = y;
      c.push_back(v);
    }
    return c;
  };
  ring[0].Coords = coords({{100, 10}, {100, 20}, {110, 20}, {100, 10}});
  line[0].Coords = coords({{100, 10}, {105, 30}});
  point[0].Coords = coords({{7, 3}});
  const auto decoded = [](regfeed::TEntitySpatial& es) { return gis::DecodeStoreGeometry(*regfeed::TdmFib::EntitySpatial(es)); };
  const auto r = decoded(ring);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->TypeName(), "Region");
  ASSERT_EQ(r->sections.size(), 1u);
  // Easting (Y) first: the map's x.
  EXPECT_EQ(r->sections[0][2].x, 20);
  EXPECT_EQ(r->sections[0][2].y, 110);
  const auto l = decoded(line);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->TypeName(), "Polyline");
  EXPECT_EQ(l->sections[0][1].x, 30);
  const auto p = decoded(point);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->TypeName(), "Point");
  EXPECT_EQ(p->Bounds().minX, 3);
  EXPECT_EQ(p->Bounds().minY, 7);
  EXPECT_FALSE(gis::DecodeStoreGeometry("short"));
}

class TProjectDocumentTest : public ::testing::Test {
 protected:
  std::string Folder() const { return zemdesk::fs::IncludeTrailingDelimiter(folder.Path()); }
  Texts Rows(const std::string& file, const std::string& sql) {
    auto connection = std::make_shared<zemdesk::db::TConnection>("Data Source=" + Folder() + file);
    zemdesk::db::TQuery q(connection);
    q.SetSQL(sql);
    Texts rows;
    for (q.Open(); !q.Eof(); q.Next()) {
      std::string row;
      for (int i = 0; i < q.FieldCount(); ++i) row += (i ? "|" : "") + q.Field(i).AsString();
      rows.push_back(row);
    }
    return rows;
  }
  zdtest::TTempFolder folder;
};

TEST_F(TProjectDocumentTest, ProjectRecordsEachDocumentOnce) {
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(Folder() + "Проект_шаблон.mdb", Folder() + "Проект.mdb");
  zdtest::CopyProgramFile("Квадра.mdb", folder.Path());
  const double date = zemdesk::text::EncodeDate(2017, 7, 6);
  regfeed::WriteProjectDocument(Folder(), 1, "36/исх/17-486905", "", date);
  regfeed::WriteProjectDocument(Folder(), 2, "36/исх/17-486905", "", date);  // the same document again
  regfeed::WriteProjectDocument(Folder(), 6, "99/1", "", date);
  regfeed::WriteProjectDocument(Folder(), 0, "ignored", "", date);
  regfeed::WriteProjectDocument(Folder(), 4, "O'Brien\" or 1=1", "", 0);

  EXPECT_EQ(Rows("Проект.mdb", "Select Code_Document, Number, NameDoc From Documents Order By ID"),
            (Texts{"558217000000|36/исх/17-486905|Кадастровый план территории",
                   "558214010000|99/1|Кадастровая выписка о земельном участке",
                   "558214010000|O'Brien\" or 1=1|Кадастровая выписка о земельном участке"}));
  EXPECT_EQ(Rows("Проект.mdb", "Select Nn, Document_ID From Basic_Documents Order By Nn"),
            Rows("Проект.mdb", "Select (Select Count(*) From Documents d2 Where d2.ID <= d.ID), ID From Documents d Order By ID"));
  EXPECT_EQ(Rows("Проект.mdb", "Select Nn, Тип, Номер, Включать_в_XML From Перечень_документов_картаплан Order By Nn"),
            (Texts{"1|558217000000|36/исх/17-486905|-1", "2|558214010000|99/1|-1",
                   "3|558214010000|O'Brien\" or 1=1|-1"}));
  // With the project present the sibling module's database is left alone.
  EXPECT_TRUE(Rows("Квадра.mdb", "Select Nn From Перечень_документов").empty());
  // The undated document is found again by its missing date.
  regfeed::WriteProjectDocument(Folder(), 4, "O'Brien\" or 1=1", "", 0);
  EXPECT_EQ(Rows("Проект.mdb", "Select Count(*) From Documents"), Texts{"3"});
}

TEST_F(TProjectDocumentTest, ADocumentWithoutANumberIsFoundWhetherItsNumberIsEmptyOrAbsent) {
  zdtest::CopyProgramFile("Проект_шаблон.mdb", folder.Path());
  fsys::rename(Folder() + "Проект_шаблон.mdb", Folder() + "Проект.mdb");
  const double date = zemdesk::text::EncodeDate(2019, 3, 4);
  regfeed::WriteProjectDocument(Folder(), 1, "", "", date);
  // An editor leaves a cleared number absent rather than empty.
  {
    auto connection = std::make_shared<zemdesk::db::TConnection>("Data Source=" + Folder() + "Проект.mdb");
    for (const char* sql : {"Update Documents Set Number = Null", "Update Перечень_документов_картаплан Set Номер = Null"}) {
      zemdesk::db::TQuery q(connection);
      q.SetSQL(sql);
      q.ExecSQL();
    }
  }
  regfeed::WriteProjectDocument(Folder(), 1, "", "", date);
  regfeed::WriteProjectDocument(Folder(), 2, "", "", date);
  EXPECT_EQ(Rows("Проект.mdb", "Select Count(*) From Documents"), Texts{"1"});
  EXPECT_EQ(Rows("Проект.mdb", "Select Count(*) From Basic_Documents"), Texts{"1"});
  EXPECT_EQ(Rows("Проект.mdb", "Select Count(*) From Перечень_документов_картаплан"), Texts{"1"});
}

TEST_F(TProjectDocumentTest, SiblingModuleGetsItsDocumentList) {
  zdtest::CopyProgramFile("Квадра.mdb", folder.Path());
  const double date = zemdesk::text::EncodeDate(2020, 1, 31);
  regfeed::WriteProjectDocument(Folder(), 5, "77/2020", "", date);
  regfeed::WriteProjectDocument(Folder(), 5, "77/2020", "", date);
  EXPECT_EQ(Rows("Квадра.mdb", "Select Nn, Тип, Номер, Наименование, В_исходные_документы, В_приложение From "
                                "Перечень_документов"),
            Texts{"1|558217000000|77/2020|Кадастровый план территории|-1|0"});
}

TEST_F(TProjectDocumentTest, FolderWithoutProjectRecordsNothing) {
  regfeed::WriteProjectDocument(Folder(), 1, "1", "", 1);
  EXPECT_TRUE(fsys::is_empty(folder.Path()));
}

}  // namespace
