/*
 * Runs TReport::BasicData against real templates and databases copied to a temporary program
 * folder, then compares the text of the saved XML with expected rows. A test first stores its
 * documents, then opens a query or table over them, and passes that to Build, which makes the
 * section, saves the report and loads the result into saved_. ListRows, Bookmarked and HeaderTexts
 * read only saved_, so they mean nothing before a build. Kinds 0 and 1 take their documents from
 * the source-documents query, kind 2 from the title and document tables. Two further tests cover a
 * cancelled run and a template that is not there.
 */
#include "reports/basic_data.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "_common/files.h"
#include "_common/log.h"
#include "_common/progress.h"
#include "exchange/boundary_captions.h"
#include "parcels/document_captions.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/ui/application.h"
#include "reports/report.h"
#include "support/message_boxes.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"
#include "word_fixture.h"

namespace zemdesk::reports {
namespace {

namespace stdfs = std::filesystem;

// A project document with its source-data mark (dates as stored, "yyyy-mm-dd", empty for none).
struct TDoc {
  // Need not be unique: kDocuments holds two documents numbered 3, one of them with input false.
  int nn;
  bool input;
  std::string shortName, code, series, number, dateDoc, name, file, scale, created, updated;
};

// A program folder with the report templates and copies of the project and reference-book
// databases; one source document list in the project.
class BasicDataTest : public ::testing::Test {
 protected:
  // Points TMPDIR at this test's own folder before anything is built. This reads temp_, so temp_
  // must stay declared ahead of tmpdir_: members are initialised in declaration order, whatever
  // the initialiser list says.
  BasicDataTest() : tmpdir_("TMPDIR", temp_.Path()) {
    stdfs::copy(stdfs::path(ZEMDESK_PROGRAM_DIR) / "Отчеты", stdfs::path(app_.Path()) / "Отчеты",
                stdfs::copy_options::recursive);
    zdtest::CopyProgramFile("Проект_шаблон.mdb", app_.Path());
    zdtest::CopyProgramFile("Справочники.mdb", app_.Path());
    con_ = std::make_shared<db::TConnection>("Data Source=" + app_ / "Проект_шаблон.mdb");
    spr_ = std::make_shared<db::TConnection>("Data Source=" + app_ / "Справочники.mdb");
    CreateLog(app_.Path(), kKindZemdesk, "start");
    // Deleting first leaves one entry for this code whatever the copied book holds, so the short
    // name the tests expect, "КПТ", does not depend on the shipped data.
    Exec(spr_, "Delete From dAllDocuments_05 Where ID = '558203000000'");
    Exec(spr_,
         "Insert Into dAllDocuments_05 (ID, Content, ShortName) Values "
         "('558203000000', 'Кадастровый план территории', 'КПТ')");
  }

  using TParams = std::vector<std::pair<std::string, db::TValue>>;

  static void Exec(const std::shared_ptr<db::TConnection>& con, const std::string& sql, const TParams& params = {}) {
    db::TQuery q(con);
    q.SetSQL(sql);
    for (const auto& [name, value] : params) q.SetParam(name, value);
    q.ExecSQL();
  }

  // Stores the documents in the given order (so their entries follow it too).
  void AddDocuments(const std::vector<TDoc>& docs) {
    // Each document takes two inserts, its own record and then the mark that refers to it, and the
    // pair must stay together.
    for (const TDoc& d : docs) {
      Exec(con_,
           "Insert Into Documents (Code_Document, NameDoc, ShortNameDoc, Series, Number, DateDoc, AppliedFile_Name) "
           "Values (:Code, :Name, :Short, :Series, :Number, :DateDoc, :File)",
           {{"Code", d.code},
            {"Name", d.name},
            {"Short", d.shortName},
            {"Series", d.series},
            {"Number", d.number},
            {"DateDoc", DateOrNull(d.dateDoc)},
            {"File", d.file}});
      // Max(ID) finds the record inserted just above, which holds as long as new IDs grow and
      // nothing else is added in between. Inserting all documents first and the marks afterwards
      // would tie every mark to the last document.
      Exec(con_,
           "Insert Into Basic_Documents (Nn, IsInputData, Document_ID, Scale, Date_Create, Date_Update) "
           "Values (:Nn, :Input, (Select Max(ID) From Documents), :Scale, :Created, :Updated)",
           {{"Nn", d.nn},
            {"Input", d.input},
            {"Scale", d.scale},
            {"Created", DateOrNull(d.created)},
            {"Updated", DateOrNull(d.updated)}});
    }
  }

