/*
 * Turns chat notifications and server pushes into service calls, chat models and popup windows.
 * One static table routes a notification to its code, and service calls take this command as their
 * handler, so answers return later through the HandleReturn and Exception methods. Chat models,
 * translators and windows are found by a fixed name plus the chat's key, so creating,
 * reconnecting, clearing and closing a chat must agree on that key. An invitation travels from the
 * table to the user service, then to a waiting window, and on to createChat once the server pushes
 * the new chat. Services are looked up at the moment of use, and a missing one means its step is
 * skipped.
 */
#include "common/chat/control/ChatCommand.h"

#include "attendee/infra/features/FeatureCommands.h"
#include "attendee/promotion/control/PromotionAttendeeCommand.h"
#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/model/BingTranslateProxy.h"
#include "common/chat/model/ChatEntityPK.h"
#include "common/chat/model/ChatProxy.h"
#include "common/chat/model/ChatsConnectionProxy.h"
#include "common/chat/view/components/ChatViewStyle.h"
#include "common/chat/view/mediators/MobileTextAreaForChatMediator.h"
#include "common/chat/view/mediators/windows/ChatInviteMediators.h"
#include "common/chat/view/mediators/windows/ChatMarkup.h"
#include "common/chat/view/mediators/windows/ChatViewMediator.h"
#include "common/chat/view/mediators/windows/InviteOthersAttendeeViewMediator.h"
#include "common/chat/view/mediators/windows/WaitingChatViewMediator.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/DefaultPortsAndProtocolsProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/profile/ProfileNotificationNames.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/mvc/ClientContext.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/NotificationTable.h"
#include "proxy/flashproxy/features/chat/impl/ChatServiceProxy.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chat/pub/ChatServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/chatrequest/impl/ChatRequestServiceProxy.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestRecords.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/helper/pub/FlashClientConnectionInterface.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::common::chat {

using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Names = ChatNotificationNames;
using Producer = brenmoor::chat::ChatProducerNotificationNames;
using ChatConstants = flashproxy::chat::ChatServiceInterfaceConstants;
using RequestConstants = flashproxy::chatrequest::ChatRequestServiceInterfaceConstants;
using OfficeConstants = flashproxy::office::OfficeServiceInterfaceConstants;

namespace {

using infra::caption;

using PushedMessage = std::shared_ptr<flashproxy::ServerMessage>;

// Unwraps the record a server push carries. The result is null when the message is null, holds no
// record or holds one of another type, so the methods that receive it test for null before reading
// it.
template <typename T>
std::shared_ptr<T> pushed(const PushedMessage& message)
{
    return message ? std::dynamic_pointer_cast<T>(message->flashDTO.record()) : nullptr;
}

// Looked up anew for each call rather than kept in a field; callers test the result before using
// it.
std::shared_ptr<flashproxy::user::UserServiceInterface> userService(const ChatCommand& command)
{
    return command.facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
        InfraModelProxiesNames::USER_PROXY);
}

std::shared_ptr<flashproxy::chatrequest::ChatRequestServiceInterface> requestService(const ChatCommand& command)
{
    return command.facade()->retrieveProxyAs<flashproxy::chatrequest::ChatRequestServiceInterface>(
        InfraModelProxiesNames::CHAT_REQUEST_PROXY);
}

} // namespace

// The hasProxy checks keep an instance that is already registered, together with its state,
// instead of replacing it. Only the shared services are set up here; the model and translator of a
// single chat are added by createChat.
void ChatCommand::registerProxies()
{
    if (!facade()->hasProxy(InfraModelProxiesNames::CHAT_SERVICE_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::chat::ChatServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::CHATS_CONNECTION_PROXY))
        facade()->registerProxy(std::make_shared<ChatsConnectionProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::DEFAULT_PORTS_AND_PROTOCOLS_PROXY))
        facade()->registerProxy(std::make_shared<infra::DefaultPortsAndProtocolsProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::USER_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
    if (!facade()->hasProxy(InfraModelProxiesNames::CHAT_REQUEST_PROXY))
        facade()->registerProxy(std::make_shared<flashproxy::chatrequest::ChatRequestServiceProxy>());
}

