/*
 * Runs the dialog that creates, edits or deletes one document with its attached image and
 * signature. The constructor builds the rows, FormShow fills them from the database, and the
 * handlers then change the controls and a few members: the chosen codes, the open file streams and
 * the attachment states. CheckInput turns that state into label colours and enabled buttons, so
 * handlers that change a code or an attachment end by calling it. Nothing but Delete touches the
 * stored row before bbOkClick, which writes everything in one post. IsBeginEdit is false while
 * code fills the controls, so that their signals are ignored.
 */
#include "parcels/document_edit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iterator>

#include "_common/column_binder.h"
#include "_common/files.h"
#include "_common/project_lookups.h"
#include "_common/window_errors.h"
#include "parcels/confirm_button.h"
#include "parcels/document_captions.h"
#include "parcels/editor_runner.h"
#include "parcels/label_colour.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/fs/private_folder.h"
#include "platform/office/document_opener.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/open_file_dialog.h"
#include "reference/pickers.h"

namespace zemdesk::parcels {

namespace {

const char* const kSelect =
    "Select ID, Code_Document, NameDoc, Series, Number, DateDoc, IssueOrgan, Desc, AppliedFile, AppliedFile_Type, "
    "AppliedFile_Name, AppliedFile_Sign, Insert_Date From Documents Where ID = :ID";
// Adds ShortNameDoc and AppliedFile_Size, which are worked out on saving and never shown. A column
// that bbOkClick writes has to be listed here.
const char* const kSelectForSave =
    "Select ID, Code_Document, NameDoc, Series, Number, DateDoc, IssueOrgan, Desc, AppliedFile, AppliedFile_Type, "
    "AppliedFile_Name, AppliedFile_Sign, ShortNameDoc, AppliedFile_Size, Insert_Date From Documents Where ID = :ID";

// Reads from the start whatever the stream's position, so a second OK after a failed save gets the
// whole file again. The state flags are cleared first because seekg does nothing on a failed
// stream.
db::TBlob ReadStream(std::ifstream& stream) {
  stream.clear();
  stream.seekg(0);
  return db::TBlob(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

QPushButton* Link(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFlat(true);
  return button;
}

}  // namespace

TfmDocument::TfmDocument(QWidget* owner, uint8_t prgMask, TConnectionPtr con, TConnectionPtr conSpr, std::string id,
                         std::string grpDef, std::string def, int32_t winScale)
    : TRecordForm(owner, std::move(con), std::move(conSpr), std::move(id), winScale),
      GrpDef(std::move(grpDef)),
      Def(std::move(def)),
      PrgMask(prgMask) {
  setObjectName("fmDocument");
  setWindowTitle(kDocumentWindowCaption);
  auto* grid = new QGridLayout(this);
  // The builders share this counter and each moves it on, so the order of the calls is the order
  // of the rows on the form.
  int row = 0;
  BuildKindRows(*grid, row);
  BuildDetailRows(*grid, row);
  BuildAttachmentRows(*grid, row);
  bbDelete = new QPushButton("&Удалить", this);
  bbDelete->setObjectName("bbDelete");
  grid->addWidget(bbDelete, row, 0);
  bbOk = AddOkCancel(this, grid, row, 3, [this] { bbOkClick(); });
  connect(bbDelete, &QPushButton::clicked, this, Handled(&TfmDocument::bbDeleteClick));
}

// Wraps a handler so that it runs inside RunHandled: an exception from a database or file call
// ends up there and does not leave a Qt slot.
std::function<void()> TfmDocument::Handled(void (TfmDocument::*handler)()) {
  return [this, handler] { RunHandled([this, handler] { (this->*handler)(); }); };
}

// Puts a caption and a field on the current row and moves `row` to the next. `label` may be null;
// it is passed only where CheckInput later colours the caption.
QLineEdit* TfmDocument::AddLine(QGridLayout& grid, int& row, const char* name, const char* caption, QLabel** label) {
  auto* l = new QLabel(caption, this);
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  grid.addWidget(l, row, 0);
  grid.addWidget(edit, row++, 1, 1, 3);
  if (label) *label = l;
  return edit;
}

// The reference book's version, the document's group and kind with their pickers, its name.
void TfmDocument::BuildKindRows(QGridLayout& grid, int& row) {
  grid.addWidget(new QLabel("Версия справочника документов", this), row, 0);
  cbSprType = new QComboBox(this);
  cbSprType->setObjectName("cbSprType");
  cbSprType->addItems({"Версия 02 (Межевой план xml-06, Технический план xml-03)", "Версия 03 (Карта-план xml-05)",
                       "Версия 05 (Межевой план xml-09, Технический план xml-06)"});
  grid.addWidget(cbSprType, row++, 1, 1, 3);
  edGroup = AddLine(grid, row, "edGroup", "Группа документов");
  edKind = AddLine(grid, row, "edKind", kDocumentKindCaption, &lbKind);
  for (QLineEdit* e : {edGroup, edKind}) e->setReadOnly(true);
  auto* sbGroup = new QPushButton("...", this);
  sbGroup->setObjectName("sbGroup");
  sbGroup->setToolTip("Выбрать вид документа");
  // Both fields are already placed, so the buttons count back from `row`: with the version box on
  // row 0, the group is on 1, the kind on 2 and `row` is 3, which gives 3 - 2 = 1 here and 3 - 1 =
  // 2 for the kind.
  grid.addWidget(sbGroup, row - 2, 4);
  auto* sbKind = new QPushButton("...", this);
  sbKind->setObjectName("sbKind");
  sbKind->setToolTip("Выбрать вид документа");
  grid.addWidget(sbKind, row - 1, 4);
  edName = AddLine(grid, row, "edName", kDocumentNameCaption);
  auto* sbName = new QPushButton("Создать неформализованное описание", this);
  sbName->setObjectName("sbName");
  grid.addWidget(sbName, row++, 1, 1, 3);
  connect(cbSprType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    // FormShow sets the index before the kind code is read; without the check the lookups would
    // run with a code that is not loaded yet.
    if (IsBeginEdit) RunHandled([this] { cbSprTypeChange(); });
  });
  connect(sbGroup, &QPushButton::clicked, this, Handled(&TfmDocument::sbGroupClick));
  connect(sbKind, &QPushButton::clicked, this, Handled(&TfmDocument::sbKindClick));
  // Gives the user the kind's title as a starting text for the free name, replacing what was
  // there.
  connect(sbName, &QPushButton::clicked, this, [this] { edName->setText(edKind->text()); });
}

// Series, number, date, issuer and remarks.
void TfmDocument::BuildDetailRows(QGridLayout& grid, int& row) {
  edSeries = AddLine(grid, row, "edSeries", kDocumentSeriesCaption);
  edSeries->setMaxLength(45);
  edNumber = AddLine(grid, row, "edNumber", kDocumentNumberCaption, &lbNumber);
  edNumber->setMaxLength(45);
  grid.addWidget(new QLabel(kDocumentDateCaption, this), row, 0);
  dtDate = new ui::TDateEdit(this);
  dtDate->setObjectName("dtDate");
  grid.addWidget(dtDate, row++, 1);
  edIssueOrgan = AddLine(grid, row, "edIssueOrgan", kDocumentIssuerCaption);
  edIssueOrgan->setMaxLength(255);
  edDesc = AddLine(grid, row, "edDesc", kDocumentRemarksCaption);
  edDesc->setMaxLength(255);
  connect(edNumber, &QLineEdit::textChanged, this, [this] {
    // FormShow sets the number before it knows the attachment states, so the check waits for the
    // call at its end.
    if (IsBeginEdit) CheckInput();
  });
}

// The document's image and its signature, each loaded, shown and cleared.
void TfmDocument::BuildAttachmentRows(QGridLayout& grid, int& row) {
  grid.addWidget(new QLabel(kDocumentImageCaption, this), row, 0);
  auto* sbLoad = new QPushButton("...", this);
  sbLoad->setObjectName("sbLoadImage");
  sbLoad->setToolTip("Загрузить образ документа");
  // This label and lbFileName are more than display: bbOkClick saves their texts as
  // AppliedFile_Type and AppliedFile_Name when a new file was chosen. Any change to how they are
  // worded changes the stored values.
  lbFileType = new QLabel(this);
  lbFileType->setObjectName("lbFileType");
  lbView = Link(this, "lbView", "Просмотреть");
  lbClear = Link(this, "lbClear", "Очистить");
  grid.addWidget(sbLoad, row, 1);
  grid.addWidget(lbFileType, row, 2);
  grid.addWidget(lbView, row, 3);
  grid.addWidget(lbClear, row++, 4);
  lbFileName = new QLabel(this);
  lbFileName->setObjectName("lbFileName");
  grid.addWidget(lbFileName, row++, 1, 1, 4);
  grid.addWidget(new QLabel("Приложить подпись документа", this), row, 0);
  auto* sbSign = new QPushButton("...", this);
  sbSign->setObjectName("sbLoadSign");
  sbSign->setToolTip("Загрузить файл подписи документа");
  lbSignType = new QLabel(this);
  lbSignType->setObjectName("lbSignType");
  lbSignClear = Link(this, "lbSignClear", "Очистить");
  grid.addWidget(sbSign, row, 1);
  grid.addWidget(lbSignType, row, 2);
  grid.addWidget(lbSignClear, row++, 4);
  connect(sbLoad, &QPushButton::clicked, this, Handled(&TfmDocument::LoadImage));
  connect(sbSign, &QPushButton::clicked, this, Handled(&TfmDocument::LoadSign));
  connect(lbClear, &QPushButton::clicked, this, Handled(&TfmDocument::ClearImage));
  connect(lbSignClear, &QPushButton::clicked, this, Handled(&TfmDocument::ClearSign));
  connect(lbView, &QPushButton::clicked, this, Handled(&TfmDocument::ViewImage));
}

// The order matters: the kind code has to be known before cbSprTypeChange looks it up, and the
// attachment states before CheckInput reads them.
void TfmDocument::FormShow() {
  IsBeginEdit = false;
  // A mask of exactly 4 selects the second version and any other value the third. Both read the
  // same book, since cbSprTypeChange treats only index 0 differently.
  cbSprType->setCurrentIndex(PrgMask == 4 ? 1 : 2);
  db::TQuery q(con);
  OpenRecord(q, kSelect);
  kindCode_ = q.FieldByName("Code_Document").AsString();
  // A new document, or one stored without a kind, starts with the caller's default kind.
  if (kindCode_.empty()) kindCode_ = Def;
  cbSprTypeChange();
  // cbSprTypeChange has just set the flag to true; it is lowered again so that filling the number
  // below does not run CheckInput.
  IsBeginEdit = false;
  edName->setText(QString::fromStdString(q.FieldByName("NameDoc").AsString()));
  edSeries->setText(QString::fromStdString(q.FieldByName("Series").AsString()));
  edNumber->setText(QString::fromStdString(q.FieldByName("Number").AsString()));
  edIssueOrgan->setText(QString::fromStdString(q.FieldByName("IssueOrgan").AsString()));
  edDesc->setText(QString::fromStdString(q.FieldByName("Desc").AsString()));
  LoadStoredDate(*dtDate, q.FieldByName("DateDoc"));
  // A present but empty blob counts as no image; the signature below is judged the same way.
  const bool image = !q.FieldByName("AppliedFile").IsNull() && !q.FieldByName("AppliedFile").AsBlob().empty();
  AppliedState_ = image ? TAppliedState::asApplied : TAppliedState::asEmpty;
  if (image) {
    lbFileType->setText(QString::fromStdString(q.FieldByName("AppliedFile_Type").AsString()));
    lbFileName->setText(QString::fromStdString(q.FieldByName("AppliedFile_Name").AsString()));
  }
  const bool sign = !q.FieldByName("AppliedFile_Sign").IsNull() && !q.FieldByName("AppliedFile_Sign").AsBlob().empty();
  AppliedSignState_ = sign ? TAppliedState::asApplied : TAppliedState::asEmpty;
  if (sign) lbSignType->setText("ЭЦП");
  // Without an ID there is no stored row to delete.
  bbDelete->setEnabled(!ID_.empty());
  IsBeginEdit = true;
  CheckInput();
}

// Looks the current kind and its group up again in the chosen book. The kind code itself is kept,
// so switching the version back finds the same kind again.
void TfmDocument::cbSprTypeChange() {
  IsBeginEdit = false;
  SprName = cbSprType->currentIndex() == 0 ? "dAllDocuments" : "dAllDocuments_05";
  edKind->setText(QString::fromStdString(LookupByCode(conSpr, SprName, "ID", kindCode_, "Content")));
  std::string group = GrpDef;
  // A code of 12 characters is taken as a complete kind, and its group is the first two characters
  // of Grp with "00" added: a kind with Grp "0712" belongs to group "0700". Otherwise the caller's
  // default group is used.
  if (QString::fromStdString(kindCode_).size() == 12)
    group = QString::fromStdString(LookupByCode(conSpr, SprName, "ID", kindCode_, "Grp")).left(2).toStdString() + "00";
  groupId_ = LookupByCode(conSpr, SprName, "Grp", group, "ID");
  edGroup->setText(QString::fromStdString(LookupByCode(conSpr, SprName, "ID", groupId_, "Content")));
  IsBeginEdit = true;
}

void TfmDocument::sbGroupClick() {
  std::string value = groupId_;
  // The pattern admits only group rows, four characters ending in 00: "0700" is offered, "0712" is
  // not.
  if (!reference::SelectFromSpr(this, "Группа документов", conSpr, "Select ID, Content, Grp From " + SprName,
                                "Grp Like \"__00\"", "Content", "Grp", "ID", value, {600, 0}, 1, true, WinScale))
    return;
  groupId_ = value;
  edGroup->setText(QString::fromStdString(LookupByCode(conSpr, SprName, "ID", groupId_, "Content")));
  // The old kind may belong to another group, so it is dropped. CheckInput then disables OK until
  // a kind is picked.
  kindCode_.clear();
  edKind->clear();
  CheckInput();
}

void TfmDocument::sbKindClick() {
  const std::string grp = LookupByCode(conSpr, SprName, "ID", groupId_, "Grp");
  // The first two characters tie kinds to their group: for "0700" the condition becomes Like "07%"
  // with the third and fourth characters not "00", which offers "0712" but not the group row
  // itself.
  const std::string prefix = QString::fromStdString(grp).left(2).toStdString();
  // The prefix comes from the book itself; quotes in it are doubled all the same.
  const std::string condition = "Grp Like \"" + QString::fromStdString(prefix).replace("\"", "\"\"").toStdString() +
                                "%\" and Mid(Grp, 3, 2) <> \"00\"";
  std::string value = kindCode_;
  if (!reference::SelectFromSpr(this, "Наименование документа", conSpr, "Select ID, Content, Grp From " + SprName,
                                condition, "Content", "Grp", "ID", value, {600, 0}, 1, true, WinScale))
    return;
  kindCode_ = value;
  edKind->setText(QString::fromStdString(LookupByCode(conSpr, SprName, "ID", kindCode_, "Content")));
  CheckInput();
}

// Brings captions, labels and buttons in line with the current codes and states. It changes no
// state itself, so it can be called at any time after the form is built.
void TfmDocument::CheckInput() {
  // The same test as in cbSprTypeChange: only a 12-character code counts as a chosen kind.
  const bool kind = QString::fromStdString(kindCode_).size() == 12;
  const bool number = !edNumber->text().isEmpty();
  SetLabelColor(lbKind, kind);
  SetLabelColor(lbNumber, number);
  if (AppliedState_ == TAppliedState::asEmpty) {
    lbFileType->setText("Отсутствует");
    lbFileName->clear();
  }
  // ViewImage reads the stored row, so a file chosen but not yet saved (asChanged) cannot be
  // viewed, though it can be cleared.
  lbView->setEnabled(AppliedState_ == TAppliedState::asApplied);
  lbClear->setEnabled(AppliedState_ != TAppliedState::asEmpty);
  if (AppliedSignState_ == TAppliedState::asEmpty) lbSignType->setText("Отсутствует");
  lbSignClear->setEnabled(AppliedSignState_ != TAppliedState::asEmpty);
  bbOk->setEnabled(kind && number);
}

// Serves both the image and the signature. The callers take an empty path as no choice and leave
// the attachment as it is.
std::string TfmDocument::PickFile(const QString& suffix, const QString& filter) {
  ui::TOpenFileDialog od(this, filter, ui::TFileChoice::fcOpenOne, "Открыть образ документа");
  od.setDefaultSuffix(suffix);
  return ui::ChosenFile(od);
}

namespace {

// The chosen file, held open until the document is saved. The earlier choice is released
// first; when the new file cannot be opened (or is a folder or a pipe, never held as a file) the
// attachment is left empty, so that a later save never reads a file that is no longer held.
void HoldFile(const std::string& path, std::unique_ptr<std::ifstream>& stream, TAppliedState& state) {
  stream.reset();
  // asChanged promises an open stream, which bbOkClick reads without checking, so the state has to
  // fall together with the stream. asApplied is kept: if the new file fails to open, the image
  // already in the row stays.
  if (state == TAppliedState::asChanged) state = TAppliedState::asEmpty;
  fs::RefuseToReadNoFile(path);
  auto opened = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*opened) throw std::runtime_error("Не удается открыть файл \"" + path + "\".");
  // The members are set only after the file has opened, stream first, so a throw above cannot
  // leave asChanged without a stream.
  stream = std::move(opened);
  state = TAppliedState::asChanged;
}

}  // namespace

void TfmDocument::LoadImage() {
  const std::string path =
      PickFile("pdf", "Документы (*.pdf *.zip);;PDF документ (*.pdf);;ZIP документ (*.zip);;Все файлы (*)");
  if (path.empty()) return;
  try {
    HoldFile(path, AppliedStream, AppliedState_);
  } catch (...) {
    // HoldFile may have dropped the earlier choice before it threw, so the labels and buttons are
    // refreshed before the error goes on to RunHandled.
    CheckInput();
    throw;
  }
  const QFileInfo info(QString::fromStdString(path));
  // The stored type is the last extension in capitals, at most 10 characters: "plan.pdf" gives
  // "PDF", "plan.tar.gz" gives "GZ".
  lbFileType->setText(info.suffix().left(10).toUpper());
  lbFileName->setText(info.fileName());
  CheckInput();
}

void TfmDocument::LoadSign() {
  const std::string path = PickFile("sig", "Файл подписи (*.sig)");
  if (path.empty()) return;
  try {
    HoldFile(path, AppliedSignStream, AppliedSignState_);
  } catch (...) {
    CheckInput();
    throw;
  }
  // A fixed mark, not the file's name: for a signature only the contents are saved.
  lbSignType->setText("ЭЦП");
  CheckInput();
}

namespace {

bool ConfirmClear() {
  return ui::MessageBox({0, "Вы действительно хотите удалить прикрепленный образ документа?", "Предупреждение",
                         ui::TMsgButtons::mbYesNo}) == ui::TModalResult::mrYes;
}

}  // namespace

// Only the state changes here; the columns are emptied when OK is pressed, so Cancel keeps the
// stored image. Resetting the stream also closes a file that was chosen but not saved.
void TfmDocument::ClearImage() {
  if (AppliedState_ == TAppliedState::asEmpty || !ConfirmClear()) return;
  AppliedStream.reset();
  AppliedState_ = TAppliedState::asEmpty;
  CheckInput();
}

void TfmDocument::ClearSign() {
  if (AppliedSignState_ == TAppliedState::asEmpty || !ConfirmClear()) return;
  AppliedSignStream.reset();
  AppliedSignState_ = TAppliedState::asEmpty;
  CheckInput();
}

// Works from the database, not from the form: it copies the stored image to a temporary file and
// opens that copy, so changes made to the copy do not reach the row.
void TfmDocument::ViewImage() {
  db::TQuery q(con);
  q.SetSQL("Select ID, AppliedFile, AppliedFile_Type, AppliedFile_Name From Documents Where ID = :ID");
  q.SetParam("ID", IdValue(ID_));
  q.Open();
  // Only the bare name: a stored name must not lead the copy out of the temporary folder.
  const std::string name = QFileInfo(QString::fromStdString(q.FieldByName("AppliedFile_Name").AsString()))
                               .fileName()
                               .toStdString();
  // A document stored without a file name still needs one for the copy.
  const std::string path = fs::NewTempFile(name.empty() ? "document" : name);
  q.FieldByName("AppliedFile").SaveToFile(path);
  office::OpenDocument(path);
  reject();
}

void TfmDocument::bbOkClick() {
  db::TQuery q(con);
  q.SetSQL(kSelectForSave);
  q.SetParam("ID", IdValue(ID_));
  q.Open();
  // A new document adds a row to the opened set; an existing one edits the row found by ID_.
  if (IsInsert)
    q.Append();
  else
    q.Edit();
  q.FieldByName("Code_Document").SetAsString(kindCode_);
  const std::string name = edName->text().toStdString();
  // An empty name is replaced by the kind's title, so the stored row carries a readable name.
  q.FieldByName("NameDoc").SetAsString(name.empty() ? edKind->text().toStdString() : name);
  // The short name comes from the book now selected, not from the one used when the document was
  // first saved.
  q.FieldByName("ShortNameDoc").SetAsString(LookupByCode(conSpr, SprName, "ID", kindCode_, "ShortName"));
  q.FieldByName("Series").SetAsString(edSeries->text().toStdString());
  q.FieldByName("Number").SetAsString(edNumber->text().toStdString());
  q.FieldByName("DateDoc").SetValue(dtDate->StoredValue());
  q.FieldByName("IssueOrgan").SetAsString(edIssueOrgan->text().toStdString());
  q.FieldByName("Desc").SetAsString(edDesc->text().toStdString());
  // Each state has its own effect: asEmpty clears the three columns, asChanged writes the held
  // file with its type and name, and asApplied writes nothing, which leaves the stored image
  // alone.
  if (AppliedState_ == TAppliedState::asEmpty) {
    for (const char* f : {"AppliedFile", "AppliedFile_Type", "AppliedFile_Name"}) q.FieldByName(f).Clear();
  } else if (AppliedState_ == TAppliedState::asChanged) {
    q.FieldByName("AppliedFile").SetValue(db::TValue(ReadStream(*AppliedStream)));
    q.FieldByName("AppliedFile_Type").SetAsString(lbFileType->text().toStdString());
    q.FieldByName("AppliedFile_Name").SetAsString(lbFileName->text().toStdString());
  }
  // Taken from the field after the step above, so the size is right for a new, a kept and a
  // cleared image alike. It is in kilobytes with a fraction: 1536 bytes give 1.5, no image gives
  // 0.
  const db::TValue& image = q.FieldByName("AppliedFile").Value();
  q.FieldByName("AppliedFile_Size").SetAsFloat(image.IsBlob() ? image.AsBlob().size() / 1024.0 : 0.0);
  if (AppliedSignState_ == TAppliedState::asEmpty)
    q.FieldByName("AppliedFile_Sign").Clear();
  else if (AppliedSignState_ == TAppliedState::asChanged)
    q.FieldByName("AppliedFile_Sign").SetValue(db::TValue(ReadStream(*AppliedSignStream)));
  // The post has to come before LastInsertID, which tells the new row's ID. An edited document
  // keeps the ID it had.
  q.Post();
  // The row this query inserted, not the newest by Insert_Date: that clock counts whole seconds.
  if (IsInsert) ID_ = std::to_string(q.LastInsertID());
}

void TfmDocument::bbDeleteClick() {
  db::TQuery q(con);
  q.SetSQL("Delete From Documents Where ID=:ID");
  q.SetParam("ID", IdValue(ID_));
  q.ExecSQL();
  // The empty ID together with accept() tells the caller that the document is gone; a reject()
  // would read as a cancelled edit and leave the old ID cited.
  ID_.clear();
  accept();
}

bool EditDocument(uint8_t prgMask, QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr,
                  std::string& id, const std::string& grpDef, const std::string& def, int32_t winScale) {
  // The arguments from prgMask on follow the order of the TfmDocument constructor, without its
  // owner, so a change to that signature has to be repeated here.
  return RunEditor<TfmDocument>(owner, winScale, id, prgMask, con, conSpr, id, grpDef, def, winScale);
}

}  // namespace zemdesk::parcels
