#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"
#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::webcast {

// Opens a popup with each reply a presenter sends to one of the attendee's
// notes or questions, one popup per note.
class OfficeCommand : public infra::NotificationTableCommand<OfficeCommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.office.control.OfficeCommand")
public:
    OfficeCommand();

    void registerProxies() override;
    void registerMediators(QWidget* moduleView) override;
    void unregister() override;

protected:
    // Started and ended with another location's module (a moderated chat
    // room), by that module's start-up and unregister names.
    OfficeCommand(platform::mvc::Message<QWidget*> startUp, QString unregister);

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<OfficeCommand>& notifications();
    void showReply(const std::shared_ptr<flashproxy::ServerMessage>& message);
};

// Puts the presenters' replies into the client: the command joins the webcast
// location's start-up and unregister.
void registerOffice(platform::mvc::ClientContext& context);

} // namespace vx::attendee::webcast
