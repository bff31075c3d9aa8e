/*
 * Answers the agenda notifications through a lookup table, where names outside the table fall to
 * the base command. The popup payload names AgendaViewMediator as the class that will run the
 * window. That mediator fetches its data through the proxy registered here, so registerProxies()
 * has to run before the popup starts loading.
 */
#include "attendee/agenda/control/AgendaAttendeeCommand.h"

#include "attendee/agenda/AgendaNotificationNames.h"
#include "attendee/agenda/view/mediators/AgendaViewMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/agenda/impl/AgendaServiceProxy.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::agenda {

const platform::mvc::NotificationTable<AgendaAttendeeCommand>& AgendaAttendeeCommand::notifications()
{
    using Self = AgendaAttendeeCommand;
    using Notification = platform::mvc::Notification;
    // Built at the first call and shared by all instances of the command, which is why the
    // handlers take the command as Self& and do not capture this.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(AgendaNotificationNames::SHOW_AGENDA_WINDOW, &Self::showAgendaWindow)
            .on(AgendaNotificationNames::GET_AGENDA_FAILED,
                [](Self& self, const std::shared_ptr<flashproxy::FailureException>& failure) {
                    // A failure without an exception object still raises the alert, with an empty
                    // message.
                    self.createAlertWindow(failure ? failure->message : QString());
                })
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void AgendaAttendeeCommand::registerProxies()
{
    // A proxy already held under this name is kept, so a repeated call does not replace it.
    if (!facade()->hasProxy(infra::InfraModelProxiesNames::AGENDA_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::agenda::AgendaServiceProxy>());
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
