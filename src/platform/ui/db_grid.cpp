#include "platform/ui/db_grid.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "platform/db/dataset.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"

namespace zemdesk::ui {
namespace {

QVariant ToVariant(const db::TValue& v) {
  if (v.IsNull()) return {};
  if (v.IsInteger()) return QVariant::fromValue<qlonglong>(v.AsInteger());
  if (v.IsFloat()) return v.AsFloat();
  if (v.IsBlob()) return QString("(BLOB)");
  return QString::fromStdString(v.AsString());
}

int Compare(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull()) return int(!a.isNull()) - int(!b.isNull());
  const bool numbers = a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString;
  if (numbers) {
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

void ShowFailure(const std::exception& e) { ShowError(e.what()); }

}  // namespace

TDataSetModel::TDataSetModel(db::TDataSet& dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset) {}

void TDataSetModel::SetColumns(std::vector<TGridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  endResetModel();
}

void TDataSetModel::Reload() {
  beginResetModel();
  rows_.clear();
  appendTouched_ = false;
  fieldNames_.clear();
  if (dataset_.Active()) {
    for (const db::TFieldDef& def : dataset_.FieldDefs()) fieldNames_.push_back(QString::fromStdString(def.name));
    const int current = dataset_.RecNo();
    for (int recNo = 1; recNo <= dataset_.RecordCount(); ++recNo) {
      dataset_.SetRecNo(recNo);
      TRow row{recNo, {}};
      for (int f = 0; f < dataset_.FieldCount(); ++f) row.values.push_back(ToVariant(dataset_.Field(f).Value()));
      rows_.push_back(std::move(row));
    }
    if (current > 0) dataset_.SetRecNo(current);
  }
  if (columns_.empty()) {
    for (int f = 0; f < static_cast<int>(fieldNames_.size()); ++f) {
      TGridColumn column;
      column.field = f;
      columns_.push_back(column);
    }
  }
  ApplySort();
  endResetModel();
}

void TDataSetModel::SortBy(std::vector<std::pair<int, bool>> keys) {
  beginResetModel();
  sortKeys_ = std::move(keys);
  ApplySort();
  endResetModel();
}

void TDataSetModel::ApplySort() {
  std::stable_sort(rows_.begin(), rows_.end(), [this](const TRow& a, const TRow& b) {
    for (const auto& [column, ascending] : sortKeys_) {
      const int field = columns_.at(column).field;
      const int c = Compare(a.values.at(field), b.values.at(field));
      if (c != 0) return ascending ? c < 0 : c > 0;
    }
    return a.recNo < b.recNo;
  });
}

int TDataSetModel::RecNoOfRow(int row) const {
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row].recNo : 0;
}

int TDataSetModel::RowOfRecNo(int recNo) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].recNo == recNo) return static_cast<int>(i);
  }
  return -1;
}

void TDataSetModel::ShowAppendedRow() {
  const int row = static_cast<int>(rows_.size());
  beginInsertRows({}, row, row);
  rows_.push_back({kAppendedRecNo, std::vector<QVariant>(fieldNames_.size())});
  appendTouched_ = false;
  endInsertRows();
}

int TDataSetModel::AppendedRow() const {
  return !rows_.empty() && rows_.back().recNo == kAppendedRecNo ? static_cast<int>(rows_.size()) - 1 : -1;
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && editable_ && !columns_.at(index.column()).readOnly) flags |= Qt::ItemIsEditable;
  return flags;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  TRow& row = rows_.at(index.row());
  try {
    if (row.recNo != kAppendedRecNo) {
      if (dataset_.State() == db::TDataSetState::dsBrowse || dataset_.RecNo() != row.recNo) dataset_.SetRecNo(row.recNo);
      dataset_.Edit();
    }
    const db::TField field = dataset_.Field(columns_.at(index.column()).field);
    const QString text = value.toString();
    if (text.isEmpty()) {
      field.Clear();
    } else {
      field.SetAsString(text.toStdString());
    }
    for (int f = 0; f < dataset_.FieldCount(); ++f) row.values.at(f) = ToVariant(dataset_.Field(f).Value());
  } catch (const std::exception& e) {
    ShowFailure(e);
    return false;
  }
  if (row.recNo == kAppendedRecNo) appendTouched_ = true;
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  return true;
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TGridColumn& column = columns_.at(index.column());
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const auto& values = rows_.at(index.row()).values;
    return column.field < static_cast<int>(values.size()) ? values[column.field] : QVariant();
  }
  if (role == Qt::BackgroundRole && column.readOnly) return QApplication::palette().button();
  if (role == Qt::TextAlignmentRole && column.alignment) return int(column.alignment);
  return {};
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
  if (section < 0 || section >= static_cast<int>(columns_.size())) return {};
  const TGridColumn& column = columns_[section];
  if (role == Qt::DisplayRole) {
    if (!column.title.isEmpty()) return QString(column.title).replace('|', '\n');
    return column.field < static_cast<int>(fieldNames_.size()) ? fieldNames_[column.field] : QString();
  }
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  return {};
}

