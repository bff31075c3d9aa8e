/*
 * Connects the networking view to the visitor repository, the LinkedIn client, the people searches
 * and the rest of the application. Setup waits until the main application proxy, the repository
 * and the component are ready; after that, notifications and view events call the handlers here.
 * Many of them only ask the view for a new state, and the end of that transition attaches the
 * matching data. The strip reads the repository's collections directly, while the open grid reads
 * a paged mirror built over either the repository's list or a set of search results. A search flag
 * carries across one transition, so that opening the grid does not wipe a search just started.
 */
#include "attendee/searchUserSuggestions/SearchUserSuggestionsNotificationNames.h"
#include "attendee/networking/view/mediators/NetworkingViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/model/interfaces/SearchUserSuggestionsProxyI.h"
#include "attendee/infra/view/components/events/ShareEventConstants.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/share/ShareAddresses.h"
#include "attendee/networking/view/components/AttendeeBarContainer.h"
#include "attendee/networking/view/components/NetworkingBarList.h"
#include "attendee/networking/view/components/NetworkingView.h"
#include "attendee/networking/view/components/search/SearchVisitorsItemRenderer.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "attendee/infra/view/components/DropDownListAttendee.h"
#include "common/infra/model/DuplicateCheckArrayCollection.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/components/search/SearchInput.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "attendee/networking/view/renderers/ListBarItemRenderer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/InitInfoProxyI.h"
#include "common/infra/model/interfaces/MainApplicationProxyInterface.h"
#include "common/infra/utils/NavigateToURL.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"
#include "platform/collections/ObjectRef.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/constants/ServerConstants.h"
#include "proxy/flashproxy/infra/data/ConnectResult.h"

#include <QUrl>
#include <cmath>

