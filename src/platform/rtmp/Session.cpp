#include "platform/rtmp/Session.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <string>

namespace vx::platform::rtmp {

Session::Session(Role role, Callbacks callbacks) : _role(role), _cb(std::move(callbacks)) {}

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
    c0c1.append(char(RTMP_VERSION));
    c0c1.append(handshakeBlock());
    sendRaw(c0c1);
}

void Session::sendRaw(const QByteArray& bytes)
{
    if (_cb.send)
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
            if (!_hs.isEmpty() && quint8(_hs.at(0)) != RTMP_VERSION)
                throw ProtocolError("handshake: unsupported version " + std::to_string(quint8(_hs.at(0))));
            if (_hs.size() < 1 + HANDSHAKE_SIZE)
                return;
            const QByteArray peer = _hs.mid(1, HANDSHAKE_SIZE);
            _hs.remove(0, 1 + HANDSHAKE_SIZE);
            if (_role == Role::Client) {
                // C2 echoes S1.
                _state = State::WaitingS2;
                sendRaw(peer);
            } else {
                // S0, S1, then S2 echoing C1.
                _state = State::WaitingC2;
                QByteArray out;
                out.append(char(RTMP_VERSION));
                out.append(handshakeBlock());
                out.append(peer);
                sendRaw(out);
            }
            if (alive.expired())
                return;
            break;
        }
        case State::WaitingS2:
        case State::WaitingC2: {
            // The echo is not checked: servers differ in what they put there.
            if (_hs.size() < HANDSHAKE_SIZE)
                return;
            _reader.append(QByteArrayView(_hs).sliced(HANDSHAKE_SIZE));
            _hs = QByteArray();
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
