// Protocol control messages (types 1 to 6) and user control events: their
// payloads built and read. They travel on chunk stream 2, message stream 0.
#pragma once

#include "platform/rtmp/Message.h"

namespace vx::platform::rtmp {

namespace PeerBandwidthLimit {
inline constexpr quint8 Hard = 0;
inline constexpr quint8 Soft = 1;
inline constexpr quint8 Dynamic = 2;
} // namespace PeerBandwidthLimit

Message setChunkSizeMessage(quint32 size);
Message acknowledgementMessage(quint32 sequenceNumber);
Message windowAckSizeMessage(quint32 size);
Message setPeerBandwidthMessage(quint32 size, quint8 limitType);
// A user control event with one 32-bit value (a stream id or a timestamp),
// or two for Set Buffer Length (stream id, then milliseconds).
Message userControlMessage(quint16 event, quint32 value);
Message setBufferLengthMessage(quint32 streamId, quint32 bufferMs);

// The first 32-bit value of a control payload (types 1, 2, 3 and 5).
quint32 controlValue(const Message& message);

struct PeerBandwidth {
    quint32 size = 0;
    quint8 limitType = PeerBandwidthLimit::Hard;
};
PeerBandwidth peerBandwidth(const Message& message);

struct UserControl {
    quint16 event = 0;
    quint32 value = 0;  // stream id, or the timestamp of a ping
    quint32 value2 = 0; // buffer length of Set Buffer Length
};
// Unknown events are read as far as their first value, when they carry one.
UserControl userControl(const Message& message);

} // namespace vx::platform::rtmp
