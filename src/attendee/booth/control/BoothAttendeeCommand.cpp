/*
 * Sets up one booth module's proxy and mediators, takes them down again, and opens the booth's
 * welcome message as a popup. The welcome notification goes through the table to
 * openWelcomeMessage(), and the rest fall through to the module base. The module mediator, the
 * popup and the teardown all use globalPK() as their key, so it must stay the same from start-up
 * to unregister.
 */
#include "attendee/booth/control/BoothAttendeeCommand.h"

#include "attendee/booth/BoothLeaving.h"
#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/view/BoothParts.h"
#include "attendee/booth/view/components/BoothWelcomeMessageWindowView.h"
#include "attendee/booth/view/mediators/BoothWelcomeMessageWindowMediator.h"
#include "attendee/booth/view/module/BoothModule.h"
#include "attendee/booth/view/module/BoothModuleMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/booth/impl/BoothServiceProxy.h"

namespace vx::attendee::booth {

BoothAttendeeCommand::BoothAttendeeCommand()
    : NotificationTableCommand(BoothNotificationNames::START_UP_BOOTH, BoothNotificationNames::UNREGISTER_BOOTH)
{
}

// The booth's own start-up and unregister go to the module's base.
const platform::mvc::NotificationTable<BoothAttendeeCommand>& BoothAttendeeCommand::notifications()
{
    using Self = BoothAttendeeCommand;
    // Built once and shared by all instances, which is why the handlers receive the command as
    // self instead of capturing this.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE, &Self::openWelcomeMessage)
            .otherwise([](Self& self, const platform::mvc::Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void BoothAttendeeCommand::registerProxies()
{
    // The kiosk's command registers the booth's stub; without the kiosk the
    // booth chat still needs it.
    registerProxyWhenAbsent<flashproxy::booth::BoothServiceProxy>(infra::InfraModelProxiesNames::BOOTH_PROXY);
}

void BoothAttendeeCommand::registerMediators(QWidget* view)
{
    // A view of another type gives null here, and then no holder is created and no mediator
    // registered.
    auto* module = qobject_cast<BoothModule*>(view);
    if (!module)
        return;
    // The kiosk's holder, when the client has one, before the mediators that drive it.
    if (!module->informationPanel())
        module->setInformationPanel(facade()->context().get<BoothParts>().createKioskHolder(module));
    BoothModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void BoothAttendeeCommand::unregister()
{
    // Takes away the welcome command and the mediators filed under this booth's key, leaving those
    // of other keys alone.
    leaveBooth(*facade(), AttendeeMediatorNames::BOOTH_MODULE_MEDIATOR, globalPK());
}

// Wraps the message in a popup request; the window receives the same shared payload object, not a
// copy.
void BoothAttendeeCommand::openWelcomeMessage(const std::shared_ptr<WelcomeMessagePayload>& message)
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<BoothWelcomeMessageWindowMediator>();
    // leaveBooth() looks for the window under this name followed by the booth's key, so the name
    // and pk set here must match what it uses.
    payload->mediatorClassName = AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->hasTitleSeparatorLine = false;
    payload->title = infra::caption("attendee.booth.welcome.message.title", "Welcome");
    payload->data = message;
    payload->isDraggable = false;
    createPopup(payload);
}

} // namespace vx::attendee::booth
