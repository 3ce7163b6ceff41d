/*
 * Shows one modal window for adding or changing a single row of a reference table. The constructor
 * builds a hidden panel for each kind of table, and EditSprRecord hands over the connections, the
 * table name and the caller's dataset before it runs the window. On first showing, FormShow puts
 * the dataset into edit or append, finds the panel by table name and binds its controls, so that
 * input travels through the panel's links into the current row. Saving posts that row; both
 * buttons end in done, which unbinds the panel and cancels what is still being edited.
 */
#include "reference/spr_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "_common/list_filling.h"
#include "_common/project_lookups.h"
#include "_common/row_state.h"
#include "_common/window_errors.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/fs/paths.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/open_file_dialog.h"
#include "reference/device_captions.h"
#include "reference/document_list_captions.h"

namespace zemdesk::reference {

namespace {

// The kind decides both the control MakeControl creates and the rule Link binds it with: inList is
// a closed list, inCombo also takes typed text, and inLookup is filled from a table once the form
// is shown.
enum class TInput { inEdit, inMemo, inDate, inCheck, inList, inCombo, inLookup };

constexpr int kLabelWidth = 150;
// Fields share the 327 pixels from 160 to 487; captions start at 8 and end at 158, just short of
// them.
constexpr int kFieldsLeft = 160;
constexpr int kFieldsRight = 487;
constexpr int kEditHeight = 20;
constexpr int kMemoHeight = 36;
// The distance between the tops of two one-line rows; less kEditHeight it leaves the 2-pixel gap
// that Row adds under rows of any height.
constexpr int kStep = 22;

// The row stores the text of the chosen item, so rewording an entry here parts it from rows
// already saved with the old wording.
const QStringList kMarkStates = {"сохранился", "разрушен (поврежден)", "утрачен", "отсутствует"};
const QStringList kMarkKinds = {"бетонный пилон",   "бетонный монолит",
                                "железная труба",   "деревянный столб",
                                "пень свежесрубленного хвойного дерева", "марка, штырь, болт"};
// Only a label's text for a file that isn't attached; the same word in kMarkStates is a value that
// gets stored.
const char* const kAbsent = "отсутствует";

}  // namespace

// Lays the input fields of one panel out in rows: a caption on the left, the row's fields side by
// side on the right. A field named after a column is linked to it.
class TfmSprEdit::TPanelBuilder {
 public:
  // The builder keeps nothing but references and a running height, so it can go out of scope once
  // the panel is laid out; the widgets belong to the panel through their Qt parent.
  TPanelBuilder(TfmSprEdit& form, TPanel& panel) : form_(form), panel_(panel) {}

  // The row's widgets: its caption first, then one control per field.
  std::vector<QWidget*> Row(const QString& caption, const std::vector<std::string>& fields, TInput kind,
                            const std::vector<std::string>& names = {}, const QStringList& items = {}) {
    // Only a memo is taller than one line; the height of the caption is reckoned separately below.
    const int height = kind == TInput::inMemo ? kMemoHeight : kEditHeight;
    std::vector<QWidget*> row;
    auto* label = new QLabel(caption, panel_.panel);
    label->setWordWrap(true);
    // A long caption takes the lines it needs, and the row grows with it.
    const int labelHeight = std::max(height, label->heightForWidth(kLabelWidth));
    label->setGeometry(8, y_, kLabelWidth, labelHeight);
    row.push_back(label);
    // A row without fields still gets one control, which is left unbound so that the caller can
    // link it by a rule of its own. One field is 327 pixels wide; three share (327 - 8) / 3 = 106
    // each and start at 160, 270 and 380.
    const int count = static_cast<int>(std::max<size_t>(fields.size(), 1));
    const int width = (kFieldsRight - kFieldsLeft - (count - 1) * 4) / count;
    for (int i = 0; i < count; ++i) {
      QWidget* control = MakeControl(kind, items);
      const std::string field = i < static_cast<int>(fields.size()) ? fields[i] : std::string();
      // Names may be fewer than fields: a control without a name of its own takes the column's.
      const std::string name = i < static_cast<int>(names.size()) ? names[i] : field;
      control->setObjectName(QString::fromStdString(name));
      control->setGeometry(kFieldsLeft + i * (width + 4), y_, width, height);
      // The first control made gets the focus when the panel is bound, unless the caller sets
      // another.
      if (!panel_.first) panel_.first = control;
      if (!field.empty()) Link(control, field, kind);
      row.push_back(control);
    }
    // An ordinary row moves the next one down by 20 + 2 = 22 pixels and a memo by 36 + 2 = 38,
    // more if the caption wraps higher than the field.
    y_ += std::max(height, labelHeight) + (kStep - kEditHeight);
    return row;
  }

  // One row of a panel written as a table. It has no place for list items, so a row with fixed
  // items has to be made by Row itself.
  struct TRowDef {
    const char* caption;
    std::vector<std::string> fields;
    TInput kind = TInput::inEdit;
    std::vector<std::string> names = {};
  };
  // Stacks the rows in the order written and drops their widgets; call Row where a control is
  // needed afterwards.
  void Rows(std::initializer_list<TRowDef> rows) {
    for (const TRowDef& r : rows) Row(r.caption, r.fields, r.kind, r.names);
  }

