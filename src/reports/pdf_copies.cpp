#include "reports/pdf_copies.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/db/db.h"
#include "platform/db/disk_full.h"
#include "platform/office/pdf_export.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/report.h"

namespace zemdesk::reports {

TDocumentCopies::TDocumentCopies(std::shared_ptr<db::TConnection> con, std::unique_ptr<office::TPdfConverter> converter,
                                 std::vector<TSectionCopy> copies)
    : con_(std::move(con)), converter_(std::move(converter)), copies_(std::move(copies)) {}

TDocumentCopies::~TDocumentCopies() = default;

void TDocumentCopies::Store() const {
  con_->BeginTrans();
  try {
    for (const TSectionCopy& copy : copies_) {
      // The table name is one of the fixed attachment tables, never outside text.
      db::TQuery del(con_);
      del.SetSQL(text::Format("Delete From %0:s Where File_Name = \"%0:s\"", {copy.table}));
      del.ExecSQL();
      db::TQuery q(con_);
      q.SetSQL(text::Format("Select File_Name, File_Kind, File_Obj From %s", {copy.table}));
      q.Open();
      q.Append();
      q.FieldByName("File_Name").SetAsString(copy.table);
      q.FieldByName("File_Kind").SetAsString(text::UpperCase(std::filesystem::path(copy.file).extension().string().substr(1, 3)));
      q.FieldByName("File_Obj").LoadFromFile(copy.file);
      q.Post();
    }
    con_->CommitTrans();
  } catch (const db::TDbError& e) {
    const bool full = db::FailedForRoom(*con_);
    if (con_->InTransaction()) con_->RollbackTrans();
    const std::string folder = std::filesystem::path(con_->FileName()).parent_path().string();
    if (full) {
      throw std::runtime_error("PDF-копии документа не сохранены в базе проекта: " + NoRoomCause(folder, "них"));
    }
    throw std::runtime_error(text::Format("PDF-копии документа не сохранены в базе проекта: %s", {std::string(e.what())}));
  } catch (...) {
    if (con_->InTransaction()) con_->RollbackTrans();
    throw;
  }
}

}  // namespace zemdesk::reports
