#include "platform/media/DecodeThread.h"

#include "platform/media/HlsPlaylistGate.h"
#include "platform/media/SourceSupport.h"

#include <QUrl>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace vx::platform::media {

struct DecodeThread::Shared {
    Notify notify;
    mutable std::mutex mutex;
    std::condition_variable wake; // the worker waits here
    std::atomic<bool> stopping{false};
    std::atomic<bool> notified{false};
    std::atomic<bool> quiet{false};

    // Under the mutex:
    std::deque<ElementaryPacket> input;
    bool working = false; // the worker holds a packet
    qint64 inputBytes = 0;
    bool inputEnded = false;
    bool endTaken = false; // the GUI thread has taken news.ended
    bool inputRefused = false;
    quint64 generation = 0;
    qint64 seekMs = -1;
    qint64 outputBytes = 0;
    News news;

    std::thread thread;

    void tell()
    {
        if (!notified.exchange(true) && notify)
            notify();
    }
    // Waits, on the worker, for room in the output; false when the output of
    // this generation is no longer wanted.
    bool waitForRoom(std::unique_lock<std::mutex>& lock, quint64 gen)
    {
        wake.wait(lock, [&] { return stopping || generation != gen || outputBytes < kMaxOutputBytes; });
        return !stopping && generation == gen;
    }
    template <class T> void deliver(T item, quint64 gen, std::deque<T> News::*queue)
    {
        std::unique_lock lock(mutex);
        if (!waitForRoom(lock, gen))
            return;
        outputBytes += cost(item);
        (news.*queue).push_back(std::move(item));
        lock.unlock();
        if (!quiet.load(std::memory_order_relaxed))
            tell();
    }
};

namespace {

int interrupted(void* opaque)
{
    return static_cast<std::atomic<bool>*>(opaque)->load() ? 1 : 0;
}

// The reader's bytes come from the feed: its AVIO callbacks, and the format's
// opening of nested addresses (HLS playlists and segments).
struct FeedStream {
    std::shared_ptr<HttpFeed::Core> feed;
    int id = -1;
    QByteArray head; // bytes read ahead to tell a playlist, served first
};

constexpr int kAvioBufferBytes = 64 * 1024;

int readFeed(void* opaque, uint8_t* data, int size)
{
    auto* f = static_cast<FeedStream*>(opaque);
    if (!f->head.isEmpty()) {
        const int n = int(std::min<qsizetype>(size, f->head.size()));
        memcpy(data, f->head.constData(), size_t(n));
        f->head.remove(0, n);
        return n;
    }
    const int n = f->feed->read(f->id, data, size);
    return n > 0 ? n : n == 0 ? AVERROR_EOF : AVERROR(EIO);
}

int64_t seekFeed(void* opaque, int64_t offset, int whence)
{
    auto* f = static_cast<FeedStream*>(opaque);
    const qint64 size = f->feed->size(f->id);
    if (whence & AVSEEK_SIZE)
        return size >= 0 ? size : AVERROR(ENOSYS);
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_END:
        if (size < 0)
            return AVERROR(ENOSYS);
        offset += size;
        break;
    default: return AVERROR(EINVAL);
    }
    f->head.clear();
    const qint64 at = f->feed->seek(f->id, offset);
    return at >= 0 ? at : AVERROR(EIO);
}

AVIOContext* feedContext(const std::shared_ptr<HttpFeed::Core>& feed, int id, QByteArray head)
{
    auto* buffer = static_cast<uint8_t*>(av_malloc(kAvioBufferBytes));
    auto* stream = new FeedStream{feed, id, std::move(head)};
    AVIOContext* pb = avio_alloc_context(buffer, kAvioBufferBytes, 0, stream, readFeed, nullptr, seekFeed);
    if (!pb) {
        av_free(buffer);
        feed->close(id);
        delete stream;
        return nullptr;
    }
    pb->seekable = feed->size(id) >= 0 ? AVIO_SEEKABLE_NORMAL : 0;
    return pb;
}

// A vetted playlist, read from memory.
struct TextStream {
    QByteArray text;
    qint64 position = 0;
};

int readText(void* opaque, uint8_t* data, int size)
{
    auto* t = static_cast<TextStream*>(opaque);
    const qint64 n = std::min<qint64>(size, t->text.size() - t->position);
    if (n <= 0)
        return AVERROR_EOF;
    memcpy(data, t->text.constData() + t->position, size_t(n));
    t->position += n;
    return int(n);
}

