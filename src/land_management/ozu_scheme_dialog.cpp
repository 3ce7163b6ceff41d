/*
 * Keeps the title data of a land-management object in one row and draws the object's scheme from
 * it. FormShow opens the row and fills a blank name and address from the map-plan's tables. After
 * that the user edits the bound controls, or sbPasteClick replaces values in the row from the
 * clipboard and reloads the controls. bbOkClick posts the controls back before the report reads
 * the row, so the document shows what is on screen.
 */
#include "land_management/ozu_scheme_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <charconv>

#include "_common/gis/map_info.h"
#include "_common/project_lookups.h"
#include "_common/text_routines.h"
#include "_common/window_errors.h"
#include "platform/db/db.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "reports/document_dialog.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/report.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::land_management {

using reports::RunDocument;

namespace {

using reports::NewEdit;
using reports::NewLabel;

// Blanks and control characters (tabs included) off both ends.
std::string TrimControls(std::string_view s) {
  // Bytes are compared as unsigned: the bytes of Cyrillic letters in UTF-8 are above 127 and would
  // count as negative, hence as blanks, where char is signed. A string of blanks only gives an
  // empty result.
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  return std::string(s.substr(begin, end - begin));
}

// The whole string has to be a number: "12" gives 12, while "12a", "+5", an empty string and a
// value too large for 64 bits all give 0.
int64_t IntegerOrZero(const std::string& s) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size() ? value : 0;
}

// The first value of a query's first row; null when it has none.
db::TValue FirstValue(const std::shared_ptr<db::TConnection>& con, const std::string& sql) {
  // Meant for statements whose first column is the wanted value; further rows are ignored. The
  // null result lets the caller post "no value" instead of an empty text.
  db::TQuery q(con);
  q.SetSQL(sql);
  q.Open();
  q.First();
  return q.IsEmpty() ? db::TValue() : q.Field(0).Value();
}

}  // namespace

void PasteRow(db::TTable& row, std::string_view line) {
  std::string rest = TrimControls(line);
  // Column 0 is the key and is left alone. The second bound keeps a table with fewer columns from
  // being read past its end.
  for (int i = 1; i <= 6 && i < row.FieldCount(); ++i) {
    const size_t tab = rest.find('\t');
    // With no tab left, find gives npos and substr takes the remainder. For "A<tab><tab>B" the
    // values are "A", an empty one and "B"; every later column then gets an empty value.
    const std::string value = TrimControls(rest.substr(0, tab));
    rest = tab == std::string::npos ? std::string() : rest.substr(tab + 1);
    const db::TField field = row.Field(i);
    switch (field.DataType()) {
      case db::TColumnType::ctSmallInt:
      case db::TColumnType::ctInteger:
      case db::TColumnType::ctCounter:
      // Booleans go through the integer path too, so a cell holding a word instead of a number is
      // stored as 0.
      case db::TColumnType::ctBoolean:
        field.SetAsInteger(IntegerOrZero(value));
        break;
      case db::TColumnType::ctFloat: {
        double number = 0;
        field.SetAsFloat(text::TryStrToFloat(value, number) ? number : 0);
        break;
      }
      default: {
        // The cut is made on decoded characters, not bytes, so a two-byte Cyrillic letter is
        // neither counted twice nor split. A column that reports no size takes the text whole.
        const std::u32string letters = text::DecodeUtf8(value);
        const size_t size = field.Size() > 0 ? static_cast<size_t>(field.Size()) : letters.size();
        field.SetAsString(text::EncodeUtf8(letters.substr(0, size)));
        break;
      }
    }
  }
}