  // A heading across the whole width, with no field beside it.
  QLabel* Caption(const QString& caption) {
    auto* label = new QLabel(caption, panel_.panel);
    label->setGeometry(8, y_, kFieldsRight - 8, kEditHeight);
    y_ += kStep;
    return label;
  }

  int Y() const { return y_; }
  // A negative number moves back up, which lets two groups of rows occupy the same place when only
  // one of them is shown at a time.
  void Skip(int pixels) { y_ += pixels; }

 private:
  // The lists of the reference books keep the text of their item, not its number.
  void Link(QWidget* control, const std::string& field, TInput kind) {
    // The cast holds because MakeControl creates a QComboBox for both of these kinds.
    if (kind == TInput::inList || kind == TInput::inCombo) {
      return panel_.links.Bind(control, field, ItemTextRule(*static_cast<QComboBox*>(control)));
    }
    panel_.links.Bind(control, field);
  }

  // Callers cast the result back to the concrete class by the kind they asked for, so changing
  // what a kind creates means changing those casts too.
  QWidget* MakeControl(TInput kind, const QStringList& items) {
    QWidget* parent = panel_.panel;
    switch (kind) {
      case TInput::inMemo:
        return new QPlainTextEdit(parent);
      case TInput::inDate: {
        auto* date = new ui::TDateEdit(parent);
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), date);
        // The focus may sit in a child of the date field, so the shortcut has to work for the
        // children as well.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Goes through the clear button, so the key and the mouse clear the date in the same way.
        QObject::connect(shortcut, &QShortcut::activated, date, [date] { date->ClearButton()->click(); });
        return date;
      }
      case TInput::inCheck:
        return new QCheckBox(parent);
      case TInput::inList:
      case TInput::inCombo: {
        auto* combo = new QComboBox(parent);
        // A closed list and a combo differ only here: the combo accepts text that isn't among its
        // items.
        combo->setEditable(kind == TInput::inCombo);
        combo->addItems(items);
        return combo;
      }
      case TInput::inLookup: {
        auto* lookup = new ui::TLookupCombo(parent);
        lookup->setMaxVisibleItems(15);
        return lookup;
      }
      // A plain edit is made after the switch, so the function returns a control whatever the
      // kind.
      case TInput::inEdit:
        break;
    }
    return new QLineEdit(parent);
  }

  TfmSprEdit& form_;
  TPanel& panel_;
  int y_ = 8;
};

// Runs before EditSprRecord has set the dataset and the connections, so nothing built here may
// read them; handlers that need them look them up when they run.
TfmSprEdit::TfmSprEdit(QWidget* owner) : TShownForm(owner) {
  setObjectName("fmSprEdit");
  resize(494, 436);
  bbOk = new QPushButton("Сохранить", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  od_ = new ui::TOpenFileDialog(this, {}, ui::TFileChoice::fcOpenOne, "Открыть образ документа");
  connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
  connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });
  BuildPanels();
}

TfmSprEdit::~TfmSprEdit() = default;

// Keeps both buttons in the lower right corner when BindPanel changes the window's size. At 494 by
// 436, Save stands at x 304 and Cancel at x 399, both at y 403. Qt holds the resize event of a
// hidden window until it is shown, so the resize in the constructor doesn't reach buttons that
// don't exist yet.
void TfmSprEdit::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  bbOk->setGeometry(width() - 190, height() - 33, 90, 25);
  bbCancel->setGeometry(width() - 95, height() - 33, 90, 25);
}

// All panels exist from the start, and FormShow picks one of them. A new table needs its name in a
// panel's list, or the window opens without fields.
void TfmSprEdit::BuildPanels() {
  BuildCI();
  BuildCustMP();
  BuildDevices();
  BuildGeo();
  BuildCust();
  BuildTexts();
  BuildDocs();
  BuildSmallLists();
  BuildCulturals();
}

// The height and width are those of the whole window at 100 percent, not of the panel; a width of
// 0 keeps the window as wide as it is. Panels lie on top of each other and stay hidden until one
// is bound.
TfmSprEdit::TPanel& TfmSprEdit::AddPanel(const char* name, std::vector<std::string> tables, int height, int width) {
  TPanel& panel = panels_.emplace_back(*this);
  panel.panel = new QWidget(this);
  panel.panel->setObjectName(name);
  panel.panel->setGeometry(0, 0, 495, 400);
  panel.panel->hide();
  panel.tables = std::move(tables);
  panel.height = height;
  panel.width = width;
  return panel;
}

