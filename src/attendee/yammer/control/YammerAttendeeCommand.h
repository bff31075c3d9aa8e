#pragma once

#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/yammer/pub/handlers/YammerServiceInterfaceListeners.h"

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::platform::mvc {
class Mediator;
}
namespace vx::flashproxy::location {
struct YammerRollInfoFDTO;
}

#include <memory>

namespace vx::attendee::yammer {

struct CreateYammerPayload;
struct MobileYammerPayload;

// Ties the Yammer feed in: registers the one proxy and the service stub,
// opens the panels and the post popup, and hands every sign-in status to the
// proxy before any panel hears it.
class YammerAttendeeCommand : public infra::BaseSimpleCommand,
                              public flashproxy::yammer::YammerConnectionStatusChangedListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.attendee.yammer.control.YammerAttendeeCommand")
public:
    static inline const QString NONE_EFFECT = QStringLiteral("none");
    static inline const QString ICON = QStringLiteral("assets/attendee/yammer/yammer_icon_blue.png");

    void execute(const platform::mvc::Notification& notification) override;
    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget*) override {}

    void handleYammerConnectionStatusChangedMessage(
        const std::shared_ptr<flashproxy::ServerMessage>& message,
        const std::shared_ptr<flashproxy::yammer::YammerConnectionStatusFDTO>& status) override;

private:
    // The names this command is bound to, each with its answer.
    static const platform::mvc::NotificationTable<YammerAttendeeCommand>& notifications();
    void showPopup(const std::shared_ptr<CreateYammerPayload>& roll);
    void openMobilePopup(const std::shared_ptr<MobileYammerPayload>& mobile);
    QString locationKey() const;
};

// Makes the webcast template's panel inside the place the template gives,
// with its mediator (tablets).
std::shared_ptr<platform::mvc::Mediator>
createWebcastYammer(const QString& key, QWidget* place, const std::shared_ptr<flashproxy::location::YammerRollInfoFDTO>& roll);

// Puts the Yammer feature into the client.
void registerYammer(platform::mvc::ClientContext& context);

} // namespace vx::attendee::yammer
