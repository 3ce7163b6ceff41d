// The import window through its export: files of each family opened, refused or shown as their
// object tree with colours, part captions, the parcel filter and the property panels; the real
// register samples give the counts xmllint takes from them.
#include "import/import_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "_common/log.h"
#include "engine/automation.h"
#include "engine/engine.h"
#include "import/import_options_dialog.h"
#include "platform/db/db.h"
#include "platform/text/codepage.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"
#include "support/command.h"
#include "support/datasets.h"
#include "support/dialogs.h"
#include "support/library.h"
#include "support/message_boxes.h"
#include "engine_rows.h"
#include "support/temp_folder.h"
#include "support/waits.h"
#include "xmllint.h"
#include "zemdesk/zemdesk.h"

namespace {

using namespace zemdesk;
using import::TfmImport;
using Texts = std::vector<std::string>;
using zdtest::Local;
using zdtest::XPath;
using zdtest::XPathCount;

// The name may carry a subfolder, as in "kvzu_v07/rrstudio_KVZU_7.xml". Samples are opened where
// they lie; a test that needs other content writes its own file through File().
std::string Sample(const std::string& name) { return std::string(ZEMDESK_REGISTER_SAMPLES_DIR) + "/" + name; }


// Each test gets its own folders, engine, reference database and recorders. The usual path is
// File() or Sample() for a path, Open() to show it in the window, checks on the widgets inside the
// callback, and then checks on boxes, log or tables once the export has returned.
class ImportWindow : public ::testing::Test {
 protected:
  // The reference rows are deleted before they are inserted, so each code stands exactly once with
  // a known name whether or not the copied database already had it. The panel tests expect these
  // names in place of the codes. The connection is to the copy in the temporary folder, so the
  // program's own database keeps its rows.
  void SetUp() override {
    // Qt needs its application object before the first widget is built, so this comes ahead of
    // anything that can open a window.
    ui::EnsureApplication();
    zdtest::CopyProgramFile("Справочники.mdb", app.Path());
    spr = std::make_shared<db::TConnection>("Data Source=" + app / "Справочники.mdb");
    Sql("Delete From Категории_земель Where Код = '003002000000'");
    Sql("Insert Into Категории_земель (Код, Наименование) Values ('003002000000', 'Земли населенных пунктов')");
    Sql("Delete From Виды_обременений Where ID = '022004000000'");
    Sql("Insert Into Виды_обременений (ID, Наименование) Values ('022004000000', 'Охранная зона')");
    Sql("Delete From Виды_использования Where ID = '141003000000'");
    Sql("Insert Into Виды_использования (ID, Наименование) Values ('141003000000', 'Для ЛПХ')");
  }

  void Sql(const std::string& sql) { zdtest::ExecSql(spr, sql); }

  // Files under test go into their own folder, apart from the one given to the export as the
  // program's folder. Writing a name again replaces its content, which lets a loop over cases
  // reuse one file name.
  std::string File(const std::string& name, const std::string& xml) {
    zdtest::WriteAll(files / name, xml);
    return files / name;
  }

  // Runs the export; `work` has the open window, which is closed afterwards unless it closed.
  void Run(const std::function<void(TfmImport&)>& work) {
    // The answer is queued before the export is called, because the window is worked while that
    // call is still running. `work` is captured by reference and has to be run before Run()
    // returns. The cast is to a reference, so a dialog of another type throws instead of passing
    // as the import window.
    answers.Next([&](QDialog& d) { work(dynamic_cast<TfmImport&>(d)); });
    // The path is converted from UTF-8 to the ANSI code page for the export's char pointer. The
    // converted string is a temporary that lives until the end of this statement, so the pointer
    // holds for the duration of the call and no longer.
    ImportDialog(&automation, 0, kKindZemdesk, zdtest::Ansi(app.Path()).c_str());
  }

  // Opens the file in the window and hands the window on.
  void Open(const std::string& path, const std::function<void(TfmImport&)>& check) {
    // The file goes straight to OpenFile(), past the file dialog. `check` runs while the window is
    // still up, so widgets are to be read inside it; values needed later must be copied out.
    Run([&](TfmImport& form) {
      form.OpenFile(path);
      check(form);
    });
  }

  // Members are destroyed in reverse order. The folders come first so that they outlive the
  // connection and the engine whose files lie in them, and the engine precedes the automation
  // object, which is built on a reference to it.
  zdtest::TTempFolder app, files;
  std::shared_ptr<db::TConnection> spr;
  gis::TEngine engine;
  gis::TAutomation automation{engine};
  zdtest::TMessageBoxRecorder boxes;
  zdtest::TDialogAnswers answers;
};

// The tree as lines: two blanks a level, then the caption.
Texts TreeLines(const QTreeWidget& tv) {
  Texts lines;
  // The iterator takes a non-const tree, hence the cast; the items are just read. It walks depth
  // first, so a parent's line comes directly before those of its children.
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tv)); *it; ++it) {
    int level = 0;
    for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++level;
    lines.push_back(std::string(2 * level, ' ') + (*it)->text(0).toStdString());
  }
  return lines;
}

// A current extract of one land record of quarter 26:05:1 with the record's further elements.
std::string LandExtract(const std::string& root, const std::string& number, const std::string& elements) {
  // `elements` is raw XML placed after <object> and inside the land record. With number "77" the
  // record gets the cadastral number 26:05:1:77, while the quarter number stays 26:05:1, which
  // becomes the root's caption.
  return "<" + root + "><land_record><object><common_data><cad_number>26:05:1:" + number +
         "</cad_number></common_data></object>" + elements +
         "</land_record><quarter_cad_number>26:05:1</quarter_cad_number></" + root + ">";
}

// Indexes follow the fixed order of the groups: 0 parcels, 1 survey points, 2 territorial zones, 3
// protected zones, 4 coastlines, 5 buildings, 6 constructions, 7 unfinished objects. A file must
// be shown, since an empty tree has no root to ask. The tests call this afresh after a filter
// instead of keeping the item.
QTreeWidgetItem* Group(const TfmImport& form, int index) { return form.tv->topLevelItem(0)->child(index); }

std::string Text(const QLabel* label) { return label->text().toStdString(); }

// ---- opening ----

struct TOpenCase {
  // Serves as the file name on disk, as the trace of a failing case and as the name quoted in the
  // expected box.
  const char* name;
  std::string xml;
  std::string kind;  // llKind after opening
  std::string box;   // the box shown, "" for none
  // Cases that leave this out expect an error; the two of obsolete generations override it with
  // the warning's caption.
  std::string caption = "Ошибка";
};

