#include "attendee/agenda/control/AgendaAttendeeCommand.h"

#include "attendee/agenda/AgendaNotificationNames.h"
#include "attendee/agenda/view/mediators/AgendaViewMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "proxy/flashproxy/features/agenda/impl/AgendaServiceProxy.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::agenda {

void AgendaAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    const QString& name = notification.getName();
    if (name == AgendaNotificationNames::SHOW_AGENDA_WINDOW) {
        showAgendaWindow();
    } else if (name == AgendaNotificationNames::GET_AGENDA_FAILED) {
        const auto failure = notification.bodyAs<std::shared_ptr<flashproxy::FailureException>>();
        createAlertWindow(failure ? failure->message : QString());
    } else {
        BaseSimpleCommand::execute(notification);
    }
}

void AgendaAttendeeCommand::registerProxies()
{
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::AGENDA_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::agenda::AgendaServiceProxy>());
}

void AgendaAttendeeCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<AgendaAttendeeCommand>();
    facade()->registerCommand(AgendaNotificationNames::SHOW_AGENDA_WINDOW, self);
    facade()->registerCommand(AgendaNotificationNames::GET_AGENDA_FAILED, self);
}

void AgendaAttendeeCommand::showAgendaWindow()
{
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<AgendaViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::AGENDA_MEDIATOR;
    payload->pk = infra::EntityPK(globalPK());
    payload->title =
        infra::CaptionDictionary::instance().translate(QStringLiteral("agenda.windoe.title"), QStringLiteral("Agenda"));
    payload->iconSource = WINDOW_ICON;
    payload->hasTitleSeparatorLine = false;
    payload->isDominant = true;
    payload->unique = true;
    createPopup(payload);
}

} // namespace vx::attendee::agenda