void TfmSprEdit::BuildCI() {
  TPanel& p = AddPanel("pnCI", {"Кадастровые_инженеры"}, 460);
  TPanelBuilder b(*this, p);
  // The first name is given explicitly; the other controls are called after their columns.
  b.Rows({
      {"Фамилия", {"КИ_Фамилия"}, TInput::inEdit, {"edCadF"}},
      {"Имя", {"КИ_Имя"}, TInput::inEdit},
      {"Отчество", {"КИ_Отчество"}, TInput::inEdit},
      {"СНИЛС", {"КИ_СНИЛС"}, TInput::inEdit},
      {"ОГРНИП", {"КИ_ОГРНИП"}, TInput::inEdit},
      {"Номер члена СРО", {"КИ_СРО_Номер"}, TInput::inEdit},
      {"Дата рег. в СРО", {"КИ_СРО_Дата"}, TInput::inDate},
      {"Наименование СРО", {"КИ_СРО"}, TInput::inMemo},
      {"Контактный телефон", {"КИ_Телефон"}, TInput::inEdit},
      {"Почтовый адрес", {"КИ_Адрес"}, TInput::inEdit},
      {"Адрес электр. почты", {"КИ_EMail"}, TInput::inEdit},
      {"Сокр. название ЮЛ", {"КИ_Организация"}, TInput::inEdit},
      {"Адрес ЮЛ", {"КИ_Организация_Адрес"}, TInput::inMemo},
      {"№ квал.ат. (устар.)", {"КИ_Номер"}, TInput::inEdit},
      {"ИНН (устар.)", {"КИ_ИНН"}, TInput::inEdit},
      {"N регистр. (устар.)", {"КИ_Номер_регистрации"}, TInput::inEdit},
  });
}

void TfmSprEdit::BuildCustMP() {
  TPanel& p = AddPanel("pnCustMP", {"Заказчики"}, 260);
  TPanelBuilder b(*this, p);
  // The position of an item is the number stored in the row, and ShowCustomerFields tests those
  // numbers, so items must not be reordered or inserted in the middle.
  const auto kind = b.Row("Тип заказчика", {}, TInput::inList, {"cbCustMPType"},
                          {"Физическое лицо", "Юридическое лицо",
                           "Орган государственной власти, орган местного самоуправления",
                           "Иностранное юридическое лицо"});
  cbCustMPType_ = static_cast<QComboBox*>(kind[1]);
  p.links.Bind(cbCustMPType_, "Тип_заказчика", ItemNumberRule(*cbCustMPType_, -1));
  connect(cbCustMPType_, &QComboBox::currentIndexChanged, this, [this](int index) { ShowCustomerFields(index); });
  // The person's and the organisation's fields share the place below the kind.
  const int top = b.Y();
  // A braced list is evaluated from left to right, so the rows stack as written. All their
  // widgets, captions included, are gathered to be shown or hidden together.
  for (const auto& row :
       {b.Row("ФИО заказчика", {"Заказчик_фамилия", "Заказчик_имя", "Заказчик_отчество"}, TInput::inEdit),
        b.Row("СНИЛС", {"Заказчик_СНИЛС"}, TInput::inEdit),
        b.Row("ИНН/ОГРНИП", {"Заказчик_ИННИП", "Заказчик_ОГРНИП"}, TInput::inEdit)}) {
    personRows_.insert(personRows_.end(), row.begin(), row.end());
  }
  // Goes back to just below the kind, so the organisation's rows start where the person's did;
  // three one-line rows, for example, give a step of -66.
  b.Skip(top - b.Y());
  for (const auto& row :
       {b.Row("Название организации", {"Заказчик_организация"}, TInput::inEdit),
        b.Row("ОГРН / ИНН", {"Заказчик_ОГРН", "Заказчик_ИНН"}, TInput::inEdit),
        b.Row("ФИО представителя", {"Агент_фамилия", "Агент_имя", "Агент_отчество"}, TInput::inEdit),
        b.Row("Должность представит.", {"Агент_должность"}, TInput::inEdit)}) {
    organisationRows_.insert(organisationRows_.end(), row.begin(), row.end());
  }
  // Stands below the organisation's rows, since a foreign organisation shows both groups.
  countryRows_ = b.Row("Страна регистрации", {"Заказчик_страна"}, TInput::inEdit);
}

void TfmSprEdit::BuildDevices() {
  TPanel& p = AddPanel("pnDevices", {"Средства_измерения"}, 240);
  TPanelBuilder b(*this, p);
  b.Rows({
      {kDeviceNameCaption, {"Наименование"}, TInput::inEdit, {"edDevicesName"}},
      {kDeviceNumberCaption, {"Сертификат"}, TInput::inEdit},
      {kDeviceCertificateCaption, {"Свидетельство"}, TInput::inMemo},
      {"Срок действия (xml 06)", {"Регистрация_срок_действия"}, TInput::inEdit},
  });
}

