/*
 * Drives the hall screen from a single request: init() asks the location service, and the answer
 * fills the widgets, builds _catalogue and then attaches the listeners. _catalogue and _shown hold
 * the same item pointers, so a webcast changed through one list is changed in the other, and the
 * view needs only a signal for its row. Taps inside a row arrive as events, itemOf() maps them
 * back to an item, and the handlers send a notification or call a service. Visit and rating
 * answers return through a RowCall that remembers its item, while changed webcasts arrive through
 * the notification table; both paths end in refresh().
 */
#include "attendee/conferenceHall/view/mediators/ConferenceHallModuleMediator.h"

#include "attendee/conferenceHall/ConferenceHallNotificationNames.h"
#include "attendee/conferenceHall/model/WebcastHallLinkWrapper.h"
#include "attendee/conferenceHall/model/WebcastHallLinks.h"
#include "attendee/conferenceHall/view/events/WebcastHallLinkSelectedEvent.h"
#include "attendee/conferenceHall/view/modules/ConferenceHallModule.h"
#include "attendee/conferenceHall/view/renderers/ConferenceHallWebcastItemRenderer.h"
#include "attendee/infra/AttendeeMediatorNames.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/mobileNotificationNames/MobileSponsorsNotificationNames.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "attendee/infra/view/components/RatingEvent.h"
#include "attendee/infra/view/templates/TemplateLayer.h"
#include "attendee/infra/view/templates/BaseAdapter.h"
#include "attendee/infra/view/mediators/LocationModuleMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/components/BackgroundSwfLoader.h"
#include "common/infra/view/components/SmartMovieClipLoader.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterface.h"
#include "proxy/flashproxy/features/event/pub/EventServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationRecords.h"
#include "proxy/flashproxy/features/location/pub/LocationServiceInterface.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryRecords.h"
#include "proxy/flashproxy/features/webcastsummary/pub/WebcastSummaryServiceInterface.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QAbstractListModel>

namespace vx::attendee::conferenceHall {

using flashproxy::LocationVisitStatusConstants;
using platform::mvc::Notification;
using platform::ui::Event;
using Names = AttendeeNotificationNames;
using Row = ConferenceHallWebcastItemRenderer;

// The rows the filter lets through, for the list.
class ConferenceHallModuleMediator::Rows : public QAbstractListModel {
public:
    // Keeps a reference to the mediator's _shown, not a copy, so rowCount() follows that list at
    // once. The view learns of a change only through reset() or changed().
    Rows(const QList<Item>& shown, QObject* parent) : QAbstractListModel(parent), _shown(shown) {}
    // The list is flat: a valid parent is a row, and a row has no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(_shown.size()); }
    // Empty on purpose of design: the row widgets take their item from _shown by index, so no role
    // carries data.
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // For a refilled list, where old row numbers mean nothing any more. A change inside one item
    // goes through changed() instead, which leaves the other rows alone.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    void changed(int row) { emit dataChanged(index(row), index(row)); }

private:
    const QList<Item>& _shown;
};

// The answer of one visit or rating call, for the row of that call.
class ConferenceHallModuleMediator::RowCall : public flashproxy::location::SetViewedIndicationHandlerInterface,
                                              public flashproxy::location::RemoveViewedIndicationHandlerInterface,
                                              public flashproxy::webcastsummary::RateWebcastHandlerInterface {
public:
    // The mediator is held weakly, so a pending call does not keep a closed hall alive. The item
    // is held strongly, so the answer still has its webcast even if a new hall answer has replaced
    // the catalogue meanwhile.
    RowCall(std::weak_ptr<ConferenceHallModuleMediator> mediator, Item item)
        : _mediator(std::move(mediator)), _item(std::move(item))
    {
    }
    void setViewedIndicationHandleReturn() override
    {
        // An answer that comes after the mediator is gone finds no lock and is dropped.
        if (const auto m = _mediator.lock())
            m->visitAnswered(_item, LocationVisitStatusConstants::MARKED_AS_VIEWED);
    }
    void removeViewedIndicationHandleReturn() override
    {
        // Taking the mark away leads back to VISITED, the one status from which visitToggled() can
        // set the mark again.
        if (const auto m = _mediator.lock())
            m->visitAnswered(_item, LocationVisitStatusConstants::VISITED);
    }
    void rateWebcastHandleReturn(const std::shared_ptr<flashproxy::RatingInfoFDTO>& result) override
    {
        if (const auto m = _mediator.lock())
            m->ratingAnswered(_item, result);
    }

private:
    std::weak_ptr<ConferenceHallModuleMediator> _mediator;
    Item _item;
};

ConferenceHallModuleMediator::ConferenceHallModuleMediator(infra::EntityPK pk, ConferenceHallModule* module,
                                                           QWidget* container, bool isPopup)
    : NotificationTableMediator(std::move(pk), AttendeeMediatorNames::CONFERENCE_HALL_MODULE_MEDIATOR, module,
                                container, isPopup)
{
}

ConferenceHallModuleMediator::~ConferenceHallModuleMediator() = default;

std::shared_ptr<ConferenceHallModuleMediator>
ConferenceHallModuleMediator::createUsingComponent(const infra::EntityPK& pk, ConferenceHallModule* module,
                                                   QWidget* container, bool isPopup)
{
    return registered(construct<ConferenceHallModuleMediator>(pk, module, container, isPopup));
}

ConferenceHallModule* ConferenceHallModuleMediator::module() const
{
    // Null when the view is gone or is of another class; the hall's answer checks for that before
    // it touches a widget.
    return qobject_cast<ConferenceHallModule*>(view());
}

const platform::mvc::NotificationTable<ConferenceHallModuleMediator>& ConferenceHallModuleMediator::notifications()
{
    using Self = ConferenceHallModuleMediator;
    // Built once and shared by all instances, which is why the entries receive the mediator as
    // self instead of capturing this.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(flashproxy::event::EventServiceInterfaceConstants::WebcastHallLinkChangedNotification,
                [](Self& self, const std::shared_ptr<flashproxy::ServerMessage>& message) {
                    // A server push wraps its webcast as the message's record, hence the cast;
                    // UPDATE_WEBCAST_DATA carries the webcast itself. The flag passed along, true
                    // here and false there, lets merge() tell the two sources apart.
                    if (message)
                        self.webcastChanged(std::dynamic_pointer_cast<flashproxy::webcastsummary::WebcastHallLinkFDTO>(
                                                message->flashDTO.record()),
                                            true);
                })
            .on(Names::UPDATE_WEBCAST_DATA, [](Self& self, const Webcast& webcast) { self.webcastChanged(webcast, false); });
    return table;
}

