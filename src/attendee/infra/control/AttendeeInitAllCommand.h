#pragma once

#include "attendee/infra/features/FeatureCommands.h"
#include "platform/mvc/Command.h"

namespace vx::attendee {

// Wires every attendee feature into the facade: run once for each of the
// three registration passes, it runs its own commands and those the
// features declared, in the order their declarations give, with that pass's
// notification.
class AttendeeInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.infra.control.AttendeeInitAllCommand")
public:
    // The order over every device and launch kind, with what is wrong in
    // the declarations: a follow nobody declared (left out) or a cycle (its
    // steps run in declaration order after the rest).
    struct Order {
        QList<FeatureCommand> steps;
        QStringList faults;
    };
    // This library's own steps run in their order, each declared command as
    // soon as the main command and what it follows have run; of those free
    // at the same point, declared ones before the next own step, in the
    // order they were declared. A phone location's command takes the place
    // of its location's plain screen.
    static Order order(const FeatureCommands& declared);
    // The commands of the order for a device kind and launch kind. On phones
    // a location whose feature is not built gets the plain screen naming it.
    static QList<platform::mvc::CommandClass> featureCommands(const FeatureCommands& declared, bool isPhone,
                                                              bool isStandaloneLocation);

protected:
    // Reads the device kind and the standalone flag anew on every pass, and
    // the declared feature commands from the facade's context.
    void initializeMacroCommand() override;
};

} // namespace vx::attendee
