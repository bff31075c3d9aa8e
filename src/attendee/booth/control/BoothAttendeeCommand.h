#pragma once

#include "attendee/booth/BoothPayloads.h"
#include "common/infra/control/NotificationTableCommand.h"

namespace vx::attendee::booth {

// The template booth's command while its module is on stage: makes and
// removes the booth mediator and opens the booth's welcome window.
class BoothAttendeeCommand : public infra::NotificationTableCommand<BoothAttendeeCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.BoothAttendeeCommand")
public:
    BoothAttendeeCommand();
    void registerProxies() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    friend NotificationTableCommand;
    static const platform::mvc::NotificationTable<BoothAttendeeCommand>& notifications();
    void openWelcomeMessage(const std::shared_ptr<WelcomeMessagePayload>& message);
};

} // namespace vx::attendee::booth
