#include "attendee/networking/view/mediators/NetworkingViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/infra/view/components/events/ShareEventConstants.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/model/ShareSettings.h"
#include "attendee/networking/view/components/AttendeeBarContainer.h"
#include "attendee/networking/view/components/NetworkingBarList.h"
#include "attendee/networking/view/components/NetworkingView.h"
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
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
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
const QString CLOSE_USER_SEARCH_SUGGESTIONS = QStringLiteral("CLOSE_USER_SEARCH_SUGGESTIONS");

// Percent-encoding of a query value: only letters, digits and - _ . ! ~ * ' ( ) stay.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!~*'()"));
}

} // namespace

NetworkingViewMediator::NetworkingViewMediator(infra::EntityPK pk, NetworkingView* view, QWidget* container,
                                               bool isPopup)
    : MainApplicationProxyUsingMediator(std::move(pk), NAME, view, container, isPopup), _view(view)
{
}

NetworkingViewMediator::~NetworkingViewMediator() = default;

std::shared_ptr<NetworkingViewMediator> NetworkingViewMediator::create(infra::EntityPK pk, QWidget* container,
                                                                       bool isPopup, const std::any&)
{
    auto* view = new NetworkingView(NetworkingViewStyle::standard(), isPopup ? nullptr : container);
    return createUsingComponent(std::move(pk), view, container, isPopup);
}

std::shared_ptr<NetworkingViewMediator> NetworkingViewMediator::createUsingComponent(infra::EntityPK pk,
                                                                                     NetworkingView* view,
                                                                                     QWidget* container, bool isPopup)
{
    return registered(construct<NetworkingViewMediator>(std::move(pk), view, container, isPopup));
}

void NetworkingViewMediator::setNetworkingView(NetworkingView* view)
{
    _view = view;
    setViewComponent(view);
}

const platform::mvc::NotificationTable<NetworkingViewMediator>& NetworkingViewMediator::notifications()
{
    using Self = NetworkingViewMediator;
    using Visit = flashproxy::visit::VisitServiceInterfaceConstants;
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
            .on(Names::ADVANCED_SEARCH_RESULTS, [](Self& self) { self.handleAdvancedSearchResults(); })
            .on(Names::ADVANCED_SEARCH_CLOSED, [](Self& self) { self.setOpen(NetworkingView::NETWORKING_STATE_OPEN); })
            .on(Names::OFFLINES_INJECTED, [](Self&) {})
            .on(Names::LINKED_IN_PROXY_CONNECTED, [](Self& self) { self.linkedInConnected(); })
            .on(Names::LINKED_IN_LOG_OUT, [](Self& self) { self.linkedInLoggedOut(); })
            .on(Names::OPEN_PRIVILEGED_NETWORKING, [](Self& self) { self.openPrivilegedNetworking(); })
            .on(AttendeeNotificationNames::LOCATION_CHANGED, [](Self& self) { self.handleLocationChanged(); });
    return table;
}

QStringList NetworkingViewMediator::listNotificationInterests() const
{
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
    const auto initInfo = facade()->retrieveProxyAs<infra::InitInfoProxyI>(InfraModelProxiesNames::INIT_INFO_PROXY);
    const auto info = initInfo ? initInfo->initInfo() : nullptr;
    return info && info->linkedInToken;
}

void NetworkingViewMediator::setupData(Event*)
{
    const auto main = mainApplicationProxy();
    const auto repo = repository();
    if (main && main->isInitialized() && repo && repo->isInitialized() && isComponentInitialized())
        init();
}

