// A program folder and a project of the test's own for the general documents: the reference
// books and templates copied from the built program folder, the project database and the GIS
// tables of boundary marks made by the test, the temporary folder, recorded boxes and dialog
// answers, and an opener that records what it was asked to open.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/db.h"
#include "platform/office/document_opener.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "platform/xml/xml_document.h"
#include "project_gis.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zemdesk::reports {

namespace stdfs = std::filesystem;

// A point of a ring: its identifier, its number as printed, where it is and its fixing code.
struct TMarkPoint {
  std::string id;
  std::string number;
  double x = 0;
  double y = 0;
  std::string fixing;
};
using TRing = std::vector<TMarkPoint>;

class GeneralDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::EnsureApplication();
    previousOpener_ = office::SetOpenHook([this](const std::vector<std::string>& argv) { opened.push_back(argv.back()); });

    zdtest::CopyProgramFile("Справочники.mdb", app.Path());
    stdfs::create_directories(app / "Отчеты/Общие");
    for (const char* name : {"Чистый лист.xml", "Акт о сдаче межевых знаков.xml", "Согласие.xml"}) {
      stdfs::copy_file(stdfs::path(ZEMDESK_PROGRAM_DIR) / "Отчеты" / "Общие" / name, stdfs::path(app / "Отчеты/Общие") / name);
    }
    zdtest::CopyProgramFile("Проект_шаблон.mdb", project.Path());
    stdfs::rename(project / "Проект_шаблон.mdb", project / "Проект.mdb");
    prj = std::make_shared<db::TConnection>("Data Source=" + project / "Проект.mdb");
    spr = std::make_shared<db::TConnection>("Data Source=" + app / "Справочники.mdb");
    MakeTables();
  }

  void TearDown() override {
    office::SetOpenHook(std::move(previousOpener_));
  }

  // The project's GIS tables, empty, as files of the project folder.
  void MakeTables() {
    const std::string map = " CoordSys NonEarth Units \"m\" Bounds (0, 0) (10000, 10000)";
    const std::pair<const char*, const char*> tables[] = {
        {"Участки",
         "ID_участка Char(20), Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10), Статус_участка "
         "Char(10), Тип_контура Char(10), Номер_контура SmallInt, Система_координат Char(20), Mt Decimal(6,2), "
         "Формула_погрешности Char(100), Вид_права Char(40), Площадь_декл Decimal(12,2)"},
        {"Участки_связи",
         "ID_участка Char(20), Номер_полигона SmallInt, Номер_связи SmallInt, Статус_связи Char(10), ID_точки1 "
         "Char(20), ID_точки2 Char(20), Номер_в_схеме Char(10), Примечание Char(100), Прохождение Char(100)"},
        {"Участки_точки",
         "ID_участка Char(20), Nпол SmallInt, ID_точки Char(20), Номер_точки Char(20), Nпп SmallInt, Статус_точки "
         "Char(10), Mt Decimal(6,2), Закрепление Char(20), Номер_в_схеме Char(10), Примечание Char(100), "
         "Прохождение Char(100)"},
        {"Участки_оформление", "ID_объекта Char(20), Тип Char(20)"},
        {"ГКН_Участки", "Квартал Char(40), Номер Char(40)"},
    };
    for (const auto& [name, columns] : tables) {
      gis.Do(text::Format("Create Table %s (%s) File \"%s\"", {name, columns, project / (std::string(name) + ".TAB")}));
      gis.Do(std::string("Create Map For ") + name + map);
    }
    gis.Do("Dim o As Object");
  }

  // One contour of a parcel with its rings: the region, a boundary line from each point to the
  // next and the points, with an annotation of the contour and of each point.
  void AddContour(const std::string& id, const std::string& quarter, const std::string& number,
                  const std::string& status, const std::string& contourType, int contourNo,
                  const std::vector<TRing>& rings, const std::string& parcelType = "ЗУ") {
    std::string region = text::Format("Create Region Into Variable o %d", {static_cast<int>(rings.size())});
    for (const TRing& ring : rings) {
      region += text::Format(" %d", {static_cast<int>(ring.size())});
      for (const TMarkPoint& p : ring) region += text::Format(" (%g, %g)", {p.x, p.y});
    }
    gis.Do(region);
    gis.Do(text::Format(
        "Insert Into Участки (ID_участка, Квартал, Номер_участка, Тип_участка, Статус_участка, Тип_контура, "
        "Номер_контура, obj) Values (\"%s\", \"%s\", \"%s\", \"%s\", \"%s\", \"%s\", %d, o)",
        {id, quarter, number, parcelType, status, contourType, contourNo}));
    gis.Do("Create Point Into Variable o (1, 1)");
    gis.Do(text::Format("Insert Into Участки_оформление (ID_объекта, Тип, obj) Values (\"%s\", \"Номер участка\", o)", {id}));
    for (size_t r = 0; r < rings.size(); ++r) {
      const TRing& ring = rings[r];
      for (size_t i = 0; i < ring.size(); ++i) {
        const TMarkPoint& p = ring[i];
        const TMarkPoint& next = ring[(i + 1) % ring.size()];
        gis.Do(text::Format("Create Line Into Variable o (%g, %g) (%g, %g)", {p.x, p.y, next.x, next.y}));
        gis.Do(text::Format(
            "Insert Into Участки_связи (ID_участка, Номер_полигона, Номер_связи, ID_точки1, ID_точки2, obj) Values "
            "(\"%s\", %d, %d, \"%s\", \"%s\", o)",
            {id, static_cast<int>(r + 1), static_cast<int>(i + 1), p.id, next.id}));
        gis.Do(text::Format("Create Point Into Variable o (%g, %g)", {p.x, p.y}));
        gis.Do(text::Format(
            "Insert Into Участки_точки (ID_участка, ID_точки, Номер_точки, Закрепление, obj) Values (\"%s\", \"%s\", "
            "\"%s\", \"%s\", o)",
            {id, p.id, p.number, p.fixing}));
        gis.Do(text::Format("Insert Into Участки_оформление (ID_объекта, Тип, obj) Values (\"%s\", \"Номер точки\", o)",
                            {p.id}));
      }
    }
  }

  // A square ring of four points named <prefix>1..4 at (x, y) with side `side`.
  static TRing Square(const std::string& prefix, double x, double y, double side, const std::string& fixing = "") {
    TRing ring;
    const double corners[4][2] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i + 1);
      ring.push_back({prefix + "-" + n, prefix + n, corners[i][0], corners[i][1], fixing});
    }
    return ring;
  }

  // Runs a constant statement with one parameter per ":P<n>" over a database.
  static void Exec(const std::shared_ptr<db::TConnection>& con, const std::string& sql,
                   std::initializer_list<db::TValue> params = {}) {
    zdtest::ExecSql(con, sql, params);
  }

  static std::string Column(const std::shared_ptr<db::TConnection>& con, const std::string& sql,
                            const std::string& field) {
    return zdtest::JoinedColumn(con, sql, field);
  }

  // Answers the next dialog with a form of type TForm.
  template <typename TForm, typename Fn>
  void Answer(Fn fn) {
    answers.Next([fn](QDialog& d) { fn(dynamic_cast<TForm&>(d)); });
  }

  // Runs a document dialog's export; `fill` acts on the open dialog, which is then closed with
  // "Создать" or "Отмена". True when the export says it was closed with "Создать".
  template <typename TForm>
  bool RunDialog(uint8_t (*dialogExport)(ZdGisAutomation*, uintptr_t, const char*),
                 const std::function<void(TForm&)>& fill, bool create) {
    Answer<TForm>([fill, create](TForm& form) {
      fill(form);
      ui::PressButton(form, create);
    });
    return dialogExport(gis.Object(), 0, zdtest::Ansi(app.Path()).c_str()) != 0;
  }

  // The texts of the body of a generated document, "|" between them.
  static std::string BodyTexts(const std::string& path) {
    xml::TXmlDocument doc;
    EXPECT_TRUE(doc.Load(path)) << path;
    return zdtest::Texts(doc.SelectSingleNode("/w:wordDocument/w:body"));
  }

  // The texts of each document part that a generated document holds, the parts told apart by
  // their title text.
  static std::vector<std::string> Parts(const std::string& path, const std::string& titleText) {
    std::vector<std::string> parts;
    const std::string texts = BodyTexts(path);
    const std::string title = titleText + "|";
    for (size_t at = texts.find(title); at != std::string::npos;) {
      const size_t next = texts.find(title, at + title.size());
      parts.push_back(texts.substr(at, next == std::string::npos ? std::string::npos : next - at));
      at = next;
    }
    return parts;
  }

  zdtest::TTempFolder app;
  zdtest::TTempFolder project;
  zdtest::TTempFolder temp;
  zdtest::TScopedEnv tmpdir{"TMPDIR", temp.Path()};
  zdtest::TProjectGis gis;
  std::shared_ptr<db::TConnection> prj;
  std::shared_ptr<db::TConnection> spr;
  std::vector<std::string> opened;
  zdtest::TDialogAnswers answers;
  zdtest::TMessageBoxRecorder boxes;

 private:
  office::TOpenHook previousOpener_;
};

}  // namespace zemdesk::reports
