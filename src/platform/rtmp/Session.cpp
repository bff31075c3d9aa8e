#include "platform/rtmp/Session.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <string>

namespace vx::platform::rtmp {

Session::Session(Role role, Callbacks callbacks, bool encrypted)
    : _role(role), _cb(std::move(callbacks)), _encrypted(encrypted)
{
}

Session::~Session() = default;

void Session::close()
{
    _alive.reset();
    _state = State::Closed;
}

QByteArray Session::handshakeBlock()
{
    // Time, four zero bytes (the plain handshake, no digest), then random bytes.
    QByteArray b(HANDSHAKE_SIZE, '\0');
    const auto t = quint32(QDateTime::currentMSecsSinceEpoch());
    b[0] = char(t >> 24);
    b[1] = char(t >> 16);
    b[2] = char(t >> 8);
    b[3] = char(t);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(b.data() + 8), (HANDSHAKE_SIZE - 8) / 4);
    return b;
}

void Session::start()
{
    if (_state != State::Idle)
        return;
    if (_role == Role::Server) {
        _state = State::WaitingC0C1;
        return;
    }
    _state = State::WaitingS0S1;
    QByteArray c0c1;
    if (_encrypted) {
        // C1 carries our public key and a digest keyed by the player's key.
        _dh = std::make_unique<rtmpe::DiffieHellman>();
        _ownBlock = rtmpe::makeBlock(QByteArray::fromHex("80000702"), _dh->publicKey(), 0, rtmpe::playerKey(false));
        c0c1.append(char(rtmpe::VERSION));
        c0c1.append(_ownBlock);
    } else {
        c0c1.append(char(RTMP_VERSION));
        c0c1.append(handshakeBlock());
    }
    sendRaw(c0c1);
}

void Session::sendRaw(const QByteArray& bytes)
{
    if (!_cb.send)
        return;
    if (_rc4Out)
        _cb.send(_rc4Out->apply(bytes));
    else
        _cb.send(bytes);
}

void Session::receive(QByteArrayView bytes)
{
    if (bytes.isEmpty() || _state == State::Closed)
        return;
    _bytesIn += quint64(bytes.size());
    const std::weak_ptr<bool> alive = _alive;
    if (_state != State::Open) {
        if (_state == State::Idle)
            throw ProtocolError("bytes before the handshake began");
        _hs.append(bytes.data(), bytes.size());
        handshake();
        if (alive.expired() || _state != State::Open)
            return;
    } else if (_rc4In) {
        _reader.append(_rc4In->apply(bytes));
    } else {
        _reader.append(bytes);
    }

    // Acknowledge once the peer's window is used up.
    if (_peerWindow > 0 && _bytesIn - _ackedAt >= _peerWindow) {
        _ackedAt = _bytesIn;
        send(acknowledgementMessage(quint32(_bytesIn)), ChunkStreamId::Control);
    }
    while (auto m = _reader.next()) {
        handle(std::move(*m));
        if (alive.expired())
            return;
    }
}

void Session::handshake()
{
    const std::weak_ptr<bool> alive = _alive;
    for (;;) {
        switch (_state) {
        case State::WaitingS0S1:
        case State::WaitingC0C1: {
            // The version is checked as soon as it is there: a peer speaking something else is not waited for.
            if (!_hs.isEmpty()) {
                const quint8 v = quint8(_hs.at(0));
                const bool ok = _role == Role::Server ? (v == RTMP_VERSION || v == rtmpe::VERSION)
                                                      : v == (_encrypted ? rtmpe::VERSION : RTMP_VERSION);
                if (!ok)
                    throw ProtocolError("handshake: unexpected version " + std::to_string(v));
            }
            if (_hs.size() < 1 + HANDSHAKE_SIZE)
                return;
            const bool encrypted = quint8(_hs.at(0)) == rtmpe::VERSION;
            const QByteArray peer = _hs.mid(1, HANDSHAKE_SIZE);
            _hs.remove(0, 1 + HANDSHAKE_SIZE);
            if (_role == Role::Client) {
                _state = State::WaitingS2;
                if (encrypted)
                    clientAnswer(peer);
                else
                    sendRaw(peer); // C2 echoes S1
            } else {
                _state = State::WaitingC2;
                _encrypted = encrypted;
                if (encrypted) {
                    serverHello(peer);
                } else {
                    // S0, S1, then S2 echoing C1.
                    QByteArray out;
                    out.append(char(RTMP_VERSION));
                    out.append(handshakeBlock());
                    out.append(peer);
                    sendRaw(out);
                }
            }
            if (alive.expired())
                return;
            break;
        }
        case State::WaitingS2:
        case State::WaitingC2: {
            if (_hs.size() < HANDSHAKE_SIZE)
                return;
            const QByteArray answer = _hs.left(HANDSHAKE_SIZE);
            QByteArray rest = _hs.mid(HANDSHAKE_SIZE);
            _hs = QByteArray();
            if (_encrypted) {
                // The answer closes with a digest over our own digest; a plain
                // handshake's echo is not checked, servers differ in what they put there.
                const bool client = _role == Role::Client;
                if (!rtmpe::checkAnswer(answer, rtmpe::digestOf(_ownBlock, _schema),
                                        client ? rtmpe::serverKey(true) : rtmpe::playerKey(true)))
                    throw ProtocolError("handshake: the peer's answer does not check out");
                _rc4In = std::make_unique<rtmpe::Rc4>(_keyIn);
                _rc4Out = std::make_unique<rtmpe::Rc4>(_keyOut);
                // Both streams start one handshake block in.
                QByteArray skip(HANDSHAKE_SIZE, '\0');
                _rc4In->apply(skip.data(), skip.size());
                _rc4Out->apply(skip.data(), skip.size());
                if (!rest.isEmpty())
                    _rc4In->apply(rest.data(), rest.size());
            }
            _reader.append(rest);
            _state = State::Open;
            if (_cb.opened)
                _cb.opened();
            return;
        }
        default:
            return;
        }
    }
}

