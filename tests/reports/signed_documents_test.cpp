// The documents an engineer signs, made on the sample project as the GIS scripts make them and
// read as a reader reads them: the boundary plan with every section (its drawing, measurement and
// location schemes with their legends), the land-survey project and its territory drawing, the
// map-plan, the location description, the act, the consents, the catalogue, the protocol and the
// schemes. Their Word files are checked as written (placeholders in the body, the headers and the
// footers, bookmarks, the order of the coordinate columns) and, after one run of the system's PDF
// route over all of them, as the PDF text reads (cross references resolved, each zone named once, texts where codes were, the
// title's customer and engineer). Each document's own PDF copies are off: one office run is
// enough here, and the copies have tests of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/db/db.h"
#include "reports/xml_report.h"
#include "support/command.h"
#include "support/program_copy.h"
#include "support/sample_plan.h"
#include "support/temp_folder.h"
#include "support/word_tables.h"

namespace {

namespace fsys = std::filesystem;
using Texts = std::vector<std::string>;

std::string Shell(const std::string& command) { return zdtest::RunCommand(command + " 2>&1").output; }

// The program folder of the run, set to make no PDF copies.
std::string ProgramWithoutCopies(const zdtest::TTempFolder& tmp) {
  const std::string program = zdtest::MakeProgramCopy(tmp / "program");
  zemdesk::db::TConnection("Data Source=" + program + "/Справочники.mdb")
      .Execute("Update Настройки Set Значение = 'нет' Where Параметр = 'export_pdf'");
  return program + "/";
}

struct TDocument {
  const char* name;
  const char* dialog;
  std::string statements;  // what the script opens before calling the dialog
  const char* answer;
  const char* file;         // written into the project folder
  const char* pointLayer;   // where its coordinates come from; none when it prints none
};

// The rows whose headings name both axes with X after Y ("Y, м | X, м", "координаты, м: Y | X").
Texts RowsWithYBeforeX(const zemdesk::xml::TXmlNode& body) {
  static const std::regex kX(R"((^|[\s:])X(, м)?$)");
  static const std::regex kY(R"((^|[\s:])Y(, м)?$)");
  Texts faulty;
  const zemdesk::xml::TXmlNodeList rows = body.SelectNodes(".//w:tr");
  for (int i = 0; i < rows.Length(); ++i) {
    const Texts cells = zdtest::RowCells(rows.Item(i), "");
    int x = -1, y = -1;
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      if (x < 0 && std::regex_search(cells[c], kX)) x = c;
      if (y < 0 && std::regex_search(cells[c], kY)) y = c;
    }
    if (x >= 0 && y >= 0 && y < x) faulty.push_back(cells[y] + " | " + cells[x]);
  }
  return faulty;
}

// Every text that still holds a placeholder, named by where it stands: the body, or the header or
// footer of a section, which a reader meets on every page of it.
Texts PlaceholdersLeft(const zemdesk::xml::TXmlNode& root) {
  static const std::regex kPlaceholder(R"(%[a-z_]{2,})");
  Texts left;
  const zemdesk::xml::TXmlNodeList texts = root.SelectNodes("//w:t");
  for (int i = 0; i < texts.Length(); ++i) {
    const zemdesk::xml::TXmlNode t = texts.Item(i);
    if (!std::regex_search(t.Text(), kPlaceholder)) continue;
    const char* where = t.SelectSingleNode("ancestor::w:hdr") ? "header" : t.SelectSingleNode("ancestor::w:ftr") ? "footer" : "body";
    left.push_back(std::string(where) + ": " + t.Text());
  }
  return left;
}

// Bookmark ids used by more than one start, or a start without its one end.
Texts BookmarkFaults(const zemdesk::xml::TXmlNode& root) {
  Texts faults;
  std::map<std::string, int> starts;
  const zemdesk::xml::TXmlNodeList marks = root.SelectNodes("//aml:annotation[@w:type='Word.Bookmark.Start']");
  for (int i = 0; i < marks.Length(); ++i) ++starts[marks.Item(i).GetAttribute("aml:id")];
  for (const auto& [id, count] : starts) {
    const int ends = root.SelectNodes("//aml:annotation[@w:type='Word.Bookmark.End'][@aml:id='" + id + "']").Length();
    if (count != 1 || ends != 1) {
      faults.push_back("id " + id + ": " + std::to_string(count) + " starts, " + std::to_string(ends) + " ends");
    }
  }
  return faults;
}

// The coordinate pairs a point may print, by its name, as the layer holds them read apart from
// the documents: the register's X is the layer's Y column, its Y the layer's X column, each to
// the centimetre; old and new pairs alike.
using TPointPairs = std::map<std::string, std::set<std::string>>;

