// One table of bad and oversized register files through both loading paths, regfeed's upload and
// the import window driven by gisdesk: each file is loaded exactly or refused whole, with the same
// verdict on both paths, the file and the object named, the documented exit code and no layer
// changed; a good upload into the same project afterwards ends clean, so no refused file stayed
// queued in the store's list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "both_paths.h"
#include "support/command.h"

namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

// The fixture plan of three parcels with its one unsound coordinate, the first vertex of parcel
// 57, made the same as its last, which closes the contour.
std::string Plan() {
  std::string plan = zdtest::ReadAll(std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/loader/kpt10_nan.xml");
  plan.replace(plan.find("X=\"NaN\""), 7, "X=\"537954.15\"");
  return plan;
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  const size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what;
  if (at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

// Every value of the attribute (" X=" or " Y=") through `change`.
template <typename TChange>
std::string EachOrdinate(const std::string& plan, const std::string& attribute, TChange change) {
  const std::regex value(attribute + "\"([-0-9.]+)\"");
  std::string out;
  auto last = plan.cbegin();
  for (std::sregex_iterator it(plan.begin(), plan.end(), value), end; it != end; ++it) {
    out.append(last, (*it)[0].first);
    out += attribute + "\"" + change(std::stod((*it)[1].str())) + "\"";
    last = (*it)[0].second;
  }
  out.append(last, plan.cend());
  return out;
}

std::string Metres(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// The least northing of the plan: a vertex put `reach` metres beyond it stretches the plan so far.
double LeastX(const std::string& plan) {
  double least = 1e300;
  EachOrdinate(plan, " X=", [&](double x) {
    least = std::min(least, x);
    return Metres(x);
  });
  return least;
}

struct TCase {
  const char* name;
  std::optional<std::string> content;  // none: the file does not exist
  bool loads;
  std::string said;  // what both paths' refusals say beside the file's name
  // The file goes beside what the project holds: the import keeps the tables' earlier objects, as
  // the store keeps its earlier files.
  bool beside = false;
};

class RefusedFiles : public zdtest::TBothPaths {
 protected:
  // The bytes of every file of the register layers.
  std::map<std::string, std::string> LayerFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fsys::directory_iterator(project)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("ГКН_", 0) == 0) files[name] = zdtest::ReadAll(entry.path().string());
    }
    return files;
  }

  static std::string Counts(const std::string& out) {
    std::string counts;
    for (const char* layer : zdtest::kRegisterLayers) {
      const size_t at = out.find(std::string(layer) + "=");
      counts += at == std::string::npos ? std::string("?") : out.substr(at, out.find('\n', at) - at);
      counts += ";";
    }
    return counts;
  }
};

TEST_F(RefusedFiles, EachFileIsLoadedWholeOrRefusedWholeTheSameOnBothPaths) {
  const std::string plan = Plan();
  const double least = LeastX(plan);
  const std::string parcel = "26:05:060402:57";
  const std::string kpt13 = "urn://x-artefacts-rosreestr-ru/outgoing/kpt/13.0.1";
  // A vertex inside the contour of parcel 57 put far: the contour stays closed.
  const auto far = [&](double reach) { return Replaced(plan, "X=\"537942.21\"", "X=\"" + Metres(least + reach) + "\""); };
  const TCase refused[] = {
      {"нет.xml", std::nullopt, false, "Файл не найден."},
      {"пустой.xml", "", false, "Файл пуст."},
      {"текст.xml", "Кадастровый план территории", false, "Это не XML-файл"},
      // Each path names the kinds it reads in its own words.
      {"другой.xml", "<?xml version=\"1.0\"?><Other a=\"1\"/>", false, ""},
      {"версия.xml", Replaced(plan, "urn://x-artefacts-rosreestr-ru/outgoing/kpt/10.0.1", kpt13), false,
       "Вид или версия файла реестра не поддерживается (корневой элемент \"KPT\", пространство имён \"" + kpt13 +
           "\")."},
      {"обрезан.xml", plan.substr(0, plan.size() / 2), false, "Файл обрывается: он кончается в строке"},
      {"далеко.xml", Replaced(plan, "X=\"537954.15\"", "X=\"1e9\""), false, "координата 1e9 лежит дальше 100 000 км"},
      {"разброс.xml", Replaced(plan, "X=\"537954.15\"", "X=\"50000000\""), false,
       "лежит дальше 19 999 999 м от координаты"},
      {"за_пределом.xml", far(19999999.01), false, "лежит дальше 19 999 999 м от координаты"},
      {"площадь.xml", Replaced(plan, "<Area><Area>428", "<Area><Area>123456789012345678901234567890"), false,
       "123456789012345678901234567890"},
      // The points layer and the store keep a vertex's number in a whole-number column of 32 bits.
      {"номер.xml", Replaced(plan, "TypeUnit=\"Точка\"><ns2:Ordinate X=\"537958.26\"",
                             "TypeUnit=\"Точка\" SuNmb=\"99999999999\"><ns2:Ordinate X=\"537958.26\""),
       false, "99999999999"},
      {"номер10.xml", Replaced(plan, "TypeUnit=\"Точка\"><ns2:Ordinate X=\"537958.26\"",
                               "TypeUnit=\"Точка\" SuNmb=\"2147483648\"><ns2:Ordinate X=\"537958.26\""),
       false, "2147483648"},
      // Sound alone, but a layer cannot hold it beside the plan the project holds already.
      {"другая_зона.xml", EachOrdinate(plan, " Y=", [](double y) { return Metres(y + 30000000); }), false,
       "лежит дальше 19 999 999 м от координаты", true},
  };
  const std::string geopoint = Replaced(plan, "<ns2:Ordinate X=\"537958.26\"",
                                       "<ns2:Ordinate NumGeopoint=\"99999999999\" X=\"537958.26\"");
  // The project's store and layers from the plan itself, as the user had them before.
  const std::string good = tmp / "files/план.xml";
  zdtest::WriteAll(good, plan);
  ASSERT_EQ(Upload("Проект.mdb", good).exitCode, 0);
  const std::string countsBefore = Counts(Import(good).out);
  for (const TCase& c : refused) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp / "files/" + c.name;
    if (c.content) zdtest::WriteAll(path, *c.content);
    const std::string named = std::string("Файл \"") + c.name + "\" не ";
    const auto layers = LayerFiles();
    const zdtest::TProgramRun upload = Upload("EGRN.fdb", path);
    EXPECT_EQ(upload.exitCode, 1);
    EXPECT_THAT(upload.err, HasSubstr(named)) << upload.err;
    EXPECT_THAT(upload.err, HasSubstr(c.said)) << upload.err;
    EXPECT_TRUE(LayerFiles() == layers) << "a refused upload changed the layers";
    const zdtest::TProgramRun import = c.beside ? Import(path, "ok") : Import(path);
    // The import window's open dialog takes only a file that is there: it tells a name of none in
    // its own box, and the window imports nothing.
    if (!c.content) {
      EXPECT_EQ(import.exitCode, 3) << import.out << import.err;
      EXPECT_THAT(import.out + import.err, HasSubstr(std::string(c.name) + "\n" + c.said));
      EXPECT_EQ(Counts(import.out), countsBefore);
      continue;
    }
    EXPECT_EQ(import.exitCode, 3) << import.out << import.err;
    const std::string shown = import.out + import.err;
    EXPECT_THAT(shown, HasSubstr(named + "импортирован.")) << shown;
    EXPECT_THAT(shown, HasSubstr(c.said)) << shown;
    EXPECT_EQ(Counts(import.out), countsBefore);
    // A refusal for what the file holds names the object that holds it.
    if (std::string(c.name) == "далеко.xml" || std::string(c.name) == "площадь.xml" ||
        std::string(c.name).rfind("номер", 0) == 0) {
      EXPECT_THAT(upload.err, HasSubstr(parcel));
      EXPECT_THAT(shown, HasSubstr(parcel));
    }
    // Beside the project's objects, both name the layer that holds the far end.
    if (c.beside) {
      EXPECT_THAT(upload.err, HasSubstr("слоя \"ГКН_"));
      EXPECT_THAT(upload.err, HasSubstr("уже бывших в проекте"));
      EXPECT_THAT(shown, HasSubstr("уже бывших в проекте"));
    }
  }
  // Nothing refused stayed queued: the good plan loads again with no message.
  const zdtest::TProgramRun again = Upload("EGRN.fdb", good);
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_THAT(again.err, ::testing::Not(HasSubstr("[Ошибка]")));
  // Files that a layer holds load on both paths; each is a project of its own, as a plan in
  // another zone is.
  const TCase loaded[] = {
      {"предел.xml", far(19999999), true, ""},
      {"зона10.xml", EachOrdinate(plan, " Y=", [](double y) { return Metres(y + 10000000); }), true, ""},
      {"зона61.xml", EachOrdinate(plan, " Y=", [](double y) { return Metres(y + 61000000); }), true, ""},
      // A quarter's own vertices go into no points layer: their numbers are no value to keep.
      {"номер_квартала.xml", Replaced(plan, "SuNmb=\"5\"", "SuNmb=\"99999999999\""), true, ""},
      // Neither the store nor a points layer numbered in the order of the contour keeps an older
      // file's geopoint number.
      {"номер_межевой.xml", geopoint, true, ""},
      // The document's number and the block's number as long as the register's schema lets them
      // be, longer than the columns that keep them: cut there and told, on both paths.
      {"номер_документа.xml", Replaced(plan, "16-410584</", "16-410584/" + std::string(83, '5') + "</"), true, ""},
      {"длинный_квартал.xml", Replaced(plan, "CadastralNumber=\"26:05:060402\"", "CadastralNumber=\"26:05:0604020000000012345\""),
       true, ""},
  };
  for (const TCase& c : loaded) {
    SCOPED_TRACE(c.name);
    const std::string path = tmp / "files/" + c.name;
    zdtest::WriteAll(path, *c.content);
    const zdtest::TProgramRun upload = Upload("Проект.mdb", path);
    EXPECT_EQ(upload.exitCode, 0) << upload.err;
    const zdtest::TProgramRun import = Import(path);
    EXPECT_EQ(import.exitCode, 0) << import.out << import.err;
  }
  // A points layer numbered by the geopoint numbers would keep that number cut.
  const zdtest::TProgramRun numbered =
      Import(tmp / "files/номер_межевой.xml", "ok:chDelete=1;rbPointGeopoint=1");
  EXPECT_EQ(numbered.exitCode, 3) << numbered.out << numbered.err;
  EXPECT_THAT(numbered.out + numbered.err,
              HasSubstr("Файл \"номер_межевой.xml\" не импортирован. Объект " + parcel + ": номер точки 99999999999"));
}

}  // namespace
