#include "reference/spr_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "_common/window_errors.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal.h"

namespace zemdesk::reference {

namespace {

// How the grid shows one table: its columns by position, their widths, the stretch (fit) and
// read-only flags, and the table's extra settings. Column positions follow the installed tables'
// column order.
struct TSprColumn {
  int field;
  int width;
  bool fit = false;
  bool readOnly = false;
};

enum class TSprFilter { sfNone, sfVisible, sfProgramKind };

struct TSprShape {
  const char* table;
  std::vector<TSprColumn> columns = {};
  TSprFilter filter = TSprFilter::sfNone;
  bool fixedRows = false;  // no add and delete buttons
  int textLines = 1;
  std::vector<const char*> titles = {};
  int titleLines = 1;
};

const std::vector<TSprShape>& Shapes() {
  static const std::vector<TSprShape> shapes = {
      {.table = "Настройки",
       .columns = {{2, 160, false, true}, {3, 280, true}},
       .filter = TSprFilter::sfVisible,
       .fixedRows = true},
      {.table = "Кадастровые_инженеры", .columns = {{1, 150}, {2, 150}, {3, 150}, {4, 50, true}}},
      {.table = "Заказчики", .columns = {{9, 160, true}, {2, 80, true}, {3, 80, true}, {4, 80, true}}},
      {.table = "Средства_измерения", .columns = {{1, 250}, {2, 100}, {3, 180, true}}, .textLines = 3},
      {.table = "Геопункты",
       .columns = {{2, 150, true}, {3, 40}, {4, 150}, {6, 80}, {7, 80}, {13, 45}},
       .titles = {"Тип сети", "Класс сети", "Название пункта", "X", "Y", "Сист. коорд."},
       .titleLines = 2},
      {.table = "Организации", .columns = {{1, 50, true}, {3, 110}, {4, 100}}},
      {.table = "dCadastralContents",
       .columns = {{2, 1600, true}},
       .filter = TSprFilter::sfProgramKind,
       .textLines = 3},
      {.table = "Заключения_КИ", .columns = {{1, 50, true}}, .textLines = 5},
      {.table = "Перечень_документов", .columns = {{2, 300}, {3, 40}, {4, 100}, {5, 80}}, .textLines = 2},
      {.table = "Категории_земель", .columns = {{2, 50, true}}},
      {.table = "Виды_использования", .columns = {{0, 50, true}, {1, 200, true}}},
      {.table = "Виды_использования_док", .columns = {{1, 200, true}}},
      {.table = "Субъекты_права", .columns = {{1, 250}, {2, 150}, {3, 120}}, .textLines = 2},
      {.table = "Виды_обременений_док", .columns = {{1, 200, true}}},
      {.table = "Размеры_листов", .columns = {{1, 200, true}, {2, 50, true}, {3, 50, true}}},
  };
  return shapes;
}

// The table name is compared exactly: another spelling gets the default grid.
const TSprShape* ShapeOf(const std::string& table) {
  for (const TSprShape& shape : Shapes()) {
    if (table == shape.table) return &shape;
  }
  return nullptr;
}

}  // namespace

TfmSpr::TfmSpr(QWidget* owner) : TShownForm(owner) {
  setObjectName("fmSpr");
  setWindowFlag(Qt::Tool);
  setSizeGripEnabled(true);
  resize(542, 373);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  tb_ = new QToolBar(this);
  tb_->setObjectName("tb");
  tbAdd = tb_->addAction("Добавить");
  tbAdd->setObjectName("tbAdd");
  tbAdd->setToolTip("Добавить");
  tbEdit = tb_->addAction("Изменить");
  tbEdit->setObjectName("tbEdit");
  tbEdit->setToolTip("Изменить");
  tbDel = tb_->addAction("Удалить");
  tbDel->setObjectName("tbDel");
  tbDel->setToolTip("Удалить");
  layout->addWidget(tb_);
  gr_ = new ui::TDBGrid(tab_, this);
  gr_->setObjectName("gr");
  gr_->setWordWrap(true);
  layout->addWidget(gr_, 1);
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(6, 4, 6, 6);
  bottom->addStretch(1);
  bbOk = new QPushButton("Выбрать", this);
  bbOk->setObjectName("bbOk");
  bbOk->setDefault(true);
  bbCancel = new QPushButton("Закрыть", this);
  bbCancel->setObjectName("bbCancel");
  bottom->addWidget(bbOk);
  bottom->addWidget(bbCancel);
  layout->addLayout(bottom);

  connect(tbAdd, &QAction::triggered, this, [this] { tbClick(0); });
  connect(tbEdit, &QAction::triggered, this, [this] { tbClick(1); });
  connect(tbDel, &QAction::triggered, this, [this] { tbClick(2); });
  connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* find = new QShortcut(QKeySequence::Find, gr_);
  find->setContext(Qt::WidgetWithChildrenShortcut);
  connect(find, &QShortcut::activated, this, [this] { RunHandled([this] { Find(); }); });
  // Browsing changes the row double-clicked; the pickers choose it.
  connect(gr_, &QAbstractItemView::doubleClicked, this, [this] {
    if (SprKind == TSprKind::skOpen) {
      tbClick(1);
    } else {
      bbOkClick();
    }
  });
}

TfmSpr::~TfmSpr() = default;

void TfmSpr::OpenTable(const TConnectionPtr& connection, const std::string& tableName) {
  setWindowTitle(QString::fromStdString(tableName));
  tab_.SetConnection(connection);
  tab_.SetTableName(tableName);
  tab_.Open();
  if (!conSpr) conSpr = connection;
}

void TfmSpr::CloseTable() { tab_.Close(); }

void TfmSpr::FormShow() {
  tbAdd->setVisible(true);
  tbDel->setVisible(true);
  bbOk->setVisible(SprKind != TSprKind::skOpen);
  gr_->SetMultiSelect(SprKind == TSprKind::skSelectDataSet);
  gr_->SetFitColumns(SprKind == TSprKind::skSelectFields && AFields.size() == 1);
  RunHandled([this] { ShapeGrid(); });
  RunHandled([this] { GoToCurrentValue(); });
  gr_->setFocus();
}

void TfmSpr::ShapeGrid() {
  std::vector<ui::TGridColumn> columns;
  struct TApply {
    TfmSpr& form;
    std::vector<ui::TGridColumn>& columns;
    // Whatever was added before an error stays in the grid, and the window is as wide as it.
    ~TApply() {
      form.Grid().SetColumns(columns);
      form.Grid().Reload();
      int width = 55;
      for (int i = 0; i < form.Grid().model()->columnCount(); ++i) width += form.Grid().columnWidth(i) + 2;
      form.resize(std::max(width, 500), form.height());
    }
  } apply{*this, columns};

  const TSprShape* shape = ShapeOf(TableName());
  if (!shape) return;
  const QFontMetrics metrics(gr_->font());
  gr_->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing() * shape->textLines + 6);
  gr_->horizontalHeader()->setMinimumHeight(metrics.lineSpacing() * shape->titleLines + 6);
  if (shape->fixedRows) {
    tbAdd->setVisible(false);
    tbDel->setVisible(false);
  }
  if (shape->filter == TSprFilter::sfVisible) tab_.SetFilter("Видимый=True");
  if (shape->filter == TSprFilter::sfProgramKind) {
    tab_.SetFilter(text::Format("%s = %d", {tab_.Field(1).FieldName(), ProgId}));
  }
  if (shape->filter != TSprFilter::sfNone) tab_.SetFiltered(true);
  for (size_t i = 0; i < shape->columns.size(); ++i) {
    const TSprColumn& c = shape->columns[i];
    const std::string name = tab_.Field(c.field).FieldName();
    const char* title = i < shape->titles.size() ? shape->titles[i] : name.c_str();
    columns.push_back({c.field, c.width, c.fit, c.readOnly, QString::fromStdString(title)});
  }
}

