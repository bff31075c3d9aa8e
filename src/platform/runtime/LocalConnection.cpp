/*
 * Carries method calls between processes of one user over local sockets, each call a
 * length-prefixed CBOR array. To send, send() queues the framed call under its channel name and
 * opens a socket on first use; flush() empties the queue once connected, and fail() discards the
 * channel and reports what was left. To receive, accept() checks the peer and readFrom() cuts the
 * byte stream back into calls for the client callback. That callback and the status slots may call
 * back into the object, so the loops around them check their state again.
 */
#include "platform/runtime/LocalConnection.h"

#include <QCborValue>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

namespace vx::platform::runtime {

namespace {

// Each call is preceded by its length, four bytes, most significant first.
constexpr qsizetype LENGTH_BYTES = 4;
// How long listening waits for an answer on a name that may be taken.
constexpr int PROBE_TIMEOUT_MS = 200;

// The length counts the CBOR body without its own four bytes. "nextStep" without arguments gives a
// body of 10 bytes (array head, text head, 8 letters), so the prefix is 00 00 00 0A and the frame
// has 14 bytes.
QByteArray frame(const QString& method, const QCborArray& arguments)
{
    QCborArray call{method};
    for (const QCborValue& argument : arguments)
        call.append(argument);
    const QByteArray body = QCborValue(call).toCbor();
    QByteArray framed(LENGTH_BYTES, Qt::Uninitialized);
    qToBigEndian(quint32(body.size()), framed.data());
    return framed + body;
}

// The process and user at the other end of a local socket.
bool peerOf(const QLocalSocket& socket, qint64* pid, qint64* uid)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    // The kernel recorded these credentials when the connection was made; the peer does not send
    // them as data. On failure the outputs stay untouched.
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    *pid = credentials.pid;
    *uid = credentials.uid;
    return true;
}

} // namespace

// One per channel name, from the first send until fail() or close(). The queue holds framed calls
// not yet given to the socket.
struct LocalConnection::Outgoing {
    QLocalSocket* socket = nullptr;
    QList<QByteArray> waiting;
};

LocalConnection::LocalConnection(QObject* parent) : QObject(parent) {}

LocalConnection::~LocalConnection()
{
    // The sockets are children; only the bookkeeping goes.
    qDeleteAll(_outgoing);
}

bool LocalConnection::isValidName(const QString& name)
{
    // A slash is outside the set, so the name stays a single part of a file name once socketPath()
    // puts its prefix in front.
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    return !name.isEmpty() && name.size() <= MAX_NAME_LENGTH && word.match(name).hasMatch() && !name.startsWith('.');
}

QString LocalConnection::socketPath(const QString& name)
{
    // Looked up once per process. Without a runtime directory the bare file name is returned, and
    // Qt places it in the temporary directory.
    static const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString file = QStringLiteral("vx-lc-") + name;
    return runtime.isEmpty() ? file : QDir(runtime).filePath(file);
}

bool LocalConnection::listen(const QString& name)
{
    if (isListening() || !isValidName(name))
        return false;
    // Listening with access options would silently take the name over from
    // whoever answers on it now.
    if (isAnswered(socketPath(name), PROBE_TIMEOUT_MS))
        return false;
    delete _server;
    _server = new QLocalServer(this);
    // Has to come before listen(): the options apply when the socket is made.
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(_server, &QLocalServer::newConnection, this, &LocalConnection::accept);
    if (_server->listen(socketPath(name)))
        return true;
    delete _server;
    _server = nullptr;
    return false;
}

bool LocalConnection::isAnswered(const QString& socketPath, int timeoutMs)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    if (!probe.waitForConnected(timeoutMs))
        return false;
    // Leaves without sending a byte, so a listener of this class finds no length to read and calls
    // no client.
    probe.abort();
    return true;
}

bool LocalConnection::isListening() const
{
    return _server && _server->isListening();
}

