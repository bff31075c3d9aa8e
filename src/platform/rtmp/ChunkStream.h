// The chunk stream: messages cut into chunks of the negotiated size and
// interleaved by chunk stream id, each chunk's header compressed against the
// previous one of its chunk stream.
//
// The reader treats its input as hostile: the chunk size, the number of
// chunk streams and the bytes held for unfinished messages are bounded, and
// a message's payload grows only with the bytes that arrive for it.
#pragma once

#include "platform/rtmp/Message.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QHash>

#include <optional>

namespace vx::platform::rtmp {

inline constexpr quint32 DEFAULT_CHUNK_SIZE = 128;
// A message length has three bytes, so a bigger chunk never carries more.
inline constexpr quint32 MAX_CHUNK_SIZE = 0xFFFFFF;
inline constexpr quint32 MAX_CHUNK_STREAM_ID = 65599;

class ChunkReader {
public:
    struct Limits {
        int maxChunkStreams = 256;                    // chunk stream ids in use at once
        qsizetype maxPendingBytes = 32 * 1024 * 1024; // unfinished messages together
    };

    ChunkReader() = default;
    explicit ChunkReader(Limits limits) : _limits(limits) {}

    void append(QByteArrayView bytes);
    // The next complete message, or nothing until more bytes arrive. A
    // protocol violation throws ProtocolError; the reader is then unusable.
    std::optional<Message> next();

    // Set Chunk Size from the peer: takes effect with the next chunk.
    void setChunkSize(quint32 size);
    quint32 chunkSize() const { return _chunkSize; }
    // Abort from the peer: drops the unfinished message of that chunk stream.
    void abort(quint32 chunkStreamId);

    qsizetype pendingBytes() const { return _pending; }

private:
    struct StreamState {
        bool known = false;
        bool extended = false; // the last header used the extended timestamp
        quint32 timestamp = 0;
        quint32 delta = 0;
        quint32 length = 0;
        quint8 type = 0;
        quint32 streamId = 0;
        bool inMessage = false;
        QByteArray payload;
    };
    // What a message's first chunk tells its chunk stream.
    struct MessageHeader {
        quint32 tsField = 0;
        quint32 length = 0;
        quint8 type = 0;
        quint32 streamId = 0;
        bool extended = false;
    };
    static void beginMessage(StreamState& s, int fmt, const MessageHeader& header);

    Limits _limits;
    quint32 _chunkSize = DEFAULT_CHUNK_SIZE;
    QByteArray _buffer;
    qsizetype _offset = 0;
    QHash<quint32, StreamState> _streams;
    qsizetype _pending = 0;
};

class ChunkWriter {
public:
    // The chunks of one message on the given chunk stream.
    QByteArray write(const Message& message, quint32 chunkStreamId);
    // Takes effect for the next message; the caller sends Set Chunk Size first.
    void setChunkSize(quint32 size);
    quint32 chunkSize() const { return _chunkSize; }

private:
    struct StreamState {
        bool known = false;
        quint32 timestamp = 0;
        quint32 delta = 0;
        quint32 length = 0;
        quint8 type = 0;
        quint32 streamId = 0;
    };

    quint32 _chunkSize = DEFAULT_CHUNK_SIZE;
    QHash<quint32, StreamState> _streams;
};

} // namespace vx::platform::rtmp
