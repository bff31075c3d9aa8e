/*
 * Opens the call-in popup of the current location when SHOW_INFO arrives. registerOperatorAssist()
 * files the command among the webcast's sub-commands, and the notification table sends SHOW_INFO
 * to showInfo() and the rest to ModuleCommand::execute(). The popup's content is read from the
 * webcast proxy at the moment of the tap, so the command keeps no state of its own.
 */
#include "attendee/webcast/operatorAssist/control/OperatorAssistCommand.h"

#include "attendee/webcast/bootstrap/WebcastSubCommands.h"
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastSidePanelNotificationNames.h"
#include "attendee/webcast/infra/model/KestrovaWebcastProxy.h"
#include "attendee/webcast/operatorAssist/view/OperatorAssistDataViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/event/pub/EventRecords.h"
#include "standaloneWebcast/model/interfaces/KestrovaWebcastApplicationProxyInterface.h"

namespace vx::attendee::webcast {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;

void registerOperatorAssist(platform::mvc::ClientContext& context)
{
    context.get<WebcastSubCommands>().set(WebcastSubCommands::OperatorAssist,
                                          platform::mvc::CommandClass::of<OperatorAssistCommand>());
}

OperatorAssistCommand::OperatorAssistCommand()
    : NotificationTableCommand(KestrovaWebcastNotificationNames::START_UP, KestrovaWebcastNotificationNames::UNREGISTER)
{
}

const platform::mvc::NotificationTable<OperatorAssistCommand>& OperatorAssistCommand::notifications()
{
    using Self = OperatorAssistCommand;
    // Built on the first call and shared by all instances; the entries receive the command as an
    // argument and must not capture one.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(WebcastOperatorAssistNotificationNames::SHOW_INFO, [](Self& self) { self.showInfo(); })
            .otherwise([](Self& self, const Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void OperatorAssistCommand::registerProxies()
{
    // The webcast command has normally registered the model already.
    registerProxyWhenAbsent<KestrovaWebcastProxy>(InfraModelProxiesNames::WEBCAST_PROXY);
}

// Nothing to do at start-up: the popup gets its mediator from the class named in the payload.
void OperatorAssistCommand::registerMediators(QWidget*) {}

void OperatorAssistCommand::unregister()
{
    // Ends the answer to further taps; the webcast proxy stays registered.
    facade()->removeCommand(WebcastOperatorAssistNotificationNames::SHOW_INFO);
}

void OperatorAssistCommand::showInfo()
{
    const auto model = facade()->retrieveProxyAs<KestrovaWebcastProxyInterface>(InfraModelProxiesNames::WEBCAST_PROXY);
    const auto application = facade()->retrieveProxyAs<standaloneWebcast::KestrovaWebcastApplicationProxyInterface>(
        InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // Without a model or a live state the data stays null and the popup still opens, showing no
    // text.
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    if (model && model->liveState())
        payload->data = model->liveState()->callInInfo;
    payload->mediatorClass = infra::MediatorClass::of<OperatorAssistDataViewMediator>();
    payload->mediatorClassName = KestrovaWebcastMediatorNames::OPERATOR_ASSIST_MEDIATOR;
    // The location is the popup's key, so a second tap at the same location asks for the popup
    // that is already open.
    payload->pk = infra::EntityPK(application ? application->locationPK() : QString());
    payload->title = infra::CaptionDictionary::instance().translate(QStringLiteral("lecture.operatorAssist.title"),
                                                                    QStringLiteral("Call-in Info"));
    createPopup(payload);
}

} // namespace vx::attendee::webcast
