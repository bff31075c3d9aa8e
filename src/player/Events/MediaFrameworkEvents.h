// The media framework's events that a player passes on from itself, so that
// callers never listen to the framework's objects. Each carries its value as
// the event's body: a state word, seconds, a flag, a size, a message, a cue
// point or a net status event.
#pragma once

namespace vx::player::MediaFrameworkEvents {
inline constexpr auto MEDIA_PLAYER_STATE_CHANGE = "mediaPlayerStateChange"; // QString
inline constexpr auto CURRENT_TIME_CHANGE = "currentTimeChange";            // double
inline constexpr auto COMPLETE = "complete";
inline constexpr auto BUFFERING_CHANGE = "bufferingChange";      // bool
inline constexpr auto MEDIA_SIZE_CHANGE = "mediaSizeChange";     // QSize
inline constexpr auto CAN_SEEK_CHANGE = "canSeekChange";         // bool
inline constexpr auto MEDIA_ERROR = "mediaError";                // QString
inline constexpr auto MARKER_ADD = "markerAdd";                  // CuePoint
inline constexpr auto MARKER_REMOVE = "markerRemove";            // CuePoint
inline constexpr auto MARKER_TIME_REACHED = "markerTimeReached"; // CuePoint
inline constexpr auto MARKER_DURATION_REACHED = "markerDurationReached"; // CuePoint
inline constexpr auto NET_STATUS = "netStatus";                  // rtmp::NetStatusEvent
inline constexpr auto PLUGIN_LOAD = "pluginLoad";
// The dynamic stream switched; the HLS media player carries the media height (double).
inline constexpr auto SWITCHING_CHANGE = "switchingChange";
// A serial list moved to another child; the player's currenMediaElementInSerialElement names it.
inline constexpr auto CURRENT_CHILD_CHANGE = "currentChildChange";
} // namespace vx::player::MediaFrameworkEvents