void TfmSprEdit::BuildGeo() {
  TPanel& p = AddPanel("pnGeo", {"Геопункты"}, 400);
  TPanelBuilder b(*this, p);
  // Element 0 of a row is its caption and element 1 its first control. The list is still empty
  // here; ShowGeo fills it.
  cbGeoNet_ = static_cast<QComboBox*>(b.Row("Тип сети", {}, TInput::inList, {"cbGeoNet"})[1]);
  // Bound by hand because this column keeps the item's number, while Row would have linked the
  // list by its text.
  p.links.Bind(cbGeoNet_, "Тип", ItemNumberRule(*cbGeoNet_, -1));
  cbGeoName_ = static_cast<QComboBox*>(
      b.Row("Наименование сети", {"Наименование_сети"}, TInput::inCombo, {"cbGeoName"})[1]);
  b.Row("Наименование знака", {"Название"}, TInput::inEdit);
  b.Row("Класс сети", {"Класс_сети"}, TInput::inEdit);
  b.Row("Геодезич. координаты (X, Y)", {"X", "Y"}, TInput::inEdit);
  b.Row("Наружное состояние знака", {"Состояние_наружное_знака"}, TInput::inList, {}, kMarkStates);
  b.Row("Состояние центра знака", {"Состояние_центра_знака"}, TInput::inList, {}, kMarkStates);
  b.Row("Состояние марки знака", {"Состояние_марки_знака"}, TInput::inList, {}, kMarkStates);
  cbGeoCS_ = static_cast<QComboBox*>(b.Row("Система координат", {}, TInput::inCombo, {"cbGeoCS"})[1]);
  cbGeoMZ_ = static_cast<QComboBox*>(b.Row("Тип знака", {"Тип_МЗ"}, TInput::inCombo, {"cbGeoMZ"}, kMarkKinds)[1]);
  // The date stays linked to its column but is never shown; as the last row it leaves no gap.
  for (QWidget* w : b.Row("Дата обследования", {"Состояние_дата"}, TInput::inDate)) w->hide();

  // The code of the coordinate system goes with its name; a name the list lacks has none.
  TColumnRule system = ItemTextRule(*cbGeoCS_);
  // The old store is copied into the lambda before the new one replaces it, so the name is stored
  // first and its code after it. The connection is read at the time of storing, since it isn't set
  // yet while the panel is being built.
  system.store = [this, store = system.store](db::TDataSet& row, const std::string& field) {
    store(row, field);
    row.FieldByName("CsCode").SetAsString(
        LookupByCode(con, "CoordSystems", "Content", cbGeoCS_->currentText().toStdString(), "ID"));
  };
  p.links.Bind(cbGeoCS_, "Система_координат", std::move(system));
}

void TfmSprEdit::BuildCust() {
  TPanel& p = AddPanel("pnCust", {"Организации"}, 400);
  TPanelBuilder b(*this, p);
  b.Rows({
      {"Организация", {"Организация"}, TInput::inEdit, {"edCustOrg"}},
      {"ИНН", {"ИНН"}, TInput::inEdit},
      {"КПП", {"КПП"}, TInput::inEdit},
      {"ОГРН", {"ОГРН"}, TInput::inEdit},
      {"Телефон", {"Телефон"}, TInput::inEdit},
      {"Адрес", {"Адрес"}, TInput::inEdit},
      {"e-mail", {"EMail"}, TInput::inEdit},
      {"Страна регистрации", {"Страна"}, TInput::inEdit},
  });
  b.Caption("Ответственное лицо:");
  b.Rows({
      {"ФИО", {"Фамилия", "Имя", "Отчество"}, TInput::inEdit},
      {"Должность", {"Должность"}, TInput::inMemo},
      {"Подпись", {"Подпись"}, TInput::inEdit},
  });
}

// Both panels are one large memo under a heading, so they are laid out without the builder. The
// heading is looked up as the panel's only label; a second label would make that lookup ambiguous.
void TfmSprEdit::BuildTexts() {
  TPanel& cause = AddPanel("pnCause", {"dCadastralContents"}, 220);
  auto* mmCause = new QPlainTextEdit(cause.panel);
  mmCause->setObjectName("mmCause");
  new QLabel("Описание кадастровых работ", cause.panel);
  cause.panel->findChild<QLabel*>()->setGeometry(8, 8, 480, 20);
  mmCause->setGeometry(8, 30, 478, 140);
  cause.first = mmCause;
  cause.links.Bind(mmCause, "Content");

  TPanel& result = AddPanel("pnCadRes", {"Заключения_КИ"}, 420);
  auto* mmCadRes = new QPlainTextEdit(result.panel);
  mmCadRes->setObjectName("mmCadRes");
  new QLabel("Заключение кадастрового инженера", result.panel);
  result.panel->findChild<QLabel*>()->setGeometry(8, 8, 480, 20);
  mmCadRes->setGeometry(8, 30, 478, 340);
  result.first = mmCadRes;
  result.links.Bind(mmCadRes, "Заключение_КИ");
}

