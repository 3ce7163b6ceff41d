#include "reports/report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "_common/files.h"
#include "_common/log.h"
#include "_common/progress.h"
#include "platform/db/db.h"
#include "platform/office/document_opener.h"
#include "platform/text/codepage.h"
#include "platform/ui/application.h"
#include "reports/document_gate.h"
#include "reports/document_run.h"
#include "reports/pdf_copies.h"
#include "reports/stored_drawings.h"
#include "support/datasets.h"
#include "support/file_faults.h"
#include "support/message_boxes.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;

constexpr std::string_view kSection = "%sОтчеты\\Общие\\01 - Раздел.xml";

class ReportTest : public ::testing::Test {
 protected:
  ReportTest() : tmpdir_("TMPDIR", temp_.Path()) {
    stdfs::create_directories(stdfs::path(app_.Path()) / "Отчеты" / "Общие");
    stdfs::copy_file(stdfs::path(ZEMDESK_PROGRAM_DIR) / "Отчеты" / "Общие" / "Чистый лист.xml",
                     stdfs::path(app_.Path()) / "Отчеты" / "Общие" / "Чистый лист.xml");
    stdfs::copy_file(stdfs::path(ZEMDESK_SOURCE_DIR) / "tests" / "fixtures" / "reports" / "01 - Раздел.xml",
                     stdfs::path(app_.Path()) / "Отчеты" / "Общие" / "01 - Раздел.xml");
    zdtest::CopyProgramFile("Проект_шаблон.mdb", app_.Path());
    con_ = std::make_shared<db::TConnection>("Data Source=" + app_ / "Проект_шаблон.mdb");
    CreateLog(app_.Path(), kKindZemdesk, "start");
    SetExportPdf("да");
  }

  void SetExportPdf(const std::string& value) {
    std::memset(cfg_.export_pdf, 0, sizeof cfg_.export_pdf);
    const std::string ansi = text::Utf8ToAnsi(value);
    std::memcpy(cfg_.export_pdf, ansi.data(), std::min(ansi.size(), sizeof cfg_.export_pdf));
  }

  std::unique_ptr<TReport> NewReport(std::string_view blank = kBlankCommon) {
    return std::make_unique<TReport>(nullptr, con_, nullptr, cfg_, app_.Path(), blank);
  }

  // A section as every builder makes one: template, placeholders, rows, progress steps.
  static void BuildSection(TReport& report, const std::string& title, TXmlReport* pdf = nullptr,
                           std::string_view path = kSection) {
    report.RunBuilder("Раздел", 2, [&] {
      auto part = report.LoadPart(path);
      part->InsertXMLParam(part->Body, "%title", title, "");
      part->InsertXMLParam(part->Body, "%doc_number", "", "б/н");
      TXmlTable tab(part->Body.SelectSingleNode("w:tbl[1]"));
      if (report.Step("Точки")) return;
      for (const char* n : {"1", "2"}) part->InsertRow(tab.xmlRoot, tab.tr, tab.tr, {n, title + n, ""}, true);
      tab.xmlRoot.RemoveChild(tab.tr);
      if (report.Step("Сборка")) return;
      report.AppendPart(*part, pdf);
    });
  }

  // The copies made, stored as the document's delivery stores them.
  static void StoreCopies(TReport& report) {
    report.MakePdfCopies();
    if (const std::shared_ptr<TDocumentCopies> copies = report.TakePdfCopies()) copies->Store("_Документ.xml");
  }

  std::string ReportPath() const { return GetTempDir() + "report.xml"; }

  // The body of the saved document: its children's names and their texts, "|" between them.
  std::string SavedBody() const {
    xml::TXmlDocument doc;
    EXPECT_TRUE(doc.Load(ReportPath()));
    std::string out;
    const xml::TXmlNodeList children = doc.SelectNodes("/w:wordDocument/w:body/*");
    for (int i = 0; i < children.Length(); ++i) {
      const xml::TXmlNode c = children.Item(i);
      const std::string texts = zdtest::Texts(c, "");
      out += (i ? " | " : "") + c.NodeName() + (texts.empty() ? "" : " " + texts);
    }
    return out;
  }

  std::string LogText() const { return text::AnsiToUtf8(zdtest::ReadAll(app_ / LogFileName(kKindZemdesk))); }

  zdtest::TTempFolder app_;
  zdtest::TTempFolder temp_;
  zdtest::TScopedEnv tmpdir_;
  std::shared_ptr<db::TConnection> con_;
  TCfgBase cfg_{};
  zdtest::TMessageBoxRecorder boxes_;
};

