/*
 * Asks the location service for the hall, then turns the answer into list rows, title, background
 * and sponsors. init wires the courses aspect and the row factory before it sends the request; the
 * return handler later gives the aspect the links, builds a model over the aspect's items and
 * hands it to the list. A refusal goes out as an alert notification instead. The module is looked
 * up from the view at each use and may be null, so code that touches it tests for it first.
 */
#include "attendee/coursesHall/view/mediators/CoursesHallModuleMediator.h"

#include "attendee/coursesHall/CoursesHallNotificationNames.h"
#include "attendee/coursesHall/view/modules/CoursesHallModule.h"
#include "attendee/coursesHall/view/popups/CourseMoreDetailsViewMediator.h"
#include "attendee/coursesHall/view/renderers/CoursesListItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/contentLists/ContentListFacets.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/popup/TitleWindowAttendee.h"
#include "platform/collections/ListCollectionModel.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/WidgetList.h"

#include <QAbstractItemModel>
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"

namespace vx::attendee::coursesHall {

using platform::collections::ListCollectionModel;
using Names = AttendeeNotificationNames;

CoursesHallModuleMediator::CoursesHallModuleMediator(infra::EntityPK pk, CoursesHallModule* module, QWidget* container,
                                                     bool isPopup)
    : LocationTakingMediator(std::move(pk), AttendeeMediatorNames::COURSES_HALL_MEDIATOR, module, container, isPopup),
      _aspect(std::make_shared<CoursesAspect>())
{
}

CoursesHallModuleMediator::~CoursesHallModuleMediator()
{
    // The aspect is shared and may outlive this mediator, so it is detached here and not left to
    // the release of the pointer.
    _aspect->detach();
}

std::shared_ptr<CoursesHallModuleMediator> CoursesHallModuleMediator::createUsingComponent(const infra::EntityPK& pk,
                                                                                           CoursesHallModule* module,
                                                                                           QWidget* container,
                                                                                           bool isPopup)
{
    return registered(construct<CoursesHallModuleMediator>(pk, module, container, isPopup));
}

CoursesHallModule* CoursesHallModuleMediator::coursesHallModule() const
{
    // Null when there is no view or it is of another type.
    return qobject_cast<CoursesHallModule*>(view());
}

const platform::mvc::NotificationTable<CoursesHallModuleMediator>& CoursesHallModuleMediator::notifications()
{
    using Self = CoursesHallModuleMediator;
    // The list's room changes once the location has settled and when the networking bar moves.
    const auto validate = [](Self& self) {
        if (CoursesHallModule* hall = self.coursesHallModule())
            hall->validateNow();
    };
    // Built once and shared by all instances, which is why the answers take the mediator as a
    // parameter and capture no this.
    static const auto table = platform::mvc::NotificationTable<Self>()
                                  .on(Names::CHANGE_LOCATION_EFFECT_ENDED, validate)
                                  .on(Names::NETWORKING_POSITION_CHANGED, validate);
    return table;
}

QStringList CoursesHallModuleMediator::listNotificationInterests() const
{
    return LocationTakingMediator::listNotificationInterests() << notifications().names(*this);
}

void CoursesHallModuleMediator::execute(const platform::mvc::Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void CoursesHallModuleMediator::init(platform::ui::Event*)
{
    CoursesHallModule* hall = coursesHallModule();
    // The flag is set only once a location entry has been found, so an init that found none can be
    // repeated, while one that has asked stops here.
    if (_asked || !hall)
        return;
    _aspect->setFacade(facade());
    _aspect->setContainer(hall);
    platform::ui::WidgetList* list = hall->coursesList()->list();
    _aspect->setList(list);
    // The factory captures nothing, so it does not depend on the mediator's lifetime. The row is
    // made without a parent and handed to the list; its record comes from the model's ItemRole.
    list->setRowFactory([](const QModelIndex& index) -> QWidget* {
        auto* row = new CoursesListItemRenderer;
        row->initialize();
        row->setListData(platform::collections::itemObject<ContentListRecord>(index.data(ListCollectionModel::ItemRole)));
        return row;
    });
    const LocationEntry entry = findLocationEntry(*facade(), location());
    if (!entry)
        return;
    // Set before the call, so that the request already counts as made if init is entered again
    // while the call runs.
    _asked = true;
    entry.service->goToCoursesHall(infra::handlerOf<flashproxy::location::GoToCoursesHallHandlerInterface>(this),
                                   entry.location->locationPK, entry.location->nodeId);
}

void CoursesHallModuleMediator::setupPrivileged() { _aspect->setupPrivileged(); }
void CoursesHallModuleMediator::setupUnprivileged() { _aspect->setupUnprivileged(); }

void CoursesHallModuleMediator::goToCoursesHallHandleReturn(
    const std::shared_ptr<flashproxy::location::CoursesHallInitDataFDTO>& result)
{
    // Without a module or a result nothing is filled, and initDone is not reached either.
    CoursesHallModule* hall = coursesHallModule();
    if (!hall || !result)
        return;
    // Rows in the answer's order, neither sorted nor filtered.
    QList<std::any> links;
    for (const auto& link : result->hallLinks)
        links << link;
    // The aspect must have the links before itemsArray is read, or the model would be built
    // without them. The mediator owns the model; the list gets only a raw pointer.
    _aspect->setAspectData(links);
    _model = std::make_unique<ListCollectionModel>(_aspect->itemsArray());
    hall->coursesList()->list()->setModel(_model.get());

    const auto& details = result->locationDetails;
    // A missing or empty name leaves the title as it stands, at first the module's default
    // caption.
    if (details && details->name && !details->name->displayName.isEmpty())
        hall->listWindow()->setTitle(CourseMoreDetailsViewMediator::titleMarkup(details->name->displayName,
                                                                                hall->style().titleSize));
    const auto& design = details ? details->locationDesign : nullptr;
    if (design && design->background && !design->background->backgroundUrl.isEmpty()) {
        // The test below runs on the address that updateDesignURL returns, not on the stored one.
        // If it fails, the loader keeps the source it had.
        const QString address = updateDesignURL(design->background->backgroundUrl);
        // A movie background is not ours to play.
        if (!address.contains(QStringLiteral("swf")))
            hall->backgroundLoader()->setSource(address);
    }
    if (design && !design->sponsors.isEmpty())
        sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS, design->sponsors);
    // Hidden with or without sponsors, since they travel by the notification above and not through
    // this widget.
    hall->sponsorsWrapper()->hide();

    // The payload is a typed null pointer: listeners learn that the location changed, with no
    // details of the change.
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
    // Once: a later answer refills the list without listening twice.
    if (!_filled) {
        // Set ahead of initDone, so an answer handled while that runs would not call it a second
        // time.
        _filled = true;
        initDone();
    }
}

void CoursesHallModuleMediator::goToCoursesHallHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    // A null exception still raises the alert, with an empty text. This path does not call
    // initDone, and _asked stays set, so another init does not repeat the request.
    sendNotification(CoursesHallNotificationNames::SHOW_EXCEPTION_ALERT,
                     exception ? exception->displayMessage : QString());
    // The hall stays empty, without its name or background.
}

} // namespace vx::attendee::coursesHall
