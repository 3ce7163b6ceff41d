/*
 * Lists the right holders of a library database and copies chosen ones into a project database.
 * Here con is the library, which is listed and edited, and con_src is the project, which receives
 * the copies. The list query q feeds both the grid and CopyEntry, which reads the holder from its
 * current row.
 */
#include "parcels/owner_list.h"

#include <QHBoxLayout>

#include "_common/next_nn.h"
#include "parcels/document_copy.h"
#include "parcels/owner_edit.h"
#include "parcels/owner_grid.h"
#include "platform/db/db.h"
#include "platform/ui/db_grid.h"

namespace zemdesk::parcels {

TfmSprOwners::TfmSprOwners(QWidget* owner, std::shared_ptr<db::TConnection> con,
                           std::shared_ptr<db::TConnection> con_src, int32_t parcelId, int32_t winScale)
    : TLibraryList(owner, std::move(con), std::move(con_src), winScale, "Neighbours"), ParcelID(parcelId) {
  setObjectName("fmSprOwners");
  setWindowTitle("Список правообладателей");
  resize(640, 400);
  // Positions count from 0 in the Select of SetListSQL: n.ID is 0, Parcel_ID 1, NameRight 2,
  // NameOwner 3 and ContactAddress 4. Inserting a column before these shifts the grid's data.
  SetOwnerColumns(*grid_, 3, 2, 4);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  LayOut(bottom);
}

void TfmSprOwners::SetListSQL() {
  // The left join keeps holders that have no document. ID is qualified because both tables have
  // one.
  q->SetSQL("Select n.ID, Parcel_ID, NameRight, NameOwner, ContactAddress, Document_ID, Person_ID, NameDoc, Series, "
            "Number, DateDoc, IssueOrgan, Dover_ID From Neighbours n Left Join Documents d On n.Document_ID = d.ID");
}

bool TfmSprOwners::EditEntry(std::string& id) {
  // The library serves as both connections of the editor, and parcel 0 is what the editor then
  // stores in Parcel_ID.
  return EditOwner(this, con, con, id, 0, WinScale);
}

void TfmSprOwners::CopyEntry() {
  // The document confirming the right is dated by the project; the other two keep their dates.
  const db::TValue document = CopyDocument(con, con_src, q->FieldByName("Document_ID").AsString(), true);
  // The documents are copied before the holder because the new row must refer to the copies; the
  // library's own document IDs mean nothing in the project.
  const db::TValue person = CopyDocument(con, con_src, q->FieldByName("Person_ID").AsString(), false);
  const db::TValue dover = CopyDocument(con, con_src, q->FieldByName("Dover_ID").AsString(), false);
  db::TQuery insert(con_src);
  insert.SetSQL("Insert Into Neighbours (Parcel_ID, NameRight, NameOwner, ContactAddress, Document_ID, Person_ID, "
                "Dover_ID, Nn) Values (:Parcel_ID, :NameRight, :NameOwner, :ContactAddress, :Document_ID, :Person_ID, "
                ":Dover_ID, :Nn)");
  insert.SetParam("Parcel_ID", db::TValue(int64_t{ParcelID}));
  for (const char* f : {"NameRight", "NameOwner", "ContactAddress"}) insert.SetParam(f, q->FieldByName(f).Value());
  insert.SetParam("Document_ID", document);
  insert.SetParam("Person_ID", person);
  insert.SetParam("Dover_ID", dover);
  // The order number is taken from the project's table, where the row is inserted, not from the
  // library.
  insert.SetParam("Nn", db::TValue(NextNn(con_src, "Neighbours")));
  insert.ExecSQL();
}

bool SelectOwners(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                  const std::shared_ptr<db::TConnection>& con_src, int32_t parcelId, int32_t winScale) {
  return RunLibrary<TfmSprOwners>(owner, winScale, con, con_src, parcelId);
}

}  // namespace zemdesk::parcels
