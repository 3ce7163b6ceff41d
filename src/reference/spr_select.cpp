/*
 * Shows the rows of a query in a modal window and hands back one field of the chosen row.
 * SelectFromSpr stores the query parts in the form, runs a first search, then sets up the columns
 * and the width before the modal loop. Each change of the search text runs Search again, which
 * rebuilds the statement, reopens the query, restores the position and fits the height to the row
 * count. The query object is shared: the grid displays it, Search moves its cursor, and the result
 * is read from its current row after OK.
 */
#include "reference/spr_select.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "_common/window_errors.h"
#include "platform/db/connection.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"

namespace zemdesk::reference {

namespace {
// Height of the strip under the grid: controls start 5 pixels down and the buttons are 25 high,
// which leaves 3 below them.
constexpr int kBottomPanel = 33;
// Pixels of one text line in a grid row.
constexpr int kLineHeight = 16;
}  // namespace

// One row is added to the count. Ten one-line rows give 11 * 16 + 100 = 276; from 21 rows on (22 *
// 16 + 100 = 452) the limit of 450 holds.
int SelectWindowHeight(int rows, int textLines) {
  return std::clamp((rows + 1) * kLineHeight * textLines + 100, 60, 450);
}

// Widths 200 and 250 give 35 + 202 + 252 = 489, while 100 and 150 give 289 and are raised to 400.
// A hidden column of width 0 still adds its 2 pixels.
int SelectWindowWidth(const std::vector<int16_t>& widths) {
  int width = 35;
  for (const int16_t w : widths) width += w + 2;
  return std::max(width, 400);
}

TfmSprSelect::TfmSprSelect(QWidget* owner) : TFrameForm(owner) {
  setObjectName("fmSprSelect");
  setWindowFlag(Qt::Tool);
  setFont(QFont("Tahoma", 8));
  gr_ = new ui::TDBGrid(q_, this);
  gr_->setObjectName("gr");
  gr_->horizontalHeader()->hide();
  gr_->verticalHeader()->hide();
  lbFilter_ = new QLabel("Поиск", this);
  edFilter_ = new QLineEdit(this);
  edFilter_->setObjectName("edFilter");
  sbClearFilter_ = new QToolButton(this);
  sbClearFilter_->setObjectName("sbClearFilter");
  sbClearFilter_->setText("X");
  bbOk = new QPushButton("&Выбрать", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Отмена", this);
  bbCancel->setObjectName("bbCancel");
  connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Needs no search call of its own: clearing a non-empty box emits textChanged, which runs
  // Search.
  connect(sbClearFilter_, &QToolButton::clicked, edFilter_, &QLineEdit::clear);
  connect(edFilter_, &QLineEdit::textChanged, this, [this] { RunHandled([this] { Search(); }); });
  connect(gr_, &QAbstractItemView::doubleClicked, this, [this] {
    // Search disables OK when no rows are found, so a double click cannot accept an empty list
    // either.
    if (bbOk->isEnabled()) accept();
  });
}

void TfmSprSelect::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int w = width();
  const int h = height();
  gr_->setGeometry(0, 0, w, std::max(0, h - kBottomPanel));
  const int y = h - kBottomPanel + 5;
  lbFilter_->setGeometry(8, y + 4, 40, 17);
  edFilter_->setGeometry(50, y, std::max(60, w - 280), 23);
  sbClearFilter_->setGeometry(edFilter_->geometry().right() + 2, y, 23, 23);
  bbOk->setGeometry(w - 180, y, 85, 25);
  bbCancel->setGeometry(w - 90, y, 85, 25);
}

// Upper case to match the UCase around the filter field in the statement.
std::string TfmSprSelect::SearchText() const { return text::UpperCase(edFilter_->text().toStdString()); }

void TfmSprSelect::Search() {
  gr_->setUpdatesEnabled(false);
  // Turns painting back on at every exit, including an exception from the query.
  struct TUpdatesOn {
    ui::TDBGrid* grid;
    ~TUpdatesOn() { grid->setUpdatesEnabled(true); }
  } updatesOn{gr_};
  q_.SetConnection(con);
  q_.Close();
  std::string sql = SprSQL + BasicFilter;
  const std::string search = SearchText();
  q_.SetSQL({});
  if (!search.empty()) {
    // The typed text travels as a parameter: quotes in it cannot change the statement.
    sql += BasicFilter.empty() ? " Where " : " and ";
    sql += text::Format("UCase(%s) Like :Search", {FilterField});
  }
  sql += "\r\nOrder By " + SortField;
  q_.SetSQL(sql);
  // The parameter exists only when the condition above was added. The percent signs on both sides
  // find the text anywhere in the field.
  if (!search.empty()) q_.SetParam("Search", "%" + search + "%");
  q_.Open();
  // ID keeps the value the window was opened with, compared with the query's first column. If the
  // filter has removed that row, the cursor returns to the first one.
  if (!ID.empty()) {
    for (q_.First(); !q_.Eof(); q_.Next()) {
      if (q_.Field(0).AsString() == ID) break;
    }
    if (q_.Eof()) q_.First();
  }
  gr_->Reload();
  bbOk->setEnabled(!q_.IsEmpty());
  resize(width(), SelectWindowHeight(q_.RecordCount(), TextLines) * WinScale / 100);
}

bool SelectFromSpr(QWidget* owner, const std::string& caption, const TConnectionPtr& con, const std::string& sql,
                   const std::string& condition, const std::string& filterField, const std::string& sortField,
                   const std::string& returnField, std::string& value, const std::vector<int16_t>& widths,
                   uint8_t textLines, bool recordNumbers, int32_t winScale) {
  ui::EnsureApplication();
  struct TFocusOwner {
    QWidget* owner;
    ~TFocusOwner() {
      if (owner) owner->activateWindow();
    }
  } focusOwner{owner};
  TfmSprSelect form(owner);
  form.WinScale = winScale;
  ui::ScaleForm(form, winScale);
  form.setWindowTitle(QString::fromStdString(caption));
  form.con = con;
  form.SprSQL = sql;
  form.BasicFilter = condition.empty() ? std::string() : " Where " + condition;
  form.FilterField = filterField;
  form.SortField = sortField;
  form.ID = value;
  // Zero lines would make the row height and the window height calculations collapse, so at least
  // one is kept.
  form.TextLines = std::max<uint8_t>(textLines, 1);

  form.resize(form.width(), 60);
  form.Grid().verticalHeader()->setVisible(recordNumbers);
  form.Grid().verticalHeader()->setDefaultSectionSize(kLineHeight * form.TextLines + 4);
  form.Grid().SetColumns({});
  form.Search();
  std::vector<ui::TGridColumn> columns;
  int shown = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    // Field numbers start at 1: widths[0] describes the query's second column, and column 0, which
    // Search compares with ID, is not shown.
    columns.push_back({static_cast<int>(i) + 1, widths[i], false, false, {}});
    if (widths[i] > 0) ++shown;
  }
  // One shown column fills the grid's width (the shown one, also when a hidden column stands
  // before it); several keep their own widths.
  if (shown == 1) {
    // With widths 0 and 120 only the second column is stretched.
    for (ui::TGridColumn& column : columns) column.fit = column.width > 0;
  }
  form.Grid().SetColumns(columns);
  form.Grid().SetFitColumns(shown == 1);
  for (size_t i = 0; i < widths.size(); ++i) form.Grid().setColumnHidden(static_cast<int>(i), widths[i] <= 0);
  form.Grid().Reload();
  // Only the width changes here; the height comes from the Search call above.
  form.resize(SelectWindowWidth(widths) * winScale / 100, form.height());

  const bool ok = ui::ExecModal(form) == QDialog::Accepted;
  // On cancel `value` keeps what the caller passed in.
  if (!ok) return false;
  value = form.Query().FieldByName(returnField).AsString();
  form.Query().Close();
  return true;
}

}  // namespace zemdesk::reference
