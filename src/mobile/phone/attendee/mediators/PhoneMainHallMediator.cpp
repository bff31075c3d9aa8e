/*
 * Drives the main hall screen from request to display. enterLocation remembers the hall's key and
 * asks for it; goToMainHallHandleReturn compares that key with the tree root to choose between
 * event branding from the launch parameters and the hall's own name, then fills the list and
 * announces the change. A tap on a row becomes a location payload for followLink, and the shadow
 * raised there is taken down when a hall answer is shown.
 */
#include "mobile/phone/attendee/mediators/PhoneMainHallMediator.h"

#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/phone/attendee/views/PhoneMainhallView.h"
#include "platform/mvc/Facade.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/files/pub/FileRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/venuestructure/pub/VenueStructureRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"

namespace vx::mobile {

using flashproxy::LocationTypeConstants;
using platform::mvc::Notification;
using Names = attendee::AttendeeNotificationNames;

PhoneMainHallMediator::PhoneMainHallMediator(infra::EntityPK pk, PhoneMainhallView* view,
                                             attendee::AttendeeInterface* frame)
    : PhoneLocationScreen(LocationTypeConstants::MAIN_HALL, frame, std::move(pk),
                          attendee::AttendeeMediatorNames::PHONE_MAINHALL_MEDIATOR, view)
{
}

PhoneMainHallMediator::~PhoneMainHallMediator() = default;

std::shared_ptr<PhoneMainHallMediator> PhoneMainHallMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                   attendee::AttendeeInterface* frame)
{
    auto* view = new PhoneMainhallView(frame ? frame->applicationUI() : nullptr);
    // An explicit hide keeps Qt from showing the child together with its parent, so the screen
    // stays out of sight until a hall answer runs showScreen(true).
    view->hide();
    view->initialize();
    return registered(construct<PhoneMainHallMediator>(pk, view, frame));
}

PhoneMainhallView* PhoneMainHallMediator::view() const
{
    // The qualified call reaches the base's view(); an unqualified one would call this method
    // again without end.
    return qobject_cast<PhoneMainhallView*>(MainHallLinksMediator::view());
}

void PhoneMainHallMediator::onRemove()
{
    // The base cleans up first, while the widget still exists; the widget is deleted last.
    MainHallLinksMediator::onRemove();
    delete view();
}

void PhoneMainHallMediator::enterLocation(const infra::ChangeLocationPayload& hall)
{
    // Stored before the request, because isRootMainHall reads it when the answer is handled.
    _hallPK = hall.locationPK;
    askForHall(hall);
}

bool PhoneMainHallMediator::isRootMainHall() const
{
    const auto main = mainApplicationProxy();
    const auto root = main ? main->treeRootLocation() : nullptr;
    // The empty check keeps the answer false before a hall has been asked for, even if the root's
    // key were empty too.
    return !_hallPK.isEmpty() && root && _hallPK == root->entryPK;
}

// Keeps the input order and drops null entries, unsupported types and repeats. A repeat means the
// same shared pointer, so two separate records for one location both stay. A link with an empty
// type is kept if it carries a fileDTO and dropped if it does not.
PhoneMainHallMediator::Links PhoneMainHallMediator::filterSupportedLocationsForPhone(const Links& links)
{
    static const QStringList followed{LocationTypeConstants::MAIN_HALL, LocationTypeConstants::CONFERENCE_HALL,
                                      LocationTypeConstants::LIVE_WEBCAST, LocationTypeConstants::ON_DEMAND_WEBCAST,
                                      LocationTypeConstants::RESOURCE_CENTER};
    Links kept;
    for (const auto& hallLink : links) {
        const auto& link = hallLink ? hallLink->link : nullptr;
        if (!link || kept.contains(hallLink))
            continue;
        if (followed.contains(link->locationType) || (link->locationType.isEmpty() && link->fileDTO))
            kept << hallLink;
    }
    return kept;
}

void PhoneMainHallMediator::goToMainHallHandleReturn(
    const std::shared_ptr<flashproxy::location::MainHallInitDataFDTO>& result)
{
    PhoneMainhallView* screen = view();
    if (!screen || !result)
        return;
    showScreen(true);
    // For the root hall, launch parameters with eventName "Expo" and an empty eventImage give the
    // title Expo, no image and the standard padding; any other hall shows its own display name, or
    // an empty title if it has none.
    const bool root = isRootMainHall();
    const LaunchKeysPtr& keys = MobileAccessLayer::manager().invokationParams();
    const auto& details = result->locationDetails;
    screen->title()->setText(root && keys ? keys->value(QStringLiteral("eventName"))
                                          : (details && details->name ? details->name->displayName : QString()));
    screen->setLinks(filterSupportedLocationsForPhone(result->hallLinks));
    const QString image = keys ? keys->value(QStringLiteral("eventImage")) : QString();
    if (root && !image.isEmpty()) {
        screen->eventImage()->setSource(image);
        screen->eventImage()->show();
        screen->setTitleTopPadding(0);
    } else {
        // The screen is reused from hall to hall, so the root's image and zero padding have to be
        // undone here.
        screen->eventImage()->hide();
        screen->setTitleTopPadding(PhoneHallStyle::standard().titleTopPadding);
    }
    platform::runtime::BusyIndicator::instance().removeBusyCursor(true);
    sendNotification(Names::HIDE_MENU);
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<attendee::MobileLocationChangedPayload>());
    sendNotification(Names::PHONE_HIDE_BACKGROUND_SHADOW);
    initDone();
}

void PhoneMainHallMediator::setupPrivileged()
{
    view()->addEventListener(MainHallItemRenderer::CHANGE_LOCATION_CLICK_EVENT, weak_from_this(),
                             guarded([this](platform::ui::Event& event) {
                                 // The click may come from a widget inside a row, so the parents
                                 // are climbed until a row is found; without one nothing happens.
                                 for (QObject* o = event.target(); o; o = o->parent()) {
                                     if (auto* row = qobject_cast<MainHallItemRenderer*>(o)) {
                                         locationClickedHandler(row->data());
                                         return;
                                     }
                                 }
                             }));
}

void PhoneMainHallMediator::locationClickedHandler(const std::shared_ptr<flashproxy::location::HallLinkFDTO>& hallLink)
{
    const auto& link = hallLink ? hallLink->link : nullptr;
    if (!link)
        return;
    auto change = std::make_shared<infra::ChangeLocationPayload>(link->locationPK, link->locationType, link->nodeId);
    change->activityId = -1;
    // The shadow goes up only if followLink returns true.
    if (followLink(*link, change))
        sendNotification(Names::PHONE_SHOW_BACKGROUND_SHADOW);
}

} // namespace vx::mobile
