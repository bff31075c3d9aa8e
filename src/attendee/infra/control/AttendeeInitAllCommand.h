#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee {

// Wires every attendee feature into the facade: run once for each of the
// three registration passes, it runs its feature commands in one fixed order
// with that pass's notification.
class AttendeeInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.control.AttendeeInitAllCommand")
public:
    // The feature commands of one pass for a device kind and launch kind.
    static QList<platform::mvc::CommandClass> featureCommands(bool isPhone, bool isStandaloneLocation);
    // A location library puts its own feature command in the place of the
    // stand-in of the same qualified name; the client does this before the
    // first pass. A null class puts the stand-in back.
    static void replaceFeatureCommand(const QString& qualifiedName, const platform::mvc::CommandClass& command);

protected:
    // Reads the device kind and the standalone flag anew on every pass.
    void initializeMacroCommand() override;
};

} // namespace vx::attendee