std::string TfmSpr::CurrentValue() const {
  switch (SprKind) {
    case TSprKind::skSelectDataSet:
      return ADataSet && ADataSet->Active() && ADataSet->FieldCount() > 0 ? ADataSet->Field(0).AsString() : "";
    case TSprKind::skSelectFields:
      return AFields.empty() ? "" : AFields.front().AsString();
    case TSprKind::skSelectStr:
      return AValue;
    case TSprKind::skOpen:
      break;
  }
  return {};
}

void TfmSpr::GoToCurrentValue() {
  const std::string value = CurrentValue();
  if (value.empty() || tab_.IsEmpty()) return;
  const auto& columns = gr_->Model().Columns();
  const int field = columns.empty() ? 0 : columns.front().field;
  // From the last row back: of several equal rows the last one is found.
  tab_.Last();
  while (tab_.RecNo() > 1 && tab_.Field(field).AsString() != value) tab_.Prior();
  gr_->clearSelection();
  gr_->SelectRecNo(tab_.RecNo());
}

bool TfmSpr::FindNext(const std::string& text) {
  const std::string wanted = text::UpperCase(text);
  const ui::TDataSetModel& model = gr_->Model();
  const int rows = model.rowCount();
  if (wanted.empty() || rows == 0) return false;
  const int current = std::max(model.RowOfRecNo(tab_.RecNo()), 0);
  for (int step = 1; step <= rows; ++step) {
    const int row = (current + step) % rows;
    for (int column = 0; column < model.columnCount(); ++column) {
      const std::string shown = model.index(row, column).data().toString().toStdString();
      if (text::UpperCase(shown).find(wanted) == std::string::npos) continue;
      gr_->clearSelection();
      gr_->SelectRecNo(model.RecNoOfRow(row));
      return true;
    }
  }
  return false;
}

