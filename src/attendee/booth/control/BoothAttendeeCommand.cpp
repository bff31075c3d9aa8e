#include "attendee/booth/control/BoothAttendeeCommand.h"

#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/view/components/BoothWelcomeMessageWindowView.h"
#include "attendee/booth/view/mediators/BoothWelcomeMessageWindowMediator.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/booth/view/module/BoothModuleMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "proxy/flashproxy/features/booth/impl/BoothServiceProxy.h"

namespace vx::attendee::booth {

BoothAttendeeCommand::BoothAttendeeCommand()
    : ModuleCommand(BoothNotificationNames::START_UP_BOOTH, BoothNotificationNames::UNREGISTER_BOOTH)
{
}

void BoothAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    if (notification.getName() == BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE)
        openWelcomeMessage(notification);
    else
        ModuleCommand::execute(notification);
}

void BoothAttendeeCommand::registerCommands()
{
    facade()->registerCommand(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE,
                              platform::mvc::CommandClass::of<BoothAttendeeCommand>());
}

void BoothAttendeeCommand::registerProxies()
{
    // The kiosk's command registers the booth's stub; without the kiosk the
    // booth chat still needs it.
    registerProxyWhenAbsent<flashproxy::booth::BoothServiceProxy>(infra::InfraModelProxiesNames::BOOTH_PROXY);
}

void BoothAttendeeCommand::registerMediators(QWidget* view)
{
    if (auto* module = qobject_cast<BoothModule*>(view))
        BoothModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void BoothAttendeeCommand::unregister()
{
    facade()->removeCommand(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE);
    facade()->removeMediator(AttendeeMediatorNames::BOOTH_MODULE_MEDIATOR + globalPK());
    const QString kiosk = AttendeeMediatorNames::INFORMATION_PANEL_MEDIATOR + globalPK();
    if (facade()->hasMediator(kiosk))
        facade()->removeMediator(kiosk);
    // The welcome window goes with its booth: left open, it would stand over
    // the next screen, and over the next booth in place of that one's own.
    const QString welcome = AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR + globalPK();
    if (facade()->hasMediator(welcome))
        facade()->removeMediator(welcome);
}

void BoothAttendeeCommand::openWelcomeMessage(const platform::mvc::Notification& notification)
{
    if (!notification.bodyIs<std::shared_ptr<WelcomeMessagePayload>>())
        return;
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<BoothWelcomeMessageWindowMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->hasTitleSeparatorLine = false;
    payload->title = infra::caption("attendee.booth.welcome.message.title", "Welcome");
    payload->data = notification.bodyAs<std::shared_ptr<WelcomeMessagePayload>>();
    payload->isDraggable = false;
    createPopup(payload);
}

} // namespace vx::attendee::booth
