// The update window: its timer fetches and installs the address directories region by region
// while the window shows each step as a line of text.
#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>

#include "_common/network_settings.h"
#include "_common/shown_form.h"
#include "platform/text/datetime.h"

class QFrame;
class QListWidget;
class QProgressBar;

namespace zemdesk {
class TBannerPanel;
namespace db {
class TConnection;
}
}  // namespace zemdesk

namespace zemdesk::reference {

class TfmUpdate : public TShownForm {
 public:
  TfmUpdate();
  ~TfmUpdate() override;

  std::shared_ptr<db::TConnection> con_d;
  std::string FiasPath;
  std::string LocalSrv;
  text::TDateTime ActualDate = 0;
  bool IsDownload = false;
  bool IsUpdate = false;
  int32_t Prog = 0;
  // Time-outs of the downloads and the bounds of a package.
  TNetworkSettings Network;
  std::unique_ptr<TBannerPanel> BannerPanel;

  QListWidget* lb = nullptr;
  QProgressBar* pb = nullptr;
  QFrame* pnBanner = nullptr;
  QTimer Timer;

  void FormShow() override;
  void FormClose();
  // The whole work of the window; runs once, however often the timer or a caller starts it.
  void TimerTimer();
  // Fetches the address into the file; false (the reason in `error`) when it failed.
  bool DownloadFile(const std::string& address, const std::string& filePath, std::string& error);

  // The lines of the list, as the user reads them.
  std::string Lines() const;

 protected:
  void done(int result) override;

 private:
  void AddLine(const std::string& line);
  void ReplaceLastLine(const std::string& line);
  void ScrollToEnd();
  void Log(const std::string& line) const;
  // One region: fetches its package when it is due, installs a package lying in the folder.
  // False when the user declined the update.
  bool UpdateRegion(const std::string& id, const std::string& content, text::TDateTime updated);
  bool FetchPackage(const std::string& packageName, const std::string& packagePath);
  void InstallPackage(const std::string& id, const std::string& packagePath, const std::string& databasePath);

  bool ran_ = false;
  bool closeByItself_ = true;
  bool askFirst_ = true;
  bool closed_ = false;
};

}  // namespace zemdesk::reference
