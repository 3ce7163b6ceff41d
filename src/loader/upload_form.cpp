/*
 * Toolbar clicks drive the store object dm_ to connect, list, add, delete and load register files.
 * Showing the window starts a timer whose first tick opens the database choice. Click handlers run
 * inside Handled, which turns an error into a box, and the adding and the upload also inside Busy,
 * as their progress callbacks pump the event loop. The store writes its lines to log_, and ShowLog
 * copies the new ones to the memo. RefreshList fills rows_ and the grid together, so a grid row
 * number is also an index into rows_.
 */
#include "loader/upload_form.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <thread>

#include "loader/file_adding.h"
#include "loader/progress_log.h"
#include "platform/process/stop_signals.h"
#include "platform/text/datetime.h"
#include "platform/ui/controls.h"

namespace regfeed {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

struct TGridColumn {
  const char* title;  // "|" breaks the title into its two lines
  int width;
  // Concerns the cells alone; the headers are all centred.
  bool centred;
};

// The order must match the cells array in RefreshList, which picks its alignment from here by
// index.
const TGridColumn kColumns[] = {{"Суб.|РФ", 31, true},           {"Тип|xml-файла", 80, true},
                                {"Кадастровый|номер", 130, false}, {"Название", 296, false},
                                {"Дата|xml-файла", 70, false},      {"Ст.", 30, true}};

std::string DateText(const std::optional<double>& days) {
  return days ? zemdesk::text::FormatDateTime("dd.mm.yyyy", *days) : std::string();
}

}  // namespace

// A negative state keeps the grid's own font colour. A row without a date still gets its font
// colour, but no background.
TRowColours RowColours(std::int16_t state, std::optional<double> currentUpdate, double today) {
  TRowColours colours;
  if (state > 0) colours.font = QColor(0, 128, 0);
  if (state == 0) colours.font = QColor(128, 0, 0);
  if (!currentUpdate) return colours;
  // Whole days are compared, so the time of day does not count: 45000.9 and 45001.1 are one day
  // apart. A date in the future is aged by its distance as well. Day 60 is still greenish, 61 to
  // 364 yellowish, 365 and on reddish.
  const double days = std::fabs(std::floor(today) - std::floor(*currentUpdate));
  if (days <= 60) {
    colours.background = QColor(245, 255, 245);
  } else if (days < 365) {
    colours.background = QColor(255, 255, 245);
  } else {
    colours.background = QColor(255, 245, 245);
  }
  return colours;
}

