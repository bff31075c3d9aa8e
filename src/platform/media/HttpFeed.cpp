/*
 * Lets a blocking reader on another thread read HTTP resources whose requests run on the GUI
 * thread. The reader's calls change a stream under the mutex, flag what is due and call post(),
 * which queues service(). That turns the flags into start() and pump(); pump() moves bytes from
 * the reply into the stream and wakes the reader. A generation number ties a transfer to a stream:
 * seek() raises it, and transfers with an older one are dropped. Transfers belong to the GUI
 * thread alone and are used without the lock.
 */
#include "platform/media/HttpFeed.h"

#include "platform/media/SourceSupport.h"
#include "platform/runtime/Scheduler.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <optional>

namespace vx::platform::media {

namespace {

// The silence watch of one reply: it goes with the reply, so that a reply
// aborted from inside the watch's own firing outlives that firing.
struct SilenceWatch : QObject {
    using QObject::QObject;
    std::unique_ptr<runtime::Timer> timer;
};

struct ContentRange {
    qint64 first = -1;
    qint64 total = -1; // -1: "*"
};

// "bytes first-last/total" or "bytes first-last/*".
std::optional<ContentRange> parseContentRange(const QByteArray& value)
{
    // "bytes 500-999/2000" gives first 500 and total 2000. The last byte has to be there for the
    // form to match but is not handed on.
    static const QRegularExpression form(QStringLiteral("^\\s*bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(QString::fromLatin1(value));
    if (!m.hasMatch())
        return std::nullopt;
    ContentRange r;
    r.first = m.captured(1).toLongLong();
    if (m.captured(3) != u"*")
        r.total = m.captured(3).toLongLong();
    return r;
}

} // namespace

// The reader's side.

void HttpFeed::Core::post(std::unique_lock<std::mutex>& lock)
{
    // Copied under the lock because stop() clears the member, and called after unlocking because
    // the service takes the same mutex. The lock comes back released, so a caller must take it
    // again before touching a stream.
    const std::function<void()> service = _service;
    lock.unlock();
    if (service)
        service();
}

void HttpFeed::Core::drop(Stream& s, qint64 bytes)
{
    // Needs the mutex held. frontUsed counts the bytes already taken from the first chunk: with 30
    // of 100 used, dropping 90 takes the remaining 70, removes that chunk and takes 20 from the
    // next.
    while (bytes > 0 && !s.chunks.empty()) {
        QByteArray& front = s.chunks.front();
        const qint64 n = std::min<qint64>(bytes, front.size() - s.frontUsed);
        s.frontUsed += n;
        s.position += n;
        s.held -= n;
        bytes -= n;
        if (s.frontUsed == front.size()) {
            s.chunks.pop_front();
            s.frontUsed = 0;
        }
    }
    // The network goes on once the reader has taken half of what was held.
    if (s.full && s.held < kHeldBytes / 2) {
        // Only flags the work; the caller has to post() it. Waiting for half spares a trip to the
        // GUI thread on every small read.
        s.full = false;
        s.pumpDue = true;
    }
}

int HttpFeed::Core::open(const QString& url, qint64 from, qint64 end, QString* why)
{
    std::unique_lock lock(_mutex);
    if (_stopped)
        return -1;
    const int id = _nextId++;
    Stream& s = _streams[id];
    s.url = url;
    s.end = end;
    // position is where the reader stands, received is where the network stands; the bytes held
    // lie between them. A negative start counts as 0.
    s.position = s.received = std::max<qint64>(0, from);
    post(lock);
    // The lock was free during the post, so the stream is looked up again by its id from here on
    // instead of through the earlier reference.
    lock.lock();
    _wake.wait(lock, [&] {
        const auto it = _streams.find(id);
        return _stopped || it == _streams.end() || it->second.answered || it->second.failed;
    });
    const auto it = _streams.find(id);
    if (_stopped || it == _streams.end() || it->second.failed) {
        if (why)
            *why = _stopped ? QStringLiteral("stopped") : it == _streams.end() ? QString() : it->second.why;
        // A failed stream is removed here, since the caller gets no id with which to close it.
        if (it != _streams.end())
            _streams.erase(it);
        return -1;
    }
    return id;
}

int HttpFeed::Core::read(int id, quint8* data, int size)
{
    std::unique_lock lock(_mutex);
    auto it = _streams.find(id);
    if (it == _streams.end())
        return -1;
    Stream& s = it->second;
    // A broken stream is not among the conditions: the reader keeps waiting through the break
    // until resume() gets the transfer going again, or until the feed stops.
    _wake.wait(lock, [&] { return _stopped || s.held > 0 || s.ended || s.failed; });
    if (_stopped)
        return -1;
    // Held bytes are handed out before an end or a failure is told. Whatever is there is returned
    // without waiting for more: asked for 100 with 40 held, it gives 40.
    if (s.held > 0) {
        int n = 0;
        while (n < size && !s.chunks.empty()) {
            const QByteArray& front = s.chunks.front();
            const int take = int(std::min<qint64>(size - n, front.size() - s.frontUsed));
            std::memcpy(data + n, front.constData() + s.frontUsed, size_t(take));
            n += take;
            // This may remove the front chunk, so the loop takes its reference anew each time.
            drop(s, take);
        }
        if (s.pumpDue)
            post(lock);
        return n;
    }
    // 0 means the end of the stream, -1 a failure.
    return s.failed ? -1 : 0;
}

qint64 HttpFeed::Core::seek(int id, qint64 offset)
{
    std::unique_lock lock(_mutex);
    auto it = _streams.find(id);
    if (it == _streams.end() || offset < 0)
        return -1;
    Stream& s = it->second;
    // The end of the range if one was asked for, else the resource's length, or -1 while that is
    // unknown. Seeking exactly to it is allowed, past it is not.
    const qint64 last = s.end >= 0 ? s.end : s.total;
    if (last >= 0 && offset > last)
        return -1;
    if (offset == s.position)
        return offset;
    // A short jump forward uses up held bytes and needs no new request: at position 1000 with 500
    // held, a seek to 1400 drops 400, while one to 1600 starts over.
    if (offset > s.position && offset <= s.position + s.held) {
        drop(s, offset - s.position);
        if (s.pumpDue)
            post(lock);
        return offset;
    }
    // The running transfer no longer matches from here on, so bytes it still delivers cannot land
    // at the new position.
    ++s.generation;
    s.chunks.clear();
    s.frontUsed = 0;
    s.held = 0;
    s.position = s.received = offset;
    s.failed = false;
    s.full = false;
    s.pumpDue = false;
    // At the very end there is nothing to ask for, so the next read returns 0 without a request.
    s.ended = offset == last;
    s.requestDue = !s.ended;
    if (s.requestDue)
        post(lock);
    return offset;
}

qint64 HttpFeed::Core::size(int id) const
{
    std::lock_guard lock(_mutex);
    const auto it = _streams.find(id);
    if (it == _streams.end())
        return -1;
    // For a stream with an end this is the end's offset in the resource, not the count of bytes
    // from its start.
    return it->second.end >= 0 ? it->second.end : it->second.total;
}

void HttpFeed::Core::close(int id)
{
    std::unique_lock lock(_mutex);
    _streams.erase(id);
    // The stream is gone at once; its transfer is dropped when service() finds no stream for it.
    post(lock);
}

void HttpFeed::Core::stop()
{
    {
        // Cleared under the lock, so that no later post() picks up the service. The waits all test
        // _stopped, and several readers may share the one condition, hence the notification to
        // all.
        std::lock_guard lock(_mutex);
        _stopped = true;
        _service = nullptr;
    }
    _wake.notify_all();
}

// The GUI thread's side.

HttpFeed::HttpFeed(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , _network(network)
{
    // The reader thread asks; the requests run here.
    _core->_service = [this] { QMetaObject::invokeMethod(this, [this] { service(); }, Qt::QueuedConnection); };
}

HttpFeed::~HttpFeed()
{
    stop();
}

void HttpFeed::stop()
{
    // The readers are released first, so none is left waiting for a transfer dropped below.
    _core->stop();
    for (auto& [id, t] : _transfers)
        abandon(t.reply, this);
    _transfers.clear();
}

bool HttpFeed::broken() const
{
    // Takes the mutex, which is not recursive: callers must not hold it.
    std::lock_guard lock(_core->_mutex);
    if (_core->_stopped)
        return false;
    return std::any_of(_core->_streams.begin(), _core->_streams.end(), [](const auto& e) { return e.second.broken; });
}

void HttpFeed::resume(int silenceBoundMs)
{
    {
        std::lock_guard lock(_core->_mutex);
        for (auto& [id, s] : _core->_streams) {
            if (s.broken) {
                // The new request starts at the bytes received, not at the reader's position, so
                // held bytes stay good: with 500 received and 300 read, it asks from byte 500.
                s.broken = false;
                s.requestDue = true;
            }
        }
    }
    _toldBroken = false;
    _brokenSilenceMs = 0;
    // The transfers asked again now may stay silent only as long as asked.
    const int usual = _silenceBoundMs;
    // The bound can only be shortened; a negative argument keeps the usual one.
    if (silenceBoundMs >= 0)
        _silenceBoundMs = std::min(usual, silenceBoundMs);
    // Runs directly, not queued, so the transfers started here copy the shorter bound before the
    // usual one is put back.
    service();
    _silenceBoundMs = usual;
}

void HttpFeed::service()
{
    struct Start {
        int id;
        QString url;
        qint64 from, end;
        quint64 generation;
    };
    // Work is gathered under the lock and done after it, because pump() takes the same mutex.
    std::vector<Start> starts;
    std::vector<int> pumps;
    {
        std::lock_guard lock(_core->_mutex);
        if (_core->_stopped)
            return;
        // Transfers of closed addresses, or of a position the reader left.
        for (auto it = _transfers.begin(); it != _transfers.end();) {
            const auto s = _core->_streams.find(it->first);
            if (s == _core->_streams.end() || s->second.generation != it->second.generation
                || (s->second.requestDue && !s->second.broken)) {
                abandon(it->second.reply, this);
                it = _transfers.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& [id, s] : _core->_streams) {
            // A broken stream keeps its due request until resume() clears the break.
            if (s.requestDue && !s.broken) {
                s.requestDue = false;
                // Until the new reply's head arrives, pump() must not take its bytes for the body.
                s.answered = false;
                starts.push_back({id, s.url, s.received, s.end, s.generation});
            } else if (s.pumpDue) {
                s.pumpDue = false;
                pumps.push_back(id);
            }
        }
    }
    for (const Start& s : starts)
        start(s.id, s.url, s.from, s.end, s.generation);
    for (int id : pumps)
        pump(id);
}

void HttpFeed::start(int id, const QString& url, qint64 from, qint64 end, quint64 generation)
{
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Offsets count the resource's own bytes, never those of a compressed answer.
    request.setRawHeader("Accept-Encoding", "identity");
    // The end is exclusive here but inclusive in the header: 0 to 500 asks for "bytes=0-499", and
    // 500 without an end for "bytes=500-". A whole resource from its start is asked for without a
    // range.
    if (from > 0 || end >= 0) {
        QByteArray range = "bytes=" + QByteArray::number(from) + '-';
        if (end >= 0)
            range += QByteArray::number(end - 1);
        request.setRawHeader("Range", range);
    }
    Transfer& t = _transfers[id];
    abandon(t.reply, this);
    t = Transfer{nullptr, generation, from, 0};
    QNetworkReply* reply = _network.get(request);
    t.reply = reply;
    // The network waits while the reader has enough.
    reply->setReadBufferSize(kReadChunk * 4);
    // The handlers hold the id and look the transfer up each time, as it may be gone when a signal
    // arrives. The end of a reply also goes through pump(), which takes the remaining bytes before
    // it concludes.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { onAnswer(id); });
    connect(reply, &QNetworkReply::readyRead, this, [this, id] { pump(id); });
    connect(reply, &QNetworkReply::finished, this, [this, id] { pump(id); });
    watchSilence(id, reply);
}

void HttpFeed::watchSilence(int id, QNetworkReply* reply)
{
    // On the scheduler, as every wait is, so that tests time it on their clock.
    auto* watch = new SilenceWatch(reply);
    // Each watch keeps its own copy, so a bound lowered for one resume() still holds for that
    // transfer later.
    const int bound = _silenceBoundMs;
    _transfers[id].silenceMs = bound;
    _transfers[id].quietSinceMs = runtime::scheduler().currentTimeMs();
    const QPointer<HttpFeed> self(this);
    watch->timer = runtime::scheduler().createTimer([self, id, reply, watch, bound] {
        if (!self)
            return;
        // After a seek the same id may have a newer reply, which this watch must leave alone.
        const auto t = self->_transfers.find(id);
        if (t == self->_transfers.end() || t->second.reply != reply || reply->isFinished())
            return;
        {
            std::lock_guard lock(self->_core->_mutex);
            const auto it = self->_core->_streams.find(id);
            // A reader that has enough holds the network back: that silence is ours.
            if (it != self->_core->_streams.end() && it->second.full) {
                // Starts a full new period instead of giving up.
                watch->timer->start(bound, false);
                return;
            }
        }
        // Set before the abort, which emits finished at once and so runs pump() and conclude(),
        // where this flag is read. The lock has to be free by then, because both take it.
        t->second.silent = true;
        reply->abort();
    });
    const auto heard = [watch, bound] { watch->timer->start(bound, false); };
    connect(reply, &QNetworkReply::metaDataChanged, watch, heard);
    connect(reply, &QNetworkReply::readyRead, watch, [self, id, reply, heard] {
        heard();
        if (!self)
            return;
        // Bytes came: a silence counts from here.
        const auto t = self->_transfers.find(id);
        if (t != self->_transfers.end() && t->second.reply == reply)
            t->second.quietSinceMs = runtime::scheduler().currentTimeMs();
    });
    connect(reply, &QNetworkReply::finished, watch, [watch] { watch->timer->stop(); });
    // Started right away, so that a server that never answers is noticed too.
    heard();
}

void HttpFeed::trouble(Core::Stream& s, const QString& why, bool definite)
{
    // Callers hold the mutex. A failed stream ends the reader's wait with an error, while a broken
    // one leaves it waiting for resume().
    s.why = why;
    // Before any address answered, the address itself is in question.
    if (definite || !_core->_answered) {
        s.failed = true;
    } else {
        s.broken = true;
        if (!_toldBroken)
            _brokenWhy = why;
    }
}

void HttpFeed::tellBroken()
{
    if (_toldBroken || !broken())
        return;
    // Set before the signal, so that a slot calling resume() directly can clear it again. Several
    // streams breaking together are told once.
    _toldBroken = true;
    emit transferBroken(_brokenWhy);
}

void HttpFeed::onAnswer(int id)
{
    const auto t = _transfers.find(id);
    if (t == _transfers.end() || !t->second.reply)
        return;
    QNetworkReply* reply = t->second.reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirection's own answer; its target answers next.
    if (status == 0 || (status >= 300 && status < 400 && reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()))
        return;
    const qint64 from = t->second.from;
    bool drop = false;
    {
        std::lock_guard lock(_core->_mutex);
        const auto it = _core->_streams.find(id);
        // The head can be announced more than once; only the first usable answer of a transfer
        // counts.
        if (it == _core->_streams.end() || it->second.generation != t->second.generation || it->second.answered)
            return;
        Core::Stream& s = it->second;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).isValid()
            ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()
            : -1;
        if (status == 206) {
            const auto range = parseContentRange(reply->rawHeader("Content-Range"));
            // Bytes from another start would be stored at wrong offsets, and another total means
            // the resource is not the one read so far.
            if (!range || range->first != from || (range->total >= 0 && s.total >= 0 && range->total != s.total)) {
                trouble(s, QStringLiteral("the answer does not start at byte %1").arg(from), false);
                drop = true;
            } else {
                if (range->total >= 0)
                    s.total = range->total;
                s.answered = true;
            }
        } else if (status == 200) {
            // The whole body again: what came before is skipped.
            if (s.total >= 0 && length >= 0 && length != s.total) {
                // Definite, since asking again cannot join bytes of a body of another length to
                // those already read.
                trouble(s, QStringLiteral("the address changed its length"), true);
                drop = true;
            } else {
                // The server ignored the range: asked from byte 500, it sends everything, and
                // pump() throws away the first 500 bytes.
                t->second.skip = from;
                if (length >= 0)
                    s.total = length;
                s.answered = true;
            }
        } else if (status == 416 && s.total >= 0 && from >= s.total) {
            // Asking at or past the known length is simply the end, not an error.
            s.answered = true;
            s.ended = true;
            drop = true;
        } else {
            // Statuses such as 404 are definite and fail the stream, while 500 and above count as
            // a break that can be resumed.
            trouble(s, QStringLiteral("HTTP %1").arg(status), status < 500);
            drop = true;
        }
        if (s.answered)
            _core->_answered = true;
    }
    _core->_wake.notify_all();
    if (drop) {
        // Not aborted from inside its own signal: the reply reports its status itself.
        reply->disconnect(this);
        reply->deleteLater();
        _transfers.erase(t);
    }
    // Called after the lock is released, because broken() takes it.
    tellBroken();
}

void HttpFeed::pump(int id)
{
    const auto t = _transfers.find(id);
    if (t == _transfers.end() || !t->second.reply)
        return;
    QNetworkReply* reply = t->second.reply;
    // This transfer's stream, under the lock: the reader may close it
    // whenever the lock is free.
    const auto stream = [&]() -> Core::Stream* {
        const auto it = _core->_streams.find(id);
        return it == _core->_streams.end() || it->second.generation != t->second.generation ? nullptr : &it->second;
    };
    bool answered = false;
    // Each round locks once to measure the room and once to store the bytes, and reads the reply
    // in between without the lock, so the reader can go on meanwhile. That is why the stream is
    // looked up twice.
    for (;;) {
        qint64 room = 0;
        {
            std::unique_lock lock(_core->_mutex);
            Core::Stream* const found = stream();
            if (!found)
                return;
            Core::Stream& s = *found;
            // Bytes before the answer's head are not the body.
            answered = s.answered;
            // Leaves the loop but not the method, so that a reply that finished without a usable
            // answer is still concluded below.
            if (!answered)
                break;
            // A byte range is whole once its last byte came, whatever else the answer holds.
            if (s.end >= 0 && s.received >= s.end) {
                s.ended = true;
                lock.unlock();
                _core->_wake.notify_all();
                abandon(t->second.reply, this);
                _transfers.erase(t);
                return;
            }
            // Never more than the buffer may hold, nor past the asked end: with end 1000 and 900
            // received, at most 100 bytes are taken.
            room = kHeldBytes - s.held;
            if (s.end >= 0)
                room = std::min(room, s.end - s.received);
            if (room <= 0) {
                // Unread bytes now fill the reply's own buffer until drop() flags the stream for
                // pumping again.
                s.full = true;
                return;
            }
        }
        // A reply given up for its silence has closed: nothing more to read from it.
        if (t->second.silent)
            break;
        // Reads the bytes to skip on top of the room, so what remains still fits. With 500 to
        // skip, a first read of 300 is thrown away whole and 200 are left for the next round.
        QByteArray bytes = reply->read(std::min(room, kReadChunk) + t->second.skip);
        if (bytes.isEmpty())
            break;
        const qint64 skipped = std::min<qint64>(t->second.skip, bytes.size());
        t->second.skip -= skipped;
        bytes.remove(0, skipped);
        if (bytes.isEmpty())
            continue;
        const qint64 n = bytes.size();
        {
            std::lock_guard lock(_core->_mutex);
            Core::Stream* const found = stream();
            if (!found)
                return;
            Core::Stream& s = *found;
            s.received += n;
            s.held += n;
            s.chunks.push_back(std::move(bytes));
        }
        _bytesReceived += n;
        _core->_wake.notify_all();
    }
    // An answered reply is concluded only once it is drained. One without an answer is concluded
    // whatever it holds, since those bytes are not the body.
    if (reply->isFinished() && (reply->bytesAvailable() == 0 || !answered))
        conclude(id);
}

void HttpFeed::conclude(int id)
{
    const auto t = _transfers.find(id);
    if (t == _transfers.end() || !t->second.reply)
        return;
    QNetworkReply* reply = t->second.reply;
    {
        std::lock_guard lock(_core->_mutex);
        const auto it = _core->_streams.find(id);
        // A stream that has already ended, failed or broken keeps that outcome.
        if (it != _core->_streams.end() && it->second.generation == t->second.generation && !it->second.ended
            && !it->second.failed && !it->second.broken) {
            Core::Stream& s = it->second;
            const qint64 last = s.end >= 0 ? s.end : s.total;
            // With a known length the byte count decides, so an error after the last byte does no
            // harm. Without one, only a reply free of errors counts as whole.
            const bool whole = s.answered && (last >= 0 ? s.received >= last : reply->error() == QNetworkReply::NoError);
            if (whole) {
                s.ended = true;
                // The length was unknown until now; from here on size() and seek() can use it.
                if (s.total < 0)
                    s.total = s.received;
            } else {
                // Measured from the last bytes heard, or from the request if none came; a break of
                // another kind counts as no silence.
                if (!_toldBroken)
                    _brokenSilenceMs =
                        t->second.silent ? int(runtime::scheduler().currentTimeMs() - t->second.quietSinceMs) : 0;
                // Silence is tested first, because the abort leaves an error of its own on the
                // reply that would hide the real reason.
                trouble(s, t->second.silent
                               ? QStringLiteral("nothing came for %1 s").arg(t->second.silenceMs / 1000.0)
                               : reply->error() != QNetworkReply::NoError
                               ? reply->errorString()
                               : QStringLiteral("the transfer ended at byte %1 of %2").arg(s.received).arg(last),
                        false);
            }
        }
    }
    _core->_wake.notify_all();
    abandon(t->second.reply, this);
    _transfers.erase(t);
    tellBroken();
}

} // namespace vx::platform::media
