#include "common/announcements/control/AnnouncementCommand.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "common/announcements/AnnouncementNotificationNames.h"
#include "common/announcements/model/proxies/AnnouncementsProxy.h"
#include "common/announcements/view/mediators/AnnouncementWindowViewMediator.h"
#include "common/announcements/view/mediators/AnnouncementsViewMediator.h"
#include "common/announcements/view/mediators/AnnouncementsManagementMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/messageboard/impl/MessageBoardServiceProxy.h"
#include "proxy/flashproxy/features/messageboard/pub/MessageBoardRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::common::announcements {

using Names = AnnouncementNotificationNames;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

namespace {

// Windows that disappear at once.
const QString NO_EFFECT = QStringLiteral("none");

} // namespace

void AnnouncementCommand::execute(const Notification& notification)
{
    using Self = AnnouncementCommand;
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::ANNOUNCEMENT_POSITION, &Self::openAnnouncement)
                                  .on(Names::VISIT_ANNOUNCEMENT, &Self::visit)
                                  .on(Names::SHOW_ANNOUNCEMENTS_WINDOW, &Self::openList)
                                  .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void AnnouncementCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::MESSAGE_BOARD_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::messageboard::MessageBoardServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::ANNOUNCEMENTS_PROXY))
        facade()->registerProxy(std::make_shared<AnnouncementsProxy>());
}

void AnnouncementCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<AnnouncementCommand>();
    facade()->registerCommand(Names::ANNOUNCEMENT_POSITION, self);
    facade()->registerCommand(Names::VISIT_ANNOUNCEMENT, self);
    facade()->registerCommand(Names::SHOW_ANNOUNCEMENTS_WINDOW, self);
}

void AnnouncementCommand::registerMediators(QWidget* applicationFrame)
{
    AnnouncementsManagementMediator::createUsingComponent(infra::EntityPK(globalPK()), applicationFrame);
}

void AnnouncementCommand::openAnnouncement(const std::shared_ptr<ShowAnnouncementNotificationPayload>& body)
{
    if (!body || !body->announcement)
        return;
    const Announcement& announcement = body->announcement;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<AnnouncementWindowViewMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::ANNOUNCEMENT_WINDOW_VIEW_MEDIATOR;
    payload->pk = infra::EntityPK(QString::number(announcement->messageId, 'f', 0) +
                                  (announcement->messageDate ? announcement->messageDate->dateDisplayName : QString()));
    payload->isDraggable = false;
    payload->closeWindowEffectId = NO_EFFECT;
    if (platform::runtime::RunningDevice::isPhone()) {
        payload->title = infra::CaptionDictionary::instance().translate(
            QStringLiteral("attendee.breaking.announcements.window.title"), QStringLiteral("Announcement"));
    } else {
        payload->point = body->point;
    }
    payload->data = body;
    createPopup(payload);
}

void AnnouncementCommand::openList()
{
    const bool phone = platform::runtime::RunningDevice::isPhone();
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<AnnouncementsViewMediator>();
    payload->mediatorClassName = infra::CommonInfraMediatorNames::ANNOUNCEMENTS_VIEW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->title = infra::CaptionDictionary::instance().translate(QStringLiteral("attendee.announcements.window.title"),
                                                                    QStringLiteral("Announcements"));
    payload->iconSource = phone ? PHONE_ICON : TABLET_ICON;
    payload->isDominant = true;
    createPopup(payload);
}

void AnnouncementCommand::visit(const std::shared_ptr<flashproxy::LinkFDTO>& link)
{
    if (!link)
        return;
    if (link->linkType == flashproxy::LinkTypeConstants::EXTERNAL) {
        if (!link->fullUrl.isEmpty())
            sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, link->fullUrl);
    } else if (link->linkType == flashproxy::LinkTypeConstants::LOCATION) {
        auto change = std::make_shared<infra::ChangeLocationPayload>(link->locationPK, link->locationType, link->nodeId);
        change->activityId = -1;
        sendNotification(attendee::AttendeeNotificationNames::CHANGE_LOCATION, change);
    }
}

} // namespace vx::common::announcements