// The names come from the notification table itself, so an entry added there is bound without a
// second list to keep in step.
void ChatCommand::registerCommands()
{
    const auto self = platform::mvc::CommandClass::of<ChatCommand>();
    for (const QString& name : notifications().names(*this))
        facade()->registerCommand(name, self);
}

// Needs the user proxy from registerProxies; without it nothing is requested. The call asks for
// requests that have already been received, which come back through
// getReceivedChatRequestsHandleReturn, while later ones arrive as pushed notifications. The widget
// is not used.
void ChatCommand::registerMediators(QWidget*)
{
    if (const auto users = facade()->retrieveProxyAs<flashproxy::user::UserServiceInterface>(
            InfraModelProxiesNames::USER_PROXY))
        users->getReceivedChatRequests(infra::handlerOf<flashproxy::user::GetReceivedChatRequestsHandlerInterface>(this));
}

// Empty when there are no session variables, so comparisons with another user's key must allow for
// an empty value.
QString ChatCommand::ownUserPK() const
{
    const auto vars = infra::sessionVariables(*facade());
    return vars ? vars->userPK() : QString();
}

// The table is built on the first call and shared by all instances of the command. That works
// because the lambdas capture nothing and get the instance as their self argument. The parameter
// type of an entry has to match what the sender puts into the notification: ACCEPT_CHAT_REQUEST
// takes the request's key, DECLINE_CHAT_REQUEST the whole request, just as the buttons in
// showChatRequest send them. Names without an entry fall through to the base command.
const platform::mvc::NotificationTable<ChatCommand>& ChatCommand::notifications()
{
    using Self = ChatCommand;
    static const auto table =
        platform::mvc::NotificationTable<Self>()
            .on(Producer::CLOSE_ALL_FMS_CHATS,
                [](Self& self) {
                    if (const auto connections = self.facade()->retrieveProxyAs<ChatsConnectionProxy>(
                            InfraModelProxiesNames::CHATS_CONNECTION_PROXY))
                        connections->closeAllconnections();
                })
            .on(ChatConstants::ChangeChatURLNotification,
                [](Self& self, const PushedMessage& message) {
                    self.changeChatURL(pushed<flashproxy::chat::ChangeURLObjectFDTO>(message));
                })
            .on(Producer::INVITE_USER_TO_CHAT,
                [](Self& self, const std::shared_ptr<InviteUserToChatPayload>& invitation) {
                    // Stored before the call because the answer brings back only a key, and
                    // inviteToChatHandleReturn takes the invitee's name for the waiting window
                    // from here. A null invitation clears the field and sends nothing.
                    self._invitation = invitation;
                    if (const auto users = userService(self); self._invitation && users)
                        users->inviteToChat(infra::handlerOf<flashproxy::user::InviteToChatHandlerInterface>(&self),
                                            self._invitation->userSession, QString(), self._invitation->message);
                })
            .on(RequestConstants::ChatRequestPendingNotification,
                [](Self& self, const PushedMessage& message) {
                    // On a phone a pushed request opens no dialog from here.
                    if (!mobile::MobileAccessLayer::manager().isPhone())
                        self.showChatRequest(pushed<flashproxy::chatrequest::ChatRequestFDTO>(message));
                })
            .on(Names::ACCEPT_CHAT_REQUEST,
                [](Self& self, const QString& requestKey) {
                    if (const auto requests = requestService(self))
                        requests->acceptChatRequest(
                            infra::handlerOf<flashproxy::chatrequest::AcceptChatRequestHandlerInterface>(&self),
                            requestKey);
                })
            .on(Names::DECLINE_CHAT_REQUEST,
                [](Self& self, const std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>& request) {
                    // The request may be null, so it is tested along with the service before its
                    // key is read. Both the Decline button and closing the dialog lead here.
                    if (const auto requests = requestService(self); request && requests)
                        requests->declineChatRequest(
                            infra::handlerOf<flashproxy::chatrequest::DeclineChatRequestHandlerInterface>(&self),
                            request->chatReqPk);
                })
            .on(ChatConstants::AddNewChatNotification,
                [](Self& self, const PushedMessage& message) {
                    self.addNewChat(pushed<flashproxy::chat::ChatFDTO>(message));
                })
            .on(Producer::CLOSE_CHAT, &Self::closeChat)
            .on(Producer::ADD_ANOTHER_USER_TO_CHAT,
                [](Self& self, const std::shared_ptr<AddAnotherUserToChatPayload>& add) {
                    // Success changes nothing in this command; the two failures are reported
                    // through the addUserToChat exception handlers.
                    if (const auto users = userService(self); add && users)
                        users->addUserToChat(infra::handlerOf<flashproxy::user::AddUserToChatHandlerInterface>(&self),
                                             add->userSession, add->chatPK);
                })
            .on(Names::INVITE_OTHERS, &Self::openInviteOthers)
            .on(Names::SHOW_CHAT_INVITE_USER_WINDOW, &Self::openInviteUser)
            .on(Names::SEND_BUSINESS_CARD,
                [](Self& self, const QList<std::shared_ptr<flashproxy::visit::UserSessionFDTO>>& sessions) {
                    // An empty list is passed on as it is; the confirmation window opens only when
                    // the service returns.
                    if (const auto users = userService(self))
                        users->sendBusinessCard(
                            infra::handlerOf<flashproxy::user::SendBusinessCardHandlerInterface>(&self), sessions);
                })
            .on(OfficeConstants::ContactAddedNotification,
                [](Self& self, const PushedMessage& message) {
                    self.contactAdded(pushed<flashproxy::office::ContactFDTO>(message));
                })
            .on(Names::SHOW_CHAT_INVITE_REP_WINDOW, &Self::openInviteRep)
            .on(Names::INVITE_REP_TO_CHAT,
                [](Self& self, const std::shared_ptr<InviteRepToChatPayload>& invite) {
                    if (const auto users = userService(self); invite && users)
                        users->inviteRepToChat(
                            infra::handlerOf<flashproxy::user::InviteRepToChatHandlerInterface>(&self),
                            invite->boothPK, invite->invitationText);
                })
            .on(Names::SHOW_USER_IS_OFFLINE_ERROR,
                [](Self& self) { self.alert(caption("common.chat.user.is.offline", "User is offline")); })
            .on(Names::CREATE_CHAT, &Self::createChat)
            .on(Names::SHOW_TEXT_AREA_FOR_MOBILE, &Self::openMobileInput)
            .on(Producer::CLEAR_CHAT, &Self::clearChat)
            .otherwise([](Self& self, const Notification& n) { self.BaseSimpleCommand::execute(n); });
    return table;
}

