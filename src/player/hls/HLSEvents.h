// The native HLS player's report codes and states, and the events of the
// player that wraps it. Each constant's value equals its name.
#pragma once

#include "player/TimelineMetadata.h"
#include "platform/ui/Event.h"

namespace vx::player {

namespace HLSEvents {
// Report codes.
inline constexpr auto CUE_POINT_EVENT = "CUE_POINT_EVENT";
inline constexpr auto TIME_CHANGED_EVENT = "TIME_CHANGED_EVENT";
inline constexpr auto DURATION_UPDATED_EVENT = "DURATION_UPDATED_EVENT";
inline constexpr auto STATE_CHANGED_EVENT = "STATE_CHANGED_EVENT";
inline constexpr auto LOAD_STATE_CHANGED_EVENT = "LOAD_STATE_CHANGED_EVENT";
inline constexpr auto MEDIA_HEIGHT_CHANGED = "MEDIA_HEIGHT_CHANGED";
inline constexpr auto INFO_EVENT = "INFO_EVENT";
// States and load states, in a report's level.
inline constexpr auto PAUSED = "PAUSED";
inline constexpr auto PLAYING = "PLAYING";
inline constexpr auto BUFFERING = "BUFFERING";
inline constexpr auto STOPPED = "STOPPED";
inline constexpr auto INTERRUPTED = "INTERRUPTED";
inline constexpr auto READY = "READY";
inline constexpr auto COMPLETE = "COMPLETE";
inline constexpr auto PLAYBACK_ERROR = "PLAYBACK_ERROR";
inline constexpr auto EXITED = "EXITED";
inline constexpr auto SEEKING_FORWARD = "SEEKING_FORWARD";
inline constexpr auto SEEKING_BACKWARD = "SEEKING_BACKWARD";
inline constexpr auto PLAYABLE = "PLAYABLE";
inline constexpr auto PLAY_THROUGH_OK = "PLAY_THROUGH_OK";
inline constexpr auto STALLED = "STALLED";
inline constexpr auto UNKNOWN = "UNKNOWN";
} // namespace HLSEvents

// A seek or a stop of the HLS media player.
class IOSMediaEvent : public platform::ui::Event {
public:
    static constexpr auto SEEK = "seek";
    static constexpr auto STOP = "stop";

    explicit IOSMediaEvent(const QString& type, double seekedTo = 0) : Event(type, false), seekedTo(seekedTo) {}
    QString toString() const { return QStringLiteral("[IOSSeekEvent seekedTo=%1]").arg(seekedTo); }

    double seekedTo = 0;
};

// A cue point that playback has reached.
class IOSCuePointEvent : public platform::ui::Event {
public:
    static constexpr auto MARKER_REACHED = "markerReached";

    explicit IOSCuePointEvent(CuePoint cuePoint) : Event(QString::fromLatin1(MARKER_REACHED), false), cuePoint(std::move(cuePoint)) {}
    QString toString() const
    {
        return QStringLiteral("[IOSCuePointEvent cuePoint=%1 at %2]").arg(cuePoint.name).arg(cuePoint.time);
    }

    CuePoint cuePoint;
};

} // namespace vx::player
