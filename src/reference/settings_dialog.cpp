#include "reference/settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <charconv>
#include <exception>

#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/gis/map_info.h"
#include "_common/settings.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/text/codepage.h"
#include "platform/text/datetime.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "reference/update_check.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reference {
namespace {

constexpr int kMinScale = 50;
constexpr int kMaxScale = 200;

template <typename TWidget>
TWidget* Place(TWidget* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(name);
  w->setGeometry(left, top, width, height);
  return w;
}

QComboBox* Combo(QWidget* page, const char* name, int maxLength, const QStringList& items, int left, int top,
                 int width) {
  auto* combo = Place(new QComboBox(page), name, left, top, width, 21);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->lineEdit()->setMaxLength(maxLength);
  combo->addItems(items);
  return combo;
}

QLabel* Label(QWidget* page, const char* name, int left, int top, int width = 180) {
  auto* label = Place(new QLabel(page), name, left, top, width, 21);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string TextOf(const QWidget* control) {
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) return text::Trim(combo->currentText().toStdString());
  return text::Trim(qobject_cast<const QLineEdit*>(control)->text().toStdString());
}

void SetTextOf(QWidget* control, const std::string& value) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->setCurrentText(Q(value));
  qobject_cast<QLineEdit*>(control)->setText(Q(value));
}

std::string YesNo(const QCheckBox* box) { return box->isChecked() ? "да" : "нет"; }

bool IsYes(const std::string& value) { return text::LowerCase(value) == "да"; }

// The stored scale in percent; 100 for a value that is no whole number.
int ScaleOf(const std::string& value) {
  const std::string t = text::Trim(value);
  int scale = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), scale);
  return ec == std::errc() && end == t.data() + t.size() ? scale : 100;
}

}  // namespace

TfmSettings::TfmSettings() {
  setObjectName("fmSettings");
  setWindowTitle("Настройки программы");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ui::SetFormFont(*this);
  resize(478, 445);

  pc = Place(new QTabWidget(this), "pc", 0, 0, 478, 404);
  tsMain = new QWidget;
  tsMain->setObjectName("tsMain");
  tsRegionRF = new QWidget;
  tsRegionRF->setObjectName("tsRegionRF");
  pc->addTab(tsMain, "Основные");
  pc->addTab(tsRegionRF, "Субъекты РФ");
  BuildMainPage();
  BuildRegionPage();

  bbCancel = Place(new QPushButton("Закрыть", this), "bbCancel", 388, 412, 82, 25);
  bbCancel->setToolTip("Закрыть окно");
  bbCancel->setAutoDefault(false);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
  bbUpdate = Place(new QPushButton("Обновить КЛАДР", this), "bbUpdate", 268, 412, 114, 25);
  bbUpdate->setToolTip("Проверить наличие обновлений для выбранных Субъектов РФ.");
  bbUpdate->setAutoDefault(false);
  bbUpdate->setVisible(false);
  connect(bbUpdate, &QPushButton::clicked, this, [this] { bbUpdateClick(); });
  connect(pc, &QTabWidget::currentChanged, this, [this] { pcChange(); });
}

TfmSettings::~TfmSettings() = default;

