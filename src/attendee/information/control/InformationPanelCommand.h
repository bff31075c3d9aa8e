#pragma once

#include "attendee/information/InformationPanelNotificationNames.h"
#include "common/infra/control/BaseSimpleCommand.h"
#include "platform/mvc/NotificationTable.h"

#include <QStringList>

#include <memory>

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::attendee::information {

// The kiosk's command. The booths, the resource and job centre and the
// content search run it at their start-up: it binds the kiosk's four
// notifications to itself (once in a session) and registers the content
// stubs that are missing. Then it attaches the kiosk to a location's panel,
// opens the item and request popups and confirms a sent request.
class InformationPanelCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS(InformationPanelCommandNames::Qualified::INFORMATION_PANEL_COMMAND)
public:
    // The locations' start-up notifications that it answers; their unregister
    // notifications and everything else do nothing here.
    static const QStringList& startUpNotifications();
    // Binds the item and request popups' notifications to this command where
    // they are not bound yet: lists outside any booth (What's New) open the
    // item popup before a location ever started the kiosk.
    static void bindItemAndRequest(platform::mvc::Facade& facade);

    void execute(const platform::mvc::Notification& notification) override;

private:
    // The locations' start-ups and the kiosk's own names, each with its answer.
    static const platform::mvc::NotificationTable<InformationPanelCommand>& notifications();
    void startUp();
    void attach(const std::shared_ptr<ShowInformationPanelNotificationPayload>& payload);
    void showItem(const std::shared_ptr<ShowInformationPanelItemNotificationPayload>& request);
    void showRequest(const std::shared_ptr<ShowInformationPanelItemNotificationPayload>& request);
    void requestDone();
};

// Puts the kiosk into the client: its command, for the locations that run it,
// and its holder for the booths.
void registerInformation(platform::mvc::ClientContext& context);

} // namespace vx::attendee::information
