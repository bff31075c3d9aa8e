/*
 * Watches the media player's time changes and dispatches the cue points just reached on the
 * handler. A seek or stop returns the scan to the top of the list, and a live stream ends the
 * reporting.
 */
#include "player/hls/IOSCuePointsManager.h"

#include "player/Events/MediaFrameworkEvents.h"
#include "player/hls/HLSEvents.h"
#include "player/hls/HLSMediaPlayer.h"

namespace vx::player {

IOSCuePointsManager::IOSCuePointsManager(HLSMediaPlayer& mediaPlayer, platform::ui::EventDispatcher& handler)
    : _mediaPlayer(mediaPlayer)
    , _handler(handler)
{
    _mediaPlayer.addEventListener(QString::fromLatin1(MediaFrameworkEvents::CURRENT_TIME_CHANGE), nullptr,
                                  [this](platform::ui::Event& e) {
                                      if (_eventsOn)
                                          onTimeChange(e.dataAs<double>());
                                  });
    for (const char* type : {IOSMediaEvent::SEEK, IOSMediaEvent::STOP})
        _mediaPlayer.addEventListener(QString::fromLatin1(type), nullptr, [this](platform::ui::Event&) {
            if (_eventsOn)
                _lastExecutedIndex = 0;
        });
}

void IOSCuePointsManager::addCuepoints(const QList<CuePoint>& cuePoints)
{
    _cuePoints = cuePoints;
}

void IOSCuePointsManager::setIsLive(bool live)
{
    if (!live)
        return;
    _eventsOn = false;
    _cuePoints = QList<CuePoint>();
}

void IOSCuePointsManager::onTimeChange(double t)
{
    // Empty until addCuepoints() or setIsLive(true) has run.
    if (!_cuePoints)
        return;
    const QList<CuePoint> points = *_cuePoints;
    const int before = _lastExecutedIndex;
    QList<CuePoint> collected;
    for (int i = before; i < points.size(); ++i) {
        const CuePoint& c = points[i];
        if (c.time > t)
            break;
        // Both ends count: at 5.5 the window is 4.5 to 5.5. Older points are passed without moving
        // the index.
        if (c.time >= t - 1) {
            collected.append(c);
            _lastExecutedIndex = i;
        }
    }
    // An unmoved index means its point was already told. Index 0 is exempt, so the first point
    // repeats while in the window.
    if (collected.isEmpty() || (_lastExecutedIndex == before && before != 0))
        return;
    for (const CuePoint& c : collected) {
        IOSCuePointEvent e(c);
        _handler.dispatchEvent(e);
    }
}

} // namespace vx::player