// A file the window cannot show is an error naming the file and why, as regfeed names it; a file
// of an obsolete generation points to the older import in a warning.
TEST_F(ImportWindow, AFileIsShownByItsKindOrStoppedWithItsBox) {
  // Both warnings for obsolete files end with the same menu path. Line breaks in the box text are
  // bare carriage returns, and the comparison is exact.
  const std::string obsoleteTail = "\r\rЗерцало - Импорт - Импорт КВ и КПТ (старые)";
  const std::string kpt13 = "urn://x-artefacts-rosreestr-ru/outgoing/kpt/13.0.1";
  const TOpenCase cases[] = {
      {"kvzu.xml", "<KVZU><Parcels><Parcel CadastralNumber=\"26:05:1:7\"><CadastralBlock>26:05:1</CadastralBlock>"
                   "</Parcel></Parcels></KVZU>",
       "Тип файла:  Выписка", ""},
      {"kv4.xml", "<Region_Cadastr_Vidimus_KV Version=\"4\"/>", "Тип файла:",
       "Выбранная выписка является устаревшей.\rДля ее импорта воспользуйтесь инструментом:" + obsoleteTail,
       "Предупреждение"},
      {"kpt10.xml", "<KPT Version=\"10\"/>", "Тип файла:",
       "Выбранный КПТ является устаревшим.\rДля его импорта воспользуйтесь инструментом:" + obsoleteTail,
       "Предупреждение"},
      {"other.xml", "<Register/>", "Тип файла:", "Файл \"other.xml\" не импортирован. Выбранный неизвестный тип файла."},
      {"prefixed.xml", "<r:KPT xmlns:r=\"urn:register\"/>", "Тип файла:",
       "Файл \"prefixed.xml\" не импортирован. Выбранный неизвестный тип файла."},
      {"kpt13.xml", "<KPT xmlns=\"" + kpt13 + "\"><CadastralBlocks/></KPT>", "Тип файла:",
       "Файл \"kpt13.xml\" не импортирован. Вид или версия файла реестра не поддерживается (корневой элемент \"KPT\", "
       "пространство имён \"" + kpt13 + "\")."},
      {"text.xml", "not a register file <", "Тип файла:",
       "Файл \"text.xml\" не импортирован. Это не XML-файл (строка 1: Document is empty)."},
      {"empty.xml", "", "Тип файла:", "Файл \"empty.xml\" не импортирован. Файл пуст."},
      {"cut.xml", "<KVZU>\n<Parcels><Parcel CadastralNumber=\"26:05:1:7\"><CadastralBlock>26:0", "Тип файла:",
       "Файл \"cut.xml\" не импортирован. Файл обрывается: он кончается в строке 2 внутри элемента \"CadastralBlock\"."},
      {"version.xml", "<KPT Version=\"10a\"/>", "Тип файла:",
       "Файл \"version.xml\" не импортирован. Атрибут Version файла (\"10a\") не является целым числом."},
  };
  for (const TOpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = File(c.name, c.xml);
    // The recorder keeps its boxes for the whole test, so each case counts from what was there
    // before it. A shown file must add none and a stopped one exactly one.
    const size_t before = boxes.Boxes().size();
    Open(path, [&](TfmImport& form) {
      EXPECT_EQ(Text(form.llKind), c.kind);
      // An obsolete file with its warning counts as not shown, just like an error: the tree stays
      // empty, and import and filter stay disabled. Opening remains possible in either case, so
      // another file can be tried.
      const bool shown = c.box.empty();
      EXPECT_EQ(form.tv->topLevelItemCount(), shown ? 1 : 0);
      EXPECT_EQ(form.sbImport->isEnabled(), shown);
      EXPECT_EQ(form.edFilter->isEnabled(), shown);
      EXPECT_EQ(form.sbFilter->isEnabled(), shown);
      EXPECT_TRUE(form.sbOpen->isEnabled());
      if (!shown) {
        EXPECT_EQ(Text(form.llFileName), "Имя файла:");
      }
    });
    if (c.box.empty()) {
      EXPECT_EQ(boxes.Boxes().size(), before);
      continue;
    }
    // The check is fatal because back() on an empty list is undefined; with no new box it would
    // also compare the one of an earlier case.
    ASSERT_EQ(boxes.Boxes().size(), before + 1);
    EXPECT_EQ(boxes.Boxes().back().text, c.box);
    EXPECT_EQ(boxes.Boxes().back().caption, c.caption);
  }
  // An entity of another file may not enter the window: the file is refused as unreadable.
  const size_t before = boxes.Boxes().size();
  // XML forbids a reference to an external entity inside an attribute value, so this file is not
  // well-formed, although its root would otherwise be taken as an extract.
  Open(File("entity.xml",
            "<!DOCTYPE KVZU [<!ENTITY s SYSTEM \"file:///etc/hostname\">]><KVZU><Parcel CadastralNumber=\"&s;\"/>"
            "<CadastralBlock>1</CadastralBlock></KVZU>"),
       [](TfmImport& form) { EXPECT_EQ(form.tv->topLevelItemCount(), 0); });
  ASSERT_EQ(boxes.Boxes().size(), before + 1);
  EXPECT_THAT(boxes.Boxes().back().text, ::testing::StartsWith("Файл \"entity.xml\" не импортирован. "));
  EXPECT_EQ(boxes.Boxes().back().caption, "Ошибка");
}

TEST_F(ImportWindow, TheOpenButtonTakesTheChosenFileAndTheLogFollowsTheWindow) {
  // The log is created before the window opens, because the first expected line is written when
  // the export starts.
  CreateLog(app.Path(), kKindZemdesk, "test");
  const std::string path = Sample("kvzu_v07/rrstudio_KVZU_7.xml");
  Run([&](TfmImport& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Просмотр КВ или КПТ");
    EXPECT_FALSE(form.sbImport->isEnabled());
    // These answers are for the file dialog, which opens on top of the import window while the
    // outer answer is still at work. "fileNameEdit" is the object name of the name field in Qt's
    // own file dialog, and the flag says whether the dialog is accepted. click() returns after the
    // dialog is done, so the next lines see the result.
    zdtest::TDialogAnswers chosen;
    chosen.Next({{"fileNameEdit", path}}, true);
    form.sbOpen->click();
    EXPECT_EQ(Text(form.llKind), "Тип файла:  Выписка");
    EXPECT_EQ(Text(form.llFileName), "Имя файла:  rrstudio_KVZU_7.xml");
    EXPECT_EQ(Text(form.llNumber), "26/501/16-737051");
    EXPECT_EQ(Text(form.llDate), "2016-11-17");
    EXPECT_EQ(Text(form.llCoordSys), "Система координат:  МСК-26 от СК-95, зона 1");
    EXPECT_TRUE(form.sbImport->isEnabled());
    // A cancelled choice changes nothing.
    chosen.Next({}, false);
    form.sbOpen->click();
    EXPECT_EQ(Text(form.llFileName), "Имя файла:  rrstudio_KVZU_7.xml");
  });
  // The log is written in the ANSI code page and the literals here are UTF-8, so it is converted
  // before the search.
  const std::string log = text::AnsiToUtf8(zdtest::ReadAll(app / "log_zemdesk.txt"));
  // The search for each line starts where the previous one was found, so the order is checked as
  // well as the presence. Once a line is missing the position is npos, and the searches after it
  // fail too; the first failure reported is the one to read.
  size_t at = 0;
  for (const std::string& line : Texts{"Начало ImportDialog", "Соединение со справочником: ", "Загрузка файла: " + path,
                                       "Файл " + path + " дзагружен", "Конец ImportDialog"}) {
    at = log.find(line, at);
    EXPECT_NE(at, std::string::npos) << line << "\n" << log;
  }
}

