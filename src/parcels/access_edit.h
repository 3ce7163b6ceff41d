// The access-object editor: one row of Объекты_доступа on the caller's dataset, with the list of
// its documents in Providing_Pass_Documents.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/shown_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zemdesk::db {
class TConnection;
class TDataSet;
class TQuery;
}  // namespace zemdesk::db
namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::parcels {

enum class TAccessKind { aInsert, aUpdate };

class TfmAccessEdit : public TShownForm {
 public:
  TfmAccessEdit(QWidget* owner, int32_t ws);
  ~TfmAccessEdit() override;

  TAccessKind EditKind = TAccessKind::aInsert;
  db::TDataSet* tab = nullptr;
  std::string ZUCad, ZUNo;

  void FormShow() override;
  void FormClose();
  // Document buttons by tag: 0 add, 1 edit, 2 delete.
  void DocClick(int tag);
  void bbOkClick();

 private:
  void LoadRow();
  void StoreRow();
  void FieldChanged(QObject* typed);
  void OpenDocuments();
  bool eventFilter(QObject* watched, QEvent* event) override;

  int64_t AccID = 0;
  bool loading_ = false;
  std::unique_ptr<db::TQuery> qDocs;
  QLineEdit *edContour, *edCadNumber, *edDesignation;
  QComboBox* cbOther;
  ui::TDBGrid* grDocs;
  QLabel* lbHint;
};

// Edits the current row of `tab` (aUpdate) or a new one of the parcel kv:no (aInsert).
void EditAccess(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                const std::shared_ptr<db::TConnection>& conSpr, db::TDataSet& tab, TAccessKind editKind,
                const std::string& kv, const std::string& no, int32_t winScale);

}  // namespace zemdesk::parcels
