/*
 * Tests the editor that EditSprRecord opens on one row of a reference table, with a real
 * TfmSprEdit window over a real database. A test prepares rows with SQL, queues with Answer a
 * function that will act on the window, and only then opens the editor, mostly through the
 * fixture's Edit. The queued function runs while the window is open, so what it captures by
 * reference can be checked once the call returns. Results are read from the returned code, -1 for
 * a saved row and 0 for none, from SQL over the stored row, and from the recorded message boxes.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "platform/db/table.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/modal.h"
#include "reference/pickers.h"
#include "reference/spr_edit.h"
#include "reference/spr_select.h"
#include "reference_fixture.h"

namespace zemdesk::reference {
namespace {

// Keeps the edited table as a member, so that a test can still ask its dataset for its state after
// the window has closed and Edit has returned.
class SprEditTest : public ReferenceTest {
 protected:
  // Opens the editor on the table's row of the ID (a new row when none is given).
  int32_t Edit(const std::string& table, std::optional<int> id, int32_t progId = 1, int32_t winScale = 100) {
    // A new table object is opened on every call, so a loop that edits several rows or tables
    // starts each time from what the database holds, not from the previous case's dataset.
    tab = std::make_unique<db::TTable>(spr, table);
    tab->Open();
    if (id) {
      // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
      // function that returns a number.
      EXPECT_TRUE(tab->Locate("ID", *id));
    }
    // The first spr is the database of the list itself, the second that of the reference books.
    // They are the same here; a test that needs them apart calls EditSprRecord directly. The flag
    // is true for changing the row the table stands on and false for a new row.
    return EditSprRecord(nullptr, nullptr, progId, spr, spr, table, *tab, id.has_value(), winScale);
  }

  static void Set(QDialog& form, const std::string& control, const std::string& value) {
    ui::SetControlValue(form, control, value);
  }

  // Visibility is asked relative to the form, so a control hidden by itself or by a hidden parent
  // counts as not shown whether or not the form is on the screen. The name must belong to an
  // existing control, as the pointer is used at once.
  static bool Shown(QDialog& form, const char* control) {
    return form.findChild<QWidget*>(control)->isVisibleTo(&form);
  }

  // A value as the column of row 1 holds it: quoted text, a bare number, or NULL.
  std::string Stored(const std::string& table, const std::string& column) {
    // Quoting keeps apart values that would otherwise read alike: an empty text comes back as ''
    // and a missing value as NULL, the text '2' with its quotes and the number 2 without them.
    return Column("Select Quote(" + column + ") As R From " + table + " Where ID = 1", "R");
  }

  // Every column of row 1 as "name=value", NULL marked.
  std::string Row(const std::string& table) {
    // A missing value is written without quotes and a present one with them, so a column that went
    // from an empty text to NULL, or back, changes the string. Tests compare the string taken
    // before an edit with the one taken after it.
    db::TQuery q(spr);
    q.SetSQL("Select * From " + table + " Where ID = 1");
    q.Open();
    std::string row;
    for (int i = 0; i < q.FieldCount(); ++i) {
      const db::TField f = q.Field(i);
      row += f.FieldName() + "=" + (f.IsNull() ? "NULL" : "'" + f.AsString() + "'") + ";";
    }
    return row;
  }

  // Changes a control as the user would: a date edit takes a date ("" empties it with its
  // button), every other control its value as the dialog hooks give it.
  static void Change(QDialog& form, const std::string& control, const std::string& value) {
    // A null result covers both a control of another kind and a name that was not found; both go
    // on to SetControlValue.
    auto* date = dynamic_cast<ui::TDateEdit*>(form.findChild<QWidget*>(QString::fromStdString(control)));
    if (!date) return ui::SetControlValue(form, control, value);
    if (value.empty()) return date->ClearButton()->click();
    // The day comes first: "05.03.2024" is the fifth of March, which the tests then expect in the
    // column as '2024-03-05'.
    date->Edit()->setDate(QDate::fromString(QString::fromStdString(value), "dd.MM.yyyy"));
  }

  // The next file dialog picks the file.
  void PickNextFile(const std::string& file) {
    // The name is captured by value because the function runs later, when the file dialog opens
    // and this method has already returned. So this must be called before the load method that
    // opens the dialog.
    answers.Next([file](QDialog& dialog) {
      auto& od = dynamic_cast<QFileDialog&>(dialog);
      od.selectFile(QString::fromStdString(file));
      // QFileDialog declares accept as protected, while in QDialog it is public. The call through
      // the base is still virtual, so the file dialog's own handling runs.
      static_cast<QDialog&>(od).accept();
    });
  }

  // The lists the panels fill their combo boxes from, and the project's own lists the editor
  // serves, made in the reference books for the tests.
  void AddLists() {
    // The two lists are emptied first, so that the combo boxes offer exactly the rows inserted
    // below. The tables created further down have no "If Not Exists", so a test calls this once,
    // before its first edit.
    Exec("Delete From dAllDocuments_03");
    Exec("Delete From dCategoryOKN_01");
    Exec("Insert Into dAllDocuments_03 (ID, Content) Values ('558101010000', 'Межевой план'), "
         "('558219010000', 'Свидетельство')");
    Exec("Insert Into dCategoryOKN_01 (ID, Content) Values ('1', 'федерального значения'), "
         "('2', 'регионального значения')");
    Exec("Insert Into CoordSystems (ID, SRF, Content) Values ('50.1', '50', 'МСК-50 зона 1')");
    // Two of the project's lists of documents: the map-plan's, and the attachments'.
    for (const char* table : {"Перечень_документов_картаплан", "Приложения"}) {
      // The XML flag defaults to -1, the value a ticked box is stored as. A test that wants to see
      // the tick written therefore has to start from a row with 0.
      Exec(std::string("Create Table ") + table + " (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nn INTEGER, "
           "Тип VARCHAR(12), Наименование TEXT, Серия VARCHAR(45), Номер VARCHAR(45), Дата_выдачи DATETIME, "
           "Автор VARCHAR(255), Включать_в_XML BOOLEAN DEFAULT -1, Масштаб_карты VARCHAR(20), "
           "Дата_создания_карты DATETIME, Дата_обновления_карты DATETIME, Изображение BLOB, "
           "Изображение_тип VARCHAR(10), Изображение_название VARCHAR(255), Изображение_подпись BLOB, "
           "Дата_публикации DATETIME, Публикация VARCHAR(255))");
    }
    Exec("Create Table Culturals (ID INTEGER PRIMARY KEY AUTOINCREMENT, CulturalName TEXT, "
         "CadastralNumber VARCHAR(40), Category VARCHAR(12))");
  }

  // Null until Edit, or the test itself, creates the table.
  std::unique_ptr<db::TTable> tab;
};

// The name is left untouched in the window, so it can only come from the chosen kind. The number
// follows the highest one in the table: rows with 4 and 9 give 10.
TEST_F(SprEditTest, ANewDocumentWithoutANameGetsItsKindsNameAndTheNextNumber) {
  Exec("Delete From dAllDocuments_03");
  Exec("Insert Into dAllDocuments_03 (ID, Content) Values ('558101010000', 'Межевой план'), "
       "('558219010000', 'Свидетельство')");
  Exec("Insert Into Перечень_документов (Наименование, Nn) Values ('Первый', 4), ('Второй', 9)");
  QString caption;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    caption = form.windowTitle();
    EXPECT_EQ(form.ShownPanel()->objectName().toStdString(), "pnDocs");
    EXPECT_EQ(form.height(), 495);
    EXPECT_TRUE(Shown(form, "Публикация"));
    EXPECT_FALSE(Shown(form, "cbInXml"));
    Set(form, "cbDocKind", "Свидетельство");
    Set(form, "Серия", "50 АБ");
    ui::SaveFormPicture(form, zdtest::PicturePath("spr_edit_documents.png"));
    // OK as a host answers it: the editor saves the row as its button does.
    ui::PressButton(form, true);
  });
  EXPECT_EQ(Edit("Перечень_документов", std::nullopt), -1);
  EXPECT_EQ(caption.toStdString(), "Создание");
  // Joining with || gives NULL as soon as one part is NULL, so a single comparison also proves
  // that none of the four columns was left empty. The condition on Nn picks out the new row, as
  // the two older ones stop at 9.
  EXPECT_EQ(Column("Select Тип || '/' || Наименование || '/' || Серия || '/' || Nn As R From Перечень_документов "
                   "Where Nn > 9",
                   "R"),
            "558219010000/Свидетельство/50 АБ/10");
  EXPECT_EQ(tab->State(), db::TDataSetState::dsBrowse);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Changes one control per window, saves, and compares one column. The rows inserted first hold
// other values than the ones expected later, for example 0 in the XML flag where -1 must appear,
// so that a control that writes nothing is noticed.
TEST_F(SprEditTest, EachKindOfControlWritesItsColumnAsTheUserChangesIt) {
  AddLists();
  Exec("Insert Into Субъекты_права (ID, Субъект, Реквизиты) Values (1, 'Прежний', 'Прежние')");
  Exec("Insert Into Перечень_документов (ID, Тип, Наименование, Дата_выдачи, Nn) "
       "Values (1, '558101010000', 'Документ', '2020-01-02', 1)");
  Exec("Insert Into Перечень_документов_картаплан (ID, Наименование, Включать_в_XML, Nn) Values (1, 'Карта', 0, 1)");
  Exec("Insert Into Culturals (ID, CulturalName, Category) Values (1, 'Усадьба', '1')");
  Exec("Insert Into Геопункты (ID, Тип, Название, Состояние_наружное_знака, Состояние_центра_знака, Nn) "
       "Values (1, 1, 'Пункт', 'сохранился', 'утрачен', 1)");
  Exec("Insert Into Заказчики (ID, Тип_заказчика, Nn) Values (1, 0, 1)");
  struct TCase {
    std::string table, control, value, column, stored;
  };
  // The cases share row 1 of their table and run in order, so a clearing case finds the value
  // written before it: the subject goes from 'Прежний' to 'Новый' and then to NULL. Only the first
  // entry names TCase, since the type of a braced list in a range loop is deduced from it; the
  // others follow without it.
  for (const TCase& c : {
           TCase{"Субъекты_права", "edSubjName", "Новый", "Субъект", "'Новый'"},
           {"Субъекты_права", "Реквизиты", "Свидетельство от 1 мая", "Реквизиты", "'Свидетельство от 1 мая'"},
           // A cleared text leaves the column without a value.
           {"Субъекты_права", "edSubjName", "", "Субъект", "NULL"},
           {"Субъекты_права", "Реквизиты", "", "Реквизиты", "NULL"},
           {"Перечень_документов", "Дата_выдачи", "05.03.2024", "Дата_выдачи", "'2024-03-05'"},
           {"Перечень_документов", "Дата_выдачи", "", "Дата_выдачи", "NULL"},
           {"Перечень_документов", "cbDocKind", "Свидетельство", "Тип", "'558219010000'"},
           {"Перечень_документов_картаплан", "cbInXml", "1", "Включать_в_XML", "-1"},
           {"Culturals", "cbCultCategory", "регионального значения", "Category", "'2'"},
           // The mark states keep the text of their item; none chosen is an empty text.
           {"Геопункты", "Состояние_наружное_знака", "утрачен", "Состояние_наружное_знака", "'утрачен'"},
           {"Геопункты", "Состояние_центра_знака", "-1", "Состояние_центра_знака", "''"},
           {"Геопункты", "cbGeoNet", "Пункт съемочного обоснования", "Тип", "2"},
           {"Геопункты", "cbGeoName", "Своя сеть", "Наименование_сети", "'Своя сеть'"},
           {"Геопункты", "cbGeoMZ", "деревянный столб", "Тип_МЗ", "'деревянный столб'"},
           {"Геопункты", "cbGeoCS", "МСК-50 зона 1", "CsCode", "'50.1'"},
           {"Заказчики", "cbCustMPType", "Юридическое лицо", "Тип_заказчика", "1"},
       }) {
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      Change(form, c.control, c.value);
      form.bbOkClick();
    });
    EXPECT_EQ(Edit(c.table, 1), -1) << c.control;
    EXPECT_EQ(Stored(c.table, c.column), c.stored) << c.control << " <- " << c.value;
    EXPECT_TRUE(boxes.Boxes().empty()) << c.control;
  }
}

// The controls `accepted` that a panel shows beside the caption, left to right: on the caption's
// line, or the one under a caption that heads the panel's only control.
std::vector<QWidget*> ControlsBeside(QWidget& panel, const QLabel& caption, QWidget& form,
                                     const std::function<bool(QWidget*)>& accepted) {
  // With a caption at height 100 and boxes at the same height at x 300 and 180, the result is the
  // box at 180, then the one at 300. A control lower down is returned only when nothing accepted
  // stands at exactly the caption's height.
  std::vector<QWidget*> controls;
  QWidget* below = nullptr;
  // Only direct children are looked at, so the inner parts of a compound control, such as the line
  // edit inside an editable combo box, are not taken for controls of the panel.
  for (QWidget* w : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!w->isVisibleTo(&form) || !accepted(w)) continue;
    if (w->y() == caption.y()) controls.push_back(w);
    // Remembers the nearest control under the caption. Of two at the same height the first one
    // found stays, because the comparison is strict.
    if (w->y() > caption.y() && (!below || w->y() < below->y())) below = w;
  }
  if (controls.empty() && below) controls.push_back(below);
  // findChildren does not go by position on the panel, while the callers match the result with
  // column names listed from left to right.
  std::sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  return controls;
}

// An editable combo box is no text box here: it contains a line edit but does not derive from one.
bool IsTextBox(QWidget* w) { return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); }

// The shown caption of the panel that reads `text`, or null.
const QLabel* ShownCaption(QWidget& panel, const QString& text, QWidget& form) {
  // Hidden captions have to be skipped because one panel serves several kinds of row, as the
  // customer's does, and shows only the fields of the current kind. The text must match in full;
  // if several shown labels match, the last one found is returned.
  const QLabel* caption = nullptr;
  for (QLabel* label : panel.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (label->text() == text && label->isVisibleTo(&form)) caption = label;
  }
  return caption;
}

// Every text box of every panel, found by the caption it stands beside and its place in the row,
// writes the column that caption names: a box bound to a neighbour's column is caught.
TEST_F(SprEditTest, EveryTextBoxWritesTheColumnItsCaptionNames) {
  AddLists();
  struct TRow {
    const char* caption;
    std::vector<std::string> columns;  // the row's boxes, left to right
  };
  // The customer's panel is described once per kind. Kinds 1 and 2 show the same fields, and kind
  // 3 adds the country to them, so its list starts as a copy.
  const std::vector<TRow> person = {{"ФИО заказчика", {"Заказчик_фамилия", "Заказчик_имя", "Заказчик_отчество"}},
                                    {"СНИЛС", {"Заказчик_СНИЛС"}},
                                    {"ИНН/ОГРНИП", {"Заказчик_ИННИП", "Заказчик_ОГРНИП"}}};
  std::vector<TRow> organisation = {{"Название организации", {"Заказчик_организация"}},
                                    {"ОГРН / ИНН", {"Заказчик_ОГРН", "Заказчик_ИНН"}},
                                    {"ФИО представителя", {"Агент_фамилия", "Агент_имя", "Агент_отчество"}},
                                    {"Должность представит.", {"Агент_должность"}}};
  std::vector<TRow> foreign = organisation;
  foreign.push_back({"Страна регистрации", {"Заказчик_страна"}});
  const std::vector<TRow> documents = {{"Наименование документа", {"Наименование"}},
                                       {"Серия", {"Серия"}},
                                       {"Номер", {"Номер"}},
                                       {"Организация, выдавшая документ. Автор документа", {"Автор"}},
                                       {"Масштаб", {"Масштаб_карты"}}};
  std::vector<TRow> published = documents;
  published.push_back({"Сведения об официальной публикации", {"Публикация"}});
  // One entry is one window to open. The same table may come several times with a different
  // starting row, because the kind stored in the row decides which captions are shown.
  const struct {
    const char* table;
    const char* row;  // the edited row's columns besides its ID
    std::vector<TRow> rows;
  } panels[] = {
      {"Кадастровые_инженеры", "",
       {{"Фамилия", {"КИ_Фамилия"}}, {"Имя", {"КИ_Имя"}}, {"Отчество", {"КИ_Отчество"}}, {"СНИЛС", {"КИ_СНИЛС"}},
        {"ОГРНИП", {"КИ_ОГРНИП"}}, {"Номер члена СРО", {"КИ_СРО_Номер"}}, {"Наименование СРО", {"КИ_СРО"}},
        {"Контактный телефон", {"КИ_Телефон"}}, {"Почтовый адрес", {"КИ_Адрес"}}, {"Адрес электр. почты", {"КИ_EMail"}},
        {"Сокр. название ЮЛ", {"КИ_Организация"}}, {"Адрес ЮЛ", {"КИ_Организация_Адрес"}},
        {"№ квал.ат. (устар.)", {"КИ_Номер"}}, {"ИНН (устар.)", {"КИ_ИНН"}},
        {"N регистр. (устар.)", {"КИ_Номер_регистрации"}}}},
      {"Заказчики", ", Тип_заказчика = 0", person},
      {"Заказчики", ", Тип_заказчика = 1", organisation},
      {"Заказчики", ", Тип_заказчика = 2", organisation},
      {"Заказчики", ", Тип_заказчика = 3", foreign},
      {"Средства_измерения", "",
       {{"Наименование прибора", {"Наименование"}}, {"Заводской или серийный номер", {"Сертификат"}},
        {"Реквизиты св-ва о поверке прибора", {"Свидетельство"}}, {"Срок действия (xml 06)", {"Регистрация_срок_действия"}}}},
      {"Геопункты", ", Тип = 0",
       {{"Наименование знака", {"Название"}}, {"Класс сети", {"Класс_сети"}}, {"Геодезич. координаты (X, Y)", {"X", "Y"}}}},
      {"Организации", "",
       {{"Организация", {"Организация"}}, {"ИНН", {"ИНН"}}, {"КПП", {"КПП"}}, {"ОГРН", {"ОГРН"}},
        {"Телефон", {"Телефон"}}, {"Адрес", {"Адрес"}}, {"e-mail", {"EMail"}}, {"Страна регистрации", {"Страна"}},
        {"ФИО", {"Фамилия", "Имя", "Отчество"}}, {"Должность", {"Должность"}}, {"Подпись", {"Подпись"}}}},
      {"dCadastralContents", "", {{"Описание кадастровых работ", {"Content"}}}},
      {"Заключения_КИ", "", {{"Заключение кадастрового инженера", {"Заключение_КИ"}}}},
      {"Перечень_документов", "", published},
      {"Перечень_документов_картаплан", "", documents},
      {"Приложения", "", published},
      {"Субъекты_права", "",
       {{"Субъект права", {"Субъект"}}, {"Реквизиты", {"Реквизиты"}}, {"Сведения о правах", {"Сведения_о_правах"}}}},
      {"Виды_обременений_док", "", {{"Описание вида обременения по документам", {"Наименование"}}}},
      {"Размеры_листов", "",
       {{"Название формата листа", {"Наименование"}}, {"Ширина, см", {"Ширина"}}, {"Высота, см", {"Высота"}}}},
      {"Culturals", "", {{"Наименование", {"CulturalName"}}, {"Кадастровый номер", {"CadastralNumber"}}}},
  };
  for (const auto& p : panels) {
    SCOPED_TRACE(std::string(p.table) + p.row);
    // Emptying the table lets every entry use ID 1, even where several entries share a table.
    Exec(std::string("Delete From ") + p.table);
    Exec(std::string("Insert Into ") + p.table + " (ID) Values (1)");
    // The extra text begins with a comma so that it continues the Set list: ", Тип_заказчика = 1"
    // gives "Set ID = 1, Тип_заказчика = 1". Setting the ID to its own value changes nothing and
    // only gives the list a first item.
    if (*p.row) Exec(std::string("Update ") + p.table + " Set ID = 1" + p.row);
    // Filled while the window is open and read after it has saved, so it has to live outside the
    // lambda.
    std::vector<std::pair<std::string, std::string>> typed;  // column, value
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      QWidget& panel = *form.ShownPanel();
      // Counts the boxes reached through captions, and inside this lambda hides the fixture's
      // recorder of the same name.
      size_t boxes = 0;
      for (const TRow& row : p.rows) {
        SCOPED_TRACE(row.caption);
        const QLabel* caption = ShownCaption(panel, row.caption, form);
        // A failed ASSERT here leaves only the lambda, not the test, and so the window's button is
        // not pressed.
        ASSERT_NE(caption, nullptr);
        const std::vector<QWidget*> beside = ControlsBeside(panel, *caption, form, IsTextBox);
        ASSERT_EQ(beside.size(), row.columns.size());
        // The value is taken from the number of pairs collected so far: the first box gets 101,
        // the second 102, going on across rows. As no two boxes of a window share a value, two
        // swapped columns cannot pass unnoticed.
        for (size_t i = 0; i < beside.size(); ++i) {
          // Numbers, which every column takes, each its own.
          const std::string value = std::to_string(101 + typed.size());
          ui::SetControlValue(panel, beside[i]->objectName().toStdString(), value);
          typed.emplace_back(row.columns[i], value);
        }
        boxes += beside.size();
      }
      size_t shown = 0;
      // Counts the shown text boxes without regard to captions. Equality with the first count
      // means that a box added to a panel must also be added to the table above, or the test
      // fails.
      for (QWidget* w : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        shown += w->isVisibleTo(&form) && IsTextBox(w);
      }
      EXPECT_EQ(boxes, shown) << "a text box the table does not name";
      ui::PressButton(form, true);
    });
    ASSERT_EQ(Edit(p.table, 1), -1);
    for (const auto& [column, value] : typed) {
      // Adding 0 turns digits stored as text into a number, so the check does not depend on
      // whether the column holds text.
      EXPECT_EQ(Column(std::string("Select ") + column + " + 0 As R From " + p.table + " Where ID = 1", "R"), value)
          << column;
    }
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Every date box and list of the panels, found by its caption, writes the column that caption
// names: a date or a state bound to its neighbour's column is caught.
TEST_F(SprEditTest, EveryDateBoxAndListWritesTheColumnItsCaptionNames) {
  AddLists();
  // The last field is the value as Stored returns it, quotes included, so a number such as the
  // network kind 2 is written without them.
  struct TRow {
    const char *caption, *value, *column, *stored;
  };
  const struct {
    const char* table;
    std::vector<TRow> rows;
  } panels[] = {
      {"Кадастровые_инженеры", {{"Дата рег. в СРО", "05.03.2024", "КИ_СРО_Дата", "'2024-03-05'"}}},
      {"Перечень_документов",
       {{"Дата выдачи", "01.02.2021", "Дата_выдачи", "'2021-02-01'"},
        {"Дата публикации", "02.03.2021", "Дата_публикации", "'2021-03-02'"},
        {"Дата создания", "03.04.2021", "Дата_создания_карты", "'2021-04-03'"},
        {"Дата послед. обновления", "04.05.2021", "Дата_обновления_карты", "'2021-05-04'"},
        {"Тип Документа", "Свидетельство", "Тип", "'558219010000'"}}},
      {"Геопункты",
       {{"Тип сети", "Пункт съемочного обоснования", "Тип", "2"},
        {"Наименование сети", "Своя сеть", "Наименование_сети", "'Своя сеть'"},
        {"Наружное состояние знака", "разрушен (поврежден)", "Состояние_наружное_знака", "'разрушен (поврежден)'"},
        {"Состояние центра знака", "утрачен", "Состояние_центра_знака", "'утрачен'"},
        {"Состояние марки знака", "отсутствует", "Состояние_марки_знака", "'отсутствует'"},
        {"Система координат", "МСК-50 зона 1", "Система_координат", "'МСК-50 зона 1'"},
        {"Тип знака", "марка, штырь, болт", "Тип_МЗ", "'марка, штырь, болт'"}}},
      {"Culturals",
       {{"Категория историко-культурного значения объектов культурного наследия", "федерального значения", "Category",
         "'1'"}}},
  };
  // The rows of a panel are changed one after another in a single window and saved together. A
  // control that overwrote a neighbour's column would therefore spoil that neighbour's expected
  // value.
  for (const auto& p : panels) {
    SCOPED_TRACE(p.table);
    Exec(std::string("Delete From ") + p.table);
    Exec(std::string("Insert Into ") + p.table + " (ID) Values (1)");
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      QWidget& panel = *form.ShownPanel();
      for (const TRow& row : p.rows) {
        SCOPED_TRACE(row.caption);
        const QLabel* caption = ShownCaption(panel, row.caption, form);
        ASSERT_NE(caption, nullptr);
        // Buttons may stand on the same line as a list, like the one that opens the full list of
        // kinds, and a label may stand there too. With both left out exactly one control must
        // remain, which the next check demands.
        const std::vector<QWidget*> beside = ControlsBeside(panel, *caption, form, [](QWidget* w) {
          return !qobject_cast<QLabel*>(w) && !qobject_cast<QToolButton*>(w);
        });
        ASSERT_EQ(beside.size(), 1u);
        Change(form, beside[0]->objectName().toStdString(), row.value);
      }
      form.bbOkClick();
    });
    ASSERT_EQ(Edit(p.table, 1), -1);
    for (const TRow& row : p.rows) EXPECT_EQ(Stored(p.table, row.column), row.stored) << row.caption;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Controls are filled from the row when the window opens, and this filling must not count as a
// change. The whole row is compared, so a column normalised on the way through the window would
// show up.
TEST_F(SprEditTest, SavingARowUnchangedKeepsEveryColumnWhateverTheListsHold) {
  AddLists();
  // Texts the lists do not hold, a code the coordinate system's list would give otherwise, and a
  // document name other than its kind's.
  Exec("Insert Into Геопункты (ID, Тип, Наименование_сети, Класс_сети, Название, Тип_МЗ, X, Y, "
       "Состояние_наружное_знака, Состояние_центра_знака, Состояние_марки_знака, Состояние_дата, Nn, "
       "Система_координат, CsCode) Values (1, 2, 'Своя сеть', '1', 'Пункт', 'бетонный пилон', 1.5, 2.25, "
       "'сохранился', 'не осматривался', Null, '2021-06-01', 5, 'МСК-50 зона 1', '77.7')");
  Exec("Insert Into Перечень_документов (ID, Тип, Наименование, Серия, Дата_выдачи, Включать_в_XML, Nn) "
       "Values (1, '558219010000', 'Свидетельство о праве', '50 АБ', '2020-01-02', 0, 3)");
  Exec("Insert Into Culturals (ID, CulturalName, Category) Values (1, 'Усадьба', '2')");
  // The country is an empty text and not NULL on purpose. Clearing a text box by hand stores NULL,
  // so writing an untouched box back would turn this '' into NULL and change the row.
  Exec("Insert Into Заказчики (ID, Тип_заказчика, Заказчик_организация, Заказчик_страна, Nn) "
       "Values (1, 2, 'Администрация', '', 4)");
  Exec("Insert Into Кадастровые_инженеры (ID, КИ_Фамилия, КИ_СРО_Дата, КИ_СРО) Values (1, 'Иванов', '2019-02-03', '')");
  for (const std::string table :
       {"Геопункты", "Перечень_документов", "Culturals", "Заказчики", "Кадастровые_инженеры"}) {
    // Taken before the window opens; the rows already carry an Nn where one is inserted, so no new
    // number is due for them.
    const std::string before = Row(table);
    Answer<TfmSprEdit>([](TfmSprEdit& form) { form.bbOkClick(); });
    EXPECT_EQ(Edit(table, 1), -1) << table;
    EXPECT_EQ(Row(table), before);
    EXPECT_TRUE(boxes.Boxes().empty()) << table;
  }
}

TEST_F(SprEditTest, AClosedWindowWritesNothingMore) {
  Exec("Insert Into Субъекты_права (ID, Субъект) Values (1, 'Прежний')");
  Exec("Insert Into Геопункты (ID, Тип, Название, Система_координат, Nn) Values (1, 1, 'Пункт', 'Местная', 1)");
  struct TCase {
    std::string table;
    bool isNew, ok;
    std::string control, value;
  };
  for (const TCase& c : {TCase{"Субъекты_права", false, true, "edSubjName", "После"},
                         {"Субъекты_права", false, false, "edSubjName", "После"},
                         {"Субъекты_права", true, false, "Реквизиты", "После"},
                         {"Геопункты", false, true, "cbGeoCS", "Другая"},
                         {"Геопункты", false, false, "Состояние_центра_знака", "утрачен"}}) {
    const std::string before = Row(c.table);
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      if (c.ok) {
        form.bbOkClick();
      } else {
        form.bbCancelClick();
      }
      // The change comes after the OK or Cancel handler has run but while the form object still
      // exists. The row was saved or given up by then, and a handler that still wrote would touch
      // a dataset no longer being edited.
      Change(form, c.control, c.value);
    });
    // The value is spelled as an optional because nullopt and a plain 1 have no common type for
    // the conditional operator.
    EXPECT_EQ(Edit(c.table, c.isNew ? std::nullopt : std::optional<int>(1)), c.ok ? -1 : 0) << c.control;
    // A write would have put the dataset's row back into edit state.
    EXPECT_EQ(tab->State(), db::TDataSetState::dsBrowse) << c.control;
    // Reads row 1 even in the case that opens a new row; there the state check above is the one
    // that would notice a late write.
    EXPECT_EQ(Row(c.table), before) << c.control;
  }
}

TEST_F(SprEditTest, OnlyTheShownPanelWritesItsColumns) {
  // A table that has no panel but does have a column of the same name as one the document panel
  // writes. It covers the case where no panel at all is shown.
  Exec("Create Table Свой_список (ID INTEGER PRIMARY KEY AUTOINCREMENT, Наименование TEXT, Nn INTEGER)");
  Exec("Insert Into Свой_список (ID, Наименование, Nn) Values (1, 'Своё', 1)");
  Exec("Insert Into Перечень_документов (ID, Наименование, Nn) Values (1, 'Документ', 1)");
  struct TCase {
    std::string table, control;
  };
  // Each control writes Наименование when its own panel is shown.
  for (const TCase& c : {TCase{"Перечень_документов", "edEncDoc"},
                         {"Перечень_документов", "edPaperName"},
                         {"Свой_список", "edDocsName"}}) {
    const std::string before = Row(c.table);
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      // Controls are looked up in the whole form, so those of hidden panels can be reached and
      // changed too. Such a change must not get into the column of the same name in the current
      // table.
      Change(form, c.control, "Чужое");
      form.bbOkClick();
    });
    EXPECT_EQ(Edit(c.table, 1), -1);
    EXPECT_EQ(Row(c.table), before) << c.control;
    EXPECT_TRUE(boxes.Boxes().empty()) << c.control;
  }
}

TEST_F(SprEditTest, AnOrderNumberIsGivenOnlyWhenTheRowHasNone) {
  Exec("Insert Into Средства_измерения (ID, Наименование, Nn) Values (1, 'Семь', 7), (2, 'Ноль', 0), "
       "(3, 'Пусто', Null), (4, 'Минус', -3)");
  struct TCase {
    int id;
    std::string nn;
  };
  // The order of the cases matters, as each save raises the highest number. Row 1 keeps 7; row 2
  // has 0, which counts as none, and gets 7 + 1 = 8; row 3 has NULL and gets 8 + 1 = 9. Row 4
  // keeps -3, since a negative number is still a number.
  for (const TCase& c : {TCase{1, "7"}, {2, "8"}, {3, "9"}, {4, "-3"}}) {
    Answer<TfmSprEdit>([](TfmSprEdit& form) { form.bbOkClick(); });
    EXPECT_EQ(Edit("Средства_измерения", c.id), -1);
    EXPECT_EQ(Column("Select Nn From Средства_измерения Where ID = " + std::to_string(c.id), "Nn"), c.nn) << c.id;
  }
}

TEST_F(SprEditTest, AStandardTextTakesTheProgramKindOfTheWindow) {
  Answer<TfmSprEdit>([](TfmSprEdit& form) {
    Set(form, "mmCause", "Вынос границ");
    form.bbOkClick();
  });
  EXPECT_EQ(Edit("dCadastralContents", std::nullopt, 2), -1);
  // Column joins the values of several rows with a bar, so the exact match also means that this is
  // the only row of kind 2.
  EXPECT_EQ(Column("Select Kind || ':' || Content As R From dCadastralContents Where Kind = 2", "R"), "2:Вынос границ");
}

TEST_F(SprEditTest, TheCustomerKindDecidesWhichFieldsAreShownAndIsStored) {
  Exec("Insert Into Заказчики (ID, Тип_заказчика, Заказчик_фамилия) Values (1, 0, 'Сидоров')");
  // Visibility is recorded inside the window, before and after the kind is changed, and compared
  // later. This shows that the fields switch as soon as the kind is chosen, without saving or
  // reopening.
  std::vector<bool> before, after;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    for (const char* c : {"Заказчик_фамилия", "Заказчик_организация", "Заказчик_страна"}) before.push_back(Shown(form, c));
    Set(form, "cbCustMPType", "Иностранное юридическое лицо");
    for (const char* c : {"Заказчик_фамилия", "Заказчик_организация", "Заказчик_страна"}) after.push_back(Shown(form, c));
    Set(form, "Заказчик_организация", "Foreign Ltd");
    Set(form, "Заказчик_страна", "Кипр");
    ui::SaveFormPicture(form, zdtest::PicturePath("spr_edit_customer.png"));
    form.bbOkClick();
  });
  EXPECT_EQ(Edit("Заказчики", 1), -1);
  EXPECT_EQ(before, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(after, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Column("Select Тип_заказчика || '/' || Заказчик_организация || '/' || Заказчик_страна As R From Заказчики",
                   "R"),
            "3/Foreign Ltd/Кипр");
}

// A new customer saved as shown is a person; a new geodetic point is of the state network.
TEST_F(SprEditTest, ANewRowSavedAsShownTakesItsPanelsKind) {
  // Reading the column through Quote matters here: a kind that was never written would come back
  // as NULL, while the default shown in the window must be stored as the number 0.
  for (const auto& [table, column] : {std::pair{"Заказчики", "Тип_заказчика"}, {"Геопункты", "Тип"}}) {
    Exec(std::string("Delete From ") + table);
    Answer<TfmSprEdit>([](TfmSprEdit& form) { form.bbOkClick(); });
    EXPECT_EQ(Edit(table, std::nullopt), -1) << table;
    EXPECT_EQ(Column(std::string("Select Quote(") + column + ") As R From " + table, "R"), "0") << table;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
}

// The list's own database gives the coordinate systems, their codes and the next number; the
// reference books give the network kinds.
TEST_F(SprEditTest, AProjectsPointTakesItsSystemsAndNumberFromTheProjectAndItsKindsFromTheBooks) {
  zdtest::TTempFolder projectFolder;
  zdtest::CopyProgramFile("Справочники.mdb", projectFolder.Path());
  const auto project = std::make_shared<db::TConnection>("Data Source=" + projectFolder.Path() + "Справочники.mdb");
  // The network kinds are removed from the project's copy, so a list filled from the wrong
  // database would be empty and the count below would differ.
  zdtest::ExecSql(project, "Delete From dGeoNets");
  zdtest::ExecSql(project, "Delete From CoordSystems");
  zdtest::ExecSql(project, "Insert Into CoordSystems (ID, SRF, Content) Values ('50.1', '50', 'МСК-50 зона 1')");
  zdtest::ExecSql(project, "Insert Into Геопункты (Название, Nn) Values ('Первый', 40)");
  // The books hold the same system name under another code, and a higher order number in their own
  // points. Taking either from the books would give 77.7 or 91 in place of 50.1 and 41.
  Exec("Insert Into CoordSystems (ID, SRF, Content) Values ('77.7', '77', 'МСК-50 зона 1'), ('77.8', '77', 'МСК-77')");
  Exec("Insert Into Геопункты (Название, Nn) Values ('Чужой', 90)");
  QStringList systems;
  int kinds = 0;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    auto* system = form.findChild<QComboBox*>("cbGeoCS");
    for (int i = 0; i < system->count(); ++i) systems << system->itemText(i);
    kinds = form.findChild<QComboBox*>("cbGeoNet")->count();
    Set(form, "Название", "Второй");
    Set(form, "cbGeoCS", "МСК-50 зона 1");
    form.bbOkClick();
  });
  db::TTable points(project, "Геопункты");
  points.Open();
  // Called directly because the two connections differ here, the project for the list and spr for
  // the books, while Edit passes spr for both.
  EXPECT_EQ(EditSprRecord(nullptr, nullptr, 1, project, spr, "Геопункты", points, false, 100), -1);
  EXPECT_EQ(systems.join("|").toStdString(), "МСК-50 зона 1");
  EXPECT_EQ(kinds, std::stoi(Column("Select Count(*) As R From dGeoNets", "R")));
  EXPECT_EQ(zdtest::JoinedColumn(project, "Select CsCode || '/' || Nn As R From Геопункты Where Название = 'Второй'",
                                 "R"),
            "50.1/41");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SprEditTest, AGeodeticPointsCoordinateSystemGivesItsCodeOrNone) {
  Exec("Insert Into CoordSystems (ID, SRF, Content) Values ('50.1', '50', 'МСК-50 зона 1')");
  struct TCase {
    std::string system;
    std::string code;
  };
  // The first name is in the list and brings its code along. The second is not, and is stored as
  // typed with no code.
  for (const TCase& c : {TCase{"МСК-50 зона 1", "50.1"}, {"Местная система", ""}}) {
    Exec("Delete From Геопункты");
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      Set(form, "Название", "Пункт 1");
      // Puts the text into the edit line as typing would, so it need not match an item of the
      // list.
      form.findChild<QComboBox*>("cbGeoCS")->setEditText(QString::fromStdString(c.system));
      Set(form, "cbGeoMZ", "железная труба");
      ui::SaveFormPicture(form, zdtest::PicturePath("spr_edit_geodetic_point.png"));
      form.bbOkClick();
    });
    EXPECT_EQ(Edit("Геопункты", std::nullopt), -1);
    // Nz is needed around the code because it may be missing, and one NULL would turn the whole
    // joined text into NULL.
    EXPECT_EQ(Column("Select Тип || '/' || Название || '/' || Система_координат || '/' || Nz(CsCode, '') || '/' || "
                     "Тип_МЗ As R From Геопункты",
                     "R"),
              "0/Пункт 1/" + c.system + "/" + c.code + "/железная труба");
  }
}

// A name of no file, for the image or the signature, is told in the library's box, which a run
// without a person answers; the row gets no file.
TEST_F(SprEditTest, ANameOfNoFileIsToldAndLeavesTheRowWithoutFiles) {
  Exec("Insert Into Перечень_документов (ID, Наименование) Values (1, 'Документ')");
  struct TCase {
    void (TfmSprEdit::*load)();
    std::string name;
  };
  const zdtest::TForeignBoxGuard guard;
  for (const TCase& c : {TCase{&TfmSprEdit::LoadImage, "нет.pdf"}, {&TfmSprEdit::LoadSignature, "нет.sig"}}) {
    SCOPED_TRACE(c.name);
    // The recorder gathers boxes over both cases, so each case checks for exactly one more than it
    // started with.
    const size_t before = boxes.Boxes().size();
    std::string labels;
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      // The answer for the file dialog is queued before the load method runs, since that method
      // opens the dialog and does not return until it is closed.
      answers.Next({{"fileNameEdit", folder / c.name}}, true);
      (form.*c.load)();
      for (const char* label : {"lbImageState", "lbImageName", "lbSignState"})
        labels += form.findChild<QLabel*>(label)->text().toStdString() + "/";
      form.bbOkClick();
    });
    EXPECT_EQ(Edit("Перечень_документов", 1), -1);
    // The two slashes in a row are the empty image name between the two state labels.
    EXPECT_EQ(labels, "отсутствует//отсутствует/");
    // Length is NULL only when the column holds nothing; an empty file would give 0, so the two
    // outcomes stay apart.
    EXPECT_EQ(Column("Select Coalesce(Изображение_тип, 'нет') || '/' || Coalesce(Length(Изображение), 'нет') || "
                     "'/' || Coalesce(Length(Изображение_подпись), 'нет') As R From Перечень_документов",
                     "R"),
              "нет/нет/нет");
    ASSERT_EQ(boxes.Boxes().size(), before + 1);
    EXPECT_EQ(boxes.Boxes().back().caption, "Ошибка");
    EXPECT_EQ(boxes.Boxes().back().text, zdtest::NoFileText(c.name));
  }
}

// The kind is the extension in capitals, cut to ten letters; the labels show it and the bare name.
TEST_F(SprEditTest, AnImageIsStoredWithItsKindInCapitalsAndItsBareName) {
  Exec("Insert Into Перечень_документов (ID, Наименование) Values (1, 'Документ')");
  struct TCase {
    std::string file, kind;
  };
  // The second extension has thirteen characters in capitals, DOCUMENT_SCAN, and keeps the first
  // ten, DOCUMENT_S. Both cases save to the same row, so the second also shows one image replacing
  // another.
  for (const TCase& c : {TCase{"Скан.PdF", "PDF"}, {"Скан.document_scan", "DOCUMENT_S"}}) {
    const std::string file = folder / c.file;
    zdtest::WriteAll(file, "%PDF-1.4 image");
    std::string labels;
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      PickNextFile(file);
      form.LoadImage();
      for (const char* label : {"lbImageState", "lbImageName", "lbSignState"})
        labels += form.findChild<QLabel*>(label)->text().toStdString() + "/";
      form.bbOkClick();
    });
    EXPECT_EQ(Edit("Перечень_документов", 1), -1);
    EXPECT_EQ(labels, c.kind + "/" + c.file + "/отсутствует/");
    // CStr reads the stored bytes as text, so the content itself is compared and not just its
    // length. The last part shows that loading an image brings no signature with it.
    EXPECT_EQ(Column("Select Изображение_тип || '/' || Изображение_название || '/' || CStr(Изображение) || '/' || "
                     "Coalesce(Length(Изображение_подпись), 'нет') As R From Перечень_документов",
                     "R"),
              c.kind + "/" + c.file + "/%PDF-1.4 image/нет");
  }
}

// The signature has a column of its own: loading and clearing it leave the image as it was, and its
// label shows it whether or not there is an image.
TEST_F(SprEditTest, ASignatureIsLoadedAndClearedApartFromTheImage) {
  // The image is two bytes long, which is the 2 expected in front of the slash after every step.
  Exec("Insert Into Перечень_документов (ID, Наименование, Изображение, Изображение_тип) "
       "Values (1, 'Документ', X'0102', 'PDF')");
  const std::string file = folder / "Подпись.sig";
  zdtest::WriteAll(file, "SIGNATURE");
  // A lambda because the same query is repeated after each step. The Case replaces a missing
  // signature with a word, as a NULL would swallow the image's length as well.
  const auto stored = [&] {
    return Column("Select Length(Изображение) || '/' || Case When Изображение_подпись Is Null Then 'нет' Else "
                  "CStr(Изображение_подпись) End As R From Перечень_документов",
                  "R");
  };
  // The steps build on each other: every one opens a new window on the row the previous one saved.
  // The refusal comes before the real clearing, so there is still a signature that could wrongly
  // be lost.
  enum TStep { stLoad, stClearAnsweredNo, stClear };
  const struct {
    TStep step;
    const char *labels, *stored;  // the signature's and the image's labels; the image's length, the signature
  } steps[] = {{stLoad, "ЭЦП/PDF", "2/SIGNATURE"},
               {stClearAnsweredNo, "ЭЦП/PDF", "2/SIGNATURE"},
               {stClear, "отсутствует/PDF", "2/нет"}};
  for (const auto& step : steps) {
    std::string labels;
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      if (step.step == stLoad) {
        PickNextFile(file);
        form.LoadSignature();
      } else if (step.step == stClearAnsweredNo) {
        // While this recorder lives it takes the question in place of the fixture's own and
        // answers No. It has to exist before ClearSignature asks, and it ends with this branch, so
        // the last step gets the usual answer again.
        zdtest::TMessageBoxRecorder no{ui::TModalResult::mrNo};
        form.ClearSignature();
      } else {
        form.ClearSignature();
      }
      labels = form.findChild<QLabel*>("lbSignState")->text().toStdString() + "/" +
               form.findChild<QLabel*>("lbImageState")->text().toStdString();
      form.bbOkClick();
    });
    EXPECT_EQ(Edit("Перечень_документов", 1), -1);
    EXPECT_EQ(labels, step.labels);
    EXPECT_EQ(stored(), step.stored);
  }
  // Two steps ask the question, but the refused one went to the local recorder, so the fixture's
  // holds a single box.
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить прикрепленное файл подписи?");
  // A signature without an image is shown as such.
  Exec("Insert Into Перечень_документов (ID, Наименование, Изображение_подпись) Values (2, 'Подписанный', X'01')");
  std::string labels;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    labels = form.findChild<QLabel*>("lbSignState")->text().toStdString() + "/" +
             form.findChild<QLabel*>("lbImageState")->text().toStdString();
    form.bbCancelClick();
  });
  EXPECT_EQ(Edit("Перечень_документов", 2), 0);
  EXPECT_EQ(labels, "ЭЦП/отсутствует");
}

// The button beside the kind stores the kind picked from the full list; the name stays the row's.
TEST_F(SprEditTest, TheKindPickedFromTheFullListIsStoredAsTheDocumentsKind) {
  AddLists();
  // Replaces a row of this ID if the table already has one. This table differs from
  // dAllDocuments_03, which AddLists fills and which only has the short list.
  Exec("Insert Or Replace Into dAllDocuments (ID, Content) Values ('558219010000', 'Свидетельство')");
  Exec("Insert Into Перечень_документов (ID, Тип, Наименование, Nn) Values (1, '558101010000', 'Свой документ', 1)");
  std::string shown;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    // Queued from inside the editor's own answer, and before the button is pressed, because the
    // press opens the selection window and waits for it.
    Answer<TfmSprSelect>([](TfmSprSelect& select) {
      ASSERT_TRUE(select.Query().Locate("ID", db::TValue(std::string("558219010000"))));
      select.OkButton().click();
    });
    ui::SetControlValue(form, "sbDocKind", "click");
    shown = form.findChild<QComboBox*>("cbDocKind")->currentText().toStdString();
    form.bbOkClick();
  });
  EXPECT_EQ(Edit("Перечень_документов", 1), -1);
  EXPECT_EQ(shown, "Свидетельство");
  // The name differs from that of either kind, so its survival shows that a name already given is
  // not replaced when the kind changes. A new document without a name does take it from its kind.
  EXPECT_EQ(Column("Select Тип || '/' || Наименование As R From Перечень_документов", "R"), "558219010000/Свой документ");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SprEditTest, CancellingLeavesTheStoredRowAsItWas) {
  Exec("Insert Into Перечень_документов (ID, Наименование, Изображение, Изображение_тип) "
       "Values (1, 'Документ', X'0102', 'PDF')");
  std::string stateAfterClear;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    Set(form, "edDocsName", "Изменённый");
    // Asks for confirmation and then updates the label at once, yet the stored image must stay
    // until OK is pressed. The checks below look at both sides: the label already says there is
    // none, while the row still has its two bytes.
    form.ClearImage();
    stateAfterClear = form.findChild<QLabel*>("lbImageState")->text().toStdString();
    form.bbCancelClick();
  });
  EXPECT_EQ(Edit("Перечень_документов", 1), 0);
  EXPECT_EQ(stateAfterClear, "отсутствует");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Вы действительно хотите удалить прикрепленное изображение документа?");
  EXPECT_EQ(Column("Select Наименование || '/' || Length(Изображение) As R From Перечень_документов", "R"),
            "Документ/2");
  EXPECT_EQ(tab->State(), db::TDataSetState::dsBrowse);
}

// With the flag set for changing a row and no row to stand on, the call has to return 0 before any
// window is made.
TEST_F(SprEditTest, ChangingAnEmptyListOpensNoWindow) {
  bool opened = false;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    opened = true;
    form.bbOkClick();
  });
  db::TTable empty(spr, "Субъекты_права");
  empty.Open();
  EXPECT_EQ(EditSprRecord(nullptr, nullptr, 1, spr, spr, "Субъекты_права", empty, true, 100), 0);
  EXPECT_FALSE(opened);
  // No window took the queued answer, so it is removed here; otherwise it would be left for the
  // next window of this kind.
  ui::ClearDialogAnswers();
}

// The window opens even so, with ShownPanel returning null, and OK still does the common part of
// the work: the new row gets 3 + 1 = 4.
TEST_F(SprEditTest, ATableWithoutAPanelIsStillNumberedAndSaved) {
  Exec("Create Table Свой_список (ID INTEGER PRIMARY KEY AUTOINCREMENT, Текст TEXT, Nn INTEGER)");
  Exec("Insert Into Свой_список (Текст, Nn) Values ('Первый', 3)");
  bool noPanel = false;
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    noPanel = form.ShownPanel() == nullptr;
    form.bbOkClick();
  });
  EXPECT_EQ(Edit("Свой_список", std::nullopt), -1);
  EXPECT_TRUE(noPanel);
  EXPECT_EQ(Column("Select Nn From Свой_список Order By ID", "Nn"), "3|4");
}

TEST_F(SprEditTest, ARowTheDatabaseRefusesIsReportedAndGivenUp) {
  Exec("Insert Into Субъекты_права (ID, Субъект) Values (1, 'Прежний')");
  Answer<TfmSprEdit>([&](TfmSprEdit& form) {
    Set(form, "edSubjName", "Новый");
    ui::SaveFormPicture(form, zdtest::PicturePath("spr_edit_subjects.png"));
    form.bbOkClick();
  });
  // The table is opened here and not through Edit, because the failing handler has to be attached
  // before the editor starts and Edit would replace the table with one of its own.
  tab = std::make_unique<db::TTable>(spr, "Субъекты_права");
  tab->Open();
  // Throws at the moment the row is posted, after the window's change has reached the dataset, as
  // a database refusing the write would.
  tab->BeforePost = [](db::TDataSet&) { throw db::TDbError("Запись заблокирована"); };
  EXPECT_EQ(EditSprRecord(nullptr, nullptr, 1, spr, spr, "Субъекты_права", *tab, true, 100), 0);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Ошибка");
  EXPECT_NE(boxes.Boxes()[0].text.find("Запись заблокирована"), std::string::npos);
  // The failed post must not leave the dataset in edit state, or the unsaved value would linger in
  // the caller's table.
  EXPECT_EQ(tab->State(), db::TDataSetState::dsBrowse);
  EXPECT_EQ(Column("Select Субъект From Субъекты_права", "Субъект"), "Прежний");
}

// Every table's panel, with the window's size and the first control focused. A scaled window's
// height is scaled and cut to whole pixels; its width is what its captions need in the scaled
// font (0 below).
TEST_F(SprEditTest, EachTablesPanelIsShownWithItsSizeAndFirstFocus) {
  AddLists();
  // The scale comes last with a default of 100, so only the enlarged cases have to give it.
  struct TCase {
    std::string table, panel;
    int width, height;
    std::string focus;
    int scale = 100;
  };
  // The scaled heights follow from the plain ones: 170 * 1.25 = 212.5 is cut to 212, and 400 *
  // 1.25 gives exactly 500.
  for (const TCase& c : {TCase{"Кадастровые_инженеры", "pnCI", 494, 460, "edCadF"},
                         {"Заказчики", "pnCustMP", 494, 260, "cbCustMPType"},
                         {"Средства_измерения", "pnDevices", 494, 240, "edDevicesName"},
                         {"Геопункты", "pnGeo", 494, 400, "cbGeoNet"},
                         {"Организации", "pnCust", 494, 400, "edCustOrg"},
                         {"dCadastralContents", "pnCause", 494, 220, "mmCause"},
                         {"Заключения_КИ", "pnCadRes", 494, 420, "mmCadRes"},
                         {"Перечень_документов_картаплан", "pnDocs", 494, 495, "edDocsName"},
                         {"Субъекты_права", "pnSubjects", 494, 230, "edSubjName"},
                         {"Виды_обременений_док", "pnEncDoc", 494, 200, "edEncDoc"},
                         {"Размеры_листов", "pnPapers", 294, 170, "edPaperName"},
                         {"Culturals", "pnCulturals", 500, 210, "edCultName"},
                         {"Размеры_листов", "pnPapers", 0, 212, "edPaperName", 125},
                         {"Геопункты", "pnGeo", 0, 500, "cbGeoNet", 125}}) {
    std::string panel, focus;
    QSize size;
    Answer<TfmSprEdit>([&](TfmSprEdit& form) {
      panel = form.ShownPanel()->objectName().toStdString();
      size = form.size();
      // If nothing has the focus the name stays empty, which fails the comparison below and avoids
      // using a null pointer.
      if (QWidget* f = form.focusWidget()) focus = f->objectName().toStdString();
      // The picture's name holds only the panel, so a scaled window would overwrite the picture of
      // the plain one.
      if (c.scale == 100) ui::SaveFormPicture(form, zdtest::PicturePath("spr_edit_" + c.panel + ".png"));
      form.bbCancelClick();
    });
    // Each window is opened for a new row and cancelled, so the expected result is 0.
    EXPECT_EQ(Edit(c.table, std::nullopt, 1, c.scale), 0);
    EXPECT_EQ(panel, c.panel);
    EXPECT_EQ(size.height(), c.height) << c.table;
    if (c.width) {
      EXPECT_EQ(size.width(), c.width) << c.table;
    }
    EXPECT_EQ(focus, c.focus) << c.table;
  }
}

}  // namespace
}  // namespace zemdesk::reference
