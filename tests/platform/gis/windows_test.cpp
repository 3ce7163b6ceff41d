// Map and browser windows: the statements that make and change them, the information functions
// that read them back, clone statements, workspaces and Save Window pictures.
#include <fcntl.h>
#include <gdal_priv.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gis_fixture.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace gistest {
namespace {

class WindowsTest : public TEngineTest {
 protected:
  void SetUp() override {
    Do("Set Paper Units \"cm\"");
    Do("Set Distance Units \"m\"");
  }

  double Number(const std::string& expression) { return std::stod(Eval(expression)); }
  std::string Front() { return Eval("FrontWindow()"); }

  // "Фигуры": a red square (0,0)-(100,100) of kind "a", a blue circle symbol at (150,50) and
  // a green line from (0,150) to (200,150); a map of it 10 x 5 cm showing x 0..200, y 0..100.
  std::string MakeFiguresMap() {
    Do("Create Table Фигуры (Вид Char(10), Подпись Char(20))");
    Do("Create Map For Фигуры CoordSys NonEarth Units \"m\" Bounds (-1000, -1000) (1000, 1000)");
    Do("Dim o As Object");
    Do("Create Region Into Variable o 1 4 (0,0) (100,0) (100,100) (0,100) Pen (1,2,0) Brush (2,16711680,16777215)");
    Do("Insert Into Фигуры (Вид, Подпись, obj) Values (\"a\", \"Квадрат\", o)");
    Do("Create Point Into Variable o (150, 50) Symbol (34,255,24)");
    Do("Insert Into Фигуры (Вид, Подпись, obj) Values (\"b\", \"Точка\", o)");
    Do("Create Line Into Variable o (0,150) (200,150) Pen (20,2,65280)");
    Do("Insert Into Фигуры (Вид, Подпись, obj) Values (\"c\", \"Линия\", o)");
    Do("Undim o");
    Do("Map From Фигуры Position (0, 0) Width 10 Height 5");
    const std::string w = Front();
    Do("Set Map Window " + w + " Center(100, 50)  Scale 1 Units \"cm\" For 20 Units \"m\"");
    return w;
  }

  QImage SavePicture(const std::string& window, const std::string& file, const std::string& type, double resolution = 254) {
    Do("Save Window " + window + " As \"" + file + "\" Type \"" + type + "\" Width 10 Units \"cm\" Height 5 Units \"cm\" Resolution " +
       std::to_string(resolution) + " ");
    return QImage(QString::fromStdString(file));
  }

