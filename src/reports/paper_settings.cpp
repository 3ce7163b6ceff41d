/*
 * Runs two dialogs that gather the format of drawing sheets and the start of their numbering.
 * ShowPaperSettings copies the caller's values into the form's fields, FormShow turns them into
 * controls, and after OK the raw texts are read from the widgets by object name. Conversion to
 * numbers comes last, on a copy, so a bad text throws with the caller's values untouched. The
 * scale is held in metres per centimetre and shown as the denominator, a hundred times larger.
 * Sheet names and scales come from the reference database. ShowPapersNumber follows the same fill,
 * run and read path.
 */
#include "reports/paper_settings.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "_common/dialog_frame.h"
#include "_common/gis/map_info.h"
#include "_common/settings.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "reference/pickers.h"
#include "reports/sheet_tables.h"

namespace zemdesk::reports {
namespace {

// Typed sizes stop at the largest sheet a plotter of the office takes; the reference book may
// name larger ones.
constexpr double kMaxTypedWidth = 52;
constexpr double kMaxTypedHeight = 49;

// from_chars takes a minus but no plus sign, so a leading plus is skipped by hand. The whole
// trimmed text must be used up and fit 32 bits: "12a" and "3000000000" are refused. A false answer
// may still have changed value: "12a" leaves 12 there.
bool TryStrToInt(const std::string& s, int32_t& value) {
  const std::string t = text::Trim(s);
  if (t.empty()) return false;
  const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
  const auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), value);
  return ec == std::errc() && ptr == t.data() + t.size();
}

int32_t StrToInt(const std::string& s) {
  int32_t value = 0;
  if (!TryStrToInt(s, value)) throw std::runtime_error(text::Format("\"%s\" - не целое число.", {s}));
  return value;
}

double StrToFloat(const std::string& s) {
  double value = 0;
  if (!text::TryStrToFloat(text::Trim(s), value)) throw std::runtime_error(text::Format("\"%s\" - не число.", {s}));
  return value;
}

// Half-typed text counts as 0 so that edPaperKeyUp can run on each change without raising an
// error.
double NumberOrZero(const QLineEdit* edit) {
  double value = 0;
  return text::TryStrToFloat(text::Trim(edit->text().toStdString()), value) ? value : 0;
}

QString GeneralText(double value) { return QString::fromStdString(text::FloatToGeneral(value, 15)); }

// The window colour of an edit that takes input, the button-face colour of one that does not.
void SetEditColour(QLineEdit* edit, bool window) {
  QPalette p = edit->palette();
  // The colour is taken from the application palette, not the edit's own, so switching back
  // restores the usual Base after it was overwritten.
  p.setColor(QPalette::Base, QApplication::palette().color(window ? QPalette::Base : QPalette::Button));
  edit->setPalette(p);
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int x, int y, int w = 120) {
  auto* l = new QLabel(QString::fromUtf8(caption), parent);
  l->setObjectName(name);
  l->setGeometry(x, y, w, 17);
  return l;
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(x, y, w, 21);
  return e;
}

// A size pair: name label, width and height edits, inside its panel, with its picker button.
struct TSizeRow {
  QFrame* panel;
  QLabel* name;
  QLineEdit* width;
  QLineEdit* height;
  QToolButton* picker;
};

// The prefix makes the object names: "Paper" gives "edPaperWidth", which ShowPaperSettings looks
// up. The picker button is a child of the form, not of the panel, so disabling the panel leaves it
// enabled and cFirstPaperClick has to switch it separately.
TSizeRow SizeRow(QWidget* form, const std::string& prefix, int y) {
  auto* panel = new QFrame(form);
  panel->setObjectName(QString::fromStdString("pn" + prefix));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setGeometry(8, y, 280, 56);
  QLabel* name = Label(panel, ("ll" + prefix + "Name").c_str(), "Название листа", 8, 4, 260);
  Label(panel, ("ll" + prefix + "Width").c_str(), "Ширина, см", 8, 30, 80);
  QLineEdit* width = Edit(panel, ("ed" + prefix + "Width").c_str(), 88, 28, 45);
  Label(panel, ("ll" + prefix + "Height").c_str(), "Высота, см", 143, 30, 80);
  QLineEdit* height = Edit(panel, ("ed" + prefix + "Height").c_str(), 224, 28, 45);
  auto* picker = new QToolButton(form);
  picker->setObjectName(QString::fromStdString("sb" + prefix + "Spr"));
  picker->setText("...");
  picker->setGeometry(294, y + 16, 25, 25);
  return {panel, name, width, height, picker};
}

}  // namespace