void TfmSettings::BuildMainPage() {
  QWidget* p = tsMain;
  const int cx = 190;
  const int cw = 270;
  QStringList years;
  for (int year = 2020; year <= 2030; ++year) years << QString::number(year);
  llYear = Label(p, "llYear", 8, 8);
  cbYear = Combo(p, "cbYear", 4, years, cx, 8, cw);
  llProjection = Label(p, "llProjection", 8, 33);
  cbProjection = Combo(p, "cbProjection", 255,
                       {"NonEarth Units \"m\" Bounds (0, 0) (2000000, 2000000)"}, cx, 33, cw);
  llStyle = Label(p, "llStyle", 8, 58);
  cbStyle = Combo(p, "cbStyle", 255, {"cfg_styles.xml", "cfg_styles 412.xml"}, cx, 58, cw);
  llExportKind = Label(p, "llExportKind", 8, 83);
  cbExportKind = Combo(p, "cbExportKind", 5, {"JPEG", "BMP", "TIFF"}, cx, 83, cw);
  llExportSize = Label(p, "llExportSize", 8, 108);
  cbExportSize = Combo(p, "cbExportSize", 3, {"600", "400", "300", "250", "200", "150", "100", "50"}, cx, 108, cw);
  cbExportPDF = Place(new QCheckBox(p), "cbExportPDF", 8, 133, 452, 19);

  llWinScale = Label(p, "llWinScale", 8, 157);
  tbWinScale = Place(new QSlider(Qt::Horizontal, p), "tbWinScale", cx, 155, 220, 26);
  tbWinScale->setRange(kMinScale, kMaxScale);
  tbWinScale->setSingleStep(10);
  tbWinScale->setPageStep(10);
  tbWinScale->setTickInterval(10);
  tbWinScale->setTickPosition(QSlider::TicksBelow);
  tbWinScale->setValue(100);
  llWinScaliValue = Label(p, "llWinScaliValue", cx + 226, 157, 44);
  connect(tbWinScale, &QSlider::valueChanged, this, [this] { tbWinScaleChange(); });
  tbWinScaleChange();

  llUslWidth = Label(p, "llUslWidth", 8, 185);
  cbUslWidth = Combo(p, "cbUslWidth", 10, {"6"}, cx, 185, 50);
  llUslHeight = Label(p, "llUslHeight", 246, 185, 156);
  cbUslHeight = Combo(p, "cbUslHeight", 10, {"3.2"}, 405, 185, 55);
  cbKartaPlan = Place(new QCheckBox(p), "cbKartaPlan", 8, 210, 452, 19);
  cbPPlan = Place(new QCheckBox(p), "cbPPlan", 8, 230, 452, 19);

  Label1 = Label(p, "Label1", 8, 253, 300);
  Label1->setText("Параметры обновления:");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  cbUpdate = Place(new QCheckBox(p), "cbUpdate", 8, 274, 452, 19);
  cbUpdateByProxy = Place(new QCheckBox(p), "cbUpdateByProxy", 8, 295, 452, 19);
  connect(cbUpdateByProxy, &QCheckBox::toggled, this, [this] { cbUpdateByProxyClick(); });
  llUpdateProxyName = Label(p, "llUpdateProxyName", 8, 319, 100);
  edUpdateProxyName = Place(new QLineEdit(p), "edUpdateProxyName", 110, 319, 180, 21);
  llUpdateProxyPort = Label(p, "llUpdateProxyPort", 300, 319, 60);
  cbUpdateProxyPort = Combo(p, "cbUpdateProxyPort", 10, {"80", "8080", "3128", "3129"}, 365, 319, 95);
  llUpdateProxyUser = Label(p, "llUpdateProxyUser", 8, 345, 100);
  edUpdateProxyUser = Place(new QLineEdit(p), "edUpdateProxyUser", 110, 345, 180, 21);
  llUpdateProxyPassword = Label(p, "llUpdateProxyPassword", 300, 345, 60);
  edUpdateProxyPassword = Place(new QLineEdit(p), "edUpdateProxyPassword", 365, 345, 95, 21);
  edUpdateProxyPassword->setEchoMode(QLineEdit::Password);
  cbUpdateByProxyClick();
}

void TfmSettings::BuildRegionPage() {
  QWidget* p = tsRegionRF;
  llFiasContent = Label(p, "llFiasContent", 8, 8, 100);
  llFiasContent->setText("Версия КЛАДР от");
  llFias = Label(p, "llFias", 110, 8, 200);
  lwReginRF = Place(new QTreeWidget(p), "lwReginRF", 0, 34, 472, 342);
  lwReginRF->setColumnCount(1);
  lwReginRF->setHeaderHidden(true);
  lwReginRF->setRootIsDecorated(false);
  lwReginRF->setSelectionBehavior(QAbstractItemView::SelectRows);
  lwReginRF->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lwReginRF->setToolTip("Укажите Субъекты РФ, которые вы будете использовать с кадастровых работах.");
  connect(lwReginRF, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { lwReginRFItemChecked(item); });
}

void TfmSettings::done(int result) {
  if (!closed_) {
    closed_ = true;
    FormClose();
  }
  QDialog::done(result);
}

void TfmSettings::FormShow() {
  IsProcessing = true;
  struct TClear {
    bool& flag;
    ~TClear() { flag = false; }
  } clear{IsProcessing};
  con_d = std::make_shared<db::TConnection>(ConnectionString(AppPath, "Справочники.mdb"));
  qSettings = std::make_unique<db::TQuery>(con_d);
  qSettings->SetSQL("Select Параметр, Наименование, Значение, ProgVCL From Настройки");
  qSettings->Open();
  q = std::make_unique<db::TQuery>(con_d);
  LoadSettings();
  LoadRegions();
  pc->setCurrentWidget(tsMain);
  pcChange();
}