TEST_F(ReportTest, DocumentWithoutSectionsIsTheBlankWithoutItsClosingParagraph) {
  zdtest::WriteAll(ReportPath(), "an earlier document");
  const std::string blank = zdtest::ReadAll(app_ / "Отчеты/Общие/Чистый лист.xml");
  NewReport()->Save();

  std::string expected = blank;
  const size_t p = expected.find("<w:p>");
  expected.erase(p, expected.find("</w:p>") + 6 - p);
  EXPECT_EQ(zdtest::ReadAll(ReportPath()), expected);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ReportTest, SectionsFollowEachOtherAndTheLastOneClosesTheDocument) {
  auto report = NewReport();
  report->PBMaxTotal = 2;
  BuildSection(*report, "Первый");
  BuildSection(*report, "Второй");
  EXPECT_FALSE(report->IsCancel);
  EXPECT_EQ(report->PBPos, 2);
  report->Save();
  report.reset();

  // The first section keeps its break in its closing paragraph; the second's page setup closes
  // the body and its closing paragraph is gone.
  EXPECT_EQ(SavedBody(),
            "w:p Первый | w:p Номер документа: б/н | w:p %title (не заполняется) | "
            "w:tbl №ТочкаЗакрепление1Первый1-2Первый2- | w:p | "
            "w:p Второй | w:p Номер документа: б/н | w:p %title (не заполняется) | "
            "w:tbl №ТочкаЗакрепление1Второй1-2Второй2- | w:sectPr");
  xml::TXmlDocument doc;
  ASSERT_TRUE(doc.Load(ReportPath()));
  EXPECT_EQ(doc.SelectSingleNode("/w:wordDocument/w:body/w:sectPr/w:pgMar").GetAttribute("w:left"), "1418");
  EXPECT_EQ(doc.SelectNodes("/w:wordDocument/w:body/w:p[last()]/w:pPr/w:sectPr").Length(), 0);
  EXPECT_EQ(doc.SelectNodes("//w:sectPr").Length(), 2);
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// Freeing a report writes nothing; Save writes the document and names where it went.
TEST_F(ReportTest, OnlySaveWritesTheDocument) {
  auto report = NewReport();
  BuildSection(*report, "Первый");
  report.reset();
  EXPECT_FALSE(stdfs::exists(ReportPath()));
  report = NewReport();
  BuildSection(*report, "Первый");
  EXPECT_EQ(report->Save(), ReportPath());
  EXPECT_NE(SavedBody().find("w:p Первый"), std::string::npos) << SavedBody();
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ReportTest, MissingBlankCancelsTheDocumentAndWritesNoReport) {
  zdtest::WriteAll(ReportPath(), "an earlier document");
  auto report = NewReport("%sОтчеты\\Общие\\Нет такого.xml");
  EXPECT_TRUE(report->IsCancel);
  bool ran = false;
  report->RunBuilder("Раздел", 1, [&] { ran = true; });
  EXPECT_FALSE(ran);
  report->Save();
  // The document not made is told where it would be handed over, by the blank's name, never by
  // the XML layer's words.
  EXPECT_TRUE(report->SectionFailed);
  EXPECT_EQ(report->UntoldCause.rfind("Нет шаблона \"Нет такого.xml\" в папке \"" + app_ / "Отчеты/Общие\"", 0), 0u)
      << report->UntoldCause;
  report.reset();

  EXPECT_FALSE(stdfs::exists(ReportPath()));
  EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ReportTest, MissingTemplateCancelsTheRestOfTheDocument) {
  auto report = NewReport();
  BuildSection(*report, "Первый", nullptr, "%sОтчеты\\Общие\\99 - Нет такого.xml");
  EXPECT_TRUE(report->IsCancel);
  BuildSection(*report, "Второй");
  report->Save();
  report.reset();

  EXPECT_EQ(SavedBody(), "");
  // The template is named by its file; the failure that ends the builder is logged and left for
  // the box of the document not made.
  const std::string told = "Нет шаблона \"99 - Нет такого.xml\" в папке \"" + app_ / "Отчеты/Общие\"";
  EXPECT_TRUE(boxes_.Boxes().empty());
  EXPECT_NE(LogText().find("] Раздел: " + told), std::string::npos) << LogText();
}

// A builder's error leaves the document unfinished, its cause kept for the box of the document.
TEST_F(ReportTest, BuilderErrorIsLoggedWithTheBuilderName) {
  struct Case {
    bool graphic;
    bool cancelled;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.graphic ? "graphic section" : "text section");
    auto report = NewReport();
    const auto fail = [] { throw std::runtime_error("Таблица не найдена"); };
    if (c.graphic) {
      report->RunGraphicBuilder("Scheme", 1, fail);
    } else {
      report->RunBuilder("BasicData", 1, fail);
    }
    EXPECT_EQ(report->IsCancel, c.cancelled);
    const std::string line = (c.graphic ? "Scheme" : "BasicData") + std::string(": Таблица не найдена\r\n");
    EXPECT_NE(LogText().find(line), std::string::npos) << LogText();
    // No box of its own: the document is unfinished, and the box of the document not made tells why.
    EXPECT_TRUE(boxes_.Boxes().empty());
    EXPECT_TRUE(report->SectionFailed);
    EXPECT_EQ(report->UntoldCause, "Таблица не найдена");
  }
}

