#pragma once

#include "platform/mvc/Command.h"

#include <array>

namespace vx::attendee::webcast {

// Builds and removes the webcast core: each of START_UP and UNREGISTER runs
// the sub-commands in a fixed order, the start-up command first. The slots
// after it belong to the features built beside the core; each sets its own
// command class when its library starts. A slot left empty on the device in
// force is a feature missing from the client: it is logged as an error at
// every start-up and passed over.
// A feature's command is also where it offers the start-up chain its makers
// (WebcastViewFactories), in the facade, while the location stays.
class KestrovaWebcastInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.bootstrap.KestrovaWebcastInitAllCommand")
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

    static void setSubCommand(Slot slot, platform::mvc::CommandClass commandClass);
    static platform::mvc::CommandClass subCommand(Slot slot);
    // The classes run for the device in force, in order.
    static QList<platform::mvc::CommandClass> sequence();
    // The slots the device in force runs that no feature has filled. The
    // speaker slot is not one: its command reacts to neither notification.
    static QList<Slot> emptySlots();
    static QString slotName(Slot slot);

protected:
    void initializeMacroCommand() override;

private:
    static std::array<platform::mvc::CommandClass, SlotCount>& subCommandTable();
};

} // namespace vx::attendee::webcast
