// A grid over a dataset of the database layer: columns by position in the dataset with their
// widths and titles, a stretch ("fit") flag and a read-only look, sorting by clicking titles
// (several columns at once with Shift, in memory), and single or multiple row selection. The
// grid shows the rows as they were when it was last loaded; choosing a row makes it the
// dataset's current row.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

class QAction;
#include <vector>

namespace zemdesk::db {
class TDataSet;
}

namespace zemdesk::ui {

struct TGridColumn {
  int field = 0;        // position of the dataset's field, from 0
  int width = -1;       // pixels; -1 keeps the default width
  bool fit = false;     // stretches while the grid fits its columns to its width
  bool readOnly = false;
  QString title;        // empty: the field's name
  Qt::Alignment alignment = {};  // of the cells; none: the view's default
};

class TDataSetModel : public QAbstractTableModel {
 public:
  explicit TDataSetModel(db::TDataSet& dataset, QObject* parent = nullptr);

  // Columns to show; an empty list shows every field of the dataset.
  void SetColumns(std::vector<TGridColumn> columns);
  const std::vector<TGridColumn>& Columns() const { return columns_; }
  // Reads the dataset's rows again (after it was opened, filtered or edited).
  void Reload();

  // Orders the rows by the grid columns given, each ascending or descending; numbers compare
  // as numbers, texts without regard to letter case.
  void SortBy(std::vector<std::pair<int, bool>> keys);
  const std::vector<std::pair<int, bool>>& SortKeys() const { return sortKeys_; }

  // The dataset's record number (from 1) of a grid row, and the grid row of a record number
  // (-1 when it is not shown).
  int RecNoOfRow(int row) const;
  int RowOfRecNo(int recNo) const;

  // The editable mode: the columns not marked read-only take typed values.
  void SetEditable(bool editable) { editable_ = editable; }
  bool Editable() const { return editable_; }
  // Shows the row the dataset is appending after the last one (the dataset in Insert state).
  void ShowAppendedRow();
  // The grid row being appended, or -1.
  int AppendedRow() const;
  // True once a cell of the appended row got a value.
  bool AppendedRowTouched() const { return appendTouched_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The record number of the row being appended (not in the dataset yet).
  static constexpr int kAppendedRecNo = -1;

 private:
  struct TRow {
    int recNo;
    std::vector<QVariant> values;  // every field of the dataset
  };
  void ApplySort();

  db::TDataSet& dataset_;
  std::vector<TGridColumn> columns_;
  std::vector<QString> fieldNames_;
  std::vector<TRow> rows_;
  std::vector<std::pair<int, bool>> sortKeys_;
  bool editable_ = false;
  bool appendTouched_ = false;
};

class TDBGrid : public QTableView {
 public:
  explicit TDBGrid(db::TDataSet& dataset, QWidget* parent = nullptr);

  TDataSetModel& Model() { return model_; }
  void SetColumns(std::vector<TGridColumn> columns);
  // Loads the rows and goes to the dataset's current row; a row being edited is stored first
  // (an appended row nobody typed into is dropped).
  void Reload();
  void SetMultiSelect(bool multi);
  // Stretches the columns with the fit flag over the grid's width.
  void SetFitColumns(bool fit);
  // The record numbers of the selected rows, in grid order.
  std::vector<int> SelectedRecNos() const;
  // Selects the grid row of the record and makes it the dataset's current row.
  void SelectRecNo(int recNo);
  // The find dialog: Ctrl+F asks for a text ("Поиск") and goes to the next row that shows it.
  void SetFindDialog(bool enabled);
  void ShowFindDialog();
  // Goes to the first row after the current one, wrapping round, with a shown cell that
  // contains the text (letter case ignored); false when no row has one.
  bool FindNext(const QString& text);

  // The editable mode (see above).
  void SetEditable(bool editable);
  // Rows of this many text lines, long texts wrapped.
  void SetTextLines(int lines);
  // Stores the row being edited and shows the rows again, as Reload; a failure is shown in the
  // error box and the row's changes are dropped.
  void PostEdit();
  // Arrow down on the last row: stores the row being edited and appends an empty one.
  void AppendRow();
  // Ctrl+Delete: asks the grid's question and deletes the current row on OK.
  void DeleteRow();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
  // Hands the open cell editor's text to the row.
  void CommitEditor();
  void StoreEdit();
  bool Editing() const;
  void ApplyWidths();
  void TitleClicked(int section);

  db::TDataSet& dataset_;
  TDataSetModel model_;
  bool fit_ = false;
  QAction* find_ = nullptr;
  QString lastFind_;
  bool reloading_ = false;
};

}  // namespace zemdesk::ui