TEST_F(ReportTest, CancelledStepStopsTheSectionBeforeItIsAppended) {
  ui::EnsureApplication();
  auto report = NewReport();
  report->PBHandle = ShowProgressWindow(0, true, "", 0, 1, 0, 1, false);
  QPointer<TfmProgress> form = FindProgress(report->PBHandle);
  ASSERT_TRUE(form);
  form->bbCancel->click();
  BuildSection(*report, "Первый");
  EXPECT_TRUE(report->IsCancel);
  EXPECT_EQ(report->PBPos, 1);
  CloseProgressWindow(report->PBHandle, "", false);
  report->Save();
  report.reset();
  EXPECT_EQ(SavedBody(), "");
}

TEST_F(ReportTest, DialogLoopRunsTheChosenSectionsInOrder) {
  struct Case {
    const char* name;
    bool cancelFirst;
    std::string built;
  };
  for (const Case& c : {Case{"no cancel", false, "1:1/3 3:3/3 "}, Case{"cancelled", true, ""}}) {
    SCOPED_TRACE(c.name);
    ui::EnsureApplication();
    auto report = NewReport();
    report->PBHandle = ShowProgressWindow(0, true, "", 0, 1, 0, 1, false);
    if (c.cancelFirst) FindProgress(report->PBHandle)->bbCancel->click();
    std::string built;
    const auto section = [&](const char* n) {
      return [&built, n](TReport& r) {
        built += std::string(n) + ":" + std::to_string(r.PBPosTotal) + "/" + std::to_string(r.PBMaxTotal) + " ";
      };
    };
    report->BuildSections(
        {{"Первый", true, section("1")}, {"Второй", false, section("2")}, {"Третий", true, section("3")}});
    EXPECT_EQ(built, c.built);
    CloseProgressWindow(report->PBHandle, "", false);
  }
}

TEST_F(ReportTest, AFailedSectionIsNamedOnceAndTheDocumentIsNotFinished) {
  struct Case {
    const char* name;
    bool graphic;
    std::string built;  // the sections that ran to their end
  };
  // A text section's failure cancels the rest; a graphic one's leaves it going. Either way the
  // document is incomplete.
  for (const Case& c : {Case{"text section", false, ""}, Case{"graphic section", true, "Третий "}}) {
    SCOPED_TRACE(c.name);
    const size_t before = boxes_.Boxes().size();
    auto report = NewReport();
    std::string built;
    const auto failing = [&](TReport& r) {
      const auto body = [] { throw std::runtime_error("Нет таблицы условных знаков."); };
      if (c.graphic) {
        r.RunGraphicBuilder("Scheme", 1, body);
      } else {
        r.RunBuilder("mpTitle", 1, body);
      }
    };
    const auto section = [&](const char* n) {
      return [&built, n](TReport& r) { r.RunBuilder(n, 1, [&built, n] { built += std::string(n) + " "; }); };
    };
    EXPECT_FALSE(report->BuildSections({{"\r\nСоздание схемы...", true, failing, "Схема расположения"},
                                        {"\r\nСоздание третьего...", true, section("Третий")}}));
    EXPECT_TRUE(report->SectionFailed);
    EXPECT_EQ(built, c.built);
    ASSERT_EQ(boxes_.Boxes().size(), before + 1);
    EXPECT_EQ(boxes_.Boxes().back().caption, "Ошибка");
    EXPECT_EQ(boxes_.Boxes().back().text, "Раздел \"Схема расположения\" не создан:\r\nНет таблицы условных знаков.");
  }
  // The log keeps the builder's own name.
  EXPECT_NE(LogText().find("mpTitle: Нет таблицы условных знаков."), std::string::npos);
}

TEST_F(ReportTest, ObjectNumbersAreDistinctSortedAsTexts) {
  db::TQuery insert(con_);
  insert.SetSQL("Insert Into ObjectsRealty (Parcel_ID, Number) Values (:Parcel, :Number)");
  const std::vector<std::pair<int, const char*>> rows = {{1, "7"},  {1, "12"}, {1, "7"},  {1, ""},
                                                         {2, " 7"}, {2, "7"},  {2, "  "}, {3, "3"}};
  for (const auto& [parcel, number] : rows) {
    insert.SetParam("Parcel", parcel);
    insert.SetParam("Number", number);
    insert.ExecSQL();
  }
  struct Case {
    int parcel;
    int count;
    std::string text;
  };
  // " 7" is a number of its own in the grouping and sorts first; the text shows it trimmed.
  for (const Case& c : {Case{1, 2, "12, 7"}, Case{2, 2, "7, 7"}, Case{3, 1, "3"}, Case{4, 0, ""}}) {
    SCOPED_TRACE(c.parcel);
    auto report = NewReport();
    std::string bld = "old";
    EXPECT_EQ(report->ObjectNumbers(c.parcel, bld, c.parcel % 2 == 0), c.count);
    EXPECT_EQ(bld, c.text);
  }
}