int64_t seekText(void* opaque, int64_t offset, int whence)
{
    auto* t = static_cast<TextStream*>(opaque);
    if (whence & AVSEEK_SIZE)
        return t->text.size();
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: break;
    case SEEK_CUR: offset += t->position; break;
    case SEEK_END: offset += t->text.size(); break;
    default: return AVERROR(EINVAL);
    }
    if (offset < 0 || offset > t->text.size())
        return AVERROR(EINVAL);
    t->position = offset;
    return offset;
}

AVIOContext* textContext(QByteArray text)
{
    auto* buffer = static_cast<uint8_t*>(av_malloc(kAvioBufferBytes));
    auto* stream = new TextStream{std::move(text)};
    AVIOContext* pb = avio_alloc_context(buffer, kAvioBufferBytes, 0, stream, readText, nullptr, seekText);
    if (!pb) {
        av_free(buffer);
        delete stream;
        return nullptr;
    }
    pb->seekable = AVIO_SEEKABLE_NORMAL;
    return pb;
}

void closeFeed(AVIOContext* pb)
{
    if (!pb)
        return;
    if (pb->read_packet == readText) {
        delete static_cast<TextStream*>(pb->opaque);
    } else {
        auto* stream = static_cast<FeedStream*>(pb->opaque);
        stream->feed->close(stream->id);
        delete stream;
    }
    av_freep(&pb->buffer);
    avio_context_free(&pb);
}

struct ReaderIo {
    std::shared_ptr<HttpFeed::Core> feed;
    std::atomic<bool>* stopping = nullptr;
    HlsPlaylistGate gate;
    QString refusal; // why a playlist was refused, for the reader's failure
    decltype(AVFormatContext::io_open) defaultOpen = nullptr;
    decltype(AVFormatContext::io_close2) defaultClose = nullptr;
};

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The address's bytes for the reader. A playlist is read here, up to its
// bound, and the reader gets the gate's text of it; anything else streams
// from the feed, the bytes read to tell first.
AVIOContext* openFeed(ReaderIo& io, const QString& url, qint64 from, qint64 end)
{
    // A playlist asked again too soon waits, on this thread, until it is due.
    for (qint64 wait = io.gate.waitBeforeMs(url, steadyMs()); wait > 0;
         wait = io.gate.waitBeforeMs(url, steadyMs())) {
        if (io.stopping && io.stopping->load())
            return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(wait, 20)));
    }
    QString why;
    const int id = io.feed->open(url, from, end, &why);
    if (id < 0)
        return nullptr;
    constexpr int kHeadBytes = 10;
    QByteArray head(kHeadBytes, Qt::Uninitialized);
    int got = 0;
    while (got < kHeadBytes) {
        const int n = io.feed->read(id, reinterpret_cast<quint8*>(head.data()) + got, kHeadBytes - got);
        if (n <= 0)
            break;
        got += n;
    }
    head.truncate(got);
    if (from > 0 || !HlsPlaylistGate::isPlaylist(head))
        return feedContext(io.feed, id, head);

    QByteArray text = head;
    QByteArray chunk(kAvioBufferBytes, Qt::Uninitialized);
    bool cut = false;
    while (true) {
        const int n = io.feed->read(id, reinterpret_cast<quint8*>(chunk.data()), int(chunk.size()));
        if (n <= 0)
            break;
        text.append(chunk.constData(), n);
        if (text.size() > HlsPlaylistGate::kMaxPlaylistBytes) {
            text.truncate(HlsPlaylistGate::kMaxPlaylistBytes);
            cut = true;
            break;
        }
    }
    io.feed->close(id);
    io.gate.fetched(url, steadyMs());
    HlsPlaylistGate::Vetted vetted = io.gate.vet(url, text, cut);
    if (!vetted.refusal.isEmpty()) {
        io.refusal = vetted.refusal;
        return nullptr;
    }
    return textContext(std::move(vetted.text));
}

qint64 option(AVDictionary* options, const char* name)
{
    const AVDictionaryEntry* e = options ? av_dict_get(options, name, nullptr, 0) : nullptr;
    return e ? QByteArray(e->value).toLongLong() : -1;
}