void LocalConnection::accept()
{
    // Sockets that disconnected have deleted themselves and left null pointers here.
    _incoming.removeAll(nullptr);
    while (QLocalSocket* socket = _server ? _server->nextPendingConnection() : nullptr) {
        // A pending socket is a child of the server. Moved here, it does not go with the server,
        // and close() can end it through _incoming.
        socket->setParent(this);
        qint64 pid = 0;
        qint64 uid = -1;
        // Only this user, and only the allowed process when one is named.
        if (!peerOf(*socket, &pid, &uid) || uid != qint64(getuid()) || (_allowedSender && pid != _allowedSender)) {
            // The disconnected signal is not connected yet, so the deletion has to be asked for
            // here. The check is made once per connection: a later allowSender() does not affect
            // sockets already accepted.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        _incoming.append(socket);
        QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came in before readyRead was connected may raise no further signal.
        readFrom(socket);
    }
}

void LocalConnection::readFrom(QLocalSocket* socket)
{
    QPointer<LocalConnection> alive(this);
    QPointer<QLocalSocket> open(socket);
    while (alive && open && _server && socket->bytesAvailable() >= LENGTH_BYTES) {
        char head[LENGTH_BYTES];
        // Only peeked: if the body is still incomplete, the length must be there again at the next
        // readyRead. With a length of 20 and 10 bytes available, nothing is consumed until all 24
        // are in.
        socket->peek(head, LENGTH_BYTES);
        const qsizetype length = qFromBigEndian<quint32>(head);
        if (length > MAX_MESSAGE_BYTES) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < LENGTH_BYTES + length)
            return;
        socket->skip(LENGTH_BYTES);
        const QByteArray body = socket->read(length);
        QCborParserError error;
        const QCborValue call = QCborValue::fromCbor(body, &error);
        // The body is already consumed, so the stream stands at the next length and one bad call
        // does not cost the connection.
        if (error.error != QCborError::NoError || !call.isArray() || !call.toArray().first().isString())
            continue; // not a call: dropped
        QCborArray arguments = call.toArray();
        const QString method = arguments.takeFirst().toString();
        if (_client)
            _client(method, arguments);
    }
}

void LocalConnection::send(const QString& name, const QString& method, const QCborArray& arguments)
{
    const QByteArray call = frame(method, arguments);
    if (!isValidName(name) || call.size() > LENGTH_BYTES + MAX_MESSAGE_BYTES) {
        emit status(ERROR);
        return;
    }
    Outgoing*& out = _outgoing[name];
    if (!out) {
        out = new Outgoing;
        out->socket = new QLocalSocket(this);
        // Connecting can fail at once, and fail() then removes the hash entry that "out" refers
        // to. Hence the separate pointer, and the call is queued before connecting so that flush()
        // or fail() finds it.
        QLocalSocket* socket = out->socket;
        QObject::connect(socket, &QLocalSocket::connected, this, [this, name] { flush(name); });
        QObject::connect(socket, &QLocalSocket::errorOccurred, this, [this, name] { fail(name); });
        out->waiting.append(call);
        socket->connectToServer(socketPath(name));
        return;
    }
    out->waiting.append(call);
    // While still connecting, the call just waits: the connected signal flushes the queue in
    // order.
    if (out->socket->state() == QLocalSocket::ConnectedState)
        flush(name);
}

void LocalConnection::flush(QString name)
{
    Outgoing* out = _outgoing.value(name);
    if (!out)
        return;
    QPointer<LocalConnection> alive(this);
    // A status slot may delete this object, close it or send again, so the entry is looked up anew
    // before "out" is touched.
    while (alive && _outgoing.value(name) == out && !out->waiting.isEmpty()) {
        const QByteArray call = out->waiting.takeFirst();
        // Written means taken by the socket, not yet read by the listener.
        const bool written = out->socket->write(call) == call.size();
        emit status(written ? STATUS : ERROR);
    }
}

void LocalConnection::fail(QString name)
{
    // By value: the slot that called this, and the name it holds, go with
    // the socket's connections below.
    Outgoing* out = _outgoing.take(name);
    if (!out)
        return;
    // Calls already written have reported and are not counted: with three waiting, three errors
    // follow; with none, the channel goes silently.
    const qsizetype lost = out->waiting.size();
    // Without this, a late signal of the old socket could act on a new channel of the same name.
    out->socket->disconnect(this);
    out->socket->deleteLater();
    delete out;
    // Each call that could not leave reports; the next call reconnects.
    QPointer<LocalConnection> alive(this);
    for (qsizetype i = 0; alive && i < lost; ++i)
        emit status(ERROR);
}

void LocalConnection::close()
{
    if (_server) {
        _server->close();
        delete _server;
        _server = nullptr;
    }
    for (Outgoing* out : std::as_const(_outgoing)) {
        // Cut off first so that the disconnect does not reach fail(): calls still queued are
        // dropped without a status.
        out->socket->disconnect(this);
        // Calls already written still reach the listener.
        out->socket->disconnectFromServer();
        out->socket->deleteLater();
        delete out;
    }
    _outgoing.clear();
    for (const QPointer<QLocalSocket>& socket : std::as_const(_incoming)) {
        if (!socket)
            continue;
        // No readyRead gets through after this, so unread calls are not heard.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    _incoming.clear();
}

} // namespace vx::platform::runtime
