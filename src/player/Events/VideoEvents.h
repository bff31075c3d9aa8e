// The player's own events. They carry nothing but their type, which is the
// word followed by "_Events.VideoEvents".
#pragma once

#include "platform/ui/Event.h"

namespace vx::player {

class VideoEvents : public platform::ui::Event {
public:
#define VX_VIDEO_EVENT(NAME, WORD) static constexpr auto NAME = WORD "_Events.VideoEvents";
    VX_VIDEO_EVENT(STREAM_CREATED, "streamCreated")
    VX_VIDEO_EVENT(MEDIA_PLAYER_READY, "mediaPlayerReady")
    VX_VIDEO_EVENT(TIMELINE_METADATA_READY, "TIMELINE_METADATA_READY")
    VX_VIDEO_EVENT(RECONNECTING, "reconnecting")
    VX_VIDEO_EVENT(UNRECOVERABLE_ERROR, "unrecoverableError")
    VX_VIDEO_EVENT(ERROR_ON_MAX_RECONNECT_ATTEMPTS, "errorOnMaxReconnectAttempts")
    VX_VIDEO_EVENT(CAN_SEEK_CHANGED, "canSeekChanged")
    VX_VIDEO_EVENT(COMPLETE, "complete")
    VX_VIDEO_EVENT(MEDIA_PLAYER_STATE_CHANGE, "mediaPlayerStateChange")
    VX_VIDEO_EVENT(PLAYHEAD_UPDATE, "playheadUpdate")
    VX_VIDEO_EVENT(AUTO_REWOUND, "autoRewound")
    VX_VIDEO_EVENT(BUFFERING_STATE_CHANGED, "bufferingStateChanged")
    VX_VIDEO_EVENT(CANCEL, "cancel")
    VX_VIDEO_EVENT(CHANGE, "change")
    VX_VIDEO_EVENT(CONNECT, "connect")
    VX_VIDEO_EVENT(FAST_FORWARD, "fastForward")
    VX_VIDEO_EVENT(ID3, "id3")
    VX_VIDEO_EVENT(FULLSCREEN, "fullScreen")
    VX_VIDEO_EVENT(PAUSED_STATE_ENTERED, "pausedStateEntered")
    VX_VIDEO_EVENT(PLAYING_STATE_ENTERED, "playingStateEntered")
    VX_VIDEO_EVENT(READY, "ready")
    VX_VIDEO_EVENT(REMOVED, "removed")
    VX_VIDEO_EVENT(RENDER, "render")
    VX_VIDEO_EVENT(RESIZE, "resize")
    VX_VIDEO_EVENT(REWIND, "rewind")
    VX_VIDEO_EVENT(SCRUB_FINISH, "scrubFinish")
    VX_VIDEO_EVENT(SCRUB_START, "scrubStart")
    VX_VIDEO_EVENT(SEEKED, "seeked")
    VX_VIDEO_EVENT(STATE_CHANGE, "stateChange")
    VX_VIDEO_EVENT(STOPPED_STATE_ENTERED, "stoppedStateEntered")
    VX_VIDEO_EVENT(LOADING_STATE, "loadingState")
    VX_VIDEO_EVENT(DURATION_CHANGED, "durationChanged")
#undef VX_VIDEO_EVENT

    explicit VideoEvents(const QString& type) : Event(type, false) {}
    VideoEvents clone() const { return VideoEvents(type()); }
};

} // namespace vx::player