void NetworkingViewMediator::init(Event*)
{
    if (!_view || _isInitDone)
        return;
    const auto repo = repository();
    ListBarItemRenderer::repository = repo;
    _view->attendeeBar()->setAmount(repo->numOfLocationVisitors());
    _view->attendeeBar()->setTotal(repo->numOfVenueVisitors());

    const auto main = mainApplicationProxy();
    const auto data = main ? main->trovInitData() : nullptr;
    const auto config = data ? data->venueConfiguration : nullptr;
    const auto urls = config ? config->socialNetworkUrls : nullptr;
    _view->isShareFacebookEnabled = urls && urls->facebookSocialData;
    _view->isShareTwitterEnabled = urls && urls->twitterSocialData;
    _view->isShareLinkedInEnabled = urls && urls->linkedinSocialData;
    _view->isShareWeiboEnabled = urls && urls->weiboSocialData;
    _view->isShareMailButtonEnabled = urls && !urls->inviteAFriendUrl.isEmpty();
    _view->isShareGooglePlusInEnabled = urls && urls->googleSocialData;
    _view->isAdvancedSearchEnabled = config && config->advancedSearchEnabled;
    _view->isLinkedFeatureInEnabled = config && config->linkedinNetworkingEnabled;
    const bool share = _view->isShareFacebookEnabled || _view->isShareTwitterEnabled
                       || _view->isShareLinkedInEnabled || _view->isShareWeiboEnabled
                       || _view->isShareMailButtonEnabled || _view->isShareGooglePlusInEnabled;
    _view->attendeeBar()->shareButton()->setVisible(share);

    if (hasLinkedInToken())
        if (const auto client = linkedIn(); client && !client->isConnected())
            client->connect();

    const bool barEnabled =
        config && config->attendeeBarConfiguration && config->attendeeBarConfiguration->attendeeBarEnabled;
    if (!barEnabled && share)
        _view->attendeeBar()->networkingButtonsGroup()->hide();
    else if (!barEnabled)
        _view->hide();
    initDone();
}

void NetworkingViewMediator::setupUnprivileged()
{
    const std::weak_ptr<void> owner = weak_from_this();
    _view->addEventListener(NetworkingView::TRANSITION_COMPLETE_EVENT, owner,
                            guarded([this](Event&) { transitionCompleteHandler(); }));
    _view->addEventListener(NetworkingView::NETWORKING_BUTTON_CLICKED, owner,
                            guarded([this](Event&) { setOpen(NetworkingView::NETWORKING_STATE_OPEN); }));
    for (const QString& type : {Share::FACEBOOK_EVENT, Share::TWITTER_EVENT, Share::WEIBO_EVENT, Share::LINKEDIN_EVENT,
                                Share::GOOGLE_PLUS_EVENT, Share::MAIL_EVENT})
        _view->addEventListener(type, owner, guarded([this, type](Event&) { share(type); }));
    _view->addEventListener(ListBarItemRenderer::ROLLED_OVER, owner,
                            guarded([this](Event& event) { listBarItemRollOverHandler(event); }));
    _view->addEventListener(ListBarItemRenderer::ROLLED_OUT, owner,
                            guarded([this](Event& event) { listBarItemRollOutHandler(event); }));
    if (const auto repo = repository())
        if (auto* reps = repo->repsDataProvider())
            QObject::connect(reps, &platform::collections::ListCollection::collectionChanged, _view,
                             guarded([this] { setRepsButtonVisibility(); }));
}

void NetworkingViewMediator::setOpen(const QString& state)
{
    if (_view)
        _view->setState(state);
}

// ---- states ----

void NetworkingViewMediator::transitionCompleteHandler()
{
    const auto repo = repository();
    if (!_view || !repo)
        return;
    const QString& state = _view->currentState();
    if (state == NetworkingView::NETWORKING_STATE_BAR) {
        repo->addUsingComponent(_view);
        NetworkingBarList* strip = _view->barList();
        if (!strip->hasItemRenderer())
            strip->setItemRenderer([](QWidget* parent) {
                return new ListBarItemRenderer(NetworkingViewStyle::standard(), parent);
            });
        strip->setDataProvider(repo->onlineVisitorsDataProvider());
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
    } else if (state == NetworkingView::NETWORKING_STATE_OPEN) {
        if (!_isSearchTriggered)
            _view->setNoResultsVisibility(false);
        stateChangedOpenHandler();
    } else if (state == NetworkingView::NETWORKING_STATE_REPS) {
        repo->removeUsingComponent(_view);
        NetworkingBarList* strip = _view->barList();
        if (!strip->hasItemRenderer())
            strip->setItemRenderer([](QWidget* parent) {
                return new ListBarItemRenderer(NetworkingViewStyle::standard(), parent);
            });
        strip->setDataProvider(repo->repsDataProvider());
    }
    _isSearchTriggered = false;
}