// The real office program, once: the stored copy is a PDF of the section with its texts and
// picture. The first page goes to build/pictures for a look.
TEST_F(ReportTest, PdfCopyOfASectionWithTheOfficeProgram) {
  const std::string soffice = QStandardPaths::findExecutable("soffice").toStdString();
  if (soffice.empty()) GTEST_SKIP() << "soffice is not installed";

  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::blue, 6));
  painter.drawRect(20, 20, 260, 160);
  painter.drawLine(20, 20, 280, 180);
  painter.end();
  ASSERT_TRUE(image.save(QString::fromStdString(app_ / "sheet.png")));

  auto report = NewReport();
  auto pdf = report->LoadPart(kBlankCommon);
  // As the builders do: the blank's closing paragraph, which ends its section, goes.
  pdf->Body.RemoveChild(LastOf(pdf->Body, "w:p"));
  report->RunBuilder("Схема", 1, [&] {
    auto part = report->LoadPart(kSection);
    part->InsertXMLParam(part->Body, "%title", "Схема расположения", "");
    part->InsertXMLParam(part->Body, "%doc_number", "17", "");
    TXmlTable tab(part->Body.SelectSingleNode("w:tbl"));
    part->InsertRow(tab.xmlRoot, tab.tr, tab.tr, {"1", "н1", "металлический штырь"}, false);
    part->InsertXMLPicture(part->Body.SelectSingleNode("w:p[2]/w:r[2]"), app_ / "sheet.png", 6, 4, true);
    report->AppendPart(*part, pdf.get());
  });
  report->CreatePDF(*pdf, "Scheme_Geodesic");
  StoreCopies(*report);
  ASSERT_TRUE(boxes_.Boxes().empty()) << boxes_.Boxes()[0].text;

  db::TQuery q(con_);
  q.SetSQL("Select File_Kind, File_Obj From Scheme_Geodesic Where File_Name = 'Scheme_Geodesic'");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("File_Kind").AsString(), "PDF");
  const db::TBlob& blob = q.FieldByName("File_Obj").AsBlob();
  const std::string bytes(blob.begin(), blob.end());
  ASSERT_EQ(bytes.substr(0, 5), "%PDF-");

  const std::string pictures = std::string(ZEMDESK_BINARY_DIR) + "/pictures/";
  stdfs::create_directories(pictures);
  zdtest::WriteAll(pictures + "report_pdf_copy.pdf", bytes);
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return;
  ASSERT_EQ(std::system(("pdftotext -layout '" + pictures + "report_pdf_copy.pdf' '" + temp_ / "copy.txt'").c_str()),
            0);
  const std::string text = zdtest::ReadAll(temp_ / "copy.txt");
  EXPECT_NE(text.find("Схема расположения"), std::string::npos) << text;
  EXPECT_NE(text.find("Номер документа: 17"), std::string::npos) << text;
  EXPECT_NE(text.find("металлический штырь"), std::string::npos) << text;
  // The copy is the section alone, on one page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << text;
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) return;
  ASSERT_EQ(std::system(("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pictures + "report_pdf_copy.pdf' '" +
                         pictures + "report_pdf_copy'")
                            .c_str()),
            0);
  // The picture keeps its 6 x 4 cm: its blue frame is drawn, not shrunk to a dot.
  const QImage page(QString::fromStdString(pictures + "report_pdf_copy.png"));
  int blue = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++blue;
    }
  }
  EXPECT_GT(blue, 300);
}

TEST(ReportObjType, BoundaryTypeGivesTheObjectKind) {
  const std::vector<std::pair<int32_t, uint8_t>> cases = {{2, 2},  {3, 2},  {7, 2}, {4, 1}, {5, 1},
                                                          {18, 1}, {22, 1}, {0, 0}, {6, 0}, {1, 0}};
  for (const auto& [type, kind] : cases) {
    EXPECT_EQ(TReport::GetObjType(1, type, "zone"), kind) << type;
    EXPECT_EQ(TReport::GetObjType(9, type, ""), kind) << type;
  }
}

// A stand-in for the office program: the "PDF" it writes is the body of the package it was given,
// so the stored bytes show what was converted.
class CreatePdfTest : public ReportTest {
 protected:
  CreatePdfTest() : command_("ZEMDESK_SOFFICE_COMMAND", "sh " + app_ / "convert.sh") {
    // Every document named after the options is "converted"; each run is counted, a run that
    // converts as "run", one that only starts the program as "start".
    zdtest::WriteAll(app_ / "convert.sh",
                     "case \"$*\" in *--convert-to*) echo run ;; *) echo start ;; esac >> \"" + app_ / "runs.txt" +
                         "\"\n"
                     "while [ $# -gt 0 ]; do case \"$1\" in\n"
                     "  --convert-to) format=$2; shift ;;\n"
                     "  --outdir) dir=$2; shift ;;\n"
                     "  -*) ;;\n"
                     "  *) name=$(basename \"$1\"); unzip -p \"$1\" word/document.xml > \"$dir/${name%.*}.$format\" ;;\n"
                     "esac; shift; done\n");
  }

