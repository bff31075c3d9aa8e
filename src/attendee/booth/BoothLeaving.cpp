#include "attendee/booth/BoothLeaving.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "platform/mvc/Facade.h"

namespace vx::attendee::booth {

void leaveBooth(platform::mvc::Facade& facade, const QString& moduleMediatorName, const QString& key)
{
    facade.removeCommand(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE);
    facade.removeMediator(moduleMediatorName + key);
    const QString kiosk = AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR + key;
    if (facade.hasMediator(kiosk))
        facade.removeMediator(kiosk);
    // The welcome window goes with its booth: left open, it would stand over
    // the next screen, and over the next booth in place of that one's own.
    const QString welcome = AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR + key;
    if (facade.hasMediator(welcome))
        facade.removeMediator(welcome);
}

} // namespace vx::attendee::booth
