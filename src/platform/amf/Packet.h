// The AMF0 remoting packet: version, headers, bodies. Each header and body
// value starts with empty reference tables.
#pragma once

#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QtCore/QByteArrayView>

namespace vx::platform::amf {

inline constexpr quint32 UNKNOWN_LENGTH = 0xFFFFFFFF;

struct PacketHeader {
    QString name;
    bool mustUnderstand = false;
    quint32 length = UNKNOWN_LENGTH; // as read; writers put the exact length
    Value value;
};

struct PacketBody {
    QString target;
    QString response;
    quint32 length = UNKNOWN_LENGTH; // as read; writers put the exact length
    Value value;
};

struct Packet {
    quint16 version = 3;
    QList<PacketHeader> headers;
    QList<PacketBody> bodies;
};

// The whole input must be one packet. Length fields are read and not trusted.
Packet decodePacket(QByteArrayView bytes, const Registry& registry = Registry::global());
QByteArray encodePacket(const Packet& packet);

} // namespace vx::platform::amf
