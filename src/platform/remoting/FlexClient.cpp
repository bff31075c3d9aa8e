#include "platform/remoting/FlexClient.h"

#include "platform/net/NetworkTeardown.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkRequest>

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
        // Calls, the sign-in and polls carry the ticket: a redirect to another
        // scheme, host or port would hand it over with the body. Such an answer
        // fails the call instead.
        access->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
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
    net::dropReplies(*access);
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