int openNested(AVFormatContext* s, AVIOContext** pb, const char* url, int flags, AVDictionary** options)
{
    auto* io = static_cast<ReaderIo*>(s->opaque);
    const QString address = QString::fromUtf8(url);
    // Encrypted segments are read by the decrypting protocol itself, within the whitelist.
    if (address.startsWith(QLatin1String("crypto")) && io->defaultOpen)
        return io->defaultOpen(s, pb, url, flags, options);
    // Only network reads: a playlist cannot point the reader at local files.
    if ((flags & AVIO_FLAG_WRITE) || !isHttpAddress(QUrl(address)))
        return AVERROR(EPERM);
    // A segment that is a byte range of its file.
    const qint64 from = options ? option(*options, "offset") : -1;
    const qint64 end = options ? option(*options, "end_offset") : -1;
    *pb = openFeed(*io, address, std::max<qint64>(0, from), end > 0 ? end : -1);
    return *pb ? 0 : AVERROR(EIO);
}

int closeNested(AVFormatContext* s, AVIOContext* pb)
{
    auto* io = static_cast<ReaderIo*>(s->opaque);
    if (pb && (pb->read_packet == readFeed || pb->read_packet == readText)) {
        closeFeed(pb);
        return 0;
    }
    return io->defaultClose ? io->defaultClose(s, pb) : avio_close(pb);
}

// The container on the feed's bytes, with nested requests (HLS segments)
// through the feed too; null when it does not open, and then the bytes are
// closed here.
AVFormatContext* openFormat(AVIOContext* pb, ReaderIo& io, const QString& url, std::atomic<bool>* stopping)
{
    AVFormatContext* format = avformat_alloc_context();
    format->interrupt_callback.callback = interrupted;
    format->interrupt_callback.opaque = stopping;
    format->pb = pb;
    format->opaque = &io;
    io.defaultOpen = format->io_open;
    io.defaultClose = format->io_close2;
    format->io_open = openNested;
    format->io_close2 = closeNested;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "http,https,tcp,tls,crypto", 0);
    av_dict_set(&options, "rw_timeout", "30000000", 0);
    // Segments come through the feed, one request each, so that a broken one is asked again.
    av_dict_set(&options, "http_persistent", "0", 0);
    const QByteArray address = url.toUtf8();
    const int rc = avformat_open_input(&format, address.constData(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        // A format that fails to open leaves the caller's bytes to the caller.
        closeFeed(pb);
        return nullptr;
    }
    return format;
}

struct Tracks {
    int video = -1;
    int audio = -1;
};

// The best video and audio streams, each configured on the decoder.
Tracks configureTracks(AVFormatContext* format, Decoder& decoder)
{
    const Tracks tracks{av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0),
                        av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0)};
    if (tracks.video >= 0) {
        const AVStream* st = format->streams[tracks.video];
        decoder.configure(Track::Video, st->codecpar, st->time_base.num, st->time_base.den);
    }
    if (tracks.audio >= 0) {
        const AVStream* st = format->streams[tracks.audio];
        decoder.configure(Track::Audio, st->codecpar, st->time_base.num, st->time_base.den);
    }
    return tracks;
}

} // namespace