  // A converted body, read with the package's vocabulary under the prefix "w".
  static xml::TXmlNode ConvertedBody(xml::TXmlDocument& doc, const std::string& bytes) {
    if (!doc.LoadXML(bytes)) return {};
    doc.RegisterNamespace("w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main");
    return doc.SelectSingleNode("/w:document/w:body");
  }

  // A run of one section with its PDF copy ("Input_Data"), made whole and saved, to be handed over.
  TDocumentRun WholeRunWithCopy() {
    auto report = NewReport();
    auto pdf = report->LoadPart(kBlankCommon);
    report->NamePart("Исходные данные");
    BuildSection(*report, "Схема", pdf.get());
    report->CreatePDF(*pdf, "Input_Data");
    TDocumentRun run;
    SaveDocument(*report, run);
    run.show = !run.failed;
    return run;
  }

  // How many runs the project database records.
  int64_t RunsRecorded() {
    db::TQuery q(con_);
    q.SetSQL("Select Count(*) From Document_Runs");
    q.Open();
    return q.Field(0).AsInteger();
  }

  // The rows of an attachment table as "name kind size".
  std::string Rows(const std::string& table) {
    db::TQuery q(con_);
    q.SetSQL("Select File_Name, File_Kind, File_Obj From " + table + " Order By ID");
    q.Open();
    std::string out;
    for (; !q.Eof(); q.Next()) {
      out += (out.empty() ? "" : " | ") + q.FieldByName("File_Name").AsString() + " " +
             q.FieldByName("File_Kind").AsString() + " " + std::to_string(q.FieldByName("File_Obj").AsBlob().size());
    }
    return out;
  }

  void AddAttachment(const std::string& table, const std::string& name) {
    db::TQuery q(con_);
    q.SetSQL("Insert Into " + table + " (File_Name, File_Kind, File_Obj) Values (:Name, 'JPG', :Obj)");
    q.SetParam("Name", name);
    q.SetParam("Obj", db::TBlob{1, 2, 3});
    q.ExecSQL();
  }

  zdtest::TScopedEnv command_;
};

