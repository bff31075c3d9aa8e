#include "platform/rtmp/Control.h"

#include <string>

namespace vx::platform::rtmp {

namespace {

void putBe32(QByteArray& out, quint32 v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

quint32 be32At(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

Message control(quint8 type, QByteArray payload) { return Message{type, 0, 0, std::move(payload)}; }

Message oneValue(quint8 type, quint32 v)
{
    QByteArray b;
    putBe32(b, v);
    return control(type, std::move(b));
}

void need(const Message& m, qsizetype size)
{
    if (m.payload.size() < size)
        throw ProtocolError("control message of type " + std::to_string(m.type) + " is " + std::to_string(m.payload.size())
                            + " bytes, needs " + std::to_string(size));
}

} // namespace

Message setChunkSizeMessage(quint32 size) { return oneValue(MessageType::SetChunkSize, size & 0x7FFFFFFF); }
Message acknowledgementMessage(quint32 sequenceNumber) { return oneValue(MessageType::Acknowledgement, sequenceNumber); }
Message windowAckSizeMessage(quint32 size) { return oneValue(MessageType::WindowAckSize, size); }

Message setPeerBandwidthMessage(quint32 size, quint8 limitType)
{
    Message m = oneValue(MessageType::SetPeerBandwidth, size);
    m.payload.append(char(limitType));
    return m;
}

Message userControlMessage(quint16 event, quint32 value)
{
    QByteArray b;
    b.append(char(event >> 8)).append(char(event));
    putBe32(b, value);
    return control(MessageType::UserControl, std::move(b));
}

Message setBufferLengthMessage(quint32 streamId, quint32 bufferMs)
{
    Message m = userControlMessage(UserControlEvent::SetBufferLength, streamId);
    putBe32(m.payload, bufferMs);
    return m;
}

quint32 controlValue(const Message& message)
{
    need(message, 4);
    return be32At(message.payload, 0);
}

PeerBandwidth peerBandwidth(const Message& message)
{
    need(message, 5);
    return PeerBandwidth{be32At(message.payload, 0), quint8(message.payload.at(4))};
}

UserControl userControl(const Message& message)
{
    need(message, 2);
    UserControl u;
    u.event = quint16((quint8(message.payload.at(0)) << 8) | quint8(message.payload.at(1)));
    const bool known = u.event <= UserControlEvent::PingResponse && u.event != 5;
    if (known)
        need(message, 6);
    if (message.payload.size() >= 6)
        u.value = be32At(message.payload, 2);
    if (u.event == UserControlEvent::SetBufferLength) {
        need(message, 10);
        u.value2 = be32At(message.payload, 6);
    }
    return u;
}

} // namespace vx::platform::rtmp
