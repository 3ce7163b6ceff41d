/*
 * Shows a modal list of files stored as blobs in the rows of a query that the caller supplies as
 * SQL. ShowAppliedFiles builds the form, runs it and returns the number of rows left. Adding and
 * deleting work directly on the shared query q, row by row, so there is no final save step and
 * closing the window undoes nothing. After either action the grid is reloaded from q by a scope
 * guard, even when an exception cuts the action short.
 */
#include "parcels/applied_files.h"

#include <algorithm>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "_common/row_state.h"
#include "_common/window_errors.h"
#include "parcels/focus_back.h"
#include "platform/db/db.h"
#include "platform/fs/paths.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/open_file_dialog.h"

namespace zemdesk::parcels {

namespace {

QToolButton* ToolButton(QWidget* parent, const char* name, const char* hint, const char* text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(hint);
  button->setText(text);
  return button;
}

}  // namespace

// Takes the part after the last dot, cut to three letters in upper case: "plan.tiff" and
// "plan.tif" both give "TIF", and a name without an extension gives an empty string.
std::string AppliedFileKind(const std::string& fileName) {
  return QFileInfo(QString::fromStdString(fileName)).suffix().left(3).toUpper().toStdString();
}

TfmAppliedFiles::TfmAppliedFiles(QWidget* owner, std::shared_ptr<db::TConnection> con, const std::string& sql)
    : TGridList(owner, std::move(con)) {
  setObjectName("fmAppliedFiles");
  setWindowTitle("Список файлов");
  resize(360, 300);
  // Only stored here; FormShow opens it. The result must include File_Name, File_Kind and
  // File_Obj, which AddFile fills.
  q->SetSQL(sql);

  auto* tools = new QHBoxLayout;
  QToolButton* add = ToolButton(this, "sbAdd", "Добавить файлы", "+");
  QToolButton* del = ToolButton(this, "sbDelete", "Удалить файл", "-");
  tools->addWidget(add);
  tools->addWidget(del);
  tools->addStretch();

  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->SetFitColumns(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* close = new QPushButton("Закрыть", this);
  close->setObjectName("bbClose");
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(grid_);
  layout->addLayout(bottom);

  connect(add, &QToolButton::clicked, this, [this] { RunHandled([this] { AddFiles(); }); });
  connect(del, &QToolButton::clicked, this, [this] { RunHandled([this] { DeleteFiles(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TfmAppliedFiles::FormShow() {
  q->Open();
  ui::TGridColumn name;
  // The column's position depends on the caller's SQL, so it is looked up by name, once the query
  // is open.
  name.field = q->FieldIndex("File_Name");
  name.fit = true;
  name.readOnly = true;
  grid_->SetColumns({name});
  grid_->Reload();
  grid_->setFocus();
}

void TfmAppliedFiles::AddFiles() {
  ui::TOpenFileDialog od(this, "Файлы изображений (*.pdf;*.tiff;*.tif;*.jpg) (*.pdf *.tiff *.tif *.jpg)",
                         ui::TFileChoice::fcOpenMany);
  od.setObjectName("OpenDialog1");
  if (ui::ExecModal(od) != QDialog::Accepted) return;
  const QStringList files = od.selectedFiles();
  // Whatever was stored before a failing file stays and is shown.
  struct TShowStored {
    TfmAppliedFiles& form;
    ~TShowStored() {
      form.grid_->Reload();
      form.grid_->setFocus();
    }
  } show{*this};
  // The first failure ends the loop: if the second of three files cannot be read, the first stays
  // stored and the third is not tried.
  for (const QString& file : files) AddFile(file.toStdString());
}

void TfmAppliedFiles::AddFile(const std::string& path) {
  // Read before the row is begun, so that an unreadable file leaves no half row behind.
  const std::string bytes = fs::ReadFileBytes(path);
  q->Append();
  try {
    q->FieldByName("File_Name").SetAsString(QFileInfo(QString::fromStdString(path)).fileName().toStdString());
    q->FieldByName("File_Kind").SetAsString(AppliedFileKind(path));
    // Copied by iterator range, so zero bytes inside the file do not cut it short.
    q->FieldByName("File_Obj").SetValue(db::TValue(db::TBlob(bytes.begin(), bytes.end())));
    q->Post();
  } catch (...) {
    // Drops the half-filled row before the error travels on, leaving the query out of its append
    // state.
    q->Cancel();
    throw;
  }
}

void TfmAppliedFiles::DeleteFiles() {
  if (q->IsEmpty()) return;
  if (!ConfirmWarning("Вы действительно хотите удалить выбранные строки?")) return;
  struct TRedraw {
    TfmAppliedFiles& form;
    ~TRedraw() {
      // Painting must be switched back on even when a Delete throws, or the grid would stay
      // frozen; hence the destructor.
      form.grid_->setUpdatesEnabled(true);
      form.grid_->Reload();
      form.grid_->setFocus();
    }
  } redraw{*this};
  grid_->setUpdatesEnabled(false);
  std::vector<int> recNos = grid_->SelectedRecNos();
  // With nothing selected, the current row is the one deleted.
  if (recNos.empty()) recNos.push_back(q->RecNo());
  // From the last row up, so that the record numbers still to go stay valid.
  std::sort(recNos.rbegin(), recNos.rend());
  for (int recNo : recNos) {
    q->SetRecNo(recNo);
    q->Delete();
  }
}

int32_t ShowAppliedFiles(QWidget* owner, std::shared_ptr<db::TConnection> con, const std::string& sql) {
  TFocusBack focusBack(owner);
  TfmAppliedFiles form(owner, std::move(con), sql);
  form.PrepareBeforeShow();
  ui::ExecModal(form);
  // Counted before the query is closed, and whatever the dialog's result, since the close button
  // is wired to reject.
  const int32_t count = form.Query().RecordCount();
  form.Query().Close();
  return count;
}

}  // namespace zemdesk::parcels
