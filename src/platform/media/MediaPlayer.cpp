#include "platform/media/MediaPlayer.h"

#include "platform/media/AudioOutput.h"
#include "platform/media/DecodeThread.h"
#include "platform/media/HttpFeed.h"
#include "platform/media/SourceSupport.h"
#include "platform/runtime/Scheduler.h"

#include <QNetworkAccessManager>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx::platform::media {

using runtime::scheduler;

namespace {

amf::Value member(const amf::Value& v, const QString& name)
{
    if (auto a = v.array()) {
        for (const auto& [key, value] : a->assoc)
            if (key == name)
                return value;
    } else if (auto o = v.object()) {
        return o->member(name);
    }
    return amf::Value();
}

// A picture that comes this long after the last one shown is late: the clock waits.
constexpr qint64 kVideoStallMs = 100;
constexpr qint64 kEarlyPictureMs = 2;
// Held output beyond this share of the bound counts as a full buffer.
constexpr qint64 kFullOutputBytes = DecodeThread::kMaxOutputBytes * 3 / 4;

} // namespace

QString stateWord(MediaPlayerState state)
{
    switch (state) {
    case MediaPlayerState::Uninitialized: return QStringLiteral("uninitialized");
    case MediaPlayerState::Loading: return QStringLiteral("loading");
    case MediaPlayerState::Ready: return QStringLiteral("ready");
    case MediaPlayerState::Playing: return QStringLiteral("playing");
    case MediaPlayerState::Paused: return QStringLiteral("paused");
    case MediaPlayerState::Buffering: return QStringLiteral("buffering");
    case MediaPlayerState::PlaybackError: return QStringLiteral("playbackError");
    }
    return {};
}

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent)
    , _timer(scheduler().createTimer([this] { tick(); }))
{
}

MediaPlayer::~MediaPlayer()
{
    // The thread posts to this object: it ends before the object does.
    _thread.reset();
    _feed.reset();
    _timer.reset();
}

void MediaPlayer::setAudioOutput(std::unique_ptr<AudioOutput> output)
{
    if (_audio)
        _audio->stop();
    _audio = std::move(output);
    if (_audio)
        _audio->setVolume(_muted ? 0 : _volume);
    _audioStarted = false;
}

void MediaPlayer::setState(MediaPlayerState state)
{
    if (state == _state)
        return;
    const bool wasBuffering = _state == MediaPlayerState::Buffering;
    _state = state;
    planTick();
    emit stateChanged(state);
    if (wasBuffering != (state == MediaPlayerState::Buffering))
        emit bufferingChanged(!wasBuffering);
}

void MediaPlayer::setCanPlay(bool on)
{
    if (on != _canPlay) {
        _canPlay = on;
        emit canPlayChanged(on);
    }
}

void MediaPlayer::setCanSeek(bool on)
{
    if (on != _canSeek) {
        _canSeek = on;
        emit canSeekChanged(on);
    }
}

void MediaPlayer::setDurationMs(qint64 ms)
{
    ms = std::max<qint64>(0, ms);
    if (ms != _durationMs) {
        _durationMs = ms;
        emit durationChanged(duration());
    }
}