TfmOzuScheme::TfmOzuScheme() {
  setObjectName("fmOzuScheme");
  setWindowTitle("Карта (план)");
  setFixedSize(470, 400);
  ui::SetFormFont(*this);

  NewLabel(this, "lbOzuNumber", "Инвентарный номер ", 8, 10);
  edOzuNumber = NewEdit<QLineEdit>(this, "edOzuNumber", 180, 6, 250, 21);
  sbPaste = new QToolButton(this);
  sbPaste->setObjectName("sbPaste");
  sbPaste->setText("⎘");
  sbPaste->setToolTip("Вставка из буфера обмена");
  sbPaste->setGeometry(437, 6, 23, 21);
  NewLabel(this, "lbOzuName", "Название объекта землеустройства", 8, 36);
  mmOzuName = NewEdit<QPlainTextEdit>(this, "mmOzuName", 8, 52, 452, 80);
  NewLabel(this, "lbOzuLoc", "Адрес объекта землеустройства", 8, 138);
  mmOzuLoc = NewEdit<QPlainTextEdit>(this, "mmOzuLoc", 8, 154, 452, 80);
  // Each entry points at the member that receives its control, so a new line needs only a new
  // entry and a binding below.
  const struct {
    QLineEdit** edit;
    const char* name;
    const char* label;
  } lines[] = {{&edOzuLenDoc, "edOzuLenDoc", "Протяженность по договору"},
               {&edOzuLen, "edOzuLen", "Протяженность по построению"},
               {&edSignerFIO, "edSignerFIO", "ФИО подписанта"},
               {&edSignerPost, "edSignerPost", "Должность"}};
  // The four lines start at 242, 270, 298 and 326. The last ends at 347, which leaves room above
  // the buttons at 366; a fifth would overlap them.
  int top = 242;
  for (const auto& l : lines) {
    NewLabel(this, (std::string("lb") + l.name).c_str(), l.label, 8, top + 4);
    *l.edit = NewEdit<QLineEdit>(this, l.name, 180, top, 280, 21);
    top += 28;
  }
  bbOk = new QPushButton("Схема ОЗУ", this);
  bbOk->setObjectName("bbOk");
  bbOk->setToolTip("Создать межевой план");
  bbOk->setDefault(true);
  bbOk->setGeometry(290, 366, 82, 25);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  bbCancel->setGeometry(378, 366, 82, 25);

  // The bindings only link controls to column names; the row itself is opened later, in FormShow.
  tabOzuSc.edits.Bind(edOzuNumber, "Ozu_Number");
  tabOzuSc.edits.Bind(mmOzuName, "Ozu_Name");
  tabOzuSc.edits.Bind(mmOzuLoc, "Ozu_location");
  tabOzuSc.edits.Bind(edOzuLenDoc, "Ozu_len_doc");
  tabOzuSc.edits.Bind(edOzuLen, "Ozu_len");
  tabOzuSc.edits.Bind(edSignerFIO, "Signer_FIO");
  tabOzuSc.edits.Bind(edSignerPost, "Signer_Post");

  connect(sbPaste, &QToolButton::clicked, this, [this] { RunHandled([this] { sbPasteClick(); }); });
  connect(bbOk, &QPushButton::clicked, this, [this] { EndWithDocument([this] { return bbOkClick(); }); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfmOzuScheme::~TfmOzuScheme() = default;

void TfmOzuScheme::FormShow() {
  OpenDatabases(reports::TableFolder(*MI, "Объекты_земл"), "Титульный_схема_ОЗУ");
  // Only blank fields are filled in, so a name or address the user has already stored survives
  // later openings.
  const auto empty = [this](const char* field) { return tabOzuSc.Table().FieldByName(field).AsString().empty(); };
  if (empty("Ozu_Name")) {
    tabOzuSc.SetAndPost("Ozu_Name", FirstValue(con, "Select Объект_ЗУ from Титульный_картаплан"));
  }
  if (empty("Ozu_location")) {
    // The location's ID is only a key; ParcelLocationText turns it into an address. A null one is
    // passed on as empty text, and an empty address is posted as null.
    const db::TValue location = FirstValue(con, "Select Location_ID from Местоположения_картаплан");
    const std::string address = ParcelLocationText(con, conSpr, location.IsNull() ? "" : location.AsString(), "", "",
                                                   static_cast<uint8_t>(TLocationKind::Auto));
    tabOzuSc.SetAndPost("Ozu_location", address.empty() ? db::TValue() : db::TValue(address));
  }
}

void TfmOzuScheme::sbPasteClick() {
  const std::string line = QGuiApplication::clipboard()->text().toStdString();
  // A clipboard without usable text leaves the row as it is, instead of overwriting six columns
  // with empty values and zeros.
  if (TrimControls(line).empty()) return;
  // PasteRow assigns fields directly, so the row has to be in edit mode before it is called.
  tabOzuSc.Edit();
  PasteRow(tabOzuSc.Table(), line);
  // The pasted values are the row now; the controls show them.
  tabOzuSc.Table().Post();
  tabOzuSc.Table().Requery();
  tabOzuSc.Table().First();
  tabOzuSc.edits.Load();
}

bool TfmOzuScheme::bbOkClick() {
  RequireShown();
  // The report and the line below read the table, not the controls, so what was typed last must be
  // posted first.
  tabOzuSc.Post();
  // The name comes from a multi-line box; its line breaks become blanks so that the title stays on
  // one line.
  const std::string title = ReplaceControlChars(tabOzuSc.Table().FieldByName("Ozu_Name").AsString(), " ");
  const reports::TDocumentOutcome outcome = RunDocument(
      *MI, std::make_unique<reports::TReport>(MI.get(), con, conSpr, CfgBase, AppPath, reports::kBlankLocation),
      {.projectFolder = PrjPath,
       .fileName = "_Схема объекта землеустройства.xml",
       .caption = "Формирование схемы объекта землеустройства",
       .start = "Создание карты (плана)..."},
      [&](reports::TReport& report) {
        report.Scheme(8, 0, false, false, 0, 0, title, "", "", "", &tabOzuSc.Table());
        ++report.PBPosTotal;
        return true;
      });
  return reports::Answered(outcome);
}

}  // namespace zemdesk::land_management

ZD_EXPORT uint8_t OzuSchemeDialog(ZdGisAutomation* automation, uintptr_t owner, const char* folder) {
  return zemdesk::land_management::RunLandDialog<zemdesk::land_management::TfmOzuScheme>(automation, owner, folder);
}
