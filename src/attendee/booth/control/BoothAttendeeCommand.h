#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::booth {

// The template booth's command while its module is on stage: makes and
// removes the booth mediator and opens the booth's welcome window.
class BoothAttendeeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.BoothAttendeeCommand")
public:
    BoothAttendeeCommand();
    void execute(const platform::mvc::Notification& notification) override;
    void registerCommands() override;
    void registerProxies() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    static const platform::mvc::NotificationTable<BoothAttendeeCommand>& notifications();
    void openWelcomeMessage(const platform::mvc::Notification& notification);
};

} // namespace vx::attendee::booth
