#pragma once

#include "common/announcements/AnnouncementPayloads.h"
#include "common/infra/control/BaseSimpleCommand.h"

namespace vx::common::announcements {

// Registers the message-board stub (without it no announcement arrives),
// the announcements list and the stack's mediator; opens the announcement
// windows and follows their links.
class AnnouncementCommand : public infra::BaseSimpleCommand {
    VX_QUALIFIED_CLASS("com.kestrova.common.announcements.control.AnnouncementCommand")
public:
    // The list window's icons.
    static inline const QString PHONE_ICON = QStringLiteral("assets/mobile/phone/announcement_icon.png");
    static inline const QString TABLET_ICON = QStringLiteral("assets/mobile/phone/announcement_icon_tablet.png");

    void execute(const platform::mvc::Notification& notification) override;

    void registerProxies() override;
    void registerCommands() override;
    void registerMediators(QWidget* applicationFrame) override;

private:
    void openAnnouncement(const std::shared_ptr<ShowAnnouncementNotificationPayload>& body);
    void visit(const std::shared_ptr<flashproxy::LinkFDTO>& link);
    void openList();
};

} // namespace vx::common::announcements
