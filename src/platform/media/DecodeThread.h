// The decode thread of one player. It owns the codecs (and, for files and
// HLS, the libavformat reader), takes compressed packets from a bounded input
// queue and leaves pictures and sound in a bounded output that the GUI thread
// takes. Destroying it stops the thread at once and joins it.
#pragma once

#include "platform/media/Decoder.h"
#include "platform/media/HttpFeed.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

struct AVFormatContext;

namespace vx::platform::media {

class DecodeThread {
public:
    // Compressed packets waiting for the decoder.
    static constexpr qint64 kMaxInputBytes = 16 * 1024 * 1024;
    static constexpr int kMaxInputPackets = 4096;
    // Decoded pictures and sound not yet shown or played.
    static constexpr qint64 kMaxOutputBytes = 64 * 1024 * 1024;
    // Pictures decoded ahead, however small they are: decoding far ahead of
    // the clock only costs memory, and this many fit the decoder's reused
    // pictures, so that playing allocates none.
    static constexpr qint64 kMaxOutputPictures = 12;

    // `notify` runs on the decode thread when new output or news is ready;
    // it posts a queued call to the GUI thread and must not block.
    using Notify = std::function<void()>;

    // Decodes packets pushed by a source on the GUI thread (FLV tags).
    explicit DecodeThread(Notify notify);
    // Reads an HTTP(S) file or HLS playlist through libavformat, its bytes
    // (the segments' too) from the feed.
    DecodeThread(const QString& url, std::shared_ptr<HttpFeed::Core> feed, Notify notify);
    ~DecodeThread();
    DecodeThread(const DecodeThread&) = delete;
    DecodeThread& operator=(const DecodeThread&) = delete;

    // Push mode. False when the input is full: the source waits for room
    // (news with inputRoom set) before it pushes more.
    bool push(ElementaryPacket packet);
    void endOfInput();

    // Drops what is queued and decoded; a reader seeks to the time, pushed
    // input starts again from what is pushed next.
    void seek(qint64 ms);
    // Ends the thread now; nothing is reported after it returns.
    void stop();
    // While quiet, decoded pictures and sound wait for take() without a
    // notification: a player that takes them on its own ticks is not woken
    // for each. Other news (opening, the end, room, errors) still notifies;
    // leaving quiet notifies when output waits.
    void setQuiet(bool quiet);

    struct News {
        std::deque<VideoFrame> video;
        std::deque<AudioChunk> audio;
        bool opened = false;     // a reader has opened its address
        bool ended = false;      // all input decoded and handed out
        bool inputRoom = false;  // push() refused, and there is room again
        qint64 durationMs = -1;  // a reader's duration, when known
        bool seekable = false;
        qint64 latestMs = -1;    // the newest time read or pushed
        qint64 bytesRead = 0;
        QString error;           // a reader failed for good
        bool refused = false;    // ... on what the address serves, which asking again cannot mend
    };
    // What happened since the last call (GUI thread).
    News take();
    // The GUI thread has let go of output bytes it took (shown or played).
    void release(qint64 bytes);
    // Pushed packets wait or are being decoded, the end of input is not yet
    // drained and taken, or output waits to be taken.
    bool busy() const;

    static qint64 cost(const VideoFrame& f)
    {
        return std::max<qint64>(f.image.sizeInBytes(), kMaxOutputBytes / kMaxOutputPictures);
    }
    static qint64 cost(const AudioChunk& c) { return c.pcm.size(); }

private:
    struct Shared;
    void runPushed();
    void runReader(const QString& url);
    void readPackets(AVFormatContext* format, Decoder& decoder, int videoIndex, int audioIndex, quint64& gen,
                     qint64 startMs);

    std::shared_ptr<Shared> _shared;
    std::shared_ptr<HttpFeed::Core> _feed;
};

} // namespace vx::platform::media
