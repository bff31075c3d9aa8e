#include "platform/rtmp/FlvTag.h"

#include <string>

namespace vx::platform::rtmp {

QByteArray FlvTag::toBytes() const
{
    QByteArray out;
    const auto size = quint32(data.size());
    out.reserve(11 + data.size() + 4);
    out.append(char(type));
    out.append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    out.append(char(timestamp >> 16)).append(char(timestamp >> 8)).append(char(timestamp)).append(char(timestamp >> 24));
    out.append(3, '\0'); // stream id
    out.append(data);
    const quint32 total = 11 + size;
    out.append(char(total >> 24)).append(char(total >> 16)).append(char(total >> 8)).append(char(total));
    return out;
}

QList<Message> splitAggregate(const Message& aggregate)
{
    QList<Message> out;
    const auto* p = reinterpret_cast<const uchar*>(aggregate.payload.constData());
    const qsizetype n = aggregate.payload.size();
    qsizetype at = 0;
    bool first = true;
    quint32 base = 0;
    while (at < n) {
        if (n - at < 11)
            throw ProtocolError("aggregate: truncated tag header");
        const quint8 type = p[at];
        const qsizetype size = (qsizetype(p[at + 1]) << 16) | (qsizetype(p[at + 2]) << 8) | p[at + 3];
        const quint32 ts = (quint32(p[at + 7]) << 24) | (quint32(p[at + 4]) << 16) | (quint32(p[at + 5]) << 8) | p[at + 6];
        if (n - at - 11 < size)
            throw ProtocolError("aggregate: tag of " + std::to_string(size) + " bytes beyond the message");
        if (first) {
            base = ts;
            first = false;
        }
        out.append(Message{type, aggregate.streamId, aggregate.timestamp + (ts - base),
                           aggregate.payload.mid(at + 11, size)});
        at += 11 + size;
        // The previous tag size that follows each tag may be cut off after the last one.
        at = std::min(n, at + 4);
    }
    return out;
}

} // namespace vx::platform::rtmp