// A name of no file is told in the library's box, which a run without a person answers as any
// box; the dialog takes no such name and the window keeps the file it shows.
TEST_F(ImportWindow, ANameOfNoFileIsToldInAnAnsweredBoxAndChangesNothing) {
  const zdtest::TForeignBoxGuard guard;
  Open(Sample("kvzu_v07/rrstudio_KVZU_7.xml"), [&](TfmImport& form) {
    zdtest::TDialogAnswers chosen;
    // The file is never created. The dialog is told to accept, yet it does not close with such a
    // name, so the window goes on showing the extract opened before.
    chosen.Next({{"fileNameEdit", files / "нет.xml"}}, true);
    form.sbOpen->click();
    EXPECT_EQ(Text(form.llFileName), "Имя файла:  rrstudio_KVZU_7.xml");
    EXPECT_TRUE(form.sbImport->isEnabled());
  });
  // One box in total: the file dialog's own. The window must not add a refusal for a file it was
  // never given.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(boxes.Boxes()[0].text, "нет.xml\nФайл не найден.\nПроверьте правильность указанного имени файла.");
}

// A folder or a pipe under a register file's name is chosen in the dialog like a file and refused
// by the window, naming it; nothing is read from it.
TEST_F(ImportWindow, AFolderOrAPipeChosenAsAFileIsRefusedByName) {
  const zdtest::TForeignBoxGuard guard;
  std::filesystem::create_directory(files / "папка.xml");
  // A failure here ends the test, as the second case would otherwise be about a missing file.
  // Opening a pipe for reading normally waits for a writer, so a window that tried to read it
  // would hang the test.
  ASSERT_TRUE(zdtest::MakePipe(files / "канал.xml"));
  for (const std::string name : {"папка.xml", "канал.xml"}) {
    SCOPED_TRACE(name);
    const size_t before = boxes.Boxes().size();
    // Each name gets a new window, so the empty tree and the disabled import button are the result
    // of this refusal and not left over from the other one.
    Run([&](TfmImport& form) {
      zdtest::TDialogAnswers chosen;
      chosen.Next({{"fileNameEdit", files / name}}, true);
      form.sbOpen->click();
      EXPECT_EQ(form.tv->topLevelItemCount(), 0);
      EXPECT_FALSE(form.sbImport->isEnabled());
    });
    ASSERT_EQ(boxes.Boxes().size(), before + 1);
    EXPECT_EQ(boxes.Boxes().back().caption, "Ошибка");
    EXPECT_EQ(boxes.Boxes().back().text, "Файл \"" + name + "\" не импортирован. Это не файл.");
  }
}

// ---- the tree ----

TEST_F(ImportWindow, APlanOfTerritoryListsItsGroupsInOrderWithTheCountsOfTheFile) {
  const std::string path = Sample("kpt_v10/rrstudio_doc9359401.xml");
  Open(path, [&](TfmImport& form) {
    QTreeWidgetItem* root = form.tv->topLevelItem(0);
    // Group() and the checks below dereference the root, so the test stops here if the file was
    // not shown.
    ASSERT_NE(root, nullptr);
    // The quarter element carries its boundary: the caption is framed and drawn green.
    EXPECT_EQ(root->text(0).toStdString(), " 26:05:060402 ");
    EXPECT_EQ(root->foreground(0).color(), QColor(0, 128, 0));
    const Texts groups = {"Участки",         "Пункты ОМС", "Территориальные зоны", "Охранные зоны",
                          "Береговые линии", "Здания",     "Сооружения",           "Объекты незавершенного строительства"};
    // The count is settled before the loop, since child() gives null for an index that does not
    // exist.
    ASSERT_EQ(root->childCount(), 8);
    const std::string parcel = "//" + Local("Parcel");
    // The expected counts are taken from the same file by XPath, in the order of the groups. The
    // zeros are groups that are empty for this plan but are listed all the same.
    const int counts[] = {XPathCount(path, parcel), XPathCount(path, "//" + Local("OMSPoint")), 0, 0, 0,
                          XPathCount(path, "//" + Local("Building")), 0, 0};
    for (int g = 0; g < 8; ++g) {
      EXPECT_EQ(Group(form, g)->text(0).toStdString(), groups[g]);
      EXPECT_EQ(Group(form, g)->foreground(0).color(), QColor(0, 0, 128));
      EXPECT_EQ(Group(form, g)->childCount(), counts[g]) << groups[g];
    }
    // Green text and the framing blank must go together on each parcel. Their total is compared
    // with the parcels that have an EntitySpatial at any depth; a parcel counts once however many
    // such elements lie under it.
    int marked = 0;
    for (int i = 0; i < Group(form, 0)->childCount(); ++i) {
      const QTreeWidgetItem* item = Group(form, 0)->child(i);
      const bool green = item->foreground(0).color() == QColor(0, 128, 0);
      EXPECT_EQ(green, item->text(0).startsWith(' '));
      marked += green ? 1 : 0;
    }
    EXPECT_EQ(marked, XPathCount(path, parcel + "[.//" + Local("EntitySpatial") + "]"));
    // After opening, the root is selected and the parcel group is unfolded. The panel tests build
    // on this: no object panel is visible until an object is selected.
    EXPECT_EQ(form.tv->currentItem(), root);
    EXPECT_TRUE(form.tv->isExpanded(form.tv->indexFromItem(Group(form, 0))));
  });
}

