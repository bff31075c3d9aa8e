// The control events between a location media player and whatever object is
// bound to it as its controls. The controls raise them on themselves; the
// player listens there.
#pragma once

#include "platform/ui/Event.h"

namespace vx::attendee {

namespace PlayerComponentEventNames {
#define VX_PLAYER_CONTROL_EVENT(NAME, WORD) \
    inline constexpr auto NAME = WORD "_com.kestrova.attendee.infra.view.components.player.events";
VX_PLAYER_CONTROL_EVENT(MUTE, "mute")
VX_PLAYER_CONTROL_EVENT(UNMUTE, "unmute")
VX_PLAYER_CONTROL_EVENT(STOP, "stop")
VX_PLAYER_CONTROL_EVENT(PLAY, "play")
VX_PLAYER_CONTROL_EVENT(PAUSE, "pause")
VX_PLAYER_CONTROL_EVENT(ENTER_FULLSCREEN, "enter_fullscreen")
VX_PLAYER_CONTROL_EVENT(EXIT_FULLSCREEN, "exit_fullscreen")
VX_PLAYER_CONTROL_EVENT(DISCONNECT_FROM_CONTROLS, "disconnect_from_controls")
VX_PLAYER_CONTROL_EVENT(CLOSE_FOR_IOS, "close_for_ios")
VX_PLAYER_CONTROL_EVENT(CHANGE_VOLUME, "change_volume")
#undef VX_PLAYER_CONTROL_EVENT
} // namespace PlayerComponentEventNames

// A seek target or the media's duration, in seconds.
class SeekPositionEvent : public platform::ui::Event {
public:
    static constexpr auto SEEK = "seek";
    static constexpr auto SET_MAXIMUM = "set_maximum";

    SeekPositionEvent(const QString& type, double value, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles), value(value), _cancelable(cancelable)
    {
    }
    SeekPositionEvent clone() const { return SeekPositionEvent(type(), value, bubbles(), _cancelable); }
    bool cancelable() const { return _cancelable; }

    double value = 0;

private:
    bool _cancelable = false;
};

// A volume from 0 to 1.
class ChangeVolumeEvent : public platform::ui::Event {
public:
    static constexpr auto CHANGE_VOLUME = PlayerComponentEventNames::CHANGE_VOLUME;

    explicit ChangeVolumeEvent(double volume, bool bubbles = false, bool cancelable = false)
        : Event(QString::fromLatin1(CHANGE_VOLUME), bubbles), volume(volume), _cancelable(cancelable)
    {
    }
    ChangeVolumeEvent clone() const { return ChangeVolumeEvent(volume, bubbles(), _cancelable); }
    bool cancelable() const { return _cancelable; }

    double volume = 0;

private:
    bool _cancelable = false;
};

} // namespace vx::attendee