bool TfmSettings::FindKey(const std::string& key) {
  qSettings->SetFilter("Параметр='" + key + "'");
  qSettings->SetFiltered(true);
  qSettings->First();
  return !qSettings->Eof();
}

bool TfmSettings::ReadKey(const std::string& key, std::string& caption, std::string& value) {
  if (!FindKey(key)) return false;
  caption = qSettings->FieldByName("Наименование").AsString();
  value = qSettings->FieldByName("Значение").AsString();
  return true;
}

void TfmSettings::SaveKey(const std::string& key, const std::string& value) {
  // The release database holds every key; one removed by hand is left missing, not recreated.
  if (!FindKey(key)) return;
  // The query holds no key column to post through; the key's row is the one the filter found.
  db::TQuery command(con_d);
  command.SetSQL("Update Настройки Set Значение=:Value Where Параметр=:Key");
  command.SetParam("Value", db::TValue(value));
  command.SetParam("Key", db::TValue(key));
  command.ExecSQL();
}

void TfmSettings::LoadSettings() {
  std::string caption;
  std::string value;
  const auto text = [&](const char* key, QLabel* label, QWidget* control) {
    if (!ReadKey(key, caption, value)) return;
    label->setText(Q(caption));
    SetTextOf(control, value);
  };
  const auto check = [&](const char* key, QCheckBox* box) {
    if (!ReadKey(key, caption, value)) return;
    box->setText(Q(caption));
    box->setChecked(IsYes(value));
  };
  text("year", llYear, cbYear);
  text("projection", llProjection, cbProjection);
  text("style_file", llStyle, cbStyle);
  text("export_kind", llExportKind, cbExportKind);
  text("export_size", llExportSize, cbExportSize);
  check("export_pdf", cbExportPDF);
  if (ReadKey("win_scale", caption, value)) {
    llWinScale->setText(Q(caption));
    tbWinScale->setValue(ScaleOf(value));
    tbWinScaleChange();
    ui::ScaleForm(*this, tbWinScale->value());
  }
  text("usl_width", llUslWidth, cbUslWidth);
  text("usl_height", llUslHeight, cbUslHeight);
  check("kladr_update", cbUpdate);
  if (ReadKey("kladr_date", caption, value)) llFias->setText(Q(value));
  check("mod_kartaplan", cbKartaPlan);
  check("mod_pplan", cbPPlan);
  check("update_use_proxy", cbUpdateByProxy);
  cbUpdateByProxyClick();
  text("update_proxy_name", llUpdateProxyName, edUpdateProxyName);
  text("update_proxy_port", llUpdateProxyPort, cbUpdateProxyPort);
  text("update_proxy_user", llUpdateProxyUser, edUpdateProxyUser);
  text("update_proxy_password", llUpdateProxyPassword, edUpdateProxyPassword);

  const bool full = ForFullProgram();
  for (QWidget* w : {static_cast<QWidget*>(llStyle), static_cast<QWidget*>(cbStyle), static_cast<QWidget*>(cbKartaPlan),
                     static_cast<QWidget*>(cbPPlan)}) {
    w->setVisible(full);
  }
}

void TfmSettings::LoadRegions() {
  struct TCloseQuery {
    db::TQuery& q;
    ~TCloseQuery() { q.Close(); }
  } closeQuery{*q};
  q->SetSQL("Select ID, Content, Used, Updated From dRegionsRF Order By ID");
  q->Open();
  lwReginRF->setColumnWidth(0, lwReginRF->viewport()->width() - 18);
  lwReginRF->clear();
  for (q->First(); !q->Eof(); q->Next()) {
    const db::TField updated = q->FieldByName("Updated");
    const std::string date =
        updated.IsNull() ? std::string() : "  (от " + text::FormatDateTime("dd.mm.yyyy", updated.AsDateTime()) + ")";
    auto* item = new QTreeWidgetItem(lwReginRF);
    item->setText(0, Q(text::Format("%s - %s%s", {q->FieldByName("ID").AsString(), q->FieldByName("Content").AsString(), date})));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, q->FieldByName("Used").AsBoolean() ? Qt::Checked : Qt::Unchecked);
  }
}

