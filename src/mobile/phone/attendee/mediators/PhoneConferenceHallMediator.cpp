/*
 * Drives the phone's conference hall screen between the location service and its view.
 * enterLocation asks the service for the hall; the answer fills the title, the category picker and
 * the full webcast list, and applyFilter passes the matching part on to the view. From then on,
 * user events change the category, ask for another location or toggle a webcast's visit mark,
 * while notifications merge changed webcasts into the same list. The full list and the selected
 * category are the shared state, and both must be set before applyFilter runs.
 */
#include "mobile/phone/attendee/mediators/PhoneConferenceHallMediator.h"

#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "attendee/conferenceHall/model/WebcastHallLinks.h"
#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/AttendeeInterface.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/SmartModuleLoader.h"
#include "mobile/phone/attendee/views/PhoneConferenceHallView.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/runtime/BusyIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"

#include <QAbstractItemModel>
#include "proxy/flashproxy/features/event/pub/EventServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::mobile {

using attendee::conferenceHall::WebcastHallLinkSelectedEvent;
using attendee::conferenceHall::WebcastHallLinkWrapper;
using flashproxy::LocationTypeConstants;
using flashproxy::LocationVisitStatusConstants;
using platform::mvc::Notification;
using Names = attendee::AttendeeNotificationNames;
using Row = PhoneConferenceHallWebcastItemRenderer;

// The answer of one visit call, for the webcast of that call.
class PhoneConferenceHallMediator::VisitCall : public flashproxy::location::SetViewedIndicationHandlerInterface,
                                               public flashproxy::location::RemoveViewedIndicationHandlerInterface {
public:
    // The mediator is held weakly, so a call still waiting for its answer does not keep it alive.
    VisitCall(std::weak_ptr<PhoneConferenceHallMediator> mediator, Item item)
        : _mediator(std::move(mediator)), _item(std::move(item))
    {
    }
    // The answers carry no status, so each one implies it: a mark that was set gives
    // MARKED_AS_VIEWED, a mark that was removed gives VISITED.
    void setViewedIndicationHandleReturn() override { answered(LocationVisitStatusConstants::MARKED_AS_VIEWED); }
    void removeViewedIndicationHandleReturn() override { answered(LocationVisitStatusConstants::VISITED); }

private:
    void answered(const QString& status)
    {
        // The status is recorded even if the mediator has gone by now; only the redraw needs it
        // and its view.
        _item->webcast->visitStatus = status;
        if (const auto m = _mediator.lock(); m && m->view())
            m->view()->refresh(_item);
    }
    std::weak_ptr<PhoneConferenceHallMediator> _mediator;
    Item _item;
};

PhoneConferenceHallMediator::PhoneConferenceHallMediator(infra::EntityPK pk, PhoneConferenceHallView* view,
                                                         attendee::AttendeeInterface* frame)
    : NotificationTableMediator(LocationTypeConstants::CONFERENCE_HALL, frame, std::move(pk), NAME, view)
{
}

PhoneConferenceHallMediator::~PhoneConferenceHallMediator() = default;

std::shared_ptr<PhoneConferenceHallMediator>
PhoneConferenceHallMediator::createUsingComponent(const infra::EntityPK& pk, attendee::AttendeeInterface* frame)
{
    auto* view = new PhoneConferenceHallView(frame ? frame->applicationUI() : nullptr);
    // Hidden from the start; the screen is shown when the hall's data arrives, in
    // goToConferenceHallHandleReturn.
    view->hide();
    view->initialize();
    return registered(construct<PhoneConferenceHallMediator>(pk, view, frame));
}

PhoneConferenceHallView* PhoneConferenceHallMediator::view() const
{
    // Null when there is no view or it is of another type, so late answers test it before use.
    return qobject_cast<PhoneConferenceHallView*>(MainApplicationProxyUsingMediator::view());
}

const platform::mvc::NotificationTable<PhoneConferenceHallMediator>& PhoneConferenceHallMediator::notifications()
{
    using Self = PhoneConferenceHallMediator;
    // One table serves all instances, which is why the handlers capture nothing and get the
    // mediator as an argument. Notifications without an entry of their own go to
    // PhoneLocationScreen.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::UPDATE_WEBCAST_DATA,
                [](Self& self, const Webcast& webcast) { self.webcastChanged(webcast, false); })
            .on(flashproxy::event::EventServiceInterfaceConstants::WebcastHallLinkChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // The true flag tells the merge that the record was pushed by the server;
                    // UPDATE_WEBCAST_DATA passes false.
                    if (message)
                        self.webcastChanged(std::dynamic_pointer_cast<flashproxy::webcastsummary::WebcastHallLinkFDTO>(
                                                message->flashDTO.record()),
                                            true);
                })
            .otherwise([](Self& self, const Notification& n) { self.PhoneLocationScreen::execute(n); });
    return table;
}

void PhoneConferenceHallMediator::onRemove()
{
    MainApplicationProxyUsingMediator::onRemove();
    // The mediator deletes the view it was created with, and does so last, so the base class's
    // removal still runs with the view in existence.
    delete view();
}

void PhoneConferenceHallMediator::enterLocation(const infra::ChangeLocationPayload& pending)
{
    if (const auto service = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
            infra::InfraModelProxiesNames::LOCATION_PROXY))
        service->goToConferenceHall(infra::handlerOf<flashproxy::location::GoToConferenceHallHandlerInterface>(this),
                                    pending.locationPK, pending.nodeId);
}