TDBGrid::TDBGrid(db::TDataSet& dataset, QWidget* parent) : QTableView(parent), dataset_(dataset), model_(dataset) {
  setModel(&model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->setSectionsMovable(true);
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { TitleClicked(section); });
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) { CurrentRowChanged(current, previous); });
}

void TDBGrid::CurrentRowChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (reloading_) return;
  const int recNo = model_.RecNoOfRow(current.row());
  if (Editing() && previous.isValid() && previous.row() != current.row()) {
    // Leaving the edited row stores it; the rows are shown again as stored.
    const int column = current.column();
    PostEdit();
    if (recNo > 0) {
      const int row = model_.RowOfRecNo(recNo);
      reloading_ = true;
      setCurrentIndex(model_.index(row, std::max(column, 0)));
      reloading_ = false;
    }
  }
  if (recNo > 0 && dataset_.Active()) {
    try {
      dataset_.SetRecNo(recNo);
    } catch (const std::exception& e) {
      ShowFailure(e);
    }
  }
}

bool TDBGrid::Editing() const {
  return dataset_.State() == db::TDataSetState::dsEdit || dataset_.State() == db::TDataSetState::dsInsert;
}

void TDBGrid::SetEditable(bool editable) {
  model_.SetEditable(editable);
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                           : QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(editable ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void TDBGrid::SetTextLines(int lines) {
  setWordWrap(lines > 1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() * std::max(lines, 1) + 6);
}

void TDBGrid::CommitEditor() {
  if (state() != QAbstractItemView::EditingState) return;
  for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (editor->isHidden()) continue;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void TDBGrid::StoreEdit() {
  CommitEditor();
  if (!Editing()) return;
  try {
    if (dataset_.State() == db::TDataSetState::dsInsert && model_.AppendedRow() >= 0 && !model_.AppendedRowTouched()) {
      dataset_.Cancel();
    } else {
      dataset_.Post();
    }
  } catch (const std::exception& e) {
    dataset_.Cancel();
    ShowFailure(e);
  }
}

void TDBGrid::PostEdit() { Reload(); }

void TDBGrid::AppendRow() {
  CommitEditor();
  const int appended = model_.AppendedRow();
  if (appended >= 0 && !model_.AppendedRowTouched()) return;  // the empty row is there already
  PostEdit();
  if (!dataset_.Active()) return;
  try {
    dataset_.Append();
  } catch (const std::exception& e) {
    ShowFailure(e);
    return;
  }
  model_.ShowAppendedRow();
  const int column = std::max(currentIndex().column(), 0);
  reloading_ = true;
  setCurrentIndex(model_.index(model_.AppendedRow(), column));
  reloading_ = false;
}

void TDBGrid::DeleteRow() {
  if (model_.rowCount() == 0) return;
  if (MessageBox({OwnerWindow(), "Удалить запись?", "Подтверждение", TMsgButtons::mbOKCancel}) != TModalResult::mrOk)
    return;
  if (state() == QAbstractItemView::EditingState) {
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!editor->isHidden()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
  }
  const int row = currentIndex().isValid() ? currentIndex().row() : 0;
  const int recNo = model_.RecNoOfRow(row);
  try {
    dataset_.Cancel();
    if (recNo > 0) {
      dataset_.SetRecNo(recNo);
      dataset_.Delete();
    }
  } catch (const std::exception& e) {
    ShowFailure(e);
  }
  Reload();
}

void TDBGrid::keyPressEvent(QKeyEvent* event) {
  if (model_.Editable()) {
    const int last = model_.rowCount() - 1;
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::NoModifier &&
        (last < 0 || currentIndex().row() == last)) {
      AppendRow();
      return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
      DeleteRow();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void TDBGrid::SetColumns(std::vector<TGridColumn> columns) {
  model_.SetColumns(std::move(columns));
  ApplyWidths();
}

void TDBGrid::Reload() {
  StoreEdit();
  const int recNo = dataset_.RecNo();
  reloading_ = true;
  model_.Reload();
  ApplyWidths();
  if (recNo > 0) SelectRecNo(recNo);
  reloading_ = false;
}

void TDBGrid::SetMultiSelect(bool multi) {
  setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TDBGrid::SetFitColumns(bool fit) {
  fit_ = fit;
  ApplyWidths();
}

void TDBGrid::ApplyWidths() {
  const auto& columns = model_.Columns();
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const bool stretch = fit_ && columns[i].fit;
    horizontalHeader()->setSectionResizeMode(i, stretch ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (!stretch && columns[i].width >= 0) setColumnWidth(i, columns[i].width);
  }
}

void TDBGrid::TitleClicked(int section) {
  std::vector<std::pair<int, bool>> keys = model_.SortKeys();
  const auto it = std::find_if(keys.begin(), keys.end(), [section](const auto& k) { return k.first == section; });
  const bool ascending = it == keys.end() || !it->second;
  if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
    if (it != keys.end()) {
      it->second = ascending;
    } else {
      keys.emplace_back(section, true);
    }
  } else {
    keys = {{section, ascending}};
  }
  const int recNo = dataset_.RecNo();
  model_.SortBy(std::move(keys));
  if (recNo > 0) SelectRecNo(recNo);
}

std::vector<int> TDBGrid::SelectedRecNos() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  std::vector<int> recNos;
  for (int row : rows) recNos.push_back(model_.RecNoOfRow(row));
  return recNos;
}

void TDBGrid::SelectRecNo(int recNo) {
  const int row = model_.RowOfRecNo(recNo);
  if (row < 0) return;
  selectRow(row);
  setCurrentIndex(model_.index(row, 0));
  dataset_.SetRecNo(recNo);
}

void TDBGrid::SetFindDialog(bool enabled) {
  if (enabled == (find_ != nullptr)) return;
  if (!enabled) {
    delete find_;
    find_ = nullptr;
    return;
  }
  find_ = new QAction(this);
  find_->setShortcut(QKeySequence::Find);
  find_->setShortcutContext(Qt::WidgetShortcut);
  connect(find_, &QAction::triggered, this, [this] { ShowFindDialog(); });
  addAction(find_);
}

void TDBGrid::ShowFindDialog() {
  QDialog dialog(this);
  dialog.setObjectName("FindDialog");
  dialog.setWindowTitle("Поиск");
  auto* edit = new QLineEdit(lastFind_, &dialog);
  edit->setObjectName("edFind");
  edit->setMinimumWidth(250);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText("Найти");
  buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  if (ExecModal(dialog) != QDialog::Accepted || edit->text().isEmpty()) return;
  lastFind_ = edit->text();
  if (!FindNext(lastFind_)) ShowInformation("Текст \"" + lastFind_.toStdString() + "\" не найден");
}

bool TDBGrid::FindNext(const QString& text) {
  const int rows = model_.rowCount();
  const int current = currentIndex().isValid() ? currentIndex().row() : -1;
  for (int step = 1; step <= rows; ++step) {
    const int row = (current + step) % rows;
    for (int column = 0; column < model_.columnCount(); ++column) {
      if (!model_.data(model_.index(row, column), Qt::DisplayRole).toString().contains(text, Qt::CaseInsensitive)) {
        continue;
      }
      clearSelection();
      SelectRecNo(model_.RecNoOfRow(row));
      return true;
    }
  }
  return false;
}

}  // namespace zemdesk::ui