void TfmSettings::lwReginRFItemChecked(QTreeWidgetItem* item) {
  if (IsProcessing || !item) return;
  ui::ProcessMessages();
  const std::string id = item->text(0).left(2).toStdString();
  db::TQuery command(con_d);
  if (item->checkState(0) == Qt::Checked) {
    command.SetSQL("Update dRegionsRF Set Used=:Used Where ID=:ID");
    command.SetParam("Used", db::TValue(true));
  } else {
    // A region taken out of use loses the date of its directory: a later update installs it anew.
    command.SetSQL("Update dRegionsRF Set Used=:Used, Updated=:Updated Where ID=:ID");
    command.SetParam("Used", db::TValue(false));
    command.SetParam("Updated", db::TValue());
  }
  command.SetParam("ID", db::TValue(id));
  command.ExecSQL();
}

void TfmSettings::SaveProxyKeys() {
  SaveKey("update_use_proxy", YesNo(cbUpdateByProxy));
  SaveKey("update_proxy_name", TextOf(edUpdateProxyName));
  SaveKey("update_proxy_port", TextOf(cbUpdateProxyPort));
  SaveKey("update_proxy_user", TextOf(edUpdateProxyUser));
  SaveKey("update_proxy_password", TextOf(edUpdateProxyPassword));
}

void TfmSettings::bbUpdateClick() {
  SaveKey("kladr_update", YesNo(cbUpdate));
  SaveProxyKeys();
  const uintptr_t owner = ui::OwnerWindow();
  {
    struct TRestoreOwner {
      uintptr_t owner;
      ~TRestoreOwner() { ui::SetOwnerWindow(owner); }
    } restore{owner};
    TUpdateCall call;
    call.owner = static_cast<uintptr_t>(winId());
    call.prog = ProgType;
    call.folder = AppPath;
    call.con = con_d;
    call.localSrv = LocalSrv;
    call.updateKind = ProgType;
    call.version = Version;
    CheckUpdate(call);
  }
  IsProcessing = true;
  struct TClear {
    bool& flag;
    ~TClear() { flag = false; }
  } clear{IsProcessing};
  LoadRegions();
}

void TfmSettings::FormClose() {
  if (!qSettings) return;
  try {
    SaveKey("year", TextOf(cbYear));
    SaveKey("projection", TextOf(cbProjection));
    if (ForFullProgram()) SaveKey("style_file", TextOf(cbStyle));
    SaveKey("export_kind", TextOf(cbExportKind));
    SaveKey("export_size", TextOf(cbExportSize));
    SaveKey("export_pdf", YesNo(cbExportPDF));
    SaveKey("win_scale", std::to_string(tbWinScale->value()));
    SaveKey("usl_width", TextOf(cbUslWidth));
    SaveKey("usl_height", TextOf(cbUslHeight));
    SaveKey("kladr_update", YesNo(cbUpdate));
    if (ForFullProgram()) {
      SaveKey("mod_pplan", YesNo(cbPPlan));
      SaveKey("mod_kartaplan", YesNo(cbKartaPlan));
    }
    SaveProxyKeys();
    qSettings->Close();
  } catch (const std::exception& e) {
    ui::MessageBox({ui::OwnerWindow(), e.what(), "Ошибка", ui::TMsgButtons::mbOK});
  }
  q.reset();
  qSettings.reset();
  con_d.reset();
}

void TfmSettings::pcChange() { bbUpdate->setVisible(pc->currentWidget() == tsRegionRF); }

void TfmSettings::tbWinScaleChange() { llWinScaliValue->setText(QString("%1%").arg(tbWinScale->value())); }

void TfmSettings::cbUpdateByProxyClick() {
  const bool proxy = cbUpdateByProxy->isChecked();
  edUpdateProxyName->setEnabled(proxy);
  cbUpdateProxyPort->setEnabled(proxy);
}

}  // namespace zemdesk::reference

ZD_EXPORT void SettingsDialog(uintptr_t owner, int32_t kind, const char* folder, const char* localServer,
                              const char* version) {
  zemdesk::GuardExport([&] {
    using zemdesk::reference::TfmSettings;
    zemdesk::TDialogCall call;
    call.owner = owner;
    call.folder = zemdesk::text::FromAnsiArg(folder);
    zemdesk::TFrameVariation variation;
    variation.readSettings = false;
    variation.scale = false;
    variation.createMapInfo = false;
    variation.conProviderKind = kind;
    const std::string localSrv = zemdesk::text::FromAnsiArg(localServer);
    const std::string ver = zemdesk::text::FromAnsiArg(version);
    zemdesk::RunDialogFrame<TfmSettings>(call, variation, [&](TfmSettings& form) {
      form.LocalSrv = localSrv;
      form.ProgType = static_cast<uint8_t>(kind);
      form.Version = ver;
      form.PrepareBeforeShow();
    });
  });
}
