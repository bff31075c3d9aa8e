/*
 * Shows a waiting window for one chat request, whose key is the window's own. init writes the
 * waiting text and asks the user service for the user's own record; getMyUserInfoHandleReturn puts
 * it in the profile row and then calls initDone. Pushed messages reach the handlers through the
 * notification table, and each handler compares the request key, so a push about another request
 * changes nothing here. A decline is added to the conversation and leaves the window open, while a
 * new chat that grew from the request removes this mediator.
 */
#include "common/chat/view/mediators/windows/WaitingChatViewMediator.h"

#include "common/chat/view/components/ChatViewStyle.h"
#include "common/chat/view/mediators/windows/ChatMarkup.h"
#include "common/chat/view/mediators/windows/ChatWindowPopups.h"
#include "common/chat/view/renderers/ChatParticipantItemRenderer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chat/pub/ChatServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestRecords.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterface.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "platform/ui/Button.h"
#include "proxy/flashproxy/infra/data/InfraRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::common::chat {

using platform::mvc::Notification;
using ChatConstants = flashproxy::chat::ChatServiceInterfaceConstants;
using RequestConstants = flashproxy::chatrequest::ChatRequestServiceInterfaceConstants;

namespace {

using PushedMessage = std::shared_ptr<flashproxy::ServerMessage>;

// Gives null for a missing message and, through the dynamic cast, for a record of another type;
// both handlers that receive the result ignore null.
template <typename T>
std::shared_ptr<T> pushed(const PushedMessage& message)
{
    return message ? std::dynamic_pointer_cast<T>(message->flashDTO.record()) : nullptr;
}

} // namespace

const platform::mvc::NotificationTable<WaitingChatViewMediator>& WaitingChatViewMediator::notifications()
{
    using Self = WaitingChatViewMediator;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(ChatConstants::AddNewChatNotification,
                [](Self& self, const PushedMessage& message) {
                    // The handlers leave their message parameter unused, so null is passed and the
                    // unpacked record is all they work from.
                    self.handleAddNewChatMessage(nullptr, pushed<flashproxy::chat::ChatFDTO>(message));
                })
            .on(RequestConstants::ChatRequestDeclinedNotification,
                [](Self& self, const PushedMessage& message) {
                    self.handleChatRequestDeclinedMessage(nullptr,
                                                          pushed<flashproxy::chatrequest::ChatRequestFDTO>(message));
                })
            .on(infra::InfraControlNotificationNames::REMOVE_DOMINANT_POPUPS,
                [](Self& self) { minimizeChatWindow(self); })
            .otherwise([](Self& self, const Notification& n) { self.PopupMediator::execute(n); });
    return table;
}

QStringList WaitingChatViewMediator::listNotificationInterests() const
{
    return chatWindowInterests(PopupMediator::listNotificationInterests(), notifications().names(*this));
}

void WaitingChatViewMediator::execute(const Notification& notification)
{
    notifications().dispatch(*this, notification);
}

void WaitingChatViewMediator::init(platform::ui::Event*)
{
    ChatView* view = waitingChatView();
    if (!view)
        return;
    const auto vars = infra::sessionVariables(*facade());
    // The button is hidden for a single application name; without session variables it stays
    // visible.
    view->inviteOthersBtn()->setVisible(!vars || vars->applicationName() != QStringLiteral("Dromlet"));
    view->setCurrentState(ChatView::WAITING_STATE);
    const auto& dictionary = infra::CaptionDictionary::instance();
    // With an invitee shown as Guest and the default text, {0} gives "Waiting for Guest to join
    // the chat".
    const QString waiting = dictionary.translate(QStringLiteral("common.chat.waiting.for"),
                                                 QStringLiteral("Waiting for {0} to join the chat"), {inviteeName()});
    const QString explanation = dictionary.translate(
        QStringLiteral("common.chat.waiting.explanation"),
        QStringLiteral("You may close this window until you receive a response to the chat request."));
    // The two-argument form of arg fills both markers in one pass, so a %1 or %2 inside the
    // invitee's name is left as it is. The explanation is escaped here because it goes straight
    // into the markup.
    view->setConversationHtml(QStringLiteral("<P>%1<BR/>%2</P>")
                                  .arg(boldNotice(waiting, ChatViewStyle::standard().notice),
                                       explanation.toHtmlEscaped()));
    // The answer comes to getMyUserInfoHandleReturn, which calls initDone; init itself does not.
    if (const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
            infra::InfraModelProxiesNames::USER_PROXY))
        users->getMyUserInfo(infra::handlerOf<flashproxy::user::GetMyUserInfoHandlerInterface>(this));
    // Removing the dominant popups contracts this window instead of closing it.
    setIsDominant(false);
}

