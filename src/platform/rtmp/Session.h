// One RTMP session over any byte transport: the handshake (plain, or the
// encrypted one after which both directions run through RC4), the chunk
// stream both ways and the protocol control messages, which it answers
// itself (chunk size, abort, acknowledgement window, peer bandwidth, ping).
// Everything else goes up as messages. It does no I/O: bytes come in through
// receive() and go out through the send callback, so a socket, a TLS socket
// or an HTTP tunnel can carry it, and a test can drive it byte by byte.
#pragma once

#include "platform/rtmp/ChunkStream.h"
#include "platform/rtmp/Control.h"
#include "platform/rtmp/Rtmpe.h"

#include <functional>
#include <memory>

namespace vx::platform::rtmp {

inline constexpr int HANDSHAKE_SIZE = 1536;
inline constexpr quint8 RTMP_VERSION = 3;
inline constexpr quint32 DEFAULT_WINDOW_ACK_SIZE = 2500000;

class Session {
public:
    enum class Role { Client, Server };

    struct Callbacks {
        std::function<void(const QByteArray&)> send;
        std::function<void()> opened; // the handshake is done
        std::function<void(Message&&)> message; // any type but 1, 2, 3, 5, 6 and 4
        std::function<void(const UserControl&)> userControl; // pings are answered, not passed up
    };

    // An encrypted client asks for the encrypted handshake; a server takes
    // whichever the client asks for.
    Session(Role role, Callbacks callbacks, bool encrypted = false);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The client sends C0 and C1; the server waits for them.
    void start();
    // Bytes from the peer. A protocol violation throws ProtocolError; the
    // session is then unusable and its owner closes the transport. The
    // callbacks may destroy the session: receive() returns at once then.
    void receive(QByteArrayView bytes);

    bool isOpen() const { return _state == State::Open; }
    bool isEncrypted() const { return _rc4Out != nullptr; }
    // Stops reading: a receive() in progress returns after the current message.
    void close();

    void send(const Message& message, quint32 chunkStreamId);
    // Announces the size, then uses it for every later message.
    void setOutgoingChunkSize(quint32 size);
    void setWindowAckSize(quint32 size); // what the peer should acknowledge
    void setPeerBandwidth(quint32 size, quint8 limitType);

    quint32 incomingChunkSize() const { return _reader.chunkSize(); }
    quint32 outgoingChunkSize() const { return _writer.chunkSize(); }
    quint32 peerWindowAckSize() const { return _peerWindow; }
    quint64 bytesReceived() const { return _bytesIn; }

private:
    enum class State { Idle, WaitingS0S1, WaitingS2, WaitingC0C1, WaitingC2, Open, Closed };

    void handshake();
    void serverHello(const QByteArray& c1);
    void clientAnswer(const QByteArray& s1);
    void startEncryption(const QByteArray& secret, const QByteArray& ownKey, const QByteArray& peerKey);
    void handle(Message&& message);
    void sendRaw(const QByteArray& bytes);
    static QByteArray handshakeBlock();

    Role _role;
    Callbacks _cb;
    State _state = State::Idle;
    QByteArray _hs; // handshake bytes not used yet
    bool _encrypted;
    std::unique_ptr<rtmpe::DiffieHellman> _dh;
    QByteArray _ownBlock; // C1 or S1 of the encrypted handshake
    int _schema = 0;
    QByteArray _keyIn, _keyOut;
    std::unique_ptr<rtmpe::Rc4> _rc4In, _rc4Out;
    ChunkReader _reader;
    ChunkWriter _writer;
    quint64 _bytesIn = 0;
    quint64 _ackedAt = 0;
    quint32 _peerWindow = 0; // 0: the peer asked for no acknowledgements
    quint32 _ownWindow = 0;  // the window we last announced
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // expires with the session or its close()
};

} // namespace vx::platform::rtmp
