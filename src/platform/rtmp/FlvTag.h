// Audio, video and script data as FLV tags: what a stream hands to the
// media layer, and what aggregate messages carry inside.
#pragma once

#include "platform/rtmp/Message.h"

#include <QtCore/QList>

namespace vx::platform::rtmp {

namespace FlvTagType {
inline constexpr quint8 Audio = 8;
inline constexpr quint8 Video = 9;
inline constexpr quint8 ScriptData = 18;
} // namespace FlvTagType

struct FlvTag {
    quint8 type = 0;
    quint32 timestamp = 0; // milliseconds
    QByteArray data;       // the tag's body: codec header byte(s), then the payload

    // The tag as an FLV file holds it: 11-byte header, body, previous tag size.
    QByteArray toBytes() const;
};

// The sub-messages of an aggregate message (type 22), their times moved so
// that the first one starts at the aggregate's own time. Every size is
// checked against the bytes that are there; a broken aggregate throws
// ProtocolError.
QList<Message> splitAggregate(const Message& aggregate);

} // namespace vx::platform::rtmp
