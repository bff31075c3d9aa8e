#include "attendee/nowLive/control/NowLiveAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/nowLive/NowLiveNotificationNames.h"
#include "attendee/nowLive/model/NowLiveAttendeeProxy.h"
#include "attendee/nowLive/view/mediators/NowLiveAttendeeViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::nowLive {

using Constants = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

void NowLiveAttendeeCommand::execute(const Notification& notification)
{
    using Self = NowLiveAttendeeCommand;
    using Pushed = std::shared_ptr<flashproxy::ServerMessage>;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW, &Self::showNowLiveWindow)
            .on(Constants::AddLiveLocationNotification,
                [](Self& self, const Pushed& message) { self.pushed(message, true); })
            .on(Constants::RemoveLiveLocationNotification,
                [](Self& self, const Pushed& message) { self.pushed(message, false); })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void NowLiveAttendeeCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::venuestructure::VenueStructureServiceProxy>());
    if (facade()->hasProxy(InfraModelProxiesNames::NOW_LIVE_PROXY))
        return;
    auto model = std::make_shared<NowLiveAttendeeProxy>();
    facade()->registerProxy(model);
    model->initialize();
}

void NowLiveAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<NowLiveAttendeeCommand>();
    facade()->registerCommand(NowLiveNotificationNames::SHOW_NOW_LIVE_WINDOW, self);
    facade()->registerCommand(Constants::AddLiveLocationNotification, self);
    facade()->registerCommand(Constants::RemoveLiveLocationNotification, self);
}

void NowLiveAttendeeCommand::showNowLiveWindow(const std::shared_ptr<NowLivePayload>& body)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<NowLiveAttendeeViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::NOW_LIVE_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->title = infra::CaptionDictionary::instance().translate(QStringLiteral("conferenceHall.status.nowLive"),
                                                                    QStringLiteral("Now Live"));
    if (body)
        payload->point = body->point.toPoint();
    payload->data = body && body->isWhatsNewEnabled;
    payload->iconSource = WINDOW_ICON;
    createPopup(payload);
}

void NowLiveAttendeeCommand::pushed(const std::shared_ptr<flashproxy::ServerMessage>& message, bool added)
{
    const auto model = facade()->retrieveProxyAs<NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    if (!model || !message)
        return;
    const auto record = std::dynamic_pointer_cast<flashproxy::exhibition::LiveLocationFDTO>(message->flashDTO.record());
    if (added)
        model->handleAddLiveLocationMessage(message, record);
    else
        model->handleRemoveLiveLocationMessage(message, record);
}

} // namespace vx::attendee::nowLive
