#pragma once

#include "platform/mvc/Command.h"

#include <array>

namespace vx::attendee::webcast {

// The commands the webcast's start-up runs after its own, one per slot: a
// slot of the client's context. Each feature built beside the webcast core
// sets its slot in the context it is handed; the init-all reads the
// facade's.
class WebcastSubCommands {
public:
    enum Slot {
        LuckyDrawPresentation,
        Slides,
        Polls,
        Speaker,
        QandA,
        Office,
        OperatorAssist,
        ControlsBar,
        OLVDesktopShare,
        WhiteBoardAttendee, // tablets only
        SlotCount
    };

    // A second command for a slot replaces the first; a null class empties it.
    void set(Slot slot, platform::mvc::CommandClass commandClass);
    // A null class for a slot no feature filled.
    const platform::mvc::CommandClass& find(Slot slot) const { return _commands[slot]; }
    static QString slotName(Slot slot);

private:
    std::array<platform::mvc::CommandClass, SlotCount> _commands;
};

} // namespace vx::attendee::webcast
