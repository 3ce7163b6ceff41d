#include "reports/pdf_copies.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/db/db.h"
#include "platform/db/disk_full.h"
#include "platform/office/pdf_export.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "reports/report.h"
#include "reports/stored_drawings.h"

namespace zemdesk::reports {

TDocumentCopies::TDocumentCopies(std::shared_ptr<db::TConnection> con, std::unique_ptr<office::TPdfConverter> converter,
                                 std::vector<TSectionCopy> copies)
    : con_(std::move(con)), converter_(std::move(converter)), copies_(std::move(copies)) {}

TDocumentCopies::~TDocumentCopies() = default;

namespace {

// The documents whose stored drawings an exchange export packs: only their runs need to be known,
// and the project database of every other document is left as it is.
bool DrawingsPacked(std::string_view document) {
  return document == kPlanDocument || document == MapPlanDrawings().file ||
         document == SchemeOnPlanDrawings().file;
}

}  // namespace

void TDocumentCopies::Store(std::string_view document) const {
  if (copies_.empty() && !DrawingsPacked(document)) return;
  // A project database made before runs were recorded stores its copies as it always did, and its
  // exports tell drawings by the documents set aside, as they did then.
  const bool recorded = db::TableExists(*con_, "Document_Runs");
  con_->BeginTrans();
  try {
    std::optional<int64_t> runId;
    if (recorded) {
      db::TQuery run(con_);
      run.SetSQL("Insert Into Document_Runs (File_Name, Made) Values (:Name, :Made)");
      run.SetParam("Name", std::string(document));
      run.SetParam("Made", db::TValue::FromDateTime(text::Now()));
      run.ExecSQL();
      // One writer holds the database for the transaction: the newest run is this one.
      db::TQuery id(con_);
      id.SetSQL("Select Max(ID) From Document_Runs");
      id.Open();
      runId = id.Field(0).AsInteger();
    }
    for (const TSectionCopy& copy : copies_) {
      // The table name is one of the fixed attachment tables, never outside text.
      db::TQuery del(con_);
      del.SetSQL(text::Format("Delete From %0:s Where File_Name = \"%0:s\"", {copy.table}));
      del.ExecSQL();
      db::TQuery q(con_);
      q.SetSQL(text::Format("Select File_Name, File_Kind, File_Obj%s From %s", {runId ? ", Run_ID" : "", copy.table}));
      q.Open();
      q.Append();
      q.FieldByName("File_Name").SetAsString(copy.table);
      q.FieldByName("File_Kind").SetAsString(text::UpperCase(std::filesystem::path(copy.file).extension().string().substr(1, 3)));
      q.FieldByName("File_Obj").LoadFromFile(copy.file);
      if (runId) q.FieldByName("Run_ID").SetValue(db::TValue(*runId));
      q.Post();
    }
    con_->CommitTrans();
  } catch (const db::TDbError& e) {
    const bool full = db::FailedForRoom(*con_);
    if (con_->InTransaction()) con_->RollbackTrans();
    const std::string folder = std::filesystem::path(con_->FileName()).parent_path().string();
    // A run without copies stores only the record of itself.
    const std::string what = copies_.empty() ? "Запись о документе не сохранена в базе проекта: "
                                             : "PDF-копии документа не сохранены в базе проекта: ";
    if (full) throw std::runtime_error(what + NoRoomCause(folder, copies_.empty() ? "нее" : "них"));
    throw std::runtime_error(what + e.what());
  } catch (...) {
    if (con_->InTransaction()) con_->RollbackTrans();
    throw;
  }
}

}  // namespace zemdesk::reports
