#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/twitter/pub/handlers/TwitterServiceInterfaceListeners.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::twitter {

// Wires the Twitter roll into the client: the proxy and the service stub,
// the rolls of popups, of the lounge and of the webcast panel, the pushed
// sign-in results (handed to the proxy before any roll hears them) and the
// compose popup.
class TwitterAttendeeCommand : public infra::BaseSimpleCommand,
                               public flashproxy::twitter::TwitterConnectionStatusChangedListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.twitter.control.TwitterAttendeeCommand")
public:

    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

    void handleTwitterConnectionStatusChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::twitter::TwitterConnectionStatusFDTO>& status) override;

private:
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<TwitterAttendeeCommand>& notifications();
    QString locationPK() const;
    void showPopup(const QString& hashTag);
    void createInLounge(QWidget* placed, const QString& hashTag);
    void openComposer(const QString& key, const QString& text);
};

// Puts the Twitter feature into the client, the webcast panel's roll included.
void registerTwitter(platform::mvc::ClientContext& context);

} // namespace vx::attendee::twitter
