#include "platform/remoting/FlexClient.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtNetwork/QNetworkAccessManager>

namespace vx::platform::remoting {

namespace {
QString& storedId()
{
    static QString id;
    return id;
}
} // namespace

QNetworkAccessManager& FlexClient::networkAccess()
{
    // Parented to the application so that it goes before Qt's own teardown.
    static QPointer<QNetworkAccessManager> access;
    if (!access)
        access = new QNetworkAccessManager(QCoreApplication::instance());
    return *access;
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