// Five tables share this panel, so their columns must bear the same names; ShowDocs settles which
// of the last two rows is seen.
void TfmSprEdit::BuildDocs() {
  TPanel& p = AddPanel("pnDocs",
                       {"Перечень_документов", "Перечень_документов_картаплан", "Приложения", "Приложения_проект",
                        "Перечень_документов_отп_картаплан"},
                       495);
  TPanelBuilder b(*this, p);
  const auto kind = b.Row(kListDocumentKindCaption, {"Тип"}, TInput::inLookup, {"cbDocKind"});
  cbDocKind_ = static_cast<ui::TLookupCombo*>(kind[1]);
  const auto name = b.Row(kListDocumentNameCaption, {"Наименование"}, TInput::inEdit, {"edDocsName"});
  // The user starts in the name, not in the kind that Row made first.
  p.first = name[1];
  // The buttons beside the kind and the name take the right end of their rows.
  for (const auto& [row, button, handler] :
       {std::tuple{kind, "sbDocKind", &TfmSprEdit::sbDocKindClick}, {name, "sbDocName", &TfmSprEdit::sbDocNameClick}}) {
    QWidget* control = row[1];
    // Shortens the control from 327 to 301 pixels, so it ends at 461 and leaves 4 pixels before
    // the button at 465.
    control->resize(control->width() - 26, control->height());
    auto* tool = new QToolButton(p.panel);
    tool->setObjectName(button);
    tool->setText("...");
    tool->setGeometry(kFieldsRight - 22, control->y(), 22, kEditHeight);
    // The handler is copied into the lambda because the list being looped over is gone by the time
    // the button is clicked.
    connect(tool, &QToolButton::clicked, this, [this, handler = handler] { RunHandled([&] { (this->*handler)(); }); });
  }
  b.Row(kListDocumentSeriesCaption, {"Серия"}, TInput::inEdit);
  b.Row(kListDocumentNumberCaption, {"Номер"}, TInput::inEdit);
  b.Row(kListDocumentDateCaption, {"Дата_выдачи"}, TInput::inDate);
  b.Row(kListDocumentIssuerCaption, {"Автор"}, TInput::inMemo);
  b.Row("Дата публикации", {"Дата_публикации"}, TInput::inDate);
  b.Caption("Информация к картографическому материалу:");
  b.Row(kListMapScaleCaption, {"Масштаб_карты"}, TInput::inEdit);
  b.Row(kListMapCreatedCaption, {"Дата_создания_карты"}, TInput::inDate);
  b.Row(kListMapUpdatedCaption, {"Дата_обновления_карты"}, TInput::inDate);

  // Makes one row for an attached file: load button, state label and clear button. It returns the
  // first two; the clear button is found again by its object name, so the names given here and
  // below must agree.
  const auto fileRow = [&](const QString& caption, const char* load, const char* state, const char* clear) {
    const int y = b.Y();
    auto* label = new QLabel(caption, p.panel);
    label->setWordWrap(true);
    const int labelHeight = std::max(kEditHeight, label->heightForWidth(kLabelWidth));
    label->setGeometry(8, y, kLabelWidth, labelHeight);
    auto* button = new QPushButton("Загрузить", p.panel);
    button->setObjectName(load);
    button->setGeometry(kFieldsLeft, y, 80, kEditHeight + 2);
    auto* stateLabel = new QLabel(kAbsent, p.panel);
    stateLabel->setObjectName(state);
    stateLabel->setGeometry(kFieldsLeft + 86, y, 80, kEditHeight);
    auto* link = new QPushButton("Очистить", p.panel);
    link->setObjectName(clear);
    link->setFlat(true);
    link->setGeometry(kFieldsRight - 70, y, 70, kEditHeight);
    b.Skip(std::max(kStep + 2, labelHeight + 2));
    return std::pair{button, stateLabel};
  };
  const auto [imageLoad, imageState] = fileRow("Изображение документа", "btImageLoad", "lbImageState", "lbImageClear");
  lbImageState_ = imageState;
  lbImageName_ = new QLabel(p.panel);
  lbImageName_->setObjectName("lbImageName");
  // Fits between the state label, which ends at 326, and the clear button, which starts at 417.
  lbImageName_->setGeometry(kFieldsLeft + 170, imageState->y(), 80, kEditHeight);
  const auto [signLoad, signState] = fileRow("Подпись документа", "btSignLoad", "lbSignState", "lbSignClear");
  lbSignState_ = signState;
  connect(imageLoad, &QPushButton::clicked, this, [this] { RunHandled([this] { LoadImage(); }); });
  connect(signLoad, &QPushButton::clicked, this, [this] { RunHandled([this] { LoadSignature(); }); });
  connect(p.panel->findChild<QPushButton*>("lbImageClear"), &QPushButton::clicked, this,
          [this] { RunHandled([this] { ClearImage(); }); });
  connect(p.panel->findChild<QPushButton*>("lbSignClear"), &QPushButton::clicked, this,
          [this] { RunHandled([this] { ClearSignature(); }); });

  // The XML check box and the publication memo take the same place, as ShowDocs shows only one of
  // them.
  const int y = b.Y();
  xmlRows_ = b.Row("Включать документ в XML", {"Включать_в_XML"}, TInput::inCheck, {"cbInXml"});
  b.Skip(y - b.Y());
  publicationRows_ = b.Row("Сведения об официальной публикации", {"Публикация"}, TInput::inMemo);
}