  // An empty date becomes a default TValue instead of an empty text, so a missing date is stored
  // as no value and the report can tell it from a real one.
  static db::TValue DateOrNull(const std::string& isoDate) {
    return isoDate.empty() ? db::TValue() : db::TValue(isoDate);
  }

  // The query is opened here, so documents must be added before this call. The caller owns it and
  // has to keep it alive through Build, which receives only the raw pointer.
  std::unique_ptr<db::TQuery> SourceDocuments(bool ordered) {
    auto q = std::make_unique<db::TQuery>(con_);
    q->SetSQL(std::string(kSourceDocumentsSql) + (ordered ? std::string(kSourceDocumentsOrder) : ""));
    q->Open();
    return q;
  }

  std::unique_ptr<TReport> NewReport(std::string_view blank) {
    return std::make_unique<TReport>(nullptr, con_, spr_, TCfgBase{}, app_.Path(), blank);
  }

  // Builds one document of the section alone and loads the saved "report.xml".
  void Build(uint8_t kind, db::TDataSet* title, db::TDataSet* docs, db::TDataSet* query) {
    // Kind 0 starts from the boundary-plan blank, kinds 1 and 2 share the common one.
    auto report = NewReport(kind == 0 ? kBlankBoundaryPlan : kBlankCommon);
    // Only kind 2 takes its field words from BoundaryFieldWords. Wrapping the lambda in
    // TFieldWords gives the conditional a type that its other branch can convert to.
    const zemdesk::TFieldWords words =
        kind == 2 ? zemdesk::TFieldWords([](std::string_view key) { return zemdesk::exchange::BoundaryFieldWords(key); })
                  : zemdesk::parcels::SourceDocumentDateWords;
    report->BasicData(kind, title, docs, query, nullptr, words);
    // IsCancel and UntoldCause are copied out because the report is destroyed before the checks
    // run.
    cancelled_ = report->IsCancel;
    report->Save();
    untold_ = report->UntoldCause;
    report.reset();
    // ASSERT_TRUE leaves the function without a value, so Build has to stay void and hand its
    // results over in saved_, cancelled_ and untold_.
    ASSERT_TRUE(saved_.Load(GetTempDir() + "report.xml"));
  }

  // The texts of every row of the list, "|" between the cells' texts.
  std::vector<std::string> ListRows() const {
    // Only the first table of the body is read, and its title and column headings count as rows.
    // The documents therefore start at index 2.
    std::vector<std::string> rows;
    const xml::TXmlNodeList trs = saved_.SelectNodes("/w:wordDocument/w:body/w:tbl[1]/w:tr");
    for (int i = 0; i < trs.Length(); ++i) rows.push_back(zdtest::Texts(trs.Item(i)));
    return rows;
  }

  // The texts the bookmark encloses.
  std::string Bookmarked(const std::string& name) const {
    const xml::TXmlNode start =
        saved_.SelectSingleNode("//aml:annotation[@w:type='Word.Bookmark.Start' and @w:name='" + name + "']");
    if (!start) return "<none>";
    return zdtest::Texts(start.ParentNode().ParentNode());
  }

  // The log is kept in the ANSI code page; converting it lets it be searched for UTF-8 text.
  std::string LogText() const { return text::AnsiToUtf8(zdtest::ReadAll(app_ / LogFileName(kKindZemdesk))); }

