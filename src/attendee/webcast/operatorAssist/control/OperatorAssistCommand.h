#pragma once

#include "common/infra/control/ModuleCommand.h"

namespace vx::attendee::webcast {

// Opens the call-in information of the live webcast when the attendee taps
// its entry.
class OperatorAssistCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.operatorAssist.control.OperatorAssistCommand")
public:
    OperatorAssistCommand();

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* moduleView) override;
    void unregister() override;

private:
    void showInfo();
};

// Puts the call-in information into the client: the command joins the webcast
// location's start-up and unregister.
void registerOperatorAssist();

} // namespace vx::attendee::webcast