  zdtest::TTempFolder folder;
};

// Pixel (px, py) of a picture 1000 x 500 of the figures map: where the ground point (x, y) is.
QColor PixelAt(const QImage& image, double x, double y) {
  const double pixelsPerMetre = image.width() / 200.0;
  return image.pixelColor(static_cast<int>(x * pixelsPerMetre), static_cast<int>((100 - y) * pixelsPerMetre));
}

bool Near(const QColor& c, const QColor& expected) {
  return std::abs(c.red() - expected.red()) < 40 && std::abs(c.green() - expected.green()) < 40 && std::abs(c.blue() - expected.blue()) < 40;
}

TEST_F(WindowsTest, MapFromOpensAWindowSizedOnPaperAndZoomedToItsLayers) {
  MakeProjectTables();
  Do("Map From Участки, Участки_точки Position (0, 0)  Width 8.5  Height 11");
  const std::string w = Front();
  EXPECT_EQ(Eval("NumWindows()"), "1");
  EXPECT_EQ(Eval("WindowID(1)"), w);
  EXPECT_NE(w, "1") << "ids are not window numbers";
  const struct {
    std::string expression, value;
  } cases[] = {
      {"WindowInfo(" + w + ", 1)", "Участки,Участки_точки Map"},
      {"WindowInfo(1, 1)", "Участки,Участки_точки Map"},  // by number as well as by id
      {"WindowInfo(" + w + ", 3)", "1"},
      {"WindowInfo(" + w + ", 4)", "8.5"},
      {"WindowInfo(" + w + ", 5)", "11"},
      {"MapperInfo(" + w + ", 9)", "2"},
      {"LayerInfo(" + w + ", 1, 1)", "Участки"},
      {"LayerInfo(" + w + ", 2, 1)", "Участки_точки"},
      {"LayerInfo(" + w + ", 1, 28)", "F"},
      // Zoom Entire of the layers: x 0..310 is the wider extent for 8.5 cm.
      {"MapperInfo(" + w + ", 3)", "155"},
      {"MapperInfo(" + w + ", 4)", "50"},
      {"Round(MapperInfo(" + w + ", 2), 0.0001)", "36.4706"},
  };
  for (const auto& c : cases) EXPECT_EQ(Eval(c.expression), c.value) << c.expression;
  EXPECT_NE(DoError("Map From Нет"), "");
  Do("Create Table Справка (Код SmallInt)");
  EXPECT_NE(DoError("Map From Справка").find("not mappable"), std::string::npos);
}

TEST_F(WindowsTest, SetMapCentresScalesAndZoomsTheView) {
  MakeProjectTables();
  Do("Map From Участки Width 10 Units \"cm\" Height 5 Units \"cm\"");
  const std::string w = Front();
  Do("Set Map Window " + w + " Center(100, 50)  Scale 1 Units \"cm\" For 20 Units \"m\" Redraw On");
  const struct {
    int code;
    double value;
  } view[] = {{1, 200}, {2, 20}, {3, 100}, {4, 50}, {5, 0}, {6, 0}, {7, 200}, {8, 100}};
  for (const auto& c : view) EXPECT_DOUBLE_EQ(Number("MapperInfo(" + w + ", " + std::to_string(c.code) + ")"), c.value) << c.code;

  // The answers follow the session's units: 20 m per cm is 2000 cm per cm, 50.8 m per inch.
  Do("Set Distance Units \"cm\"");
  EXPECT_DOUBLE_EQ(Number("MapperInfo(" + w + ", 2)"), 2000);
  Do("Set Paper Units \"in\"");
  Do("Set Distance Units \"m\"");
  EXPECT_NEAR(Number("MapperInfo(" + w + ", 2)"), 50.8, 1e-9);
  EXPECT_NEAR(Number("WindowInfo(" + w + ", 4)"), 10 / 2.54, 1e-9);
  Do("Set Paper Units \"cm\"");

  // A symbol legend's own size: 1 cm of window is 1 cm of ground.
  Do("Set Map Window " + w + " Center (0.5, 0.5) Scale 1 Units \"cm\" For 1 Units \"cm\"");
  EXPECT_DOUBLE_EQ(Number("MapperInfo(" + w + ", 2)"), 0.01);

  Do("Set Map Window " + w + " Zoom Entire Layer Участки");
  EXPECT_DOUBLE_EQ(Number("MapperInfo(" + w + ", 3)"), 155);
  EXPECT_DOUBLE_EQ(Number("MapperInfo(" + w + ", 2)"), 31);  // 310 m over 10 cm
  Do("Set Map Window " + w + " Zoom 50 Units \"m\"");
  EXPECT_DOUBLE_EQ(Number("MapperInfo(" + w + ", 1)"), 50);

  // The front window is addressed when the statement names none.
  Do("Set Map Center(1, 2)");
  EXPECT_EQ(Eval("MapperInfo(" + w + ", 4)"), "2");
  EXPECT_NE(DoError("Set Map Window " + w + " Center(7, 7) Scale 0 Units \"cm\" For 1 Units \"m\""), "");
  EXPECT_EQ(Eval("MapperInfo(" + w + ", 3)"), "1") << "a failing statement leaves the view as it was";
  EXPECT_NE(DoError("Set Map Window 99 Redraw Off"), "");
}

TEST_F(WindowsTest, LayersAreAddedRemovedAndLabelled) {
  MakeProjectTables();
  Do("Map From Участки, Участки_точки");
  const std::string w = Front();
  Do("Add Map Window " + w + " Layer Участки_связи");
  EXPECT_EQ(Eval("MapperInfo(" + w + ", 9)"), "3");
  EXPECT_EQ(Eval("LayerInfo(" + w + ", 1, 1)"), "Участки_связи") << "added layers go on top";
  Do("Remove Map Window " + w + " Layer Участки_точки");
  EXPECT_EQ(Eval("MapperInfo(" + w + ", 9)"), "2");
  EXPECT_EQ(Eval("LayerInfo(" + w + ", 2, 1)"), "Участки");
  EXPECT_NE(DoError("Remove Map Window " + w + " Layer Участки_точки"), "");

  Do("Set Map Window " + w + " Layer Участки Label Position Center Font(\"Arial Cyr\",257,12,12632256,16777215) With Номер_участка Overlap On Auto On");
  EXPECT_EQ(Eval("LayerInfo(" + w + ", 2, 28)"), "T");
  Do("Set Map Window " + w + " Layer Участки Label  Auto Off");
  EXPECT_EQ(Eval("LayerInfo(" + w + ", 2, 28)"), "F");
  // Labels and shading by a column the table lacks fail when they are set, not when drawn.
  EXPECT_NE(DoError("Set Map Window " + w + " Layer Участки Label With Нет_колонки Auto On"), "");
  EXPECT_EQ(Eval("LayerInfo(" + w + ", 2, 28)"), "F");
  EXPECT_NE(DoError("Shade Window " + w + " Участки With Нет_колонки Values 1 Brush (2,255,0)"), "");

  // A closed table leaves the map; a map left without layers closes.
  Do("Close Table Участки_связи");
  EXPECT_EQ(Eval("MapperInfo(" + w + ", 9)"), "1");
  Do("Close Table Участки");
  EXPECT_EQ(Eval("NumWindows()"), "0");
  EXPECT_EQ(Front(), "0");
}

TEST_F(WindowsTest, SetWindowTitlesSizesAndBringsToTheFront) {
  MakeProjectTables();
  Do("Map From Участки");
  const std::string first = Front();
  Do("Browse * From Участки_точки");
  const std::string browser = Front();
  EXPECT_EQ(Eval("WindowInfo(" + browser + ", 3)"), "2");
  EXPECT_EQ(Eval("WindowInfo(" + browser + ", 1)"), "Участки_точки Browser");
  Do("Set Window " + first + " Title \"Отчет\" Position (0, 0) ScrollBars Off Printer Default Snap Mode Off Floating");
  EXPECT_EQ(Eval("WindowInfo(" + first + ", 1)"), "Отчет");
  EXPECT_EQ(Front(), browser);
  Do("Set Window " + first + " Width 4.25  Height 3");
  EXPECT_EQ(Eval("WindowInfo(" + first + ", 4)"), "4.25");
  Do("Set Window " + first + " Width 15 Units \"mm\" Height 2 Units \"cm\"");
  EXPECT_EQ(Eval("WindowInfo(" + first + ", 4)"), "1.5");
  Do("Set Window " + first + " Restore");
  EXPECT_EQ(Front(), browser) << "restoring a window does not raise it";
  Do("Set Window " + first + " Restore Front");
  EXPECT_EQ(Front(), first);
  EXPECT_NE(DoError("Set Window " + first + " Width 0"), "");
  EXPECT_NE(DoError("Set Window " + first + " Sideways"), "");
  Do("Close Window " + first);
  EXPECT_EQ(Front(), browser);
  EXPECT_NE(DoError("Save Window " + browser + " As \"" + folder / "b.bmp" + "\" Type \"BMP\""), "");
  EXPECT_NE(DoError("Close Window " + first), "");
}

TEST_F(WindowsTest, TheCloneStatementRecreatesTheWindowAsTheFrontWindow) {
  MakeProjectTables();
  Do("Map From Участки, Участки_точки Position (1, 2) Width 8.5 Height 11");
  const std::string w = Front();
  Do("Set Window " + w + " Title \"Чертеж земельных участков\"");
  Do("Set Map Window " + w + " Center(12.5, 40.25) Scale 1 Units \"cm\" For 7.5 Units \"m\"");
  Do("Set Map Window " + w + " Layer Участки Label Font(\"Arial\",1,8,0) With Номер_участка Auto On");
  Do("Set Map Window " + w + " Layer Участки_точки Display Off");
  Do("Shade Window " + w + " Участки With Номер_контура Values 1 Brush (2,255,0), 2 Pen (1,2,255) Default Brush (1,0,0)");

  Do(Eval("WindowInfo(" + w + ", 15)"));
  const std::string clone = Front();
  ASSERT_NE(clone, w);
  EXPECT_EQ(Eval("NumWindows()"), "2");
  for (const char* e : {"WindowInfo(%, 1)", "WindowInfo(%, 4)", "WindowInfo(%, 5)", "WindowInfo(%, 6)", "WindowInfo(%, 7)",
                        "MapperInfo(%, 2)", "MapperInfo(%, 3)", "MapperInfo(%, 4)", "MapperInfo(%, 9)", "LayerInfo(%, 1, 1)",
                        "LayerInfo(%, 2, 1)", "LayerInfo(%, 1, 28)", "LayerInfo(%, 2, 9)"}) {
    std::string original = e, copy = e;
    original.replace(original.find('%'), 1, w);
    copy.replace(copy.find('%'), 1, clone);
    EXPECT_EQ(Eval(copy), Eval(original)) << e;
  }
  EXPECT_NE(Eval("WindowInfo(" + clone + ", 15)")
                .find("\nShade Window FrontWindow() Участки With Номер_контура Values 1 Brush (2,255,0), 2 Pen (1,2,255) Default Brush (1,0,0)"),
            std::string::npos);
  // The copy's own clone is the same text: nothing of the window was lost on the way.
  EXPECT_EQ(Eval("WindowInfo(" + clone + ", 15)"), Eval("WindowInfo(" + w + ", 15)"));
  Do("Browse Номер_участка, Тип_участка From Участки");
  const std::string browser = Front();
  Do(Eval("WindowInfo(" + browser + ", 15)"));
  EXPECT_EQ(Eval("WindowInfo(FrontWindow(), 1)"), "Участки Browser");
  EXPECT_EQ(Eval("WindowInfo(FrontWindow(), 3)"), "2");
}

TEST_F(WindowsTest, ALineBreakStartsANewStatementOnlyInACloneTextThisGisWrote) {
  MakeProjectTables();
  // Texts that are not a clone the GIS handed out are one statement each, whatever lines they
  // have: nothing after a line break runs on its own.
  const struct {
    const char* statement;
    const char* error;
  } cases[] = {
      {"Map From Участки\nSet Window FrontWindow() Sideways", "Found [Set]"},
      {"Select * From Участки Where Номер_участка = \"77\"\nDrop Table Участки_связи\n\"\" Into q", "Found [Drop]"},
      {"Drop Table Участки_связи\rDrop Table Участки", "Found [Drop]"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(DoError(c.statement).find(c.error), std::string::npos) << c.statement;
  }
  EXPECT_EQ(Eval("NumWindows()"), "0");
  EXPECT_EQ(Eval("TableInfo(Участки_связи, 8)"), "4");
  EXPECT_EQ(Eval("NumTables()"), "3");

  // A value with line breaks inside a string stays in its string.
  Do("Select * From Участки Where Номер_участка = \"77\"\"\nDrop Table Участки_связи\n\"\"\" Into q NoSelect");
  EXPECT_EQ(Eval("TableInfo(q, 8)"), "0");
  EXPECT_EQ(Eval("NumTables()"), "4");

  // A clone text runs line by line, and a failing line is named.
  Do("Map From Участки");
  Do("Set Window FrontWindow() Title \"Чертеж\nземельных\"");
  const std::string clone = Eval("WindowInfo(FrontWindow(), 15)");
  Do(clone);
  EXPECT_EQ(Eval("NumWindows()"), "2");
  EXPECT_EQ(Eval("WindowInfo(FrontWindow(), 1)"), "Чертеж\nземельных");
  Do("Close Table Участки");
  EXPECT_NE(DoError(clone).find("Statement: Map From Участки"), std::string::npos);
}

TEST_F(WindowsTest, SaveWindowDrawsTheObjectsWithTheirStylesIntoAPictureOfTheStatedSize) {
  const std::string w = MakeFiguresMap();
  const struct {
    const char* type;
    const char* file;
  } types[] = {{"BMP", "sheet.exp"}, {"JPEG", "sheet.jpg"}, {"PNG", "sheet.png"}};
  for (const auto& c : types) {
    const QImage image = SavePicture(w, folder / c.file, c.type);
    ASSERT_FALSE(image.isNull()) << c.type;
    EXPECT_EQ(image.width(), 1000) << c.type;  // 10 cm at 254 dots per inch
    EXPECT_EQ(image.height(), 500) << c.type;
    EXPECT_TRUE(Near(PixelAt(image, 50, 50), Qt::red)) << c.type << " the square's brush";
    EXPECT_TRUE(Near(PixelAt(image, 150, 50), Qt::blue)) << c.type << " the point's symbol";
    EXPECT_TRUE(Near(PixelAt(image, 150, 90), Qt::white)) << c.type << " nothing there";
    EXPECT_TRUE(Near(PixelAt(image, 100, 0.5), Qt::black)) << c.type << " the square's pen";
  }
  const QImage small = SavePicture(w, folder / "small.bmp", "BMP", 127);
  EXPECT_EQ(small.width(), 500);
  EXPECT_EQ(small.height(), 250);
  EXPECT_NE(DoError("Save Window " + w + " As \"" + folder / "x.gif" + "\" Type \"GIF\""), "");
  EXPECT_NE(DoError("Save Window " + w + " As \"" + folder / "x.bmp" + "\" Type \"BMP\" Width 0 Units \"cm\""), "");
}

TEST_F(WindowsTest, SaveWindowWritesTiffPicturesWithTheirResolution) {
  const std::string w = MakeFiguresMap();
  const std::string file = folder / "sheet.exp";
  Do("Save Window " + w + " As \"" + file + "\" Type \"TIFF\" Width 10 Units \"cm\" Height 5 Units \"cm\" Resolution 254");
  GDALAllRegister();
  std::unique_ptr<GDALDataset> ds(GDALDataset::Open(file.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  ASSERT_TRUE(ds);
  EXPECT_STREQ(ds->GetDriver()->GetDescription(), "GTiff");
  EXPECT_EQ(ds->GetRasterXSize(), 1000);
  EXPECT_EQ(ds->GetRasterYSize(), 500);
  EXPECT_EQ(std::stod(ds->GetMetadataItem("TIFFTAG_XRESOLUTION")), 254);
  unsigned char rgb[3] = {};
  for (int band = 1; band <= 3; ++band) {
    ASSERT_EQ(ds->GetRasterBand(band)->RasterIO(GF_Read, 250, 250, 1, 1, &rgb[band - 1], 1, 1, GDT_Byte, 0, 0), CE_None);
  }
  EXPECT_EQ(QColor(rgb[0], rgb[1], rgb[2]), QColor(Qt::red));
}

// A picture saved over another replaces it whole: a program reading the earlier picture goes on
// reading all of it, and nothing but the picture is left in the folder.
TEST_F(WindowsTest, ASavedPictureReplacesTheEarlierOneWhole) {
  const std::string w = MakeFiguresMap();
  for (const char* type : {"PNG", "TIFF"}) {
    SCOPED_TRACE(type);
    const std::string file = folder / "sheet.pic";
    Do("Save Window " + w + " As \"" + file + "\" Type \"" + type +
       "\" Width 10 Units \"cm\" Height 5 Units \"cm\" Resolution 127");
    const std::string earlier = zdtest::ReadAll(file);
    const int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    Do("Save Window " + w + " As \"" + file + "\" Type \"" + type +
       "\" Width 10 Units \"cm\" Height 5 Units \"cm\" Resolution 254");
    std::string read(earlier.size() + 1, '\0');
    EXPECT_EQ(::pread(held, read.data(), read.size(), 0), static_cast<ssize_t>(earlier.size()));
    ::close(held);
    EXPECT_TRUE(read.substr(0, earlier.size()) == earlier) << "the earlier picture changed under its reader";
    EXPECT_GT(zdtest::ReadAll(file).size(), earlier.size());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"sheet.pic"});
    std::filesystem::remove(file);
  }
}

// A disk that fills up part way through a picture is told with the system's reason, never the
// encoder's "Unknown error", and leaves neither the picture nor a part of it.
TEST_F(WindowsTest, APictureCutShortByAFullDiskIsToldWithTheSystemsReason) {
  const std::string w = MakeFiguresMap();
  for (const char* type : {"BMP", "JPEG", "TIFF"}) {
    SCOPED_TRACE(type);
    const std::string file = folder / "sheet.pic";
    std::string error;
    {
      const zdtest::TFailingWrite full(folder.Path(), 1000);
      error = DoError("Save Window " + w + " As \"" + file + "\" Type \"" + type +
                      "\" Width 10 Units \"cm\" Height 5 Units \"cm\" Resolution 127");
      EXPECT_TRUE(full.Failed());
    }
    EXPECT_NE(error.find(std::string(": ") + std::strerror(ENOSPC)), std::string::npos) << error;
    EXPECT_EQ(error.find("Unknown error"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }
}

// The picture keeps the ground it shows to the millimetre: with its width on paper that gives the
// scale it is drawn at, and a ground rounded to whole metres would give another for a small sheet.
TEST_F(WindowsTest, APictureRecordsTheGroundItShows) {
  const std::string w = MakeFiguresMap();
  Do("Set Map Window " + w + " Center(100.123, 50.456) Scale 1 Units \"cm\" For 0.7 Units \"m\"");
  const QImage image = SavePicture(w, folder / "ground.png", "PNG");
  ASSERT_FALSE(image.isNull());
  // 10 x 5 cm at 0.7 m a centimetre: 7 x 3.5 m around the centre.
  EXPECT_EQ(image.text("Ground").toStdString(), "96.623 48.706 103.623 52.206");
}

TEST_F(WindowsTest, ShadingLabelsAndCosmeticObjectsShowInThePicture) {
  const std::string w = MakeFiguresMap();
  Do("Shade Window " + w + " Фигуры With Вид Values \"a\" Brush (2,65280,16777215), \"zzz\" Brush (2,0,0)");
  Do("Create Rect Into Window " + w + " (160, 60) (190, 90) Pen (1,2,0) Brush (2,16776960)");
  Do("Create Text Into Window " + w + " \"Т\" (110, 10) (140, 40) Font (\"DejaVu Sans\",1,12,16711680)");
  Do("Set Map Window " + w + " Layer Фигуры Label Font(\"DejaVu Sans\",256,20,255,16777215) With Подпись Auto On");
  const std::string pictures = std::string(ZEMDESK_BINARY_DIR) + "/pictures/";
  std::filesystem::create_directories(pictures);
  const QImage image = SavePicture(w, pictures + "figures.png", "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(Near(PixelAt(image, 10, 90), Qt::green)) << "the shaded square";
  EXPECT_TRUE(Near(PixelAt(image, 175, 75), Qt::yellow)) << "the cosmetic rectangle";
  // The cosmetic text fills its box's height: red along the stem of the letter, none above.
  EXPECT_TRUE(Near(PixelAt(image, 120, 25), Qt::red)) << "the text's stem";
  EXPECT_TRUE(Near(PixelAt(image, 120, 45), Qt::white)) << "above the text's box";
  // The label "Квадрат" is drawn in blue across the square's centre.
  int blue = 0;
  for (int x = 150; x < 350; ++x) blue += Near(image.pixelColor(x, 250), Qt::blue) ? 1 : 0;
  EXPECT_GT(blue, 0);
}

TEST_F(WindowsTest, SaveWorkspaceAndRunApplicationReopenTablesAndWindows) {
  MakeProjectTables();
  Do("Commit Table Участки As \"" + folder / "Участки.TAB" + "\"");
  Do("Close Table Участки");
  Do("Open Table \"" + folder / "Участки.TAB" + "\"");
  Do("Map From Участки Width 6 Height 4");
  Do("Set Window FrontWindow() Title \"Схема\"");
  Do("Set Map Window FrontWindow() Center(10, 20) Scale 1 Units \"cm\" For 5 Units \"m\"");
  const std::string workspace = folder / "Egrn.wor";
  Do("Save Workspace As \"" + workspace + "\"");
  EXPECT_EQ(zdtest::ReadAll(workspace).rfind("!Workspace", 0), 0u);

  Do("Close All");
  ASSERT_EQ(Eval("NumTables()"), "0");
  Do("Run Application \"" + workspace + "\"");
  EXPECT_EQ(Eval("TableInfo(1, 1)"), "Участки");
  EXPECT_EQ(Eval("TableInfo(Участки, 8)"), "3");
  EXPECT_EQ(Eval("NumWindows()"), "1");
  EXPECT_EQ(Eval("WindowInfo(FrontWindow(), 1)"), "Схема");
  EXPECT_EQ(Eval("MapperInfo(FrontWindow(), 2)"), "5");
  EXPECT_EQ(Eval("MapperInfo(FrontWindow(), 4)"), "20");
  // Tables that are open already are kept, not opened twice.
  Do("Run Application \"" + workspace + "\"");
  EXPECT_EQ(Eval("NumTables()"), "1");
  EXPECT_NE(DoError("Run Application \"" + folder / "Нет.wor" + "\""), "");

  // A table file that has gone: its window stays closed, the rest of the workspace opens.
  Do("Create Table Точки (Номер Char(10))");
  Do("Commit Table Точки As \"" + folder / "Точки.TAB" + "\"");
  Do("Close Table Точки");
  Do("Open Table \"" + folder / "Точки.TAB" + "\"");
  Do("Browse * From Точки");
  Do("Save Workspace As \"" + workspace + "\"");
  Do("Close All");
  std::filesystem::remove(folder / "Участки.TAB");
  const std::string error = DoError("Run Application \"" + workspace + "\"");
  EXPECT_NE(error.find("Участки.TAB"), std::string::npos) << error;
  EXPECT_EQ(Eval("NumTables()"), "1");
  EXPECT_EQ(Eval("WindowInfo(FrontWindow(), 1)"), "Точки Browser");
  EXPECT_EQ(Eval("NumWindows()"), "1");
  Do("Run Application \"tools.mbx\"");
  EXPECT_EQ(engine.RecordedCommands().back(), "Run Application \"tools.mbx\"");
}

}  // namespace
}  // namespace gistest
