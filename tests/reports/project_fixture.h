// A project open in the embedded GIS for the stand-alone documents: a program folder with the
// report templates and the reference books, a project folder with "Проект.mdb" and the GIS
// tables "Участки", "Участки_связи", "Участки_точки", "ГКН_Участки" and "Участки_листы" saved
// there. The document opener is replaced by a recorder, so no program is ever started.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation.h"
#include "engine/engine.h"
#include "engine/lexer.h"
#include "platform/office/document_opener.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zdtest {

inline constexpr const char* kProjectCoordSys = "CoordSys NonEarth Units \"m\" Bounds (-10000, -10000) (10000, 10000)";

// One corner of a contour ring as the project stores it: the point row and its place.
struct TCorner {
  const char* id;
  const char* name;
  double x, y;
};

class TProjectFixture : public ::testing::Test {
 protected:
  TProjectFixture() {
    if (const char* old = std::getenv("TMPDIR")) oldTmp_ = old;
    setenv("TMPDIR", temp.Path().c_str(), 1);
    namespace stdfs = std::filesystem;
    CopyReports("Общие");
    CopyProgramFile("Справочники.mdb", program.Path());
    CopyProgramFile("Проект_шаблон.mdb", project.Path());
    stdfs::rename(stdfs::path(project.Path()) / "Проект_шаблон.mdb", stdfs::path(project.Path()) / "Проект.mdb");
    previousOpener_ =
        zemdesk::office::SetOpenHook([this](const std::vector<std::string>& argv) { opened.push_back(argv.back()); });
    MakeTables();
  }
  ~TProjectFixture() override {
    zemdesk::office::SetOpenHook(previousOpener_);
    if (oldTmp_) {
      setenv("TMPDIR", oldTmp_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  void Do(const std::string& statement) { engine.Do(statement); }

  std::string TableFile(const std::string& name) const { return project / (name + ".TAB"); }

  void MakeTables() {
    Do("Create Table Участки (ID_участка Char(20), Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10), "
       "Статус_участка Char(10), Тип_контура Char(10), Номер_контура SmallInt, Система_координат Char(20), "
       "Mt Decimal(6,2), Формула_погрешности Char(100), Вид_права Char(40), Площадь_декл Decimal(12,2)) File \"" +
       TableFile("Участки") + "\"");
    Do(std::string("Create Map For Участки ") + kProjectCoordSys);
    Do("Create Table Участки_связи (ID_участка Char(20), Номер_полигона SmallInt, Номер_связи SmallInt, "
       "Статус_связи Char(10), ID_точки1 Char(20), ID_точки2 Char(20), Номер_в_схеме Char(10), Примечание Char(100), "
       "Прохождение Char(100)) File \"" +
       TableFile("Участки_связи") + "\"");
    Do(std::string("Create Map For Участки_связи ") + kProjectCoordSys);
    Do("Create Table Участки_точки (ID_участка Char(20), Nпол SmallInt, ID_точки Char(20), Номер_точки Char(20), "
       "Nпп SmallInt, Статус_точки Char(10), Mt Decimal(6,2), X Float, Y Float, Номер_в_схеме Char(10), "
       "Примечание Char(100), Прохождение Char(100)) File \"" +
       TableFile("Участки_точки") + "\"");
    Do(std::string("Create Map For Участки_точки ") + kProjectCoordSys);
    Do("Create Table ГКН_Участки (Квартал Char(40), Номер Char(40), Тип Char(10), Статус Char(10), Площадь Float, "
       "Номер_контура SmallInt, Mt Decimal(6,2), Категория_земель Char(100)) File \"" +
       TableFile("ГКН_Участки") + "\"");
    Do(std::string("Create Map For ГКН_Участки ") + kProjectCoordSys);
    Do("Create Table Участки_листы (Номер_листа SmallInt, ID_участка Char(40), Масштаб Float) File \"" +
       TableFile("Участки_листы") + "\"");
    Do(std::string("Create Map For Участки_листы ") + kProjectCoordSys);
    Do("Dim fixture_obj As Object");
  }

  static std::string Ring(const std::vector<TCorner>& corners) {
    std::string nodes = " " + std::to_string(corners.size());
    for (const TCorner& c : corners) nodes += " (" + Number(c.x) + ", " + Number(c.y) + ")";
    return nodes;
  }
  static std::string Number(double v) { return std::to_string(v); }

  // A square ring of four corners named from `first` on; the identifiers sort in ring order.
  std::vector<TCorner> Square(const std::string& prefix, double x, double y, double side, int first) {
    const double xs[] = {x, x, x + side, x + side};
    const double ys[] = {y, y + side, y + side, y};
    std::vector<TCorner> ring;
    for (int i = 0; i < 4; ++i) {
      corners_.push_back(prefix + std::to_string(i));
      cornerNames_.push_back(std::to_string(first + i));
      ring.push_back({corners_.back().c_str(), cornerNames_.back().c_str(), xs[i], ys[i]});
    }
    return ring;
  }

  // A contour of "Участки" made of rings (the first the outer one), with its boundary links and
  // points: ring i is polygon i, its points numbered in the order given.
  void AddContour(const std::string& id, const std::string& quarter, const std::string& number, const std::string& type,
                  const std::string& status, const std::string& contourType, int contour, double declared,
                  const std::vector<std::vector<TCorner>>& rings, const std::string& coordSystem = "1") {
    std::string region = "Create Region Into Variable fixture_obj " + std::to_string(rings.size());
    for (const auto& ring : rings) region += Ring(ring);
    Do(region);
    Do("Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
       "Номер_контура, Система_координат, Площадь_декл, obj) Values (" +
       gis::QuoteText(id) + ", " + gis::QuoteText(quarter) + ", " + gis::QuoteText(number) + ", " +
       gis::QuoteText(type) + ", " + gis::QuoteText(status) + ", " + gis::QuoteText(contourType) + ", " +
       std::to_string(contour) + ", " + gis::QuoteText(coordSystem) + ", " + Number(declared) + ", fixture_obj)");
    int polygon = 0;
    for (const auto& ring : rings) {
      ++polygon;
      for (size_t i = 0; i < ring.size(); ++i) {
        const TCorner& a = ring[i];
        const TCorner& b = ring[(i + 1) % ring.size()];
        Do("Create Point Into Variable fixture_obj (" + Number(a.x) + ", " + Number(a.y) + ")");
        Do("Insert Into Участки_точки (ID_участка, Nпол, ID_точки, Номер_точки, Nпп, X, Y, obj) Values (\"" + id +
           "\", " + std::to_string(polygon) + ", \"" + a.id + "\", \"" + a.name + "\", " + std::to_string(i + 1) +
           ", " + Number(a.x) + ", " + Number(a.y) + ", fixture_obj)");
        Do("Create Line Into Variable fixture_obj (" + Number(a.x) + ", " + Number(a.y) + ") (" + Number(b.x) + ", " +
           Number(b.y) + ")");
        Do("Insert Into Участки_связи (ID_участка, Номер_полигона, Номер_связи, ID_точки1, ID_точки2, obj) Values (\"" +
           id + "\", " + std::to_string(polygon) + ", " + std::to_string(i + 1) + ", \"" + a.id + "\", \"" + b.id +
           "\", fixture_obj)");
      }
    }
  }

  // A region (not a rectangle object: the documents take regions only) into "fixture_obj".
  static std::string RectangleRegion(double x1, double y1, double x2, double y2) {
    return "Create Region Into Variable fixture_obj 1 4 (" + Number(x1) + ", " + Number(y1) + ") (" + Number(x2) +
           ", " + Number(y1) + ") (" + Number(x2) + ", " + Number(y2) + ") (" + Number(x1) + ", " + Number(y2) + ")";
  }

  // A piece ("УП") of the project: a rectangle with its own number.
  void AddPiece(const std::string& number, double x1, double y1, double x2, double y2, double declared = 0) {
    Do(RectangleRegion(x1, y1, x2, y2));
    Do("Insert Into Участки (ID_участка, Номер_участка, Тип_участка, Статус_участка, Тип_контура, Площадь_декл, obj) "
       "Values (\"piece" +
       number + "\", \"" + number + "\", \"УП\", \"образ\", \"образ\", " + Number(declared) + ", fixture_obj)");
  }

  // A contour of a register parcel.
  void AddRegisterContour(const std::string& quarter, const std::string& number, int contour, double declared,
                          const std::string& category, double x1, double y1, double x2, double y2) {
    Do(RectangleRegion(x1, y1, x2, y2));
    Do("Insert Into ГКН_Участки (Квартал, Номер, Тип, Статус, Площадь, Номер_контура, Категория_земель, obj) Values "
       "(" +
       gis::QuoteText(quarter) + ", " + gis::QuoteText(number) + ", \"ЗУ\", \"учтен\", " + Number(declared) + ", " +
       std::to_string(contour) + ", " + gis::QuoteText(category) + ", fixture_obj)");
  }

  // The rows of a document's table as texts joined by "|".
  static std::vector<std::string> TableRows(zemdesk::xml::TXmlNode table) {
    std::vector<std::string> rows;
    const zemdesk::xml::TXmlNodeList trs = table.SelectNodes("w:tr");
    for (int i = 0; i < trs.Length(); ++i) rows.push_back(Texts(trs.Item(i)));
    return rows;
  }

  // The rows of the document's body tables, in order.
  static std::vector<std::vector<std::string>> BodyTables(const zemdesk::reports::TXmlReport& doc) {
    std::vector<std::vector<std::string>> tables;
    const zemdesk::xml::TXmlNodeList list = doc.Body.SelectNodes("w:tbl");
    for (int i = 0; i < list.Length(); ++i) tables.push_back(TableRows(list.Item(i)));
    return tables;
  }

  // The document the export left in the project folder.
  std::unique_ptr<zemdesk::reports::TXmlReport> Document(const std::string& name) { return ReadReport(project / name); }

  // The program's report templates of one folder of "Отчеты", copied into the program folder.
  void CopyReports(const std::string& folder) {
    namespace stdfs = std::filesystem;
    const stdfs::path reports = stdfs::path(program.Path()) / "Отчеты" / folder;
    stdfs::create_directories(reports);
    for (const auto& entry : stdfs::directory_iterator(stdfs::path(ZEMDESK_PROGRAM_DIR) / "Отчеты" / folder)) {
      stdfs::copy_file(entry.path(), reports / entry.path().filename());
    }
  }

  std::string ProgramArg() const { return Ansi(program.Path()); }

  TTempFolder program;
  TTempFolder project;
  TTempFolder temp;
  ::gis::TEngine engine;
  ::gis::TAutomation automation{engine};
  TMessageBoxRecorder boxes;
  std::vector<std::string> opened;

 private:
  std::optional<std::string> oldTmp_;
  zemdesk::office::TOpenHook previousOpener_;
  // The texts the corners of Square point at.
  std::deque<std::string> corners_, cornerNames_;
};

}  // namespace zdtest
