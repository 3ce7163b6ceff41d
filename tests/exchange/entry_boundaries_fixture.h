// The entry-boundaries writer over layers of the test's own in the embedded GIS: a program
// folder with the structural schema where the writer looks for the register's one (or the
// register's own, for a test of its facets), a project database made from the template, the
// land-management object's layers and a package folder.
// Boxes are recorded; the saved document is read back for XPath counts by local names.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/xml.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "exchange/entry_boundaries_writer.h"
#include "platform/db/db.h"
#include "platform/xml/xml_document.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "support/xml_file.h"

namespace zdtest {

// Installs the structural schema of the entry-boundaries document as the program folder's
// schema of the register.
inline void InstallEntryBoundariesSchema(const std::string& programFolder) {
  namespace stdfs = std::filesystem;
  const stdfs::path target =
      stdfs::path(programFolder) / "Схемы" / "interact_entry_boundaries_v02" / "interact_entry_boundaries";
  stdfs::create_directories(target);
  const stdfs::path source =
      stdfs::path(ZEMDESK_SOURCE_DIR) / "tests" / "fixtures" / "exchange" / "structural_xsd" / "entry_boundaries_v02";
  for (const auto& entry : stdfs::directory_iterator(source)) {
    stdfs::copy_file(entry.path(), target / entry.path().filename(), stdfs::copy_options::overwrite_existing);
  }
  stdfs::copy_file(source / "iBND.xsd", target / "interact_entry_boundaries_v02.xsd",
                   stdfs::copy_options::overwrite_existing);
}

// The texts of the elements an XPath selects in the document, joined by "|".
inline std::string XPathTexts(const zemdesk::xml::TXmlDocument& doc, const std::string& xpath) {
  std::string out;
  const zemdesk::xml::TXmlNodeList nodes = doc.DocumentElement().SelectNodes(xpath);
  for (int i = 0; i < nodes.Length(); ++i) out += (i ? "|" : "") + nodes.Item(i).Text();
  return out;
}

// A point of a parcel contour: its number as stored ("н" marks a new one) and its place.
struct TParcelPoint {
  const char* number;
  double X, Y;
};

// One contour of "Участки" with its points and links: link k runs from point k to the next one
// (the last back to the first) and carries passages[k] when there is one.
struct TParcelContour {
  std::string quarter, number, type, status, contourType;
  std::vector<TParcelPoint> points;
  std::vector<std::string> passages = {};
  int contour = 1;
  std::string csCode = "26.1";
};

// Four corners of a square, numbered 1 to 4, from (X, Y) by `side`.
inline std::vector<TParcelPoint> Square(double X, double Y, double side) {
  return {{"1", X, Y}, {"2", X, Y + side}, {"3", X + side, Y + side}, {"4", X + side, Y}};
}

// The method of determination whose code the points take, as "dGeopointOpred" names it.
inline constexpr const char* kGeodeticMethod = "Геодезический метод";

struct TObjectPoint {
  int npol;
  int number;
  double Xnew, Ynew, Xold, Yold;
  const char* method;
  double Mt = 0.1;
  const char* passage = "";  // the text of the boundary from this point to the next one
};

// Every fault of a file is told in one run: a value the writer's own check refused in the
// check's words, once, and every other the register's schema refuses in the words of the
// object's window. A file the GIS left unfinished is not validated.
struct TToldFaults {
  const char* name;
  std::vector<std::string> sql;     // statements on the project database
  std::vector<std::string> checks;  // the boxes of the writer's checks
  std::vector<std::string> schema;  // the lines of the schema's box; none when no box is due
  bool gisFails = false;            // the layer of the object's contours is gone from the GIS
};

inline void PrintTo(const TToldFaults& c, std::ostream* os) { *os << c.name; }

// The four cases of one export: the statement `checked` spoils a value its check refuses in the
// box `checkBox`, `refused` one only the schema refuses, told in its box as `schemaLine`.
inline std::vector<TToldFaults> ToldFaultCases(const std::string& checked, const std::string& checkBox,
                                               const std::string& refused, const std::string& schemaLine) {
  return {
      {"ACheckAlone", {checked}, {checkBox}, {}},
      {"TheSchemaAlone", {refused}, {}, {schemaLine}},
      {"BothEachOnce", {checked, refused}, {checkBox}, {schemaLine}},
      {"TheGisFailed", {checked, refused}, {checkBox}, {}, true},
  };
}

class EntryBoundariesTest : public ::testing::Test {
 protected:
  EntryBoundariesTest() {
    namespace stdfs = std::filesystem;
    InstallEntryBoundariesSchema(program_.Path());
    stdfs::copy_file(stdfs::path(ZEMDESK_PROGRAM_DIR) / "Проект_шаблон.mdb", project_ / "Проект.mdb");
    con_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + project_ / "Проект.mdb");
    spr_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + std::string(ZEMDESK_PROGRAM_DIR) +
                                                       "/Справочники.mdb");
    mi_ = std::make_unique<zemdesk::TMapInfo>(&automation_, program_.Path());
    Do("Create Table Объекты_земл (ID_объекта Char(20), Тип_контура Char(10), Номер_контура SmallInt, "
       "Система_координат Char(20), Площадь_декл Float, Mt Float) File \"" + project_ / "Объекты_земл.TAB" + "\"");
    Do("Create Map For Объекты_земл CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
    Do("Create Table Объекты_земл_точки (ID_объекта Char(20), Nпол SmallInt, ID_точки Char(20), Номер_точки Integer, "
       "Метод_ОК Char(100), Закрепление Char(100), Xнов Float, Yнов Float, Xст Float, Yст Float, Mt Float, Прохождение Char(254)) File \"" +
       project_ / "Объекты_земл_точки.TAB" + "\"");
    Do("Create Table Участки (ID_участка Char(20), Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10), "
       "Статус_участка Char(10), Тип_контура Char(10), Номер_контура SmallInt, Система_координат Char(20), "
       "Mt Decimal(6,2), Формула_погрешности Char(100), Вид_права Char(40), Площадь_декл Decimal(12,2)) File \"" +
       project_ / "Участки.TAB" + "\"");
    Do("Create Map For Участки CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)");
    Do("Create Table Участки_точки (ID_участка Char(20), Nпол SmallInt, ID_точки Char(20), Номер_точки Char(20), "
       "Nпп SmallInt, Статус_точки Char(10), X Float, Y Float, Закрепление Char(100), Метод_измерений Char(100), "
       "Mt Decimal(6,2)) File \"" + project_ / "Участки_точки.TAB" + "\"");
    Do("Create Table Участки_связи (ID_участка Char(20), Номер_полигона SmallInt, Номер_связи SmallInt, "
       "Статус_связи Char(10), ID_точки1 Char(20), ID_точки2 Char(20), Номер_в_схеме Char(10), Примечание Char(100), "
       "Прохождение Char(100)) File \"" + project_ / "Участки_связи.TAB" + "\"");
    Do("Dim fixture_obj As Object");
  }