TEST_F(ImportWindow, PartsAreCaptionedByTheLocalNumberOfTheirParcel) {
  // The real extract: two parts with their own geometry.
  Open(Sample("kvzu_v07/rrstudio_KVZU_7.xml"), [](TfmImport& form) {
    // Here the root has no frame and keeps the ordinary text colour. That colour is read from the
    // tree's palette, because it depends on the desktop style.
    EXPECT_EQ(form.tv->topLevelItem(0)->text(0).toStdString(), "26:04:170401");
    EXPECT_EQ(form.tv->topLevelItem(0)->foreground(0).color(), form.tv->palette().color(QPalette::Text));
    QTreeWidgetItem* parcel = Group(form, 0)->child(0);
    EXPECT_EQ(parcel->text(0).toStdString(), " 26:04:170401:19 ");
    ASSERT_EQ(parcel->childCount(), 2);
    // A part's caption is its parcel's number from the last colon on, a slash and the part's
    // number: part 1 of 26:04:170401:19 becomes ":19/1". The blanks around it are the frame for
    // its own geometry.
    EXPECT_EQ(parcel->child(0)->text(0).toStdString(), " :19/1 ");
    EXPECT_EQ(parcel->child(1)->text(0).toStdString(), " :19/2 ");
  });
  const std::string plan = File("plan.xml",
                                "<KPT><CadastralBlocks><CadastralBlock CadastralNumber=\"26:05:1\"><Parcels>"
                                "<Parcel CadastralNumber=\"26:05:1:123\"><SubParcels><SubParcel NumberRecord=\"1\"/>"
                                "</SubParcels></Parcel></Parcels></CadastralBlock></CadastralBlocks></KPT>");
  Open(plan, [](TfmImport& form) {
    EXPECT_EQ(TreeLines(*form.tv)[1], "  Участки");
    EXPECT_EQ(TreeLines(*form.tv)[2], "    26:05:1:123");
    EXPECT_EQ(TreeLines(*form.tv)[3], "      :123/1");
  });
  const std::string extract = File(
      "extract.xml",
      LandExtract("extract_base_params_land", "77",
                  "<object_parts><object_part><part_number>5</part_number></object_part><object_part/></object_parts>"));
  Open(extract, [](TfmImport& form) {
    // The second part has no number and is still listed, under a caption that says it is
    // incorrect. The groups appear in full even when they hold nothing.
    EXPECT_EQ(TreeLines(*form.tv),
              (Texts{"26:05:1", "  Участки", "    26:05:1:77", "      :77/5", "      Некорректная часть", "  Пункты ОМС",
                     "  Территориальные зоны", "  Охранные зоны", "  Береговые линии", "  Здания", "  Сооружения",
                     "  Объекты незавершенного строительства"}));
  });
}

TEST_F(ImportWindow, ZoneFilesShowTheirRootZeroAndLeaveOutUncaptionedZones) {
  // The file names no quarter, so the root is captioned "0". A Zone goes to the protected zones
  // and a Bound to the territorial ones. The Zone has geometry and is framed; the second Zone and
  // the second Bound have no account number and are left out.
  const std::string path =
      File("zones.xml",
           "<KVZone><Zone><AccountNumber>26.05.2.1</AccountNumber><EntitySpatial/></Zone><Zone/>"
           "<Bound><AccountNumber>26.05.1</AccountNumber></Bound><Bound/></KVZone>");
  Open(path, [](TfmImport& form) {
    EXPECT_EQ(Text(form.llKind), "Тип файла:  КВ о зонах");
    EXPECT_EQ(TreeLines(*form.tv),
              (Texts{"0", "  Участки", "  Пункты ОМС", "  Территориальные зоны", "    26.05.1", "  Охранные зоны",
                     "     26.05.2.1 ", "  Береговые линии", "  Здания", "  Сооружения",
                     "  Объекты незавершенного строительства"}));
  });
}

// ---- the filter ----

TEST_F(ImportWindow, TheFilterIgnoresCaseAndTakesAnyText) {
  const std::string path = File(
      "filter.xml",
      "<KVZU><Parcels><Parcel CadastralNumber=\"26:05:1:1\"><Location><Address><Note>улица Зелёная</Note></Address>"
      "</Location></Parcel><Parcel CadastralNumber=\"26:05:1:2\"><Name>КС \"Южная\" 100%</Name></Parcel>"
      "<Parcel CadastralNumber=\"26:05:1:3\"/></Parcels><CadastralBlock>26:05:1</CadastralBlock>"
      "<OMSPoint><PName>Пункт</PName></OMSPoint></KVZU>");
  // The filter has to match in attributes, in nested elements and in names with quotes. The
  // letters "ё" and "е" are different to it, so "ЗЕЛЕНАЯ" finds nothing. Percent signs and quotes
  // count as plain text: "100%" finds its parcel, and "%s'\"" finds none and does no harm to the
  // tree.
  const struct {
    const char* filter;
    Texts parcels;
  } cases[] = {
      {"зелёная", {"26:05:1:1"}},
      {"ЗЕЛЁНАЯ", {"26:05:1:1"}},
      {"ЗЕЛЕНАЯ", {}},
      {"26:05:1:", {"26:05:1:1", "26:05:1:2", "26:05:1:3"}},  // the first attribute
      {"\"южная\"", {"26:05:1:2"}},
      {"100%", {"26:05:1:2"}},
      {"%s'\"", {}},
      {"", {"26:05:1:1", "26:05:1:2", "26:05:1:3"}},
  };
  Open(path, [&](TfmImport& form) {
    // The cases run in one window, one after another. "26:05:1:" follows a filter that left no
    // parcel and still finds three, so each filter is applied to the whole file and not to the
    // previous result.
    for (const auto& c : cases) {
      SCOPED_TRACE(c.filter);
      form.edFilter->setText(QString::fromUtf8(c.filter));
      form.sbFilter->click();
      Texts parcels;
      for (int i = 0; i < Group(form, 0)->childCount(); ++i) parcels.push_back(Group(form, 0)->child(i)->text(0).toStdString());
      EXPECT_EQ(parcels, c.parcels);
      // The rest of the tree stays, and the tree is live again.
      EXPECT_EQ(Group(form, 1)->childCount(), 1);
      // Repainting is on again and the building flag is down after each rebuild, also when no
      // parcel was left.
      EXPECT_TRUE(form.tv->updatesEnabled());
      EXPECT_FALSE(form.TreeBuilding);
    }
    // Clearing lists the three parcels again but leaves the typed text in the field, so it can be
    // applied once more.
    form.edFilter->setText(QString::fromUtf8("зелёная"));
    form.sbFilter->click();
    form.sbFilterClear->click();
    EXPECT_EQ(Group(form, 0)->childCount(), 3);
    EXPECT_EQ(form.edFilter->text().toStdString(), "зелёная");
  });
}

TEST_F(ImportWindow, RecordsOfCurrentExtractsStayListedUnderAFilter) {
  const std::string path = File(
      "records.xml",
      LandExtract("extract_about_property_land", "9", ""));
  Open(path, [](TfmImport& form) {
    // The word occurs nowhere in the file, and the record is still listed: the parcel filter does
    // not act on land_record entries as it does on Parcel elements.
    form.edFilter->setText("nothing");
    form.sbFilter->click();
    ASSERT_EQ(Group(form, 0)->childCount(), 1);
    EXPECT_EQ(Group(form, 0)->child(0)->text(0).toStdString(), "26:05:1:9");
  });
}

// ---- the property panels ----

std::string Field(const QLineEdit* edit) { return edit->text().toStdString(); }
// Overloaded for the multi-line fields so that the checks read alike for both kinds; lines of the
// text are joined with "\n".
std::string Field(const QPlainTextEdit* memo) { return memo->toPlainText().toStdString(); }