void TfmSpr::Find() {
  QDialog dialog(this);
  dialog.setObjectName("fmFind");
  dialog.setWindowTitle("Поиск");
  auto* layout = new QVBoxLayout(&dialog);
  auto* edit = new QLineEdit(&dialog);
  edit->setObjectName("edFind");
  layout->addWidget(edit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (ui::ExecModal(dialog) != QDialog::Accepted) return;
  if (!FindNext(edit->text().toStdString())) {
    ui::ShowInformation("Строка \"" + edit->text().toStdString() + "\" не найдена.");
  }
}

void TfmSpr::tbClick(int tag) {
  RunHandled([&] {
    gr_->clearSelection();
    if (tag == 0 || tag == 1) {
      EditSprRecord(Wrapper(), this, ProgId, tab_.Connection(), conSpr, TableName(), tab_, tag == 1, WinScale);
    } else if (tag == 2 && !tab_.IsEmpty()) {
      const auto answer = ui::MessageBox({0, "Вы действительно хотите удалить выбранную строку?", "Предупреждение",
                                          ui::TMsgButtons::mbYesNo});
      if (answer == ui::TModalResult::mrYes) tab_.Delete();
    }
  });
  gr_->Reload();
}

void TfmSpr::CopyToDataSet() {
  db::TDataSet& target = *ADataSet;
  for (const int recNo : gr_->SelectedRecNos()) {
    tab_.SetRecNo(recNo);
    target.Append();
    for (int i = 0; i < target.FieldCount(); ++i) {
      const db::TField field = target.Field(i);
      // The target's own key is its database's to give.
      if (field.FieldName() == "ID") continue;
      const int source = tab_.FieldIndex(field.FieldName());
      if (source >= 0) field.SetValue(tab_.Field(source).Value());
    }
    target.Post();
  }
}

void TfmSpr::CopyToFields() {
  // Every source is found before anything is written: a missing column leaves the caller's row
  // as it was.
  std::vector<db::TField> sources;
  for (size_t i = 0; i < AFields.size(); ++i) {
    if (FieldSearch == TFieldSerch::fsByName) {
      sources.push_back(tab_.FieldByName(AFields[i].FieldName()));
    } else {
      if (i >= AIndex.size()) throw db::TDbError("No column position for field " + AFields[i].FieldName());
      sources.push_back(tab_.Field(AIndex[i]));
    }
  }
  for (size_t i = 0; i < AFields.size(); ++i) {
    db::TDataSet& dataset = AFields[i].DataSet();
    if (dataset.State() == db::TDataSetState::dsBrowse) dataset.Edit();
    AFields[i].SetValue(sources[i].Value());
  }
}

void TfmSpr::bbOkClick() {
  if (tab_.IsEmpty()) return;
  bool copied = false;
  RunHandled([&] {
    if (SprKind == TSprKind::skSelectDataSet) CopyToDataSet();
    if (SprKind == TSprKind::skSelectFields) CopyToFields();
    copied = true;
  });
  if (copied) accept();
}

}  // namespace zemdesk::reference
