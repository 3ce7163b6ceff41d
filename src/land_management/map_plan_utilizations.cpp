// The permitted-use tree of the zone page: main and conditional uses with their auxiliary uses
// below them, and the auxiliary uses that belong to all of them under a node of their own.
#include <QTreeWidget>

#include "_common/project_lookups.h"
#include "land_management/map_plan_dialog.h"
#include "land_management/map_plan_parts.h"
#include "platform/db/db.h"

namespace zemdesk::land_management {

namespace {

// The document's own wording (By_Doc) wins. Only when it is blank after trimming is the
// dUtilizations_01 content of Code_MapPlan looked up. The dAllowedUse_04 content of Code_ZoneToGKN
// always follows the " / ", so the separator is there even when a lookup gives no text.
QString NodeText(const TConnectionPtr& con, const db::TDataSet& row) {
  QString text = QString::fromStdString(row.FieldByName("By_Doc").AsString()).trimmed();
  if (text.isEmpty()) {
    text = QString::fromStdString(
        LookupByCode(con, "dUtilizations_01", "ID", row.FieldByName("Code_MapPlan").AsString(), "Content"));
  }
  return text + " / " +
         QString::fromStdString(
             LookupByCode(con, "dAllowedUse_04", "ID", row.FieldByName("Code_ZoneToGKN").AsString(), "Content"));
}

QTreeWidgetItem* Node(QTreeWidgetItem* parent, const QString& text, int64_t id) {
  auto* item = new QTreeWidgetItem(parent, QStringList{text});
  item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(id));
  return item;
}

// A parent ID of 0 selects the auxiliary uses that belong to all the main and conditional ones;
// the node made for them in FillUtilizations relies on this.
void AddAuxiliary(const TConnectionPtr& con, QTreeWidgetItem* parent, int64_t parentId) {
  db::TQuery q(con);
  q.SetSQL(
      "Select * From Utilizations_KP Where Kind = 2 and Parent_ID = :Parent_ID Order By Code_ZoneToGKN, Code_MapPlan, "
      "ID");
  q.SetParam("Parent_ID", db::TValue(parentId));
  q.Open();
  for (; !q.Eof(); q.Next()) Node(parent, "(В) " + NodeText(con, q), q.FieldByName("ID").AsInteger());
}

}  // namespace

void TfmKPDoc::FillUtilizations(int64_t select) {
  tvIsp->clear();
  db::TQuery q(con);
  q.SetSQL(kObjectUtilizationsSql);
  q.Open();
  // 0 asks for the first main or conditional use. With no such rows it stays 0, which is the value
  // held by the common node below, so that node becomes current.
  if (select == 0 && !q.IsEmpty()) select = q.FieldByName("ID").AsInteger();
  for (; !q.Eof(); q.Next()) {
    const int64_t id = q.FieldByName("ID").AsInteger();
    auto* item = new QTreeWidgetItem(
        tvIsp, QStringList{(q.FieldByName("Kind").AsInteger() == 0 ? "(О) " : "(У) ") + NodeText(con, q)});
    item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(id));
    AddAuxiliary(con, item, id);
  }
  auto* all = new QTreeWidgetItem(tvIsp, QStringList{"[Все основные/условные]"});
  all->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(0));
  AddAuxiliary(con, all, 0);
  tvIsp->expandAll();
  // The iterator also visits child nodes, so an auxiliary use can be selected by its ID. An ID
  // that is not in the tree leaves the current item unset by this loop.
  for (QTreeWidgetItemIterator it(tvIsp); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toLongLong() == select) {
      tvIsp->setCurrentItem(*it);
      tvIsp->scrollToItem(*it, QAbstractItemView::PositionAtTop);
      break;
    }
  }
}

}  // namespace zemdesk::land_management
