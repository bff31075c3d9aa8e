/*
 * Empties a network access manager of its child replies in up to ten rounds, aborting all of a
 * round before it deletes them.
 */
#include "platform/net/NetworkTeardown.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

namespace vx::platform::net {

void dropReplies(QNetworkAccessManager& access)
{
    for (int round = 0; round < 10; ++round) {
        const auto children = access.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        if (children.isEmpty())
            return;
        // Guarded pointers, since a handler run by one abort may delete another reply.
        const QList<QPointer<QNetworkReply>> replies(children.cbegin(), children.cend());
        for (const QPointer<QNetworkReply>& reply : replies) {
            if (reply)
                reply->abort();
        }
        for (const QPointer<QNetworkReply>& reply : replies)
            delete reply.data();
    }
}

} // namespace vx::platform::net