void NetworkingViewMediator::stateChangedOpenHandler()
{
    const auto repo = repository();
    if (!_view || !repo)
        return;
    repo->addUsingComponent(_view);
    repo->flushOfflines();
    repo->putAllOnLocationFirst();
    sendNotification(Names::REMOVE_ADVANCED_SEARCH);
    sendNotification(infra::InfraControlNotificationNames::REMOVE_DOMINANT_POPUPS);
    const auto client = linkedIn();
    if (hasLinkedInToken() && client && !client->isConnected())
        client->connect();
    else if (client && client->isConnected())
        repo->updateLinkedInData();
}

void NetworkingViewMediator::setRepsButtonVisibility()
{
    const auto repo = repository();
    auto* reps = repo ? repo->repsDataProvider() : nullptr;
    if (_view)
        _view->setRepsButtonVisibility(_isRepsEnabled && reps && reps->length() > 0);
}

void NetworkingViewMediator::handleLocationChanged()
{
    if (!_view)
        return;
    setOpen(NetworkingView::NETWORKING_STATE_CLOSED);
    sendNotification(CLOSE_USER_SEARCH_SUGGESTIONS);
    const auto repo = repository();
    const auto main = mainApplicationProxy();
    if (main && main->locationType() == flashproxy::LocationTypeConstants::BOOTH && _isRepsEnabled) {
        if (repo)
            repo->refreshRepsByLocation();
    } else {
        _view->attendeeBar()->setRepsButtonVisibility(false);
    }
    if (repo)
        repo->refreshCount();
}

// ---- people search ----

void NetworkingViewMediator::handleSearchVisitors(const QString&)
{
    sendNotification(CLOSE_USER_SEARCH_SUGGESTIONS);
    _isSearchTriggered = true;
    setOpen(NetworkingView::NETWORKING_STATE_OPEN);
}

void NetworkingViewMediator::searchUsersHandleReturn(const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>&) {}

void NetworkingViewMediator::handleAdvancedSearchResults()
{
    setOpen(NetworkingView::NETWORKING_STATE_OPEN);
}

void NetworkingViewMediator::openPrivilegedNetworking()
{
    setOpen(NetworkingView::NETWORKING_STATE_OPEN);
}

// ---- LinkedIn ----

void NetworkingViewMediator::linkedInConnected()
{
    const auto client = linkedIn();
    if (_view && _view->openComponent() && !_myName && client)
        client->getLinkedInProfile(std::dynamic_pointer_cast<GetLinkedInProfileHandlerI>(shared_from_this()),
                                   LinkedInProxyI::MY_ID);
    if (const auto repo = repository())
        repo->updateLinkedInData();
}

void NetworkingViewMediator::getLinkedInProfileHandleReturn(const LinkedInPersonPtr& person)
{
    if (person)
        _myName = person->firstName + QLatin1Char(' ') + person->lastName;
}

void NetworkingViewMediator::linkedInLoggedOut()
{
    if (_view && _view->openComponent())
        _myName.reset();
}

// ---- the user card ----

void NetworkingViewMediator::listBarItemRollOverHandler(Event& event)
{
    auto* row = qobject_cast<ListBarItemRenderer*>(event.target());
    if (!row || row->data() == 0)
        return;
    const QPoint topCentre(row->width() / 2, 0);
    const QPointF anchor = mobile::MobileAccessLayer::manager().scalePoint(QPointF(row->mapTo(row->window(), topCentre)));
    sendNotification(Names::SHOW_USER_SMALL_CARD, std::make_shared<ShowUserSmallCardPayload>(row->data(), anchor));
}

void NetworkingViewMediator::listBarItemRollOutHandler(Event& event)
{
    if (auto* row = qobject_cast<ListBarItemRenderer*>(event.target()))
        sendNotification(Names::REMOVE_USER_SMALL_CARD, row->data());
}

// ---- sharing ----