// A point `table` without a name column (the geodetic points) gives its pairs under "": any
// name may print them.
TPointPairs LayerPoints(const std::string& project, const std::string& table,
                        const std::vector<std::pair<std::string, std::string>>& columns, bool named = true) {
  gis::TEngine engine;
  engine.Do("Open Table \"" + project + "/" + table + ".TAB\"");
  TPointPairs pairs;
  engine.Do("Fetch First From " + table);
  while (engine.Eval("EOT(" + table + ")") == "F") {
    const std::string name = named ? engine.Eval(table + ".Номер_точки") : std::string();
    const auto centimetres = [&](const std::string& column) {
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", std::round(std::stod(engine.Eval(table + "." + column)) * 100) / 100);
      return std::string(text);
    };
    for (const auto& [x, y] : columns) {
      const std::string pair = centimetres(y) + " " + centimetres(x);
      if (pair != "0.00 0.00") pairs[name].insert(pair);
    }
    engine.Do("Fetch Next From " + table);
  }
  return pairs;
}

// The rows whose coordinates are not a pair the layer holds for the point named before them: a
// name cell, then X and Y (and in rows of two pairs the next two cells), each with two decimals.
Texts WrongCoordinates(const zemdesk::xml::TXmlNode& body, const TPointPairs& points) {
  static const std::regex kCoordinate(R"(^-?\d{4,}\.\d{2}$)");
  Texts wrong;
  const zemdesk::xml::TXmlNodeList rows = body.SelectNodes(".//w:tr");
  for (int i = 0; i < rows.Length(); ++i) {
    const Texts cells = zdtest::RowCells(rows.Item(i), "");
    size_t first = 0;
    while (first < cells.size() && !std::regex_match(cells[first], kCoordinate)) ++first;
    if (first == 0 || first + 1 >= cells.size() || !std::regex_match(cells[first + 1], kCoordinate)) continue;
    // The point's name stands before its coordinates, after any "-" of an absent old pair.
    size_t at = first - 1;
    while (at > 0 && cells[at] == "-") --at;
    const std::string name = cells[at];
    std::vector<size_t> starts = {first};
    if (first + 3 < cells.size() && std::regex_match(cells[first + 2], kCoordinate) &&
        std::regex_match(cells[first + 3], kCoordinate)) {
      starts.push_back(first + 2);
    }
    for (size_t start : starts) {
      const std::string pair = cells[start] + " " + cells[start + 1];
      const auto named = points.find(name);
      const auto unnamed = points.find("");
      const bool known = (named != points.end() && named->second.contains(pair)) ||
                         (unnamed != points.end() && unnamed->second.contains(pair));
      if (!known) wrong.push_back(name + ": " + pair);
    }
  }
  return wrong;
}

// What a reader must not meet in the PDF text, each with a name for the failure.
struct TReaderFault {
  const char* name;
  std::regex pattern;
};

Texts ReaderFaults(const std::string& text) {
  static const std::vector<TReaderFault> kFaults = {
      {"unresolved reference", std::regex("Error: Reference source not found")},
      {"zone named twice", std::regex(R"(зона\s*\d+\s*,\s*зона)")},
      {"identifier instead of a text", std::regex(R"([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12})")},
      // The register's code lists: twelve digits, the last four at least zeros (an INN is not one).
      {"bare register code", std::regex(R"((^|[^\d:])\d{8}0000($|[^\d]))")},
      {"placeholder", std::regex(R"(%[a-z_]{2,})")},
  };
  Texts found;
  for (const TReaderFault& fault : kFaults) {
    std::smatch m;
    if (std::regex_search(text, m, fault.pattern)) found.push_back(std::string(fault.name) + ": \"" + m.str() + "\"");
  }
  return found;
}

