// The library of source documents kept in the reference books: the user maintains its entries
// and picks some, which are copied with their documents into the project.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

class QLineEdit;

namespace zemdesk::db {
class TConnection;
class TQuery;
}  // namespace zemdesk::db
namespace zemdesk::ui {
class TDBGrid;
}

namespace zemdesk::parcels {

class TfmSprBasicDocs : public QDialog {
 public:
  TfmSprBasicDocs(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> con_src,
                  int32_t winScale);
  ~TfmSprBasicDocs() override;

  db::TQuery& Query() { return *q; }
  ui::TDBGrid& Grid() { return *grid_; }

  void FormShow();
  void ApplyFilter();
  // Toolbar actions by tag: 0 add, 1 edit, 2 delete.
  void ToolClick(int tag);
  // "&Выбрать": copies the selected entries into the project.
  void bbSelectClick();

 private:
  void Reopen(const std::string& id);
  void CopyEntry(const std::string& documentId);

  std::shared_ptr<db::TConnection> con, con_src;
  int32_t WinScale;
  std::unique_ptr<db::TQuery> q;
  ui::TDBGrid* grid_ = nullptr;
  QLineEdit* edFilter = nullptr;
};

// Shows the library `con` and copies the chosen entries into `con_src`; true on "&Выбрать".
bool SelectBasicDocuments(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                          const std::shared_ptr<db::TConnection>& con_src, int32_t winScale);

}  // namespace zemdesk::parcels
