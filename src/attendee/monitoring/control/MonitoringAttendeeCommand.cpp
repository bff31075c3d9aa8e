/*
 * Turns the show notification into a request for the monitoring popup and registers what that
 * popup needs. The notification is looked up in a table, and its entry fills a payload and passes
 * it to createPopup; other notifications go to the base command. The popup reads its data through
 * the two service proxies, so registerProxies has to run before the popup is opened.
 */
#include "attendee/monitoring/control/MonitoringAttendeeCommand.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/monitoring/MonitoringNotificationNames.h"
#include "attendee/monitoring/view/mediators/MonitoringViewMediator.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/EntityPK.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/monitoringtool/impl/MonitoringToolServiceProxy.h"
#include "proxy/flashproxy/features/venuestructure/impl/VenueStructureServiceProxy.h"

namespace vx::attendee::monitoring {

using infra::InfraModelProxiesNames;

void MonitoringAttendeeCommand::execute(const platform::mvc::Notification& notification)
{
    using Self = MonitoringAttendeeCommand;
    // Built once, on the first call, and shared by all instances. The entries therefore capture
    // nothing and receive the current command as self.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(MonitoringNotificationNames::SHOW_MONITORING_POPUP,
                [](Self& self) {
                    auto payload = std::make_shared<infra::PopupNotificationPayload>();
                    payload->mediatorClass = infra::MediatorClass::of<MonitoringViewMediator>();
                    payload->mediatorClassName = AttendeeMediatorNames::MONITORING_MEDIATOR;
                    // The key is the same for every request, so the popup's mediator is always
                    // found under one name, its class name followed by the global key.
                    payload->pk = infra::EntityPK(self.globalPK());
                    payload->title = infra::CaptionDictionary::instance().translate(
                        QStringLiteral("attendee.monitoring.title"), QStringLiteral("Monitoring"));
                    payload->isDominant = true;
                    self.createPopup(payload);
                })
            .otherwise([](Self& self, const platform::mvc::Notification& n) { self.BaseSimpleCommand::execute(n); });
    table.dispatch(*this, notification);
}

void MonitoringAttendeeCommand::registerProxies()
{
    // A proxy already registered under the name is kept, with its state and the objects that use
    // it. The tests rely on this to put their own services in first.
    if (!facade()->hasProxy(InfraModelProxiesNames::VENUE_STRUCTURE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::venuestructure::VenueStructureServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::MONITORING_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::monitoringtool::MonitoringToolServiceProxy>());
}

void MonitoringAttendeeCommand::registerCommands()
{
    // This name must match the table entry in execute; with another name the notification would
    // fall through to the base command.
    facade()->registerCommand(MonitoringNotificationNames::SHOW_MONITORING_POPUP,
                              platform::mvc::CommandClass::of<MonitoringAttendeeCommand>());
}

} // namespace vx::attendee::monitoring