void ChatCommand::execute(const Notification& n)
{
    notifications().dispatch(*this, n);
}

// Sets up one chat in a fixed order: translator, model, connection, window, visible feature,
// announcement. The model and translator exist before the window's mediator is made. Calling it
// again for an open chat creates no second model or window, but it does connect, register the
// feature and send CHAT_CREATED again.
void ChatCommand::createChat(const std::shared_ptr<CreateChatPayload>& payload)
{
    if (!payload || !payload->chatFDTO)
        return;
    // The key joins the chat with the user's own key. Its pk is the suffix of the registered names
    // below, and closeChat, clearChat and changeChatURL append the key they are given to the same
    // prefixes, so the strings have to be equal.
    const ChatEntityPK key(payload->chatFDTO->chatPk, ownUserPK());
    if (!facade()->hasProxy(InfraModelProxiesNames::TRANSLATE_PROXY + key.pk))
        facade()->registerProxy(std::make_shared<BingTranslateProxy>(key.pk));
    if (!facade()->hasProxy(InfraModelProxiesNames::CHAT_PROXY + key.pk))
        facade()->registerProxy(std::make_shared<ChatProxy>(key));
    // Runs for an existing model too, not just for one registered a moment ago.
    if (const auto model = facade()->retrieveProxyAs<ChatProxyI>(InfraModelProxiesNames::CHAT_PROXY + key.pk))
        model->connect();
    // A chat whose window is already there keeps it; neither the given view nor a new popup is
    // used then.
    if (!facade()->hasMediator(infra::CommonInfraMediatorNames::CHAT_MEDIATOR + key.pk)) {
        // The view is held by a QPointer, so a widget destroyed in the meantime reads as null. A
        // null view, or a widget that is not a ChatView, leads to the popup branch.
        if (auto* view = qobject_cast<ChatView*>(payload->chatView.data())) {
            ChatViewMediator::createUsingComponent(key, view, nullptr, payload->isPopup, payload);
        } else {
            auto popup = std::make_shared<infra::PopupNotificationPayload>();
            popup->pk = key;
            popup->mediatorClass = infra::MediatorClass::of<ChatViewMediator>();
            popup->mediatorClassName = infra::CommonInfraMediatorNames::CHAT_MEDIATOR;
            // Tests for null, not for empty: a payload whose title was never set gets the default
            // caption, while a title set to a non-null empty string is kept and shows no text.
            popup->title = payload->alternativeTitle.isNull() ? caption("chat.window.default.title", "Chat")
                                                              : payload->alternativeTitle;
            // The whole payload travels with the popup, so the mediator gets the same options as
            // one created on a given view.
            popup->data = payload;
            popup->iconSource = CHAT_ICON;
            popup->hasTitleSeparatorLine = false;
            popup->showMinimizeIcon = false;
            popup->isDominant = true;
            popup->showCloseIcon = payload->showCloseButton;
            popup->windowEffectId = QStringLiteral("none");
            popup->closeWindowEffectId = QStringLiteral("none");
            createPopup(popup);
        }
    }
    // This connection proxy is not among those registerProxies adds, so the step depends on it
    // having been registered elsewhere. closeChat undoes the registration with the same key.
    if (const auto session = facade()->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
            InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY))
        session->registerVisibleFeature(
            infra::handlerOf<flashproxy::helper::RegisterVisibleFeatureHandlerInterface>(this), key.pk, QString());
    // Sent last, so receivers find the chat's model registered and the steps above already
    // requested.
    facade()->sendNotification(Producer::CHAT_CREATED, payload->chatFDTO);
}

