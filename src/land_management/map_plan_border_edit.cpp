/*
 * Lets the user set the two end points of one boundary passage and describe how it runs, and keeps
 * them in a row of Прохождения. The constructor lays out the controls and binds them to the row;
 * FormShow then fills both point lists from the GIS and opens the row. A change reported by the
 * links runs CheckInput, which holds the OK button back until both ends are given.
 */
#include "land_management/map_plan_border_edit.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "_common/gis_query_table.h"
#include "exchange/map_plan_captions.h"
#include "parcels/form_rows.h"
#include "platform/db/db.h"

namespace zemdesk::land_management {

using parcels::TFormRows;
using parcels::MarkRequired;
using parcels::RunKeyedEditor;

namespace {

constexpr const char* kPoints = "Объекты_земл_точки";
constexpr const char* kScratch = "q_tmp";

QComboBox* PointList(TFormRows& rows, const char* name, const char* caption, QLabel** label) {
  auto* list = rows.Add<QComboBox>(name, caption, label);
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  return list;
}

}  // namespace

TfmBorderEdit::TfmBorderEdit(QWidget* owner, TMapInfo& MI, TConnectionPtr con, std::string id)
    : TRowEditor(owner, std::move(con), std::move(id), "fmBorderEdit", exchange::kBorderWindowCaption,
                 "Прохождения", "Select ID, Nn, Точка1, Точка2, Прохождение From Прохождения Where ID=:ID"),
      Map(MI) {
  TFormRows rows(Body());
  cbNp1 = PointList(rows, "cbNp1", exchange::kBorderFromCaption, &lbNp1);
  cbNp2 = PointList(rows, "cbNp2", exchange::kBorderToCaption, &lbNp2);
  auto* mmBorder = rows.Add<QPlainTextEdit>("mmBorder", exchange::kBorderTextCaption);
  // Row 2, counted from 0, holds the passage text and takes the spare height.
  rows.Grid().setRowStretch(2, 1);
  links.Bind(cbNp1, "Точка1");
  links.Bind(cbNp2, "Точка2");
  links.Bind(mmBorder, "Прохождение");
  links.Changed = [this] { CheckInput(); };
}

void TfmBorderEdit::FormShow() {
  // A failing statement leaves the lists as far as they got: the numbers can still be typed.
  Map.Exec("Select Номер_точки, ID_точки From %s Group By Номер_точки Order By ID_точки Into %s", {kPoints, kScratch});
  {
    const TQueryTable scratch(Map, kScratch);
    QStringList numbers;
    for (Map.Fetch(kScratch, fdFirst); Map.IsSuccess && !Map.EOT(kScratch); Map.Fetch(kScratch, fdNext)) {
      numbers << QString::fromStdString(Map.Eval("%s.Номер_точки", {kScratch}).AsString);
    }
    cbNp1->addItems(numbers);
    cbNp2->addItems(numbers);
  }
  // The row is opened after the lists are filled: adding items to an empty QComboBox selects the
  // first one, which would otherwise replace the stored point.
  OpenRow();
  cbNp1->setFocus();
  CheckInput();
}

// OK needs text in both lists, not a match with an offered point, so a typed number counts as
// well.
void TfmBorderEdit::CheckInput() {
  const bool first = !cbNp1->currentText().isEmpty();
  const bool last = !cbNp2->currentText().isEmpty();
  MarkRequired(*lbNp1, first);
  MarkRequired(*lbNp2, last);
  bbOk->setEnabled(first && last);
}

bool EditBorderPart(QWidget* owner, TMapInfo& MI, const TConnectionPtr& con, int64_t& id, int32_t winScale) {
  return RunKeyedEditor<TfmBorderEdit>(owner, winScale, id, MI, con);
}

}  // namespace zemdesk::land_management
