/*
 * Turns the native side's code and level reports into playback flags and events, and infers
 * buffering from a playback time that stands still. Reports enter through updateData(), which
 * stores times and durations and hands state words to onState(); a timer tick then compares the
 * stored time with the one it saw last. Commands reach the native side first and change the flags
 * here afterwards. Time and seek events go out on this object, while state, buffering and status
 * words go out on the player.
 */
#include "player/hls/HLSMediaPlayer.h"

#include "platform/logging/Log.h"
#include "platform/runtime/Scheduler.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/hls/HLSEvents.h"
#include "player/hls/HLSPlayer.h"
#include "player/hls/HLSPlayerExtension.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace vx::player {

namespace fw = MediaFrameworkEvents;

namespace {

// A cue point's parameters as the native side writes them in JSON.
platform::amf::Value fromJson(const QJsonValue& v)
{
    // Arrays, nulls and missing members reach the default and become a default-constructed value;
    // nested objects recurse.
    switch (v.type()) {
    case QJsonValue::Bool: return v.toBool();
    case QJsonValue::Double: return v.toDouble();
    case QJsonValue::String: return v.toString();
    case QJsonValue::Object: {
        auto o = std::make_shared<platform::amf::Object>();
        o->dynamic = true;
        const QJsonObject json = v.toObject();
        for (auto it = json.begin(); it != json.end(); ++it)
            o->setMember(it.key(), fromJson(it.value()));
        return platform::amf::Value(o);
    }
    default: return platform::amf::Value();
    }
}

} // namespace

QString HLSMediaPlayer::nativeLog;

