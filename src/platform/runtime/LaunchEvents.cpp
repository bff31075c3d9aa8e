#include "platform/runtime/LaunchEvents.h"

#include "platform/runtime/LocalConnection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace vx::platform::runtime {

namespace {
// Arguments travel as UTF-8, each ended by a zero byte; the sender closes
// the connection after the last.
constexpr char SEPARATOR = '\0';
// How long a start waits for a socket that may belong to a running client.
constexpr int PROBE_TIMEOUT_MS = 500;
} // namespace

LaunchEvents::LaunchEvents(QString serverName, QObject* parent) : QObject(parent), _serverName(std::move(serverName))
{
}

LaunchEvents::~LaunchEvents() = default;

QString LaunchEvents::defaultServerName(const QString& applicationId)
{
    // The runtime directory belongs to the user alone; without one, the name
    // carries the user so that two users on one machine do not meet.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(applicationId + QStringLiteral(".launch"));
    const QByteArray user = qgetenv("USER");
    return applicationId + QLatin1Char('-')
        + QString::fromLatin1(QCryptographicHash::hash(user, QCryptographicHash::Sha256).toHex().left(16));
}

bool LaunchEvents::listen()
{
    if (isListening())
        return true;
    // Probe first: with access options set, listening would silently take
    // the name over from a running client.
    if (LocalConnection::isAnswered(_serverName, PROBE_TIMEOUT_MS))
        return false;
    delete _server;
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_server, &QLocalServer::newConnection, this, &LaunchEvents::accept);
    // Nobody answers: whatever is at the name was left by a client that died.
    QLocalServer::removeServer(_serverName);
    return _server->listen(_serverName);
}

bool LaunchEvents::isListening() const
{
    return _server && _server->isListening();
}

LaunchEvents::Handover LaunchEvents::forward(const QString& serverName, const QStringList& arguments, int timeoutMs)
{
    QByteArray message;
    for (const QString& argument : arguments) {
        message += argument.toUtf8();
        message += SEPARATOR;
    }
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return Handover::NoClient;
    // The running client would drop it: say so rather than pretend.
    if (message.size() > MAX_MESSAGE_BYTES)
        return Handover::Refused;
    if (socket.write(message) != message.size())
        return Handover::Refused;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeoutMs))
            return Handover::Refused;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return Handover::Delivered;
}

void LaunchEvents::accept()
{
    while (QLocalSocket* socket = _server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [socket, buffer] {
            buffer->append(socket->readAll());
            // The peer is of the same user but still outside input: bounded.
            if (buffer->size() > MAX_MESSAGE_BYTES) {
                buffer->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            received(socket, buffer->size() > MAX_MESSAGE_BYTES ? QByteArray() : *buffer);
        });
        // A peer that is already gone said all it had to say.
        if (socket->state() != QLocalSocket::ConnectedState)
            received(socket, socket->readAll());
    }
}

void LaunchEvents::received(QLocalSocket* socket, const QByteArray& message)
{
    socket->disconnect(this);
    socket->deleteLater();
    // A probe of a starting client, or a message cut off: nothing to launch.
    if (message.isEmpty() || !message.endsWith(SEPARATOR))
        return;
    LaunchEvent event;
    const QList<QByteArray> parts = message.chopped(1).split(SEPARATOR);
    for (const QByteArray& part : parts)
        event.arguments.append(QString::fromUtf8(part));
    post(event);
}

void LaunchEvents::setHandler(std::function<void(const LaunchEvent&)> handler)
{
    _handler = std::move(handler);
    while (_handler && !_waiting.isEmpty())
        _handler(_waiting.takeFirst());
}

void LaunchEvents::post(const LaunchEvent& event)
{
    if (_handler)
        _handler(event);
    else
        _waiting.append(event);
}

LaunchEvent LaunchEvents::fromCommandLine(const QStringList& arguments)
{
    return LaunchEvent{arguments.mid(1)};
}

} // namespace vx::platform::runtime
