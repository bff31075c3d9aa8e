/*
 * Carries the fully customised booth from start-up to leaving: one command class looks up each
 * notification in a table and runs the matching step. Start-up binds the welcome notification back
 * to this same class and sees that a booth proxy exists. Registering mediators then fits the
 * module with a kiosk holder and its mediator, and unregistering hands the clean-up to leaveBooth.
 */
#include "attendee/booth/fullyCustomized/control/FullyCustomizedBoothAttendeeCommand.h"

#include "attendee/booth/BoothLeaving.h"
#include "attendee/booth/BoothNotificationNames.h"
#include "attendee/booth/fullyCustomized/view/BoothFullyCustomizedModule.h"
#include "attendee/booth/fullyCustomized/view/mediators/BoothFullyCustomizedModuleMediator.h"
#include "attendee/booth/view/BoothParts.h"
#include "attendee/booth/view/mediators/BoothWelcomeMessageWindowMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/booth/impl/BoothServiceProxy.h"

namespace vx::attendee::booth {

using platform::mvc::Notification;

void FullyCustomizedBoothAttendeeCommand::execute(const Notification& notification)
{
    using Self = FullyCustomizedBoothAttendeeCommand;
    // Built on the first call and shared by later ones, so the handlers capture nothing and
    // receive the running command as self.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(BoothNotificationNames::START_UP_BOOTH,
                [](Self& self) {
                    self.registerCommands();
                    // The kiosk's command makes the booth's stub too; without
                    // the kiosk the booth chat still needs it.
                    if (!self.facade()->hasProxy(infra::InfraModelProxiesNames::BOOTH_PROXY))
                        self.facade()->registerProxy(std::make_shared<flashproxy::booth::BoothServiceProxy>());
                })
            .on(BoothNotificationNames::REGISTER_MEDIATORS_BOOTH,
                [](Self& self, QWidget* view) {
                    auto* module = qobject_cast<BoothFullyCustomizedModule*>(view);
                    // The cast gives null for a null view as well as for a view of another type;
                    // either way no kiosk holder or mediator is made.
                    if (!module)
                        return;
                    // The kiosk's holder, when the client has one, before the
                    // mediators that drive it.
                    if (!module->informationPanel())
                        module->setInformationPanel(
                            self.facade()->context().get<BoothParts>().createKioskHolder(module));
                    // Keyed by globalPK, the same key that unregister passes to leaveBooth; change
                    // both together.
                    BoothFullyCustomizedModuleMediator::createUsingComponent(infra::EntityPK(self.globalPK()), module);
                })
            .on(BoothNotificationNames::UNREGISTER_BOOTH, [](Self& self) { self.unregister(); })
            .on(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE, &Self::openWelcomeMessage)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void FullyCustomizedBoothAttendeeCommand::openWelcomeMessage(const std::shared_ptr<WelcomeMessagePayload>& message)
{
    // A null message opens no window.
    if (!message)
        return;
    // Keyed by the session, not the booth: one welcome window at a time; it
    // closes as the booth is left.
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<BoothWelcomeMessageWindowMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::BOOTH_WELCOME_MESSAGE_WINDOW_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->title = infra::CaptionDictionary::instance().translate(
        QStringLiteral("attendee.booth.welcome.message.title"), QStringLiteral("Welcome"));
    payload->hasTitleSeparatorLine = false;
    payload->isDraggable = false;
    payload->data = message;
    createPopup(payload);
}

void FullyCustomizedBoothAttendeeCommand::registerCommands()
{
    // Binds the class, not this instance: the notification comes in through execute, whose table
    // leads it to openWelcomeMessage. Until start-up has run this, the table row alone does not
    // make the facade deliver it.
    facade()->registerCommand(BoothNotificationNames::OPEN_BOOTH_WELCOME_MESSAGE,
                              platform::mvc::CommandClass::of<FullyCustomizedBoothAttendeeCommand>());
}

void FullyCustomizedBoothAttendeeCommand::unregister()
{
    // Has to undo both the mediator and the binding from registerCommands: the loopback test
    // expects neither to remain once the attendee is in the main hall.
    leaveBooth(*facade(), AttendeeMediatorNames::BOOTH_FULLY_CUSTOMIZED_MODULE_MEDIATOR, globalPK());
}

} // namespace vx::attendee::booth