// Tells the server first, then takes down the local side. The leave request and the unregistering
// are sent even when no model exists for the key, for example on a second close.
void ChatCommand::closeChat(const QString& chatKey)
{
    if (const auto service = facade()->retrieveProxyAs<flashproxy::chat::ChatServiceInterface>(
            InfraModelProxiesNames::CHAT_SERVICE_PROXY))
        service->leaveChat(infra::handlerOf<flashproxy::chat::LeaveChatHandlerInterface>(this), chatKey);
    if (const auto model = facade()->retrieveProxyAs<ChatProxyI>(InfraModelProxiesNames::CHAT_PROXY + chatKey)) {
        // The model is closed while it is still registered; after removeProxy it can no longer be
        // looked up by its name.
        model->closeChat();
        facade()->removeProxy(InfraModelProxiesNames::CHAT_PROXY + chatKey);
        // The translator is removed only together with the model, and createChat registers fresh
        // ones if the chat is opened again.
        if (facade()->hasProxy(InfraModelProxiesNames::TRANSLATE_PROXY + chatKey))
            facade()->removeProxy(InfraModelProxiesNames::TRANSLATE_PROXY + chatKey);
    }
    if (const auto session = facade()->retrieveProxyAs<flashproxy::helper::FlashClientConnectionInterface>(
            InfraModelProxiesNames::FLASH_CLIENT_CONNECTION_PROXY))
        session->unregisterVisibleFeature(
            infra::handlerOf<flashproxy::helper::UnregisterVisibleFeatureHandlerInterface>(this), chatKey, QString());
}

// Builds the dialog text from the request. A missing inviter, user info or display name leaves the
// name and company blank instead of failing.
QString ChatCommand::chatRequestContent(const flashproxy::chatrequest::ChatRequestFDTO& request)
{
    const auto& info = request.inviter ? request.inviter->userInfo : nullptr;
    const auto& name = info ? info->displayName : nullptr;
    // Everything the inviter wrote is text, not markup.
    const QString message = request.chatReqMsg.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<BR/>"));
    // The arg calls apply to the literal only, so a percent sign in the translated caption is left
    // alone. The first call fills the font size into %1, and the second fills %2 to %4 in a single
    // pass, so a name that contains "%3" is not replaced by the company.
    return caption("chatInvitationResponse.Windowtitle", "You received a chat request from:").toHtmlEscaped()
           + QStringLiteral("<BR/><FONT SIZE=\"%1\"><B>%2</B></FONT><BR/>%3<BR/><BR/>%4")
                 .arg(ChatViewStyle::standard().requestNameSize)
                 .arg((name ? name->name : QString()).toHtmlEscaped(), (name ? name->company : QString()).toHtmlEscaped(),
                      message);
}

