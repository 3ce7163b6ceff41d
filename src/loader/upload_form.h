// regfeed's main window "Загрузка КВ/КПТ": chooses the database at start, lists the added
// register files with their load state, adds and deletes files and shows the store's log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QMainWindow>

#include "loader/store.h"
#include "loader/xml_files.h"

class QAction;
class QPlainTextEdit;
class QProgressBar;
class QTableWidget;
class QTimer;
class QToolBar;

namespace regfeed {

// Colours of a grid row: the font by the row's state, the background by the age of its file date.
struct TRowColours {
  std::optional<QColor> font;  // none: the grid's default
  std::optional<QColor> background;
};
// `currentUpdate` and `today` in days since 1899-12-30.
TRowColours RowColours(std::int16_t state, std::optional<double> currentUpdate, double today);

// The program folder of an executable: the parent of its folder, with a trailing delimiter.
std::string ProgramFolder(const std::string& executablePath);

class TfmUpload : public QMainWindow {
 public:
  // `argument`: the command line's first argument, when there is one.
  TfmUpload(const std::string& programFolder, std::optional<std::string> argument);
  ~TfmUpload() override;

  // What the window shows in a message box and asks in its dialogs; tests replace them.
  std::function<void(const std::string& text, const std::string& caption)> ShowMessage;
  std::function<std::optional<std::string>()> ChooseDatabase;
  std::function<std::vector<std::string>()> ChooseXmlFiles;
  // The load pass of the queued files (see loader/link_layers.h).
  std::function<void()> Upload;

  void tmrTimer();
  void tbDatabaseClick();
  void tbAddClick();
  void tbDeleteClick();
  void tbUploadClick();

  // The progress callbacks the readers' passes are given.
  void OnInitProgress(const std::string& Txt, std::int32_t pc);
  void OnUpdateProgress(const std::string& Txt, bool IsEnd, std::int32_t pc);
  TInitProgress InitProgress();
  TUpdateProgress UpdateProgress();

  // Re-reads the list from the store; the row of `currentFile` (exact match) becomes current.
  void RefreshList(const std::string& currentFile = {});
  const std::vector<TXmlFileRow>& Rows() const { return rows_; }
  std::optional<std::int64_t> CurrentID() const;

  TdmFib& dm() { return dm_; }
  QTableWidget& grXml() { return *grXml_; }
  QPlainTextEdit& mmLog() { return *mmLog_; }
  QProgressBar& pbar() { return *pbar_; }
  QTimer& tmr() { return *tmr_; }
  QAction& tbDatabase() { return *tbDatabase_; }
  QAction& tbAdd() { return *tbAdd_; }
  QAction& tbDelete() { return *tbDelete_; }
  QAction& tbUpload() { return *tbUpload_; }
  // The log as the store keeps it, one entry per WriteLog.
  const std::vector<std::string>& Log() const { return log_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void FormShow();
  void dsXmlDataChange();
  void grXmlGetCellParams();
  void ShowLog();
  // Runs a handler's work: an error is shown in the "Ошибка" box and the list shown again, or
  // emptied with what needs it disabled when the store cannot give it.
  void Handled(const std::function<void()>& work);
  // Runs work whose progress lets the window's messages through (adding and loading files) with
  // the toolbar shut: a click meanwhile would start another adding, deleting or upload over the
  // store the work holds.
  void Busy(const std::function<void()>& work);
  // The list emptied and the buttons that need the store disabled.
  void ClearList();
  void ProcessMessages();
  void Message(const std::string& text, const std::string& caption);

  std::vector<std::string> log_;
  std::vector<std::string> shownLog_;
  TdmFib dm_;
  std::vector<TXmlFileRow> rows_;
  bool shown_ = false;
  bool busy_ = false;

  QToolBar* tb_ = nullptr;
  QAction* tbDatabase_ = nullptr;
  QAction* tbAdd_ = nullptr;
  QAction* tbDelete_ = nullptr;
  QAction* tbUpload_ = nullptr;
  QTableWidget* grXml_ = nullptr;
  QPlainTextEdit* mmLog_ = nullptr;
  QProgressBar* pbar_ = nullptr;
  QTimer* tmr_ = nullptr;
};

}  // namespace regfeed