HLSMediaPlayer::HLSMediaPlayer(HLSPlayer& player)
    : EventDispatcher(this)
    , _player(player)
    , _updater(platform::runtime::scheduler().createTimer([this] { onProgressTick(); }))
{
    _updater->start(UPDATE_INTERVAL_MS, true);
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
HLSMediaPlayer::~HLSMediaPlayer() = default;

void HLSMediaPlayer::appendNativeLog(const QString& line)
{
    // With 65600 characters against the limit of 65536, the search below starts at index 64; if
    // the next line break is at 90, the first 90 characters go and 65510 stay.
    nativeLog += QLatin1Char('\n') + line.left(platform::logging::Log::MAX_MESSAGE_CHARS);
    // The oldest whole lines go, so that the log still starts at a line break.
    if (nativeLog.size() > MAX_NATIVE_LOG_CHARS)
        nativeLog.remove(0, nativeLog.indexOf(QLatin1Char('\n'), nativeLog.size() - MAX_NATIVE_LOG_CHARS));
}

bool HLSMediaPlayer::progressWatchRunning() const
{
    return _updater->isActive();
}

void HLSMediaPlayer::dispatchTimeChange()
{
    platform::ui::Event e(QString::fromLatin1(fw::CURRENT_TIME_CHANGE), false, _currentTime);
    dispatchEvent(e);
}

void HLSMediaPlayer::setBuffering(bool on)
{
    _buffering = on;
    // Buffering counts as paused, so playing() is false while it lasts. Switching it off clears
    // the pause too, which is why pause() and stop() set _paused again after calling here.
    _paused = on;
    _player.passBuffering(on);
    if (on)
        _player.passState(QStringLiteral("buffering"));
    else if (playing())
        _player.passState(QStringLiteral("playing"));
}

void HLSMediaPlayer::play()
{
    _player.context()->play();
    _paused = false;
    _stopped = false;
    _updater->start(UPDATE_INTERVAL_MS, true);
    dispatchTimeChange();
}

void HLSMediaPlayer::pause()
{
    _player.context()->pause();
    setBuffering(false);
    _paused = true;
    _updater->stop();
    dispatchTimeChange();
    platform::ui::Event e(QString::fromLatin1(PAUSED_EVENT), false);
    dispatchEvent(e);
}

void HLSMediaPlayer::stop()
{
    _player.context()->stop();
    _updater->stop();
    setBuffering(false);
    _paused = true;
    _stopped = true;
    IOSMediaEvent e(QString::fromLatin1(IOSMediaEvent::STOP));
    dispatchEvent(e);
    _loop = false;
}

void HLSMediaPlayer::seek(double position)
{
    _player.seekTo(position);
    // Completion is reported right after the request, without waiting for the native side. The
    // play() below means that seeking while paused resumes playback, and its time event still
    // carries the old time until a new report arrives.
    _player.passStatus(QStringLiteral("NetStream.Seek.Complete"), QStringLiteral("Seek Complete ") + QString::number(position),
                       QStringLiteral("status"));
    play();
    IOSMediaEvent e(QString::fromLatin1(IOSMediaEvent::SEEK), position);
    dispatchEvent(e);
}

void HLSMediaPlayer::refresh()
{
    _player.refresh();
}

void HLSMediaPlayer::onProgressTick()
{
    // Not a number never equals itself: nothing counts before the first time report.
    if (_currentTime == _lastupdatedTime) {
        // If the time stays at 12.0, the tick that first sees it sets the count to 0 and the next
        // six raise it to 6, which passes BUFFERING_TICKS: buffering starts about 600 ms later.
        ++_advanceVerifierIdx;
    } else {
        if (_buffering)
            setBuffering(false);
        _advanceVerifierIdx = 0;
    }
    if (_advanceVerifierIdx > BUFFERING_TICKS) {
        // setBuffering() dispatches on each call, so it is called only when the flag has to
        // change.
        if (!_buffering)
            setBuffering(true);
    } else if (_buffering) {
        setBuffering(false);
    }
    if (_advanceVerifierIdx > RECONNECT_TICKS && _player.isLive()) {
        // Starting from zero gives the reopened address another 151 still ticks, about 15 seconds,
        // before the next attempt.
        _advanceVerifierIdx = 0;
        _player.reconnect();
    }
    _lastupdatedTime = _currentTime;
    dispatchTimeChange();
}

void HLSMediaPlayer::endOfMedia()
{
    _player.passComplete();
    _player.passState(QStringLiteral("ready"));
    // Rewinding the stored time also keeps one ending from counting twice: with a trim of 0, a
    // COMPLETE that follows fails the test for a time above 1 in onState().
    _currentTime = _trim;
    _player.context()->seekTo(_trim);
    pause();
    // pause() has stopped the timer, so this tick is run by hand to record and announce the
    // rewound time.
    onProgressTick();
    if (_loop)
        play();
}

void HLSMediaPlayer::onState(const QString& state)
{
    if (state == QLatin1String(HLSEvents::PAUSED)) {
        _paused = true;
        _player.passState(QStringLiteral("paused"));
    }
    if (state == QLatin1String(HLSEvents::PLAYING)) {
        platform::ui::Event e(QString::fromLatin1(PLAYING_EVENT), true);
        dispatchEvent(e);
        _player.passState(QStringLiteral("playing"));
        _paused = false;
        _stopped = false;
        play();
    }
    // COMPLETE counts only near the end of a recording: with a duration of 100, a time of 96 is
    // accepted and 90 is ignored.
    if (state == QLatin1String(HLSEvents::COMPLETE) && !_player.isLive() && _mediaDuration > 0 && _currentTime > 1
        && _mediaDuration - _currentTime < 5)
        endOfMedia();
    if (state == QLatin1String(HLSEvents::EXITED)) {
        _player.passState(QStringLiteral("uninitialized"));
        _player.passStatus(QStringLiteral("NetConnection.Connect.Closed"), {}, QStringLiteral("status"));
    }
    if (state == QLatin1String(HLSEvents::PLAYBACK_ERROR)) {
        _player.passState(QStringLiteral("playbackError"));
        _player.passError();
    }
}

void HLSMediaPlayer::updateData(const QString& code, const QString& level)
{
    if (code == QLatin1String(HLSEvents::CUE_POINT_EVENT)) {
        const QJsonObject o = QJsonDocument::fromJson(level.toUtf8()).object();
        CuePoint c;
        c.type = QStringLiteral("event");
        // Going through QVariant accepts the time as a number or as numeric text, so "12.5" gives
        // 12.5; a missing time gives 0.
        c.time = o.value(QStringLiteral("time")).toVariant().toDouble();
        c.name = o.value(QStringLiteral("name")).toString();
        c.parameters = fromJson(o.value(QStringLiteral("parameters")));
        _player.passCuePoint(c);
    } else if (code == QLatin1String(HLSEvents::TIME_CHANGED_EVENT)) {
        _currentTime = level.toDouble();
        // The time is only stored here and the tick announces it. The test on the duration keeps a
        // time of 0 from ending playback before a duration is known.
        if (_currentTime == _mediaDuration && _mediaDuration > 0)
            endOfMedia();
    } else if (code == QLatin1String(HLSEvents::DURATION_UPDATED_EVENT)) {
        _mediaDuration = level.toDouble();
        platform::ui::Event e(QString::fromLatin1(fw::CAN_SEEK_CHANGE), false, true);
        dispatchEvent(e);
    } else if (code == QLatin1String(HLSEvents::STATE_CHANGED_EVENT)) {
        _currentState = level;
        onState(level);
    } else if (code == QLatin1String(HLSEvents::LOAD_STATE_CHANGED_EVENT)) {
        if (level == QLatin1String(HLSEvents::PLAYABLE) || level == QLatin1String(HLSEvents::PLAYING))
            _player.passPlayable();
        _player.info(QStringLiteral("LoadState: ") + level);
    } else if (code == QLatin1String(HLSEvents::INFO_EVENT)) {
        appendNativeLog(level);
        _player.info(QStringLiteral("INFO_EVENT: ") + level);
    } else if (code == QLatin1String(HLSEvents::MEDIA_HEIGHT_CHANGED)) {
        mediaHeight = level.toDouble();
        platform::ui::Event e(QString::fromLatin1(fw::SWITCHING_CHANGE), false, mediaHeight);
        dispatchEvent(e);
    }
}

} // namespace vx::player
