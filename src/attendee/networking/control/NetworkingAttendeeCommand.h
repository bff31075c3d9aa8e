#pragma once

#include "common/infra/control/NotificationTableCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/linkedin/pub/handlers/LinkedInServiceInterfaceListeners.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::networking {

// The networking feature: registers the visit and LinkedIn services, the
// visitor repository and the LinkedIn client (each once, initialised when
// registered here), puts the networking mediator over the tablet frame's
// networking view, starts the advanced search over the area's form, opens
// the invite-a-friend popup, the user card and the LinkedIn PIN popup, and
// hands pushed LinkedIn connection changes to the LinkedIn client. The init-all command leaves it
// out in a standalone location.
class NetworkingAttendeeCommand
    : public infra::NotificationTableCommand<NetworkingAttendeeCommand, infra::BaseSimpleCommand>,
      public flashproxy::linkedin::LinkedInConnectionStatusChangedListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.networking.control.NetworkingAttendeeCommand")
public:
    void registerProxies() override;
    void registerMediators(QWidget* applicationFrame) override;

    void handleLinkedInConnectionStatusChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::linkedin::LinkedInConnectionStatusFDTO>& data) override;

private:
    friend NotificationTableCommand;
    static const platform::mvc::NotificationTable<NetworkingAttendeeCommand>& notifications();
};

// Puts the networking feature into the client.
void registerNetworking(platform::mvc::ClientContext& context);

} // namespace vx::attendee::networking
