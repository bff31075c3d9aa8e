#pragma once

#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "platform/mvc/Command.h"

namespace vx::attendee::webcast {

// Builds and removes the webcast core: each of START_UP and UNREGISTER runs
// the sub-commands in a fixed order, the start-up command first. The slots
// after it belong to the features built beside the core; each sets its own
// command class in the client's context (WebcastSubCommands) when its
// library registers, and the command reads its facade's. A slot left empty
// on the device in force is a feature missing from the client: it is logged
// as an error at every start-up and passed over.
// A feature's command is also where it offers the start-up chain its makers
// (WebcastViewFactories), in the facade, while the location stays.
class KestrovaWebcastInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.bootstrap.KestrovaWebcastInitAllCommand")
public:
    using Slot = WebcastSubCommands::Slot;

    // The classes run for the device in force, in order, of those declared.
    static QList<platform::mvc::CommandClass> sequence(const WebcastSubCommands& declared);
    // The slots the device in force runs that no feature has filled. The
    // speaker slot is not one: its command reacts to neither notification.
    static QList<Slot> emptySlots(const WebcastSubCommands& declared);

protected:
    void initializeMacroCommand() override;
};

} // namespace vx::attendee::webcast