  void Do(const std::string& statement) { engine_.Do(statement); }
  void Exec(const std::string& sql) { con_->Execute(sql); }

  // The register's own schema package of the program folder (`folder` under "Схемы") in place of
  // the structural one: its facets refuse values as the register does.
  void InstallRegisterSchema(const std::string& folder) {
    namespace stdfs = std::filesystem;
    stdfs::copy(stdfs::path(ZEMDESK_PROGRAM_DIR) / "Схемы" / folder, stdfs::path(program_.Path()) / "Схемы" / folder,
                stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing);
  }

  // A contour of the object: a region (or a polyline) through the points' new positions of its
  // first element, and its points in their order.
  void AddObject(const std::string& id, const std::string& type, int number, bool region,
                 const std::vector<TObjectPoint>& points, const std::string& csCode = "26.1") {
    std::string nodes;
    int count = 0;
    for (const TObjectPoint& p : points) {
      if (p.npol != 1) continue;
      nodes += " (" + std::to_string(p.Ynew + p.Yold) + ", " + std::to_string(p.Xnew + p.Xold) + ")";
      ++count;
    }
    Do(std::string(region ? "Create Region Into Variable fixture_obj 1 " : "Create Pline Into Variable fixture_obj ") +
       std::to_string(count) + nodes);
    Do("Insert Into Объекты_земл (ID_объекта, Тип_контура, Номер_контура, Система_координат, obj) Values (\"" + id +
       "\", \"" + type + "\", " + std::to_string(number) + ", \"" + csCode + "\", fixture_obj)");
    int order = 0;
    for (const TObjectPoint& p : points) {
      Do("Insert Into Объекты_земл_точки (ID_объекта, Nпол, ID_точки, Номер_точки, Метод_ОК, Закрепление, Xнов, Yнов, "
         "Xст, Yст, Mt, Прохождение) Values (\"" + id + "\", " + std::to_string(p.npol) + ", \"" + id + "_" +
         std::to_string(10 + ++order) + "\", " + std::to_string(p.number) + ", \"" + p.method + "\", \"\", " +
         std::to_string(p.Xnew) + ", " + std::to_string(p.Ynew) + ", " + std::to_string(p.Xold) + ", " +
         std::to_string(p.Yold) + ", " + std::to_string(p.Mt) + ", \"" + p.passage + "\")");
    }
  }