TEST_F(ImportWindow, AParcelOfAnExtractShowsItsValuesWithCodesNamed) {
  const std::string path = Sample("kvzu_v07/rrstudio_KVZU_7.xml");
  // XPath's string() takes the first matching node in document order and gives an empty string
  // when there is none, so an element absent from the sample is expected as an empty field.
  const auto value = [&](const std::string& xpath) { return XPath(path, "string(" + xpath + ")"); };
  const std::string parcel = "//" + Local("Parcel");
  Open(path, [&](TfmImport& form) {
    // The root is the current item after opening, and it has no parcel panel. Selecting an item
    // switches the panels within setCurrentItem(), so they can be checked on the next line.
    EXPECT_FALSE(form.sbParcel->isVisible());
    form.tv->setCurrentItem(Group(form, 0)->child(0));
    EXPECT_TRUE(form.sbParcel->isVisible());
    EXPECT_FALSE(form.sbNone->isVisible());
    // The panel repeats the caption from the tree, framing blanks included.
    EXPECT_EQ(Field(form.edPCadastral), " 26:04:170401:19 ");
    EXPECT_EQ(Field(form.edPDate), value(parcel + "/@DateCreated"));
    EXPECT_EQ(Field(form.edPState), "Ранее учтенный");  // "01"
    EXPECT_EQ(Field(form.edPKLADR), value(parcel + "/" + Local("Location") + "/" + Local("Address") + "/" + Local("KLADR")));
    EXPECT_EQ(Field(form.edPOKATO), value(parcel + "/" + Local("Location") + "/" + Local("Address") + "/" + Local("OKATO")));
    EXPECT_EQ(Field(form.edPArea), value(parcel + "/" + Local("Area") + "/" + Local("Area")));
    EXPECT_EQ(Field(form.edPInnccuracy), value(parcel + "/" + Local("Area") + "/" + Local("Inaccuracy")));
    // The expected name is one that SetUp() inserted, so the check does not depend on the wording
    // in the copied database.
    EXPECT_EQ(Field(form.edPCategory), "Земли населенных пунктов");
    EXPECT_EQ(Field(form.mmPUtilizationDoc), value(parcel + "/" + Local("Utilization") + "/@ByDoc"));
    EXPECT_EQ(Field(form.edPCost), value(parcel + "/" + Local("CadastralCost") + "/@Value"));
    form.tv->setCurrentItem(Group(form, 0)->child(0)->child(0));
    EXPECT_TRUE(form.sbSubParcel->isVisible());
    EXPECT_FALSE(form.sbParcel->isVisible());
    EXPECT_EQ(Field(form.edSPCadastral), " :19/1 ");
    // The parentheses matter: (//SubParcel)[1] is the first part of the document, while
    // //SubParcel[1] would be the first one under each parent.
    EXPECT_EQ(Field(form.edSPArea), value("(//" + Local("SubParcel") + ")[1]/" + Local("Area") + "/" + Local("Area")));
    EXPECT_EQ(Field(form.mmSPEncumbranceCode), "Охранная зона");
    // A group node has no panel.
    form.tv->setCurrentItem(Group(form, 0));
    EXPECT_TRUE(form.sbNone->isVisible());
    EXPECT_FALSE(form.sbSubParcel->isVisible());
  });
}

TEST_F(ImportWindow, PanelsOfPlansCurrentExtractsAndSchemes) {
  const std::string plan = Sample("kpt_v10/rrstudio_doc9359401.xml");
  Open(plan, [&](TfmImport& form) {
    form.tv->setCurrentItem(Group(form, 1)->child(0));
    EXPECT_TRUE(form.sbOMSPoint->isVisible());
    const std::string point = "//" + Local("OMSPoint") + "/";
    // The first element spells out std::pair and so fixes the type of the list; the bare braces
    // after it are converted to that type. The values are those of the first OMSPoint in the file,
    // which is the first child of its group.
    for (const auto& [edit, path] : {std::pair{form.edOMSClass, "PKlass"}, {form.edOMSX, "OrdX"}, {form.edOMSY, "OrdY"}}) {
      EXPECT_EQ(Field(edit), XPath(plan, "string(" + point + Local(path) + ")"));
    }
    // A building has no panel of its own.
    form.tv->setCurrentItem(Group(form, 5)->child(0));
    EXPECT_TRUE(form.sbNone->isVisible());
  });
  // The address holds both a note and a readable address, and the panel is expected to show the
  // note. The category and the permitted use are given as codes and must come out as the names
  // SetUp() put in for them.
  const std::string extract = File(
      "extract.xml",
      LandExtract("extract_base_params_land", "77",
                  "<params><area><value>1500</value><inaccuracy>14</inaccuracy></area><category><type>"
                  "<code>003002000000</code></type></category><permitted_use><permitted_use_established><land_use>"
                  "<code>141003000000</code></land_use></permitted_use_established></permitted_use></params>"
                  "<address_location><address><note>село</note><readable_address>с. Донское</readable_address>"
                  "</address></address_location><cost><value>10.5</value></cost>"));
  Open(extract, [](TfmImport& form) {
    form.tv->setCurrentItem(Group(form, 0)->child(0));
    EXPECT_EQ(Field(form.edPArea), "1500");
    EXPECT_EQ(Field(form.edPInnccuracy), "14");
    EXPECT_EQ(Field(form.edPCategory), "Земли населенных пунктов");
    EXPECT_EQ(Field(form.mmPUtilizationCode), "Для ЛПХ");
    EXPECT_EQ(Field(form.mmPAddr), "село");
    EXPECT_EQ(Field(form.edPCost), "10.5");
  });
  // The new parcel has a creation date and a state in the file, but for a scheme the panel leaves
  // both fields blank. Having no number of its own, the parcel is captioned "ЗУ1"; the area is
  // shown as for other parcels.
  const std::string scheme = File(
      "scheme.xml",
      "<SchemaParcels Version=\"01\"><NewParcels><NewParcel DateCreated=\"2020-01-01\" State=\"06\"><CadastralBlock>26:05:1"
      "</CadastralBlock><Area><Area>900</Area></Area></NewParcel></NewParcels></SchemaParcels>");
  Open(scheme, [](TfmImport& form) {
    EXPECT_EQ(Text(form.llKind), "Тип файла:  Схема ЗУ на КПТ");
    form.tv->setCurrentItem(Group(form, 0)->child(0));
    EXPECT_EQ(Field(form.edPCadastral), "ЗУ1");
    EXPECT_EQ(Field(form.edPreceding), "");
    EXPECT_EQ(Field(form.edPDate), "");
    EXPECT_EQ(Field(form.edPState), "");
    EXPECT_EQ(Field(form.edPArea), "900");
  });
}

// ---- the options dialog and the run ----

const char* const kMapped = " CoordSys NonEarth Units \"m\" Bounds (-10000000, -10000000) (10000000, 10000000)";

