/*
 * Routes the hall module's notifications: a request for the exhibitors list is turned into a popup
 * here, and names the table does not list fall through to ModuleCommand. Mediators are found again
 * by a prefix plus a key, so removal must rebuild the same string. The hall's mediator uses
 * globalPK(), while the sponsors mediator and the popup use the main application proxy's
 * locationPK().
 */
#include "attendee/exhibition/control/ExhibitionHallAttendeeCommand.h"

#include "attendee/exhibition/ExhibitionHallNotificationNames.h"
#include "attendee/exhibition/view/ExhibitionHallModule.h"
#include "attendee/exhibition/view/mediators/ExhibitionHallModuleMediator.h"
#include "attendee/exhibition/view/mediators/ExhibitorsListViewMediator.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"

namespace vx::attendee::exhibition {

using Names = ExhibitionHallNotificationNames;

ExhibitionHallAttendeeCommand::ExhibitionHallAttendeeCommand()
    : NotificationTableCommand(Names::START_UP, Names::UNREGISTER)
{
}

const platform::mvc::NotificationTable<ExhibitionHallAttendeeCommand>& ExhibitionHallAttendeeCommand::notifications()
{
    using Self = ExhibitionHallAttendeeCommand;
    // Built on the first call and shared by all instances, so the fallback takes the command as
    // self and captures nothing. Its qualified call skips virtual dispatch, which could lead back
    // into this table.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::SHOW_EXHIBITORS_LIST, &Self::showExhibitorsList)
            .otherwise([](Self& self, const platform::mvc::Notification& n) { self.ModuleCommand::execute(n); });
    return table;
}

void ExhibitionHallAttendeeCommand::registerMediators(QWidget* view)
{
    // A null view or one of another class fails the cast, and no mediator is created.
    if (auto* module = qobject_cast<ExhibitionHallModule*>(view))
        ExhibitionHallModuleMediator::createUsingComponent(infra::EntityPK(globalPK()), module);
}

void ExhibitionHallAttendeeCommand::unregister()
{
    const auto f = facade();
    f->removeMediator(AttendeeMediatorNames::EXHIBITION_HALL_MEDIATOR + globalPK());
    const auto main = f->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    // The key is the location the proxy reports at this moment; without a proxy the name is the
    // bare prefix.
    const QString sponsors = AttendeeMediatorNames::SPONSORS_COMPONENT_MEDIATOR + (main ? main->locationPK() : QString());
    if (f->hasMediator(sponsors))
        f->removeMediator(sponsors);
    f->removeCommand(Names::SHOW_EXHIBITORS_LIST);
}

void ExhibitionHallAttendeeCommand::showExhibitorsList(const std::shared_ptr<ExhibitorsListData>& list)
{
    const auto main = facade()->retrieveProxyAs<infra::MainApplicationProxyInterface>(
        infra::InfraModelProxiesNames::MAIN_APPLICATION_PROXY);
    auto payload = std::make_shared<infra::PopupNotificationPayload>();
    payload->mediatorClass = infra::MediatorClass::of<ExhibitorsListViewMediator>();
    payload->mediatorClassName = AttendeeMediatorNames::EXHIBITITORS_LIST_MEDIATOR;
    // Completes the popup mediator's name: in EXHIBITION_HALL(1,3,1) it is mediatorClassName
    // followed by that key.
    payload->pk = infra::EntityPK(main ? main->locationPK() : QString());
    payload->title = infra::caption("exhibition.hall.booth.list.button.label", "Exhibitors List");
    // A null list leaves data unset, yet the popup is still requested.
    if (list)
        payload->data = list;
    createPopup(payload);
}

} // namespace vx::attendee::exhibition