std::string ProgramFolder(const std::string& executablePath) {
  // A relative path is taken from the current directory: "/opt/regfeed/bin/regfeed" gives
  // "/opt/regfeed/". A program in "/bin" gives "/", which already ends in the delimiter and gets
  // no second one.
  const auto folder = std::filesystem::absolute(executablePath).parent_path().parent_path().string();
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

TfmUpload::TfmUpload(const std::string& programFolder, std::optional<std::string> argument) : dm_(programFolder) {
  BuildControls();
  dm_.Handle = [this](const std::string& text, const std::string& caption) { Message(text, caption); };
  dm_.ChooseFile = [this]() -> std::optional<std::string> {
    // Looked up at each call, so a replacement set after the constructor still takes effect.
    if (ChooseDatabase) return ChooseDatabase();
    const QString file = QFileDialog::getOpenFileName(this, "Выбрать проект", {},
                                                      "Файл проекта (*.mdb);;Файл данных ЕГРН (*.fdb)");
    // A cancelled dialog returns an empty name, which is passed on as no choice.
    if (file.isEmpty()) return std::nullopt;
    return file.toStdString();
  };
  if (argument) {
    // The database chosen on the command line stays for the whole run.
    dm_.NameDatabase(*argument);
    // Only the button is disabled: tmrTimer calls tbDatabaseClick directly, so the connection at
    // start still runs.
    tbDatabase_->setEnabled(false);
  }
  // log_ is declared before dm_ and so outlives it; keep that order of the members.
  dm_.Log = &log_;
  // A wait for another program's upload says why the window waits and keeps it drawn.
  dm_.Wait.tell = [this](const std::string& notice) {
    dm_.WriteLog(notice);
    ShowLog();
  };
  // One turn of the wait: the window's events are handled, then the thread sleeps so that waiting
  // does not spin the processor.
  dm_.Wait.pause = [this] {
    ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  };
}

TfmUpload::~TfmUpload() { dm_.Log = nullptr; }

void TfmUpload::BuildControls() {
  setWindowTitle("Загрузка КВ/КПТ");
  zemdesk::ui::SetFormFont(*this);

  tb_ = addToolBar("tb");
  tb_->setObjectName("tb");
  tb_->setMovable(false);
  tb_->setIconSize(QSize(18, 18));
  tb_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  auto action = [this](const char* name, const char* hint, QStyle::StandardPixmap image, void (TfmUpload::*click)()) {
    QAction* button = tb_->addAction(style()->standardIcon(image), hint);
    button->setObjectName(name);
    button->setToolTip(hint);
    connect(button, &QAction::triggered, this, [this, click] {
      // The flag is tested at the click itself, besides the toolbar being disabled by Busy.
      if (!busy_) (this->*click)();
    });
    return button;
  };
  tbDatabase_ = action("tbDatabase", "Подключение к базе данных", QStyle::SP_DriveHDIcon, &TfmUpload::tbDatabaseClick);
  tb_->addSeparator();
  tbAdd_ = action("tbAdd", "Добавить файлы КВ/КПТ", QStyle::SP_FileIcon, &TfmUpload::tbAddClick);
  tbDelete_ = action("tbDelete", "Удалить файлы КВ/КПТ", QStyle::SP_TrashIcon, &TfmUpload::tbDeleteClick);
  tb_->addSeparator();
  tbUpload_ = action("tbUpload", "Загрузка файлов КВ/КПТ", QStyle::SP_ArrowDown, &TfmUpload::tbUploadClick);
  // These stay disabled until a store is open; delete and upload also need a row in the list.
  for (QAction* button : {tbAdd_, tbDelete_, tbUpload_}) button->setEnabled(false);

  grXml_ = new QTableWidget(0, std::size(kColumns));
  grXml_->setObjectName("grXml");
  grXml_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grXml_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grXml_->setSelectionMode(QAbstractItemView::SingleSelection);
  grXml_->setFrameShape(QFrame::NoFrame);
  grXml_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  // Room for the two title lines that the "|" in kColumns makes, plus a margin.
  grXml_->horizontalHeader()->setFixedHeight(2 * grXml_->fontMetrics().height() + 6);
  grXml_->verticalHeader()->setDefaultSectionSize(grXml_->fontMetrics().height() + 4);
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
    grXml_->setHorizontalHeaderItem(i, new QTableWidgetItem(QString(kColumns[i].title).replace('|', '\n')));
    grXml_->setColumnWidth(i, kColumns[i].width);
  }
  connect(grXml_, &QTableWidget::currentCellChanged, this, [this] { dsXmlDataChange(); });

  mmLog_ = new QPlainTextEdit;
  mmLog_->setObjectName("mmLog");
  mmLog_->setReadOnly(true);
  mmLog_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(grXml_);
  splitter->addWidget(mmLog_);
  splitter->setStretchFactor(0, 1);
  // The log starts at 195 pixels and the grid at the remaining 321; on resizing, the stretch
  // factor gives the grid the extra height.
  splitter->setSizes({516 - 195, 195});

  pbar_ = new QProgressBar;
  pbar_->setObjectName("pbar");
  pbar_->setFixedHeight(17);
  pbar_->setTextVisible(false);
  pbar_->setRange(0, 100);
  pbar_->setValue(0);

  // The grid, memo, splitter and bar are made without a parent; adding them here hands them to
  // this widget, and so to the window, which deletes them.
  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(splitter);
  layout->addWidget(pbar_);
  setCentralWidget(client);
  // The toolbar's height comes on top, so that it takes nothing from the 516 pixels of the client
  // area.
  resize(677, 516 + tb_->sizeHint().height());
  if (const QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  tmr_ = new QTimer(this);
  tmr_->setObjectName("tmr");
  tmr_->setInterval(10);
  connect(tmr_, &QTimer::timeout, this, [this] { tmrTimer(); });
}

void TfmUpload::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Qt sends a show event each time a hidden window is shown again; the start steps must run once.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfmUpload::FormShow() {
  // The tick can come only when events are next processed, so the line below is logged before the
  // database is asked for.
  tmr_->start();
  dm_.WriteLog("Проект или база данных не выбран. ", {}, true);
  ShowLog();
}

void TfmUpload::tmrTimer() {
  // The timer repeats, and a dialog runs an event loop of its own: left running, it would tick
  // again under the open dialog and ask a second time.
  tmr_->stop();
  tbDatabaseClick();
}

void TfmUpload::tbDatabaseClick() {
  Handled([this] {
    const bool connected = dm_.Connect();
    ShowLog();
    if (!connected) {
      // After a refused name the open store stays; after a failed open there is none to list.
      if (!dm_.Connection().IsOpen()) ClearList();
      return;
    }
    RefreshList();
    tbAdd_->setEnabled(dm_.Connection().IsOpen());
    grXml_->setFocus();
  });
}

void TfmUpload::Handled(const std::function<void()>& work) {
  // The text is kept so that the box is shown after the catch has ended and the list has been put
  // right.
  std::string failure;
  try {
    work();
  } catch (const zemdesk::process::TStopAsked&) {
    // The window closes: nobody would answer a box. The work may have noted the stop itself, so the
    // loop's watch of the signals hears nothing more: the loop is ended here.
    QApplication::exit(1);
    return;
  } catch (const std::exception& e) {
    // Nothing may leave a handler into the event loop: the error is shown like any other.
    failure = e.what();
  }
  // Done on success and failure alike, so the lines logged before an error are visible behind its
  // box.
  ShowLog();
  if (failure.empty()) return;
  try {
    RefreshList();
    tbAdd_->setEnabled(dm_.Connection().IsOpen());
  } catch (const std::exception&) {
    // A store without its list (a damaged or foreign file) serves nothing of the window.
    ClearList();
  }
  // The first error is the one reported, even when reading the list again failed too.
  Message(failure, "Ошибка");
}

void TfmUpload::ClearList() {
  // Emptied before the grid, as a change of the current cell there may call dsXmlDataChange, which
  // reads rows_.
  rows_.clear();
  grXml_->setRowCount(0);
  tbAdd_->setEnabled(false);
  dsXmlDataChange();
}

void TfmUpload::RefreshList(const std::string& currentFile) {
  // If the reading throws, rows_ and the grid both keep their former content.
  rows_ = dm_.Connection().IsOpen() ? ReadXmlFiles(dm_) : std::vector<TXmlFileRow>{};
  // Filling the grid would otherwise fire currentCellChanged halfway; dsXmlDataChange is called by
  // hand at the end instead.
  const QSignalBlocker quiet(grXml_);
  grXml_->setRowCount(static_cast<int>(rows_.size()));
  // Without a match the first row becomes current, and in an empty list none does.
  int current = rows_.empty() ? -1 : 0;
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const TXmlFileRow& row = rows_[r];
    const std::string cells[] = {row.Subject, row.XmlTypeName, row.Cadastral, row.XmlName,
                                 DateText(row.CurrentUpdate), std::to_string(row.State)};
    for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
      auto* item = new QTableWidgetItem(Q(cells[c]));
      item->setTextAlignment(Qt::AlignVCenter | (kColumns[c].centred ? Qt::AlignHCenter : Qt::AlignLeft));
      // The grid takes ownership of the item and deletes the one it replaces.
      grXml_->setItem(r, c, item);
    }
    if (!currentFile.empty() && row.XmlFile == currentFile) current = r;
  }
  // Must follow the filling, as it uses every cell's item without a null test.
  grXmlGetCellParams();
  if (current >= 0) grXml_->setCurrentCell(current, 0);
  dsXmlDataChange();
}