// Adds to the window tests the steps after opening: tables in the engine, the options dialog, and
// the run that writes rows. A test first creates its tables, then calls Import() from inside the
// open window, and counts rows after the window is gone.
class ImportRun : public ImportWindow {
 protected:
  // A table the GIS can map, in the app folder.
  void MapTable(const std::string& name, const std::string& columns = "Имя Char(10)") {
    // The second command is what makes the table a possible target. A table made with Create Table
    // alone holds no map objects and is not offered in the options. The column list has to suit
    // the writer under test; the default is enough where no row is expected.
    engine.Do("Create Table " + name + " (" + columns + ") File \"" + (app / (name + ".TAB")) + "\"");
    engine.Do("Create Map For " + name + kMapped);
  }

  // Clicks import in the open window; `options` works the options dialog.
  static void Import(TfmImport& form, const std::function<void(import::TfmImportDialog&)>& options) {
    // The answer is queued before the click, because click() returns only when the options dialog,
    // and the run that may follow it, are over. Checks placed after Import() therefore see the
    // finished state.
    zdtest::TDialogAnswers answer;
    answer.Next([&](QDialog& d) { options(dynamic_cast<import::TfmImportDialog&>(d)); });
    form.sbImport->click();
  }

  std::string Log() const { return text::AnsiToUtf8(zdtest::ReadAll(app / "log_zemdesk.txt")); }
};

std::string Current(const QComboBox* list) { return list->currentText().toStdString(); }

Texts Items(const QComboBox* list) {
  Texts items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
  return items;
}

TEST_F(ImportRun, TheOptionsOfferWhatTheFileHoldsAndTickOnlyDefaultTablesAsNamed) {
  MapTable("ГКН_Кварталы");
  MapTable("гкн_участки");
  MapTable("ГКН_Участки_точки");
  engine.Do("Create Table Список (Имя Char(10))");  // no map: never a target
  CreateLog(app.Path(), kKindZemdesk, "test");
  Open(Sample("kpt_v10/rrstudio_doc9359401.xml"), [&](TfmImport& form) {
    // The filter is set before the import so that a cancelled dialog can be shown to leave both
    // the shortened tree and the typed text as they were.
    form.edFilter->setText("26:05:060402:1");
    form.sbFilter->click();
    const Texts tree = TreeLines(*form.tv);
    Import(form, [](import::TfmImportDialog& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "Импорт КВ или КПТ");
      // The table without a map is missing from the list. The other three are offered for parcels
      // whatever their names say.
      EXPECT_EQ(Items(d.cbParcel), (Texts{"ГКН_Кварталы", "гкн_участки", "ГКН_Участки_точки"}));
      // The parcel layer under another case is chosen but not ticked.
      EXPECT_EQ(Current(d.cbParcel), "гкн_участки");
      EXPECT_TRUE(d.chParcel->isEnabled());
      EXPECT_FALSE(d.chParcel->isChecked());
      EXPECT_TRUE(d.chBlock->isEnabled());
      EXPECT_TRUE(d.chBlock->isChecked());
      EXPECT_EQ(Current(d.cbPoint), "ГКН_Участки_точки");
      EXPECT_TRUE(d.chPoint->isChecked());
      EXPECT_TRUE(d.gbPoint->isEnabled());
      // A default table not open: the first table, unticked.
      EXPECT_TRUE(d.chOMS->isEnabled());
      EXPECT_EQ(Current(d.cbOMS), "ГКН_Кварталы");
      EXPECT_FALSE(d.chOMS->isChecked());
      EXPECT_TRUE(d.chOKS->isEnabled());
      EXPECT_FALSE(d.chOKS->isChecked());
      // The plan has no zones, boundaries or coastlines, as the empty groups in its tree show, so
      // these choices are disabled.
      for (const QCheckBox* box : {d.chBound, d.chZone, d.chCoastLine}) EXPECT_FALSE(box->isEnabled());
      EXPECT_TRUE(d.chInDoc->isChecked());
      EXPECT_TRUE(d.chXY->isChecked());
      EXPECT_FALSE(d.chDelete->isChecked());
      EXPECT_TRUE(d.rbPointSuNmb->isChecked());
      // Unticking the parcels unticks the points and their numbering.
      d.chParcel->setChecked(true);
      d.chParcel->setChecked(false);
      EXPECT_FALSE(d.chPoint->isChecked());
      EXPECT_FALSE(d.gbPoint->isEnabled());
      ui::SaveFormPicture(d, zdtest::PicturePath("import_options.png"));
      d.reject();
    });
    // "Отмена" keeps the window with its file, tree and filter.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(TreeLines(*form.tv), tree);
    EXPECT_EQ(form.edFilter->text().toStdString(), "26:05:060402:1");
    EXPECT_TRUE(form.sbImport->isEnabled());
  });
  // TableInfo with attribute 8 is the table's row count; zero means nothing was written. The
  // closing line of the import is logged after a cancel as well.
  EXPECT_EQ(engine.Eval("TableInfo(ГКН_Кварталы, 8)"), "0");
  EXPECT_NE(Log().find("Импорт КВ/КПТ завершен."), std::string::npos);
}

TEST_F(ImportRun, WithoutAMappableTableNoWriterRuns) {
  engine.Do("Create Table Список (Имя Char(10))");
  Open(Sample("kpt_v10/rrstudio_doc9359401.xml"), [&](TfmImport& form) {
    Import(form, [](import::TfmImportDialog& d) {
      // With no table to choose, the quarter box is still ticked when the dialog opens. Pressing
      // OK unticks the layers, and this is what keeps the writers from running.
      EXPECT_EQ(d.cbParcel->count(), 0);
      EXPECT_TRUE(d.chBlock->isChecked());
      d.chInDoc->setChecked(false);
      // The button is found by its object name; findChild() gives null if that name changes. The
      // dialog object is still alive after the click, because this callback is running inside it,
      // so the boxes can be read.
      d.findChild<QPushButton*>("bbOk")->click();
      for (const QCheckBox* box : {d.chBlock, d.chParcel, d.chPoint, d.chOMS, d.chOKS}) EXPECT_FALSE(box->isChecked());
    });
    EXPECT_FALSE(form.isVisible());
  });
  // Accepting with nothing to write is no error: the window closes without a box, the unmapped
  // table stays empty and no command is recorded.
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(engine.Eval("TableInfo(Список, 8)"), "0");
  EXPECT_TRUE(engine.RecordedCommands().empty());
}