  // Members are destroyed in reverse order, so the connections are released before the folder
  // object that holds their database files.
  zdtest::TTempFolder app_;
  zdtest::TTempFolder temp_;
  zdtest::TScopedEnv tmpdir_;
  std::shared_ptr<db::TConnection> con_;
  std::shared_ptr<db::TConnection> spr_;
  xml::TXmlDocument saved_;
  bool cancelled_ = false;
  std::string untold_;
  zdtest::TMessageBoxRecorder boxes_;
};

// Four documents in entry order; the one that is no source data goes between the others.
const std::vector<TDoc> kDocuments = {
    {2, true, " Выписка ", "", "12", "345", "2020-03-05", "Выписка из ЕГРН", "scan.pdf", "1:500", "2019-01-02", ""},
    {1, true, "", "558203000000", "АБ", "", "", "Кадастровый план", "", "", "", "2021-07-08"},
    {3, false, "Акт", "", "1", "2", "2018-01-01", "Акт обследования", "", "", "", ""},
    {3, true, "", "000000000000", "", "", "", "", "", "", "", ""},
};

// The first column counts the printed rows and does not repeat Nn. Unordered, "Выписка" with Nn 2
// was entered first and prints as 1; ordered, the document with Nn 1 takes that place. Its code
// 558203000000 gives "КПТ", and having a series but no number it shows "АБ" without "№".
TEST_F(BasicDataTest, SourceDocumentsBecomeNumberedRowsOfTheList) {
  struct Case {
    uint8_t kind;
    bool ordered;  // the boundary-plan dialog orders its query, the project's does not
    std::vector<std::string> rows;
  };
  // The boundary plan: by Nn then entry; the short name comes from the reference book when the
  // document has none, and an unknown code leaves it empty ("-"). The prototype row is gone.
  const Case cases[] = {
      {0,
       true,
       {"1. Перечень документов, использованных при подготовке межевого плана",
        "№ п/п|Вид документа|Дата документа|Серия и номер|Наименование документа|Примечание",
        "1|КПТ|-|АБ|Кадастровый план|обновлен 08.07.2021",
        "2|Выписка|05.03.2020|12 №345|Выписка из ЕГРН|Образ: scan.pdf. масштаб 1:500 создан 02.01.2019",
        "3|-|-|-|-|-"}},
      {1,
       false,
       {"Перечень документов, использованных при подготовке проекта межевания территории",
        "№ п/п|Наименование документа|Реквизиты документа",
        "1|Выписка из ЕГРН|12 №345 от 05.03.2020 масштаб 1:500 создан 02.01.2019",
        "2|Кадастровый план|АБ обновлен 08.07.2021", "3|-|-"}},
  };
  AddDocuments(kDocuments);
  // The documents are stored once, and each pass opens a fresh query over them.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto docs = SourceDocuments(c.ordered);
    Build(c.kind, nullptr, nullptr, docs.get());
    ASSERT_FALSE(cancelled_);
    EXPECT_EQ(ListRows(), c.rows);
    EXPECT_EQ(Bookmarked("BASICDATA_NAME"), "Исходные данные");
    // The page bookmark has to show the same text as the title row of the list.
    EXPECT_EQ(Bookmarked("BASICDATA_PAGE"), c.rows.front());
  }
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// The register's book of document kinds gives no short names: a kind without one is named in
// full.
TEST_F(BasicDataTest, AKindWithoutAShortNameIsNamedInFull) {
  // The fixture does not insert this code, so the full name expected below comes from the copied
  // reference book itself.
  AddDocuments({{1, true, "", "558217000000", "АБ", "", "", "КПТ квартала", "", "", "", ""}});
  auto docs = SourceDocuments(true);
  Build(0, nullptr, nullptr, docs.get());
  ASSERT_FALSE(cancelled_);
  EXPECT_EQ(ListRows().back(), "1|Кадастровый план территории|-|АБ|КПТ квартала|-");
}

TEST_F(BasicDataTest, WithoutSourceDocumentsThePrototypeRowStays) {
  struct Case {
    uint8_t kind;
    std::string prototype;
  };
  for (const Case& c : {Case{0, "-|-|-|-|-|-"}, Case{1, "-|-|-"}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // Clears the marks of the previous pass but not the Documents records; the new mark still
    // finds its own document through Max(ID).
    Exec(con_, "Delete From Basic_Documents");
    // The only document is marked as no source data, so the query returns no rows although the
    // tables are not empty.
    AddDocuments({{1, false, "Акт", "", "1", "2", "2018-01-01", "Акт обследования", "", "", "", ""}});
    auto docs = SourceDocuments(c.kind == 0);
    Build(c.kind, nullptr, nullptr, docs.get());
    ASSERT_FALSE(cancelled_);
    const std::vector<std::string> rows = ListRows();
    // Title, column headings and the untouched prototype row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back(), c.prototype);
    EXPECT_EQ(Bookmarked("BASICDATA_NAME"), "Исходные данные");
    EXPECT_EQ(Bookmarked("BASICDATA_PAGE"), rows.front());
  }
}

// Adds the two tables that kind 2 reads. They are built on con_, which the base constructor has
// already opened by then.
class MapPlanTest : public BasicDataTest {
 protected:
  MapPlanTest() : title_(con_, "Титульный_картаплан"), docs_(con_, "Перечень_документов_картаплан") {}

  void SetTitle(int reportType, int boundaryType, const std::string& object) {
    // Removing the old row first leaves exactly one title row, so a test can call this once per
    // case.
    Exec(con_, "Delete From Титульный_картаплан");
    Exec(con_,
         "Insert Into Титульный_картаплан (Тип_отчета, BoundaryType, Вид_зоны, Объект_ЗУ) Values (:T, :B, '', :O)",
         {{"T", reportType}, {"B", boundaryType}, {"O", object}});
    // Reopening makes the table read the row just written; without it a later case could still see
    // the earlier title.
    title_.Close();
    title_.Open();
  }

  struct TMapDoc {
    int nn;
    std::string name, series, number, issued, author, scale, created, updated;
  };

  void SetDocuments(const std::vector<TMapDoc>& docs) {
    Exec(con_, "Delete From Перечень_документов_картаплан");
    for (const TMapDoc& d : docs) {
      Exec(con_,
           "Insert Into Перечень_документов_картаплан (Nn, Наименование, Серия, Номер, Дата_выдачи, Автор, "
           "Масштаб_карты, Дата_создания_карты, Дата_обновления_карты) "
           "Values (:Nn, :Name, :Series, :Number, :Issued, :Author, :Scale, :Created, :Updated)",
           {{"Nn", d.nn},
            {"Name", d.name},
            {"Series", d.series},
            {"Number", d.number},
            {"Issued", DateOrNull(d.issued)},
            {"Author", d.author},
            {"Scale", d.scale},
            {"Created", DateOrNull(d.created)},
            {"Updated", DateOrNull(d.updated)}});
    }
    // As with the title, the list is reopened so that the report sees the new rows.
    docs_.Close();
    docs_.Open();
  }

  // Where the header shows the document title and the kind of object.
  std::string HeaderTexts() const { return zdtest::Texts(saved_.SelectSingleNode("//w:hdr/w:tbl")); }

  db::TTable title_;
  db::TTable docs_;
};

// Each part appears only when its field is filled. The first document has number 5 and the date
// 2020-02-01, giving "№5 от 01.02.2020"; the third has neither series, number nor dates, so just
// its name is left. An empty author prints as "-".
TEST_F(MapPlanTest, DocumentsAreDescribedWithTheirRequisitesAndMapDates) {
  SetTitle(0, 2, "Автомобильная дорога");
  SetDocuments({
      {1, "Топографическая карта", "", "5", "2020-02-01", "ГУП «Геоцентр»", " 1:2000 ", "", ""},
      {2, "Ортофотоплан", "ОФП", "", "", "", "", "2000-01-01", "2010-02-02"},
      {3, "Постановление", "", "", "", "Администрация", "", "", ""},
  });
  // Kind 2 gets both tables and no query, the reverse of the other two kinds.
  Build(2, &title_, &docs_, nullptr);
  ASSERT_FALSE(cancelled_);

  // An empty series leaves its blank after the comma; the map scale is trimmed.
  const std::vector<std::string> expected = {
      "Перечень документов, использованных при подготовке",
      "№ п/п|Наименование и реквизиты документа|Автор (составитель) документа",
      "1|Топографическая карта,  №5 от 01.02.2020, масштаб 1:2000|ГУП «Геоцентр»",
      "2|Ортофотоплан, ОФП, дата создания 01.01.2000г., дата последнего обновления 02.02.2010г.|-",
      "3|Постановление|Администрация",
  };
  EXPECT_EQ(ListRows(), expected);
  EXPECT_EQ(zdtest::Texts(saved_.SelectSingleNode("/w:wordDocument/w:body/w:p[2]")), "Объект: |Автомобильная дорога");
  EXPECT_EQ(Bookmarked("BASICDATA_NAME"), "Основания для проведения землеустроительных работ и исходные данные");
  EXPECT_TRUE(boxes_.Boxes().empty());
}

// Report type 1 gives the description title and 0 the map title, while type 2 leaves "-" in the
// header. The boundary type picks the wording after "в отношении": 4, 7 and 6 each expect a
// different one.
TEST_F(MapPlanTest, TitleAndObjectKindFollowTheReportAndBoundaryType) {
  struct Case {
    int reportType;
    int boundaryType;
    std::string title;
    std::string objectKind;
  };
  const Case cases[] = {
      {1, 4, "ОПИСАНИЕ МЕСТОПОЛОЖЕНИЯ ГРАНИЦ", "объекта, местоположение границ которого описано (далее - объект)"},
      {0, 7, "КАРТА (ПЛАН)", "объекта землеустройства"},
      {2, 6, "-", "зоны с особыми условиями использования территорий (далее - ЗОУИТ)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetTitle(c.reportType, c.boundaryType, "");
    // An empty list also checks that the three-cell prototype row stays.
    SetDocuments({});
    Build(2, &title_, &docs_, nullptr);
    ASSERT_FALSE(cancelled_);
    EXPECT_EQ(HeaderTexts(), c.title + "|в отношении |" + c.objectKind +
                                 "|Основания для проведения землеустроительных работ и исходные данные");
    // No object named: the placeholder is emptied, not left standing.
    EXPECT_EQ(zdtest::Texts(saved_.SelectSingleNode("/w:wordDocument/w:body/w:p[2]")), "Объект: |");
    EXPECT_EQ(ListRows().back(), "-|-|-");
  }
}

// Build is not used here, because the progress window has to be attached between creating the
// report and calling BasicData.
TEST_F(BasicDataTest, CancelAtTheProgressStepAppendsNothing) {
  // Qt widgets need an application object, so this comes before the progress window is shown.
  ui::EnsureApplication();
  AddDocuments(kDocuments);
  auto docs = SourceDocuments(true);
  auto report = NewReport(kBlankBoundaryPlan);
  report->PBHandle = ShowProgressWindow(0, true, "", 0, 1, 0, 1, false);
  // QPointer turns null if the form is destroyed, so the check below covers both a window not
  // found and one already gone.
  QPointer<TfmProgress> form = FindProgress(report->PBHandle);
  ASSERT_TRUE(form);
  // The click comes before the section starts, so BasicData meets the cancel request at its own
  // progress step.
  form->bbCancel->click();
  report->BasicData(0, nullptr, nullptr, docs.get(), nullptr, zemdesk::parcels::SourceDocumentDateWords);
  EXPECT_TRUE(report->IsCancel);
  EXPECT_EQ(report->PBMax, 5);
  CloseProgressWindow(report->PBHandle, "", false);
  report->Save();
  report.reset();

  ASSERT_TRUE(saved_.Load(GetTempDir() + "report.xml"));
  // The cancelled report still saves and loads as valid XML; it just has no table in the body.
  EXPECT_EQ(saved_.SelectNodes("/w:wordDocument/w:body/w:tbl").Length(), 0);
}

TEST_F(BasicDataTest, MissingTemplateIsLoggedAndCancelsTheDocument) {
  // Only the copy in this test's folder is removed, the template that kind 1 needs. Every test
  // gets a new fixture and a new copy.
  stdfs::remove(stdfs::path(app_.Path()) / "Отчеты" / "Проект межевания" / "04 - Исходные данные.xml");
  auto docs = SourceDocuments(false);
  Build(1, nullptr, nullptr, docs.get());
  EXPECT_TRUE(cancelled_);
  // A failed section does not stop Save, so Build still finds a file to load.
  EXPECT_EQ(saved_.SelectNodes("/w:wordDocument/w:body/w:tbl").Length(), 0);
  // Told by the box of the document not made, with what the log keeps.
  ASSERT_FALSE(untold_.empty());
  EXPECT_TRUE(boxes_.Boxes().empty());
  // The check above that the cause is not empty matters here: with an empty one, the bare
  // "BasicData: " prefix would be enough for a match.
  EXPECT_NE(LogText().find("BasicData: " + untold_), std::string::npos) << LogText();
}

}  // namespace
}  // namespace zemdesk::reports
