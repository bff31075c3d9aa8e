// An HTTP server on loopback that answers with more than a client should
// take: a body of `size` bytes, its length announced or sent in chunks,
// written as fast as the socket takes it. It counts what it wrote, so that
// a test sees how far the client read before it hung up.
#pragma once

#include <QtCore/QByteArray>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <algorithm>
#include <functional>
#include <optional>

namespace vx::test {

class FloodServer {
public:
    // The body is `opening`, filler, then `closing`: `size` bytes in all.
    FloodServer(qint64 size, bool chunked, QByteArray opening = {}, QByteArray closing = {})
        : _size(size), _chunked(chunked), _opening(std::move(opening)), _closing(std::move(closing))
    {
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection())
                serve(socket);
        });
        _server.listen(QHostAddress::LocalHost);
    }

    // A request whose body this answers (as a whole, with its length) is not
    // flooded: a handshake before the request that is.
    void setPlainAnswers(std::function<std::optional<QByteArray>(const QByteArray& body)> answer)
    {
        _plain = std::move(answer);
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()); }
    // Body bytes of floods handed to the sockets, of one flood, and how many
    // floods a client hung up on before their end.
    qint64 sent() const { return _sent; }
    qint64 size() const { return _size; }
    int hangUps() const { return _hangUps; }

private:
    struct Flood {
        qint64 sent = 0;
    };

    void serve(QTcpSocket* socket)
    {
        auto request = std::make_shared<QByteArray>();
        auto flood = std::make_shared<std::optional<Flood>>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request, flood] {
            *request += socket->readAll();
            for (;;) {
                const qsizetype headEnd = request->indexOf("\r\n\r\n");
                if (*flood || headEnd < 0)
                    return;
                const qint64 length = contentLength(request->left(headEnd));
                if (request->size() < headEnd + 4 + length)
                    return;
                const QByteArray body = request->mid(headEnd + 4, length);
                request->remove(0, headEnd + 4 + length);
                if (_plain) {
                    if (const std::optional<QByteArray> answer = _plain(body)) {
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(answer->size())
                                      + "\r\n\r\n" + *answer);
                        continue;
                    }
                }
                QByteArray head = "HTTP/1.1 200 OK\r\n";
                head += _chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                                 : "Content-Length: " + QByteArray::number(_size) + "\r\n";
                socket->write(head + "\r\n");
                flood->emplace();
                feed(socket, **flood);
            }
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket, flood] {
            if (*flood)
                feed(socket, **flood);
        });
        // The client's hang-up shows as a read of nothing or as a reset.
        QObject::connect(socket, &QTcpSocket::stateChanged, socket, [this, socket, flood](QAbstractSocket::SocketState s) {
            if (s != QAbstractSocket::UnconnectedState)
                return;
            if (*flood && (*flood)->sent < _size)
                ++_hangUps;
            socket->deleteLater();
        });
    }

    static qint64 contentLength(const QByteArray& head)
    {
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray l = line.trimmed().toLower();
            if (l.startsWith("content-length:"))
                return l.mid(15).trimmed().toLongLong();
        }
        return 0;
    }

    QByteArray frame(const QByteArray& piece) const
    {
        return _chunked ? QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n" : piece;
    }

    void feed(QTcpSocket* socket, Flood& flood)
    {
        static const QByteArray filler(64 * 1024, 'a');
        const qint64 fillerEnd = _size - _closing.size();
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * filler.size()
               && flood.sent < _size) {
            QByteArray next;
            if (flood.sent < _opening.size())
                next = _opening.mid(qsizetype(flood.sent));
            else if (flood.sent < fillerEnd)
                next = filler.left(qsizetype(std::min<qint64>(filler.size(), fillerEnd - flood.sent)));
            else
                next = _closing.mid(qsizetype(flood.sent - fillerEnd));
            const bool last = flood.sent + next.size() == _size;
            socket->write(frame(next) + (_chunked && last ? "0\r\n\r\n" : ""));
            flood.sent += next.size();
            _sent += next.size();
        }
    }

    QTcpServer _server;
    qint64 _size;
    bool _chunked;
    QByteArray _opening;
    QByteArray _closing;
    std::function<std::optional<QByteArray>(const QByteArray&)> _plain;
    qint64 _sent = 0;
    int _hangUps = 0;
};

} // namespace vx::test