// Serves both pushed requests and those fetched at start. A null request is dropped, and one
// without inviter details is still shown, with a blank name.
void ChatCommand::showChatRequest(const std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>& request)
{
    if (!request)
        return;
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the method.
    const auto& info = request->inviter ? request->inviter->userInfo : nullptr;
    // A request the user sent himself is not offered to him for an answer.
    if (info && info->userPk == ownUserPK())
        return;
    auto dialog = std::make_shared<infra::DialogWindowNotificationPayload>();
    dialog->content = chatRequestContent(*request);
    dialog->image = addStaticUrl(info ? info->avatarUrl : QString());
    // The payloads differ on purpose of the table: Decline carries the request object, Accept only
    // its key. Swapping them would no longer fit the parameter types declared in notifications.
    dialog->popupButtons = {
        {QIcon(), caption("chatInvitationResponse.declineBtnText", "Decline"), Names::DECLINE_CHAT_REQUEST, request},
        {QIcon(), caption("chatInvitationResponse.acceptBtnText", "Accept"), Names::ACCEPT_CHAT_REQUEST,
         request->chatReqPk}};
    const ChatViewStyle& st = ChatViewStyle::standard();
    dialog->width = st.requestWidth;
    // Identifies the dialog by its request, so dialogs for different requests have different
    // identifiers.
    dialog->uniqueMediatorIdentifier = request->chatReqPk;
    // Closing the window without choosing counts as declining and sends the same payload as the
    // Decline button.
    dialog->closeNotificationName = Names::DECLINE_CHAT_REQUEST;
    dialog->closeNotificationPayload = request;
    dialog->imageWidth = st.requestPicture.width();
    dialog->imageHeight = st.requestPicture.height();
    facade()->sendNotification(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW, dialog);
}

// Each entry goes through the same checks as a pushed request, so null entries and the user's own
// requests are dropped, and several requests give several dialogs. An empty list opens nothing.
void ChatCommand::getReceivedChatRequestsHandleReturn(
    const QList<std::shared_ptr<flashproxy::chatrequest::ChatRequestFDTO>>& result)
{
    for (const auto& request : result)
        showChatRequest(request);
}

// Opens the waiting window once the server has accepted the invitation. The returned key becomes
// the window's key, and addNewChat later finds the window by it when the chat arrives with that
// key as its related request.
void ChatCommand::inviteToChatHandleReturn(const QString& result)
{
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->pk = infra::EntityPK(result);
    popup->mediatorClass = infra::MediatorClass::of<WaitingChatViewMediator>();
    popup->mediatorClassName = infra::CommonInfraMediatorNames::WAITING_CHAT_MEDIATOR;
    popup->title = caption("chat.window.default.title", "Chat");
    // Only the invitee's name is handed over; it is empty when no invitation is stored.
    popup->data = std::make_shared<QString>(_invitation ? _invitation->inviteeDisplayName : QString());
    popup->iconSource = CHAT_ICON;
    popup->hasTitleSeparatorLine = false;
    popup->showMinimizeIcon = false;
    popup->isDominant = true;
    createPopup(popup);
}

// Opens a chat the server has announced, reusing the waiting window if there is one. With a
// related request "r7" the lookup name is the waiting mediator's name followed by "r7"; if nothing
// is found, the view stays null and createChat opens a popup.
void ChatCommand::addNewChat(const std::shared_ptr<flashproxy::chat::ChatFDTO>& chat)
{
    if (!chat)
        return;
    auto payload = std::make_shared<CreateChatPayload>();
    payload->chatFDTO = chat;
    const auto waiting = std::dynamic_pointer_cast<WaitingChatViewMediator>(
        facade()->retrieveMediator(infra::CommonInfraMediatorNames::WAITING_CHAT_MEDIATOR + chat->relatedChatRequest));
    // The waiting window becomes the chat: its view moves to the chat window's mediator.
    if (waiting && !chat->relatedChatRequest.isEmpty())
        payload->chatView = waiting->waitingChatView();
    createChat(payload);
}