TEST_F(ImportRun, WhileTheWritersRunTheWindowTakesNoSecondOpenImportOrClose) {
  MapTable("ГКН_Участки", "Квартал Char(40), Номер Char(40), Тип Char(10), Статус Char(20), Номер_контура Char(25)");
  MapTable("ГКН_Участки_части", "Квартал Char(40), Номер Char(40), Тип Char(10)");
  const std::string path = Sample("kvzu_v07/rrstudio_KVZU_7.xml");
  // Declared outside the window's callback so that what the hook sees in the middle of the run can
  // be checked at the end. If the writer never asked, the list stays empty and the comparison
  // fails.
  std::vector<bool> during;
  Open(path, [&](TfmImport& form) {
    // A selected parcel makes the writer ask, from inside the run.
    form.tv->setCurrentItem(Group(form, 0)->child(0));
    // The hook stands in for the person answering the writer's question, so its body runs while
    // the import is under way. The previous hook is kept and put back right after the import, and
    // the hook must not outlive this callback, whose variables it refers to.
    const ui::TMessageBoxHook previous = ui::SetMessageBoxHook([&](const ui::TMessageBoxCall&) {
      // The order is the one of the expected list: the import flag, then the open button, the
      // import button and the filter field. Visibility and the tree are added after the attempts
      // below.
      during = {form.Importing, form.sbOpen->isEnabled(), form.sbImport->isEnabled(), form.edFilter->isEnabled()};
      // Qt ignores click() on a disabled button, so these attempts must have no effect. close() is
      // not stopped by that; the window itself has to turn it down, which the visibility recorded
      // next confirms.
      form.sbOpen->click();
      form.sbImport->click();
      form.sbFilterClear->click();
      form.close();
      during.push_back(form.isVisible());
      during.push_back(form.tv->topLevelItemCount() == 1);
      return ui::TModalResult::mrYes;
    });
    Import(form, [](import::TfmImportDialog& d) {
      d.chInDoc->setChecked(false);
      d.findChild<QPushButton*>("bbOk")->click();
    });
    ui::SetMessageBoxHook(previous);
    // After OK the window closes once the run is through.
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Importing);
  });
  // The importing flag is true, the three controls are disabled, and after the attempts the window
  // is still open with its one root.
  EXPECT_EQ(during, (std::vector<bool>{true, false, false, false, true, true}));
  // The selected parcel gives one row and each SubParcel of the file one row in the table of
  // parts. SelectionInfo(3) is the number of rows selected when the run is over.
  EXPECT_EQ(engine.Eval("TableInfo(ГКН_Участки, 8)"), "1");
  EXPECT_EQ(engine.Eval("TableInfo(ГКН_Участки_части, 8)"), std::to_string(XPathCount(path, "//" + Local("SubParcel"))));
  EXPECT_EQ(engine.Eval("SelectionInfo(3)"), "1");
  EXPECT_EQ(engine.RecordedCommands(), Texts{"Run Menu Command 306"});
}

TEST_F(ImportRun, AnErrorOfTheRunIsShownAndTheWindowStillCloses) {
  CreateLog(app.Path(), kKindZemdesk, "test");
  // The date is written day first, while the register's files have it as 2016-11-17. The file
  // opens without complaint, and the date fails only once the options are accepted, inside the
  // run.
  const std::string path = File("dated.xml",
                                "<KVZU><CertificationDoc><Number>1</Number><Date>17.11.2016</Date></CertificationDoc>"
                                "<Parcel CadastralNumber=\"26:05:1:7\"/><CadastralBlock>26:05:1</CadastralBlock></KVZU>");
  Open(path, [&](TfmImport& form) {
    Import(form, [](import::TfmImportDialog& d) { d.findChild<QPushButton*>("bbOk")->click(); });
    EXPECT_FALSE(form.isVisible());
  });
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_EQ(boxes.Boxes()[0].text, "\"17.11.2016\" не является правильной датой.");
  // The closing line is logged although the run failed.
  EXPECT_NE(Log().find("Импорт КВ/КПТ завершен."), std::string::npos);
}

