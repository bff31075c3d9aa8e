#include "platform/media/SourceSupport.h"

#include "platform/media/MediaPlayer.h"

#include <QNetworkReply>

namespace vx::platform::media {

bool isHttpAddress(const QUrl& address)
{
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == u"http" || scheme == u"https") && !address.host().isEmpty();
}

void abandon(QPointer<QNetworkReply>& reply, QObject* listener)
{
    if (reply) {
        reply->disconnect(listener);
        reply->abort();
        reply->deleteLater();
    }
    reply = nullptr;
}

bool pushAll(MediaPlayer& player, std::deque<FlvTag>& tags)
{
    while (!tags.empty()) {
        if (!player.pushTag(tags.front()))
            return false;
        tags.pop_front();
    }
    return true;
}

} // namespace vx::platform::media
