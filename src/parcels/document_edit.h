// The document editor: one row of Documents (kind from a document-kind book, requisites, an
// attached image and a detached signature of it). Opened by every editor that cites a document.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "parcels/record_form.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zemdesk::ui {
class TDateEdit;
}

namespace zemdesk::parcels {

using TConnectionPtr = std::shared_ptr<db::TConnection>;

enum class TAppliedState { asEmpty, asApplied, asChanged };

class TfmDocument : public TRecordForm {
 public:
  TfmDocument(QWidget* owner, uint8_t prgMask, TConnectionPtr con, TConnectionPtr conSpr, std::string id,
              std::string grpDef, std::string def, int32_t winScale);

  void FormShow() override;
  void cbSprTypeChange();
  void sbGroupClick();
  void sbKindClick();
  void CheckInput();
  void LoadImage();
  void LoadSign();
  void ClearImage();
  void ClearSign();
  void ViewImage();
  void bbOkClick();
  void bbDeleteClick();

  TAppliedState AppliedState() const { return AppliedState_; }
  TAppliedState AppliedSignState() const { return AppliedSignState_; }

 private:
  // The window laid out a group of rows at a time, `row` the next row of the grid.
  void BuildKindRows(QGridLayout& grid, int& row);
  void BuildDetailRows(QGridLayout& grid, int& row);
  void BuildAttachmentRows(QGridLayout& grid, int& row);
  QLineEdit* AddLine(QGridLayout& grid, int& row, const char* name, const char* caption, QLabel** label = nullptr);
  // A button's handler, its error shown in the box.
  std::function<void()> Handled(void (TfmDocument::*handler)());
  std::string PickFile(const QString& suffix, const QString& filter);

  std::string SprName, GrpDef, Def;
  uint8_t PrgMask;
  std::string kindCode_, groupId_;
  TAppliedState AppliedState_ = TAppliedState::asEmpty;
  std::unique_ptr<std::ifstream> AppliedStream;
  TAppliedState AppliedSignState_ = TAppliedState::asEmpty;
  std::unique_ptr<std::ifstream> AppliedSignStream;

  QComboBox* cbSprType;
  QLineEdit *edGroup, *edKind, *edName, *edSeries, *edNumber, *edIssueOrgan, *edDesc;
  ui::TDateEdit* dtDate;
  QLabel *lbKind, *lbNumber, *lbFileType, *lbFileName, *lbSignType;
  QPushButton *lbView, *lbClear, *lbSignClear, *bbDelete;
};

// Edits the document of `id` (empty: a new one); true on OK, `id` then holds the row's ID (empty
// after Delete).
bool EditDocument(uint8_t prgMask, QWidget* owner, const TConnectionPtr& con, const TConnectionPtr& conSpr,
                  std::string& id, const std::string& grpDef, const std::string& def, int32_t winScale);

}  // namespace zemdesk::parcels
