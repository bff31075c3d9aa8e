#include "attendee/moderatedChat/control/ModeratedChatAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/moderatedChat/ModeratedChatAttendeeNotificationNames.h"
#include "attendee/moderatedChat/view/components/ModeratedChatModule.h"
#include "attendee/moderatedChat/view/mediators/ModeratedChatModuleMediator.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/event/impl/EventServiceProxy.h"
#include "proxy/flashproxy/features/questions/impl/QuestionsServiceProxy.h"
#include "proxy/flashproxy/features/webcastsummary/impl/WebcastSummaryServiceProxy.h"

namespace vx::attendee::moderatedChat {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Names = ModeratedChatAttendeeNotificationNames;

namespace {

template <typename Stub>
void registerWhenAbsent(platform::mvc::Facade& facade, const QString& name)
{
    if (!facade.hasProxy(name))
        facade.registerProxy(std::make_shared<Stub>());
}

std::shared_ptr<infra::MainApplicationProxyInterface> mainApplication(const platform::mvc::Facade& facade)
{
    return facade.retrieveProxyAs<infra::MainApplicationProxyInterface>(InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
}

} // namespace

void ModeratedChatAttendeeCommand::execute(const Notification& notification)
{
    using Self = ModeratedChatAttendeeCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::START_UP,
                [](Self& self, const Notification& n) {
                    self.registerCommands();
                    self.registerProxies();
                    self.registerMediators(n.hasBody() ? n.bodyAs<QWidget*>() : nullptr);
                })
            .on(Names::UNREGISTER, [](Self& self) { self.unregister(); })
            // The summary popup opens once the webcast's summary view exists.
            .on(Names::SHOW_SUMMARY, [](Self&) {})
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void ModeratedChatAttendeeCommand::registerCommands()
{
    if (!facade()->hasCommand(Names::SHOW_SUMMARY))
        facade()->registerCommand(Names::SHOW_SUMMARY, platform::mvc::CommandClass::of<ModeratedChatAttendeeCommand>());
}

void ModeratedChatAttendeeCommand::registerProxies()
{
    // They stay when the room is left and serve the next stay.
    registerWhenAbsent<flashproxy::questions::QuestionsServiceProxy>(*facade(), InfraModelProxiesNames::QNA_PROXY);
    registerWhenAbsent<flashproxy::event::EventServiceProxy>(*facade(), InfraModelProxiesNames::EVENT_PROXY);
    registerWhenAbsent<flashproxy::webcastsummary::WebcastSummaryServiceProxy>(
        *facade(), InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY);
}

void ModeratedChatAttendeeCommand::registerMediators(QWidget* view)
{
    auto* module = qobject_cast<ModeratedChatModule*>(view);
    const auto main = mainApplication(*facade());
    const auto pending = main ? main->pendingChangeLocation() : nullptr;
    if (module && pending)
        ModeratedChatModuleMediator::createUsingComponent(infra::EntityPK(pending->locationPK), module);
}

void ModeratedChatAttendeeCommand::unregister()
{
    facade()->removeCommand(Names::SHOW_SUMMARY);
    const auto main = mainApplication(*facade());
    if (main)
        facade()->removeMediator(AttendeeMediatorNames::MODERATED_CHAT_MEDIATOR + main->locationPK());
}

} // namespace vx::attendee::moderatedChat