namespace {

void quietLibraries()
{
    // The libraries' own log lines would go to stderr; failures come back as news.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

} // namespace

DecodeThread::DecodeThread(Notify notify)
    : _shared(std::make_shared<Shared>())
{
    quietLibraries();
    _shared->notify = std::move(notify);
    _shared->thread = std::thread([this] { runPushed(); });
}

DecodeThread::DecodeThread(const QString& url, std::shared_ptr<HttpFeed::Core> feed, Notify notify)
    : _shared(std::make_shared<Shared>())
    , _feed(std::move(feed))
{
    quietLibraries();
    _shared->notify = std::move(notify);
    _shared->thread = std::thread([this, url] { runReader(url); });
}

DecodeThread::~DecodeThread()
{
    stop();
}

void DecodeThread::stop()
{
    Shared& s = *_shared;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.wake.notify_all();
    // A reader waiting for bytes wakes too.
    if (_feed)
        _feed->stop();
    if (s.thread.joinable())
        s.thread.join();
}

bool DecodeThread::push(ElementaryPacket packet)
{
    Shared& s = *_shared;
    {
        std::lock_guard lock(s.mutex);
        if (s.inputBytes + packet.data.size() > kMaxInputBytes || qsizetype(s.input.size()) >= kMaxInputPackets) {
            s.inputRefused = true;
            return false;
        }
        s.inputBytes += packet.data.size();
        s.news.latestMs = std::max(s.news.latestMs, packet.ptsMs);
        s.input.push_back(std::move(packet));
    }
    s.wake.notify_all();
    return true;
}

void DecodeThread::endOfInput()
{
    {
        std::lock_guard lock(_shared->mutex);
        _shared->inputEnded = true;
    }
    _shared->wake.notify_all();
}

void DecodeThread::seek(qint64 ms)
{
    Shared& s = *_shared;
    {
        std::lock_guard lock(s.mutex);
        ++s.generation;
        s.input.clear();
        s.inputBytes = 0;
        s.inputEnded = false;
        s.endTaken = false;
        s.seekMs = ms;
        s.outputBytes = 0;
        s.news.video.clear();
        s.news.audio.clear();
        s.news.ended = false;
        s.news.latestMs = -1;
    }
    s.wake.notify_all();
}

void DecodeThread::setQuiet(bool on)
{
    Shared& s = *_shared;
    if (!s.quiet.exchange(on) || on)
        return;
    bool waiting = false;
    {
        std::lock_guard lock(s.mutex);
        waiting = !s.news.video.empty() || !s.news.audio.empty();
    }
    if (waiting)
        s.tell();
}

DecodeThread::News DecodeThread::take()
{
    Shared& s = *_shared;
    s.notified = false;
    std::lock_guard lock(s.mutex);
    News out = std::move(s.news);
    s.news = News{};
    s.endTaken = out.ended;
    // Standing facts stay for the next reader of them.
    s.news.opened = out.opened;
    s.news.ended = out.ended;
    s.news.durationMs = out.durationMs;
    s.news.seekable = out.seekable;
    s.news.latestMs = out.latestMs;
    s.news.bytesRead = out.bytesRead;
    s.news.error = out.error;
    s.news.refused = out.refused;
    return out;
}

void DecodeThread::release(qint64 bytes)
{
    {
        std::lock_guard lock(_shared->mutex);
        _shared->outputBytes = std::max<qint64>(0, _shared->outputBytes - bytes);
    }
    _shared->wake.notify_all();
}

bool DecodeThread::busy() const
{
    const Shared& s = *_shared;
    std::lock_guard lock(s.mutex);
    // After the end of input the thread drains the codecs with no packet in
    // hand: it is busy until the GUI thread has taken the news of the end.
    return !s.input.empty() || s.working || (s.inputEnded && !s.endTaken) || !s.news.video.empty()
        || !s.news.audio.empty();
}

void DecodeThread::runPushed()
{
    Shared& s = *_shared;
    Decoder decoder;
    quint64 gen = 0;
    decoder.onVideo = [&](VideoFrame f) { s.deliver(std::move(f), gen, &News::video); };
    decoder.onAudio = [&](AudioChunk c) { s.deliver(std::move(c), gen, &News::audio); };
    bool drained = false;
    for (;;) {
        ElementaryPacket packet;
        bool flush = false;
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock, [&] {
                return s.stopping || !s.input.empty() || s.generation != gen || (s.inputEnded && !drained);
            });
            if (s.stopping)
                return;
            if (s.generation != gen) {
                gen = s.generation;
                flush = true;
                drained = false;
            } else if (!s.input.empty()) {
                packet = std::move(s.input.front());
                s.input.pop_front();
                s.working = true;
                s.inputBytes -= packet.data.size();
                if (s.inputRefused && s.inputBytes < kMaxInputBytes / 2) {
                    s.inputRefused = false;
                    s.news.inputRoom = true;
                    lock.unlock();
                    s.tell();
                }
            } else {
                drained = true;
            }
        }
        if (flush) {
            decoder.flush();
            continue;
        }
        if (drained) {
            decoder.drain();
            std::unique_lock lock(s.mutex);
            if (s.generation == gen && s.inputEnded && s.input.empty()) {
                s.news.ended = true;
                lock.unlock();
                s.tell();
            }
            continue;
        }
        decoder.decode(packet);
        std::lock_guard lock(s.mutex);
        s.working = false;
    }
}

