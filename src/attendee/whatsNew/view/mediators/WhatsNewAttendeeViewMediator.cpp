/*
 * Fills the What's New window from one server answer and keeps its subscription link and lifetime
 * in step with the rest of the application. Opening it reads the venue's feature flags, shows the
 * busy state and requests the new items; the answer is spread over one aspect per content type and
 * flattened into a single mixed list. Only aspects that received items are attached, and the
 * privileged and unprivileged setups work on those alone, so initialization is reported done only
 * after the answer has been handled. Notifications go to the aspects first and then to this
 * mediator's own table.
 */
#include "attendee/whatsNew/view/mediators/WhatsNewAttendeeViewMediator.h"

#include "attendee/information/view/contentLists/InformationPanelItemsFacets.h"
#include "attendee/information/view/contentLists/VideosFacet.h"
#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/contentLists/ContentListFacets.h"
#include "attendee/infra/view/contentLists/FilesFacet.h"
#include "attendee/whatsNew/WhatsNewNotificationNames.h"
#include "attendee/whatsNew/view/components/WhatsNewAttendeeView.h"
#include "attendee/whatsNew/view/mediators/SubscribeUnsubscribeWhatsNewAttendeeViewMediator.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/ChangeLocationPayload.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "platform/collections/ListCollection.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/WidgetList.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionServiceInterface.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"

namespace vx::attendee::whatsNew {

using flashproxy::user::ContentSearchResultFDTO;
using infra::caption;
using Names = WhatsNewNotificationNames;

namespace {

// Each element is stored as a shared_ptr of its exact record type, so a reader has to any_cast to
// that same type. Order is kept, the records are shared and not copied, and an empty input gives
// an empty list, which makes its section disappear.
template <typename T>
QList<std::any> anyList(const QList<std::shared_ptr<T>>& items)
{
    QList<std::any> out;
    for (const auto& item : items)
        out << std::any(item);
    return out;
}

} // namespace

WhatsNewAttendeeViewMediator::WhatsNewAttendeeViewMediator(infra::EntityPK pk, WhatsNewAttendeeView* view,
                                                           QWidget* container, bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup)
{
}

WhatsNewAttendeeViewMediator::~WhatsNewAttendeeViewMediator()
{
    // This covers every aspect, including those that got no items, because init handed each of
    // them the facade.
    for (const auto& aspect : _lists.all)
        aspect->detach();
    // The view does not own its data provider, so the collection is deleted here. If no results
    // were ever shown the pointer is null and the delete does nothing.
    delete _collection.data();
}

std::shared_ptr<WhatsNewAttendeeViewMediator> WhatsNewAttendeeViewMediator::create(const infra::EntityPK& pk,
                                                                                   QWidget* container, bool isPopup,
                                                                                   const std::any&)
{
    auto* view = new WhatsNewAttendeeView;
    if (!isPopup && container) {
        view->setParent(container);
        view->show();
    }
    return createUsingComponent(pk, view, container, isPopup);
}

std::shared_ptr<WhatsNewAttendeeViewMediator> WhatsNewAttendeeViewMediator::createUsingComponent(
    const infra::EntityPK& pk, WhatsNewAttendeeView* view, QWidget* container, bool isPopup)
{
    return registered(construct<WhatsNewAttendeeViewMediator>(pk, view, container, isPopup));
}

WhatsNewAttendeeView* WhatsNewAttendeeViewMediator::whatsNewView() const
{
    return qobject_cast<WhatsNewAttendeeView*>(view());
}

// The window covers the stage: once the location a row asked for is entered,
// it closes instead of hiding it, and so does the subscription popup that
// stands over it (it hears no notification of its own). A location that
// cannot be entered leaves both as they were: a refusal may announce the
// location the attendee is taken back to.
const platform::mvc::NotificationTable<WhatsNewAttendeeViewMediator>& WhatsNewAttendeeViewMediator::notifications()
{
    using Self = WhatsNewAttendeeViewMediator;
    // Built once and shared by all instances, so the handlers must work through the Self they are
    // given and must not capture a particular mediator.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::CHANGE_SUBSCRIBE_STATUS,
                [](Self& self) {
                    // The notification has no value, so the flag is flipped: after a successful
                    // subscription true becomes false, the envelope disappears and the next click
                    // asks for the unsubscribe window.
                    self._subscribe = !self._subscribe;
                    if (WhatsNewAttendeeView* v = self.whatsNewView())
                        v->setSubscribeLook(self._subscribe);
                })
            .on(AttendeeNotificationNames::CHANGE_LOCATION,
                [](Self& self, const std::shared_ptr<infra::ChangeLocationPayload>& payload) {
                    // A newer request replaces the older one. A missing payload clears the key, so
                    // the next location announcement is ignored.
                    self._entering = payload ? payload->locationPK : QString();
                })
            .on(AttendeeNotificationNames::LOCATION_CHANGED,
                [](Self& self) {
                    const auto main = self.mainApplicationProxy();
                    // An empty key means no request is pending. On a mismatch the key is kept:
                    // while waiting for A, an announcement of B leaves the window open and a later
                    // one of A still closes it.
                    if (self._entering.isEmpty() || !main || main->locationPK() != self._entering)
                        return;
                    // Cleared before the close is scheduled, so a repeated announcement of the
                    // same location does not schedule a second one.
                    self._entering.clear();
                    // Not within the announcement: the location's own listeners hear it first.
                    if (WhatsNewAttendeeView* v = self.whatsNewView())
                        v->callLater(self.guarded([&self] { self.closeOverTheLocation(); }));
                })
            .on(AttendeeNotificationNames::CHANGE_LOCATION_CANCELLED, [](Self& self) { self._entering.clear(); });
    return table;
}