TEST(SignedDocuments, EveryDocumentOfTheSampleReadsAsItShould) {
  if (zdtest::RunCommand("command -v soffice && command -v pdftotext").exitCode != 0) {
    GTEST_SKIP() << "soffice or pdftotext is not installed";
  }
  zdtest::TTempFolder tmp;
  const std::string program = ProgramWithoutCopies(tmp);
  const std::string project = tmp / "quarter";
  fsys::copy(std::string(ZEMDESK_BINARY_DIR) + "/examples/quarter", project, fsys::copy_options::recursive);

  const std::string windows = zdtest::SampleWindowStatements(project);
  const std::vector<TDocument> documents = {
      // The catalogue writes under the plan's name: it is read before the plan replaces it.
      {"catalogue", "CatalogDialog", windows, "ok", "_Межевой план.xml", "Участки_точки"},
      {"boundary plan", "PlanDialog", zdtest::SamplePlanStatements(project), "ok:cbCheckAll=click",
       "_Межевой план.xml", "Участки_точки"},
      {"land-survey project", "ProjectDialog", windows,
       "ok:cbCheckAll=1", "_Проект межевания.xml", nullptr},
      {"map-plan", "KartaPlanDialog", windows,
       "ok:cbRepType=0;cbCheckAll=click", "_Карта (план).xml", "Объекты_земл_точки"},
      {"location description", "KartaPlanDialog", windows,
       "ok:cbRepType=1;cbCheckAll=click", "_Карта (план).xml", nullptr},
      {"act", "ActMZDialog", "", "ok", "_Акт о сдаче межевых знаков.xml", "Участки_точки"},
      {"consent", "ConsentDialog", "", "ok", "_Согласие.xml", nullptr},
      {"scheme on the cadastral plan", "SchemeKPTDialog",
       windows, "ok",
       "_Схема расположения на КПТ.xml", nullptr},
      {"object scheme", "OzuSchemeDialog", windows, "ok",
       "_Схема объекта землеустройства.xml", nullptr},
      {"territory drawing", "ProjectTerDialog", windows, "ok",
       "_Проект межевания территории.xml", nullptr},
      {"protocol", "ProtocolDialog", "", "ok", "_Протокол образования ЗУ.xml", nullptr},
  };

  const std::string words = tmp / "words";
  fsys::create_directories(words);
  std::vector<std::string> made;
  for (const TDocument& d : documents) {
    SCOPED_TRACE(d.name);
    const std::string out =
        Shell("env ZEMDESK_OPEN_COMMAND=true " + std::string(ZEMDESK_BINARY_DIR) + "/gisdesk --program " + zdtest::ShellQuote(program) + " --project " +
              zdtest::ShellQuote(project) + d.statements + " --answer " + zdtest::ShellQuote(d.answer) + " " +
              d.dialog);
    EXPECT_EQ(out.find("[Ошибка]"), std::string::npos) << out;
    const std::string written = project + "/" + d.file;
    ASSERT_TRUE(fsys::exists(written)) << out;
    // Each under a name of its own for the one office run.
    made.push_back(words + "/" + std::to_string(made.size() + 1) + ".xml");
    fsys::rename(written, made.back());

    bool noBody = true;
    zemdesk::reports::TXmlReport doc(made.back(), noBody);
    ASSERT_FALSE(noBody);
    const zemdesk::xml::TXmlNode root = doc.xmlRoot.DocumentElement();
    EXPECT_EQ(PlaceholdersLeft(root), Texts{});
    EXPECT_EQ(BookmarkFaults(root), Texts{});
    EXPECT_EQ(RowsWithYBeforeX(root), Texts{});
    if (d.pointLayer) {
      const bool mapPlan = std::string(d.pointLayer) == "Объекты_земл_точки";
      TPointPairs points = mapPlan ? LayerPoints(project, d.pointLayer, {{"Xнов", "Yнов"}, {"Xст", "Yст"}})
                                   : LayerPoints(project, d.pointLayer, {{"X", "Y"}, {"Xст", "Yст"}});
      // The plan's geodetic network, named by its coordinate system in its rows.
      points.merge(LayerPoints(project, "Геодезические_измерения", {{"X", "Y"}}, false));
      EXPECT_EQ(WrongCoordinates(root, points), Texts{});
    }
    // A section is named by its title, not by the label of the sheet number beside it.
    EXPECT_EQ(root.SelectNodes("//aml:annotation[@w:type='Word.Bookmark.Start'][contains(@w:name, '_NAME')]"
                               "/following::w:t[1][starts-with(., 'Лист №')]")
                  .Length(),
              0);
  }

  std::string files;
  for (const std::string& f : made) files += " " + zdtest::ShellQuote(f);
  const std::string pdfs = tmp / "pdf";
  const std::string converted = Shell(std::string(ZEMDESK_BINARY_DIR) + "/zemdesk_pdf " + zdtest::ShellQuote(pdfs) + files);
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(documents[i].name);
    const std::string pdf = pdfs + "/" + std::to_string(i + 1) + ".pdf";
    ASSERT_TRUE(fsys::exists(pdf)) << converted;
    const std::string text = Shell("pdftotext -layout " + zdtest::ShellQuote(pdf) + " -");
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(ReaderFaults(text), Texts{});
    if (std::string(documents[i].dialog) == "ProjectDialog") {
      // The title's customer and engineer, as the project's title row holds them.
      auto con = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project + "/Проект.mdb");
      zemdesk::db::TQuery title(con);
      title.SetSQL("Select Организация, КИ_Фамилия, КИ_Имя, КИ_Отчество From Титульный_проект");
      title.Open();
      ASSERT_FALSE(title.Eof());
      const std::string customer = title.FieldByName("Организация").AsString();
      const std::string engineer = title.FieldByName("КИ_Фамилия").AsString() + " " +
                                   title.FieldByName("КИ_Имя").AsString() + " " +
                                   title.FieldByName("КИ_Отчество").AsString();
      EXPECT_NE(text.find(customer), std::string::npos) << customer << "\n" << text.substr(0, 3000);
      EXPECT_NE(text.find(engineer), std::string::npos) << engineer << "\n" << text.substr(0, 3000);
    }
  }
}

}  // namespace