void MediaPlayer::setBufferTime(double seconds)
{
    _bufferTimeMs = std::isfinite(seconds) ? qBound(qint64(0), qint64(seconds * 1000), qint64(60'000)) : 0;
}

void MediaPlayer::setVolume(double volume)
{
    _volume = std::isfinite(volume) ? qBound(0.0, volume, 1.0) : 1.0;
    if (_audio)
        _audio->setVolume(_muted ? 0 : _volume);
}

void MediaPlayer::setMuted(bool muted)
{
    _muted = muted;
    if (_audio)
        _audio->setVolume(_muted ? 0 : _volume);
}

void MediaPlayer::close()
{
    _thread.reset();
    _quiet = false;
    _feed.reset();
    _timer->stop();
    if (_audio)
        _audio->stop();
    _audioStarted = false;
    _video.clear();
    _sound.clear();
    _soundOffset = 0;
    _heldBytes = 0;
    _data.clear();
    _currentFrame = QImage();
    _shownAt.clear();
    _tags = false;
    _live = false;
    _wantPlay = false;
    _ended = false;
    _completed = false;
    _hasAudio = false;
    _hasVideo = false;
    _latestMs = -1;
    _inputFull = false;
    _seekTargetMs = -1;
    _bytesLoaded = 0;
    _bytesTotal = 0;
    _error.clear();
    _refused = false;
    _clockRunning = false;
    _clockStarted = false;
    _audioClock = false;
    _positionMs = 0;
    _lastShownPts = -1;
    _videoSize = QSize();
    setCanPlay(false);
    setCanSeek(false);
    setDurationMs(0);
    setState(MediaPlayerState::Uninitialized);
}

void MediaPlayer::showPicture(const QImage& picture)
{
    startSession();
    _currentFrame = picture;
    if (_currentFrame.size() != _videoSize) {
        _videoSize = _currentFrame.size();
        emit mediaSizeChanged(_videoSize);
    }
    emit videoFrame(_currentFrame, 0);
    setState(MediaPlayerState::Ready);
}

void MediaPlayer::startSession()
{
    close();
    emit opened();
    setState(MediaPlayerState::Loading);
}

std::function<void()> MediaPlayer::notifier()
{
    return [this] { QMetaObject::invokeMethod(this, [this] { onNews(); }, Qt::QueuedConnection); };
}

void MediaPlayer::openTags(bool live)
{
    startSession();
    _tags = true;
    _live = live;
    _thread = std::make_unique<DecodeThread>(notifier());
    // Ready on the next tick, so that the caller sees no event from inside this call.
}

void MediaPlayer::openAddress(const QUrl& address)
{
    startSession();
    if (!isHttpAddress(address)) {
        fail(QStringLiteral("unsupported address"), QStringLiteral("NetStream.Play.StreamNotFound"));
        return;
    }
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();
    _feed = std::make_unique<HttpFeed>(*_network);
    if (_silenceBoundMs >= 0)
        _feed->setSilenceBound(_silenceBoundMs);
    connect(_feed.get(), &HttpFeed::transferBroken, this, &MediaPlayer::transferBreaks);
    _thread = std::make_unique<DecodeThread>(address.toString(QUrl::FullyEncoded), _feed->core(), notifier());
}

bool MediaPlayer::transferBroken() const
{
    return _feed && _state != MediaPlayerState::PlaybackError && _feed->broken();
}

int MediaPlayer::brokenTransferSilenceMs() const
{
    return transferBroken() ? _feed->brokenSilenceMs() : 0;
}

qint64 MediaPlayer::bytesReceived() const
{
    return _feed ? _feed->bytesReceived() : 0;
}

void MediaPlayer::resumeTransfer(int silenceBoundMs)
{
    if (_feed && _state != MediaPlayerState::PlaybackError)
        _feed->resume(silenceBoundMs);
}

bool MediaPlayer::pushTag(const FlvTag& tag)
{
    if (!_thread || !_tags)
        return false;
    if (tag.type == FlvTag::Script) {
        handleScript(tag);
    } else if (auto p = packetFromTag(tag)) {
        // Whether there is sound or video is learnt from what decodes, so
        // that a track without a decoder does not hold playback.
        const qint64 pts = p->ptsMs;
        if (!_thread->push(std::move(*p))) {
            _inputFull = true;
            return false;
        }
        _latestMs = std::max(_latestMs, pts);
    }
    return true;
}

void MediaPlayer::endTags()
{
    if (_thread && _tags)
        _thread->endOfInput();
}

void MediaPlayer::addBytesLoaded(qint64 bytes)
{
    if (bytes <= 0)
        return;
    _bytesLoaded += bytes;
    emit bytesLoadedChanged(_bytesLoaded);
}

void MediaPlayer::setBytesTotal(qint64 bytes)
{
    _bytesTotal = std::max<qint64>(0, bytes);
}

void MediaPlayer::handleScript(const FlvTag& tag)
{
    auto data = parseScriptData(tag.payload);
    if (!data)
        return;
    if (data->name == u"onMetaData") {
        const amf::Value d = member(data->value, QStringLiteral("duration"));
        if (d.isNumber() && std::isfinite(d.toDouble()) && d.toDouble() > 0)
            setDurationMs(qint64(d.toDouble() * 1000));
        emit dataMessage(data->name, data->value);
        return;
    }
    _data.push_back({std::move(*data), qint64(tag.timestamp)});
}

void MediaPlayer::fail(const QString& message, const QString& code)
{
    // Nothing more is asked of the network for media that failed.
    if (_feed)
        _feed->stop();
    _error = message;
    _wantPlay = false;
    if (_clockRunning)
        freezeClock();
    _timer->stop();
    setState(MediaPlayerState::PlaybackError);
    emit mediaError(message);
    emit netStatus(code, QStringLiteral("error"));
}

void MediaPlayer::reportSourceError(const QString& message, const QString& code)
{
    if (_state != MediaPlayerState::PlaybackError)
        fail(message, code);
}

void MediaPlayer::setKnownDuration(double seconds)
{
    if (_tags && std::isfinite(seconds) && seconds > 0)
        setDurationMs(qint64(seconds * 1000));
}

void MediaPlayer::setLive(bool live)
{
    if (!_tags)
        return;
    _live = live;
    if (live)
        setCanSeek(false);
}

void MediaPlayer::setSeekable(bool on)
{
    if (_tags)
        setCanSeek(on);
}

void MediaPlayer::becomeReady()
{
    setCanPlay(true);
    setState(MediaPlayerState::Ready);
    if (_autoPlay)
        play();
}

void MediaPlayer::onNews()
{
    if (takeNews())
        tickTaken();
}

bool MediaPlayer::takeNews()
{
    if (!_thread || _state == MediaPlayerState::PlaybackError)
        return false;
    DecodeThread::News n = _thread->take();
    if (!n.error.isEmpty()) {
        _refused = n.refused;
        fail(n.error, QStringLiteral("NetStream.Play.StreamNotFound"));
        return false;
    }
    if (!_tags) {
        _latestMs = n.latestMs;
        if (n.bytesRead > _bytesLoaded)
            addBytesLoaded(n.bytesRead - _bytesLoaded);
    }
    for (VideoFrame& f : n.video) {
        const qint64 c = DecodeThread::cost(f);
        if (_seekTargetMs >= 0 && f.ptsMs < _seekTargetMs) {
            _thread->release(c);
            continue;
        }
        _heldBytes += c;
        _hasVideo = true;
        _video.push_back(std::move(f));
    }
    for (AudioChunk& a : n.audio) {
        const qint64 c = DecodeThread::cost(a);
        _hasAudio = true;
        if (_seekTargetMs >= 0 && a.ptsMs + a.durationMs() <= _seekTargetMs) {
            _thread->release(c);
            continue;
        }
        _heldBytes += c;
        _sound.push_back(std::move(a));
    }
    if (n.ended)
        _ended = true;
    if (n.inputRoom) {
        _inputFull = false;
        emit inputRoom();
    }
    if (!_tags && n.opened && _state == MediaPlayerState::Loading) {
        setDurationMs(n.durationMs);
        // Able to play before it says it can seek: a seek made on hearing it is taken.
        setCanPlay(true);
        setCanSeek(n.seekable);
        becomeReady();
    }
    return _thread && _state != MediaPlayerState::PlaybackError;
}

void MediaPlayer::releaseOutput(qint64 bytes)
{
    _heldBytes = std::max<qint64>(0, _heldBytes - bytes);
    if (_thread)
        _thread->release(bytes);
}

void MediaPlayer::play()
{
    if (!_thread || !_canPlay)
        return;
    if (_state == MediaPlayerState::Playing || _state == MediaPlayerState::Buffering)
        return;
    const bool unpause = _state == MediaPlayerState::Paused;
    if (_completed)
        seek(0);
    _wantPlay = true;
    setState(MediaPlayerState::Buffering);
    emit netStatus(unpause ? QStringLiteral("NetStream.Unpause.Notify") : QStringLiteral("NetStream.Play.Start"),
                   QStringLiteral("status"));
    tick();
}

void MediaPlayer::pause()
{
    if (_state != MediaPlayerState::Playing && _state != MediaPlayerState::Buffering)
        return;
    if (_clockRunning)
        freezeClock();
    _wantPlay = false;
    setState(MediaPlayerState::Paused);
    emit netStatus(QStringLiteral("NetStream.Pause.Notify"), QStringLiteral("status"));
}

void MediaPlayer::stop()
{
    if (!_thread || !_canPlay)
        return;
    pause();
    seek(0);
    setState(MediaPlayerState::Ready);
}

void MediaPlayer::seek(double seconds)
{
    if (!_thread || !_canPlay || _live || (!_tags && !_canSeek))
        return;
    qint64 ms = std::isfinite(seconds) ? qint64(std::max(0.0, seconds) * 1000) : 0;
    if (_durationMs > 0)
        ms = std::min(ms, _durationMs);
    // The thread forgets its output, so nothing held is given back.
    _thread->seek(ms);
    _video.clear();
    _sound.clear();
    _soundOffset = 0;
    _heldBytes = 0;
    _data.clear();
    _ended = false;
    _completed = false;
    _latestMs = -1;
    _inputFull = false;
    _seekTargetMs = ms;
    if (_clockRunning)
        freezeClock();
    if (_audio)
        _audio->stop();
    _audioStarted = false;
    _clockStarted = true;
    _positionMs = ms;
    _lastShownPts = -1;
    emit currentTimeChanged(currentTime());
    emit netStatus(QStringLiteral("NetStream.Seek.Notify"), QStringLiteral("status"));
    if (_tags)
        emit seekRequested(ms);
    if (_wantPlay)
        setState(MediaPlayerState::Buffering);
}

qint64 MediaPlayer::earliestMs() const
{
    qint64 t = -1;
    if (!_video.empty())
        t = _video.front().ptsMs;
    if (!_sound.empty() && (t < 0 || _sound.front().ptsMs < t))
        t = _sound.front().ptsMs;
    return t < 0 ? 0 : t;
}

qint64 MediaPlayer::aheadMs() const
{
    if (_ended)
        return std::numeric_limits<qint64>::max();
    const qint64 from = _clockStarted ? _positionMs : earliestMs();
    // The track that has the least decoded ahead decides.
    qint64 ahead = std::numeric_limits<qint64>::max();
    if (_hasAudio) {
        qint64 end = from;
        if (!_sound.empty())
            end = _sound.back().ptsMs + _sound.back().durationMs();
        else if (_audioStarted)
            end = _audioBaseMs + _audio->writtenUs() / 1000;
        ahead = end - from;
    }
    if (_hasVideo)
        ahead = std::min(ahead, _video.empty() ? 0 : _video.back().ptsMs - from);
    return ahead == std::numeric_limits<qint64>::max() ? 0 : std::max<qint64>(0, ahead);
}

double MediaPlayer::decodedAhead() const
{
    const qint64 ms = aheadMs();
    return ms == std::numeric_limits<qint64>::max() ? std::numeric_limits<double>::infinity() : double(ms) / 1000.0;
}

bool MediaPlayer::bufferFull() const
{
    if (_ended)
        return true;
    const bool decoded = _heldBytes >= kFullOutputBytes || aheadMs() >= kMinBufferMs;
    // Pushed media waits compressed in the thread's input, so the buffer
    // time is counted there; a reader reads no further ahead than it
    // decodes, so a full output is as far as it goes.
    if (_tags)
        return decoded && (_inputFull || _latestMs - (_clockStarted ? _positionMs : earliestMs()) >= _bufferTimeMs);
    return _heldBytes >= kFullOutputBytes || aheadMs() >= std::max(_bufferTimeMs, kMinBufferMs);
}

bool MediaPlayer::isDecoding() const
{
    return _thread && _thread->busy();
}

double MediaPlayer::bufferLength() const
{
    if (_latestMs < 0)
        return 0;
    return double(std::max<qint64>(0, _latestMs - _positionMs)) / 1000.0;
}

double MediaPlayer::currentFps() const
{
    const qint64 now = scheduler().currentTimeMs();
    return double(std::count_if(_shownAt.begin(), _shownAt.end(), [&](qint64 t) { return t > now - 1000; }));
}

void MediaPlayer::startClock()
{
    if (!_clockStarted) {
        _positionMs = earliestMs();
        _clockStarted = true;
    }
    _audioClock = _audioStarted || !_sound.empty();
    if (_audioClock) {
        if (!_audio)
            setAudioOutput(createAudioOutput());
        if (!_audioStarted) {
            while (_sound.size() > 1 && _sound.front().ptsMs + _sound.front().durationMs() <= _positionMs) {
                releaseOutput(DecodeThread::cost(_sound.front()));
                _sound.pop_front();
            }
            const AudioChunk& first = _sound.front();
            _audio->start(first.sampleRate, first.channels);
            _audioBaseMs = std::max(first.ptsMs, _positionMs);
            _positionMs = _audioBaseMs;
            _audioStarted = true;
        } else {
            _audio->resume();
        }
    } else {
        _clockBaseMs = _positionMs;
        _anchorMs = scheduler().currentTimeMs();
    }
    _clockRunning = true;
}

void MediaPlayer::freezeClock()
{
    _positionMs = clockMs();
    if (_audioClock && _audio)
        _audio->suspend();
    _clockRunning = false;
}

qint64 MediaPlayer::clockMs()
{
    if (!_clockRunning)
        return _positionMs;
    if (_audioClock)
        return std::max(_positionMs, _audioBaseMs + _audio->playedUs() / 1000);
    return _clockBaseMs + (scheduler().currentTimeMs() - _anchorMs);
}

void MediaPlayer::feedAudio()
{
    if (!_audioClock || !_audio)
        return;
    while (!_sound.empty()) {
        AudioChunk& c = _sound.front();
        const qint64 free = _audio->bytesFree();
        if (free <= 0)
            break;
        const qint64 left = c.pcm.size() - _soundOffset;
        const qint64 n = _audio->write(c.pcm.constData() + _soundOffset, std::min(free, left));
        if (n <= 0)
            break;
        AudioChunk written{c.pcm.mid(_soundOffset, n), c.sampleRate, c.channels,
                           c.ptsMs + (_soundOffset / (2 * c.channels)) * 1000 / c.sampleRate};
        _soundOffset += n;
        emit audioWritten(written);
        if (_soundOffset < c.pcm.size())
            break;
        const qint64 cost = DecodeThread::cost(c);
        _sound.pop_front();
        _soundOffset = 0;
        releaseOutput(cost);
    }
}

void MediaPlayer::present(qint64 nowMs)
{
    std::optional<VideoFrame> due;
    // The tick's timer may fire a little early (coarse timers keep 5 % of
    // their interval): a picture that close to its time is shown now rather
    // than on an extra wake-up a few milliseconds later.
    while (!_video.empty() && _video.front().ptsMs <= nowMs + kEarlyPictureMs) {
        if (due)
            releaseOutput(DecodeThread::cost(*due));
        due = std::move(_video.front());
        _video.pop_front();
    }
    if (!due)
        return;
    const qint64 now = scheduler().currentTimeMs();
    _shownAt.push_back(now);
    while (!_shownAt.empty() && _shownAt.front() <= now - 1000)
        _shownAt.pop_front();
    _currentFrame = due->image;
    _lastShownPts = due->ptsMs;
    releaseOutput(DecodeThread::cost(*due));
    if (_currentFrame.size() != _videoSize) {
        _videoSize = _currentFrame.size();
        emit mediaSizeChanged(_videoSize);
    }
    emit videoFrame(_currentFrame, _lastShownPts);
}

void MediaPlayer::deliverData(qint64 nowMs)
{
    // A listener may seek or close: take each message off before telling it.
    while (!_data.empty() && _data.front().timeMs <= nowMs) {
        TimedData d = std::move(_data.front());
        _data.pop_front();
        emit dataMessage(d.data.name, d.data.value);
        if (!_clockRunning)
            return;
    }
}

bool MediaPlayer::starved(qint64 nowMs)
{
    if (_ended)
        return false;
    if (_audioClock && _sound.empty() && _audio->playedUs() >= _audio->writtenUs())
        return true;
    // A late picture holds the clock too, so that sound and pictures stay together.
    return _hasVideo && _video.empty() && nowMs > std::max(_lastShownPts, _clockBaseMs) + kVideoStallMs;
}

bool MediaPlayer::drained()
{
    return _ended && _video.empty() && _sound.empty() && _data.empty()
        && (!_audioClock || _audio->playedUs() >= _audio->writtenUs());
}

void MediaPlayer::planTick()
{
    planQuiet();
    // Presentation runs only while there is something to wait for or show.
    if (_state == MediaPlayerState::Loading || _state == MediaPlayerState::Buffering) {
        if (_tickMs != 0 || !_timer->isActive()) {
            _tickMs = 0;
            _timer->start(kTickMs, true);
        }
        return;
    }
    if (_state != MediaPlayerState::Playing) {
        _timer->stop();
        return;
    }
    const qint64 now = clockMs();
    qint64 due = now + kMaxPlayTickMs;
    if (!_video.empty())
        due = std::min(due, _video.front().ptsMs);
    else if (_hasVideo && !_ended)
        due = std::min(due, std::max(_lastShownPts, _clockBaseMs) + kVideoStallMs + 1);
    if (!_data.empty())
        due = std::min(due, _data.front().timeMs);
    // The end comes when the last sound written has played.
    if (_ended && _audioClock && _sound.empty())
        due = std::min(due, _audioBaseMs + _audio->writtenUs() / 1000);
    const int delay = int(std::clamp<qint64>(due - now, kMinPlayTickMs, kMaxPlayTickMs));
    // Restarting a timer costs more than letting an earlier one run.
    if (_timer->isActive() && _tickMs > 0 && _tickMs <= delay)
        return;
    _tickMs = delay;
    _timer->start(delay, false);
}

void MediaPlayer::tick()
{
    if (_quiet && !takeNews())
        return;
    tickTaken();
}

void MediaPlayer::tickTaken()
{
    // The single-shot wake-up has run; the repeating tick keeps running.
    if (_tickMs > 0 && !_timer->isActive())
        _tickMs = 0;
    step();
    planTick();
}

void MediaPlayer::planQuiet()
{
    // Each notification wakes this thread between ticks that come anyway;
    // with enough ahead, taking the output on those ticks loses nothing.
    const bool quiet = _thread && _state == MediaPlayerState::Playing
        && aheadMs() >= (_quiet ? kStayQuietAheadMs : kQuietAheadMs);
    if (quiet != _quiet) {
        _quiet = quiet;
        if (_thread)
            _thread->setQuiet(quiet);
    }
}

void MediaPlayer::step()
{
    if (_state == MediaPlayerState::Loading && _tags && _thread)
        becomeReady();
    if (_wantPlay && _state == MediaPlayerState::Buffering && bufferFull()) {
        startClock();
        setState(MediaPlayerState::Playing);
        emit netStatus(QStringLiteral("NetStream.Buffer.Full"), QStringLiteral("status"));
    }
    if (_state != MediaPlayerState::Playing)
        return;
    // The sound ended before the pictures: the scheduler keeps time from here.
    if (_audioClock && _ended && _sound.empty() && _audio->playedUs() >= _audio->writtenUs()
        && !_video.empty()) {
        freezeClock();
        _audio->stop();
        _audioStarted = false;
        _hasAudio = false;
        startClock();
    }
    // Sound that shows up after the clock started on the scheduler takes over the clock.
    if (!_audioClock && !_sound.empty()) {
        freezeClock();
        startClock();
    }
    feedAudio();
    const qint64 now = clockMs();
    present(now);
    if (now != _positionMs) {
        _positionMs = now;
        emit currentTimeChanged(currentTime());
    }
    deliverData(now);
    if (_state != MediaPlayerState::Playing)
        return;
    if (drained()) {
        freezeClock();
        _wantPlay = false;
        _completed = true;
        setState(MediaPlayerState::Ready);
        emit netStatus(QStringLiteral("NetStream.Play.Stop"), QStringLiteral("status"));
        emit complete();
    } else if (starved(now)) {
        freezeClock();
        setState(MediaPlayerState::Buffering);
        emit netStatus(QStringLiteral("NetStream.Buffer.Empty"), QStringLiteral("status"));
    }
}

} // namespace vx::platform::media
