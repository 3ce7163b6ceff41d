/*
 * Updates the installed ФИАС databases region by region on the UI thread, started by a one-shot
 * timer once the window is shown. The caller sets the connection, folders, release date and flags
 * before that. TimerTimer reads the regions in use and passes each to UpdateRegion, which brings a
 * package into FiasPath by download or local copy; InstallPackage then unpacks it and replaces the
 * region's database. The package file on disk is what links fetching to installing. Install
 * failures rise as exceptions to TimerTimer, while closeByItself_ decides whether the window stays
 * open for reading.
 */
#include "reference/update_form.h"

#include <QFont>
#include <QFrame>
#include <QListWidget>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "_common/banner_panel.h"
#include "_common/export_guard.h"
#include "_common/log.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/fs/paths.h"
#include "platform/net/http_client.h"
#include "platform/text/format.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "reference/fias_package.h"
#include "reference/update_check.h"

namespace zemdesk::reference {
namespace {

// Throws when the copy fails, so InstallPackage stops before it records the new date or deletes
// the package.
void CopyReplacing(const std::string& from, const std::string& to) {
  std::filesystem::copy_file(fs::NativePath(from), fs::NativePath(to),
                             std::filesystem::copy_options::overwrite_existing);
}

// Errors are dropped on purpose: a file that is already gone or still locked must not turn a
// finished step into a failure.
void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(fs::NativePath(path), ignored);
}

}  // namespace

