#pragma once

#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/infra/view/popup/BaseMediator.h"
#include "proxy/flashproxy/features/messageboard/pub/handlers/MessageBoardServiceInterfaceListeners.h"

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::common::announcements {

// The stack of announcements on screen: the first three have windows, at
// the bottom right of the application from the lowest up; the others wait
// in arrival order. Each announcement id stands in the stack once.
class AnnouncementsManagementMediator : public infra::BaseMediator,
                                        public flashproxy::messageboard::ShowMessageListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.announcements.view.mediators.AnnouncementsManagementMediator")
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);
    static constexpr int AMOUNT_VISIBLE_ANNOUNCEMENTS = 3;

    AnnouncementsManagementMediator(infra::EntityPK pk, QWidget* applicationView);

    static std::shared_ptr<AnnouncementsManagementMediator> createUsingComponent(const infra::EntityPK& pk,
                                                                                 QWidget* applicationView);

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    void handleShowMessageMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                                  const Announcement& data) override;
    void addAnnouncement(const Announcement& announcement);
    void removeAnnouncement(const Announcement& announcement);
    std::optional<QPoint> getAnnouncementPosition(const Announcement& announcement) const;
    Announcement nextAnnouncement() const;

    const QList<Announcement>& announcementsArray() const { return _announcementsArray; }

protected:
    void init(platform::ui::Event* = nullptr) override { initDone(); }
    void setupPrivileged() override {}
    void setupUnprivileged() override {}

private:
    static const platform::mvc::NotificationTable<AnnouncementsManagementMediator>& notifications();
    void sendPosition(const Announcement& announcement);

    QList<Announcement> _announcementsArray;
};

} // namespace vx::common::announcements
