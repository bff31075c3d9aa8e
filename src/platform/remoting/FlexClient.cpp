#include "platform/remoting/FlexClient.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <memory>

namespace vx::platform::remoting {

namespace {
QString& storedId()
{
    static QString id;
    return id;
}

std::unique_ptr<QNetworkAccessManager>& storedAccess()
{
    static std::unique_ptr<QNetworkAccessManager> access;
    return access;
}
} // namespace

QNetworkAccessManager& FlexClient::networkAccess()
{
    auto& access = storedAccess();
    if (!access) {
        access = std::make_unique<QNetworkAccessManager>();
        // Should main() forget shutdown(), the application's teardown still
        // stops the HTTP thread before the event dispatcher is gone.
        qAddPostRoutine(&FlexClient::shutdown);
    }
    return *access;
}

void FlexClient::shutdown()
{
    auto& access = storedAccess();
    if (!access)
        return;
    qRemovePostRoutine(&FlexClient::shutdown);
    // The replies go first. Aborting tells their owners that they failed;
    // deleting them releases the HTTP thread should it be waiting for the
    // event thread on their behalf (a request sent again on a new connection
    // asks for its data again), which would hold up the thread's end. An
    // owner told of a failure may send again at once: a few rounds take those.
    for (int round = 0; round < 10; ++round) {
        const auto children = access->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
        if (children.isEmpty())
            break;
        const QList<QPointer<QNetworkReply>> replies(children.cbegin(), children.cend());
        for (const QPointer<QNetworkReply>& reply : replies) {
            if (reply)
                reply->abort();
        }
        for (const QPointer<QNetworkReply>& reply : replies)
            delete reply.data();
    }
    access.reset();
}

QString FlexClient::id()
{
    return storedId();
}

void FlexClient::setId(const QString& id)
{
    storedId() = id;
}

QString FlexClient::newMessageId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace vx::platform::remoting
