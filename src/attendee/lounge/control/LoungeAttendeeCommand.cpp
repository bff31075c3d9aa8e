/*
 * Ties the lounge mediator's lifetime to that of its module. Registration builds the mediator
 * around the widget; unregistering finds it again by name, reads the chat and location key from
 * it, and then removes it together with the panel mediators keyed by that location.
 */
#include "attendee/lounge/control/LoungeAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/lounge/LoungeNotificationNames.h"
#include "attendee/lounge/view/LoungeModule.h"
#include "attendee/lounge/view/mediators/LoungeModuleMediator.h"
#include "common/chat/ChatNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"

namespace vx::attendee::lounge {

LoungeAttendeeCommand::LoungeAttendeeCommand()
    : ModuleCommand(LoungeNotificationNames::START_UP, LoungeNotificationNames::UNREGISTER)
{
}

void LoungeAttendeeCommand::registerMediators(QWidget* module)
{
    // For a widget of another type the cast gives null and no mediator is made.
    if (auto* lounge = qobject_cast<LoungeModule*>(module))
        LoungeModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), lounge);
}

void LoungeAttendeeCommand::unregister()
{
    const QString name = AttendeeMediatorNames::LOUNGE_MODULE_MEDIATOR + globalPK();
    const auto mediator = std::dynamic_pointer_cast<LoungeModuleMediator>(facade()->retrieveMediator(name));
    QString locationPK;
    // The location key comes from the mediator, so it is read before removal. The init data, its
    // details and the local chat may each be null, and then no close request is sent.
    if (mediator) {
        const auto& data = mediator->loungeInitData();
        const auto& details = data ? data->locationDetails : nullptr;
        if (details && details->localChat)
            facade()->sendNotification(common::chat::ChatNotificationNames::FORCE_CLOSE_CHAT,
                                       details->localChat->chatPk);
        locationPK = mediator->locationPK();
    }
    facade()->removeMediator(name);
    // The panels were made under the lounge's key, the location then current.
    for (const QString& panel : {AttendeeMediatorNames::TWITTER_MEDIATOR, AttendeeMediatorNames::YAMMER_MEDIATOR})
        if (facade()->hasMediator(panel + locationPK))
            facade()->removeMediator(panel + locationPK);
}

} // namespace vx::attendee::lounge
