#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader/store.h"
#include "loader/store_fixture.h"
#include "loader/store_template.h"
#include "platform/text/datetime.h"
#include "support/file_faults.h"

namespace {

using regfeed::TCoordXY;
using regfeed::TdmFib;
using regfeed::TEntitySpatial;
using regfeed::TLocation;
using regfeed::TSpatialElement;
using regfeed_test::TStoreTest;
using ::testing::ElementsAre;
using ::testing::StartsWith;

TSpatialElement Ring(std::initializer_list<std::pair<double, double>> xy) {
  TSpatialElement element;
  int n = 0;
  for (const auto& [x, y] : xy) element.Coords.push_back({std::to_string(++n), x, y, 0.1, ""});
  return element;
}

template <typename T>
T At(const std::string& blob, size_t offset) {
  T value{};
  std::memcpy(&value, blob.data() + offset, sizeof value);
  return value;
}

// ------------------------------------------------------------------ geometry blob

TEST(GeometryBlob, ClosedRingWithHoleIsTypeFiveWithEastingFirst) {
  TEntitySpatial es = {Ring({{100, 200}, {100, 260}, {150, 260}, {100, 200}}),
                       Ring({{110, 210}, {110, 220}, {120, 220}})};
  const std::string blob = *TdmFib::EntitySpatial(es);
  EXPECT_EQ(es[0].SpatialType, 5);
  ASSERT_EQ(blob.size(), 95u + (6 + 4 * 16) + (6 + 3 * 16));
  EXPECT_EQ(std::string(33, '\0'), blob.substr(0, 33));
  EXPECT_EQ(At<std::uint8_t>(blob, 33), 100);
  EXPECT_EQ(At<std::uint16_t>(blob, 42), 5);
  EXPECT_EQ(At<std::uint8_t>(blob, 44), 1);
  // Bounds: smallest Y, smallest X, largest Y, largest X.
  EXPECT_EQ(At<double>(blob, 45), 200);
  EXPECT_EQ(At<double>(blob, 53), 100);
  EXPECT_EQ(At<double>(blob, 61), 260);
  EXPECT_EQ(At<double>(blob, 69), 150);
  EXPECT_EQ(At<double>(blob, 77), 200);  // first vertex, easting first
  EXPECT_EQ(At<double>(blob, 85), 100);
  EXPECT_EQ(At<std::uint16_t>(blob, 93), 2);
  EXPECT_EQ(At<std::int32_t>(blob, 95), 4);
  EXPECT_EQ(At<std::uint16_t>(blob, 99), 0);
  EXPECT_EQ(At<double>(blob, 101), 200);
  EXPECT_EQ(At<double>(blob, 109), 100);
  const size_t second = 95 + 6 + 4 * 16;
  EXPECT_EQ(At<std::int32_t>(blob, second), 3);
  EXPECT_EQ(At<double>(blob, second + 6), 210);
  EXPECT_EQ(At<double>(blob, second + 14), 110);
}

TEST(GeometryBlob, TypeIsDecidedByTheFirstElementOnly) {
  struct TCase {
    TEntitySpatial es;
    std::uint8_t type;
  };
  const TCase cases[] = {
      {{Ring({{1, 2}, {3, 4}, {5, 6}})}, 4},
      {{Ring({{1, 2}, {3, 4}, {1, 2}})}, 5},
      // Two nodes at one point enclose nothing.
      {{Ring({{1, 2}, {1, 2}})}, 4},
      // The ends are one point or the ring is open, however near they come.
      {{Ring({{1, 2}, {3, 4}, {1.001, 2}})}, 4},
      {{Ring({{1, 2}, {3, 4}, {1, 1.999}})}, 4},
      {{Ring({{1, 2}, {3, 4}, {1, 3}}), Ring({{0, 0}, {1, 1}, {0, 0}})}, 4},
      {{Ring({{7, 8}})}, 1},
      {{TSpatialElement{}}, 4},
  };
  for (TCase c : cases) {
    ASSERT_TRUE(TdmFib::EntitySpatial(c.es).has_value());
    EXPECT_EQ(c.es[0].SpatialType, c.type);
  }
  TEntitySpatial none;
  EXPECT_FALSE(TdmFib::EntitySpatial(none).has_value());
}

TEST(GeometryBlob, SinglePointIsA77ByteBlob) {
  TEntitySpatial es = {Ring({{500.25, 1000.5}})};
  const std::string blob = *TdmFib::EntitySpatial(es);
  ASSERT_EQ(blob.size(), 77u);
  EXPECT_EQ(At<std::uint8_t>(blob, 33), 100);
  EXPECT_EQ(std::string(3, '\0'), blob.substr(34, 3));
  double y = 1000.5;
  EXPECT_EQ(blob.substr(37, 5), std::string(reinterpret_cast<const char*>(&y), 5));
  EXPECT_EQ(At<std::uint16_t>(blob, 42), 1);
  EXPECT_EQ(At<double>(blob, 45), 1000.5);
  EXPECT_EQ(At<double>(blob, 53), 500.25);
  EXPECT_EQ(At<double>(blob, 61), 1000.5);
  EXPECT_EQ(At<double>(blob, 69), 500.25);
}

// ------------------------------------------------------------------ conversions

TEST(StoreConversions, ParcelKindsAndStates) {
  const std::vector<std::string> kinds = {"01", "02", "05", "03", "04"};
  const std::vector<std::string> states = {"01", "06", "05", "07", "08"};
  const std::pair<const char*, const char*> kindCases[] = {{"01", "ЗУ"}, {"02", "ЕЗ"},  {"05", "ЗУ"},
                                                           {"03", "ЕЗО"}, {"04", "ЕЗУ"}, {"99", "ЗУ"}};
  for (const auto& [code, text] : kindCases) EXPECT_EQ(TdmFib::ConvertParcelKind(code, kinds), text) << code;
  const std::pair<const char*, const char*> stateCases[] = {{"01", "учтен"}, {"06", "учтен"}, {"05", "врем"},
                                                            {"07", "снят"},  {"08", "анул"},  {"", "учтен"}};
  for (const auto& [code, text] : stateCases) EXPECT_EQ(TdmFib::ConvertParcelState(code, states), text) << code;
}

TEST_F(TStoreTest, BuildNoteNamesTheRegionAndKeepsTheReferenceMark) {
  TLocation l;
  EXPECT_EQ(store.BuildNote(l), "");
  zemdesk::TAddressParts& a = l.Address;
  a.region = "36";
  a.districtName = "Борисоглебский";
  a.districtType = "р-н";
  a.streetName = "Ленина";
  a.streetType = "ул";
  a.level1Type = "д";
  a.level1Value = "5";
  a.apartmentType = "кв";
  a.apartmentValue = "12";
  a.other = "  у реки ";
  EXPECT_EQ(store.BuildNote(l), "Воронежская область, Борисоглебский р-н, ул Ленина, д 5, кв 12, у реки");
  l.ReferenceMark = " пос.Миролюбие ";
  EXPECT_EQ(store.BuildNote(l),
            "Воронежская область, Борисоглебский р-н, ул Ленина, д 5, кв 12, у реки, пос.Миролюбие");
  // The note is the address; the reference mark still follows it.
  l.Note = "край Ставропольский, ул. Советская, дом 4";
  EXPECT_EQ(store.BuildNote(l), "край Ставропольский, ул. Советская, дом 4, пос.Миролюбие");
  // A place described by its mark alone.
  TLocation mark;
  mark.ReferenceMark = "Воронежская область, Борисоглебкий район";
  EXPECT_EQ(store.BuildNote(mark), "Воронежская область, Борисоглебкий район");
  // A code the register's dictionary lacks names no region.
  TLocation unknown;
  unknown.Address.region = "X1";
  unknown.Address.districtName = "Борисоглебский";
  EXPECT_EQ(store.BuildNote(unknown), "Борисоглебский ");
  // A village council and a city stand at one level: the council names the place.
  TLocation village;
  village.Address.cityName = "Борисоглебск";
  village.Address.cityType = "г";
  EXPECT_EQ(store.BuildNote(village), "Борисоглебск г");
  village.Address.sovietVillageName = "Елизаветинский";
  village.Address.sovietVillageType = "с/с";
  EXPECT_EQ(store.BuildNote(village), "Елизаветинский с/с");
}

TEST_F(TStoreTest, AStoreWithoutTheRegionTableKeepsTheCode) {
  zemdesk::firebird::TFbQuery(store.Connection(), "Drop Table D_REGIONS").ExecSQL();
  store.Connection().Commit();
  store.dbName = "EGRN.fdb";
  ASSERT_TRUE(store.Connect());
  TLocation l;
  l.Address.region = "36";
  EXPECT_EQ(store.BuildNote(l), "36");
}

// ------------------------------------------------------------------ connection

TEST_F(TStoreTest, TemplateHoldsTheDirectoriesAndTheMapCatalogue) {
  EXPECT_EQ(store.GetContent("D_CATEGORIES_01", "ID", "003002000000", "CONTENT"), "Земли населённых пунктов");
  EXPECT_EQ(store.GetContent("D_ASSBUILDING", "ID", "204003000000", "CONTENT"), "Многоквартирный дом");
  EXPECT_EQ(store.GetContent("D_ASSBUILDING", "ID", "204002000000", "CONTENT"), "Жилой дом");
  EXPECT_EQ(store.GetContent("D_ENCUMBRANCES_04", "ID", "022099000000", "CONTENT"),
            "Прочие ограничения прав и обременения объекта недвижимости");
  EXPECT_EQ(store.GetContent("D_CATEGORIES_01", "ID", "nope", "CONTENT"), "");
  EXPECT_EQ(Scalar("select CONTENT from D_XMLTYPES where ID = 6"), "КВЗУ 11");
  const auto catalogue = Rows("select TABLENAME, SPATIALTYPE, RENDITIONTYPE, OWNERNAME from MAPINFO_MAPCATALOG");
  ASSERT_EQ(catalogue.size(), 8u);
  std::vector<std::string> names;
  for (const auto& row : catalogue) names.push_back(row[0]);
  EXPECT_THAT(names, ElementsAre("BLOCKS", "PARCELS", "SUBPARCELS", "POINTS", "OKS", "BOUNDS", "ZONES", "OMS"));
  EXPECT_EQ(catalogue[3][1], "4");
  EXPECT_EQ(catalogue[1][1].substr(0, 3), "5.3");
  EXPECT_EQ(catalogue[0][3], "OWNER");
  EXPECT_THAT(log, ElementsAre("Соединение с базой данных \"" + folder.Path() + "EGRN.fdb\""));
}

TEST_F(TStoreTest, ConnectRefusesOtherNamesAndKeepsOrReplacesTheStore) {
  store.InsertCadastralBlock("36:04:0103072", 1, "", {});
  // Opening the store itself keeps its rows.
  store.dbName = "EGRN.fdb";
  ASSERT_TRUE(store.Connect());
  EXPECT_EQ(Scalar("select count(*) from BLOCKS"), "1");
  // A name differing only in letter case is refused, and refused again without asking.
  for (int i = 0; i < 2; ++i) {
    store.dbName = i == 0 ? "egrn.fdb" : store.dbName;
    EXPECT_FALSE(store.Connect());
  }
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Информация");
  EXPECT_EQ(boxes[0].text,
            "Необходимо выбрать один из файлов данных:\r\n - Межевой план (Проект.mdb)\r\n - Технический план "
            "(Квадра.mdb)\r\n - Файл сведений ЕГРН (EGRN.fdb)");
  // A project database starts again from the empty template.
  store.dbName = "Квадра.mdb";
  ASSERT_TRUE(store.Connect());
  EXPECT_EQ(Scalar("select count(*) from BLOCKS"), "0");
  // Without a name the user is asked; cancelling changes nothing.
  store.ChooseFile = [] { return std::optional<std::string>(); };
  EXPECT_FALSE(store.Connect());
  EXPECT_TRUE(store.Connection().IsOpen());
}

// The template reaches the store's name only whole, and a start that fails keeps the earlier
// store: a program that still reads the earlier store goes on reading it, not the template's
// pages over it.
TEST_F(TStoreTest, AStartAfreshReplacesTheStoreOnlyWhole) {
  const std::string path = folder / "EGRN.fdb";
  store.InsertCadastralBlock("36:04:0103072", 1, "", {});
  store.Connection().Close();
  const std::string earlier = zdtest::ReadAll(path);
  ASSERT_NE(earlier, zdtest::ReadAll(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb"));
  const auto entries = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = entries();

  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  store.dbName = "Проект.mdb";
  EXPECT_FALSE(store.Connect());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "В папке проекта \"" + folder.Path() +
                               "\" не удалось начать новую базу сведений ЕГРН: Permission denied. Проверьте право записи "
                               "в эту папку.");
  EXPECT_EQ(zdtest::ReadAll(path), earlier);
  EXPECT_EQ(entries(), before);

  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  const int held = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  store.dbName = "Проект.mdb";
  ASSERT_TRUE(store.Connect());
  EXPECT_EQ(Scalar("select count(*) from BLOCKS"), "0");
  std::string read(earlier.size() + 1, '\0');
  EXPECT_EQ(::pread(held, read.data(), read.size(), 0), static_cast<ssize_t>(earlier.size()));
  read.resize(earlier.size());
  EXPECT_EQ(read, earlier);
  ::close(held);
  EXPECT_EQ(entries(), before);
}

// Every user the project folder lets in may load into the store another one started, whatever
// that one's umask: the store is made writable by all, as its lock file is, and the template it is
// copied from is readable by all, however the engine made it.
TEST_F(TStoreTest, AStoreStartedAfreshIsEveryUsersWhateverTheUmask) {
  struct stat status {};
  ASSERT_EQ(::stat(ZEMDESK_PROGRAM_DIR "/EGRN_Template.fdb", &status), 0);
  EXPECT_EQ(status.st_mode & 0444, 0444u);
  for (const ::mode_t mask : {::mode_t{077}, ::mode_t{027}, ::mode_t{022}}) {
    SCOPED_TRACE(mask);
    const ::mode_t before = ::umask(mask);
    store.dbName = "Проект.mdb";
    const bool connected = store.Connect();
    ::umask(before);
    ASSERT_TRUE(connected) << (boxes.empty() ? "" : boxes.front().text);
    ASSERT_EQ(::stat((folder / "EGRN.fdb").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666u);
  }
}

// A start killed while it copies the template leaves its part file beside the store. The next
// holder of the store removes it once its process is gone; a part of a process that still runs
// may still be written, and a folder, a link or a pipe under such a name is never taken for one.
TEST_F(TStoreTest, APartFileOfAStartKilledWhileCopyingIsRemovedByTheNextHolder) {
  namespace fsys = std::filesystem;
  store.Connection().Close();
  const pid_t child = ::fork();
  if (child == 0) {
    // The part is complete; the kill comes before it takes the store's name.
    zdtest::KillAtFileStep(1);
    regfeed::PrepareStoreFile(ZEMDESK_PROGRAM_DIR "/", folder.Path(), "Проект.mdb", [] {});
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the start was not killed";
  const std::string killed = folder / ("EGRN.fdb.part" + std::to_string(child));
  ASSERT_TRUE(fsys::is_regular_file(killed));

  // No process has a number above the system's greatest.
  const std::string gone = "EGRN.fdb.part999999999";
  const std::string live = folder / ("EGRN.fdb.part" + std::to_string(::getpid()));
  const std::string unnumbered = folder / "EGRN.fdb.part12ab";
  for (const std::string& file : {live, unnumbered}) zdtest::WriteAll(file, "part");
  const struct {
    const char* kind;
    std::function<void(const std::string&)> plant;
  } others[] = {
      {"a folder", [](const std::string& path) { fsys::create_directory(path); }},
      {"a link", [this](const std::string& path) { fsys::create_symlink(folder / "EGRN.fdb", path); }},
      {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
  };
  for (const auto& other : others) {
    SCOPED_TRACE(other.kind);
    const std::string path = folder / gone;
    other.plant(path);
    store.dbName = "EGRN.fdb";
    ASSERT_TRUE(store.Connect()) << (boxes.empty() ? "" : boxes.front().text);
    EXPECT_FALSE(fsys::exists(fsys::symlink_status(killed)));
    EXPECT_TRUE(fsys::exists(fsys::symlink_status(path)));
    EXPECT_EQ(zdtest::ReadAll(live), "part");
    EXPECT_EQ(zdtest::ReadAll(unnumbered), "part");
    fsys::remove(path);
  }
}

TEST_F(TStoreTest, FailedOpenIsShownAsError) {
  store.dbPath = folder.Path() + "missing/";
  store.dbName = "EGRN.fdb";
  EXPECT_FALSE(store.Connect());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Ошибка");
  EXPECT_EQ(store.dbName, "EGRN.fdb");
}

// ------------------------------------------------------------------ writers

TEST_F(TStoreTest, WritingAnObjectTwiceUpdatesItsRow) {
  TEntitySpatial ring = {Ring({{1, 2}, {1, 5}, {4, 5}, {1, 2}})};
  EXPECT_EQ(store.InsertCadastralBlock("36:04:0103072", 1177200, "", ring), "36:04:0103072");
  // The block's own end comes without geometry: area and document change, geometry stays.
  EXPECT_EQ(store.InsertCadastralBlock("36:04:0103072", 1177300, "№ 1 от 01.02.2020", {}), "36:04:0103072");
  EXPECT_EQ(Rows("select \"Квартал\", \"Площадь\", \"Документ\", SW_STYLE, octet_length(SW_GEOMETRY) from BLOCKS"),
            (std::vector<std::vector<std::string>>{
                {"36:04:0103072", "1177300", "№ 1 от 01.02.2020", "Pen(20,2,255) Brush(1,0,0)", "165"}}));

  for (int i = 0; i < 2; ++i) {
    store.InsertOks("36:04:0103072", "15", "ЗД", "1", "Жилое", 0, 50.5 + i, TLocation{}, 1000, "", {});
    store.InsertOks("36:04:0103072", "15", "ЗД", "2", "Жилое", 3.5, 50.5 + i, TLocation{}, 1000, "", {});
  }
  EXPECT_EQ(Rows("select \"Номер_контура\", \"Радиус\", \"Площадь\", SW_STYLE from OKS order by 1"),
            (std::vector<std::vector<std::string>>{{"1", "0", "51.5", "<null>"}, {"2", "3.5", "51.5", "<null>"}}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TStoreTest, WritersNeedTheirKey) {
  EXPECT_EQ(store.InsertCadastralBlock("", 1, "", {}), "");
  EXPECT_EQ(store.InsertParcel("", "", "ЗУ", "учтен", "1", "учтен", 0, 0, "", 0, "", "", "", {}, 0, 0, "", {}), "");
  EXPECT_EQ(store.InsertBound("36:04:0103072", "", "РФ", "", "", {}), "");
  EXPECT_EQ(store.InsertZone("36:04:0103072", "", "", "", {}), "");
  EXPECT_EQ(store.InsertOks("36:04:0103072", "", "ЗД", "", "", 0, 0, {}, 0, "", {}), "");
  EXPECT_EQ(store.InsertOMSPoint("36:04:0103072", "", "", "", 0, 0, ""), "");
  EXPECT_EQ(Scalar("select (select count(*) from BLOCKS_CONTOURS) + (select count(*) from PARCELS_CONTOURS) + "
                   "(select count(*) from BOUNDS_CONTOURS) + (select count(*) from ZONES_CONTOURS) + "
                   "(select count(*) from OKS_CONTOURS) + (select count(*) from OMS_POINTS) from RDB$DATABASE"),
            "0");
}

TEST_F(TStoreTest, KeyWithApostropheIsStoredAndFoundAgain) {
  for (int i = 0; i < 2; ++i) EXPECT_EQ(store.InsertZone("36:04:0103072", "36.04.2-'7", "Охранная", "", {}), "36.04.2-'7");
  EXPECT_EQ(Rows("select \"Учетный_номер\", \"Наименование\" from ZONES"),
            (std::vector<std::vector<std::string>>{{"36.04.2-'7", "Охранная"}}));
  EXPECT_TRUE(boxes.empty());
}

// An object's row is found as the engine compares its key: trailing blanks do not count, letter
// case does. A load, which knows the rows in memory, must find the same rows, those stored
// before it and a key that two rows share included.
TEST_F(TStoreTest, ObjectRowsAreFoundAsTheEngineComparesKeys) {
  const auto write = [&] {
    store.InsertZone("36:04:0103072", "1", "а", "", {});
    store.InsertZone("36:04:0103072", "1 ", "б", "", {});
    store.InsertZone("36:04:0103072", "Ж", "в", "", {});
    store.InsertZone("36:04:0103072", "ж", "г", "", {});
    store.InsertZone("36:04:0103072 ", "1", "д", "", {});
    store.InsertZone("36:04:0103072", "двойной", "е", "", {});
  };
  const std::string zones = "select \"Квартал\", \"Учетный_номер\", \"Наименование\" from ZONES order by ID";
  std::vector<std::vector<std::string>> alone;
  for (const bool inLoad : {false, true}) {
    SCOPED_TRACE(inLoad ? "in a load" : "alone");
    zemdesk::firebird::TFbQuery(store.Connection(), "delete from ZONES_CONTOURS").ExecSQL();
    zemdesk::firebird::TFbQuery twice(store.Connection(),
                                      "insert into ZONES_CONTOURS (\"BLOCK\", ZONE_NUMBER, \"NAME\") "
                                      "values ('36:04:0103072', 'двойной', 'x')");
    twice.ExecSQL();
    twice.ExecSQL();
    {
      std::optional<TdmFib::TLoadBatch> load;
      if (inLoad) load.emplace(store);
      write();
      if (load) load->Commit();
    }
    const auto rows = Rows(zones);
    if (!inLoad) alone = rows;
    EXPECT_EQ(rows, alone);
  }
  ASSERT_EQ(alone.size(), 5u);
  EXPECT_EQ(alone[2], (std::vector<std::string>{"36:04:0103072 ", "1", "д"}));
  EXPECT_EQ(alone[3], (std::vector<std::string>{"36:04:0103072", "Ж", "в"}));
  EXPECT_EQ(alone[4], (std::vector<std::string>{"36:04:0103072", "ж", "г"}));
  EXPECT_EQ(Scalar("select count(*) from ZONES where \"Наименование\" = 'е'"), "1");
  {
    TdmFib::TLoadBatch load(store);
    write();
    load.Commit();
  }
  EXPECT_EQ(Rows(zones), alone);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TStoreTest, FailedWriteIsShownAndSkipped) {
  // A number that is not finite has no value the engine could keep.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(store.InsertOks("36:04:0103072", "15", "ЗД", "", "", nan, 0, {}, 0, "", {}), "");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Ошибка");
  EXPECT_FALSE(boxes[0].text.empty());
  EXPECT_EQ(Scalar("select count(*) from OKS"), "0");
  // The store goes on with the next object.
  EXPECT_EQ(store.InsertOks("36:04:0103072", "16", "ЗД", "", "", 0, 0, {}, 0, "", {}), "16");
}

TEST_F(TStoreTest, TextsLongerThanTheirColumnsAreCutAtACharacterAndKeepTheRow) {
  const std::string longName = [] {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "ж";
    return text;
  }();
  const std::string longContour = "36:04:0103072:1/ЧЗУ-контур-номер-2";  // 35 characters, the column 25
  EXPECT_EQ(store.InsertZone("36:04:0103072", "36.04.2.14", longName, "", {}), "36.04.2.14");
  EXPECT_EQ(store.InsertOks("36:04:0103072", "15", "ЗДание", "", "", 0, 0, {}, 0, "", {}), "15");
  for (const double area : {100.0, 200.0}) {
    store.InsertParcel("36:04:0103072", "1", "ЗУ", "учтен", longContour, "учтен", 0, area, "", 0, "", "", "", {}, 0,
                       0, "", {});
  }
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(Scalar("select \"NAME\" from ZONES_CONTOURS"), longName.substr(0, 254 * 2));
  EXPECT_EQ(Scalar("select OKS_TYPE from OKS_CONTOURS"), "ЗД");
  // A key is cut alike when it is looked up, so the second write finds the first one's row.
  EXPECT_EQ(Rows("select CONTOUR, AREA from PARCELS_CONTOURS"),
            (std::vector<std::vector<std::string>>{{"36:04:0103072:1/ЧЗУ-конту", "200"}}));
}

TEST_F(TStoreTest, ParcelRowTakesLocationTextAndRegistrationDate) {
  TLocation located;
  located.KLADR = "3600500100000";
  located.Address.region = "36";
  located.Address.cityName = "Борисоглебск";
  located.Address.cityType = "г";
  TLocation noted = located;
  noted.Note = "в 1,2 км на восток";
  store.InsertParcel("36:04:0103072", "1", "ЗУ", "учтен", "1", "учтен", 0, 414, "", 7, "", "", "", located, 0,
                     zemdesk::text::EncodeDate(2015, 9, 9), "", {});
  store.InsertParcel("36:04:0103072", "2", "ЗУ", "учтен", "1", "учтен", 0, 415, "", 7, "", "", "", noted, 0, 0, "",
                     {});
  EXPECT_EQ(Rows("select \"Номер\", \"Код_КЛАДР\", \"Местоположение\", \"Дата_постановки\", SW_GEOMETRY from PARCELS "
                 "order by 1"),
            (std::vector<std::vector<std::string>>{
                {"1", "3600500100000", "Воронежская область, Борисоглебск г", "09.09.2015", "<null>"},
                {"2", "3600500100000", "в 1,2 км на восток", "<null>", "<null>"}}));
}

TEST_F(TStoreTest, BoundaryStyleFollowsTypeAndShape) {
  struct TCase {
    const char* boundType;
    TEntitySpatial es;
    const char* style;
  };
  const TCase cases[] = {
      {"РФ", {Ring({{0, 0}, {0, 1}, {1, 1}, {0, 0}})}, "Pen(25,14,16711680) Brush(1,0,0)"},
      {"МО", {Ring({{0, 0}, {0, 1}, {1, 1}, {0, 0}})}, "Pen(25, 1,16711680) Brush(1,0,0)"},
      {"НП", {Ring({{0, 0}, {0, 1}, {1, 1}})}, "Pen(25, 1,16711680)"},
      {"БЛ", {Ring({{0, 0}, {0, 1}})}, "Pen(20, 1,16711680)"},
      {"ЗЗ", {Ring({{0, 0}, {0, 1}})}, "Pen(25,14,16711680)"},
      {"РФ", {Ring({{0, 0}})}, ""},
  };
  int n = 0;
  for (const TCase& c : cases) {
    const std::string number = std::to_string(++n);
    store.InsertBound("36:04:0103072", number, c.boundType, "", "", c.es);
    EXPECT_EQ(Scalar("select SW_STYLE from BOUNDS_CONTOURS where BOUND_NUMBER = '" + number + "'"), c.style)
        << c.boundType << " " << number;
  }
}

TEST_F(TStoreTest, SharedVerticesAreStoredOnce) {
  TEntitySpatial first = {Ring({{478182.52, 2296721.31}, {478189.51, 2296740.05}, {478182.52, 2296721.31}})};
  TEntitySpatial second = {Ring({{478189.51, 2296740.05}, {478170.11, 2296747.28}})};
  first[0].Coords[0].GeopointZacrep = "Закрепление отсутствует";
  store.InsertParcelPoints(first, "участка 26:05:1:1");
  store.InsertParcelPoints(second, "участка 26:05:1:1");
  EXPECT_EQ(Rows("select \"Номер\", \"Статус\", \"Привязка\", \"Закрепление\", MT, X, Y, SW_STYLE from POINTS order by ID"),
            (std::vector<std::vector<std::string>>{
                {"1", "учтен", "", "Закрепление отсутствует", "0.1", "2296721.31", "478182.52",
                 "Symbol(41,0,6,\"MapInfo Cartographic\",0,0)"},
                {"2", "учтен", "", "", "0.1", "2296740.05", "478189.51", "Symbol(41,0,6,\"MapInfo Cartographic\",0,0)"},
                {"2", "учтен", "", "", "0.1", "2296747.28", "478170.11", "Symbol(41,0,6,\"MapInfo Cartographic\",0,0)"}}));
}

// Within loads a vertex that parcels share, in one file or in files loaded one after the other, is
// stored once, with the number, mark and error of its first occurrence, and the vertices are
// numbered in the order they first came; a vertex the store held before is left as it was. So
// whether the load knows every vertex in memory, knows the store's only in part (its bound is
// reached while it reads them, or in the middle of the first file), or notes every one.
TEST_F(TStoreTest, AVertexRepeatedAcrossParcelsAndLoadsIsStoredOnceFromItsFirstOccurrence) {
  const auto vertex = [](double x, double y, const std::string& number, const std::string& mark, double error) {
    return TCoordXY{number, x, y, error, mark};
  };
  const auto parcel = [](std::vector<TCoordXY> vertices) {
    TEntitySpatial es(1);
    es[0].Coords = std::move(vertices);
    return es;
  };
  const auto load = [&](const std::vector<TEntitySpatial>& parcels) {
    TdmFib::TLoadBatch batch(store);
    for (const TEntitySpatial& es : parcels) store.InsertParcelPoints(es, "участка 26:05:1:1");
    batch.Commit();
  };
  for (const size_t bound : {std::numeric_limits<size_t>::max(), size_t{2}, size_t{1}, size_t{0}}) {
    SCOPED_TRACE("known vertices at most " + std::to_string(bound));
    zemdesk::firebird::TFbQuery(store.Connection(), "delete from PARCELS_POINTS").ExecSQL();
    store.Connection().Commit();
    store.SetKnownVerticesBound(bound);
    store.InsertParcelPoints(parcel({vertex(5, 5, "1", "до загрузок", 0.5)}), "участка 26:05:1:1");
    load({parcel({vertex(10, 10, "1", "первый", 0.1), vertex(20, 20, "2", "", 0.1), vertex(10, 10, "9", "", 0.9)}),
          parcel({vertex(20, 20, "7", "второй", 0.7), vertex(30, 30, "3", "", 0.3), vertex(5, 5, "8", "", 0.8)})});
    load({parcel({vertex(40, 40, "4", "", 0.4), vertex(30, 30, "6", "повтор", 0.6), vertex(10, 10, "5", "", 0.5)})});
    EXPECT_EQ(Rows("select \"Номер\", \"Закрепление\", MT, X, Y from POINTS order by ID"),
              (std::vector<std::vector<std::string>>{{"1", "до загрузок", "0.5", "5", "5"},
                                                     {"1", "первый", "0.1", "10", "10"},
                                                     {"2", "", "0.1", "20", "20"},
                                                     {"3", "", "0.3", "30", "30"},
                                                     {"4", "", "0.4", "40", "40"}}));
  }
  EXPECT_TRUE(boxes.empty());
}

// The engine compares a vertex with the column's two decimals, so coordinates that round alike
// find the same row; minus zero is zero. A load, which knows the vertices in memory, must find
// exactly the rows the engine finds, halves that round either way and vertices stored before
// the load included, and so must a load that notes its vertices for the engine to compare.
TEST_F(TStoreTest, VerticesAreComparedAsTheColumnKeepsThem) {
  const TEntitySpatial es = {Ring({{10.004, 20.5}, {10.004, 20.5}, {10, 20.5}, {-0.0, 0}, {0, 0}, {10.006, 20.5},
                                   {30.005, 1}, {30.01, 1}, {30, 1}, {0.125, 1}, {0.125, 1}, {0.13, 1}, {0.12, 1}})};
  const std::vector<std::vector<std::string>> expected = {
      {"1", "20.5", "10"}, {"4", "0", "0"}, {"6", "20.5", "10.01"}, {"7", "1", "30.01"}, {"9", "1", "30"},
      {"10", "1", "0.13"}, {"13", "1", "0.12"}};
  const std::string points = "select \"Номер\", X, Y from POINTS order by ID";
  for (const size_t bound : {std::numeric_limits<size_t>::max(), size_t{0}}) {
    SCOPED_TRACE(bound == 0 ? "every vertex noted" : "every vertex known");
    store.SetKnownVerticesBound(bound);
    for (const bool inLoad : {false, true}) {
      SCOPED_TRACE(inLoad ? "in a load" : "alone");
      zemdesk::firebird::TFbQuery(store.Connection(), "delete from PARCELS_POINTS").ExecSQL();
      {
        std::optional<TdmFib::TLoadBatch> load;
        if (inLoad) load.emplace(store);
        store.InsertParcelPoints(es, "участка 26:05:1:1");
        store.InsertParcelPoints(es, "участка 26:05:1:1");
        if (load) load->Commit();
      }
      EXPECT_EQ(Rows(points), expected);
    }
    {
      TdmFib::TLoadBatch load(store);
      store.InsertParcelPoints(es, "участка 26:05:1:1");
      load.Commit();
    }
    EXPECT_EQ(Rows(points), expected);
  }
  EXPECT_TRUE(boxes.empty());
}

// A load lets the vertex indexes and the trigger numbering the vertices go and makes them active
// again at its end, also while another attachment reads the table; the vertices are numbered in
// their order all the same.
TEST_F(TStoreTest, VertexIndexesAreActiveAfterEveryLoad) {
  const std::string inactive =
      "select count(*) from RDB$INDICES where RDB$RELATION_NAME = 'PARCELS_POINTS' and RDB$INDEX_INACTIVE = 1 "
      "union all select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'PARCELS_POINTS_BI' and "
      "RDB$TRIGGER_INACTIVE = 1";
  const std::vector<std::vector<std::string>> active = {{"0"}, {"0"}};
  const TEntitySpatial es = {Ring({{10, 10}, {20, 20}, {30, 30}})};
  {
    TdmFib::TLoadBatch load(store);
    EXPECT_EQ(Rows(inactive), (std::vector<std::vector<std::string>>{{"3"}, {"1"}}));
    store.InsertParcelPoints(es, "участка 26:05:1:1");
    load.Commit();
  }
  EXPECT_EQ(Rows(inactive), active);
  store.InsertParcelPoints({Ring({{35, 35}})}, "участка 26:05:1:1");
  {
    zemdesk::firebird::TFbDatabase other;
    other.Open(store.Connection().Path());
    zemdesk::firebird::TFbQuery holding(other, "select ID from PARCELS_POINTS where SW_X = ?");
    holding.SetParams({10.0});
    holding.Open();
    {
      TdmFib::TLoadBatch load(store);
      store.InsertParcelPoints({Ring({{40, 40}})}, "участка 26:05:1:1");
      load.Commit();
    }
    EXPECT_EQ(CommittedRows(inactive), active);
    EXPECT_EQ(CommittedRows("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME = 'PARCELS_POINTS' and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"), (std::vector<std::vector<std::string>>{{"1"}}));
  }
  EXPECT_EQ(Rows("select ID, X from POINTS order by ID"),
            (std::vector<std::vector<std::string>>{{"1", "10"}, {"2", "20"}, {"3", "30"}, {"4", "35"}, {"5", "40"}}));
  EXPECT_TRUE(boxes.empty());
}

// A load drops the vertex table's primary key and adds it again at its end under its own names,
// whether the load was committed or broken off; a key that a broken-off process left dropped is
// added again by the next load. Throughout, the IDs go on from the generator.
TEST_F(TStoreTest, VertexKeyIsBackAfterEveryLoad) {
  const std::string key =
      "select trim(RDB$CONSTRAINT_NAME), trim(RDB$INDEX_NAME) from RDB$RELATION_CONSTRAINTS "
      "where RDB$RELATION_NAME = 'PARCELS_POINTS' and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'";
  const std::vector<std::vector<std::string>> names = Rows(key);
  ASSERT_EQ(names.size(), 1u);
  const auto load = [&](double at, bool commit) {
    TdmFib::TLoadBatch batch(store);
    EXPECT_TRUE(Rows(key).empty());
    store.InsertParcelPoints({Ring({{at, at}, {at + 1, at + 1}})}, "участка 26:05:1:1");
    // A broken-off load's rows were written before it ended: their IDs are used up.
    batch.Flush();
    if (commit) batch.Commit();
  };
  load(10, true);
  EXPECT_EQ(Rows(key), names);
  load(20, false);
  EXPECT_EQ(Rows(key), names);
  zemdesk::firebird::TFbQuery(store.Connection(), "alter table PARCELS_POINTS drop constraint \"" + names[0][0] + "\"")
      .ExecSQL();
  store.Connection().Commit();
  load(30, true);
  EXPECT_EQ(Rows(key).size(), 1u);
  EXPECT_EQ(Rows("select ID, X from POINTS order by ID"),
            (std::vector<std::vector<std::string>>{{"1", "10"}, {"2", "11"}, {"5", "30"}, {"6", "31"}}));
  zemdesk::firebird::TFbQuery twice(store.Connection(), "update PARCELS_POINTS set ID = 1 where ID = 2");
  EXPECT_THROW(twice.ExecSQL(), zemdesk::firebird::TFbError);
  EXPECT_TRUE(boxes.empty());
}

// Alone, a refused vertex is shown and the vertices before it are kept, those after it are left
// to a later call. Within a load, which writes vertices in blocks, the failure is the load's: it
// is passed on by the load, naming the object being read when the vertices were posted, again by
// its commit after later writes, and the load that does not commit leaves nothing.
TEST_F(TStoreTest, PointNumberThatIsNoIntegerStopsTheVertices) {
  TEntitySpatial es = {Ring({{10, 10}, {20, 20}, {30, 30}})};
  es[0].Coords[1].No = "н2";
  {
    std::string reading = "Parcel \"36:04:0103072:1\" (строка 7)";
    TdmFib::TLoadBatch load(store, [&reading] { return reading; });
    store.InsertParcelPoints({Ring({{5, 5}})}, "участка 26:05:1:1");
    store.InsertParcelPoints(es, "участка 26:05:1:1");
    reading = "Parcel \"36:04:0103072:2\" (строка 9)";
    try {
      load.Flush();
      ADD_FAILURE() << "the refused vertex went unnoticed";
    } catch (const regfeed::TObjectFailure& e) {
      EXPECT_THAT(e.what(), StartsWith("Объект Parcel \"36:04:0103072:1\" (строка 7): "));
    }
    store.InsertParcelPoints({Ring({{6, 6}})}, "участка 26:05:1:1");
    EXPECT_THROW(load.Commit(), regfeed::TObjectFailure);
  }
  EXPECT_EQ(Scalar("select count(*) from POINTS"), "0");
  EXPECT_TRUE(boxes.empty());

  store.InsertParcelPoints(es, "участка 26:05:1:1");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Ошибка");
  EXPECT_EQ(Rows("select \"Номер\", X from POINTS"), (std::vector<std::vector<std::string>>{{"1", "10"}}));
  es[0].Coords[1].No = "2";
  store.InsertParcelPoints(es, "участка 26:05:1:1");
  EXPECT_EQ(Rows("select \"Номер\", X from POINTS order by ID"),
            (std::vector<std::vector<std::string>>{{"1", "10"}, {"2", "20"}, {"3", "30"}}));
}

TEST_F(TStoreTest, NetworkPointTakesEastingAsMapX) {
  store.InsertOMSPoint("36:04:0103072", "1234", "Борисоглебск", "3 класс", 1000, 500, "Док");
  EXPECT_EQ(Rows("select \"Тип\", \"Номер\", \"Название\", \"Класс\", \"Xгео\", \"Yгео\", \"Квартал\", SW_X, SW_Y, "
                 "SW_STYLE from OMS"),
            (std::vector<std::vector<std::string>>{{"ОМС", "1234", "Борисоглебск", "3 класс", "1000", "500",
                                                    "36:04:0103072", "1000", "500",
                                                    "Symbol(33,16711680,12,\"UZgeopunkt\",0,0)"}}));
}


// A number the store's column cannot hold is refused before the engine sees it, the box naming
// the value and the column; the object's row, or the vertex and those after it, stay unwritten.
// What fits is written.
TEST_F(TStoreTest, ANumberItsColumnCannotHoldIsRefusedNamingTheColumn) {
  const auto parcel = [&](double inaccuracy) {
    store.InsertParcel("36:04:0103072", "1", "ЗУ", "учтен", "1", "учтен", 0, 100, "", inaccuracy, "", "", "", {}, 0,
                       0, "", {});
  };
  const auto vertex = [&](const std::string& number, double x, double y, double error) {
    TSpatialElement element = Ring({{x, y}});
    element.Coords[0].No = number;
    element.Coords[0].DeltaGeopoint = error;
    store.InsertParcelPoints({element}, "участка 26:05:1:1");
  };
  struct TCase {
    const char* what;
    std::function<void()> write;
    const char* box;  // none: written
  };
  const TCase cases[] = {
      // A decimal column keeps its declared digits, as the layer's column made from it does.
      {"an error of six digits before the point", [&] { parcel(999999.99); }, nullptr},
      {"an error past them", [&] { parcel(1000000); },
       "Значение 1000000 не помещается в поле INACCURACY таблицы PARCELS_CONTOURS."},
      {"a building's area past fifteen digits", [&] { store.InsertOks("36:04:0103072", "15", "ЗД", "", "", 0, 1e18, {}, 0, "", {}); },
       "Значение 1E18 не помещается в поле AREA таблицы OKS_CONTOURS."},
      {"the largest point number", [&] { vertex("2147483647", 10, 10, 0.1); }, nullptr},
      {"a point number past it", [&] { vertex("2147483648", 20, 20, 0.1); },
       "Значение номера точки 2147483648 не помещается в поле POINT_NUMBER таблицы PARCELS_POINTS."},
      {"a point number past every integer", [&] { vertex("99999999999999999999", 30, 30, 0.1); },
       "Значение номера точки 99999999999999999999 не помещается в поле POINT_NUMBER таблицы PARCELS_POINTS."},
      {"a point's error", [&] { vertex("5", 40, 40, 3e7); },
       "Значение погрешности 30000000 не помещается в поле INACCURACY таблицы PARCELS_POINTS."},
      {"a point's X", [&] { vertex("6", 1e17, 50, 0.1); },
       "Значение координаты X=1E17 не помещается в поле SW_Y таблицы PARCELS_POINTS."},
      {"a point's Y", [&] { vertex("7", 60, 1e17, 0.1); },
       "Значение координаты Y=1E17 не помещается в поле SW_X таблицы PARCELS_POINTS."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    c.write();
    std::vector<std::string> texts;
    for (const auto& box : boxes) texts.push_back(box.caption + ": " + box.text);
    EXPECT_EQ(texts, c.box ? std::vector<std::string>{std::string("Ошибка: ") + c.box} : std::vector<std::string>{});
  }
  EXPECT_EQ(Rows("select INACCURACY from PARCELS_CONTOURS"), (std::vector<std::vector<std::string>>{{"999999.99"}}));
  EXPECT_EQ(Scalar("select count(*) from OKS_CONTOURS"), "0");
  EXPECT_EQ(Rows("select POINT_NUMBER from PARCELS_POINTS"), (std::vector<std::vector<std::string>>{{"2147483647"}}));
}

}  // namespace
