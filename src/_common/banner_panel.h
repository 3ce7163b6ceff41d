// The banner: a page of the maker's web server shown as text in a panel of a window. Links the
// user follows after the page has loaded go to the desktop's browser; the panel keeps its page.
#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace zemdesk {

class TBannerPanel {
 public:
  // Creates the browser in `AControl`, filling it, and starts loading the banner page without
  // waiting: the page arrives while the thread processes messages.
  explicit TBannerPanel(QWidget* AControl);
  virtual ~TBannerPanel();
  TBannerPanel(const TBannerPanel&) = delete;
  TBannerPanel& operator=(const TBannerPanel&) = delete;

  // The loaded page has arrived: links followed from now on leave the panel.
  void wbDocumentComplete(QNetworkReply* reply);
  // A navigation is about to happen; sets Cancel when the panel must not follow it.
  void wbBeforeNavigate(const QUrl& URL, bool& Cancel);

  QTextBrowser* Browser() const { return wb; }
  bool PageComplete() const { return StartPageComplete; }

  // The banner page: ZEMDESK_BANNER_PAGE when set, else the built-in address; the query
  // "bk=2" is always added.
  static QUrl BannerPage();

  // How a followed link reaches the browser; tests replace it. Returns the previous opener.
  using TLinkOpener = std::function<void(const std::string& url)>;
  static TLinkOpener SetLinkOpener(TLinkOpener opener);

 private:
  void Navigate(const QUrl& url);

  bool StartPageComplete = false;
  QPointer<QTextBrowser> wb;  // a child of the host control, deleted with the panel
  QUrl page_;
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace zemdesk