// None when the list is empty or no row is current, so callers must test it.
std::optional<std::int64_t> TfmUpload::CurrentID() const {
  const int r = grXml_->currentRow();
  if (r < 0 || r >= static_cast<int>(rows_.size())) return std::nullopt;
  return rows_[r].ID;
}

void TfmUpload::dsXmlDataChange() {
  tbDelete_->setEnabled(!rows_.empty());
  tbUpload_->setEnabled(tbDelete_->isEnabled());
}

void TfmUpload::grXmlGetCellParams() {
  // Read once, so that all rows are aged against the same moment.
  const double today = zemdesk::text::Now();
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const TRowColours colours = RowColours(rows_[r].State, rows_[r].CurrentUpdate, today);
    for (int c = 0; c < grXml_->columnCount(); ++c) {
      QTableWidgetItem* item = grXml_->item(r, c);
      if (colours.font) item->setForeground(*colours.font);
      if (colours.background) item->setBackground(*colours.background);
    }
  }
}

void TfmUpload::tbDeleteClick() {
  Handled([this] {
    const auto id = CurrentID();
    if (!id) return;
    // Remembered now, because RefreshList moves the current row back to the first.
    const int row = grXml_->currentRow();
    DeleteXmlFile(dm_, *id);
    RefreshList();
    // The row that moved up into the gap becomes current. After deleting index 4 of five rows,
    // four remain and min(4, 3) picks the new last one.
    if (!rows_.empty()) grXml_->setCurrentCell(std::min(row, static_cast<int>(rows_.size()) - 1), 0);
  });
}

