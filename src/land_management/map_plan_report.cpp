// The report driver of the map-plan dialog: the map-plan or the location description, section by
// section over the progress window, into "_Карта (план).xml" of the project folder.
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>

#include "_common/gis/map_info.h"
#include "_common/progress.h"
#include "exchange/boundary_captions.h"
#include "land_management/map_plan_dialog.h"
#include "land_management/map_plan_parts.h"
#include "platform/db/db.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "reports/document_export.h"
#include "reports/document_run.h"
#include "reports/report.h"
#include "reports/stored_drawings.h"

namespace zemdesk::land_management {

using reports::RunDocument;
using reports::TTimeLine;

namespace {

// The plan's step as its boxes name it, in both kinds of document.
constexpr const char* kPlanStep = "План границ объекта";

// Runs the steps in order: each is counted on the progress window before it runs, whether it is
// chosen or not. False when the user cancelled on the window or a step failed.
bool RunSteps(reports::TReport& r, const std::vector<reports::TSection>& steps) {
  for (const reports::TSection& step : steps) {
    if (UpdateProgressWindow(r.PBHandle, "", step.text, 0, 1, r.PBPosTotal, r.PBMaxTotal)) return false;
    if (step.chosen) r.RunSection(step);
    ++r.PBPosTotal;
  }
  return !r.SectionFailed;
}

}  // namespace

bool TfmKPDoc::bbOkClick() {
  RequireShown();
  db::TTable& title = *tabKP;
  const auto col = [&](const char* name) { return title.FieldByName(name).AsString(); };
  const int32_t reportKind = static_cast<int32_t>(title.FieldByName("Тип_отчета").AsInteger());
  const bool mapPlan = reportKind == 0;
  const std::string sign = SignatureText(col("КИ_Фамилия"), col("КИ_Имя"), col("КИ_Отчество"));
  const std::string zone = col("Вид_зоны");
  const std::string target = col("Объект_ЗУ");
  const int32_t boundary = static_cast<int32_t>(title.FieldByName("BoundaryType").AsInteger());
  const auto legend = static_cast<uint8_t>(cbUslPlan->currentIndex());
  const bool rose = cbRose->isChecked();
  const bool signOnPlan = cbSignOnPlan->isChecked();
  const bool enclosure = cbEnclosure->isChecked();
  const auto scheme = [&](uint8_t kind) {
    return [=, this](reports::TReport& r) {
      // The date the sheets are signed with is read under the builder contract, so that a value
      // that is no date leaves the plan unfinished as any section's fault does.
      std::string date;
      r.RunBuilder("Scheme", 0, [&] { date = ExecutorSigningDate(*tabKP); });
      r.Scheme(kind, legend, rose, false, reportKind, boundary, zone, target, sign, date, nullptr);
    };
  };

  std::vector<reports::TSection> steps;
  if (mapPlan) {
    const auto ticked = [this](int i) { return clbKP->Checked(i); };
    steps = {
        {"\r\nСоздание титульного листа...", ticked(0),
         [this](reports::TReport& r) { r.kpTitle(*tabKP, *qClients, *qAgrees); }},
        {"\r\nСоздание содержания...", ticked(1),
         [this, enclosure, ticked](reports::TReport& r) {
           r.kpContent(*tabKP, enclosure, ticked(2), ticked(3), ticked(4), ticked(5), ticked(6));
         }},
        {"\r\nСоздание основания для проведения землеустроительных работ и исходные данные...", ticked(2),
         [this](reports::TReport& r) {
           r.BasicData(2, tabKP.get(), tabDocs.get(), nullptr, nullptr,
                       [](std::string_view key) { return exchange::BoundaryFieldWords(key); });
         }},
        {"\r\nСоздание сведений об объекте землеустройства...", ticked(3),
         [this](reports::TReport& r) { r.kpObjData(*tabKP, *qLocations); }},
        {"\r\nСоздание сведений о местоположении границ объекта землеустройства...", ticked(4),
         [this](reports::TReport& r) { r.kpPlaceData(*tabKP, *qBorders, *qCS); }},
        {"\r\nСоздание сведений о местоположении измененных (уточненных) границ объекта землеустройства...", ticked(5),
         [this](reports::TReport& r) { r.kpRePlaceData(*tabKP, *qBorders, *qCS); }},
        {"\r\nСоздание плана границ объекта землеустройства...", ticked(6), scheme(signOnPlan ? 6 : 61), kPlanStep},
    };
  } else {
    const auto ticked = [this](int i) { return clbKL->Checked(i); };
    steps = {
        {"\r\nСоздание сведений об объекте землеустройства...", ticked(1),
         [this](reports::TReport& r) { r.klObjData(*tabKP, *qLocations); }},
        {"\r\nСоздание сведений о местоположении границ объекта землеустройства...", ticked(2),
         [this](reports::TReport& r) { r.klPlaceData(*tabKP, *qCS); }},
        {"\r\nСоздание сведений о местоположении измененных (уточненных) границ объекта землеустройства...", ticked(3),
         [this](reports::TReport& r) { r.klRePlaceData(*tabKP, *qCS); }},
        {"\r\nСоздание плана границ объекта землеустройства...", ticked(4), scheme(signOnPlan ? 7 : 71), kPlanStep},
        {"\r\nСоздание сведений о текстовом описании местоположения границ объекта землеустройства...", ticked(5),
         [this](reports::TReport& r) { r.klLocData(*tabKP, *qBorders); }},
    };
  }

  auto report = std::make_unique<reports::TReport>(MI.get(), con, conSpr, CfgBase, AppPath,
                                                   mapPlan ? reports::kBlankCommon : reports::kBlankLocation);
  report->FormulaType = static_cast<uint8_t>(cbFormula->currentIndex());
  // Both kinds of document go under the one name.
  return reports::Answered(RunDocument(*MI, std::move(report),
                                       {.projectFolder = PrjPath,
                                        .fileName = reports::kMapPlanFile,
                                        .document = mapPlan ? &reports::MapPlanDrawings()
                                                            : &reports::LocationDescriptionDrawings(),
                                        .caption = "Формирование карты (плана)",
                                        .totalMax = mapPlan ? 6 : 4,
                                        .start = "Создание карты (плана)...",
                                        .timeLine = TTimeLine::WhenFinished},
                                       [&](reports::TReport& r) { return RunSteps(r, steps); }));
}

}  // namespace zemdesk::land_management
