#pragma once

#include "platform/mvc/Command.h"

namespace vx::attendee {

class FeatureCommands;

// Wires every attendee feature into the facade: run once for each of the
// three registration passes, it runs its feature commands in one fixed order
// with that pass's notification.
class AttendeeInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.control.AttendeeInitAllCommand")
public:
    // The qualified names of the order for a device kind and launch kind,
    // built or not.
    static QStringList featureOrder(bool isPhone, bool isStandaloneLocation);
    // The commands of that order that are built: this library's own and
    // those the feature libraries declared. On phones a location whose
    // feature is not built gets the plain screen naming it.
    static QList<platform::mvc::CommandClass> featureCommands(const FeatureCommands& declared, bool isPhone,
                                                              bool isStandaloneLocation);

protected:
    // Reads the device kind and the standalone flag anew on every pass, and
    // the declared feature commands from the facade's context.
    void initializeMacroCommand() override;
};

} // namespace vx::attendee