void TfmUpload::tbAddClick() {
  Handled([this] {
    std::vector<std::string> files;
    if (ChooseXmlFiles) {
      files = ChooseXmlFiles();
    } else {
      QFileDialog od(this, "Открыть файлы КВ/КПТ", {}, "XML файлы (*.xml);;Все файлы (*)");
      od.setObjectName("od");
      od.setFileMode(QFileDialog::ExistingFiles);
      od.setDefaultSuffix("xml");
      if (od.exec() == QDialog::Accepted) {
        for (const QString& file : od.selectedFiles()) files.push_back(file.toStdString());
      }
    }
    // A cancelled dialog ends here; past this point files.back() is valid.
    if (files.empty()) return;
    std::vector<std::string> messages;
    Busy([&] {
      // Each refresh makes the last chosen file's row current, if the list has it.
      messages = AddXmlFiles(dm_, files, InitProgress(), UpdateProgress(), [&] { RefreshList(files.back()); });
    });
    if (messages.empty()) return;
    // One box for the adding, each refused file on a line of its own.
    std::string text = messages.front();
    for (size_t i = 1; i < messages.size(); ++i) text += "\n" + messages[i];
    Message(text, "Ошибка");
  });
}

void TfmUpload::tbUploadClick() {
  Handled([this] {
    // Without a load pass set, the click does nothing but show the log.
    if (Upload) Busy(Upload);
  });
}

// The flag does not count nesting: a call inside another would open the toolbar again when the
// inner one ends.
void TfmUpload::Busy(const std::function<void()>& work) {
  const auto shut = [this](bool busy) {
    busy_ = busy;
    tb_->setEnabled(!busy);
  };
  shut(true);
  try {
    work();
  } catch (...) {
    // The toolbar must be open again before the error reaches Handled, or it would stay shut for
    // good.
    shut(false);
    throw;
  }
  shut(false);
}

void TfmUpload::OnInitProgress(const std::string& Txt, std::int32_t pc) {
  LogProgressStart(dm_, Txt);
  // With pc at 0 the range is 0 to 0, which Qt draws as a busy indicator without a value.
  pbar_->setRange(0, pc);
  pbar_->setValue(0);
  ShowLog();
  ProcessMessages();
}

void TfmUpload::OnUpdateProgress(const std::string& Txt, bool IsEnd, std::int32_t pc) {
  LogProgressStep(dm_, Txt, IsEnd);
  if (IsEnd) {
    pbar_->setValue(0);
  } else if (pc < 0) {
    // A negative pc means one step on, from 7 to 8 for instance. The bar ignores a value past its
    // maximum.
    pbar_->setValue(pbar_->value() + 1);
  } else {
    pbar_->setValue(pc);
  }
  ShowLog();
  // The work holds the window's thread, so the bar and memo are redrawn only through this call.
  ProcessMessages();
}

TInitProgress TfmUpload::InitProgress() {
  // The callback holds this window's pointer and must not be called after the window is gone.
  return [this](const std::string& Txt, std::int32_t pc) { OnInitProgress(Txt, pc); };
}

TUpdateProgress TfmUpload::UpdateProgress() {
  return [this](const std::string& Txt, bool IsEnd, std::int32_t pc) { OnUpdateProgress(Txt, IsEnd, pc); };
}

void TfmUpload::ShowLog() {
  // The memo mirrors the store's log: appended lines are added, a cleared log starts it afresh.
  const bool appended = shownLog_.size() <= log_.size() && std::equal(shownLog_.begin(), shownLog_.end(), log_.begin());
  if (!appended) {
    mmLog_->clear();
    shownLog_.clear();
  }
  for (size_t i = shownLog_.size(); i < log_.size(); ++i) {
    // A line's own "\r\n" breaks it in the memo as it did in the log.
    mmLog_->appendPlainText(Q(log_[i]).remove('\r'));
    shownLog_.push_back(log_[i]);
  }
}

// Handlers may run inside this call, in the middle of the caller's work.
void TfmUpload::ProcessMessages() { QApplication::processEvents(); }

void TfmUpload::Message(const std::string& text, const std::string& caption) {
  if (ShowMessage) return ShowMessage(text, caption);
  const QString body = Q(text).remove('\r');
  // The caption alone decides between the error and the information icon.
  if (caption == "Ошибка") {
    QMessageBox::critical(this, Q(caption), body);
  } else {
    QMessageBox::information(this, Q(caption), body);
  }
}

}  // namespace regfeed