  // A parcel contour as a region through its points (the map's x being the Y column), with its
  // points (one polygon) and links.
  void AddParcel(const TParcelContour& c) {
    const std::string id = "u" + std::to_string(100 + ++parcelRows_);  // in the order of the rows
    std::string nodes;
    for (const TParcelPoint& p : c.points) nodes += " (" + std::to_string(p.Y) + ", " + std::to_string(p.X) + ")";
    Do("Create Region Into Variable fixture_obj 1 " + std::to_string(c.points.size()) + nodes);
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_контура, Система_координат, Mt, Площадь_декл, obj) Values (\"" + id + "\", \"" + c.quarter + "\", \"" +
       c.number + "\", \"" + c.type + "\", \"" + c.status + "\", \"" + c.contourType + "\", " +
       std::to_string(c.contour) + ", \"" + c.csCode + "\", 0.1, 0, fixture_obj)");
    const auto pointId = [&](size_t i) { return id + "_" + std::to_string(10 + i); };
    for (size_t i = 0; i < c.points.size(); ++i) {
      const TParcelPoint& p = c.points[i];
      Do("Insert Into Участки_точки (ID_участка, Nпол, ID_точки, Номер_точки, Nпп, Статус_точки, X, Y, Закрепление, "
         "Метод_измерений, Mt) Values (\"" + id + "\", 1, \"" + pointId(i) + "\", \"" + p.number + "\", " +
         std::to_string(i + 1) + ", \"образ\", " + std::to_string(p.X) + ", " + std::to_string(p.Y) + ", \"\", \"" +
         kGeodeticMethod + "\", 0.1)");
      const std::string passage = i < c.passages.size() ? c.passages[i] : "";
      Do("Insert Into Участки_связи (ID_участка, Номер_полигона, Номер_связи, ID_точки1, ID_точки2, Прохождение) "
         "Values (\"" + id + "\", 1, " + std::to_string(i + 1) + ", \"" + pointId(i) + "\", \"" +
         pointId((i + 1) % c.points.size()) + "\", \"" + passage + "\")");
    }
  }

  void AddPassage(int nn, const std::string& first, const std::string& second, const std::string& text) {
    Exec("Insert Into Прохождения (Nn, Точка1, Точка2, Прохождение, Ncnt, Npol, Npnt1, Npnt2) Values (" +
         std::to_string(nn) + ", '" + first + "', '" + second + "', '" + text + "', 9, 9, 9, 9)");
  }

  // One run of the writer over a title query; the flag it returns.
  bool Run(const std::string& infoSql, const std::string& attachments = "") {
    zemdesk::exchange::TInteractEntryBoundaries_v02 writer(0, program_.Path(), package_.Path(), attachments, kGuid,
                                                           *mi_, con_, spr_);
    writer.qInfo.SetSQL(infoSql);
    bool ok = true;
    writer.xml_InteractEntryBoundaries(ok, &signFiles_);
    return ok;
  }

  // Runs the case with `run`, which returns the writer's flag: the boxes, and the file kept for
  // the user to mend.
  void ExpectToldOnce(const TToldFaults& c, const std::string& xmlPath, const std::function<bool()>& run) {
    for (const std::string& sql : c.sql) Exec(sql);
    if (c.gisFails) Do("Drop Table Объекты_земл");
    EXPECT_FALSE(run());
    EXPECT_TRUE(std::filesystem::exists(xmlPath));
    std::vector<std::string> boxes = Messages();
    if (c.gisFails) {
      // The GIS tells its own error after the checks; the schema tells nothing.
      ASSERT_GT(boxes.size(), c.checks.size()) << ::testing::PrintToString(boxes);
      for (size_t i = c.checks.size(); i < boxes.size(); ++i) {
        EXPECT_FALSE(boxes[i].starts_with("Ошибка XML-файла:")) << boxes[i];
      }
      boxes.resize(c.checks.size());
    }
    std::vector<std::string> expected = c.checks;
    if (!c.schema.empty()) {
      expected.push_back("Ошибка XML-файла:\r\n" + xmlPath + "\r\n\r\n" + zemdesk::SchemaErrorReport(c.schema));
    }
    EXPECT_EQ(boxes, expected);
  }

  std::string XmlPath() const { return package_ / (std::string("interact_entry_boundaries_") + kGuid + ".xml"); }

  zemdesk::xml::TXmlDocument Saved() const { return Load(XmlPath()); }
  static std::string Texts(const zemdesk::xml::TXmlDocument& doc, const std::string& xpath) {
    return XPathTexts(doc, xpath);
  }
  static int Count(const zemdesk::xml::TXmlDocument& doc, const std::string& xpath) {
    return doc.DocumentElement().SelectNodes(xpath).Length();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes_.Boxes()) texts.push_back(box.text);
    return texts;
  }

  static constexpr const char* kGuid = "0b6a1f5e-1c2d-4e5f-8a9b-0c1d2e3f4a5b";

  TTempFolder program_, project_, package_;
  ::gis::TEngine engine_;
  ::gis::TAutomation automation_{engine_};
  std::unique_ptr<zemdesk::TMapInfo> mi_;
  std::shared_ptr<zemdesk::db::TConnection> con_, spr_;
  zemdesk::TSignFiles signFiles_;
  TMessageBoxRecorder boxes_;
  int parcelRows_ = 0;
};

