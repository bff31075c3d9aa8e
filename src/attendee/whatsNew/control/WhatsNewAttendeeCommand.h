#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceHandlers.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::whatsNew {

// What's New's command, run by the init-all command at start-up: registers
// the stubs the window and its rows call, binds its four notifications and
// the kiosk's item and request popups (so that the window's product, partner
// and presentation rows open their popup before any booth was entered),
// opens the window (looking the attendee's name up when none came), the
// error alert and the subscription popup.
class WhatsNewAttendeeCommand : public infra::BaseSimpleCommand,
                                public flashproxy::user::GetMyUserInfoHandlerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.whatsNew.control.WhatsNewAttendeeCommand")
public:

    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

    void getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& result) override;

    // The window's title: the title and, on its own line, the subtitle with the name as text.
    static QString windowTitle(const QString& name);

private:
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<WhatsNewAttendeeCommand>& notifications();
    void showWindow(const QString& name);
    void showSubscription(bool subscribe);
    void contentError(const QString& message);
};

// Puts What's New into the client.
void registerWhatsNew(platform::mvc::ClientContext& context);

} // namespace vx::attendee::whatsNew