void TfmSprEdit::BuildSmallLists() {
  TPanel& subjects = AddPanel("pnSubjects", {"Субъекты_права"}, 230);
  TPanelBuilder s(*this, subjects);
  s.Row("Субъект права", {"Субъект"}, TInput::inEdit, {"edSubjName"});
  s.Row("Реквизиты", {"Реквизиты"}, TInput::inMemo);
  s.Row("Сведения о правах", {"Сведения_о_правах"}, TInput::inEdit);

  TPanel& encumbrance = AddPanel("pnEncDoc", {"Виды_обременений_док"}, 200);
  TPanelBuilder e(*this, encumbrance);
  e.Row("Описание вида обременения по документам", {"Наименование"}, TInput::inMemo, {"edEncDoc"});

  TPanel& papers = AddPanel("pnPapers", {"Размеры_листов"}, 170, 294);
  TPanelBuilder pp(*this, papers);
  for (const auto& [caption, field, name] : {std::tuple{"Название формата листа", "Наименование", "edPaperName"},
                                             {"Ширина, см", "Ширина", "edPaperWidth"},
                                             {"Высота, см", "Высота", "edPaperHeight"}}) {
    QWidget* edit = pp.Row(caption, {field}, TInput::inEdit, {name})[1];
    // The narrow window of sheet sizes.
    edit->setGeometry(130, edit->y(), 150, edit->height());
  }
  // The edits were moved left to 130, so captions 150 pixels wide would run under them; at 118
  // they end at 126.
  for (QLabel* label : papers.panel->findChildren<QLabel*>()) label->resize(118, label->height());
}

void TfmSprEdit::BuildCulturals() {
  TPanel& p = AddPanel("pnCulturals", {"Culturals"}, 210, 500);
  TPanelBuilder b(*this, p);
  b.Row("Наименование", {"CulturalName"}, TInput::inEdit, {"edCultName"});
  b.Row("Кадастровый номер", {"CadastralNumber"}, TInput::inEdit);
  cbCultCategory_ = static_cast<ui::TLookupCombo*>(
      b.Row("Категория историко-культурного значения объектов культурного наследия", {"Category"}, TInput::inLookup,
            {"cbCultCategory"})[1]);
  // The label found last is the caption of the row just made; its long text gets at least the
  // height of a memo.
  cbCultCategory_->parentWidget()->findChildren<QLabel*>().back()->setMinimumHeight(kMemoHeight);
}

// ---- binding ----

db::TField TfmSprEdit::Column(const std::string& name) const { return tab->FieldByName(name); }

// Leaves no panel bound or visible, the state FormShow starts from.
void TfmSprEdit::UnbindPanels() {
  bound_ = nullptr;
  for (TPanel& panel : panels_) {
    panel.links.SetDataSet(nullptr);
    panel.panel->hide();
  }
}

// Scales the panel's base size by WinScale in whole pixels: a height of 460 at 125 percent gives
// 575. The dataset must already be in edit or append, as the code that runs after binding may
// write to the row.
void TfmSprEdit::BindPanel(TPanel& panel) {
  const int height = panel.height * WinScale / 100;
  const int width = panel.width ? panel.width * WinScale / 100 : this->width();
  resize(width, height);
  bound_ = &panel;
  panel.links.SetDataSet(tab);
  panel.panel->show();
  panel.links.Load();
  if (panel.first) panel.first->setFocus();
}

// Null until a panel is bound, and it stays so for a table that no panel lists.
QWidget* TfmSprEdit::ShownPanel() const { return bound_ ? bound_->panel : nullptr; }

// ---- showing ----

void TfmSprEdit::FormShow() {
  // Comes before binding, since showing a customer or a geodetic point may store a default in the
  // row.
  if (IsEdit) {
    tab->Edit();
  } else {
    tab->Append();
  }
  const auto it = std::find_if(panels_.begin(), panels_.end(), [this](const TPanel& p) {
    return std::find(p.tables.begin(), p.tables.end(), TableName) != p.tables.end();
  });
  // Leaves bound_ null for an unknown table, which is why saving and closing test it.
  if (it == panels_.end()) return;
  BindPanel(*it);
  const std::string panel = it->panel->objectName().toStdString();
  if (panel == "pnCustMP") ShowCustMP();
  if (panel == "pnGeo") ShowGeo();
  if (panel == "pnDocs") ShowDocs();
  if (panel == "pnCulturals") {
    // Opened only for this panel and closed in done.
    tabCatOKN_.SetConnection(conSpr);
    tabCatOKN_.SetTableName("dCategoryOKN_01");
    tabCatOKN_.Open();
    FillLists([this] { cbCultCategory_->FillFromList(tabCatOKN_, "ID", "Content"); });
  }
}

// What the shown panel's lists show while they are filled is not the row's: the row is shown again
// once they are full.
void TfmSprEdit::FillLists(const std::function<void()>& fill) {
  // Needs a bound panel, so callers run it after BindPanel.
  bound_->links.Quietly(fill);
  bound_->links.Load();
}