QString NetworkingViewMediator::fillInSocrialUrlParameters(const QString& address, const QString& open,
                                                           const QString& close) const
{
    if (address.isEmpty())
        return QString();
    const auto main = mainApplicationProxy();
    QString locationId;
    double nodeId = qQNaN();
    if (main) {
        const QStringList pieces = main->locationPK().split(QLatin1Char(','));
        if (pieces.size() >= 3)
            locationId = pieces.at(2).section(QLatin1Char(')'), 0, 0).trimmed();
        nodeId = main->nodeId();
    }
    QString filled = address;
    const QString idMark = open + QStringLiteral("insert-id-here") + close;
    if (const qsizetype at = filled.indexOf(idMark); at >= 0)
        filled.replace(at, idMark.size(), locationId);
    const QString nodeMark = open + QStringLiteral("insert-node-id-here") + close;
    if (const qsizetype at = filled.indexOf(nodeMark); at >= 0)
        filled.replace(at, nodeMark.size(), std::isfinite(nodeId) ? QString::number(qint64(nodeId)) : QString());
    return filled;
}

void NetworkingViewMediator::share(const QString& type)
{
    const auto main = mainApplicationProxy();
    const auto data = main ? main->trovInitData() : nullptr;
    const auto config = data ? data->venueConfiguration : nullptr;
    const auto urls = config ? config->socialNetworkUrls : nullptr;
    if (!urls)
        return;
    if (type == Share::MAIL_EVENT) {
        sendNotification(Names::SHOW_INVITE_FRIEND);
        return;
    }
    const ShareSettings& hosts = ShareSettings::current();
    const QString brackets[2] = {QStringLiteral("["), QStringLiteral("]")};
    QString address;
    QString window = QStringLiteral("_blank");
    QString track;
    // Every value is encoded, so that an event address with its own query
    // stays one parameter of the share address.
    if (type == Share::FACEBOOK_EVENT && urls->facebookSocialData) {
        const auto& fb = *urls->facebookSocialData;
        address = hosts.facebookHost + QStringLiteral("/dialog/share?app_id=") + encoded(fb.fbAppID)
                  + QStringLiteral("&display=popup&href=") + encoded(fillInSocrialUrlParameters(fb.eventURLForNewAPI, {}, {}))
                  + QStringLiteral("&redirect_uri=") + encoded(fillInSocrialUrlParameters(fb.redirectURL, {}, {}));
        track = QStringLiteral("ORGANIZER_FACEBOOK_SITE");
    } else if (type == Share::TWITTER_EVENT && urls->twitterSocialData) {
        const auto& tw = *urls->twitterSocialData;
        address = hosts.twitterHost + QStringLiteral("/share?url=")
                  + encoded(fillInSocrialUrlParameters(tw.url, brackets[0], brackets[1])) + QStringLiteral("&text=")
                  + encoded(tw.message) + QStringLiteral("&hashtags=") + encoded(tw.hashTag);
        track = QStringLiteral("ORGANIZER_TWITTER_SITE");
    } else if (type == Share::WEIBO_EVENT && urls->weiboSocialData) {
        const auto& wb = *urls->weiboSocialData;
        address = hosts.weiboHost + QStringLiteral("/share/share.php?url=")
                  + encoded(fillInSocrialUrlParameters(wb.url, brackets[0], brackets[1])) + QStringLiteral("&title=")
                  + encoded(fillInSocrialUrlParameters(wb.message, brackets[0], brackets[1]));
        track = QStringLiteral("ORGANIZER_SINA_WEIBO_SITE");
    } else if (type == Share::LINKEDIN_EVENT && urls->linkedinSocialData) {
        address = fillInSocrialUrlParameters(urls->linkedinSocialData->eventURL, {}, {});
        window.clear();
        track = QStringLiteral("ORGANIZER_LINKEDIN_SITE");
    } else if (type == Share::GOOGLE_PLUS_EVENT && urls->googleSocialData) {
        address = fillInSocrialUrlParameters(urls->googleSocialData->eventURL, {}, {});
        track = QStringLiteral("ORGANIZER_GOOGLE_SITE");
    } else {
        return;
    }
    // The one gate for opened addresses: a "javascript:" or other unsafe
    // address opens nothing.
    infra::NavigateToURL::call(address, window);
    sendNotification(AttendeeNotificationNames::TRACK_SOCIAL_MEDIA, track);
}

} // namespace vx::attendee::networking
