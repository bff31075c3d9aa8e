#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>

#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace vx::platform::mvc {
class ClientContext;
}
namespace vx::platform::web {
class StageWebView;
}

namespace vx::mobile {

// The one web view of the desktop-sharing viewer page, for the whole run of
// the client: a slot of the client's context. The page is loaded out of
// sight as soon as the live state names it, follows the server's clock, and
// is drawn over the application while the viewer's popup shows it.
class MobileOLVDesktopShareStageWebView {
public:
    // The fragment key under which the page receives the server time.
    static inline const QString SYNC_KEY = QStringLiteral("ssc");
    static inline const QString PHONE_ZOOM = QStringLiteral("zoom=85");

    // The context's viewer, its web view made by the context's web views on
    // the first ask.
    static MobileOLVDesktopShareStageWebView& of(platform::mvc::ClientContext& context);

    // Loads the viewer page out of sight, unless the address is empty, the
    // same as the page loaded last, or no http or https address.
    void initializeOLVDesktopShare(const QString& address);
    // Passes a server time (digits only) to the loaded page, as the fragment
    // of the page's own address, so the page is not reloaded.
    void setSync(const QString& value);
    void hideWebView();
    void setViewPort(const QRect& viewPort);
    void setStage(QWidget* stage);

    platform::web::StageWebView& stageWebView() { return *_webView; }
    // The viewer address last loaded (with the phone's zoom), empty before.
    const QUrl& pageAddress() const { return _pageAddress; }
    const QString& syncValue() const { return _syncValue; }

    // Made in the context, without a web view until of() gives it one.
    MobileOLVDesktopShareStageWebView();
    ~MobileOLVDesktopShareStageWebView();

private:
    std::unique_ptr<platform::web::StageWebView> _webView;
    QString _lastAddress;
    QUrl _pageAddress;
    QString _syncValue;
};

} // namespace vx::mobile
