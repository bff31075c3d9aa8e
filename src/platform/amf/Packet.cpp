#include "platform/amf/Packet.h"

#include "platform/amf/Amf0Reader.h"
#include "platform/amf/Amf0Writer.h"
#include "platform/amf/AmfError.h"

#include <QtCore/QtEndian>

namespace vx::platform::amf {

Packet decodePacket(QByteArrayView bytes, const Registry& registry)
{
    Amf0Reader reader(bytes, registry);
    Packet packet;
    packet.version = reader.readU16();
    const quint16 headerCount = reader.readU16();
    for (quint16 i = 0; i < headerCount; ++i) {
        PacketHeader h;
        h.name = reader.readUtf8();
        h.mustUnderstand = reader.readU8() != 0;
        h.length = reader.readU32();
        reader.reset();
        h.value = reader.readValue();
        packet.headers.append(std::move(h));
    }
    const quint16 bodyCount = reader.readU16();
    for (quint16 i = 0; i < bodyCount; ++i) {
        PacketBody b;
        b.target = reader.readUtf8();
        b.response = reader.readUtf8();
        b.length = reader.readU32();
        reader.reset();
        b.value = reader.readValue();
        packet.bodies.append(std::move(b));
    }
    if (!reader.atEnd())
        throw DecodeError("AMF0: " + std::to_string(bytes.size() - reader.position())
                          + " trailing bytes after the packet at byte " + std::to_string(reader.position()));
    return packet;
}

namespace {

// Writes one value after a U32 length placeholder, then fills in its exact length.
void writeSized(QByteArray& out, Amf0Writer& writer, const Value& v)
{
    const qsizetype lengthAt = out.size();
    writer.writeU32(0);
    writer.reset();
    writer.writeValue(v);
    const qsizetype length = out.size() - lengthAt - 4;
    qToBigEndian<quint32>(length >= qsizetype(UNKNOWN_LENGTH) ? UNKNOWN_LENGTH : static_cast<quint32>(length),
                          out.data() + lengthAt);
}

} // namespace

QByteArray encodePacket(const Packet& packet)
{
    if (packet.headers.size() > 0xFFFF || packet.bodies.size() > 0xFFFF)
        throw EncodeError("AMF0: too many packet headers or bodies");
    QByteArray out;
    Amf0Writer writer(out);
    writer.writeU16(packet.version);
    writer.writeU16(static_cast<quint16>(packet.headers.size()));
    for (const PacketHeader& h : packet.headers) {
        writer.writeUtf8(h.name);
        writer.writeU8(h.mustUnderstand ? 1 : 0);
        writeSized(out, writer, h.value);
    }
    writer.writeU16(static_cast<quint16>(packet.bodies.size()));
    for (const PacketBody& b : packet.bodies) {
        writer.writeUtf8(b.target);
        writer.writeUtf8(b.response);
        writeSized(out, writer, b.value);
    }
    return out;
}

} // namespace vx::platform::amf
