#include "common/announcements/view/mediators/AnnouncementsManagementMediator.h"

#include "common/announcements/model/proxies/AnnouncementsProxy.h"
#include "common/announcements/view/components/AnnouncementWindowView.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Scale.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::common::announcements {

using Names = AnnouncementNotificationNames;

AnnouncementsManagementMediator::AnnouncementsManagementMediator(infra::EntityPK pk, QWidget* applicationView)
    : BaseMediator(std::move(pk), NAME, applicationView)
{
}

std::shared_ptr<AnnouncementsManagementMediator> AnnouncementsManagementMediator::createUsingComponent(
    const infra::EntityPK& pk, QWidget* applicationView)
{
    return registered(construct<AnnouncementsManagementMediator>(pk, applicationView));
}

const platform::mvc::NotificationTable<AnnouncementsManagementMediator>& AnnouncementsManagementMediator::notifications()
{
    using Self = AnnouncementsManagementMediator;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(flashproxy::messageboard::MessageBoardServiceInterfaceConstants::ShowMessageNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    if (message)
                        self.handleShowMessageMessage(
                            message, std::dynamic_pointer_cast<flashproxy::messageboard::MessageFDTO>(
                                         message->flashDTO.record()));
                })
            .on(Names::REMOVE_ANNOUNCEMENT, &Self::removeAnnouncement);
    return table;
}

QStringList AnnouncementsManagementMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void AnnouncementsManagementMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void AnnouncementsManagementMediator::handleShowMessageMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                               const Announcement& data)
{
    if (!data)
        return;
    addAnnouncement(data);
}

void AnnouncementsManagementMediator::addAnnouncement(const Announcement& announcement)
{
    if (const auto list = facade()->retrieveProxyAs<AnnouncementsProxyI>(
            infra::InfraModelProxiesNames::ANNOUNCEMENTS_PROXY))
        list->record(announcement);
    // An id already in the stack keeps its one entry and window: a second
    // entry would hold a slot that no window could ever free.
    for (const Announcement& stacked : std::as_const(_announcementsArray)) {
        if (stacked->messageId == announcement->messageId)
            return;
    }
    _announcementsArray.append(announcement);
    // As many wait as the list keeps: past that the oldest waiting one goes
    // unshown, so that a flood costs bounded memory and walks.
    if (_announcementsArray.size() > AnnouncementsProxyI::MAX_KEPT)
        _announcementsArray.removeAt(AMOUNT_VISIBLE_ANNOUNCEMENTS);
    sendPosition(announcement);
}

void AnnouncementsManagementMediator::removeAnnouncement(const Announcement& announcement)
{
    _announcementsArray.removeOne(announcement);
    ShowAnnouncementPositions positions;
    for (int i = 0; i < qMin(2, int(_announcementsArray.size())); ++i)
        positions << std::make_shared<ShowAnnouncementNotificationPayload>(
            _announcementsArray.at(i), getAnnouncementPosition(_announcementsArray.at(i)));
    sendNotification(Names::ANNOUNCEMENTS_POSITION_CHANGED, positions);
    if (const Announcement next = nextAnnouncement())
        sendPosition(next);
}

std::optional<QPoint> AnnouncementsManagementMediator::getAnnouncementPosition(const Announcement& announcement) const
{
    const int index = int(_announcementsArray.indexOf(announcement));
    if (index < 0 || index >= AMOUNT_VISIBLE_ANNOUNCEMENTS)
        return std::nullopt;
    const QWidget* app = view();
    const int width = app ? app->width() : 0;
    const int height = app ? app->height() : 0;
    const auto& st = AnnouncementStackStyle::standard();
    const int x = width - (st.basePosition.x() + st.window.width() + st.frame.width());
    const int y = height - ((st.window.height() + st.gap + st.frame.height()) * (index + 1) + st.basePosition.y());
    return QPoint(x, y);
}

Announcement AnnouncementsManagementMediator::nextAnnouncement() const
{
    return _announcementsArray.size() >= AMOUNT_VISIBLE_ANNOUNCEMENTS
               ? _announcementsArray.at(AMOUNT_VISIBLE_ANNOUNCEMENTS - 1)
               : nullptr;
}

void AnnouncementsManagementMediator::sendPosition(const Announcement& announcement)
{
    if (const auto point = getAnnouncementPosition(announcement))
        sendNotification(Names::ANNOUNCEMENT_POSITION,
                         std::make_shared<ShowAnnouncementNotificationPayload>(announcement, point));
}

} // namespace vx::common::announcements