void ConferenceHallModuleMediator::init(Event*)
{
    // Once the request has gone out, further calls do nothing. _asked is set only after a location
    // entry is found, so a call that finds none can be repeated later.
    if (_asked)
        return;
    const auto main = mainApplicationProxy();
    const auto trov = main ? main->trovInitData() : nullptr;
    const auto vars = infra::sessionVariables(*facade());
    // Both rating flags must be set before the request, because the answer passes them on to every
    // item it builds. Ratings are visible only if the venue's configuration is present and allows
    // them.
    _isRatingVisible = trov && trov->venueConfiguration && trov->venueConfiguration->webcastsRatingEnabled;
    // Only a session that says it is a guest loses voting: with no session variables the
    // expression is !(false), so rating stays enabled.
    _isRatingEnabled = !(vars && vars->isGuest());
    const LocationEntry entry = findLocationEntry(*facade(), location());
    if (!entry)
        return;
    _asked = true;
    entry.service->goToConferenceHall(infra::handlerOf<flashproxy::location::GoToConferenceHallHandlerInterface>(this),
                                      entry.location->locationPK, entry.location->nodeId);
}

void ConferenceHallModuleMediator::goToConferenceHallHandleAccessNotAllowedException(
    const std::shared_ptr<flashproxy::AccessNotAllowedException>& exception)
{
    // The alert, and the switch ends instead of waiting for an arrival.
    sendNotification(Names::SHOW_LOCATION_NO_ALLOWED_ALERT, exception);
    sendNotification(Names::LOCATION_ERROR);
}