TfmUpdate::TfmUpdate() {
  setObjectName("fmUpdate");
  setWindowTitle("Обновление справочников");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  ui::SetFormFont(*this);
  resize(376, 243);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  lb = new QListWidget(this);
  lb->setObjectName("lb");
  lb->setFrameShape(QFrame::NoFrame);
  layout->addWidget(lb, 1);
  pb = new QProgressBar(this);
  pb->setObjectName("pb");
  pb->setFixedHeight(9);
  pb->setTextVisible(false);
  pb->setRange(0, 1);
  pb->setValue(0);
  layout->addWidget(pb);
  pnBanner = new QFrame(this);
  pnBanner->setObjectName("pnBanner");
  pnBanner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnBanner->setFixedHeight(54);
  layout->addWidget(pnBanner);

  // Single shot: the work starts from the event loop 100 ms after FormShow, not inside the show
  // call itself.
  Timer.setInterval(100);
  Timer.setSingleShot(true);
  connect(&Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

// Covers a window destroyed without passing through done(). It must stay in this source file,
// where TBannerPanel is a complete type that unique_ptr can delete.
TfmUpdate::~TfmUpdate() { BannerPanel.reset(); }

void TfmUpdate::done(int result) {
  // Qt may call done() more than once for a window, for example when the user closes it and code
  // rejects it later; closed_ lets FormClose run a single time.
  if (!closed_) {
    closed_ = true;
    FormClose();
  }
  QDialog::done(result);
}

void TfmUpdate::FormShow() { Timer.start(); }

void TfmUpdate::FormClose() { BannerPanel.reset(); }

std::string TfmUpdate::Lines() const {
  std::string out;
  for (int i = 0; i < lb->count(); ++i) out += lb->item(i)->text().toStdString() + "\n";
  return out;
}

void TfmUpdate::AddLine(const std::string& line) { lb->addItem(QString::fromStdString(line)); }

void TfmUpdate::ReplaceLastLine(const std::string& line) {
  if (lb->count() == 0) return AddLine(line);
  lb->item(lb->count() - 1)->setText(QString::fromStdString(line));
}

void TfmUpdate::ScrollToEnd() {
  if (lb->count() > 0) lb->scrollToItem(lb->item(lb->count() - 1));
}

void TfmUpdate::Log(const std::string& line) const { AppendLogLine(AppPath, Prog, line); }

void TfmUpdate::TimerTimer() {
  // ProcessMessages below runs the event loop, so a second start could arrive in the middle of the
  // work; the flag is set before anything else to turn it away.
  if (ran_) return;
  ran_ = true;
  Timer.stop();
  // The exception is kept rather than reported at once, so that the query is closed and the final
  // lines are written before the message box appears.
  std::exception_ptr failure;
  db::TQuery q_rf(con_d);
  try {
    lb->clear();
    AddLine("Обновление справочника ФИАС...");
    AddLine("");
    ui::ProcessMessages();
    q_rf.SetSQL("Select ID, Content, Updated From dRegionsRF Where Used=True");
    q_rf.Open();
    if (q_rf.IsEmpty()) {
      // Nothing was updated, but the user has to read the advice, so the window stays open.
      closeByItself_ = false;
      AddLine("У вас не выбрано ни одного Субъекта РФ для обновления.");
      AddLine("");
      AddLine("- Зайдите в меню \"Зерцало\" - \"Межевой план\" - Настройки\".");
      AddLine("- Перейдите на вкладку \"Субъекты РФ\", выберите Субъекты, с которыми");
      AddLine("  вы планируете в дальнейшем работать.");
      AddLine("- Нажмите кнопку \"Обновить КЛАДР\".");
    } else {
      BannerPanel = std::make_unique<TBannerPanel>(pnBanner);
      ui::ProcessMessages();
      // One region would give 1 - 1 = 0, and Qt shows a 0..0 range as a busy indicator; the lower
      // bound of 1 keeps an ordinary bar that this single region fills.
      pb->setRange(0, std::max(q_rf.RecordCount() - 1, 1));
      pb->setValue(0);
      for (q_rf.First(); !q_rf.Eof(); q_rf.Next()) {
        const db::TField updated = q_rf.FieldByName("Updated");
        // A region never updated counts as date 0, so any real release date is newer and makes it
        // due.
        if (!UpdateRegion(q_rf.FieldByName("ID").AsString(), q_rf.FieldByName("Content").AsString(),
                          updated.IsNull() ? 0 : updated.AsDateTime())) {
          // The user declined: the regions left are skipped too, even those whose package already
          // lies in the folder.
          break;
        }
        pb->setValue(pb->value() + 1);
        ui::ProcessMessages();
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  q_rf.Close();
  AddLine("");
  AddLine("Обновление завершено.");
  ScrollToEnd();
  ui::ProcessMessages();
  // By now the user may have closed the window during a ProcessMessages call; a hidden window
  // needs no second close.
  if (closeByItself_ && isVisible()) reject();
  if (!failure) return;
  try {
    std::rethrow_exception(failure);
  } catch (...) {
    ui::ShowError(CurrentErrorText(), ui::OwnerWindow());
  }
}

bool TfmUpdate::UpdateRegion(const std::string& id, const std::string& content, text::TDateTime updated) {
  const std::string packageName = text::Format("_fias_%s.zip", {id});
  const std::string packagePath = FiasPath + packageName;
  const std::string databasePath = text::Format("%sФИАС_%s.mdb", {FiasPath, id});
  // Due when the release is newer than the recorded date, or when the database file is missing
  // whatever the dates say. With equal dates and the file present nothing is fetched. IsDownload
  // switches off fetching only, not the installation below.
  if (IsDownload && (ActualDate > updated || !fs::FileExists(databasePath))) {
    if (askFirst_ &&
        ui::MessageBox({ui::OwnerWindow(), "Найдено обновление справочника ФИАС.\r\nУстановить обновление.",
                        "Предупреждение", ui::TMsgButtons::mbYesNo}) != ui::TModalResult::mrYes) {
      return false;
    }
    closeByItself_ = false;
    // One Yes covers the whole run: later regions are fetched without another question.
    askFirst_ = false;
    AddLine("");
    AddLine(text::Format("%s:", {content}));
    ui::ProcessMessages();
    AddLine(text::Format("Загрузка файла %s...", {packageName}));
    ui::ProcessMessages();
    if (LocalSrv.empty()) {
      FetchPackage(packageName, packagePath);
    } else {
      // A package missing from the local folder simply leaves nothing to install.
      std::error_code ignored;
      std::filesystem::copy_file(fs::NativePath(text::Format("%s\\%s", {LocalSrv, packageName})),
                                 fs::NativePath(packagePath), std::filesystem::copy_options::overwrite_existing,
                                 ignored);
    }
    ScrollToEnd();
    ui::ProcessMessages();
  }
  ui::ProcessMessages();
  // Tests for the file instead of the fetch result, so a package left by an earlier run is
  // installed as well, without a question or a download.
  if (fs::FileExists(packagePath)) InstallPackage(id, packagePath, databasePath);
  return true;
}

bool TfmUpdate::FetchPackage(const std::string& packageName, const std::string& packagePath) {
  const std::string address =
      UpdateServer() + "/upd/" + QUrl::toPercentEncoding(QString::fromStdString(packageName)).toStdString();
  std::string error;
  const bool ok = DownloadFile(address, packagePath, error);
  // A partial file must not remain, because UpdateRegion installs whatever it finds under this
  // path.
  if (!ok) RemoveFile(packagePath);
  const std::string line = text::Format("Загрузка файла %s ... %s.", {packageName, ok ? "Ok" : "Ошибка - " + error});
  // Overwrites the "Загрузка файла" line that UpdateRegion added last; a line added in between
  // would be overwritten instead.
  ReplaceLastLine(line);
  ui::ProcessMessages();
  Log(line);
  return ok;
}

bool TfmUpdate::DownloadFile(const std::string& address, const std::string& filePath, std::string& error) {
  try {
    // Downloads go without the proxy of the settings, and never from a cache.
    net::THttpClient http;
    ApplyTimeouts(Network, http);
    http.SetMaxBodySize(Network.maxPackageBytes);
    http.SetCustomHeader("User-Agent", "Зерцало");
    http.SetCustomHeader("Cache-Control", "no-cache");
    http.SetCustomHeader("Pragma", "no-cache");
    http.GetToFile(address, fs::NativePath(filePath));
  } catch (const net::THttpError& e) {
    error = e.what();
    Log(std::string(" ") + e.what());
    return false;
  }
  const auto written = std::filesystem::file_size(fs::NativePath(filePath));
  Log(text::Format(" Загружено: %d b; Записано: %d b", {written, written}));
  return true;
}

void TfmUpdate::InstallPackage(const std::string& id, const std::string& packagePath,
                               const std::string& databasePath) {
  // The package's own date is known only once its database is open; until then the line shows
  // the release date found by the check, when there is one.
  AddLine(text::Format("Установка ФИАС от %s: ...",
                       {ActualDate > 0 ? text::FormatDateTime("dd.mm.yyyy", ActualDate) : std::string("...")}));
  ui::ProcessMessages();
  closeByItself_ = false;

  // If unpacking or reading throws, the installed database and the recorded date stay as they
  // were, and the package stays in the folder for a later run.
  UnpackFiasPackage(packagePath, FiasPath, Network.PackageLimits());
  const std::string updatePath = FiasPath + std::string(kFiasUpdateDatabase);
  // Read before it replaces the installed database: a package whose database cannot be read
  // must not cost the user the directory that works.
  const TFiasDatabaseInfo info = ReadFiasDatabase(FiasPath, kFiasUpdateDatabase);
  CopyReplacing(updatePath, databasePath);

  const std::string dateText = text::FormatDateTime("dd.mm.yyyy", info.version);
  const std::string line =
      info.addresses < 1
          ? text::Format("Установка ФИАС от %s: Адреса отсутствуют.", {dateText})
          : text::Format("Установка ФИАС от %s: Установлено %d адресов.", {dateText, static_cast<long long>(info.addresses)});
  ReplaceLastLine(line);
  ui::ProcessMessages();
  ScrollToEnd();
  Log(line);

  db::TQuery q(con_d);
  q.SetSQL("Update dRegionsRF Set Updated=:Updated Where ID=:ID");
  // Stores the database's own date, not today's, because UpdateRegion compares this column with
  // the release date. If the package is older than ActualDate, the region is due again next time.
  q.SetParam("Updated", db::TValue::FromDateTime(info.version));
  q.SetParam("ID", db::TValue(id));
  q.ExecSQL();

  // Deleted last, after the date is recorded; a package left here would be installed again on the
  // next run.
  RemoveFile(packagePath);
  RemoveFile(updatePath);
}

}  // namespace zemdesk::reference
