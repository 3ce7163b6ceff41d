/*
 * Shows two columns of formulas as check boxes and returns the ticked ones as one text. The
 * constructor makes the boxes from two constant tables and keeps them in `boxes`; OK collects
 * their captions into Formula before the dialog closes, and InsertFormulas reads it after the
 * modal run.
 */
#include "boundary_plan/formula_insert.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>

#include "parcels/focus_back.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"
#include "platform/ui/ok_cancel_row.h"

namespace zemdesk::boundary_plan {

namespace {

// The caption is both what the user sees and the text that is inserted, so editing it changes the
// output.
struct TFormulaBox {
  const char* name;
  const char* caption;
};

constexpr TFormulaBox kPointFormulas[] = {
    {"cb11", "Mt = √(m_0²+m_1²)"},
    {"cb12", "Mt = √(m_н²+m_п²+m_к²)"},
    {"cb13", "Mt = √(m_т²+m_пр²)"},
    {"cb14", "m_1 = (m_β/ρ*sinγ)√(d_1²+d_2²)"},
    {"cb15", "m_1 = (m_β/ρ*sin(γ+δ)√((d_1*d_1/a)²+(d_2*d_3/b)²)"},
    {"cb16", "m_1 = √(m_d²+m_β²*d²/ρ²)"},
    {"cb17", "Mt = √(m_s²+m_g²)"},
};
constexpr TFormulaBox kAreaFormulas[] = {
    {"cb21", "m_p = m_s√(a²+b²)"},
    {"cb22", "m_p = (m_s/2)√(a²+h²)"},
    {"cb23", "m_p_эт = √Σᵢ₌₁ⁿ m_f²"},
    {"cb24", "m_p = √Σᵢ₌₁ᶜ m_p_эт²"},
    {"cb25", "m_p = 0.35m_t*√Σᵢ₌₁ⁿ((yᵢ₊₁-yᵢ₋₁)² + (xᵢ₊₁-xᵢ₋₁)²)"},
};

}  // namespace

TfmFormula::TfmFormula(QWidget* owner) : QDialog(owner) {
  setObjectName("fmFormula");
  setWindowTitle("Втавка формул");
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QGridLayout();
  layout->addLayout(columns);
  int column = 0;
  // The tables have different lengths, so spans give both pairs the one type that the braced list
  // requires.
  for (const auto& [label, formulas] :
       {std::pair{"Формулы рассчета точности координат характерных точек", std::span<const TFormulaBox>(kPointFormulas)},
        std::pair{"Формулы рассчета погрешности площади", std::span<const TFormulaBox>(kAreaFormulas)}}) {
    columns->addWidget(new QLabel(label, this), 0, column);
    int row = 1;
    for (const TFormulaBox& f : formulas) {
      auto* box = new QCheckBox(QString::fromUtf8(f.caption), this);
      box->setObjectName(f.name);
      columns->addWidget(box, row++, column);
      boxes.push_back(box);
    }
    ++column;
  }
  QPushButton* bbOk = ui::AddOkCancelRow(*this, *layout, "&Вставить");
  connect(bbOk, &QPushButton::clicked, this, [this] {
    // Formula must be complete before accept ends the modal loop.
    bbOkClick();
    accept();
  });
}

void TfmFormula::bbOkClick() {
  for (const QCheckBox* box : boxes) {
    if (!box->isChecked()) continue;
    // The separator goes before every formula but the first: ticking cb11 and cb17 gives "Mt =
    // √(m_0²+m_1²),\r\nMt = √(m_s²+m_g²)". The text is appended to, so Formula has to be empty
    // beforehand.
    if (!Formula.empty()) Formula += ",\r\n";
    Formula += box->text().toStdString();
  }
}

std::string InsertFormulas(QWidget* owner, int32_t winScale) {
  parcels::TFocusBack focusBack(owner);
  TfmFormula form(owner);
  ui::ScaleForm(form, winScale);
  form.Formula.clear();
  // A cancelled dialog gives the same empty string as one accepted with no box ticked.
  return ui::ExecModal(form) == QDialog::Accepted ? form.Formula : std::string();
}

}  // namespace zemdesk::boundary_plan