void ConferenceHallModuleMediator::goToConferenceHallHandleReturn(
    const std::shared_ptr<flashproxy::location::ConferenceHallInitDataFDTO>& result)
{
    ConferenceHallModule* hall = module();
    if (!hall || !result)
        return;
    // Kept beyond this call because templateComplete() reads the branding from it when the picture
    // has loaded.
    _initData = result;
    const auto& details = result->locationDetails;
    hall->locationTitle()->setText(details && details->name ? details->name->displayName : QString());

    // A hall with a category list shows the filter, "All" in front (alone for
    // an empty list); a hall without one shows none.
    const bool withFilter = result->hallCategories.has_value();
    hall->filterTitle()->setVisible(withFilter);
    hall->filterDropDown()->setVisible(withFilter);
    // Holds the categories in the same order as the names given to the drop-down, so that
    // filterChanged() can turn a selected index back into a category id.
    _categories = withFilter ? WebcastHallLinks::withAll(*result->hallCategories) : WebcastHallLinks::Categories();
    hall->filterDropDown()->setItems(WebcastHallLinks::names(_categories));
    if (withFilter)
        hall->filterDropDown()->setSelectedIndex(0);
    // Each answer starts unfiltered, in step with index 0 selected above; -1 is the id that
    // filterChanged() treats as no filter.
    _selectedCategory = -1;
    _noFilter = true;

    _catalogue = WebcastHallLinks::items(
        result->hallLinks, [this](const QString& address) { return addStaticUrl(address); }, _isRatingEnabled,
        _isRatingVisible, true);

    const auto& design = details ? details->locationDesign : nullptr;
    if (design && !design->sponsors.isEmpty())
        sendNotification(MobileSponsorsNotificationNames::SHOW_SPONSORS, design->sponsors);
    hall->sponsorsWrapper()->hide();

    const auto& hallTemplate = result->hallTemplate;
    const auto& branding = result->branding;
    const std::weak_ptr<void> owner = weak_from_this();
    // Both colours are required here because templateComplete() reads the branding without
    // checking it again. A hall that fails this test keeps its background hidden and plays no
    // fall; the catalogue simply stays at its final place.
    if (hallTemplate && !hallTemplate->templateUrl.isEmpty() && branding && !branding->primaryColor.isEmpty()
        && !branding->secondaryColor.isEmpty()) {
        // The listener goes on before setSource(), so that a picture which completes at once is
        // not missed.
        hall->locationTemplate()->addEventListener(QString::fromLatin1(platform::ui::ImageView::COMPLETE), owner,
                                                   guarded([this](Event&) { templateComplete(); }));
        const auto vars = infra::sessionVariables(*facade());
        hall->locationTemplate()->setSource((vars ? vars->kestrovaStaticURL() : QString()) + QLatin1Char('/')
                                            + hallTemplate->mobileTemplateUrl);
    }

    // The model and the row functions are made on the first answer only. A later answer reuses
    // them, since they read _shown, whose contents applyFilter() replaces below.
    if (!_rows) {
        _rows = new Rows(_shown, hall);
        hall->conferenceList()->setRowFactory(
            [this](const QModelIndex& index) -> QWidget* {
                auto* row = new Row;
                // An index beyond the end of _shown yields a row without data instead of reading
                // past the list.
                if (index.row() < _shown.size())
                    row->setData(_shown.at(index.row()));
                return row;
            },
            [this](QWidget* widget, const QModelIndex& index) {
                // Gives an existing row widget the item that now belongs to its index, so a change
                // does not need a new widget.
                if (auto* row = qobject_cast<Row*>(widget); row && index.row() < _shown.size())
                    row->setData(_shown.at(index.row()));
            });
        hall->conferenceList()->setModel(_rows);
    }
    // Comes after the model is in place, so that the reset inside it reaches the list with the new
    // rows.
    applyFilter();
    listen();
    initDone();
    // Sent last, when the hall is filled and its listeners are attached. The payload is a null
    // pointer of the payload type, so receivers get the type but no details.
    sendNotification(Names::LOCATION_CHANGED, std::shared_ptr<MobileLocationChangedPayload>());
}

