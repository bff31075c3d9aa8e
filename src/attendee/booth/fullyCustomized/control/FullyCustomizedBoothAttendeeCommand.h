#pragma once

#include "common/infra/control/BaseSimpleCommand.h"

#include <memory>

namespace vx::attendee::booth {

struct WelcomeMessagePayload;

// The fully customised booth's command: binds the welcome message while the
// booth is on stage, makes the booth's mediator over the module and removes
// it, with the kiosk's, when the module leaves.
class FullyCustomizedBoothAttendeeCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.booth.control.FullyCustomizedBoothAttendeeCommand")
public:
    void execute(const platform::mvc::Notification& notification) override;
    void registerCommands() override;
    void unregister() override;

private:
    void openWelcomeMessage(const std::shared_ptr<WelcomeMessagePayload>& message);
};

} // namespace vx::attendee::booth