void Session::startEncryption(const QByteArray& secret, const QByteArray& ownKey, const QByteArray& peerKey)
{
    // Each direction's key is the secret's digest over the receiver's public key.
    _keyOut = rtmpe::streamKey(secret, peerKey);
    _keyIn = rtmpe::streamKey(secret, ownKey);
}

void Session::clientAnswer(const QByteArray& s1)
{
    const int schema = rtmpe::findSchema(s1, rtmpe::serverKey(false));
    if (schema < 0)
        throw ProtocolError("handshake: the server's block does not check out");
    // Our C1 was laid out by schema 0; the server answers in kind.
    _schema = 0;
    const QByteArray serverPublic = rtmpe::publicKeyOf(s1, schema);
    startEncryption(_dh->sharedSecret(serverPublic), _dh->publicKey(), serverPublic);
    sendRaw(rtmpe::makeAnswer(rtmpe::digestOf(s1, schema), rtmpe::playerKey(true)));
}

void Session::serverHello(const QByteArray& c1)
{
    const int schema = rtmpe::findSchema(c1, rtmpe::playerKey(false));
    if (schema < 0)
        throw ProtocolError("handshake: the client's block does not check out");
    _schema = schema;
    _dh = std::make_unique<rtmpe::DiffieHellman>();
    const QByteArray clientPublic = rtmpe::publicKeyOf(c1, schema);
    startEncryption(_dh->sharedSecret(clientPublic), _dh->publicKey(), clientPublic);
    _ownBlock = rtmpe::makeBlock(QByteArray::fromHex("03050101"), _dh->publicKey(), schema, rtmpe::serverKey(false));
    QByteArray out;
    out.append(char(rtmpe::VERSION));
    out.append(_ownBlock);
    out.append(rtmpe::makeAnswer(rtmpe::digestOf(c1, schema), rtmpe::serverKey(true)));
    sendRaw(out);
}

void Session::handle(Message&& m)
{
    switch (m.type) {
    case MessageType::SetChunkSize:
        _reader.setChunkSize(controlValue(m));
        return;
    case MessageType::Abort:
        _reader.abort(controlValue(m));
        return;
    case MessageType::Acknowledgement:
        return;
    case MessageType::WindowAckSize:
        _peerWindow = controlValue(m);
        return;
    case MessageType::SetPeerBandwidth: {
        const PeerBandwidth bw = peerBandwidth(m);
        if (bw.size != _ownWindow)
            setWindowAckSize(bw.size);
        return;
    }
    case MessageType::UserControl: {
        const UserControl u = userControl(m);
        if (u.event == UserControlEvent::PingRequest) {
            send(userControlMessage(UserControlEvent::PingResponse, u.value), ChunkStreamId::Control);
            return;
        }
        if (_cb.userControl)
            _cb.userControl(u);
        return;
    }
    default:
        if (_cb.message)
            _cb.message(std::move(m));
    }
}

void Session::send(const Message& message, quint32 chunkStreamId)
{
    if (_state == State::Closed)
        return;
    sendRaw(_writer.write(message, chunkStreamId));
}

void Session::setOutgoingChunkSize(quint32 size)
{
    size = std::clamp<quint32>(size, 1, MAX_CHUNK_SIZE);
    send(setChunkSizeMessage(size), ChunkStreamId::Control);
    _writer.setChunkSize(size);
}

void Session::setWindowAckSize(quint32 size)
{
    _ownWindow = size;
    send(windowAckSizeMessage(size), ChunkStreamId::Control);
}

void Session::setPeerBandwidth(quint32 size, quint8 limitType)
{
    send(setPeerBandwidthMessage(size, limitType), ChunkStreamId::Control);
}

} // namespace vx::platform::rtmp
