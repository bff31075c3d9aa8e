/*
 * Feeds the personal map from two requests, the venue structure and the attendee's visits, and
 * keeps its marks current while it is open. init() sends both requests, and the answers may come
 * in either order. Once both are in, present() hands the finished list to the view together with
 * the sources its rows read, this mediator being the one for visits. Visits pushed later are added
 * to the same held list, and the rows of that location are redrawn.
 */
#include "attendee/personalMap/view/mediators/PersonalMapViewMediator.h"

#include "attendee/nowLive/model/interfaces/NowLiveAttendeeProxyI.h"
#include "attendee/personalMap/view/components/PersonalMapView.h"
#include "attendee/personalMap/view/mediators/VisibleFeature.h"
#include "attendee/personalMap/view/renderers/PersonalMapViewItemRenderer.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/view/components/TreeList.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/personalmap/impl/PersonalMapRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::personalMap {

using infra::InfraModelProxiesNames;
using flashproxy::personalmap::PersonalMapDetailsFDTO;
using flashproxy::personalmap::PersonalMapDetailsListWrapperFDTO;

QString PersonalMapViewMediator::visibleFeatureName()
{
    // The namespace has to be spelled out: a bare visibleFeatureName would find this member and
    // not the free function. The result here is "UserServiceInterface".
    return personalMap::visibleFeatureName(InfraModelProxiesNames::USER_PROXY);
}

PersonalMapViewMediator::PersonalMapViewMediator(infra::EntityPK pk, PersonalMapView* view, QWidget* container,
                                                 bool isPopup)
    : VenueTreeMediator(std::move(pk), NAME, view, container, isPopup, GET_PERSONAL_MAP_TASK)
{
}

PersonalMapViewMediator::~PersonalMapViewMediator() = default;

std::shared_ptr<PersonalMapViewMediator> PersonalMapViewMediator::create(const infra::EntityPK& pk, QWidget* container,
                                                                         bool isPopup, const std::any&)
{
    // In a popup the view stays without a parent here and the container is only passed on.
    // Otherwise it is placed in the container, and show() has to follow setParent(), which hides a
    // widget. The data argument is not used.
    auto* view = new PersonalMapView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup);
}

std::shared_ptr<PersonalMapViewMediator> PersonalMapViewMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                       PersonalMapView* view,
                                                                                       QWidget* container,
                                                                                       bool isPopup)
{
    // The mediator has to be held by a shared pointer, since present() reaches itself through
    // weak_from_this().
    return registered(construct<PersonalMapViewMediator>(pk, view, container, isPopup));
}

PersonalMapView* PersonalMapViewMediator::personalMapView() const
{
    // Null when there is no view or it is of another type; init() and treeList() check for that.
    return qobject_cast<PersonalMapView*>(view());
}

infra::TreeList* PersonalMapViewMediator::treeList() const
{
    PersonalMapView* view = personalMapView();
    return view ? view->tree() : nullptr;
}

const platform::mvc::NotificationTable<PersonalMapViewMediator>& PersonalMapViewMediator::notifications()
{
    using Self = PersonalMapViewMediator;
    using Exhibition = flashproxy::exhibition::ExhibitionServiceInterfaceConstants;
    // Both listNotificationInterests() and execute() read this one table, so a notification added
    // here is subscribed to and handled alike. It is shared by all instances, which is why it
    // holds member functions and not bound objects.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(flashproxy::user::UserServiceInterfaceConstants::UpdateVisitorsLocationsNotification, &Self::visited)
            .on(Exhibition::AddLiveLocationNotification, &Self::liveLocationChanged)
            .on(Exhibition::RemoveLiveLocationNotification, &Self::liveLocationChanged);
    return table;
}

QStringList PersonalMapViewMediator::listNotificationInterests() const
{
    return BaseMediator::listNotificationInterests() << notifications().names(*this);
}

void PersonalMapViewMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void PersonalMapViewMediator::init(platform::ui::Event*)
{
    // A repeated init() must not send the requests twice. Without a view nothing is marked as
    // started, so a later call can still begin.
    if (_started || !personalMapView())
        return;
    // Set before the requests go out, so that an init() reached while they are being sent returns
    // at once.
    _started = true;
    askForVenue();
    if (const auto user =
            facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY))
        user->getVisitedLocations(infra::handlerOf<flashproxy::user::GetVisitedLocationsHandlerInterface>(this));
}

void PersonalMapViewMediator::getVisitedLocationsHandleReturn(const std::shared_ptr<PersonalMapDetailsListWrapperFDTO>& result)
{
    // A null answer becomes an empty list: the map then opens without visited marks and can still
    // take pushed visits. The list has to be in place before secondTaskDone(), because the rows
    // that may be built from there look their marks up in it.
    _visited = result ? result : std::make_shared<PersonalMapDetailsListWrapperFDTO>();
    secondTaskDone();
}

std::shared_ptr<PersonalMapDetailsFDTO> PersonalMapViewMediator::getPersonalMapData(const QString& locationPK) const
{
    if (!_visited)
        return nullptr;
    // A plain scan in list order that skips null entries. If B1 is in the answer and is pushed
    // again later, the entry from the answer is the one returned.
    for (const auto& entry : _visited->personalMapDetails) {
        if (entry && entry->locationPk == locationPK)
            return entry;
    }
    return nullptr;
}

void PersonalMapViewMediator::present(infra::FlatTreeArrayList* list)
{
    PersonalMapRowSources sources;
    // Gives the rows their source for the live marks.
    sources.live = facade()->retrieveProxyAs<nowLive::NowLiveAttendeeProxyI>(InfraModelProxiesNames::NOW_LIVE_PROXY);
    // The mediator answers the visited marks; the rows stop asking once it is gone.
    sources.visits = std::dynamic_pointer_cast<const PersonalMapViewMediator>(weak_from_this().lock());
    personalMapView()->setFlatList(list, sources);
}

QString PersonalMapViewMediator::visibleEntityPK() const
{
    const auto vars = facade()->retrieveProxyAs<infra::FlashVarsProxyI>(InfraModelProxiesNames::FLASH_VARS_PROXY);
    // Without session data the key is an empty string.
    return vars ? vars->userPK() : QString();
}

void PersonalMapViewMediator::visited(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    // A missing message or a record of another type gives null here and is ignored below.
    const auto pk = message ? std::dynamic_pointer_cast<flashproxy::PkWrapperFDTO>(message->flashDTO.record()) : nullptr;
    if (!pk || !_visited)
        return; // before the visited list there is nothing to add to
    // Appended as it comes; the lookup answers the first entry of a key.
    auto visit = std::make_shared<PersonalMapDetailsFDTO>();
    visit->locationPk = pk->entityPK;
    visit->visited = true;
    _visited->personalMapDetails << visit;
    // Has to follow the append, as the rows look the visit up again. It goes by location key and
    // not by row, because one location can stand in several halls, as B1 does in the tests with
    // two rows.
    redrawLocation(pk->entityPK);
}

} // namespace vx::attendee::personalMap
