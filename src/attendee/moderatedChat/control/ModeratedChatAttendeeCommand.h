#pragma once

#include "attendee/moderatedChat/ModeratedChatPayloads.h"
#include "common/infra/control/ModuleCommand.h"

#include <memory>

namespace vx::attendee::moderatedChat {

// The room's command: the service stubs the room uses, its mediator while the
// module is on stage, and the summary request.
class ModeratedChatAttendeeCommand : public infra::ModuleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.moderatedChat.control.ModeratedChatAttendeeCommand")
public:
    ModeratedChatAttendeeCommand();
    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* view) override;
    void unregister() override;

private:
    // The summary's text in a popup of the current location.
    void showSummary(const std::shared_ptr<flashproxy::webcastsummary::WebcastSummaryFDTO>& summary);
    // The mobile text input under the opener's key.
    void showTextArea(const QString& openerKey);
};

} // namespace vx::attendee::moderatedChat
