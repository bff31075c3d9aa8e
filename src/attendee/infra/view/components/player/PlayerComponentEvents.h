// The control events that carry a value, raised by the controls on themselves
// like the plain ones of PlayerComponentEventNames.
#pragma once

#include "attendee/infra/view/components/player/PlayerComponentEventNames.h"
#include "platform/ui/Event.h"

namespace vx::attendee {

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
    static inline const QString& CHANGE_VOLUME = PlayerComponentEventNames::CHANGE_VOLUME;

    explicit ChangeVolumeEvent(double volume, bool bubbles = false, bool cancelable = false)
        : Event(CHANGE_VOLUME, bubbles), volume(volume), _cancelable(cancelable)
    {
    }
    ChangeVolumeEvent clone() const { return ChangeVolumeEvent(volume, bubbles(), _cancelable); }
    bool cancelable() const { return _cancelable; }

    double volume = 0;

private:
    bool _cancelable = false;
};

} // namespace vx::attendee
