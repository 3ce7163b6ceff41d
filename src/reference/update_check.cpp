#include "reference/update_check.h"

#include <QString>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "_common/address_client.h"
#include "_common/dialog_frame.h"
#include "_common/export_guard.h"
#include "_common/log.h"
#include "_common/network_settings.h"
#include "_common/project_lookups.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/db/connection.h"
#include "platform/fs/paths.h"
#include "platform/net/http_client.h"
#include "platform/text/codepage.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "reference/update_form.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk::reference {
namespace {

const char* const kBuiltInServer = "https://update.invalid";

std::string QueryValue(const std::string& utf8) {
  return QUrl::toPercentEncoding(QString::fromStdString(utf8)).toStdString();
}

// The release date text from the update server; empty (and the download off) when the request
// failed, which the user is told about.
std::string ServerDateText(TfmUpdate& form, const net::TProxySettings& proxy, const TUpdateCall& call) {
  net::THttpClient http;
  http.ProxyParams() = proxy;
  ApplyTimeouts(form.Network, http);
  // The answer is a date: anything long is no answer of the update server.
  http.SetMaxBodySize(1 << 20);
  http.SetCustomHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
  http.SetAccept("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
  const std::string url = UpdateServer() + "/upd.php?knd=" + std::to_string(call.updateKind) +
                          "&ver=" + QueryValue(call.version);
  try {
    std::string body = text::Trim(http.Get(url));
    if (body.size() > 10) body.resize(10);
    return body;
  } catch (const net::THttpError& e) {
    ui::MessageBox({ui::OwnerWindow(),
                    std::string("Ошибка связи с сервером обновлений.\r\nПроверьте подключение к интернету.\r\n\r\n") +
                        e.what(),
                    "Ошибка", ui::TMsgButtons::mbOK});
    AppendLogLine(form.AppPath, form.Prog, std::string(" ") + e.what());
    form.IsDownload = false;
    return {};
  }
}

// The first line of "update.txt" in the local update folder, trimmed.
std::string LocalDateText(const std::string& localSrv) {
  const std::string bytes = fs::ReadFileBytes(fs::NativePath(localSrv + "\\update.txt"));
  return text::Trim(text::AnsiToUtf8(bytes.substr(0, bytes.find_first_of("\r\n"))));
}

// A package "_fias_*.zip" waiting in the directory folder.
bool PackageWaiting(const std::string& fiasPath) {
  const std::string folder = fs::NativePath(fiasPath);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = text::LowerCase(entry.path().filename().string());
    if (name.size() >= 10 && name.starts_with("_fias_") && name.ends_with(".zip")) return true;
  }
  return false;
}

void ShowUpdateWindow(TfmUpdate& form, const TUpdateCall& call) {
  form.AppPath = text::LowerCase(call.folder);
  form.ActualDate = 0;
  form.LocalSrv = call.localSrv;
  form.FiasPath = fs::IncludeTrailingDelimiter(form.AppPath) + "КЛАДР\\";
  form.Prog = call.prog;
  GetConProvider(form.AppPath, form.Prog);

  form.con_d = call.con ? call.con
                        : std::make_shared<db::TConnection>(ConnectionString(form.AppPath, "Справочники.mdb"));
  // Taken by key, not by position, so that a row added or removed by hand cannot turn the
  // password into the proxy's user name.
  form.IsDownload =
      text::LowerCase(LookupByCode(form.con_d, "Настройки", "Параметр", "kladr_update", "Значение")) == "да";
  const net::TProxySettings proxy = UserProxySettings(form.con_d);
  form.Network = UserNetworkSettings(form.con_d);

  if (form.IsDownload) {
    const std::string dateText = form.LocalSrv.empty() ? ServerDateText(form, proxy, call) : LocalDateText(form.LocalSrv);
    form.ActualDate = ParseDateText(dateText);
  }
  form.IsUpdate = PackageWaiting(form.FiasPath);
  if (form.IsDownload || form.IsUpdate) frame_detail::ShowModal(form);
}

}  // namespace

std::string UpdateServer() {
  const char* server = std::getenv("ZEMDESK_UPDATE_SERVER");
  std::string address = server && *server ? server : kBuiltInServer;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

void CheckUpdate(const TUpdateCall& call) {
  AppendLogLine(call.folder, call.prog, "Начало CheckUpdate");
  frame_detail::Begin(call.owner);
  {
    struct TFinalPart {
      ~TFinalPart() { frame_detail::End(); }
    } finalPart;
    TfmUpdate form;
    ShowUpdateWindow(form, call);
  }
  AppendLogLine(call.folder, call.prog, "Конец CheckUpdate");
}

}  // namespace zemdesk::reference

ZD_EXPORT void CheckUpdate(uintptr_t owner, int32_t kind, const char* folder, void* connection,
                           const char* localServer, int32_t updateKind, const char* version) {
  zemdesk::GuardExport([&] {
    namespace db = zemdesk::db;
    zemdesk::reference::TUpdateCall call;
    call.owner = owner;
    call.prog = kind;
    call.folder = zemdesk::text::FromAnsiArg(folder);
    // The caller keeps its connection: the check only borrows it.
    if (connection) call.con = std::shared_ptr<db::TConnection>(static_cast<db::TConnection*>(connection), [](db::TConnection*) {});
    call.localSrv = zemdesk::text::FromAnsiArg(localServer);
    call.updateKind = updateKind;
    call.version = zemdesk::text::FromAnsiArg(version);
    zemdesk::reference::CheckUpdate(call);
  });
}
