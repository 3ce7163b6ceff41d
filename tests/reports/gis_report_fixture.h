// A document over the embedded GIS: the program's own templates, a copy of the template project
// database, the wrapper over a fresh GIS and the settings the picture statements read; the
// temporary folder (where "report.xml" and the pictures go) is a test folder.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "_common/files.h"
#include "_common/gis/map_info.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/xml/xml_document.h"
#include "reports/pdf_copies.h"
#include "reports/report.h"
#include "support/dialogs.h"
#include "support/message_boxes.h"
#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zdtest {

template <size_t N>
void SetCfgText(char (&field)[N], const std::string& utf8) {
  std::memset(field, 0, N);
  const std::string ansi = zemdesk::text::Utf8ToAnsi(utf8);
  std::memcpy(field, ansi.data(), std::min(ansi.size(), N));
}

// Sets TMPDIR for the life of the object.
class TScopedTmpDir {
 public:
  explicit TScopedTmpDir(const std::string& value) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    setenv("TMPDIR", value.c_str(), 1);
  }
  ~TScopedTmpDir() {
    if (old_) {
      setenv("TMPDIR", old_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> old_;
};

// The picture embedded below a node, decoded; a null image when there is none.
inline QImage EmbeddedPicture(zemdesk::xml::TXmlNode node) {
  const zemdesk::xml::TXmlNode data = node.SelectSingleNode(".//w:binData");
  if (!data) return {};
  QImage image;
  image.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(data.Text())));
  return image;
}

class GisReportTest : public ::testing::Test {
 protected:
  GisReportTest() : tmpdir_(temp_.Path()) {
    // A copy: a document stores its PDF copies and pictures in the project's attachment tables, and
    // every project made from the program folder's template would start with them.
    CopyProgramFile("Проект_шаблон.mdb", temp_.Path());
    con_ = std::make_shared<zemdesk::db::TConnection>("Data Source=" + temp_ / "Проект_шаблон.mdb");
    SetCfgText(cfg_.export_kind, "PNG");
    SetCfgText(cfg_.export_size, "127");  // 50 dots per centimetre
    SetCfgText(cfg_.export_pdf, "нет");
    SetCfgText(cfg_.usl_width, "4");
    SetCfgText(cfg_.usl_height, "2");
    SetCfgText(cfg_.cur_year, "2026");
    mi_ = std::make_unique<zemdesk::TMapInfo>(&automation_, AppPath());
    Do("Set Paper Units \"cm\"");
  }

  static std::string AppPath() { return std::string(ZEMDESK_PROGRAM_DIR) + "/"; }

  std::unique_ptr<zemdesk::reports::TReport> NewReport(std::string_view blank) {
    return std::make_unique<zemdesk::reports::TReport>(mi_.get(), con_, nullptr, cfg_, AppPath(), blank);
  }

  void Do(const std::string& statement) { engine_.Do(statement); }
  std::string Eval(const std::string& expression) { return engine_.Eval(expression); }

  // A table of legend symbols: rectangles 4 x 2 cm on the legend's own plane.
  void MakeLegend(const std::string& kind, int count) {
    // A project that brings a legend table of its own (the sample does) gets this one instead.
    try {
      Do("Drop Table Условные_обозначения");
    } catch (const gis::TGisError&) {
    }
    Do("Create Table Условные_обозначения (Тип Char(10), Nn SmallInt, Описание Char(100))");
    Do("Create Map For Условные_обозначения CoordSys NonEarth Units \"cm\" Bounds (-1000, -1000) (1000, 1000)");
    Do("Dim s As Object");
    for (int i = count; i >= 1; --i) {
      const std::string y = std::to_string(i * 5);
      Do("Create Rect Into Variable s (0, " + y + ") (4, " + y + "+2) Brush (2,255,0)");
      Do("Insert Into Условные_обозначения (Тип, Nn, Описание, obj) Values (\"" + kind + "\", " + std::to_string(i) +
         ", \"Знак " + std::to_string(i) + "\", s)");
    }
    Do("Undim s");
  }

  // Saves the report and stores its PDF copies, as handing the document over stores them.
  static void SaveAndStoreCopies(zemdesk::reports::TReport& report) {
    report.Save();
    if (const std::shared_ptr<zemdesk::reports::TDocumentCopies> copies = report.TakePdfCopies()) copies->Store("_Документ.xml");
  }

  // Whether the office program and the PDF tools the copies' checks use are installed.
  static bool HasPdfTools() {
    return !QStandardPaths::findExecutable("soffice").isEmpty() &&
           !QStandardPaths::findExecutable("pdfimages").isEmpty();
  }

  // The pictures of the PDF copy stored in the attachment table, as "<width>x<height> at
  // <dots per inch across>x<down>" in the order of the pages. The copy is kept in build/pictures
  // as <name>.pdf, its first page as <name>.png, for a look.
  std::vector<std::string> PdfCopyPictures(const std::string& table, const std::string& name) const {
    zemdesk::db::TQuery q(con_);
    q.SetSQL("Select File_Obj From " + table + " Where File_Kind = 'PDF'");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1) << table;
    if (q.RecordCount() != 1) return {};
    const zemdesk::db::TBlob& blob = q.FieldByName("File_Obj").AsBlob();
    const std::string copy = PicturePath(name + ".pdf");
    WriteAll(copy, std::string(blob.begin(), blob.end()));
    if (!QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
      EXPECT_EQ(std::system(("pdftoppm -png -r 40 -f 1 -l 1 -singlefile '" + copy + "' '" + PicturePath(name) + "'")
                                .c_str()),
                0);
    }

    const std::string list = temp_ / "images.txt";
    EXPECT_EQ(std::system(("pdfimages -list '" + copy + "' > '" + list + "'").c_str()), 0);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::istringstream lines(ReadAll(list));
    std::vector<std::string> pictures;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      const std::vector<std::string> w{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
      if (w.size() < 14 || w[2] != "image") continue;
      pictures.push_back(w[3] + "x" + w[4] + " at " + w[12] + "x" + w[13]);
    }
    return pictures;
  }

  // The saved document, loaded.
  zemdesk::xml::TXmlDocument Saved() const {
    zemdesk::xml::TXmlDocument doc;
    EXPECT_TRUE(doc.Load(zemdesk::GetTempDir() + "report.xml"));
    return doc;
  }

  zdtest::TTempFolder temp_;
  TScopedTmpDir tmpdir_;
  ::gis::TEngine engine_;
  ::gis::TAutomation automation_{engine_};
  std::unique_ptr<zemdesk::TMapInfo> mi_;
  std::shared_ptr<zemdesk::db::TConnection> con_;
  TCfgBase cfg_{};
  zdtest::TMessageBoxRecorder boxes_;
};

}  // namespace zdtest
