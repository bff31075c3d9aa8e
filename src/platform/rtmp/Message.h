// One RTMP message as the chunk stream carries it, and the wire numbers of
// message types and user control events.
#pragma once

#include <QtCore/QByteArray>

#include <stdexcept>

namespace vx::platform::rtmp {

namespace MessageType {
inline constexpr quint8 SetChunkSize = 1;
inline constexpr quint8 Abort = 2;
inline constexpr quint8 Acknowledgement = 3;
inline constexpr quint8 UserControl = 4;
inline constexpr quint8 WindowAckSize = 5;
inline constexpr quint8 SetPeerBandwidth = 6;
inline constexpr quint8 Audio = 8;
inline constexpr quint8 Video = 9;
inline constexpr quint8 DataAmf3 = 15;
inline constexpr quint8 SharedObjectAmf3 = 16;
inline constexpr quint8 CommandAmf3 = 17;
inline constexpr quint8 DataAmf0 = 18;
inline constexpr quint8 SharedObjectAmf0 = 19;
inline constexpr quint8 CommandAmf0 = 20;
inline constexpr quint8 Aggregate = 22;
} // namespace MessageType

namespace UserControlEvent {
inline constexpr quint16 StreamBegin = 0;
inline constexpr quint16 StreamEof = 1;
inline constexpr quint16 StreamDry = 2;
inline constexpr quint16 SetBufferLength = 3;
inline constexpr quint16 StreamIsRecorded = 4;
inline constexpr quint16 PingRequest = 6;
inline constexpr quint16 PingResponse = 7;
} // namespace UserControlEvent

// Chunk stream ids: 2 is reserved for protocol control messages.
namespace ChunkStreamId {
inline constexpr quint32 Control = 2;
inline constexpr quint32 Command = 3;
inline constexpr quint32 Media = 6;
inline constexpr quint32 StreamCommand = 8;
} // namespace ChunkStreamId

struct Message {
    quint8 type = 0;
    quint32 streamId = 0;  // message stream id
    quint32 timestamp = 0; // milliseconds
    QByteArray payload;
};

// The peer broke the protocol (malformed or oversized input); the connection
// that meets it is closed.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vx::platform::rtmp