TfmPaperSettings::TfmPaperSettings() {
  setObjectName("fmPaperSettings");
  setWindowTitle("Формат листов");
  resize(328, 365);
  llNo = Label(this, "llNo", "Номер листа", 8, 12);
  edNo = Edit(this, "edNo", 130, 9, 80);
  llScale = Label(this, "llScale", "Масштаб  1 :", 8, 42);
  cbScale = new QComboBox(this);
  cbScale->setObjectName("cbScale");
  cbScale->setEditable(true);
  cbScale->setGeometry(130, 39, 80, 22);
  llPaper = Label(this, "llPaper", "Размер листов", 8, 70);
  const TSizeRow paper = SizeRow(this, "Paper", 88);
  pnPaper = paper.panel, llPaperName = paper.name, edPaperWidth = paper.width, edPaperHeight = paper.height,
  sbPaperSpr = paper.picker;
  cFirstPaper = new QCheckBox("Размер первого листа", this);
  cFirstPaper->setObjectName("cFirstPaper");
  cFirstPaper->setGeometry(8, 186, 260, 20);
  const TSizeRow first = SizeRow(this, "FirstPaper", 208);
  pnFirstPaper = first.panel, llFirstPaperName = first.name, edFirstPaperWidth = first.width,
  edFirstPaperHeight = first.height, sbFirstPaperSpr = first.picker;
  llArrange = Label(this, "llArrange", "Расположение", 8, 274, 100);
  cbArrange = new QComboBox(this);
  cbArrange->setObjectName("cbArrange");
  cbArrange->addItems({"Общий чертеж", "На каждый участок"});
  cbArrange->setGeometry(110, 271, 178, 22);
  cPaperInfo = new QCheckBox("Включать листы без точек", this);
  cPaperInfo->setObjectName("cPaperInfo");
  cPaperInfo->setGeometry(8, 300, 260, 20);
  bbOk = new QPushButton("&OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");

  connect(cFirstPaper, &QCheckBox::toggled, this, [this] { cFirstPaperClick(); });
  // textEdited fires on the user's typing but not on setText, so the limits do not touch sizes set
  // by FormShow, and edPaperKeyUp can correct an edit without calling itself.
  for (QLineEdit* e : {edPaperWidth, edPaperHeight}) {
    connect(e, &QLineEdit::textEdited, this, [this] { edPaperKeyUp(edPaperWidth, edPaperHeight, llPaperName); });
  }
  for (QLineEdit* e : {edFirstPaperWidth, edFirstPaperHeight}) {
    connect(e, &QLineEdit::textEdited, this,
            [this] { edPaperKeyUp(edFirstPaperWidth, edFirstPaperHeight, llFirstPaperName); });
  }
  connect(sbPaperSpr, &QToolButton::clicked, this,
          [this] { sbPaperSprClick(llPaperName, edPaperWidth, edPaperHeight); });
  connect(sbFirstPaperSpr, &QToolButton::clicked, this,
          [this] { sbPaperSprClick(llFirstPaperName, edFirstPaperWidth, edFirstPaperHeight); });
  connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmPaperSettings::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The buttons stay at the bottom: the one-frame kind cuts the lower rows off.
  const int y = height() - 34;
  bbOk->setGeometry(width() - 176, y, 80, 26);
  bbCancel->setGeometry(width() - 88, y, 80, 26);
}

