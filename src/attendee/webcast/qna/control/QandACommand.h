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

// Wires questions and answers into a webcast location: the questions stub,
// the tablet panel's mediator, and the pushed changes of the questions state.
class QandACommand : public infra::NotificationTableCommand<QandACommand> {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.webcast.qna.control.QandACommand")
public:
    QandACommand();

    void registerProxies() override;
    void registerCommands() override;
    // On tablets the mediator of the main view's panel.
    void registerMediators(QWidget* moduleView) override;
    void unregister() override;

private:
    friend NotificationTableCommand;
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<QandACommand>& notifications();
    void handleQnaStateChangedMessage(const std::shared_ptr<flashproxy::ServerMessage>& message);
};

// Puts questions and answers into the client: the command joins the webcast
// location's start-up and unregister, and the phone gets its questions popup.
void registerQandA(platform::mvc::ClientContext& context);

} // namespace vx::attendee::webcast
