#include "mobile/infra/MobileOLVDesktopShare/MobileOLVDesktopShareStageWebView.h"

#include "common/infra/view/popup/PopupCommand.h"
#include "platform/logging/Log.h"
#include "platform/mvc/ClientContext.h"
#include "platform/runtime/OutsideBrowser.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/web/StageWebView.h"

#include <algorithm>

namespace vx::mobile {

namespace {

const platform::logging::Logger& logger()
{
    static const platform::logging::Logger log(
        QStringLiteral("com.kestrova.mobile.infra.MobileOLVDesktopShare.MobileOLVDesktopShareStageWebView"));
    return log;
}

// The viewer address as the web view may load it: absolute http or https
// with a host, let through by the address gate.
std::optional<platform::runtime::GatedAddress> viewerAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return platform::runtime::AddressGate::admit(url.toString(QUrl::FullyEncoded));
}

// The phone's zoom goes into the query: after "&" when there is one, after
// "?" when there is none, never into the fragment.
QUrl withPhoneZoom(QUrl url)
{
    const QString query = url.query(QUrl::FullyEncoded);
    url.setQuery(query.isEmpty() ? MobileOLVDesktopShareStageWebView::PHONE_ZOOM
                                 : query + QLatin1Char('&') + MobileOLVDesktopShareStageWebView::PHONE_ZOOM,
                 QUrl::TolerantMode);
    return url;
}

bool isDigits(const QString& value)
{
    return !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

MobileOLVDesktopShareStageWebView::MobileOLVDesktopShareStageWebView() = default;

MobileOLVDesktopShareStageWebView::~MobileOLVDesktopShareStageWebView() = default;

MobileOLVDesktopShareStageWebView& MobileOLVDesktopShareStageWebView::of(platform::mvc::ClientContext& context)
{
    auto& viewer = context.get<MobileOLVDesktopShareStageWebView>();
    if (!viewer._webView)
        viewer._webView = context.get<platform::web::StageWebViews>().create();
    return viewer;
}

void MobileOLVDesktopShareStageWebView::initializeOLVDesktopShare(const QString& address)
{
    if (address.isEmpty() || address == _lastAddress)
        return;
    QUrl url(address);
    if (platform::runtime::RunningDevice::isPhone())
        url = withPhoneZoom(url);
    const auto admitted = viewerAddress(url);
    if (!admitted) {
        // Only the scheme: the address may carry a session's keys.
        logger().warn(QStringLiteral("viewer address refused (scheme \"%1\")").arg(url.scheme()));
        return;
    }
    _lastAddress = address;
    _pageAddress = url;
    hideWebView();
    setStage(infra::PopupCommand::popupHost());
    _webView->loadURL(*admitted);
}

void MobileOLVDesktopShareStageWebView::setSync(const QString& value)
{
    // A server time is a count of milliseconds; anything else is not passed on.
    if (!isDigits(value)) {
        logger().warn(QStringLiteral("server time ignored: not a number"));
        return;
    }
    _syncValue = value;
    if (_pageAddress.isEmpty())
        return;
    QUrl synced = _pageAddress;
    synced.setFragment(SYNC_KEY + QLatin1Char('=') + value);
    if (const auto admitted = viewerAddress(synced))
        _webView->loadURL(*admitted);
}

void MobileOLVDesktopShareStageWebView::hideWebView()
{
    setViewPort(QRect(0, 0, 0, 0));
}

void MobileOLVDesktopShareStageWebView::setViewPort(const QRect& viewPort)
{
    _webView->setViewPort(viewPort);
}

void MobileOLVDesktopShareStageWebView::setStage(QWidget* stage)
{
    _webView->setStage(stage);
}

} // namespace vx::mobile