// Runs with the public fields already filled by ShowPaperSettings. It first settles which rows the
// kind shows, then fills texts and scales, and ends by bringing the first-sheet row in line with
// its check box.
void TfmPaperSettings::FormShow() {
  const bool all = psKind == psCreateAll;
  llArrange->setVisible(all);
  cbArrange->setVisible(all);
  cbArrange->setEnabled(ShtLayer == SheetTableName(TSheetScheme::ParcelDrawing));
  // Reads the state just given to cbArrange, so it must follow setEnabled: the box is offered for
  // the parcel drawing and for land objects, not for the other sheet tables.
  cPaperInfo->setVisible(all &&
                         (cbArrange->isEnabled() || ShtLayer == SheetTableName(TSheetScheme::LandObjects)));
  for (QWidget* w : std::initializer_list<QWidget*>{cFirstPaper, pnFirstPaper, sbFirstPaperSpr}) w->setVisible(all);
  llNo->setVisible(!all);
  edNo->setVisible(!all);

  const bool numberEditable = IsUchNo && psKind == psOneFrame;
  llNo->setEnabled(numberEditable);
  edNo->setEnabled(numberEditable);
  SetEditColour(edNo, numberEditable);
  if (numberEditable) {
    edNo->setText(QString::number(No));
    edNo->setFocus();
  } else {
    edNo->clear();
    edPaperWidth->setFocus();
  }
  // WinScale is a percentage: at 200 the height becomes 730 for all frames and 450 for one. When
  // the height changes, resizeEvent moves the buttons along.
  resize(width(), WinScale * (all ? 365 : 225) / 100);

  llPaperName->setText(QString::fromStdString(GetPaperName(PaperWidth, PaperHeight)));
  edPaperWidth->setText(GeneralText(PaperWidth));
  edPaperHeight->setText(GeneralText(PaperHeight));
  // The first sheet starts out as a copy of the common size, since the caller passes no size of
  // its own for it.
  llFirstPaperName->setText(llPaperName->text());
  edFirstPaperWidth->setText(edPaperWidth->text());
  edFirstPaperHeight->setText(edPaperHeight->text());

  cbScale->clear();
  db::TQuery scales(std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb")));
  scales.SetSQL("Select Значение From Масштабы");
  scales.Open();
  for (; !scales.Eof(); scales.Next()) {
    const double value = scales.Field(0).AsFloat();
    // The list shows the denominator of the scale: 5 metres per centimetre appears as 500. The
    // unscaled value goes along as item data.
    cbScale->addItem(QString::number(std::llround(value * 100)), value);
  }
  // Comes after the filling, because the first item added to an empty combo box becomes current
  // and would overwrite the edit text.
  cbScale->setEditText(QString::number(static_cast<long long>(std::nearbyint(Scale * 100))));
  cFirstPaperClick();
}

void TfmPaperSettings::cFirstPaperClick() {
  const bool on = cFirstPaper->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{pnFirstPaper, sbFirstPaperSpr, edFirstPaperWidth,
                                                     edFirstPaperHeight}) {
    w->setEnabled(on);
  }
  SetEditColour(edFirstPaperWidth, on);
  SetEditColour(edFirstPaperHeight, on);
}

// A value over the limit is replaced in the edit itself: a width of 60 turns into 52. The name is
// then looked up with the limited pair; an unreadable edit takes part as 0.
void TfmPaperSettings::edPaperKeyUp(QLineEdit* width, QLineEdit* height, QLabel* name) {
  auto limited = [](QLineEdit* edit, double limit) {
    const double value = NumberOrZero(edit);
    if (value <= limit) return value;
    edit->setText(GeneralText(limit));
    return limit;
  };
  const double w = limited(width, kMaxTypedWidth);
  const double h = limited(height, kMaxTypedHeight);
  name->setText(QString::fromStdString(GetPaperName(w, h)));
}

