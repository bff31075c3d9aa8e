#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::information {
struct ShowInformationPanelNotificationPayload;
}

namespace vx::attendee::resourceJobCenter {

// The centre's command. On tablets it runs in the module's start-up: binds the
// centre's kiosk attachment and makes the centre's mediator over the module;
// takes both down, with the kiosk's mediator, when the module leaves. On
// phones it is a feature command of the attendee start-up: it registers the
// stubs the phone screen calls and makes the screen's mediator over the
// frame's resource centre view, once.
class ResourceJobCenterAttendeeCommand : public infra::NotificationTableCommand<ResourceJobCenterAttendeeCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.resourceJobCenter.control.ResourceJobCenterAttendeeCommand")
public:
    ResourceJobCenterAttendeeCommand();

protected:
    // On tablets the kiosk's command registers the content stubs.
    void registerProxies() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    friend NotificationTableCommand;
    // The names the command binds itself to, each with its answer.
    static const platform::mvc::NotificationTable<ResourceJobCenterAttendeeCommand>& notifications();
    void attachInformationPanel(const std::shared_ptr<information::ShowInformationPanelNotificationPayload>& payload);
};

// The kiosk's command first (it registers the content stubs), then the centre's.
class ResourceJobCenterInitAllCommand : public platform::mvc::MacroCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.resourceJobCenter.control.ResourceJobCenterInitAllCommand")
protected:
    void initializeMacroCommand() override;
};

void registerResourceJobCenter(platform::mvc::ClientContext& context);

} // namespace vx::attendee::resourceJobCenter