namespace vx::attendee::networking {

using infra::InfraModelProxiesNames;
using Names = NetworkingNotificationNames;
using platform::mvc::Notification;
using platform::ui::Event;
using Share = ShareEventConstants;

namespace {

// The people type-ahead's own name.
const auto& CLOSE_USER_SEARCH_SUGGESTIONS =
    searchUserSuggestions::SearchUserSuggestionsNotificationNames::CLOSE_USER_SEARCH_SUGGESTIONS;

} // namespace

// The same view goes to the base as its component and stays here as a typed QPointer. That pointer
// turns null once the widget is destroyed, which is why the handlers test _view before they use
// it.
NetworkingViewMediator::NetworkingViewMediator(infra::EntityPK pk, NetworkingView* view, QWidget* container,
                                               bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup), _view(view)
{
}

NetworkingViewMediator::~NetworkingViewMediator() = default;

std::shared_ptr<NetworkingViewMediator> NetworkingViewMediator::create(infra::EntityPK pk, QWidget* container,
                                                                       bool isPopup, const std::any&)
{
    // A popup's view starts without a parent. Otherwise the container becomes its Qt parent and
    // deletes the view along with itself.
    auto* view = new NetworkingView(NetworkingViewStyle::standard(), isPopup ? nullptr : container);
    return createUsingComponent(std::move(pk), view, container, isPopup);
}

std::shared_ptr<NetworkingViewMediator> NetworkingViewMediator::createUsingComponent(infra::EntityPK pk,
                                                                                     NetworkingView* view,
                                                                                     QWidget* container, bool isPopup)
{
    // Instances should come from here rather than straight from the constructor: the listeners
    // take weak_from_this(), which stays empty until a shared_ptr owns the mediator.
    return registered(construct<NetworkingViewMediator>(std::move(pk), view, container, isPopup));
}

void NetworkingViewMediator::setNetworkingView(NetworkingView* view)
{
    // The typed pointer and the base's component have to change together, since handlers here read
    // the first and the base holds the second.
    _view = view;
    setViewComponent(view);
}

const platform::mvc::NotificationTable<NetworkingViewMediator>& NetworkingViewMediator::notifications()
{
    using Self = NetworkingViewMediator;
    using Visit = flashproxy::visit::VisitServiceInterfaceConstants;
    // Built once on first use and shared by all instances, so the entries take the mediator as an
    // argument instead of capturing it.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Names::NETWORKING_VISITOR_REPOSITORY_READY, [](Self& self) { self.setupData(); })
            .on(Names::NETWORKING_VISITOR_REPOSITORY_RESET, [](Self&) {})
            .on(Names::LOCATION_VISITORS_NUMBER_UPDATED,
                [](Self& self, qint32 count) {
                    if (self._view)
                        self._view->attendeeBar()->setAmount(count);
                })
            .on(Names::VENUE_VISITORS_NUMBER_UPDATED,
                [](Self& self, qint32 count) {
                    if (self._view)
                        self._view->attendeeBar()->setTotal(count);
                })
            .on(Names::REPS_REFRESHED, [](Self& self) { self.setRepsButtonVisibility(); })
            .on({Visit::RepEnteredBoothNotification, Visit::RepLeftBoothNotification},
                [](Self& self, const Notification& n) {
                    self.logger().debug(QStringLiteral("NETWORKING") + n.getName());
                    // The repository hears the same push and updates its list first.
                    if (self._view)
                        self._view->callLater(self.guarded([&self] { self.setRepsButtonVisibility(); }));
                })
            .on(Names::REPS_ENABLED, [](Self& self, bool enabled) { self._isRepsEnabled = enabled; })
            .on(Names::SEARCH_VISITORS, [](Self& self, const QString& text) { self.handleSearchVisitors(text); })
            .on(Names::ADVANCED_SEARCH_RESULTS,
                [](Self& self, const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result) {
                    self.handleAdvancedSearchResults(result);
                })
            .on(Names::ADVANCED_SEARCH_CLOSED, [](Self& self) { self.setOpen(NetworkingView::NETWORKING_STATE_OPEN); })
            .on(Names::OFFLINES_INJECTED,
                [](Self& self) {
                    // Only an open grid has paging arrows to show. The grid is looked up again
                    // inside the deferred call, because it may have changed or gone by the time
                    // that call runs.
                    if (self._view && self._view->currentState() == NetworkingView::NETWORKING_STATE_OPEN)
                        self._view->callLater(self.guarded([&self] {
                            if (SearchVisitorsView* view = self.grid())
                                view->setNextPrevVisibility(true);
                        }));
                })
            .on(Names::LINKED_IN_PROXY_CONNECTED, [](Self& self) { self.linkedInConnected(); })
            .on(Names::LINKED_IN_LOG_OUT, [](Self& self) { self.linkedInLoggedOut(); })
            .on(Names::OPEN_PRIVILEGED_NETWORKING, [](Self& self) { self.openPrivilegedNetworking(); })
            .on(AttendeeNotificationNames::LOCATION_CHANGED, [](Self& self) { self.handleLocationChanged(); });
    return table;
}

QStringList NetworkingViewMediator::listNotificationInterests() const
{
    // Interests and dispatch both come from the one table, so a new entry there is enough to
    // subscribe to a notification and to handle it.
    return MainApplicationProxyUsingMediator::listNotificationInterests() << notifications().names(*this);
}

void NetworkingViewMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

std::shared_ptr<common::networking::NetworkingVisitorRepositoryI> NetworkingViewMediator::repository() const
{
    return facade()->retrieveProxyAs<common::networking::NetworkingVisitorRepositoryI>(
        InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY);
}

std::shared_ptr<LinkedInProxyI> NetworkingViewMediator::linkedIn() const
{
    return facade()->retrieveProxyAs<LinkedInProxyI>(InfraModelProxiesNames::LINKED_IN_PROXY);
}

bool NetworkingViewMediator::hasLinkedInToken() const
{
    // A missing proxy, missing init info or missing token all give false, so callers need no
    // checks of their own.
    const auto initInfo = facade()->retrieveProxyAs<infra::InitInfoProxyI>(InfraModelProxiesNames::INIT_INFO_PROXY);
    const auto info = initInfo ? initInfo->initInfo() : nullptr;
    return info && info->linkedInToken;
}

void NetworkingViewMediator::setupData(Event*)
{
    // May be called several times during startup; only a call that finds every condition met goes
    // on to init(). If the component is ready before the repository, the early call does nothing
    // and NETWORKING_VISITOR_REPOSITORY_READY brings the next attempt.
    const auto main = mainApplicationProxy();
    const auto repo = repository();
    if (main && main->isInitialized() && repo && repo->isInitialized() && isComponentInitialized())
        init();
}

void NetworkingViewMediator::init(Event*)
{
    // The second test makes a repeated ready notification harmless to a view that is already set
    // up. The repository must exist by now, as setupData() has checked, because its counts are
    // read below without another test.
    if (!_view || _isInitDone)
        return;
    const auto repo = repository();
    // This is a static flag shared by all grid cells, so it is put back to the ordinary mode
    // before any list is shown by this view.
    SearchVisitorsItemRenderer::isPrivileged = false;
    _view->attendeeBar()->showCaptions();
    _view->attendeeBar()->setAmount(repo->numOfLocationVisitors());
    _view->attendeeBar()->setTotal(repo->numOfVenueVisitors());

    const auto main = mainApplicationProxy();
    const auto data = main ? main->trovInitData() : nullptr;
    const auto config = data ? data->venueConfiguration : nullptr;
    // Each step of the chain may be null, and a null is passed down to the end. Without urls every
    // share flag below becomes false, and without config the two feature flags do as well.
    const auto urls = config ? config->socialNetworkUrls : nullptr;
    _view->isShareFacebookEnabled = urls && urls->facebookSocialData;
    _view->isShareTwitterEnabled = urls && urls->twitterSocialData;
    _view->isShareLinkedInEnabled = urls && urls->linkedinSocialData;
    _view->isShareWeiboEnabled = urls && urls->weiboSocialData;
    // Mail has no data object of its own like the other share targets; a non-empty invitation
    // address is what turns it on.
    _view->isShareMailButtonEnabled = urls && !urls->inviteAFriendUrl.isEmpty();
    _view->isShareGooglePlusInEnabled = urls && urls->googleSocialData;
    _view->isAdvancedSearchEnabled = config && config->advancedSearchEnabled;
    _view->isLinkedFeatureInEnabled = config && config->linkedinNetworkingEnabled;
    const bool share = _view->isShareFacebookEnabled || _view->isShareTwitterEnabled
                       || _view->isShareLinkedInEnabled || _view->isShareWeiboEnabled
                       || _view->isShareMailButtonEnabled || _view->isShareGooglePlusInEnabled;
    // One enabled target is enough for the button. With only an invitation address configured, the
    // mail flag alone makes share true.
    _view->attendeeBar()->shareButton()->setVisible(share);

    // Connecting now gives the client a head start on the grid. If it is still not connected when
    // the grid opens, stateChangedOpenHandler() calls connect() again.
    if (hasLinkedInToken())
        if (const auto client = linkedIn(); client && !client->isConnected())
            client->connect();

    const bool barEnabled =
        config && config->attendeeBarConfiguration && config->attendeeBarConfiguration->attendeeBarEnabled;
    // Only the networking buttons depend on this setting. With the bar disabled but one share
    // target configured, the group is hidden while the view itself stays visible for the share
    // button.
    _view->attendeeBar()->networkingButtonsGroup()->setVisible(barEnabled);
    // With neither, the area shows nothing, whoever shows the view later.
    _view->setVisible(barEnabled || share);
    initDone();
}

void NetworkingViewMediator::setupUnprivileged()
{
    // The listeners receive the mediator as a weak pointer, so registering them does not prolong
    // its life. The lambdas capture a bare this, hence the guarded() wrapper around each one.
    const std::weak_ptr<void> owner = weak_from_this();
    _view->addEventListener(NetworkingView::TRANSITION_COMPLETE_EVENT, owner,
                            guarded([this](Event&) { transitionCompleteHandler(); }));
    _view->addEventListener(NetworkingView::NETWORKING_BUTTON_CLICKED, owner,
                            guarded([this](Event&) { setOpen(NetworkingView::NETWORKING_STATE_OPEN); }));
    // One handler serves the six share events. The type is captured by value because the loop
    // variable is gone when the event fires, and share() picks the target from it.
    for (const QString& type : {Share::FACEBOOK_EVENT, Share::TWITTER_EVENT, Share::WEIBO_EVENT, Share::LINKEDIN_EVENT,
                                Share::GOOGLE_PLUS_EVENT, Share::MAIL_EVENT})
        _view->addEventListener(type, owner, guarded([this, type](Event&) { share(type); }));
    _view->addEventListener(ListBarItemRenderer::ROLLED_OVER, owner,
                            guarded([this](Event& event) { listBarItemRollOverHandler(event); }));
    _view->addEventListener(ListBarItemRenderer::ROLLED_OUT, owner,
                            guarded([this](Event& event) { listBarItemRollOutHandler(event); }));
    // The view is the context object of this connection, so Qt removes it when the view is
    // destroyed. It keeps the button right when the list changes without a REPS_REFRESHED
    // notification.
    if (const auto repo = repository())
        if (auto* reps = repo->repsDataProvider())
            QObject::connect(reps, &platform::collections::ListCollection::collectionChanged, _view,
                             guarded([this] { setRepsButtonVisibility(); }));
}

void NetworkingViewMediator::setOpen(const QString& state)
{
    // Passes on whatever state it is given, not just the open one: handleLocationChanged() closes
    // the view through it and advancedSearchClickHandler() selects the advanced search. Data is
    // not touched here; transitionCompleteHandler() attaches it afterwards.
    if (_view)
        _view->setState(state);
}

// ---- states ----

void NetworkingViewMediator::transitionCompleteHandler()
{
    // Runs when the view reports the end of a state change and decides by the state it has arrived
    // in. States without a branch here, such as the advanced search, only clear the search flag.
    const auto repo = repository();
    if (!_view || !repo)
        return;
    const QString& state = _view->currentState();
    if (state == NetworkingView::NETWORKING_STATE_BAR) {
        // The bar and the open grid register the view with the repository; the closed and
        // representatives states take it off. Calls are not paired one to one: going from the bar
        // straight to the open grid adds the same view twice with no removal between.
        repo->addUsingComponent(_view);
        NetworkingBarList* strip = _view->barList();
        // The bar and representatives states share this strip, so whichever comes first installs
        // the renderer factory and the other finds it there. The factory holds the repository
        // weakly and so does not keep it alive.
        if (!strip->hasItemRenderer())
            strip->setItemRenderer([repository = std::weak_ptr(repo)](QWidget* parent) {
                return new ListBarItemRenderer(repository, NetworkingViewStyle::standard(), parent);
            });
        strip->setDataProvider(repo->onlineVisitorsDataProvider());
        // The strip outlasts a single visit to the bar state. Without this flag each return to the
        // bar would add one more listener, and a single change would run the scroller handler
        // several times.
        if (!_stripHooked) {
            _stripHooked = true;
            strip->addEventListener(QString::fromLatin1(NetworkingBarList::COLLECTION_CHANGE), _view.data(),
                                    [view = _view](Event& event) {
                                        if (view)
                                            view->hScrollerChangeHandler(event);
                                    });
        }
    } else if (state == NetworkingView::NETWORKING_STATE_CLOSED) {
        repo->removeUsingComponent(_view);
        // Privileged mode lasts until the area closes, so the next ordinary opening starts with
        // ordinary cells.
        SearchVisitorsItemRenderer::isPrivileged = false;
    } else if (state == NetworkingView::NETWORKING_STATE_OPEN) {
        // After a triggered search the label may already carry that search's outcome, so it is
        // left as it stands.
        if (!_isSearchTriggered)
            _view->setNoResultsVisibility(false);
        stateChangedOpenHandler();
    } else if (state == NetworkingView::NETWORKING_STATE_REPS) {
        // The strip now shows the representatives instead of the online visitors, so the view
        // stops counting as a user of the visitor list.
        repo->removeUsingComponent(_view);
        NetworkingBarList* strip = _view->barList();
        if (!strip->hasItemRenderer())
            strip->setItemRenderer([repository = std::weak_ptr(repo)](QWidget* parent) {
                return new ListBarItemRenderer(repository, NetworkingViewStyle::standard(), parent);
            });
        strip->setDataProvider(repo->repsDataProvider());
    }
    // The flag covers one transition only. It has to be cleared after stateChangedOpenHandler(),
    // which reads it to decide whether to reset the grid.
    _isSearchTriggered = false;
}

SearchVisitorsView* NetworkingViewMediator::grid() const
{
    // Null both when the view is gone and when it has no open component, so each caller tests the
    // result.
    return _view ? _view->openComponent() : nullptr;
}

void NetworkingViewMediator::giveGridItsRenderer()
{
    // Called on every path that is about to use the grid, since the grid may not exist at an
    // earlier call. Without a grid nothing is marked as done, and a later call does the work.
    SearchVisitorsView* view = grid();
    if (!view)
        return;
    if (view->list() && !view->list()->itemRenderer())
        view->setItemRenderer(std::make_shared<SearchVisitorsItemRenderer>(repository()));
    // Tracked apart from the renderer: if the list was not there on the first call, the listeners
    // are already on and a later call still supplies the renderer. Without the flag each opening
    // would add a second set, and one click would start two searches.
    if (_gridHooked)
        return;
    _gridHooked = true;
    const std::weak_ptr<void> owner = weak_from_this();
    using infra::SearchConstants;
    view->addEventListener(SearchConstants::PROFILE_IMAGE_CLICKED, owner,
                           guarded([this](Event& event) { moreClickedHandler(event); }));
    view->addEventListener(SearchConstants::SEARCH_CLICKED, owner, guarded([this](Event&) { searchClickedHandler(); }));
    view->addEventListener(SearchConstants::CLEAR_CLICKED, owner, guarded([this](Event&) { clearClickedHandler(); }));
    view->addEventListener(SearchConstants::SEARCH_USER_SUGGESTIONS_EVENT, owner,
                           guarded([this](Event&) { searchUserSuggestionsHandler(); }));
    view->addEventListener(SearchConstants::ADVANCED_SEARCH, owner,
                           guarded([this](Event&) { advancedSearchClickHandler(); }));
    // Scrolling to the end loads more visitors. The repository is fetched when the event arrives,
    // not captured when the listener is added.
    view->addEventListener(SearchVisitorsView::REACHING_END_OF_LIST, owner, guarded([this](Event&) {
                               if (const auto repo = repository())
                                   repo->getNextChunk();
                           }));
    view->addEventListener(SearchVisitorsView::LOGIN_CLICKED, owner, guarded([this](Event&) {
                               if (const auto client = linkedIn())
                                   client->connect();
                           }));
    view->addEventListener(SearchVisitorsView::LOG_OUT_CLICKED, owner, guarded([this](Event&) {
                               if (const auto client = linkedIn())
                                   client->logout();
                           }));
}

void NetworkingViewMediator::showInGrid(infra::CheckArrayCollection* source)
{
    SearchVisitorsView* view = grid();
    if (!view || !view->list())
        return;
    // The page size comes from the tile layout as it is at this moment, so a new mirror is cut to
    // the grid's present capacity.
    const int page = view->list()->tileLayout().pageSize();
    // The source is passed as a bare pointer, so it has to outlive the mirror: the repository
    // keeps its own list, and _results keeps the search results.
    auto mirror = std::make_unique<infra::DuplicateCheckArrayCollection>(source, page);
    // The grid is moved to the new mirror before the assignment below destroys the old one. In the
    // reverse order it would briefly point at a deleted collection.
    view->setDataProvider(mirror.get());
    _mirror = std::move(mirror);
}

void NetworkingViewMediator::stateChangedOpenHandler()
{
    // Reached at the end of an opening transition and also directly from clearClickedHandler(),
    // which resets an already open grid without any change of state.
    const auto repo = repository();
    if (!_view || !repo)
        return;
    repo->addUsingComponent(_view);
    // Both calls come before the mirror is built, so the mirror is made over the list as they
    // leave it.
    repo->flushOfflines();
    repo->putAllOnLocationFirst();
    giveGridItsRenderer();
    // On an ordinary opening the flag is false, and the grid returns to its cleared state with the
    // repository's full list. After handleSearchVisitors() it is true, and the search text and
    // results stay.
    if (!_isSearchTriggered) {
        _view->setNoResultsVisibility(false);
        if (SearchVisitorsView* view = grid())
            view->switchToClearState();
        showInGrid(repo->allVisitorsDataProvider());
    }
    sendNotification(Names::REMOVE_ADVANCED_SEARCH);
    sendNotification(infra::InfraControlNotificationNames::REMOVE_DOMINANT_POPUPS);
    const auto client = linkedIn();
    // When a connection has to be started, the grid's logged-in state follows later through
    // linkedInConnected(). An existing connection is shown at once, even without a token, as after
    // a login from the grid itself.
    if (hasLinkedInToken() && client && !client->isConnected()) {
        client->connect();
    } else if (client && client->isConnected()) {
        if (SearchVisitorsView* view = grid())
            view->setCurrentState(SearchVisitorsView::LOGGED_IN_STATE);
        repo->updateLinkedInData();
        showMyName();
    }
}

void NetworkingViewMediator::setRepsButtonVisibility()
{
    const auto repo = repository();
    auto* reps = repo ? repo->repsDataProvider() : nullptr;
    // Both conditions must hold. Enabled with an empty list hides the button, enabled with one
    // representative shows it, and a missing repository counts as an empty list.
    if (_view)
        _view->setRepsButtonVisibility(_isRepsEnabled && reps && reps->length() > 0);
}

void NetworkingViewMediator::handleLocationChanged()
{
    if (!_view)
        return;
    // The old location's list is closed before anything is asked for the new one, and its
    // suggestions go with it.
    setOpen(NetworkingView::NETWORKING_STATE_CLOSED);
    sendNotification(CLOSE_USER_SEARCH_SUGGESTIONS);
    const auto repo = repository();
    const auto main = mainApplicationProxy();
    // In a booth the button is left alone until the refreshed list arrives and
    // setRepsButtonVisibility() decides. Elsewhere, or with representatives disabled, it is hidden
    // immediately.
    if (main && main->locationType() == flashproxy::LocationTypeConstants::BOOTH && _isRepsEnabled) {
        if (repo)
            repo->refreshRepsByLocation();
    } else {
        _view->attendeeBar()->setRepsButtonVisibility(false);
    }
    // Counts are needed in any location, so this runs after either branch.
    if (repo)
        repo->refreshCount();
}

// ---- people search ----

void NetworkingViewMediator::handleSearchVisitors(const QString& text)
{
    sendNotification(CLOSE_USER_SEARCH_SUGGESTIONS);
    setOpen(NetworkingView::NETWORKING_STATE_OPEN);
    // The grid's listeners go on before the search is triggered, because an event raised earlier
    // would reach nobody.
    giveGridItsRenderer();
    if (SearchVisitorsView* view = grid()) {
        // The text has to be in the field first: searchClickedHandler() takes its query from the
        // view, not from this argument.
        view->setSearchText(text);
        view->triggerSearch();
    }
    // The end of the opening change leaves the field and the results alone.
    _isSearchTriggered = true;
}

void NetworkingViewMediator::searchClickedHandler()
{
    // The full search's results take the place the suggestions hang over.
    SearchVisitorsView* view = grid();
    // The type-ahead is told which text the full search starts with before its popup is closed.
    const auto typeAhead =
        facade()->retrieveProxyAs<SearchUserSuggestionsProxyI>(InfraModelProxiesNames::SEARCH_USER_SUGGESTIONS_PROXY);
    if (view && typeAhead)
        typeAhead->searchStarted(view->searchText());
    sendNotification(CLOSE_USER_SEARCH_SUGGESTIONS);
    const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(InfraModelProxiesNames::USER_PROXY);
    // The answer comes back to searchUsersHandleReturn(), as this object is passed as the handler.
    if (view && users)
        users->searchUsers(infra::handlerOf<flashproxy::user::SearchUsersHandlerInterface>(this), view->searchText());
}

// The type-ahead's popup hangs under the grid's search input.
void NetworkingViewMediator::searchUserSuggestionsHandler()
{
    SearchVisitorsView* view = grid();
    infra::SearchComponent* search = view && view->searchTitle() ? view->searchTitle()->searchComponent() : nullptr;
    QWidget* input = search ? search->attendeeSearchInput() : nullptr;
    const auto typeAhead =
        facade()->retrieveProxyAs<SearchUserSuggestionsProxyI>(InfraModelProxiesNames::SEARCH_USER_SUGGESTIONS_PROXY);
    // A non-null input also proves that view is non-null, so view->searchText() below needs no
    // test of its own.
    if (!input || !typeAhead)
        return;
    const qreal scale = mobile::MobileAccessLayer::manager().scaleFactor();
    // Takes the input's bottom left corner in window coordinates, then applies the scale. An input
    // at (100, 40) with height 30 gives (100, 70), and with a scale of 2 the popup is placed at
    // (200, 140). Its width and maximum height are passed on unscaled.
    const QPoint below = input->mapTo(input->window(), QPoint(0, input->height()));
    const SearchVisitorsViewStyle& st = SearchVisitorsViewStyle::standard();
    typeAhead->search(view->searchText(), QPointF(below) * scale, st.suggestionsMaxHeight, st.suggestionsWidth);
}

void NetworkingViewMediator::showResults(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result)
{
    // A null result is treated like an empty one: the collection stays empty, and the label for no
    // results appears.
    auto results = std::make_unique<infra::CheckArrayCollection>();
    if (result)
        for (const auto& visitor : result->users) {
            // The address is rewritten in the shared record itself, so showing the same result
            // object again would pass it through addStaticUrl() a second time. A null visitor
            // skips this step but still takes a place in the list.
            if (visitor && visitor->summaryInfo)
                visitor->summaryInfo->avatarUrl = addStaticUrl(visitor->summaryInfo->avatarUrl);
            results->addItem(platform::collections::objectItem(visitor));
        }
    giveGridItsRenderer();
    // The new mirror goes in first, and only then does the move below release the previous
    // results, which the old mirror was reading.
    showInGrid(results.get());
    _results = std::move(results);
    // Judged by what the grid has to show rather than by the answer itself, so a missing mirror
    // also counts as nothing found.
    if (_view)
        _view->setNoResultsVisibility(!_mirror || _mirror->length() == 0);
}

void NetworkingViewMediator::searchUsersHandleReturn(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result)
{
    showResults(result);
    // A failed lookup that yields a null result also clears the mark for further results left by
    // an earlier search.
    if (SearchVisitorsView* view = grid(); view && view->searchTitle())
        view->searchTitle()->setHasMoreResults(result && result->hasMore);
}

void NetworkingViewMediator::handleAdvancedSearchResults(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result)
{
    setOpen(NetworkingView::NETWORKING_STATE_OPEN);
    giveGridItsRenderer();
    if (SearchVisitorsView* view = grid()) {
        // The grid is put into its search state and given the text used by the advanced form
        // before the results replace its list.
        view->switchToSearchState();
        view->setSearchText(result ? result->searchText : QString());
    }
    showResults(result);
    if (_view)
        _view->callLater(guarded([this] {
            // The redraw is deferred, so the grid and its list are fetched again when it runs
            // instead of being captured now.
            if (SearchVisitorsView* view = grid(); view && view->list())
                view->list()->refresh();
        }));
}

void NetworkingViewMediator::clearClickedHandler()
{
    // Moves the grid back onto the repository's list first. The results can be freed only after
    // that, since the mirror shown until then reads from them.
    stateChangedOpenHandler();
    _results.reset();
}

void NetworkingViewMediator::advancedSearchClickHandler()
{
    // The form's outcome returns by notification: ADVANCED_SEARCH_RESULTS fills the grid, and
    // ADVANCED_SEARCH_CLOSED just goes back to the open state.
    setOpen(NetworkingView::NETWORKING_STATE_ADVANCED);
    sendNotification(Names::SHOW_ADVANCED_SEARCH, _view->advancedSearchView());
}

void NetworkingViewMediator::openPrivilegedNetworking()
{
    // Set before the opening so that cells created by it already see the privileged mode. It stays
    // on until the view reaches its closed state.
    SearchVisitorsItemRenderer::isPrivileged = true;
    setOpen(NetworkingView::NETWORKING_STATE_OPEN);
    // A grid that already has data may hold cells drawn in the ordinary mode, and these need a
    // redraw to pick up the flag.
    if (SearchVisitorsView* view = grid(); view && view->dataProvider())
        _view->callLater(guarded([this] {
            if (SearchVisitorsView* view = grid(); view && view->list())
                view->list()->refresh();
        }));
}

void NetworkingViewMediator::moreClickedHandler(Event& event)
{
    const auto repo = repository();
    std::shared_ptr<flashproxy::visit::RuntimeOnlineVisitorFDTO> visitor;
    double suffix = 0;
    // The type is checked before the cast, so an event with no data, or with data of another type,
    // becomes an empty QVariant instead of an exception.
    const QVariant item = event.data().has_value() && event.data().type() == typeid(QVariant)
                              ? event.dataAs<QVariant>()
                              : QVariant();
    // The item carries either a visitor record or a number. A cast failure means it is not a
    // record, and it is then read as a session suffix: 42.0 is looked up as 42, while something
    // that is not numeric becomes 0 and matches nothing.
    try {
        visitor = platform::collections::itemObject<flashproxy::visit::RuntimeOnlineVisitorFDTO>(item);
    } catch (const std::bad_any_cast&) {
        suffix = item.toDouble();
    }
    if (!visitor && suffix != 0 && repo)
        visitor = repo->getVisitorBySessionSuffix(suffix);
    if (visitor) {
        sendNotification(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                         std::make_shared<common::profile::ShowProfileViewNotificationPayload>(
                             visitor->userSession, nullptr, qQNaN(), visitor->eventInfo));
        return;
    }
    // Representatives are tried second, only for a number that matched no visitor. Their window
    // opens from the session alone, without the event details passed for a visitor.
    if (const auto rep = repo && suffix != 0 ? repo->getRepBySessionSuffix(suffix) : nullptr)
        sendNotification(common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                         std::make_shared<common::profile::ShowProfileViewNotificationPayload>(rep->session));
    // An empty cell opens nothing.
}

// ---- LinkedIn ----

void NetworkingViewMediator::showMyName()
{
    // The name is fetched once and then reused. Until an answer arrives each call sends another
    // request, and getLinkedInProfileHandleReturn() fills in the prompt when it comes.
    if (!_myName) {
        if (const auto client = linkedIn())
            client->getLinkedInProfile(std::dynamic_pointer_cast<GetLinkedInProfileHandlerI>(shared_from_this()),
                                       LinkedInProxyI::MY_ID);
        return;
    }
    if (SearchVisitorsView* view = grid(); view && view->linkedInLogOut())
        view->linkedInLogOut()->setPrompt(*_myName);
}

void NetworkingViewMediator::linkedInConnected()
{
    // The grid may not exist yet when the connection succeeds. In that case
    // stateChangedOpenHandler() sets the logged-in state on the next opening, while the repository
    // is updated here in either case.
    if (SearchVisitorsView* view = grid()) {
        view->setCurrentState(SearchVisitorsView::LOGGED_IN_STATE);
        showMyName();
    }
    if (const auto repo = repository())
        repo->updateLinkedInData();
}

void NetworkingViewMediator::getLinkedInProfileHandleReturn(const LinkedInPersonPtr& person)
{
    // Without a person the name stays unset, so the next showMyName() asks again.
    if (!person)
        return;
    _myName = person->firstName + QLatin1Char(' ') + person->lastName;
    if (SearchVisitorsView* view = grid(); view && view->linkedInLogOut())
        view->linkedInLogOut()->setPrompt(*_myName);
}

void NetworkingViewMediator::linkedInLoggedOut()
{
    if (SearchVisitorsView* view = grid()) {
        // Forgetting the name makes the next login request the profile again instead of showing
        // the previous account's name.
        _myName.reset();
        view->setCurrentState(SearchVisitorsView::PRE_LOGIN_STATE);
    }
}

// ---- the user card ----

void NetworkingViewMediator::listBarItemRollOverHandler(Event& event)
{
    auto* row = qobject_cast<ListBarItemRenderer*>(event.target());
    // Events from other widgets give a null row, and a row whose data is 0 has nobody to show a
    // card for.
    if (!row || row->data() == 0)
        return;
    // The card is anchored at the middle of the row's top edge. A row 60 wide gives (30, 0), which
    // is then mapped to the window and scaled.
    const QPoint topCentre(row->width() / 2, 0);
    const QPointF anchor = mobile::MobileAccessLayer::manager().scalePoint(QPointF(row->mapTo(row->window(), topCentre)));
    sendNotification(Names::SHOW_USER_SMALL_CARD, std::make_shared<ShowUserSmallCardPayload>(row->data(), anchor));
}

void NetworkingViewMediator::listBarItemRollOutHandler(Event& event)
{
    // The row's data is sent along so that the receiver can tell which card the removal concerns.
    if (auto* row = qobject_cast<ListBarItemRenderer*>(event.target()))
        sendNotification(Names::REMOVE_USER_SMALL_CARD, row->data());
}

// ---- sharing ----

ShareLocation NetworkingViewMediator::shareLocation() const
{
    const auto main = mainApplicationProxy();
    // Without a main application proxy the location is an empty key with NaN as the node.
    return main ? ShareLocation{main->locationPK(), main->nodeId()} : ShareLocation{QString(), qQNaN()};
}

void NetworkingViewMediator::share(const QString& type)
{
    const auto main = mainApplicationProxy();
    const auto data = main ? main->trovInitData() : nullptr;
    const auto config = data ? data->venueConfiguration : nullptr;
    const auto urls = config ? config->socialNetworkUrls : nullptr;
    if (!urls)
        return;
    // Mail is handled before the address branches: it opens the invitation dialog in the
    // application, so there is no page to navigate to and nothing is tracked.
    if (type == Share::MAIL_EVENT) {
        sendNotification(Names::SHOW_INVITE_FRIEND);
        return;
    }
    const ShareLocation here = shareLocation();
    const auto& hosts = facade()->context().get<ShareHostSettings>();
    QString address;
    QString window = QStringLiteral("_blank");
    QString track;
    // Each branch needs both the event type and its configured data. A click on a target without
    // data falls through to the last else, which returns before any page is opened or tracked.
    if (type == Share::FACEBOOK_EVENT && urls->facebookSocialData) {
        address = ShareAddresses::facebook(urls->facebookSocialData.get(), here, hosts);
        track = QStringLiteral("ORGANIZER_FACEBOOK_SITE");
    } else if (type == Share::TWITTER_EVENT && urls->twitterSocialData) {
        address = ShareAddresses::twitter(urls->twitterSocialData.get(), here, hosts);
        track = QStringLiteral("ORGANIZER_TWITTER_SITE");
    } else if (type == Share::WEIBO_EVENT && urls->weiboSocialData) {
        address = ShareAddresses::weibo(urls->weiboSocialData.get(), here, hosts);
        track = QStringLiteral("ORGANIZER_SINA_WEIBO_SITE");
    } else if (type == Share::LINKEDIN_EVENT && urls->linkedinSocialData) {
        address = ShareAddresses::linkedIn(urls->linkedinSocialData.get(), here);
        // LinkedIn alone is opened with an empty window name; the other targets keep "_blank".
        window.clear();
        track = QStringLiteral("ORGANIZER_LINKEDIN_SITE");
    } else if (type == Share::GOOGLE_PLUS_EVENT && urls->googleSocialData) {
        address = ShareAddresses::googlePlus(urls->googleSocialData.get(), here);
        track = QStringLiteral("ORGANIZER_GOOGLE_SITE");
    } else {
        return;
    }
    // The one gate for opened addresses: a "javascript:" or other unsafe
    // address opens nothing.
    infra::NavigateToURL::call(address, window);
    // Sent once per share page request, with the name chosen in the same branch as the address.
    sendNotification(AttendeeNotificationNames::TRACK_SOCIAL_MEDIA, track);
}

} // namespace vx::attendee::networking