// Width and height are compared in this order and by equality, so a sheet of 30 by 21 does not
// match a row of 21 by 30. When several rows fit, the first one gives the name.
std::string TfmPaperSettings::GetPaperName(double width, double height) const {
  db::TQuery query(std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb")));
  query.SetSQL(text::Format("Select Наименование From %s Where Ширина = %f and Высота = %f",
                            {"Размеры_листов", width, height}));
  query.Open();
  return query.Eof() ? "Другой" : query.Field(0).AsString();
}

void TfmPaperSettings::sbPaperSprClick(QLabel* name, QLineEdit* width, QLineEdit* height) {
  reference::TSprSource source;
  source.owner = this;
  source.progId = 1;
  source.folder = AppPath;
  source.tableName = "Размеры_листов";
  reference::SelectSprStr(source, {name, width, height});
}

// Checks that the four sizes are numbers and keeps the dialog open on the first bad one. The
// number and the scale are not looked at here: ShowPaperSettings converts them afterwards, and
// whether the values are above zero is left to its caller.
void TfmPaperSettings::bbOkClick() {
  for (const QLineEdit* e : {edPaperWidth, edPaperHeight, edFirstPaperWidth, edFirstPaperHeight}) {
    double value = 0;
    if (!text::TryStrToFloat(text::Trim(e->text().toStdString()), value)) {
      ui::ShowError("Неправильныое значение размера листа.");
      return;
    }
  }
  accept();
}

bool ShowPaperSettings(uintptr_t owner, const std::string& appPath, uint8_t kind, const std::string& shtLayer,
                       bool isUchNo, TPaperSettings& values, int32_t winScale) {
  // The texts are converted only once the dialog is gone, so that a wrong number fails the
  // caller with nothing left open.
  struct TTexts {
    std::string no, width, height, firstWidth, firstHeight, scale;
    bool first = false;
    int32_t arrangement = 0;
    bool withoutPoints = false;
  } texts;
  TFrameVariation variation;
  variation.lowerCaseFolder = false;
  variation.readSettings = false;
  variation.givenScale = winScale;
  variation.createMapInfo = false;
  const bool ok = RunDialogFrame<TfmPaperSettings>(
      {nullptr, owner, appPath}, variation,
      [&](TfmPaperSettings& f) {
        f.IsUchNo = isUchNo;
        f.psKind = kind;
        f.ShtLayer = shtLayer;
        f.No = values.No;
        f.PaperWidth = values.Width;
        f.PaperHeight = values.Height;
        f.Scale = values.Scale;
        f.PrepareBeforeShow();
      },
      [&](TfmPaperSettings& f) {
        // findChild works by the object names given in the constructor; a renamed widget would
        // give a null pointer here.
        auto textOf = [&](const char* name) { return f.findChild<QLineEdit*>(name)->text().toStdString(); };
        texts.no = textOf("edNo");
        texts.width = textOf("edPaperWidth");
        texts.height = textOf("edPaperHeight");
        texts.firstWidth = textOf("edFirstPaperWidth");
        texts.firstHeight = textOf("edFirstPaperHeight");
        texts.first = f.findChild<QCheckBox*>("cFirstPaper")->isChecked();
        texts.scale = f.findChild<QComboBox*>("cbScale")->currentText().toStdString();
        texts.arrangement = f.findChild<QComboBox*>("cbArrange")->currentIndex();
        texts.withoutPoints = f.findChild<QCheckBox*>("cPaperInfo")->isChecked();
      });
  if (!ok) return false;
  // The conversions go into a copy, so a throw halfway leaves values as they came in.
  TPaperSettings result = values;
  // Without an editable number FormShow has emptied the edit, and converting an empty text would
  // throw, so 0 is returned instead.
  result.No = isUchNo ? StrToInt(texts.no) : 0;
  result.Width = StrToFloat(texts.width);
  result.Height = StrToFloat(texts.height);
  // With the box unticked the first sheet equals the others, so callers can use FirstWidth and
  // FirstHeight without a case of their own.
  result.FirstWidth = texts.first ? StrToFloat(texts.firstWidth) : result.Width;
  result.FirstHeight = texts.first ? StrToFloat(texts.firstHeight) : result.Height;
  // Back from the denominator to metres per centimetre: 500 becomes 5.
  result.Scale = StrToFloat(texts.scale) / 100;
  result.Arrangement = texts.arrangement;
  result.WithoutPoints = texts.withoutPoints;
  values = result;
  return true;
}

TfmPapersNumber::TfmPapersNumber() {
  setObjectName("fmPapersNumber");
  setWindowTitle("Нумерация листов");
  resize(264, 150);
  Label(this, "llNo", "Начальный номер листа", 8, 14, 160);
  edNo = Edit(this, "edNo", 172, 11, 80);
  rg = new ui::TRadioGroup(this);
  rg->setObjectName("rg");
  rg->setTitle(" Нумеровать ");
  rg->SetItems({"Все", "Выделенные"});
  static_cast<QBoxLayout*>(rg->layout())->setDirection(QBoxLayout::LeftToRight);  // two columns
  rg->setGeometry(8, 40, 244, 62);
  bbOk = new QPushButton("&OK", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbOk->setGeometry(84, 114, 80, 26);
  auto* bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(172, 114, 80, 26);
  // textChanged, unlike textEdited, also fires on setText, so the number put in by
  // ShowPapersNumber already sets the state of OK.
  connect(edNo, &QLineEdit::textChanged, this, [this] { edNoChange(); });
  connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmPapersNumber::edNoChange() {
  int32_t value = 0;
  bbOk->setEnabled(TryStrToInt(edNo->text().toStdString(), value));
}

bool ShowPapersNumber(uintptr_t owner, int32_t& startNumber, int32_t& mode, int32_t winScale) {
  TFrameVariation variation;
  variation.readSettings = false;
  variation.givenScale = winScale;
  variation.createMapInfo = false;
  variation.conProviderKind.reset();
  return RunDialogFrame<TfmPapersNumber>(
      {nullptr, owner, ""}, variation,
      [&](TfmPapersNumber& f) {
        f.edNo->setText(QString::number(startNumber));
        // A mode below 0 greys the choice and falls to item 0, which is then what mode returns.
        f.rg->setEnabled(mode >= 0);
        f.rg->SetItemIndex(mode >= 0 ? mode : 0);
      },
      [&](TfmPapersNumber& f) {
        // A confirmed number is whole: OK is disabled otherwise.
        startNumber = StrToInt(f.edNo->text().toStdString());
        // 0 stands for all sheets, 1 for the selected ones, in the order given to SetItems.
        mode = f.rg->ItemIndex();
      });
}

}  // namespace zemdesk::reports