// The kind shown is stored: a customer without one is a person.
void TfmSprEdit::ShowCustMP() {
  const int kind = cbCustMPType_->currentIndex();
  Column("Тип_заказчика").SetAsInteger(kind);
  // Called directly because the list signals only a change of index: a row whose kind is the one
  // already selected would otherwise leave the groups unsorted.
  ShowCustomerFields(kind);
}

// 0 is a person, 1 to 3 are organisations, and 3, the foreign one, also shows the country. With no
// kind selected, -1, all three groups are hidden.
void TfmSprEdit::ShowCustomerFields(int kind) {
  for (QWidget* w : personRows_) w->setVisible(kind == 0);
  for (QWidget* w : organisationRows_) w->setVisible(kind >= 1 && kind <= 3);
  for (QWidget* w : countryRows_) w->setVisible(kind == 3);
}

void TfmSprEdit::ShowGeo() {
  FillLists([this] {
    const db::TField kind = Column("Тип");
    FillListFromTable(conSpr, *cbGeoNet_, "dGeoNets", "Наименование", kind.AsString(), true);
    // A point without a network kind is of the state network.
    if (kind.IsNull() || kind.AsString().empty()) kind.SetAsInteger(0);
    FillListFromTable(conSpr, *cbGeoName_, "dGeoTypes", "Наименование", "", true);
    // Read from the same connection and table as the code lookup in BuildGeo, so a name picked
    // here can be matched to its code.
    FillListFromTable(con, *cbGeoCS_, "CoordSystems", "Content", "", true);
  });
}

void TfmSprEdit::ShowDocs() {
  tabDocKind_.SetConnection(conSpr);
  tabDocKind_.SetTableName("dAllDocuments_03");
  tabDocKind_.Open();
  FillLists([this] { cbDocKind_->FillFromList(tabDocKind_, "ID", "Content"); });
  RefreshImageLabels();
  // An exact match: the four other tables of this panel show the publication memo instead of the
  // XML check box.
  const bool mapPlan = TableName == "Перечень_документов_картаплан";
  for (QWidget* w : xmlRows_) w->setVisible(mapPlan);
  for (QWidget* w : publicationRows_) w->setVisible(!mapPlan);
}

// ---- documents ----

void TfmSprEdit::RefreshImageLabels() {
  // The bytes decide whether a file is attached: null and empty both count as absent, and the type
  // and name are read only when there is an image.
  const bool noImage = Column("Изображение").IsNull() || Column("Изображение").AsBlob().empty();
  lbImageState_->setText(noImage ? kAbsent : QString::fromStdString(Column("Изображение_тип").AsString()));
  lbImageName_->setText(noImage ? QString() : QString::fromStdString(Column("Изображение_название").AsString()));
  const bool noSignature = Column("Изображение_подпись").IsNull() || Column("Изображение_подпись").AsBlob().empty();
  lbSignState_->setText(noSignature ? kAbsent : "ЭЦП");
}

void TfmSprEdit::sbDocKindClick() {
  // Kept to compare with the choice, so that picking the same kind again doesn't touch the row.
  const std::string current = Column("Тип").AsString();
  std::string chosen = current;
  if (!SelectFromSpr(this, "Документ", conSpr, "Select ID, ID, Content From dAllDocuments", "", "Content", "ID", "ID",
                     chosen, {76, 400}, 3, false, WinScale)) {
    return;
  }
  if (chosen == current) return;
  StartEditing(*tab);
  Column("Тип").SetAsString(chosen);
  // The column was set behind the control's back, so the panel is loaded again to show it.
  bound_->links.Load();
}

// Replaces the name with the text of the selected kind. It serves the button and also bbOkClick,
// which calls it when the name is empty.
void TfmSprEdit::sbDocNameClick() {
  StartEditing(*tab);
  Column("Наименование").SetAsString(cbDocKind_->currentText().toStdString());
  bound_->links.Load();
}

// One dialog serves images and signatures, so the suffix and filter are set before each use.
// Callers take an empty path to mean that no file was chosen.
std::string TfmSprEdit::PickFile(const QString& suffix, const QString& filter) {
  od_->setDefaultSuffix(suffix);
  od_->setNameFilter(filter);
  return ui::ChosenFile(*od_);
}

// Puts the file's bytes into the row, which is saved only when the window posts it. The returned
// path is empty if nothing was chosen, and then the row is untouched.
std::string TfmSprEdit::LoadFileInto(const QString& suffix, const QString& filter, const std::string& column) {
  const std::string path = PickFile(suffix, filter);
  if (path.empty()) return {};
  // Read first: a file that cannot be read leaves the row's file as it was.
  const std::string bytes = fs::ReadFileBytes(path);
  StartEditing(*tab);
  Column(column).SetValue(db::TBlob(bytes.begin(), bytes.end()));
  return path;
}