void WaitingChatViewMediator::getMyUserInfoHandleReturn(const std::shared_ptr<flashproxy::user::UserInfoFDTO>& info)
{
    ChatView* view = waitingChatView();
    // The profile is filled once: if it already has data, a further answer changes nothing and
    // initDone is not called again.
    if (!view || view->myProfile()->data())
        return;
    auto own = std::make_shared<flashproxy::chat::ChatParticipantFDTO>();
    if (info) {
        // The record is copied before its avatar address is rewritten, so the service's record
        // keeps its own address. Without info the participant still gets a session, but no
        // userInfo.
        own->userInfo = std::make_shared<flashproxy::user::UserInfoFDTO>(*info);
        own->userInfo->avatarUrl = addStaticUrl(info->avatarUrl);
    }
    // Created even without session variables, so this participant's session is not null; its
    // fields then keep their defaults.
    own->session = std::make_shared<flashproxy::visit::UserSessionFDTO>();
    if (const auto vars = infra::sessionVariables(*facade())) {
        own->session->sessionSuffix = vars->sessionSuffix();
        own->session->userPk = vars->userPK();
    }
    view->myProfile()->setData(own);
    initDone();
}

void WaitingChatViewMediator::setupUnprivileged()
{
    ChatView* view = waitingChatView();
    // An embedded window gets none of the listeners below.
    if (!view || !isPopup())
        return;
    const std::weak_ptr<void> owner = weak_from_this();
    // Enlarging and contracting switch between the waiting states with and without participants;
    // the conversation text is not written again.
    view->addEventListener(infra::attendee::ENLARGE_EVENT, owner, guarded([this](platform::ui::Event&) {
                               waitingChatView()->setCurrentState(ChatView::WAITING_STATE);
                           }));
    view->addEventListener(infra::attendee::CONTRACT_EVENT, owner, guarded([this](platform::ui::Event&) {
                               waitingChatView()->setCurrentState(ChatView::WAITING_WITHOUT_PARTICIPANTS_STATE);
                           }));
    view->addEventListener(ChatParticipantItemRenderer::CLICK_EVENT, owner, guarded([this](platform::ui::Event& e) {
                               // A click whose target is of another type gives a null row and is
                               // ignored, as is a row without data.
                               auto* row = qobject_cast<ChatParticipantItemRenderer*>(e.target());
                               if (row && row->data())
                                   sendNotification(profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW,
                                                    std::make_shared<profile::ShowProfileViewNotificationPayload>(
                                                        row->data()->session));
                           }));
}

void WaitingChatViewMediator::handleChatRequestDeclinedMessage(
    const std::shared_ptr<flashproxy::ServerMessage>&, const std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>& request)
{
    ChatView* view = waitingChatView();
    // The key decides whether the decline is meant for this window: one waiting on request 7
    // leaves a decline of request 12 alone.
    if (!view || !request || request->chatReqPk != pk().pk)
        return;
    const QString declined = infra::CaptionDictionary::instance().translate(
        QStringLiteral("common.chat.declined.request"), QStringLiteral("{0} declined the chat request."),
        {inviteeName()});
    // Appended rather than set, so the waiting text stays above the notice.
    view->appendConversationHtml(QStringLiteral("<P>%1</P>").arg(boldNotice(declined, ChatViewStyle::standard().notice)));
}

// The chat carries the key of the request it grew from. Only a match removes the mediator, under
// NAME followed directly by that key; a null chat or another request leaves the window waiting.
void WaitingChatViewMediator::handleAddNewChatMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                                      const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat)
{
    // The chat command has set the chat up on this view by now; the window stays.
    if (chat && chat->relatedChatRequest == pk().pk)
        facade()->removeMediator(NAME + pk().pk);
}

} // namespace vx::common::chat