// A title query of the map-plan's columns (a land-survey project's export gives a few of them)
// with the given values (SQL literals) over defaults that pass every check.
inline std::string Info(int type, int state, const std::map<std::string, std::string>& values = {}) {
  std::map<std::string, std::string> columns = {
      {"BoundaryName", "'Объект'"},  {"BorderType", "'1'"},        {"AccountNumber", "'26:05-1'"},
      {"LocationText", "''"},        {"QuarterCadNumber", "'26:05:060402'"},
      {"RegionRF", "'26:05'"},       {"NameByDoc", "''"},          {"ZoneType", "''"},
      {"ZoneIndex", "''"},           {"ZoneNumber", "''"},         {"AuthorityDecision", "''"},
      {"Other", "''"},               {"ContentRestriction", "''"}, {"ProtectedObject", "''"},
      {"ОКС_Номер", "''"},           {"Start_date", "NULL"},       {"End_date", "NULL"},
      {"ValidityTime", "''"},        {"Indefinitely", "0"},        {"Purpose", "''"},
      {"PurposeOther", "''"},        {"WaterObject", "'201'"},     {"WaterObject_Name", "''"},
      {"AgriculturalType", "'Пашня'"}};
  for (const auto& [column, value] : values) columns[column] = value;
  std::string sql = "Select " + std::to_string(type) + " as BoundaryType, " + std::to_string(state) + " as BoundaryState";
  for (const auto& [column, value] : columns) sql += ", " + value + " as " + column;
  return sql;
}

// A zone (type 6 is in the boundary types) as the map-plan export's title query gives it.
inline std::string ZoneInfo(int state, const std::string& extra = "") {
  return "Select 6 as BoundaryType, " + std::to_string(state) +
         " as BoundaryState, 'Зона' as BoundaryName, '1' as BorderType, '26:05:1' as AccountNumber, "
         "'' as LocationText, '26:05' as RegionRF, 'Охранная зона' as NameByDoc, '218020070000' as ZoneType, '1' as ZoneNumber, "
         "'' as ZoneIndex, '' as AuthorityDecision, '' as Other, '' as ContentRestriction, '' as ProtectedObject, "
         "'' as ОКС_Номер, NULL as Start_date, NULL as End_date, '' as ValidityTime, 0 as Indefinitely" +
         extra;
}

}  // namespace zdtest
