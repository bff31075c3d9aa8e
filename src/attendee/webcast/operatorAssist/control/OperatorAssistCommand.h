#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::webcast {

// Opens the call-in information of the live webcast when the attendee taps
// its entry.
class OperatorAssistCommand : public infra::NotificationTableCommand<OperatorAssistCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.operatorAssist.control.OperatorAssistCommand")
public:
    OperatorAssistCommand();

    void registerProxies() override;
    void registerMediators(QWidget* moduleView) override;
    void unregister() override;

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<OperatorAssistCommand>& notifications();
    void showInfo();
};

// Puts the call-in information into the client: the command joins the webcast
// location's start-up and unregister.
void registerOperatorAssist(platform::mvc::ClientContext& context);

} // namespace vx::attendee::webcast
