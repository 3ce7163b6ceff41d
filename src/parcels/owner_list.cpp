#include "parcels/owner_list.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "_common/next_nn.h"
#include "parcels/document_copy.h"
#include "parcels/focus_back.h"
#include "parcels/library_list_frame.h"
#include "parcels/owner_edit.h"
#include "parcels/owner_grid.h"
#include "parcels/record_id.h"
#include "platform/db/db.h"
#include "platform/ui/controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/modal.h"
#include "reference/window_errors.h"

namespace zemdesk::parcels {

TfmSprOwners::TfmSprOwners(QWidget* owner, std::shared_ptr<db::TConnection> con,
                           std::shared_ptr<db::TConnection> con_src, int32_t parcelId, int32_t winScale)
    : QDialog(owner),
      con(std::move(con)),
      con_src(std::move(con_src)),
      WinScale(winScale),
      ParcelID(parcelId),
      q(std::make_unique<db::TQuery>(this->con)) {
  setObjectName("fmSprOwners");
  setWindowTitle("Список правообладателей");
  resize(640, 400);
  QHBoxLayout* tools = LibraryTools(this, [this](int tag) { ToolClick(tag); });
  q->SetUpdateTable("Neighbours");
  grid_ = new ui::TDBGrid(*q, this);
  grid_->setObjectName("DBGrid1");
  grid_->SetMultiSelect(true);
  SetOwnerColumns(*grid_, 3, 2, 4);
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { reference::RunHandled([this] { ToolClick(1); }); });
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  AddLibrarySelect(this, bottom, [this] { bbSelectClick(); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(grid_);
  layout->addLayout(bottom);
}

TfmSprOwners::~TfmSprOwners() = default;

void TfmSprOwners::FormShow() {
  Reopen({});
  grid_->setFocus();
}

void TfmSprOwners::Reopen(const std::string& id) {
  grid_->clearSelection();
  q->SetSQL("Select n.ID, Parcel_ID, NameRight, NameOwner, ContactAddress, Document_ID, Person_ID, NameDoc, Series, "
            "Number, DateDoc, IssueOrgan, Dover_ID From Neighbours n Left Join Documents d On n.Document_ID = d.ID");
  q->Open();
  if (!id.empty()) q->Locate("ID", IdValue(id));
  grid_->Reload();
  if (!q->IsEmpty()) grid_->SelectRecNo(q->RecNo());
}

void TfmSprOwners::ToolClick(int tag) {
  if (tag != 0 && q->IsEmpty()) return;
  if (tag == 2) {
    if (DeleteLibraryRow(con, "Neighbours", q->Field(0).Value())) Reopen({});
    return;
  }
  std::string id = tag == 0 ? std::string() : q->Field(0).AsString();
  if (EditOwner(this, con, con, id, 0, WinScale)) Reopen(id);
}

void TfmSprOwners::CopyHolder() {
  // The document confirming the right is dated by the project; the other two keep their dates.
  const db::TValue document = CopyDocument(con, con_src, q->FieldByName("Document_ID").AsString(), true);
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
  insert.SetParam("Nn", db::TValue(NextNn(con_src, "Neighbours")));
  insert.ExecSQL();
}

void TfmSprOwners::bbSelectClick() {
  grid_->setUpdatesEnabled(false);
  struct TRedraw {
    QWidget* grid;
    ~TRedraw() { grid->setUpdatesEnabled(true); }
  } redraw{grid_};
  for (int recNo : grid_->SelectedRecNos()) {
    q->SetRecNo(recNo);
    CopyHolder();
  }
}

bool SelectOwners(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                  const std::shared_ptr<db::TConnection>& con_src, int32_t parcelId, int32_t winScale) {
  TFocusBack focusBack(owner);
  TfmSprOwners form(owner, con, con_src, parcelId, winScale);
  ui::ScaleForm(form, winScale);
  form.FormShow();
  const bool ok = ui::ExecModal(form) == QDialog::Accepted;
  form.Query().Close();
  return ok;
}

}  // namespace zemdesk::parcels