void WhatsNewAttendeeViewMediator::closeOverTheLocation()
{
    // This runs from callLater, so the window may already have been closed in the meantime.
    if (isClosed())
        return;
    using Popup = SubscribeUnsubscribeWhatsNewAttendeeViewMediator;
    // The popup is looked up by its name plus this window's own key, so it is found only if it was
    // created with the same key.
    const auto popup = facade()->retrieveMediatorAs<Popup>(Popup::NAME + pk().toString());
    if (popup && !popup->isClosed())
        popup->closePopupHandler();
    closePopupHandler();
}

QStringList WhatsNewAttendeeViewMediator::listNotificationInterests() const
{
    QStringList names = MainApplicationProxyUsingMediator::listNotificationInterests();
    // The aspects and the table may name a notification the base class already listed; each such
    // name is added only if it is not there yet.
    for (const QString& name :
         ListItemBaseAspect::deduplicateAspectsNotificationInterests(_lists.all) + notifications().names(*this))
        if (!names.contains(name))
            names << name;
    return names;
}

void WhatsNewAttendeeViewMediator::execute(const platform::mvc::Notification& notification)
{
    ListItemBaseAspect::forward(_lists.all, notification);
    notifications().dispatch(*this, notification);
}

void WhatsNewAttendeeViewMediator::init(platform::ui::Event*)
{
    WhatsNewAttendeeView* v = whatsNewView();
    // Loaded once per opening, however often the venue data are announced.
    if (!v || _asked)
        return;
    // Set only once a view exists, so a call that came without one does not use up the single
    // load.
    _asked = true;
    v->initialize();
    const auto f = facade();
    // The aspects need their facade before the answer fills them and before notifications are
    // forwarded to them.
    for (const auto& aspect : _lists.all)
        aspect->setFacade(f);
    const auto main = mainApplicationProxy();
    const auto data = main ? main->trovInitData() : nullptr;
    const auto vars = infra::sessionVariables(*f);
    // Missing data fall to different sides: without session variables the attendee counts as no
    // guest and may rate, while without venue data the briefcase and both rating displays are off.
    _ratingEnabled = !(vars && vars->isGuest());
    _briefcaseEnabled = data && data->briefcaseConfiguration && data->briefcaseConfiguration->briefcaseEnabled &&
                        !(vars && vars->isStandaloneLocation());
    _contentRatingVisible = data && data->venueConfiguration && data->venueConfiguration->contentRatingEnabled;
    _webcastRatingVisible = data && data->venueConfiguration && data->venueConfiguration->webcastsRatingEnabled;
    // Set before the request, so even an answer delivered during the call would not be overwritten
    // by the busy state.
    v->setCurrentState(WhatsNewAttendeeView::SEARCHING);
    const auto exhibition = f->retrieveProxyAs<flashproxy::exhibition::ExhibitionServiceInterface>(
        infra::InfraModelProxiesNames::EXHIBITION_PROXY);
    if (exhibition)
        exhibition->getNewItemsTracking(
            infra::handlerOf<flashproxy::exhibition::GetNewItemsTrackingHandlerInterface>(this));
}

