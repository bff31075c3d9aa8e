#include "attendee/conferenceHall/control/ConferenceHallAttendeeCommand.h"

#include "attendee/conferenceHall/ConferenceHallNotificationNames.h"
#include "attendee/conferenceHall/view/mediators/ConferenceHallModuleMediator.h"
#include "attendee/conferenceHall/view/modules/ConferenceHallModule.h"
#include "attendee/conferenceHall/view/popups/WebcastRemindMeMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/popup/TitleWindowAttendeeSkin.h"
#include "mobile/phone/attendee/mediators/PhoneConferenceHallMediator.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/RunningDevice.h"
#include "proxy/flashproxy/features/event/impl/EventServiceProxy.h"
#include "proxy/flashproxy/features/subscription/impl/SubscriptionServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/impl/WebcastSummaryServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

#include <QPointer>

namespace vx::attendee::conferenceHall {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Names = ConferenceHallNotificationNames;

ConferenceHallAttendeeCommand::ConferenceHallAttendeeCommand()
    : NotificationTableCommand(Names::START_UP, Names::UNREGISTER)
{
}

const platform::mvc::NotificationTable<ConferenceHallAttendeeCommand>& ConferenceHallAttendeeCommand::notifications()
{
    using Self = ConferenceHallAttendeeCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_REMIND, &Self::showReminder)
            .on(Names::SHOW_SIGNUP, &Self::showReminder)
            .on(Names::SHOW_DETAILS, [](Self&) {})
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void ConferenceHallAttendeeCommand::registerProxies()
{
    // They stay when the hall is left and serve the next stay.
    registerProxyWhenAbsent<flashproxy::subscription::SubscriptionServiceProxy>(
        InfraModelProxiesNames::SUBSCRIPTION_PROXY);
    registerProxyWhenAbsent<flashproxy::event::EventServiceProxy>(InfraModelProxiesNames::EVENT_PROXY);
    registerProxyWhenAbsent<flashproxy::webcastsummary::WebcastSummaryServiceProxy>(
        InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY);
}

void ConferenceHallAttendeeCommand::registerCommands()
{
    // Each name only where no command answers it yet.
    const auto self = platform::mvc::CommandClass::of<ConferenceHallAttendeeCommand>();
    for (const QString& name : notifications().names(*this)) {
        if (!facade()->hasCommand(name))
            facade()->registerCommand(name, self);
    }
}

void ConferenceHallAttendeeCommand::registerMediators(QWidget* view)
{
    const infra::EntityPK key(globalPK());
    if (platform::runtime::RunningDevice::isPhone()) {
        // On phones the hall is a screen of the frame for the whole run.
        if (auto* frame = dynamic_cast<AttendeeInterface*>(view))
            mobile::PhoneConferenceHallMediator::createUsingComponent(key, frame);
        return;
    }
    if (auto* module = qobject_cast<ConferenceHallModule*>(view))
        ConferenceHallModuleMediator::createUsingComponent(key, module);
}

void ConferenceHallAttendeeCommand::unregister()
{
    facade()->removeMediator(AttendeeMediatorNames::CONFERENCE_HALL_MODULE_MEDIATOR + globalPK());
    for (const QString& name : notifications().names(*this))
        facade()->removeCommand(name);
}

void ConferenceHallAttendeeCommand::showReminder(
    const std::shared_ptr<flashproxy::webcastsummary::WebcastHallLinkFDTO>& webcast)
{
    if (!webcast)
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    const QString title = infra::CaptionDictionary::instance().translate(QStringLiteral("webcast.reminder.title"),
                                                                         QStringLiteral("Register"));
    payload->title = QStringLiteral("<p><span style=\"font-size:%1px\">%2</span></p>")
                         .arg(infra::TitleWindowStyle::standard().markupTitleSize)
                         .arg(title.toHtmlEscaped());
    payload->mediatorClass = infra::MediatorClass::of<WebcastRemindMeMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::WEBCAST_REMIND_ME_MEDIATOR;
    payload->pk = infra::EntityPK(webcast->webcastPK);
    // The row's own record: the popup writes the new status into it.
    payload->data = webcast;
    createPopup(payload);
}

} // namespace vx::attendee::conferenceHall