void ConferenceHallModuleMediator::listen()
{
    // The hall's answer calls this each time it arrives. Without the guard a second answer would
    // attach a second set of listeners, and one tap would act twice.
    if (_listening)
        return;
    _listening = true;
    ConferenceHallModule* hall = module();
    const std::weak_ptr<void> owner = weak_from_this();
    hall->filterDropDown()->addEventListener(QString::fromLatin1(DropDownListAttendee::CHANGE), owner,
                                             guarded([this](Event&) { filterChanged(); }));
    hall->conferenceList()->addEventListener(WebcastHallLinkSelectedEvent::EVENT_SELECTED, owner,
                                             guarded([this](Event& event) {
                                                 // The listener receives the base event type, so the
                                                 // cast finds the link; an event of another class, or
                                                 // one without a link, changes no location.
                                                 const auto* selected =
                                                     dynamic_cast<const WebcastHallLinkSelectedEvent*>(&event);
                                                 const auto& link = selected ? selected->selectedHallLink() : nullptr;
                                                 if (link)
                                                     sendNotification(Names::CHANGE_LOCATION,
                                                                      WebcastHallLinks::changeTo(*link));
                                             }));
    // Registers on the hall rather than on single rows, so rows that are created later are covered
    // too, as long as their events bubble. The action is captured by value because it runs long
    // after this local function has returned.
    const auto onRow = [&](const QString& type, std::function<void(const Item&)> act) {
        hall->addEventListener(type, owner, guarded([this, act](Event& event) {
                                   // Propagation stops only when the event came from a row with an
                                   // item; others travel on untouched.
                                   if (const Item item = itemOf(event)) {
                                       event.stopPropagation();
                                       act(item);
                                   }
                               }));
    };
    onRow(Row::SHOW_MORE_DETAILS,
          [this](const Item& item) { sendNotification(Names::SHOW_WEBCAST_MORE_DETAILS, item->webcast); });
    onRow(Row::SHOW_REMIND_ME,
          [this](const Item& item) { sendNotification(ConferenceHallNotificationNames::SHOW_REMIND, item->webcast); });
    onRow(Row::SHOW_SIGNUP,
          [this](const Item& item) { sendNotification(ConferenceHallNotificationNames::SHOW_SIGNUP, item->webcast); });
    onRow(Row::VISITED_CHECKBOX_CLICKED, [this](const Item& item) { visitToggled(item); });
    onRow(Row::SHOW_PODCAST, [this](const Item& item) { podcast(item); });
}

void ConferenceHallModuleMediator::setupPrivileged()
{
    // Guests see the ratings but never vote.
    module()->conferenceList()->addEventListener(RatingEvent::RATING_EVENT, weak_from_this(),
                                                 guarded([this](Event& event) {
                                                     // The vote needs both its rating and the row it came
                                                     // from. If either is missing, the event is left to
                                                     // travel on and no call is made.
                                                     auto* vote = dynamic_cast<RatingEvent*>(&event);
                                                     const Item item = itemOf(event);
                                                     if (!vote || !item)
                                                         return;
                                                     event.stopPropagation();
                                                     rate(item, vote->rating);
                                                 }));
}

ConferenceHallModuleMediator::Item ConferenceHallModuleMediator::itemOf(const Event& event) const
{
    // The target may be a widget deep inside a row, so the search climbs the parents. For a button
    // in a panel in a row it takes three steps: button, panel, then the row, whose item is
    // returned. A target outside any row ends at a null parent and gives null.
    for (QObject* o = event.target(); o; o = o->parent()) {
        if (auto* row = qobject_cast<Row*>(o))
            return row->webcastLinkData();
    }
    return nullptr;
}

void ConferenceHallModuleMediator::filterChanged()
{
    // A selection that matches no category leaves the present filter and list as they are.
    const auto picked = WebcastHallLinks::categoryIdAt(_categories, module()->filterDropDown()->selectedIndex());
    if (!picked)
        return;
    _selectedCategory = *picked;
    // Picking id 7 gives _selectedCategory 7 and _noFilter false, so applyFilter() tests each
    // webcast against 7. Picking id -1 sets _noFilter, and each webcast is tested against -1.
    _noFilter = _selectedCategory == -1;
    applyFilter();
}

void ConferenceHallModuleMediator::applyFilter()
{
    // Rebuilt from the whole catalogue each time, so the order of the answer is kept and a change
    // from one category to another does not depend on what was shown before.
    _shown.clear();
    for (const Item& item : _catalogue) {
        if (WebcastHallLinks::passes(*item->webcast, _noFilter ? -1 : _selectedCategory))
            _shown << item;
    }
    if (_rows)
        _rows->reset();
}

void ConferenceHallModuleMediator::webcastChanged(const Webcast& incoming, bool pushed)
{
    // Before the hall's answer there is nothing to merge into, so an early change is dropped here.
    if (_catalogue.isEmpty())
        return;
    // merge() works on the catalogue, including webcasts the filter hides, and reports changed
    // items through the callback, where refresh() decides whether a row is affected.
    WebcastHallLinks::merge(_catalogue, incoming, pushed, [this](const Item& item) { refresh(item); });
}

