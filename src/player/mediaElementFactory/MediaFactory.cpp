#include "player/mediaElementFactory/MediaFactory.h"

#include "platform/media/MediaElement.h"
#include "platform/media/SourceSupport.h"

#include <QUrl>

namespace vx::player {

namespace {
bool isRtmp(const QString& url)
{
    const QUrl u(url);
    static const QStringList schemes{QStringLiteral("rtmp"), QStringLiteral("rtmps"), QStringLiteral("rtmpt"),
                                     QStringLiteral("rtmpts"), QStringLiteral("rtmpe"), QStringLiteral("rtmpte")};
    return schemes.contains(u.scheme().toLower()) && !u.host().isEmpty();
}
} // namespace

std::unique_ptr<MediaFactory> MediaFactory::makeDefault(QNetworkAccessManager& network)
{
    auto f = std::make_unique<MediaFactory>(network);
    f->addItem({QStringLiteral("rtmpStreaming"), [](const URLResource& r) { return isRtmp(r.url); },
                [](const URLResource& r) -> std::unique_ptr<platform::media::MediaElement> {
                    return std::make_unique<platform::media::RtmpStreamElement>(r.url, r.live, r.urlIncludesFMSApplicationInstance);
                }});
    QNetworkAccessManager* access = &network;
    f->addItem({QStringLiteral("httpAddress"), [](const URLResource& r) { return platform::media::isHttpAddress(QUrl(r.url)); },
                [access](const URLResource& r) -> std::unique_ptr<platform::media::MediaElement> {
                    return std::make_unique<platform::media::AddressElement>(r.url, r.live, *access);
                }});
    return f;
}

std::unique_ptr<platform::media::MediaElement> MediaFactory::createMediaElement(const URLResource& resource) const
{
    for (const auto& item : _items)
        if (item.canHandleResource(resource))
            return item.create(resource);
    return nullptr;
}

} // namespace vx::player
