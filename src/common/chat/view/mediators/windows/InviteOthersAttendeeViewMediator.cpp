/*
 * Runs the attendee picker from its first list to the invitation it sends. Opening needs both the
 * view and an initialised visitor repository, so init may run more than once before start
 * succeeds. The first list and later rebuilds go through buildList, while a people search answers
 * in searchUsersHandleReturn; both paths end in show, which puts a mirror collection between the
 * source and the view. invite turns the selected row back into a visitor and sends that visitor's
 * session with the chat's key. closePopupHandler takes the view off the repository's users again.
 */
#include "common/chat/view/mediators/windows/InviteOthersAttendeeViewMediator.h"

#include "attendee/infra/AttendeeNotificationNames.h"
#include "attendee/networking/NetworkingNotificationNames.h"
#include "attendee/networking/view/components/search/SearchVisitorsItemRenderer.h"
#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/DuplicateCheckArrayCollection.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/view/components/search/SearchComponent.h"
#include "common/infra/view/components/search/SearchConstants.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/networking/model/interfaces/NetworkingVisitorRepositoryI.h"
#include "platform/collections/ObjectRef.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"

namespace vx::common::chat {

using attendee::networking::SearchVisitorsItemRenderer;
using attendee::networking::SearchVisitorsView;
using flashproxy::visit::RuntimeOnlineVisitorFDTO;
using platform::mvc::Notification;
using platform::ui::Event;
using NetworkingNames = attendee::networking::NetworkingNotificationNames;

InviteOthersAttendeeViewMediator::~InviteOthersAttendeeViewMediator() = default;

// Looked up afresh on each call and may be null, so the callers test the pointer first.
std::shared_ptr<networking::NetworkingVisitorRepositoryI> InviteOthersAttendeeViewMediator::repository() const
{
    return facade()->retrieveProxyAs<networking::NetworkingVisitorRepositoryI>(
        infra::InfraModelProxiesNames::NETWORKING_VISITOR_REPOSITORY_PROXY);
}

const platform::mvc::NotificationTable<InviteOthersAttendeeViewMediator>&
InviteOthersAttendeeViewMediator::notifications()
{
    using Self = InviteOthersAttendeeViewMediator;
    // Built on the first call and shared by all windows of this class, so the handlers receive the
    // window as self and capture nothing. Names without an entry go to the base's execute.
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(NetworkingNames::NETWORKING_VISITOR_REPOSITORY_READY, [](Self& self) { self.init(); })
            .on(attendee::AttendeeNotificationNames::LOCATION_CHANGED, [](Self& self) { self.closePopupHandler(); })
            .on(NetworkingNames::NETWORKING_VISITOR_REPOSITORY_RESET,
                [](Self& self) {
                    // A reset before the list is built leaves it to the start.
                    if (self._started)
                        self.buildList();
                })
            .otherwise([](Self& self, const Notification& n) { self.PopupMediator::execute(n); });
    return table;
}

QStringList InviteOthersAttendeeViewMediator::listNotificationInterests() const
{
    return PopupMediator::listNotificationInterests() << notifications().names(*this);
}

void InviteOthersAttendeeViewMediator::execute(const Notification& n)
{
    notifications().dispatch(*this, n);
}

void InviteOthersAttendeeViewMediator::init(Event*)
{
    // Both the view and the repository must be ready; whichever comes last starts.
    const auto repo = repository();
    // The _started flag keeps a later ready notification from building the list and calling
    // initDone a second time.
    if (!_started && repo && repo->isInitialized())
        start();
}

void InviteOthersAttendeeViewMediator::start()
{
    SearchVisitorsView* view = inviteOthersAttendeeView();
    if (!view)
        return;
    // Set after the view check, so a start without a view can be tried again, and before
    // buildList, so that later resets rebuild the list.
    _started = true;
    view->setLabel(infra::CaptionDictionary::instance().translate(QStringLiteral("common.chat.invite.others.title"),
                                                                  QStringLiteral("Invite Others")));
    if (view->searchTitle() && view->searchTitle()->searchComponent())
        view->searchTitle()->searchComponent()->setAdvancedSearchVisibility(false);
    buildList();
    initDone();
}

// Runs at the start, after a repository reset and when a search is cleared. The repository is put
// in order before show, so the mirror is created from the prepared visitors, and the item renderer
// is set before the rows arrive.
void InviteOthersAttendeeViewMediator::buildList()
{
    const auto repo = repository();
    SearchVisitorsView* view = inviteOthersAttendeeView();
    if (!repo || !view)
        return;
    repo->addUsingComponent(view);
    repo->flushOfflines();
    repo->putAllOnLocationFirst();
    view->setItemRenderer(std::make_shared<SearchVisitorsItemRenderer>(repo));
    show(repo->allVisitorsDataProvider());
}

void InviteOthersAttendeeViewMediator::show(infra::CheckArrayCollection* source)
{
    SearchVisitorsView* view = inviteOthersAttendeeView();
    if (!view || !view->list() || !source)
        return;
    auto mirror = std::make_unique<infra::DuplicateCheckArrayCollection>(source, view->list()->tileLayout().pageSize());
    // The view gets the new mirror before the assignment below destroys the old one, so it is not
    // left pointing at a freed collection. The member keeps the mirror alive, as the view is given
    // a raw pointer.
    view->setDataProvider(mirror.get());
    _mirror = std::move(mirror);
}

void InviteOthersAttendeeViewMediator::setupUnprivileged()
{
    SearchVisitorsView* view = inviteOthersAttendeeView();
    if (!view)
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    if (view->searchTitle())
        view->searchTitle()->addEventListener(QString::fromLatin1(infra::SearchTitle::CLOSE), owner,
                                              guarded([this](Event&) { closePopupHandler(); }));
    view->addEventListener(SearchVisitorsView::INVITE_CLICKED, owner, guarded([this](Event&) { invite(); }));
    // The answer to the search comes to searchUsersHandleReturn through the handler passed here.
    view->addEventListener(infra::SearchConstants::SEARCH_CLICKED, owner, guarded([this](Event&) {
                               if (const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
                                       infra::InfraModelProxiesNames::USER_PROXY))
                                   users->searchUsers(infra::handlerOf<flashproxy::user::SearchUsersHandlerInterface>(this),
                                                      inviteOthersAttendeeView()->searchText());
                           }));
    view->addEventListener(infra::SearchConstants::CLEAR_CLICKED, owner, guarded([this](Event&) {
                               inviteOthersAttendeeView()->setCurrentState(SearchVisitorsView::NORMAL_STATE);
                               buildList();
                           }));
}

