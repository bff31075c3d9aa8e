/*
 * Joins the native bridge, the media player and the cue points manager into one component, and
 * keeps the native view aligned with that component. Bridge reports arrive in onStatus() and go to
 * the media player, which calls back into the pass methods to dispatch events here. Playback
 * commands take the opposite way, through the media player to the bridge. Separately, a timer
 * recomputes the view's rectangle and the holes for popups, and _hideVideo decides whether that
 * result is applied.
 */
#include "player/hls/HLSPlayer.h"

#include "platform/rtmp/NetConnection.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/PopupManager.h"
#include "player/Events/MediaFrameworkEvents.h"
#include "player/Events/VideoEvents.h"
#include "player/hls/HLSEvents.h"
#include "player/hls/HLSMediaPlayer.h"
#include "player/hls/HLSPlayerExtension.h"
#include "player/hls/IOSCuePointsManager.h"

#include <cmath>

namespace vx::player {

namespace fw = MediaFrameworkEvents;

// While a player lives, later calls return it and ignore their arguments. QPointer turns null when
// the player is destroyed, so the next call then builds a new one.
HLSPlayer* HLSPlayer::getInstance(QWidget* application, bool retina, bool noPopupCorrection,
                                  platform::media::NativeUnits units, HLSPlayerExtension* bridge)
{
    static QPointer<HLSPlayer> one;
    if (!one)
        one = new HLSPlayer(Key{}, application, retina, noPopupCorrection, units, bridge);
    return one;
}

HLSPlayer::HLSPlayer(Key, QWidget* application, bool retina, bool noPopupCorrection, platform::media::NativeUnits units,
                     HLSPlayerExtension* bridge)
    : Component(application)
    , popupHeightCorrectionFactor(noPopupCorrection ? 0 : 2)
    , _application(application)
    , _units(units)
    , _context(bridge ? bridge : HLSPlayerExtension::instance(application))
    , _tmr(platform::runtime::scheduler().createTimer([this] { onMaskTick(); }))
    , _logger(platform::logging::Log::getLogger(QString::fromLatin1(LOGGER_NAME)))
    , _isRetina(retina)
{
    resize(_videoWidth, _videoHeight);
    // Made before the cue points manager, which takes a reference to it, and before the status
    // connection, whose handler dereferences it.
    _mediaPlayer = std::make_unique<HLSMediaPlayer>(*this);
    _cuePointsManager = std::make_unique<IOSCuePointsManager>(*_mediaPlayer, *this);
    if (_context)
        connect(_context, &HLSPlayerExtension::status, this, &HLSPlayer::onStatus);
    // An application that is a plain widget gets no listeners, so there the view is shown and
    // hidden through setVideoVisible() alone.
    if (auto* app = qobject_cast<platform::ui::Component*>(application)) {
        app->addEventListener(QString::fromLatin1(SHOW_VIDEO), this, [this](platform::ui::Event&) { setVideoVisible(true); });
        app->addEventListener(QString::fromLatin1(HIDE_VIDEO), this, [this](platform::ui::Event&) { setVideoVisible(false); });
    }
    _tmr->start(MASK_INTERVAL_MS, true);
    info(QStringLiteral("HLS Player started!"));
}

HLSPlayer::~HLSPlayer()
{
    // The timer's callback uses this object, so it goes before the parts below are taken down.
    _tmr.reset();
    // The cue points manager listens to the media player: the media player goes first.
    _mediaPlayer.reset();
    _cuePointsManager.reset();
}

void HLSPlayer::info(const QString& text) const
{
    _logger.info(QStringLiteral("\n____________________________________________\n"));
    _logger.info(text);
}

void HLSPlayer::raise(const char* type)
{
    VideoEvents e(QString::fromLatin1(type));
    dispatchEvent(e);
}

void HLSPlayer::passState(const QString& word)
{
    platform::ui::Event e(QString::fromLatin1(fw::MEDIA_PLAYER_STATE_CHANGE), false, word);
    dispatchEvent(e);
}

void HLSPlayer::passBuffering(bool on)
{
    platform::ui::Event e(QString::fromLatin1(fw::BUFFERING_CHANGE), false, on);
    dispatchEvent(e);
}

void HLSPlayer::passStatus(const QString& code, const QString& description, const QString& level)
{
    // make() takes the level first, unlike this method, which takes it last.
    platform::ui::Event e(QString::fromLatin1(fw::NET_STATUS), false,
                          platform::rtmp::NetStatusEvent::make(level, code, description));
    dispatchEvent(e);
}

void HLSPlayer::passComplete()
{
    platform::ui::Event e(QString::fromLatin1(fw::COMPLETE));
    dispatchEvent(e);
}

void HLSPlayer::passError()
{
    platform::ui::Event e(QString::fromLatin1(fw::MEDIA_ERROR), false, QString());
    dispatchEvent(e);
}

void HLSPlayer::passCuePoint(const CuePoint& cuePoint)
{
    IOSCuePointEvent e(cuePoint);
    dispatchEvent(e);
}

void HLSPlayer::passPlayable()
{
    platform::ui::Event e(QString::fromLatin1(PLAYABLE));
    dispatchEvent(e);
}

// Kept in two places: playURL() hands this copy to the bridge at the next start, and the media
// player rewinds to its own at the end of media.
void HLSPlayer::setTrim(double seconds)
{
    _trim = seconds;
    _mediaPlayer->setTrim(seconds);
}

void HLSPlayer::setIsLive(bool live)
{
    _isLive = live;
    _cuePointsManager->setIsLive(live);
}

// The address is stored first so that reconnect() can play it again. The three events follow at
// once and do not mean that the native side has opened the stream.
void HLSPlayer::setTargetUrl(const QString& url)
{
    pendingURL = url;
    playURL(url);
    raise(VideoEvents::MEDIA_PLAYER_STATE_CHANGE);
    raise(VideoEvents::MEDIA_PLAYER_READY);
    raise(VideoEvents::STREAM_CREATED);
}

void HLSPlayer::playURL(const QString& url)
{
    // Lets the next PLAYING report announce once more that seeking is possible.
    _canSeek = false;
    if (_context)
        _context->playURL(url, x(), y(), width(), height(), _trim);
    _mediaPlayer->play();
}

// Goes around setTargetUrl(), so listeners are not told again of a ready player or a created
// stream.
void HLSPlayer::reconnect()
{
    if (!pendingURL.isEmpty())
        playURL(pendingURL);
}

// Moves only the native side. seek() is the full command: it goes to the media player, which calls
// this, reports the seek and resumes playback; calling seek() from there would recurse.
void HLSPlayer::seekTo(double position)
{
    if (_context)
        _context->seekTo(position);
}

void HLSPlayer::refresh()
{
    if (_context)
        _context->refresh();
}

void HLSPlayer::destroyNetStream()
{
    if (_context)
        _context->destroyNetStream();
}

// Not a number until a time has been reported or set.
double HLSPlayer::currentTime() const { return _mediaPlayer->currentTime(); }
double HLSPlayer::duration() const { return _mediaPlayer->duration(); }
bool HLSPlayer::playing() const { return _mediaPlayer->playing(); }
bool HLSPlayer::loop() const { return _mediaPlayer->loop(); }
void HLSPlayer::setLoop(bool on) { _mediaPlayer->setLoop(on); }
void HLSPlayer::stop() { _mediaPlayer->stop(); }
void HLSPlayer::play() { _mediaPlayer->play(); }
void HLSPlayer::pause() { _mediaPlayer->pause(); }
void HLSPlayer::seek(double seconds) { _mediaPlayer->seek(seconds); }
void HLSPlayer::addCuePoints(const QList<CuePoint>& cuePoints) { _cuePointsManager->addCuepoints(cuePoints); }

// Only logs; the cue points that listeners receive are dispatched by passCuePoint().
void HLSPlayer::onCuePoint(const platform::amf::Value&)
{
    info(QStringLiteral("onCuePoint"));
}

void HLSPlayer::onBWDone()
{
    info(QStringLiteral("onBWDone"));
}

void HLSPlayer::onStatus(const QString& code, const QString& level)
{
    // Runs first, so listeners get the "playing" state before the seek event below.
    _mediaPlayer->updateData(code, level);
    if (code == QLatin1String(HLSEvents::STATE_CHANGED_EVENT) && level == QLatin1String(HLSEvents::PLAYING) && !_canSeek) {
        _canSeek = true;
        platform::ui::Event e(QString::fromLatin1(fw::CAN_SEEK_CHANGE), false, true);
        dispatchEvent(e);
    }
}

void HLSPlayer::setVideoVisible(bool visible)
{
    if (!visible) {
        resetMask();
        return;
    }
    _hideVideo = false;
    updateMask();
}

void HLSPlayer::resetMask()
{
    // Without the flag, the next mask tick would put the view back within about 10 ms. It also
    // starts out true, so no tick places the view until it is shown.
    _hideVideo = true;
    if (_context)
        _context->setRect(0, 0, 0, 0, {});
}

bool HLSPlayer::shouldBeIgnored(const QObject* popup)
{
    const auto* content = popup ? popup->property("content").value<QObject*>() : nullptr;
    const auto* player = content ? content->property("player").value<QObject*>() : nullptr;
    // The presence of the property counts, not its value: a player that has it set to false is
    // ignored too.
    return player && player->property("ignorePopupForIOS").isValid();
}

void HLSPlayer::updateMask(bool force)
{
    if (_hideVideo && !force)
        return;
    // Gives the place on the application even when the component sits inside nested widgets;
    // otherwise its position in its own parent is used.
    const QPoint origin = _application && _application->isAncestorOf(this) ? mapTo(_application, QPoint(0, 0)) : pos();
    const QRectF video(_units.coordinate(origin.x()), _units.coordinate(origin.y()), _units.size(width()),
                       _units.size(height()));
    QList<QRectF> overlaps;
    if (_application) {
        if (auto* manager = platform::ui::PopupManager::of(_application); manager->hasLayer()) {
            for (QWidget* popup : manager->popups()) {
                if (!qobject_cast<platform::ui::Component*>(popup) || shouldBeIgnored(popup))
                    continue;
                const QRect g = popup->geometry();
                const QRectF r(_units.coordinate(g.x() * _units.factor), _units.coordinate(g.y() * _units.factor),
                               _units.size(g.width()), _units.size(g.height() - popupHeightCorrectionFactor));
                // Clipped to the video but still in the application's coordinates, not relative to
                // the video's corner. A popup that merely touches the edge gives an empty overlap
                // and no hole.
                const QRectF overlap = r.intersected(video);
                if (!overlap.isEmpty())
                    overlaps.append(overlap);
            }
        }
    }
    auto rounded = [](const QRectF& r) {
        return QRect(int(std::lround(r.x())), int(std::lround(r.y())), int(std::lround(r.width())), int(std::lround(r.height())));
    };
    QList<QRect> holes;
    for (const QRectF& o : overlaps)
        holes.append(rounded(o));
    // An area shared by two overlaps is added as a hole of its own. Overlaps of 100 by 100 at
    // (0,0) and (50,50) give those two holes and a third of 50 by 50 at (50,50). Three overlaps
    // that all cross give six holes.
    for (qsizetype i = 0; i < overlaps.size(); ++i)
        for (qsizetype j = i + 1; j < overlaps.size(); ++j)
            if (const QRectF both = overlaps[i].intersected(overlaps[j]); !both.isEmpty())
                holes.append(rounded(both));
    if (_context)
        _context->setRect(int(video.x()), int(video.y()), int(video.width()), int(video.height()), holes);
}

void HLSPlayer::onMaskTick()
{
    // Nothing in this class listens for popups that open, move or close, so this polling keeps the
    // holes current.
    updateMask();
    if (size() != _lastSize) {
        _lastSize = size();
        updateMask();
    }
}

// Follows a new size at once rather than at the next tick; while the view is hidden, updateMask()
// returns without effect.
void HLSPlayer::resizeEvent(QResizeEvent* event)
{
    Component::resizeEvent(event);
    updateMask();
}

} // namespace vx::player