TEST_F(CreatePdfTest, CopyReplacesOnlyTheTablesOwnRow) {
  std::string converted;
  for (const std::string table : {"Scheme_ZU_on_KPT", "План_границ_картаплан"}) {
    SCOPED_TRACE(table);
    AddAttachment(table, "Фото.jpg");
    AddAttachment(table, table);
    auto report = NewReport();
    for (int run = 0; run < 2; ++run) {
      auto pdf = report->LoadPart(kBlankCommon);
      ASSERT_FALSE(report->IsCancel);
      BuildSection(*report, "Схема", pdf.get());
      report->CreatePDF(*pdf, table);
    }
    StoreCopies(*report);
    EXPECT_TRUE(boxes_.Boxes().empty());

    db::TQuery q(con_);
    q.SetSQL("Select File_Obj From " + table + " Where File_Kind = 'PDF'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    const db::TBlob& blob = q.FieldByName("File_Obj").AsBlob();
    converted.assign(blob.begin(), blob.end());
    EXPECT_EQ(Rows(table), "Фото.jpg JPG 3 | " + table + " PDF " + std::to_string(converted.size()));
    // The document itself got the section twice.
    EXPECT_EQ(report->xmlMain->Body.SelectNodes("w:tbl").Length(), 2);
  }

  // What was converted is the section, closed like a whole document.
  xml::TXmlDocument doc;
  const xml::TXmlNode body = ConvertedBody(doc, converted);
  ASSERT_TRUE(body);
  EXPECT_EQ(body.SelectSingleNode("*[last()]").NodeName(), "w:sectPr");
  EXPECT_EQ(zdtest::Texts(body).substr(0, 10), "Схема");
  EXPECT_FALSE(stdfs::exists(GetTempDir() + "pdf.xml"));
  EXPECT_FALSE(stdfs::exists(GetTempDir() + "pdf.pdf"));
}

TEST_F(CreatePdfTest, CopiesOfADocumentAreConvertedTogetherWhenItIsFreed) {
  struct Copy {
    const char* table;
    const char* section;
  };
  auto report = NewReport();
  for (const Copy& c : {Copy{"Input_Data", "Первая"}, Copy{"New_Parcels", "Участки"}, Copy{"Input_Data", "Вторая"}}) {
    auto pdf = report->LoadPart(kBlankCommon);
    BuildSection(*report, c.section, pdf.get());
    report->CreatePDF(*pdf, c.table);
  }
  // The office program starts with the first copy, so that its start overlaps the document's
  // making, but nothing is converted before the document is done. It runs beside this process:
  // its line may take a moment.
  for (int i = 0; i < 200 && !stdfs::exists(app_ / "runs.txt"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(zdtest::ReadAll(app_ / "runs.txt"), "start\n");
  EXPECT_EQ(Rows("New_Parcels"), "");
  report->Save();
  const std::shared_ptr<TDocumentCopies> copies = report->TakePdfCopies();
  report.reset();
  ASSERT_TRUE(copies);
  copies->Store("_Документ.xml");
  EXPECT_TRUE(boxes_.Boxes().empty());
  // One hand-over to it makes every PDF.
  EXPECT_EQ(zdtest::ReadAll(app_ / "runs.txt"), "start\nrun\n");
  // Each table holds its own section; of two copies for one table the later one is kept.
  for (const Copy& c : {Copy{"New_Parcels", "Участки"}, Copy{"Input_Data", "Вторая"}}) {
    db::TQuery q(con_);
    q.SetSQL(std::string("Select File_Obj From ") + c.table + " Where File_Kind = 'PDF'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << c.table;
    const db::TBlob& blob = q.FieldByName("File_Obj").AsBlob();
    xml::TXmlDocument doc;
    const xml::TXmlNode body = ConvertedBody(doc, std::string(blob.begin(), blob.end()));
    ASSERT_TRUE(body) << c.table;
    EXPECT_EQ(zdtest::Texts(body).rfind(c.section, 0), 0u) << c.table;
  }
}

TEST_F(CreatePdfTest, CopyIsMadeOnlyWhenTheSettingsAskForIt) {
  SetExportPdf("нет");
  auto report = NewReport();
  auto pdf = report->LoadPart(kBlankCommon);
  BuildSection(*report, "Схема", pdf.get());
  report->CreatePDF(*pdf, "Input_Data");
  EXPECT_EQ(Rows("Input_Data"), "");
}

// A copy the office program did not make leaves the document unfinished, told by its section as the
// user knows it (never by its table), with its copies told as not stored; the table keeps its row.
TEST_F(CreatePdfTest, FailedConversionKeepsTheEarlierCopyAndLeavesTheDocumentUnfinished) {
  struct Case {
    const char* name;
    std::string command;
    std::string told;   // how the document's box begins to tell it
    std::string cause;  // what it says of the cause
  };
  const std::string section = "PDF-копия раздела \"Сведения об образуемых земельных участках\" не создана: ";
  const std::vector<Case> cases = {
      {"program missing", app_ / "no-such-program", "PDF-копии документа не созданы: ", "no-such-program"},
      {"program fails", "false", section, "\"false\" завершился с кодом 1."},
      {"no PDF made", "true", section, "\"true\" не создал его PDF-файл."},
  };
  AddAttachment("New_Parcels", "New_Parcels");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const zdtest::TScopedEnv command("ZEMDESK_SOFFICE_COMMAND", c.command);
    const size_t before = boxes_.Boxes().size();
    auto report = NewReport();
    auto pdf = report->LoadPart(kBlankCommon);
    report->NamePart("Сведения об образуемых земельных участках");
    BuildSection(*report, "Участки", pdf.get());
    report->CreatePDF(*pdf, "New_Parcels");
    report->MakePdfCopies();
    EXPECT_EQ(report->TakePdfCopies(), nullptr);
    EXPECT_EQ(Rows("New_Parcels"), "New_Parcels JPG 3");
    EXPECT_EQ(boxes_.Boxes().size(), before);
    EXPECT_TRUE(report->SectionFailed);
    const std::string& cause = report->UntoldCause;
    EXPECT_EQ(cause.rfind(c.told, 0), 0u) << cause;
    EXPECT_NE(cause.find(c.cause), std::string::npos) << cause;
    EXPECT_TRUE(cause.ends_with("PDF-копии документа не сохранены.")) << cause;
    EXPECT_EQ(cause.find("New_Parcels"), std::string::npos) << cause;
  }
}

// Where a document run writes, and what stops the write there.
enum class TPlace { TemporaryFolder, ProjectFolder, PdfCopy, ProjectDatabase };
enum class TFault { FullPartWay, Full, FolderUnderTheName, AnotherUsersFile, OfficeKilled };

// A fault at any write of a document run with PDF copies is told once, by what it is and where it
// happened, in the box of the document not made; the document is not handed over, nothing is
// opened, the earlier document stays (set aside when it is this document's) and the attachment
// table keeps the row it held.
TEST_F(CreatePdfTest, AFaultAtAnyWriteOfADocumentRunIsToldByItsCauseAndStoresNothing) {
  const zdtest::TTempFolder project;
  const std::string target = project / "_Межевой план.xml";
  const std::string temp = stdfs::path(GetTempDir()).parent_path().string();
  const std::string program = stdfs::path(app_ / "x").parent_path().string();
  const std::string notSaved = "Не удалось сохранить файл \"" + target + "\": ";
  const struct {
    const char* name;
    TPlace place;
    TFault fault;
    std::string cause;
    zdtest::TNoRoom how = zdtest::TNoRoom::NoSpace;  // how a full disk answers
    bool copies = true;  // made with a PDF copy, or without: only its run is stored
  } cases[] = {
      {"temporary folder full part way", TPlace::TemporaryFolder, TFault::FullPartWay,
       "На диске папки \"" + temp + "\" не хватило места для документа."},
      {"temporary folder full", TPlace::TemporaryFolder, TFault::Full,
       "На диске папки \"" + temp + "\" не хватило места для документа."},
      {"project folder full part way", TPlace::ProjectFolder, TFault::FullPartWay,
       notSaved + "на диске папки \"" + project.Path().substr(0, project.Path().size() - 1) + "\" не хватило места."},
      {"project folder full", TPlace::ProjectFolder, TFault::Full,
       notSaved + "на диске папки \"" + project.Path().substr(0, project.Path().size() - 1) + "\" не хватило места."},
      {"a folder under the name", TPlace::ProjectFolder, TFault::FolderUnderTheName,
       notSaved + "под этим именем стоит папка. Переименуйте или перенесите ее, затем повторите."},
      {"another user's file", TPlace::ProjectFolder, TFault::AnotherUsersFile,
       notSaved + "это файл другого пользователя (54321), и заменить его нельзя."},
      {"the office killed", TPlace::PdfCopy, TFault::OfficeKilled,
       "PDF-копия раздела \"Исходные данные\" не создана: \"sh\" завершился с кодом 137. PDF-копии документа не "
       "сохранены."},
      {"project database full part way", TPlace::ProjectDatabase, TFault::FullPartWay,
       "PDF-копии документа не сохранены в базе проекта: На диске папки \"" + program + "\" не хватило места для них."},
      {"project database full", TPlace::ProjectDatabase, TFault::Full,
       "PDF-копии документа не сохранены в базе проекта: На диске папки \"" + program + "\" не хватило места для них."},
      // SQLite says "disk I/O error" of a used up quota, and a full database of a write that takes nothing.
      {"project database over its quota part way", TPlace::ProjectDatabase, TFault::FullPartWay,
       "PDF-копии документа не сохранены в базе проекта: На диске папки \"" + program + "\" не хватило места для них.",
       zdtest::TNoRoom::Quota},
      {"project database over its quota", TPlace::ProjectDatabase, TFault::Full,
       "PDF-копии документа не сохранены в базе проекта: На диске папки \"" + program + "\" не хватило места для них.",
       zdtest::TNoRoom::Quota},
      {"project database taking nothing", TPlace::ProjectDatabase, TFault::Full,
       "PDF-копии документа не сохранены в базе проекта: На диске папки \"" + program + "\" не хватило места для них.",
       zdtest::TNoRoom::ShortWrite},
      {"project database full, a run without copies", TPlace::ProjectDatabase, TFault::Full,
       "Запись о документе не сохранена в базе проекта: На диске папки \"" + program + "\" не хватило места для нее.",
       zdtest::TNoRoom::NoSpace, false},
      {"project database over its quota, a run without copies", TPlace::ProjectDatabase, TFault::Full,
       "Запись о документе не сохранена в базе проекта: На диске папки \"" + program + "\" не хватило места для нее.",
       zdtest::TNoRoom::Quota, false},
  };
  std::vector<std::string> opened;
  office::TOpenHook previous = office::SetOpenHook([&](const std::vector<std::string>& argv) { opened.push_back(argv.back()); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    con_->Execute("Delete From Input_Data");
    AddAttachment("Input_Data", "Input_Data");
    stdfs::remove_all(project.Path());
    stdfs::create_directories(project.Path());
    std::string earlier = "the earlier plan";
    if (c.fault == TFault::FolderUnderTheName) {
      stdfs::create_directories(stdfs::path(target) / "inside");
    } else {
      zdtest::WriteAll(target, earlier);
    }
    if (c.fault == TFault::AnotherUsersFile) {
      // Only root can make another user's file.
      if (::geteuid() != 0) continue;
      ASSERT_EQ(::chown(target.c_str(), 54321, 54321), 0);
      ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    }
    std::optional<zdtest::TScopedEnv> killed;
    if (c.fault == TFault::OfficeKilled) {
      // As the system ends an office program it kills: 128 and the signal's number.
      zdtest::WriteAll(app_ / "killed.sh", "sh -c 'kill -9 $$'\nexit $?\n");
      killed.emplace("ZEMDESK_SOFFICE_COMMAND", "sh " + app_ / "killed.sh");
    }
    const size_t room = c.fault == TFault::FullPartWay ? 2000 : 0;
    const int64_t runsBefore = RunsRecorded();
    const size_t boxesBefore = boxes_.Boxes().size();
    opened.clear();
    bool delivered = true;
    {
      auto report = NewReport();
      auto pdf = report->LoadPart(kBlankCommon);
      report->NamePart("Исходные данные");
      BuildSection(*report, "Схема", pdf.get());
      if (c.copies) report->CreatePDF(*pdf, "Input_Data");
      std::unique_ptr<zdtest::TFailingWrite> full;
      if (c.place == TPlace::TemporaryFolder) full = std::make_unique<zdtest::TFailingWrite>(GetTempDir(), room);
      if (c.place == TPlace::ProjectFolder && c.fault <= TFault::Full) {
        full = std::make_unique<zdtest::TFailingWrite>(project.Path(), room);
      }
      if (c.place == TPlace::ProjectDatabase) {
        full = std::make_unique<zdtest::TFailingWrite>(app_.Path(), room, c.how, "Проект_шаблон.mdb");
      }
      TDocumentRun run;
      SaveDocument(*report, run);
      if (run.copies) run.copies->MadeBy(&BoundaryPlanDrawings());
      run.show = !run.failed;
      report.reset();
      delivered = DeliverDocument(run, project.Path(), 0, "_Межевой план.xml");
    }

    EXPECT_FALSE(delivered);
    EXPECT_TRUE(opened.empty());
    const std::vector<ui::TMessageBoxCall> told(boxes_.Boxes().begin() + boxesBefore, boxes_.Boxes().end());
    ASSERT_EQ(told.size(), 1u) << (told.empty() ? "nothing told" : told[0].text);
    EXPECT_EQ(told[0].caption, "Ошибка");
    EXPECT_EQ(told[0].text.rfind("Документ \"_Межевой план.xml\" не создан и не сохранен в папке проекта.\r\n" + c.cause, 0), 0u)
        << told[0].text;
    for (const char* english : {"disk is full", "disk I/O error"}) {
      EXPECT_EQ(told[0].text.find(english), std::string::npos) << told[0].text;
    }
    EXPECT_EQ(Rows("Input_Data"), "Input_Data JPG 3");
    EXPECT_EQ(RunsRecorded(), runsBefore);
    if (c.fault == TFault::FolderUnderTheName) {
      EXPECT_TRUE(stdfs::is_directory(stdfs::path(target) / "inside"));
    } else {
      const std::string aside = project / "_Межевой план (прежний).xml";
      EXPECT_EQ(zdtest::ReadAll(stdfs::exists(target) ? target : aside), earlier);
    }
    for (const auto& entry : stdfs::directory_iterator(project.Path())) {
      EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
    }
  }
  office::SetOpenHook(std::move(previous));
}

// A document made whole stores its copies as it is handed over, and not before.
TEST_F(CreatePdfTest, TheCopiesAreStoredWhenTheDocumentIsHandedOver) {
  const zdtest::TTempFolder project;
  office::TOpenHook previous = office::SetOpenHook([](const std::vector<std::string>&) {});
  const TDocumentRun run = WholeRunWithCopy();
  EXPECT_EQ(Rows("Input_Data"), "");
  EXPECT_TRUE(DeliverDocument(run, project.Path(), 0, "_Межевой план.xml"));
  EXPECT_EQ(Rows("Input_Data").rfind("Input_Data PDF ", 0), 0u) << Rows("Input_Data");
  EXPECT_TRUE(boxes_.Boxes().empty());
  office::SetOpenHook(std::move(previous));
}

// A document that took its name whole stays this run's document when the program that shows it does
// not start: it is not called unfinished nor set aside as the earlier one, its copies stay stored,
// and the one box says where it is and why it was not shown.
TEST_F(CreatePdfTest, AViewerThatDoesNotStartLeavesTheHandedOverDocumentAsItIs) {
  const zdtest::TTempFolder project;
  const std::string target = project / "_Межевой план.xml";
  zdtest::WriteAll(target, "the earlier plan");
  office::TOpenHook previous = office::SetOpenHook([](const std::vector<std::string>&) {
    throw office::TOpenError("Не удалось запустить \"xdg-open\": No such file or directory");
  });
  const TDocumentRun run = WholeRunWithCopy();
  const std::string made = zdtest::ReadAll(run.document);
  EXPECT_TRUE(DeliverDocument(run, project.Path(), 0, "_Межевой план.xml"));
  office::SetOpenHook(std::move(previous));
  EXPECT_EQ(zdtest::ReadAll(target), made);
  EXPECT_FALSE(stdfs::exists(project / "_Межевой план (прежний).xml"));
  EXPECT_EQ(Rows("Input_Data").rfind("Input_Data PDF ", 0), 0u) << Rows("Input_Data");
  ASSERT_EQ(boxes_.Boxes().size(), 1u);
  EXPECT_EQ(boxes_.Boxes()[0].text,
            "Документ \"" + target + "\" сохранен в папке проекта, но не открыт: Не удалось запустить \"xdg-open\": "
            "No such file or directory. Откройте его сами.");
}

}  // namespace
}  // namespace zemdesk::reports