// Only a chat with a registered model is moved; a change for an unknown chat is ignored.
void ChatCommand::changeChatURL(const std::shared_ptr<flashproxy::chat::ChangeURLObjectFDTO>& change)
{
    if (!change)
        return;
    if (const auto model = facade()->retrieveProxyAs<ChatProxyI>(InfraModelProxiesNames::CHAT_PROXY + change->chatPK))
        model->reconnectToUrl(change->chatURL);
}

// The local model is emptied at once, without waiting for the server's answer to the purge. A
// refusal comes back as an exception and is shown as an alert.
void ChatCommand::clearChat(const QString& chatKey)
{
    if (const auto model = facade()->retrieveProxyAs<ChatProxyI>(InfraModelProxiesNames::CHAT_PROXY + chatKey))
        model->clearChat();
    if (const auto service = facade()->retrieveProxyAs<flashproxy::chat::ChatServiceInterface>(
            InfraModelProxiesNames::CHAT_SERVICE_PROXY))
        service->purgeChat(infra::handlerOf<flashproxy::chat::PurgeChatHandlerInterface>(this), chatKey);
}

void ChatCommand::sendBusinessCardHandleReturn()
{
    createInfoWindow(caption("common.chat.business.card.sent",
                             "Your business card has been successfully sent to all participants"),
                     caption("common.chat.business.card.close.button", "OK"), false, QString(), false,
                     BUSINESS_CARD_ICON);
}

// The notification also comes for contacts without a received business card, and those open no
// dialog. The sender's name is blank when the user info or display name is missing.
void ChatCommand::contactAdded(const std::shared_ptr<flashproxy::office::ContactFDTO>& contact)
{
    if (!contact || !contact->businessCardReceived)
        return;
    const auto& name = contact->userInfo ? contact->userInfo->displayName : nullptr;
    auto dialog = std::make_shared<infra::DialogWindowNotificationPayload>();
    // The caption is itself markup, so the name is inserted through the escaping variant and its
    // characters are not read as tags.
    dialog->content = captionWithEscaped(
        "common.chat.business.card.received",
        "<b>{0}</b><br/>has sent you a business card.<br/>It has been saved in your briefcase.",
        name ? name->name : QString());
    dialog->image = BUSINESS_CARD_ICON;
    dialog->popupButtons = {{QIcon(), caption("pop.up.blocker.open.button.text", "Open"),
                             profile::ProfileNotificationNames::SHOW_BUSINESS_CARD, contact->session}};
    // Dialogs are told apart by the sender's user key, not by the single card; without a session
    // the identifier is empty.
    dialog->uniqueMediatorIdentifier = contact->session ? contact->session->userPk : QString();
    facade()->sendNotification(infra::InfraControlNotificationNames::OPEN_DIALOG_WINDOW, dialog);
}

// The window's key is built like the one in createChat, from the chat and the user's own key,
// which ties it to that chat.
void ChatCommand::openInviteOthers(const QString& chatKey)
{
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->pk = ChatEntityPK(chatKey, ownUserPK());
    popup->mediatorClass = infra::MediatorClass::of<InviteOthersAttendeeViewMediator>();
    popup->mediatorClassName = infra::CommonInfraMediatorNames::INVITE_OTHERS_MEDIATOR;
    popup->isWithoutTitle = true;
    createPopup(popup);
}

// Inviting oneself is refused silently. A payload without a session passes the check and gets a
// window with an empty key, so the session is tested again when the key is made.
void ChatCommand::openInviteUser(const std::shared_ptr<ShowChatInviteUserWindowPayload>& payload)
{
    if (!payload || (payload->userSession && payload->userSession->userPk == ownUserPK()))
        return;
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->pk = infra::EntityPK(payload->userSession ? payload->userSession->userPk : QString());
    popup->mediatorClass = infra::MediatorClass::of<ChatInviteUserViewMediator>();
    popup->mediatorClassName = infra::CommonInfraMediatorNames::CHAT_INVITE_USER_MEDIATOR;
    popup->title = caption("inviteToChat.WindowTitle", "Invite to chat");
    popup->data = payload;
    createPopup(popup);
}