void DecodeThread::runReader(const QString& url)
{
    Shared& s = *_shared;
    auto fail = [&](const QString& why, bool refused = false) {
        {
            std::lock_guard lock(s.mutex);
            s.news.error = why;
            s.news.refused = refused;
        }
        s.tell();
    };
    if (!_feed) {
        fail(QStringLiteral("cannot open the address"));
        return;
    }
    ReaderIo io{_feed, &s.stopping};
    // A playlist refused on the way is why the address cannot open.
    const auto cannotOpen = [&] {
        if (!s.stopping)
            fail(io.refusal.isEmpty() ? QStringLiteral("cannot open the address") : io.refusal, !io.refusal.isEmpty());
    };
    AVIOContext* pb = openFeed(io, url, 0, -1);
    if (!pb) {
        cannotOpen();
        return;
    }
    AVFormatContext* format = openFormat(pb, io, url, &s.stopping);
    if (!format) {
        cannotOpen();
        return;
    }
    struct Closer {
        AVFormatContext** f;
        ~Closer()
        {
            AVIOContext* own = *f ? (*f)->pb : nullptr;
            avformat_close_input(f);
            closeFeed(own);
        }
    } closer{&format};
    if (avformat_find_stream_info(format, nullptr) < 0) {
        if (!s.stopping)
            fail(QStringLiteral("cannot read the stream's format"));
        return;
    }
    Decoder decoder;
    const Tracks tracks = configureTracks(format, decoder);
    if (decoder.codecName(Track::Video).isEmpty() && decoder.codecName(Track::Audio).isEmpty()) {
        fail(QStringLiteral("nothing to decode: %1").arg(decoder.lastError()));
        return;
    }
    quint64 gen = 0;
    // Times count from the start of the file (an HLS stream starts late).
    const qint64 startMs = format->start_time != AV_NOPTS_VALUE ? format->start_time / 1000 : 0;
    decoder.onVideo = [&](VideoFrame f) {
        f.ptsMs -= startMs;
        s.deliver(std::move(f), gen, &News::video);
    };
    decoder.onAudio = [&](AudioChunk c) {
        c.ptsMs -= startMs;
        s.deliver(std::move(c), gen, &News::audio);
    };
    {
        std::lock_guard lock(s.mutex);
        s.news.opened = true;
        s.news.durationMs = format->duration > 0 ? format->duration / 1000 : -1;
        s.news.seekable = format->duration > 0 && format->pb && (format->pb->seekable & AVIO_SEEKABLE_NORMAL);
    }
    s.tell();
    readPackets(format, decoder, tracks.video, tracks.audio, gen, startMs);
}

// Reads the container to its end, and on until a seek or the stop: each
// packet of the two tracks to the decoder, a seek from the position asked.
void DecodeThread::readPackets(AVFormatContext* format, Decoder& decoder, int videoIndex, int audioIndex, quint64& gen,
                               qint64 startMs)
{
    Shared& s = *_shared;
    AVPacket* packet = av_packet_alloc();
    struct PacketFree {
        AVPacket** p;
        ~PacketFree() { av_packet_free(p); }
    } packetFree{&packet};
    bool atEnd = false;
    while (!s.stopping) {
        qint64 seekMs = -1;
        {
            std::unique_lock lock(s.mutex);
            // At the end, wait for a seek or the stop.
            s.wake.wait(lock, [&] { return s.stopping || !atEnd || s.generation != gen; });
            if (s.stopping)
                break;
            if (s.generation != gen) {
                gen = s.generation;
                seekMs = s.seekMs;
            }
        }
        if (seekMs >= 0) {
            av_seek_frame(format, -1, (seekMs + startMs) * (AV_TIME_BASE / 1000), AVSEEK_FLAG_BACKWARD);
            decoder.flush();
            atEnd = false;
        }
        const int rc = av_read_frame(format, packet);
        if (rc < 0) {
            if (s.stopping)
                break;
            decoder.drain();
            atEnd = true;
            std::unique_lock lock(s.mutex);
            if (s.generation == gen) {
                s.news.ended = true;
                lock.unlock();
                s.tell();
            }
            continue;
        }
        const int index = packet->stream_index;
        if (index == videoIndex || index == audioIndex) {
            const AVStream* st = format->streams[index];
            {
                std::lock_guard lock(s.mutex);
                s.news.bytesRead += packet->size;
                if (packet->pts != AV_NOPTS_VALUE)
                    s.news.latestMs = std::max(s.news.latestMs,
                                               av_rescale_q(packet->pts, st->time_base, AVRational{1, 1000}) - startMs);
            }
            decoder.decode(index == videoIndex ? Track::Video : Track::Audio, packet);
        }
        av_packet_unref(packet);
    }
}

} // namespace vx::platform::media