// A coordinate no layer can hold refuses the whole file before the options are asked, as regfeed
// refuses it: the box names the file, the object and the text, and no table gets a row.
TEST_F(ImportRun, AFileWithACoordinateNoLayerCanHoldIsRefusedWhole) {
  struct Case {
    // The place to be spoilt, `bad` being what replaces it and `object` the expected start of the
    // reason after the file name.
    const char* written;  // in the fixture
    const char* bad;
    const char* object;
  };
  // The limit of 100 000 km is 1e8 metres: 1e9 lies beyond it, and -1e15 does so on the negative
  // side. In the third case the replacement equals the original, since the fixture already holds a
  // NaN. The last case moves the fault to the quarter, so that the end of the file is checked too.
  const Case cases[] = {
      {"X=\"NaN\"", "X=\"1e9\"", "Объект 26:05:060402:57: координата 1e9 лежит дальше 100 000 км"},
      {"X=\"NaN\"", "X=\"-1e15\"", "Объект 26:05:060402:57: координата -1e15 лежит дальше"},
      {"X=\"NaN\"", "X=\"NaN\"", "Объект 26:05:060402:57: координата \"NaN\" не является конечным числом"},
      // The quarter's own boundary, the last vertex of the file.
      {"X=\"537796.48\" Y=\"1345202.71\" OrdNmb=\"1\" /></ns2:SpelementUnit></ns2:SpatialElement>",
       "X=\"537796.48\" Y=\"INF\" OrdNmb=\"1\" /></ns2:SpelementUnit></ns2:SpatialElement>",
       "Объект 26:05:060402: координата \"INF\""},
  };
  // The tables are open and could be written to, so their zero row counts at the end show that the
  // refusal kept the rows out, and not the lack of a target.
  MapTable("ГКН_Кварталы", "Квартал Char(40)");
  MapTable("ГКН_Участки", "Квартал Char(40), Номер Char(40)");
  MapTable("ГКН_Участки_точки", "Номер Char(10)");
  CreateLog(app.Path(), kKindZemdesk, "test");
  std::string plan = zdtest::ReadAll(std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/loader/kpt10_nan.xml");
  size_t shown = 0;
  for (const Case& c : cases) {
    std::string xml = plan;
    // The last place: the parcel's first vertex stands before the quarter's.
    const size_t at = xml.rfind(c.written);
    ASSERT_NE(at, std::string::npos) << c.written;
    xml.replace(at, std::strlen(c.written), c.bad);
    // In the quarter's case the parcel's own NaN must go, or the parcel would be named instead.
    // The 7 is the length of X="NaN".
    if (std::string(c.written) != "X=\"NaN\"") xml.replace(xml.find("X=\"NaN\""), 7, "X=\"537950\"");
    const std::string path = File("дальний.xml", xml);
    Open(path, [&](TfmImport& form) {
      // In a passing run this answer is never used. Should the options open after all, it records
      // the failure and closes the dialog, so the test does not wait for a person.
      zdtest::TDialogAnswers none;
      none.Next([](QDialog& d) {
        ADD_FAILURE() << "the options were asked";
        d.reject();
      });
      form.sbImport->click();
      EXPECT_TRUE(form.isVisible()) << "the window stays with the file";
    });
    ASSERT_EQ(boxes.Boxes().size(), shown + 1) << c.bad;
    // `shown` counts the cases already done: in the first, the list must hold 1 box and index 0 is
    // read, and then the counter moves on.
    const ui::TMessageBoxCall& box = boxes.Boxes()[shown++];
    EXPECT_EQ(box.caption, "Ошибка");
    EXPECT_THAT(box.text, ::testing::StartsWith("Файл \"дальний.xml\" не импортирован. " + std::string(c.object)));
  }
  for (const char* table : {"ГКН_Кварталы", "ГКН_Участки", "ГКН_Участки_точки"}) {
    EXPECT_EQ(engine.Eval(std::string("TableInfo(") + table + ", 8)"), "0") << table;
  }
  EXPECT_NE(Log().find("Файл \"дальний.xml\" не импортирован."), std::string::npos);
}

// A plan of two quarters writes the boundary of each under its own number, as regfeed loads both.
TEST_F(ImportRun, APlanOfTwoQuartersWritesBothQuarters) {
  std::string plan = zdtest::ReadAll(std::string(ZEMDESK_SOURCE_DIR) + "/tests/fixtures/loader/kpt10_nan.xml");
  // With a finite number in place of the NaN the plan is no longer refused and can be imported.
  plan.replace(plan.find("X=\"NaN\""), 7, "X=\"537950\"");
  // The blank at the end of the search text keeps it from matching <CadastralBlocks>, the element
  // around the quarters. `to` is the position just past the closing tag, so the substring is one
  // whole quarter.
  const size_t from = plan.find("<CadastralBlock ");
  const size_t to = plan.find("</CadastralBlock>") + std::strlen("</CadastralBlock>");
  std::string second = plan.substr(from, to - from);
  // The closing quote is part of the search, so the quarter's own number is found and not a longer
  // one such as 26:05:060402:57. The length is 12 characters of the number plus the quote, 13 in
  // all. Just this place changes; parcel numbers in the copy stay as they are.
  second.replace(second.find("26:05:060402\""), 13, "26:05:060403\"");
  plan.insert(to, second);
  MapTable("ГКН_Кварталы", "Квартал Char(40), Документ Char(100)");
  Open(File("два.xml", plan), [&](TfmImport& form) {
    Import(form, [](import::TfmImportDialog& d) {
      EXPECT_TRUE(d.chBlock->isChecked());
      d.findChild<QPushButton*>("bbOk")->click();
    });
  });
  EXPECT_EQ(engine.Eval("TableInfo(ГКН_Кварталы, 8)"), "2");
  // Rows without a map object are left out, so both quarters must have come with their boundary.
  // The sorting makes the order of the two fetches certain.
  engine.Do("Select Квартал From ГКН_Кварталы Where Obj Order By Квартал Into q NoSelect");
  engine.Do("Fetch First From q");
  EXPECT_EQ(engine.Eval("q.Квартал"), "26:05:060402");
  engine.Do("Fetch Next From q");
  EXPECT_EQ(engine.Eval("q.Квартал"), "26:05:060403");
}

TEST_F(ImportRun, AParcelSchemeComesBackIntoTheParcelLayerAsDrafts) {
  // Two parcel layers are open: the register's and the one for drafts, whose columns are named
  // differently. The options must choose the second for a scheme, for parcels and parts alike.
  MapTable("ГКН_Участки");
  MapTable("Участки", "Квартал Char(40), Номер_участка Char(40), Тип_участка Char(10), Статус_участка Char(10), "
                      "Номер_контура Char(25)");
  // The register's own sample of the scheme, as its schema package has it, but for its coordinates:
  // 19-digit placeholders that no layer can hold (such a file is refused whole) give way to one
  // a quarter of the sample's region has.
  std::string scheme = zdtest::ReadAll(std::string(ZEMDESK_XSD_DIR) + "/SchemaParcels_v02/instance.xml");
  // Each pass searches from the beginning and replaces one placeholder. The loop ends because the
  // replacement does not contain the digits searched for.
  for (size_t at = scheme.find("1234567890123456789"); at != std::string::npos; at = scheme.find("1234567890123456789")) {
    scheme.replace(at, 19, "537842.28");
  }
  const std::string path = File("instance.xml", scheme);
  Open(path, [&](TfmImport& form) {
    Import(form, [](import::TfmImportDialog& d) {
      EXPECT_EQ(Current(d.cbParcel), "Участки");
      EXPECT_EQ(Current(d.cbSubParcel), "Участки");
      EXPECT_TRUE(d.chParcel->isChecked());
      EXPECT_FALSE(d.chPoint->isEnabled());
      EXPECT_FALSE(d.chBlock->isEnabled());
      d.findChild<QPushButton*>("bbOk")->click();
    });
  });
  // The schema's sample draws some parcels of fewer than three points: each is named, and still
  // comes in as a region.
  for (const auto& box : boxes.Boxes()) EXPECT_THAT(box.text, ::testing::EndsWith(": в контуре меньше трех точек."));
  const std::string parcels = "//" + Local("NewParcel");
  // Each row is folded into one text of number, status and object type, so a single comparison
  // covers the three. The type comes from ObjectInfo with attribute 1, where 7 is a region.
  const Texts rows = zdtest::ColumnValues(engine, "Участки",
                                          "Участки.Номер_участка + \"|\" + Участки.Статус_участка + \"|\" + "
                                          "Str$(ObjectInfo(Участки.Obj, 1))");
  // Fatal on a mismatch, because the loop below pairs row i with the parcel at the same place in
  // the file.
  ASSERT_EQ(static_cast<int>(rows.size()), XPathCount(path, parcels));
  for (size_t i = 0; i < rows.size(); ++i) {
    // XPath counts from 1 and the rows from 0, hence i + 1. The expected number is what follows
    // the last colon of the definition: "26:05:1:ЗУ1" would give "ЗУ1". Without a colon rfind()
    // gives npos, npos + 1 is 0, and the whole text is taken.
    const std::string definition = XPath(path, "string((" + parcels + ")[" + std::to_string(i + 1) + "]/@Definition)");
    EXPECT_EQ(rows[i], definition.substr(definition.rfind(':') + 1) + "|образ|7");
  }
  // The register layer, open beside it, is left alone.
  EXPECT_EQ(engine.Eval("TableInfo(ГКН_Участки, 8)"), "0");
}

TEST_F(ImportRun, APictureOfTheWindowWithAParcelShown) {
  Open(Sample("kvzu_v07/rrstudio_KVZU_7.xml"), [](TfmImport& form) {
    // Selecting the parcel brings up its panel, so the picture shows the tree and a filled panel
    // together.
    form.tv->setCurrentItem(Group(form, 0)->child(0));
    QCoreApplication::processEvents();  // the panel just shown is laid out
    EXPECT_TRUE(ui::SaveFormPicture(form, zdtest::PicturePath("import_window.png")));
  });
}

}  // namespace