void ConferenceHallModuleMediator::refresh(const Item& item)
{
    // Compares pointers, not contents, so the caller must pass the very item from the catalogue. A
    // hidden item gives -1 and needs no signal: its row reads the changed webcast when the filter
    // next lets it through.
    const int row = int(_shown.indexOf(item));
    if (_rows && row >= 0)
        _rows->changed(row);
}

void ConferenceHallModuleMediator::templateComplete()
{
    ConferenceHallModule* hall = module();
    // The background stays hidden from creation until this point, so it appears together with the
    // finished picture.
    hall->locationBackGround()->show();
    hall->playEnterAnimation();
    // The template is the catalogue's backdrop: nothing is placed over it.
    BaseAdapter adapter(qobject_cast<TemplateLayer*>(hall->locationTemplate()->movieClip()));
    const auto& branding = _initData->branding;
    adapter.setBrandingColors(branding->primaryColor, branding->secondaryColor);
}

void ConferenceHallModuleMediator::visitToggled(const Item& item)
{
    const auto service = facade()->retrieveProxyAs<flashproxy::location::LocationServiceInterface>(
        infra::InfraModelProxiesNames::LOCATION_PROXY);
    if (!service)
        return;
    const QString& visit = item->webcast->visitStatus;
    auto call = std::make_shared<RowCall>(std::static_pointer_cast<ConferenceHallModuleMediator>(shared_from_this()),
                                          item);
    // The toggle runs between two statuses: MARKED_AS_VIEWED asks to remove the mark, VISITED asks
    // to set it. With any other status nothing is sent and the prepared call is dropped. The
    // webcast keeps its old status until the answer arrives.
    if (visit == LocationVisitStatusConstants::MARKED_AS_VIEWED)
        service->removeViewedIndication(call, item->webcast->webcastPK);
    else if (visit == LocationVisitStatusConstants::VISITED)
        service->setViewedIndication(call, item->webcast->webcastPK);
}

void ConferenceHallModuleMediator::visitAnswered(const Item& item, const QString& visitStatus)
{
    // Writes into the webcast that both lists share, so the new status survives a later change of
    // filter even if the row is hidden now.
    item->webcast->visitStatus = visitStatus;
    refresh(item);
}

void ConferenceHallModuleMediator::rate(const Item& item, int rating)
{
    const auto service = facade()->retrieveProxyAs<flashproxy::webcastsummary::WebcastSummaryServiceInterface>(
        infra::InfraModelProxiesNames::WEBCAST_SUMMARY_SERVICE_PROXY);
    if (!service)
        return;
    // The vote is not written to the item here; the row changes when ratingAnswered() gets the
    // service's result.
    service->rateWebcast(
        std::make_shared<RowCall>(std::static_pointer_cast<ConferenceHallModuleMediator>(shared_from_this()), item),
        item->webcast->webcastPK, rating);
}

void ConferenceHallModuleMediator::ratingAnswered(const Item& item,
                                                  const std::shared_ptr<flashproxy::RatingInfoFDTO>& rating)
{
    // Replaces the whole rating record with the one from the answer, so the row shows the
    // service's figures instead of a locally computed value.
    item->webcast->ratingInfo = rating;
    refresh(item);
}

void ConferenceHallModuleMediator::podcast(const Item& item)
{
    // The link is opened first and does not depend on the event service: without that service the
    // podcast still opens, and only the download call is left out.
    sendNotification(infra::InfraControlNotificationNames::OPEN_BROWSER_LINK, addStaticUrl(item->webcast->podcastUrl));
    if (const auto service = facade()->retrieveProxyAs<flashproxy::event::EventServiceInterface>(
            infra::InfraModelProxiesNames::EVENT_PROXY))
        service->downloadPodcast(infra::handlerOf<flashproxy::event::DownloadPodcastHandlerInterface>(this),
                                 item->webcast->webcastPK);
}

// Nothing is left to do for this answer, as podcast() has already sent the link to the browser.
void ConferenceHallModuleMediator::downloadPodcastHandleReturn(const QString&) {}

} // namespace vx::attendee::conferenceHall