void PhoneConferenceHallMediator::goToConferenceHallHandleReturn(
    const std::shared_ptr<flashproxy::location::ConferenceHallInitDataFDTO>& result)
{
    PhoneConferenceHallView* screen = view();
    if (!screen || !result)
        return;
    showScreen(true);
    const auto& details = result->locationDetails;
    screen->title()->setText(details && details->name ? details->name->displayName : QString());
    // An empty category list still shows the picker, with "All" alone.
    const bool withFilter = result->hallCategories.has_value();
    screen->showTitle()->setVisible(withFilter);
    screen->filterDropDown()->setVisible(withFilter);
    // Choices left from the hall shown before are dropped, or applyFilter below would apply an old
    // category to the new list.
    _categories.clear();
    _selectedCategory = -1;
    if (withFilter) {
        _categories = attendee::conferenceHall::WebcastHallLinks::withAll(*result->hallCategories);
        screen->filterDropDown()->setItems(attendee::conferenceHall::WebcastHallLinks::names(_categories));
        screen->filterDropDown()->setSelectedIndex(0);
    }
    // Moderated chats are not listed on phones.
    _conferences = attendee::conferenceHall::WebcastHallLinks::items(
        result->hallLinks, [this](const QString& address) { return addStaticUrl(address); }, false, false, false);
    // Runs only after the list and the category are both in place, so the view is filled before
    // the menu and the shade are told to go.
    applyFilter();
    sendNotification(Names::HIDE_MENU);
    // The payload is a null pointer here, so a receiver has to test it before reading from it.
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<attendee::MobileLocationChangedPayload>());
    sendNotification(Names::PHONE_HIDE_BACKGROUND_SHADOW);
    platform::runtime::BusyIndicator::instance().removeBusyCursor(true);
    initDone();
}

void PhoneConferenceHallMediator::goToConferenceHallHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    // The alert, and the shade of the switch goes: nothing else will end it.
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, exception);
    sendNotification(Names::PHONE_HIDE_BACKGROUND_SHADOW);
}

void PhoneConferenceHallMediator::setupPrivileged()
{
    PhoneConferenceHallView* screen = view();
    // Listeners are given a weak pointer as owner, which does not prolong the mediator's life. The
    // mediator must already be held by a shared_ptr, or this pointer would be empty.
    const std::weak_ptr<void> owner = weak_from_this();
    screen->addEventListener(Row::VISITED_CHECKBOX_CLICKED, owner, guarded([this](platform::ui::Event& event) {
                                 // The event may come from a part inside a row, so the search
                                 // climbs the parents to the nearest row and takes the webcast
                                 // from there; if there is no row, nothing happens.
                                 for (QObject* o = event.target(); o; o = o->parent())
                                     if (auto* row = qobject_cast<Row*>(o)) {
                                         visitToggled(row->webcastLinkData());
                                         return;
                                     }
                             }));
    screen->datagroup()->addEventListener(WebcastHallLinkSelectedEvent::EVENT_SELECTED, owner,
                                          guarded([this](platform::ui::Event& event) {
                                              // An event of another type or without a link is
                                              // ignored. A chosen link only sends CHANGE_LOCATION;
                                              // this screen does not make the move itself.
                                              const auto* selected =
                                                  dynamic_cast<const WebcastHallLinkSelectedEvent*>(&event);
                                              const auto& link = selected ? selected->selectedHallLink() : nullptr;
                                              if (link)
                                                  sendNotification(
                                                      Names::CHANGE_LOCATION,
                                                      attendee::conferenceHall::WebcastHallLinks::changeTo(*link));
                                          }));
    screen->filterDropDown()->addEventListener(
        QString::fromLatin1(attendee::DropDownListAttendee::CHANGE), owner, guarded([this](platform::ui::Event&) {
            // The picker's names were made from _categories, so its index fits that list. If the
            // index yields no category, the present filter stays.
            const auto picked = attendee::conferenceHall::WebcastHallLinks::categoryIdAt(
                _categories, view()->filterDropDown()->selectedIndex());
            if (!picked)
                return;
            _selectedCategory = *picked;
            applyFilter();
        }));
}

void PhoneConferenceHallMediator::applyFilter()
{
    // The full list is left untouched, so another category can be chosen without asking the
    // service again: of five webcasts with two matching, the view gets two and _conferences keeps
    // five. The order is kept.
    QList<Item> shown;
    for (const Item& item : _conferences) {
        if (attendee::conferenceHall::WebcastHallLinks::passes(*item->webcast, _selectedCategory))
            shown << item;
    }
    view()->setItems(shown);
}

void PhoneConferenceHallMediator::webcastChanged(const Webcast& incoming, bool pushed)
{
    // The merge works on the full list, not only on the rows now shown, and redraws through the
    // callback, which needs the view to exist.
    attendee::conferenceHall::WebcastHallLinks::merge(_conferences, incoming, pushed,
                                                      [this](const Item& item) { view()->refresh(item); });
}

void PhoneConferenceHallMediator::visitToggled(const Item& item)
{
    const auto service = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        infra::InfraModelProxiesNames::LOCATION_PROXY);
    if (!item || !service)
        return;
    // shared_from_this() gives a pointer to a base type, hence the cast; the call object then
    // stores it weakly.
    auto call = std::make_shared<VisitCall>(std::static_pointer_cast<PhoneConferenceHallMediator>(shared_from_this()),
                                            item);
    // The item's status is not changed here but when the answer arrives. A VISITED webcast asks
    // for the mark, its answer makes it MARKED_AS_VIEWED, and the next toggle then asks for
    // removal. With another status, no request is sent.
    if (item->webcast->visitStatus == LocationVisitStatusConstants::MARKED_AS_VIEWED)
        service->removeViewedIndication(call, item->webcast->webcastPK);
    else if (item->webcast->visitStatus == LocationVisitStatusConstants::VISITED)
        service->setViewedIndication(call, item->webcast->webcastPK);
}

} // namespace vx::mobile
