/*
 * Turns player states, net stream status and media errors into logging items of the webcast
 * report. The two event handlers pick the type and urgency and pass through report(), which
 * fetches the report proxy for each item and adds the container's current player and net stream.
 * flush() goes straight to the proxy and needs no container.
 */
#include "attendee/webcast/infra/view/mediators/VideoPlaybackReport.h"

#include "attendee/webcast/infra/model/report/WebcastReportProxyI.h"
#include "attendee/webcast/infra/view/components/VideoContainer.h"
#include "attendee/webcast/infra/view/mediators/VideoContainerMediator.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/rtmp/NetConnection.h"

namespace vx::attendee::webcast {

using infra::InfraModelProxiesNames;

namespace {

std::shared_ptr<WebcastReportProxyI> reportProxy(const VideoContainerMediator& owner)
{
    return owner.facade()->retrieveProxyAs<WebcastReportProxyI>(InfraModelProxiesNames::WEBCAST_REPORT_PROXY);
}

} // namespace

void VideoPlaybackReport::report(const QString& text, const QString& type, bool now)
{
    // Without a container or a report proxy the item is dropped, not kept for later.
    auto* container = _owner._container;
    if (const auto proxy = reportProxy(_owner); proxy && container)
        proxy->createLoggingObject(text, type, container->player(), container->netStream(), now);
}

void VideoPlaybackReport::onPlayerState(const QString& state)
{
    report(state, WebcastReportConstants::LOGGING_EVENT_TYPE_PLAYER, false);
}

// An empty buffer, a closed stream and anything above plain status go out at once.
void VideoPlaybackReport::onNetStatus(const platform::ui::Event& event)
{
    const auto status = event.dataAs<platform::rtmp::NetStatusEvent>();
    const QString code = status.code();
    // "NetStream.Play.Start" at level "status" can wait, while the same code at level "error" goes
    // out now.
    const bool now = code == QLatin1String("NetStream.Buffer.Empty") || status.level() != QLatin1String("status")
                     || code.contains(QLatin1String("Closed"));
    report(code, WebcastReportConstants::LOGGING_EVENT_TYPE_NET, now);
}

void VideoPlaybackReport::flush()
{
    if (const auto proxy = reportProxy(_owner))
        proxy->sendMessageToServer();
}

} // namespace vx::attendee::webcast