// Changes only the row being edited, so leaving the window without saving gives the change up.
void TfmSprEdit::ClearFile(const char* question, const std::string& column) {
  if (!ConfirmWarning(question)) return;
  StartEditing(*tab);
  Column(column).Clear();
  RefreshImageLabels();
}

void TfmSprEdit::LoadImage() {
  const std::string path = LoadFileInto("pdf", "Документы (*.pdf)", "Изображение");
  if (path.empty()) return;
  const QFileInfo info(QString::fromStdString(path));
  // The suffix is what follows the last dot, without the dot, cut to 10 characters: "plan.v2.pdf"
  // gives "PDF". LoadFileInto has already put the row into edit, so the columns can be set
  // directly.
  Column("Изображение_тип").SetAsString(info.suffix().left(10).toUpper().toStdString());
  Column("Изображение_название").SetAsString(info.fileName().toStdString());
  RefreshImageLabels();
}

void TfmSprEdit::ClearImage() {
  ClearFile("Вы действительно хотите удалить прикрепленное изображение документа?", "Изображение");
}

void TfmSprEdit::LoadSignature() {
  // Nothing but the bytes is stored for a signature; its label shows a fixed word.
  if (!LoadFileInto("sig", "Файл подписи (*.sig)", "Изображение_подпись").empty()) RefreshImageLabels();
}

void TfmSprEdit::ClearSignature() {
  ClearFile("Вы действительно хотите удалить прикрепленное файл подписи?", "Изображение_подпись");
}

// ---- saving ----

void TfmSprEdit::NextNumber() {
  // Tables without this column aren't numbered, and a row that already has a number other than 0
  // keeps it. Otherwise the row goes last: if the largest number in the whole table is 7, it gets
  // 8.
  const int index = tab->FieldIndex("Nn");
  if (index < 0) return;
  const db::TField nn = tab->Field(index);
  if (!nn.IsNull() && nn.AsInteger() != 0) return;
  // The table name reaches the statement only as the database itself spells one of its tables.
  const std::string table = db::SchemaTableName(*con, TableName);
  if (table.empty()) throw db::TDbError("No table " + TableName);
  db::TQuery q(con);
  q.SetSQL(text::Format("Select Max(Nn) From %s", {table}));
  q.Open();
  nn.SetAsInteger(q.Field(0).AsInteger() + 1);
}

void TfmSprEdit::bbOkClick() {
  // Set only after Post has returned, so an error in any step before that leaves it false.
  bool saved = false;
  RunHandled([&] {
    StartEditing(*tab);
    if (TableName == "dCadastralContents") Column("Kind").SetAsInteger(ProgId);
    // The name is filled in before posting, while the row can still be changed; bound_ is tested
    // first because an unknown table has no panel.
    if (bound_ && bound_->panel->objectName() == "pnDocs" && Column("Наименование").AsString().empty()) {
      sbDocNameClick();
    }
    NextNumber();
    tab->Post();
    saved = true;
  });
  // A row that could not be saved is given up: the window closes and the row is cancelled.
  if (saved) {
    accept();
  } else {
    reject();
  }
}

// Cancels the row first; done then checks again, so a row that is no longer being edited is left
// alone.
void TfmSprEdit::bbCancelClick() {
  RunHandled([this] {
    if (Editing(*tab)) tab->Cancel();
  });
  reject();
}

// Accept and reject both arrive here, and so does Escape, which QDialog turns into reject.
// Unbinding comes before Cancel, so that the controls can't write to the row while it is being
// cancelled.
void TfmSprEdit::done(int result) {
  // Whatever the controls show from here on never reaches the row, saved or given up.
  if (bound_) bound_->links.SetDataSet(nullptr);
  RunHandled([this] {
    if (tab && Editing(*tab)) tab->Cancel();
  });
  tabDocKind_.Close();
  tabCatOKN_.Close();
  QDialog::done(result);
}

// Returns -1 when the row was saved and 0 otherwise, including a request to edit in an empty
// dataset, for which no window opens. The form borrows the dataset for the length of the call, so
// the caller must keep it alive until then.
int32_t EditSprRecord(TMapInfo* MI, QWidget* owner, int32_t progId, const TConnectionPtr& con,
                      const TConnectionPtr& conSpr, const std::string& tableName, db::TDataSet& dataset, bool isEdit,
                      int32_t winScale) {
  if (isEdit && dataset.IsEmpty()) return 0;
  TfmSprEdit form(owner);
  form.WinScale = winScale;
  ui::ScaleForm(form, winScale);
  form.con = con;
  form.conSpr = conSpr;
  form.TableName = tableName;
  form.tab = &dataset;
  form.MI = MI;
  form.ProgId = progId;
  form.IsEdit = isEdit;
  // Everything above must be set before the window is run, because FormShow reads the dataset,
  // table name, mode and scale as soon as it is shown.
  form.UnbindPanels();
  form.setWindowTitle(isEdit ? "Редактирование" : "Создание");
  return ui::ExecModal(form) == QDialog::Accepted ? -1 : 0;
}

}  // namespace zemdesk::reference