void WhatsNewAttendeeViewMediator::getNewItemsTrackingHandleReturn(const std::shared_ptr<ContentSearchResultFDTO>& result)
{
    WhatsNewAttendeeView* v = whatsNewView();
    if (!v || isClosed())
        return;
    QVariantList items;
    // Stays true when there is no result or its status is neither of the two known ones.
    _subscribe = true;
    if (result) {
        using Status = flashproxy::WhatsNewSubscribtionStatusConstants;
        // With any other status the link is hidden and its look is left alone.
        const bool offered = result->subscribeStatus == Status::SUBSCRIBE || result->subscribeStatus == Status::UNSUBSCRIBE;
        if (offered) {
            _subscribe = result->subscribeStatus == Status::SUBSCRIBE;
            v->setSubscribeLook(_subscribe);
        }
        v->subscribeBtn()->setVisible(offered);

        // Short names keep the section calls below readable as a table: R is whether this attendee
        // may rate, C and W whether ratings are shown for content and for webcasts, B whether the
        // briefcase is available.
        const bool R = _ratingEnabled, C = _contentRatingVisible, W = _webcastRatingVisible, B = _briefcaseEnabled;
        const bool no = false, yes = true;
        // Appends one section, its title followed by its records. Two courses and one video give
        // Courses, course, course, Media, video. An empty type adds no title either, so an empty
        // items list later means that nothing at all is new.
        const auto section = [&](const char* key, const char* title, ListItemBaseAspect& aspect,
                                 const QList<std::any>& data, bool rating, bool abstract, bool ratingShown,
                                 bool briefcase) {
            if (data.isEmpty())
                return;
            aspect.setAspectData(data, no, rating, abstract, ratingShown, briefcase, no);
            items << QVariant(caption(key, title));
            if (aspect.itemsArray())
                items << aspect.itemsArray()->source();
        };
        // The order of these calls is the order on screen. The last four arguments are rating,
        // abstract, rating shown and briefcase: Media passes R, no, C, no, so it can be rated but
        // never offers the briefcase.
        section("attendee.whats.new.list.title.courses", "Courses", *_lists.courses, anyList(result->courses), no, no, no, B);
        section("attendee.whats.new.list.title.webcasts", "Webcasts", *_lists.webcasts, anyList(result->webcasts), R, yes, W,
                no);
        section("attendee.whats.new.list.title.media", "Media", *_lists.videos, anyList(result->videos), R, no, C, no);
        section("attendee.whats.new.list.title.literature", "Literature", *_lists.files, anyList(result->files), R, yes, C, B);
        section("attendee.whats.new.list.title.locations", "Locations", *_lists.booths, anyList(result->booths), no, no, no,
                no);
        section("attendee.whats.new.list.title.products", "Products", *_lists.products, anyList(result->products), R, no, C,
                B);
        section("attendee.whats.new.list.title.partners", "Partners", *_lists.partners, anyList(result->partners), no, no, no,
                B);
        section("attendee.whats.new.list.title.forums", "Forums", *_lists.forums, anyList(result->forums), no, no, no, B);
        section("attendee.whats.new.list.title.jobs", "Jobs", *_lists.jobs, anyList(result->jobs), no, no, no, B);
        section("attendee.whats.new.list.title.presentations", "Presentations", *_lists.presentations,
                anyList(result->presentations), no, no, no, B);
    }
    // An error message wins over any items that came with it: the list is not shown, no aspect is
    // attached, and the text is passed on in a notification.
    if (result && !result->errorMessage.isEmpty()) {
        v->setCurrentState(WhatsNewAttendeeView::NO_RESULTS);
        sendNotification(Names::CONTENT_ERROR, result->errorMessage);
    } else if (items.isEmpty()) {
        v->setCurrentState(WhatsNewAttendeeView::NO_RESULTS);
    } else {
        v->setCurrentState(WhatsNewAttendeeView::RESULTS);
        for (const auto& aspect : _lists.all) {
            // An aspect without items gets neither container nor list and stays out of _attached,
            // so the setups below skip it.
            if (aspect->itemsAmount() <= 0)
                continue;
            aspect->setContainer(v);
            aspect->setList(v->itemsList());
            _attached.push_back(aspect);
        }
        delete _collection.data();
        // Handed to the view last, when the aspects already know the list that will show their
        // records.
        _collection = new platform::collections::ListCollection(items);
        v->setDataProvider(_collection);
    }
    // Reported here and not in init, because the setups walk _attached, which is filled just
    // above. The error and empty outcomes get here too.
    initDone();
}

void WhatsNewAttendeeViewMediator::setupPrivileged()
{
    for (const auto& aspect : _attached)
        aspect->setupPrivileged();
    WhatsNewAttendeeView* v = whatsNewView();
    if (!v)
        return;
    v->addEventListener(WhatsNewAttendeeView::SUBSCRIBE_UNSUBSCRIBE_CLICKED, weak_from_this(),
                        guarded([this](platform::ui::Event&) {
                            // The flag is read at the moment of the click, so this one listener
                            // serves both modes and needs no change when the status flips.
                            sendNotification(_subscribe ? Names::SHOW_SUBSCRIBE_WINDOW : Names::SHOW_UNSUBSCRIBE_WINDOW);
                        }));
}

void WhatsNewAttendeeViewMediator::setupUnprivileged()
{
    // A guest's link does nothing.
    for (const auto& aspect : _attached)
        aspect->setupUnprivileged();
}

} // namespace vx::attendee::whatsNew