// One window serves both purposes: isSendAMessage changes the title here, and the payload carries
// the flag on to the mediator. Both variants use the booth's key, so they share one identity for a
// booth.
void ChatCommand::openInviteRep(const std::shared_ptr<ShowChatInviteRepWindowPayload>& payload)
{
    if (!payload)
        return;
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->pk = infra::EntityPK(payload->boothPK);
    popup->mediatorClass = infra::MediatorClass::of<ChatInviteRepMediator>();
    popup->mediatorClassName = infra::CommonInfraMediatorNames::CHAT_INVITE_REP_MEDIATOR;
    popup->title = payload->isSendAMessage ? caption("common.chat.send.a.message.rep.title", "Send a message to Rep")
                                           : caption("common.chat.invite.rep.title", "Invite Rep to chat");
    popup->data = payload;
    popup->windowEffectId = QStringLiteral("none");
    popup->closeWindowEffectId = QStringLiteral("none");
    createPopup(popup);
}

// The caller's key becomes the window's key unchanged, with no payload beside it.
void ChatCommand::openMobileInput(const QString& key)
{
    auto popup = std::make_shared<infra::PopupNotificationPayload>();
    popup->pk = infra::EntityPK(key);
    popup->mediatorClass = infra::MediatorClass::of<MobileTextAreaForChatMediator>();
    popup->mediatorClassName = infra::CommonInfraMediatorNames::MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR;
    popup->title = caption("common.chat.type.a.message", "Type a Message");
    popup->windowEffectId = QStringLiteral("none");
    popup->closeWindowEffectId = QStringLiteral("none");
    createPopup(popup);
}

void ChatCommand::alert(const QString& message)
{
    createAlertWindow(message);
}

// A null exception gives an alert with empty text, as in the handlers below.
void ChatCommand::inviteToChatHandleUserOfflineException(const std::shared_ptr<flashproxy::UserOfflineException>& e)
{
    alert(e ? e->displayMessage : QString());
}

void ChatCommand::inviteToChatHandleChatRequestAlreadySentException(
    const std::shared_ptr<flashproxy::ChatRequestAlreadySentException>& e)
{
    alert(e ? e->displayMessage : QString());
}

void ChatCommand::inviteRepToChatHandleChatRequestAlreadySentException(
    const std::shared_ptr<flashproxy::ChatRequestAlreadySentException>& e)
{
    alert(e ? e->displayMessage : QString());
}

// The two addUserToChat handlers show the exception's message field, whereas the other handlers
// here show displayMessage.
void ChatCommand::addUserToChatHandleFailureException(const std::shared_ptr<flashproxy::FailureException>& e)
{
    alert(e ? e->message : QString());
}

void ChatCommand::addUserToChatHandleUserOfflineException(const std::shared_ptr<flashproxy::UserOfflineException>& e)
{
    alert(e ? e->message : QString());
}

void ChatCommand::acceptChatRequestHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& e)
{
    alert(e ? e->displayMessage : QString());
}

void ChatCommand::declineChatRequestHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& e)
{
    alert(e ? e->displayMessage : QString());
}

void ChatCommand::purgeChatHandleOperationNotAllowedException(
    const std::shared_ptr<flashproxy::OperationNotAllowedException>& e)
{
    alert(e ? e->displayMessage : QString());
}

// Only declares the command, naming the promotion attendee command as the one it follows. Proxies,
// commands and the first request for received invitations are set up by the command's own register
// methods.
void registerChat(platform::mvc::ClientContext& context)
{
    context.get<attendee::FeatureCommands>().declare(attendee::FeatureCommand{
        .command = platform::mvc::CommandClass::of<ChatCommand>(),
        .follows = {QString::fromLatin1(attendee::promotion::PromotionAttendeeCommand::QUALIFIED_NAME)}});
}

} // namespace vx::common::chat
