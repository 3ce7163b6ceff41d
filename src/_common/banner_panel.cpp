/*
 * Fetches an HTML page over the network and shows it in a text browser placed inside a host
 * widget. The constructor builds the browser, connects the signals and calls Navigate; the reply
 * comes later to wbDocumentComplete, which fills the browser and sets StartPageComplete. From then
 * on wbBeforeNavigate cancels every link followed in the panel and hands web addresses to one
 * opener shared by the whole process.
 */
#include "_common/banner_panel.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/ui/message_box.h"

namespace zemdesk {
namespace {

// The maker's server has no address of its own here; a host names it with ZEMDESK_BANNER_PAGE.
const char* const kBuiltInPage = "http://banner.invalid/zemdesk/";

void OpenWithDesktop(const std::string& url) {
  const char* command = std::getenv("ZEMDESK_OPEN_COMMAND");
  QProcess::startDetached(QString::fromUtf8(command && *command ? command : "xdg-open"),
                          {QString::fromStdString(url)});
}

TBannerPanel::TLinkOpener& Opener() {
  static TBannerPanel::TLinkOpener opener = OpenWithDesktop;
  return opener;
}

}  // namespace

QUrl TBannerPanel::BannerPage() {
  const char* page = std::getenv("ZEMDESK_BANNER_PAGE");
  QUrl url(QString::fromUtf8(page && *page ? page : kBuiltInPage));
  QUrlQuery query(url);
  // Joins whatever query the address already has: one ending in "?a=1" is asked for with
  // "?a=1&bk=2".
  query.addQueryItem("bk", "2");
  url.setQuery(query);
  return url;
}

TBannerPanel::TLinkOpener TBannerPanel::SetLinkOpener(TLinkOpener opener) {
  TLinkOpener previous = std::move(Opener());
  // An empty opener brings back the default, so Opener() can be called without a check.
  Opener() = opener ? std::move(opener) : TLinkOpener(OpenWithDesktop);
  return previous;
}

TBannerPanel::TBannerPanel(QWidget* AControl) {
  try {
    wb = new QTextBrowser(AControl);
    // With both switches off a click only emits anchorClicked, which leaves the decision to the
    // handler below.
    wb->setOpenLinks(false);
    wb->setOpenExternalLinks(false);
    wb->setFocusPolicy(Qt::NoFocus);
    wb->setFrameShape(QFrame::NoFrame);
    wb->setGeometry(0, 0, 200, 200);
    if (!AControl->layout()) {
      auto* layout = new QVBoxLayout(AControl);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    AControl->layout()->addWidget(wb);
    wb->setVisible(true);
    network_ = std::make_unique<QNetworkAccessManager>();
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QObject::connect(network_.get(), &QNetworkAccessManager::finished, wb,
                     [this](QNetworkReply* reply) { wbDocumentComplete(reply); });
    QObject::connect(wb, &QTextBrowser::anchorClicked, wb, [this](const QUrl& url) {
      // The browser gets bare HTML with no address, so relative links are resolved here:
      // "news.html" on a page under "/zemdesk/" becomes "/zemdesk/news.html".
      const QUrl target = page_.resolved(url);
      bool cancel = false;
      wbBeforeNavigate(target, cancel);
      if (!cancel) Navigate(target);
    });
    Navigate(BannerPage());
  } catch (const std::exception& e) {
    ui::ShowError(e.what());
  }
}

TBannerPanel::~TBannerPanel() {
  // Replies still under way belong to the manager and go with it, before the browser they would
  // fill. If the host has already deleted the browser, the QPointer is null and the delete does
  // nothing.
  network_.reset();
  delete wb;
}

void TBannerPanel::Navigate(const QUrl& url) {
  page_ = url;
  network_->get(QNetworkRequest(url));
}

void TBannerPanel::wbDocumentComplete(QNetworkReply* reply) {
  reply->deleteLater();
  // A page that could not be loaded is not reported; the panel stays as it is.
  if (reply->error() != QNetworkReply::NoError || !wb) return;
  // After a redirect this differs from the address asked for, and relative links must start from
  // the final one.
  page_ = reply->url();
  wb->setHtml(QString::fromUtf8(reply->readAll()));
  StartPageComplete = true;
}

void TBannerPanel::wbBeforeNavigate(const QUrl& URL, bool& Cancel) {
  if (!StartPageComplete) return;
  Cancel = true;
  // Only web addresses leave for the browser: a page must not make the desktop open local
  // files or run other handlers.
  const QString scheme = URL.scheme().toLower();
  if (scheme == "http" || scheme == "https") Opener()(URL.toString().toStdString());
}

}  // namespace zemdesk