void InviteOthersAttendeeViewMediator::searchUsersHandleReturn(
    const std::shared_ptr<flashproxy::user::UsersSearchResultFDTO>& result)
{
    // A null result is shown as an empty list without further results.
    QVariantList items;
    if (result)
        for (const auto& user : result->users) {
            if (!user)
                continue;
            // The avatar address is rewritten in the returned record itself, before the record is
            // wrapped as a list item.
            if (user->summaryInfo)
                user->summaryInfo->avatarUrl = addStaticUrl(user->summaryInfo->avatarUrl);
            items << platform::collections::objectItem(user);
        }
    _searchResult = std::make_unique<infra::CheckArrayCollection>(items);
    show(_searchResult.get());
    if (SearchVisitorsView* view = inviteOthersAttendeeView(); view && view->searchTitle())
        view->searchTitle()->setHasMoreResults(result && result->hasMore);
}

void InviteOthersAttendeeViewMediator::invite()
{
    SearchVisitorsView* view = inviteOthersAttendeeView();
    if (!view || !view->list())
        return;
    const int index = view->list()->selectedIndex();
    // With 10 rows the indices 0 to 9 pass; -1 and 10 end here without a notification.
    if (index < 0 || index >= view->list()->itemCount())
        return;
    const QVariant item = view->list()->itemAt(index);
    if (!item.isValid() || item.isNull())
        return;
    std::shared_ptr<RuntimeOnlineVisitorFDTO> visitor;
    try {
        // itemObject throws when the item holds another type; the catch turns that into null so
        // that the number lookup below gets its turn.
        visitor = platform::collections::itemObject<RuntimeOnlineVisitorFDTO>(item);
    } catch (const std::bad_any_cast&) {
        visitor = nullptr;
    }
    // An item that converts to a number is taken as a session suffix and looked up in the
    // repository. If nothing is found, no notification is sent and the window stays open.
    if (!visitor && item.canConvert<double>())
        if (const auto repo = repository())
            visitor = repo->getVisitorBySessionSuffix(item.toDouble());
    if (!visitor)
        return;
    // Only the exact status OFFLINE stops the invitation; a visitor without summaryInfo goes on to
    // be added.
    if (visitor->summaryInfo && visitor->summaryInfo->onlineStatus == QStringLiteral("OFFLINE")) {
        sendNotification(ChatNotificationNames::SHOW_USER_IS_OFFLINE_ERROR);
        return;
    }
    sendNotification(brenmoor::chat::ChatProducerNotificationNames::ADD_ANOTHER_USER_TO_CHAT,
                     std::make_shared<AddAnotherUserToChatPayload>(AddAnotherUserToChatPayload{visitor->userSession,
                                                                                                pk().pk}));
    closePopupHandler();
}

void InviteOthersAttendeeViewMediator::closePopupHandler(Event* event)
{
    // Signs the view off before the base handler runs; a location change, the title's close event
    // and a sent invitation all come through here.
    if (const auto repo = repository())
        if (SearchVisitorsView* view = inviteOthersAttendeeView())
            repo->removeUsingComponent(view);
    PopupMediator::closePopupHandler(event);
}

} // namespace vx::common::chat
