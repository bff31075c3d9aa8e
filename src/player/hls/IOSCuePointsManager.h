// Reports cue points by playing time: on each time change the cue points
// from the last reported one on whose time lies in the second before the
// playhead, in list order, up to the first that lies ahead.
#pragma once

#include "player/TimelineMetadata.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace vx::platform::ui {
class EventDispatcher;
}

namespace vx::player {

class HLSMediaPlayer;

class IOSCuePointsManager {
public:
    IOSCuePointsManager(HLSMediaPlayer& mediaPlayer, platform::ui::EventDispatcher& handler);

    // Replaces the list, in the given order (it is not sorted).
    void addCuepoints(const QList<CuePoint>& cuePoints);
    // A live stream has no cue points: true stops listening for good.
    void setIsLive(bool live);
    bool eventsOn() const { return _eventsOn; }
    int lastExecutedIndex() const { return _lastExecutedIndex; }

private:
    void onTimeChange(double time);

    HLSMediaPlayer& _mediaPlayer;
    platform::ui::EventDispatcher& _handler;
    std::optional<QList<CuePoint>> _cuePoints;
    int _lastExecutedIndex = 0;
    bool _eventsOn = true;
};

} // namespace vx::player
