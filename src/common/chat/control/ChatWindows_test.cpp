// The chat command with its windows, on the popup framework and the virtual
// clock, with a small fake of the chat model in place of a chat server.
#include "attendee/networking/view/components/search/FakeVisitorRepository.h"
#include "attendee/networking/view/components/search/PeopleGrid.h"
#include "attendee/networking/view/components/search/SearchVisitorsView.h"
#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/chat/control/ChatCommand.h"
#include "common/chat/model/interfaces/ChatProxyI.h"
#include "common/chat/model/interfaces/TranslateProxyI.h"
#include "common/chat/view/components/ChatConnectionLoader.h"
#include "common/chat/view/components/ChatInputLimit.h"
#include "common/chat/view/components/ChatInviteUserView.h"
#include "common/chat/view/components/ChatView.h"
#include "common/chat/view/components/ChatViewStyle.h"
#include "common/chat/view/mediators/MobileTextAreaForChatMediator.h"
#include "common/chat/view/mediators/windows/ChatInviteMediators.h"
#include "common/chat/view/mediators/windows/ChatViewMediator.h"
#include "common/chat/view/mediators/windows/InviteOthersAttendeeViewMediator.h"
#include "common/chat/view/mediators/windows/WaitingChatViewMediator.h"
#include "common/chat/view/renderers/ChatParticipantItemRenderer.h"
#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/components/BaseHTMLText.h"
#include "common/infra/view/popup/AttendeeNames.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/components/search/SearchTitle.h"
#include "common/infra/view/components/SparkClickableImage.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "common/profile/ProfileNotificationNames.h"
#include "common/profile/control/payloads/ProfilePayloads.h"
#include "mobile/infra/DeviceFacts.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichTextView.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/chat/pub/ChatServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestRecords.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestServiceInterface.h"
#include "proxy/flashproxy/features/chatrequest/pub/ChatRequestServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/office/pub/OfficeRecords.h"
#include "proxy/flashproxy/features/office/pub/OfficeServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "testsupport/Tap.h"

#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

using namespace vx::common::chat;
using vx::brenmoor::chat::ChatProducerNotificationNames;
using vx::infra::InfraControlNotificationNames;
using vx::infra::InfraModelProxiesNames;
using vx::platform::mvc::Notification;
namespace fp = vx::flashproxy;

namespace {

const QString ME = QStringLiteral("user-me");
// This number decides who is the attendee: participant() gives the suffix 7 the key "user-me", and
// the session record of the fixture holds the same pair.
constexpr double MY_SUFFIX = 7;

// The chat model as the windows use it: what they call, and whether it is
// connected (a message goes out only then).
class FakeChatModel : public vx::platform::mvc::Proxy, public ChatProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.test.FakeChatModel")
public:
    // Registered under the chat proxy's name with the chat's key appended, which is the name the
    // fixture and the last check of the force-close test look up.
    explicit FakeChatModel(const QString& key)
        : Proxy(InfraModelProxiesNames::CHAT_PROXY + key), _key(key, ME)
    {
    }
    const ChatEntityPK& chatPK() const override { return _key; }
    // Counts the request and leaves the connected flag alone. A test plays the connection itself:
    // it sets the flag, then sends CHAT_CONNECTED for the chat's key.
    void connect() override { ++connects; }
    void startTyping() override { ++typings; }
    void stopTyping() override {}
    void startTranslate() override { calls << QStringLiteral("startTranslate"); }
    void stopTranslate() override { calls << QStringLiteral("stopTranslate"); }
    // The attempt is recorded before the connection is looked at, so a test can tell "not asked"
    // from "asked and refused". The result tells the caller whether the text went out.
    bool sendMessage(const QString& text) override
    {
        attempts << text;
        if (connected)
            sent << text;
        return connected;
    }
    bool sendSystemMessage(const QString&) override { return connected; }
    void reconnectToUrl(const QString& address) override { calls << QStringLiteral("reconnectToUrl ") + address; }
    void closeChat() override { calls << QStringLiteral("closeChat"); }
    void clearChat() override { calls << QStringLiteral("clearChat"); }
    bool isConnected() const override { return connected; }
    QString chatStatus() const override { return {}; }
    // Nothing adds to this history, so a conversation rebuilt from it comes out empty; the
    // language test counts on that.
    const QList<ChatMessage>& history() const override { return _history; }
    std::optional<TranslationLanguage> toLanguage() const override { return _to; }
    void setToLanguage(const std::optional<TranslationLanguage>& language) override { _to = language; }
    // Derived from the count of connect calls, so it turns true with the first request and not
    // with a connection that succeeded.
    bool isEverStarted() const override { return connects > 0; }
    void translateHistory() override { calls << QStringLiteral("translateHistory"); }

    bool connected = false;
    int connects = 0;
    int typings = 0;
    QStringList attempts;
    QStringList sent;
    // Holds the calls in the order they came, so a test can compare the sequence as well as the
    // set.
    QStringList calls;

private:
    ChatEntityPK _key;
    QList<ChatMessage> _history;
    std::optional<TranslationLanguage> _to;
};

class FakeTranslator : public vx::platform::mvc::Proxy, public TranslateProxyI {
    VX_QUALIFIED_CLASS("com.kestrova.test.FakeTranslator")
public:
    explicit FakeTranslator(const QString& key) : Proxy(InfraModelProxiesNames::TRANSLATE_PROXY + key) {}
    // Does nothing and calls no handler back: tests that need a translated message fill in its
    // translated text themselves.
    void translate(const std::shared_ptr<TranslateHandlerI>&, const QString&, const QString&, const QString&) override {}
    const QList<TranslationLanguage>& availableLanguages() const override
    {
        // The order matters, as the language test picks row 1 and expects German. The list is
        // static because the method returns a reference to it.
        static const QList<TranslationLanguage> languages{{QStringLiteral("French"), QStringLiteral("fr")},
                                                          {QStringLiteral("German"), QStringLiteral("de")},
                                                          {QStringLiteral("Spanish"), QStringLiteral("es")}};
        return languages;
    }
};

// The chat request service: which requests were accepted and declined.
class FakeChatRequests : public vx::platform::mvc::Proxy, public fp::chatrequest::ChatRequestServiceInterface {
    VX_QUALIFIED_CLASS("com.kestrova.test.FakeChatRequests")
public:
    FakeChatRequests() : Proxy(InfraModelProxiesNames::CHAT_REQUEST_PROXY) {}
    // The handler is left uncalled, here and in the methods below, so no answer of the server
    // comes back through this fake.
    void declineChatRequest(const std::shared_ptr<fp::chatrequest::DeclineChatRequestHandlerInterface>&,
                            const QString& key) override
    {
        calls << QStringLiteral("decline ") + key;
    }
    void activateChatRequest(const std::shared_ptr<fp::chatrequest::ActivateChatRequestHandlerInterface>&,
                             const QString&, const QString&) override
    {
    }
    void acceptChatRequest(const std::shared_ptr<fp::chatrequest::AcceptChatRequestHandlerInterface>&,
                           const QString& key) override
    {
        calls << QStringLiteral("accept ") + key;
    }
    // Accepts and declines share one list, each with its request's key, which lets a test check
    // their order too.
    QStringList calls;
};

// Builds a participant from its session suffix, with the chat key "chat-1" unless another is
// given; joins and leaves are matched against that chat key.
std::shared_ptr<fp::chat::ChatParticipantFDTO> participant(double suffix, const QString& name, const QString& company,
                                                          const QString& chatKey = QStringLiteral("chat-1"))
{
    auto p = std::make_shared<fp::chat::ChatParticipantFDTO>();
    p->chatPk = chatKey;
    p->userInfo = std::make_shared<fp::user::UserInfoFDTO>();
    p->userInfo->displayName = std::make_shared<fp::user::DisplayNameFDTO>();
    p->userInfo->displayName->name = name;
    p->userInfo->displayName->company = company;
    // The user key follows from the suffix: 7 gives "user-me", 11 gives "user-11". Comparing
    // doubles for equality holds here because the attendee's value comes from the same constant.
    p->userInfo->userPk = suffix == MY_SUFFIX ? ME : QStringLiteral("user-%1").arg(suffix);
    p->session = std::make_shared<fp::visit::UserSessionFDTO>();
    p->session->sessionSuffix = suffix;
    p->session->userPk = p->userInfo->userPk;
    return p;
}

// A chat of two, the attendee first and Ada second. A later test removes the first participant to
// get a chat without the attendee, so the order must stay. Ada's name and company carry markup
// characters, which the windows have to show as text.
std::shared_ptr<fp::chat::ChatFDTO> chat(const QString& key = QStringLiteral("chat-1"))
{
    auto c = std::make_shared<fp::chat::ChatFDTO>();
    c->chatPk = key;
    c->participants = {participant(MY_SUFFIX, QStringLiteral("Me Myself"), QStringLiteral("Home Ltd"), key),
                       participant(11, QStringLiteral("Ada <b>Lovelace</b>"), QStringLiteral("Analytical & Co"), key)};
    return c;
}

// Wraps a record the way a push from the server carries it, so that send() with the matching
// notification name runs the same path as a real push.
std::shared_ptr<fp::ServerMessage> pushOf(std::shared_ptr<vx::platform::amf::Record> record)
{
    auto message = std::make_shared<fp::ServerMessage>();
    message->flashDTO = vx::platform::amf::Value(std::move(record));
    return message;
}

// The sender's key is "user-11" whatever name is passed, so messages under different names still
// come from one user and none of them from the attendee.
ChatMessage message(const QString& name, const QString& text, double time = 1.7e12)
{
    ChatMessage m;
    m.userPK = QStringLiteral("user-11");
    m.userDisplayName = name;
    m.text = text;
    m.time = time;
    return m;
}

class ChatWindowsTest : public vx::infra::test::PopupFixture {
protected:
    // Prepares what the windows ask for before a test opens one: a session that identifies the
    // attendee, the chat commands, a fake request service, and observers that record what the
    // feature sends out.
    ChatWindowsTest()
    {
        // One test turns the static phone flag on, so each fixture puts it back to the tablet's
        // value.
        vx::mobile::DeviceFacts::setIsPhone(false);
        frame.resize(2560, 1600); // the tablet's stage, as the windows meet it
        vx::infra::SessionRecord session;
        session.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        session.insert(QStringLiteral("userPK"), ME);
        session.insert(QStringLiteral("sessionSuffix"), MY_SUFFIX);
        session.insert(QStringLiteral("kestrovaStaticURL"), QStringLiteral("https://static.example"));
        session.insert(QStringLiteral("kestrovaDynamicURL"), QStringLiteral("https://dyn.example"));
        facade->registerProxy(std::make_shared<vx::infra::FlashVarsProxy>(session));
        // The commands are registered without the feature's own proxies, which leaves the proxy
        // names free for the fakes.
        std::make_shared<ChatCommand>()->registerCommands();
        requests = std::make_shared<FakeChatRequests>();
        facade->registerProxy(requests);
        // Notifications of these names are kept with their raw bodies. The invite test relies on
        // the whole list being empty after a press on an empty slot, so a name added here can
        // change what that test sees.
        for (const QString& name : QStringList{InfraControlNotificationNames::OPEN_DIALOG_WINDOW,
                                    InfraControlNotificationNames::OPEN_INFO_WINDOW,
                                    InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                                    ChatNotificationNames::SEND_BUSINESS_CARD,
                                    ChatNotificationNames::SHOW_USER_IS_OFFLINE_ERROR,
                                    ChatProducerNotificationNames::ADD_ANOTHER_USER_TO_CHAT,
                                    ChatProducerNotificationNames::CLOSE_CHAT})
            facade->registerObserver(name, this, [this](const Notification& n) { heard.append({n.getName(), n.getBody()}); });
        // These three observers repeat names from the loop to keep the payload with its type. Each
        // passes the address of its own list as context, apart from the "this" used above.
        facade->registerObserver(InfraControlNotificationNames::OPEN_DIALOG_WINDOW, &dialogWindows,
                                 [this](const std::shared_ptr<vx::infra::DialogWindowNotificationPayload>& dialog) {
                                     dialogWindows << dialog;
                                 });
        facade->registerObserver(ChatProducerNotificationNames::ADD_ANOTHER_USER_TO_CHAT, &added,
                                 [this](const std::shared_ptr<AddAnotherUserToChatPayload>& add) { added << add; });
        facade->registerObserver(ChatNotificationNames::SEND_BUSINESS_CARD, &cards,
                                 [this](const QList<std::shared_ptr<fp::visit::UserSessionFDTO>>& sessions) {
                                     cards << sessions;
                                 });
    }

    // Registers the fake model and a translator for the key on the first call and returns the same
    // model on later ones. Tests call it before the chat is created, so the fakes are in place
    // when the command starts the chat.
    std::shared_ptr<FakeChatModel> model(const QString& key = QStringLiteral("chat-1"))
    {
        if (!facade->hasProxy(InfraModelProxiesNames::CHAT_PROXY + key)) {
            facade->registerProxy(std::make_shared<FakeChatModel>(key));
            facade->registerProxy(std::make_shared<FakeTranslator>(key));
        }
        return facade->retrieveProxyAs<FakeChatModel>(InfraModelProxiesNames::CHAT_PROXY + key);
    }
    // Null when no such chat is open, which the tests use to check that a window has gone.
    std::shared_ptr<ChatViewMediator> chatMediator(const QString& key = QStringLiteral("chat-1"))
    {
        return mediator<ChatViewMediator>(vx::infra::CommonInfraMediatorNames::CHAT_MEDIATOR + key);
    }
    // Opens the chat in a popup as the booth or the lounge's list does.
    ChatView* openChat(bool isPublic = false)
    {
        // The model has to exist before CREATE_CHAT is sent. The chat is "chat-1" with the
        // attendee and Ada, and the fake starts unconnected, so the view returned is still
        // connecting.
        model();
        auto payload = std::make_shared<CreateChatPayload>();
        payload->chatFDTO = chat();
        payload->isPublic = isPublic;
        send(ChatNotificationNames::CREATE_CHAT, payload);
        frames();
        const auto m = chatMediator();
        return m ? m->chatView() : nullptr;
    }
    // Bodies come in the order they were heard; an empty list means that the notification was not
    // sent.
    QList<std::any> bodies(const QString& name) const
    {
        QList<std::any> list;
        for (const auto& [n, body] : heard)
            if (n == name)
                list << body;
        return list;
    }
    // Null before the first dialog, so callers assert before they read it.
    std::shared_ptr<vx::infra::DialogWindowNotificationPayload> lastDialog() const
    {
        return dialogWindows.isEmpty() ? nullptr : dialogWindows.last();
    }
    // Takes the last popup of the manager as the top one, or null when none is open.
    QWidget* topPopup()
    {
        const auto popups = vx::platform::ui::PopupManager::of(&frame)->popups();
        return popups.isEmpty() ? nullptr : popups.last();
    }
    // Sends real key events, unlike setPlainText, so the input's own handling of keys runs, its
    // bound included.
    static void type(QPlainTextEdit* input, const QString& text)
    {
        input->setFocus();
        QTest::keyClicks(input, text);
    }
    static void pressEnter(QWidget* input) { QTest::keyClick(input, Qt::Key_Return); }

    std::shared_ptr<FakeChatRequests> requests;
    // Name and raw body of each notification watched by the loop in the constructor, in order.
    QList<std::pair<QString, std::any>> heard;
    // The sessions of each business card sent.
    QList<QList<std::shared_ptr<fp::visit::UserSessionFDTO>>> cards;
    QList<std::shared_ptr<AddAnotherUserToChatPayload>> added;
    // Shared pointers keep the payloads alive after the notification, so a test can still send a
    // dialog's button payloads later.
    QList<std::shared_ptr<vx::infra::DialogWindowNotificationPayload>> dialogWindows;
};

// The inviter's company has markup in it in every request, so escaping is covered whichever name a
// test passes. A suffix of MY_SUFFIX makes the request the attendee's own.
std::shared_ptr<fp::chatrequest::ChatRequestFDTO> request(const QString& key, double inviterSuffix,
                                                          const QString& name, const QString& message)
{
    auto r = std::make_shared<fp::chatrequest::ChatRequestFDTO>();
    r->chatReqPk = key;
    r->inviter = participant(inviterSuffix, name, QStringLiteral("<i>Evil</i> Corp"));
    r->chatReqMsg = message;
    return r;
}

} // namespace

// A pushed request opens one dialog keyed by the request, its texts escaped;
// Accept and the close icon each answer the server once; a request of the
// attendee's own, or pushed again, opens nothing more.
TEST_F(ChatWindowsTest, ChatRequestsAreShownEscapedAndAnswered)
{
    // Markup stands in the name, the company and the message, and the message also has a line
    // break, so each of the three texts is checked on its own.
    const auto pending = request(QStringLiteral("req-1"), 11, QStringLiteral("Bob <script>x</script>"),
                                 QStringLiteral("Hi <img src=x>\nlet's talk"));
    send(fp::chatrequest::ChatRequestServiceInterfaceConstants::ChatRequestPendingNotification, pushOf(pending));
    frames();
    auto dialog = lastDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->content.contains(QStringLiteral("Bob &lt;script&gt;x&lt;/script&gt;")))
        << dialog->content.toStdString();
    EXPECT_TRUE(dialog->content.contains(QStringLiteral("&lt;i&gt;Evil&lt;/i&gt; Corp")));
    // The line break has to become a tag after the escaping. "<img src=x>\nlet's" gives "&lt;img
    // src=x&gt;<BR/>let's"; the other way round the <BR/> itself would be escaped and shown as
    // text.
    EXPECT_TRUE(dialog->content.contains(QStringLiteral("Hi &lt;img src=x&gt;<BR/>let's talk")));
    EXPECT_EQ(dialog->uniqueMediatorIdentifier, QStringLiteral("req-1"));
    ASSERT_EQ(dialog->popupButtons.size(), 2);
    // The order of the buttons is fixed, decline at 0 and accept at 1, and the sends further down
    // use index 1 for accept. The close icon carries the same notification as decline.
    EXPECT_EQ(dialog->popupButtons[0].notificationName, ChatNotificationNames::DECLINE_CHAT_REQUEST);
    EXPECT_EQ(dialog->popupButtons[1].notificationName, ChatNotificationNames::ACCEPT_CHAT_REQUEST);
    EXPECT_EQ(dialog->closeNotificationName, ChatNotificationNames::DECLINE_CHAT_REQUEST);
    renderToGallery(topPopup(), QStringLiteral("chat-request-dialog"));

    // Sends what the accept button and then the close icon carry, without pressing them. The
    // fake's list shows that both payloads bring the request's key to the service.
    send(dialog->popupButtons[1].notificationName, dialog->popupButtons[1].notificationPayload);
    send(dialog->closeNotificationName, dialog->closeNotificationPayload);
    EXPECT_EQ(requests->calls, (QStringList{QStringLiteral("accept req-1"), QStringLiteral("decline req-1")}));

    // A dialog is already counted from the first request, so the check compares with that count
    // and not with zero. The suffix 7 makes "req-2" the attendee's own.
    const int dialogs = int(bodies(InfraControlNotificationNames::OPEN_DIALOG_WINDOW).size());
    send(fp::chatrequest::ChatRequestServiceInterfaceConstants::ChatRequestPendingNotification,
         pushOf(request(QStringLiteral("req-2"), MY_SUFFIX, QStringLiteral("Me Myself"), {})));
    EXPECT_EQ(bodies(InfraControlNotificationNames::OPEN_DIALOG_WINDOW).size(), dialogs);
}

// Requests that waited at start are shown on phones too; pushed ones on
// tablets only.
TEST_F(ChatWindowsTest, PendingRequestsReplayAtStartAlsoOnPhones)
{
    vx::mobile::DeviceFacts::setIsPhone(true);
    // The pushed request comes first, while the list of dialogs is still empty, so the replay
    // below cannot hide a dialog it opened.
    send(fp::chatrequest::ChatRequestServiceInterfaceConstants::ChatRequestPendingNotification,
         pushOf(request(QStringLiteral("req-9"), 11, QStringLiteral("Bob"), {})));
    EXPECT_TRUE(bodies(InfraControlNotificationNames::OPEN_DIALOG_WINDOW).isEmpty());
    auto command = std::make_shared<ChatCommand>();
    command->initializeNotifier(facade);
    // The answer to the query at start is handed to its handler directly. Of the three requests
    // "req-4" carries the attendee's suffix and is passed over; the other two keep their order.
    command->getReceivedChatRequestsHandleReturn(
        {request(QStringLiteral("req-3"), 11, QStringLiteral("Bob"), {}),
         request(QStringLiteral("req-4"), MY_SUFFIX, QStringLiteral("Me Myself"), {}),
         request(QStringLiteral("req-5"), 12, QStringLiteral("Carol"), {})});
    QStringList keys;
    for (const auto& dialog : dialogWindows)
        keys << dialog->uniqueMediatorIdentifier;
    EXPECT_EQ(keys, (QStringList{QStringLiteral("req-3"), QStringLiteral("req-5")}));
}

// An invitation opens the waiting window under the request's key; a decline
// of that request adds its line, one of another request nothing; the new chat
// of the request takes the same view over and the waiting mediator is gone.
TEST_F(ChatWindowsTest, InvitationBecomesTheChatInTheWaitingWindow)
{
    // One command instance gets both steps: execute() takes the invitation with the invitee's
    // name, and the handler below is given the request's key. The waiting window needs the two
    // together, the key for its mediator's name and the name for its text.
    auto command = std::make_shared<ChatCommand>();
    command->initializeNotifier(facade);
    auto invitee = participant(11, QStringLiteral("Ada <Lovelace>"), {})->session;
    command->execute(Notification(ChatProducerNotificationNames::INVITE_USER_TO_CHAT,
                                  std::make_shared<InviteUserToChatPayload>(invitee, QStringLiteral("Ada <Lovelace>"))));
    command->inviteToChatHandleReturn(QStringLiteral("req-7"));
    frames();
    const auto waiting =
        mediator<WaitingChatViewMediator>(vx::infra::CommonInfraMediatorNames::WAITING_CHAT_MEDIATOR + "req-7");
    // Asserted before use, since the lookup gives null when the window was not opened under this
    // key.
    ASSERT_NE(waiting, nullptr);
    ChatView* view = waiting->waitingChatView();
    EXPECT_EQ(view->currentState(), ChatView::WAITING_STATE);
    EXPECT_TRUE(view->conversationHtml().contains(QStringLiteral("Waiting for Ada &lt;Lovelace&gt; to join the chat")));
    EXPECT_FALSE(view->chatInput()->isEnabled());

    // The foreign decline goes first: were it accepted, the word "declined" would already stand in
    // the conversation before the right one arrives.
    send(fp::chatrequest::ChatRequestServiceInterfaceConstants::ChatRequestDeclinedNotification,
         pushOf(request(QStringLiteral("req-other"), 11, {}, {})));
    EXPECT_FALSE(view->conversationHtml().contains(QStringLiteral("declined")));
    send(fp::chatrequest::ChatRequestServiceInterfaceConstants::ChatRequestDeclinedNotification,
         pushOf(request(QStringLiteral("req-7"), 11, {}, {})));
    // The pushed decline passes no name, so the one shown here has to be kept from the invitation.
    EXPECT_TRUE(view->conversationHtml().contains(QStringLiteral("Ada &lt;Lovelace&gt; declined the chat request.")));
    renderToGallery(waiting->titleWindow()->widget(), QStringLiteral("chat-waiting-declined"));

    // Registers the fake for the new chat's key before the push, because the push starts that
    // chat.
    model(QStringLiteral("chat-7"));
    auto started = chat(QStringLiteral("chat-7"));
    // This link is what ties "chat-7" to the window waiting under "req-7"; without it the two keys
    // have nothing in common.
    started->relatedChatRequest = QStringLiteral("req-7");
    send(fp::chat::ChatServiceInterfaceConstants::AddNewChatNotification, pushOf(started));
    frames();
    // The mediator changes while the view stays: the waiting one must be gone, the chat's one must
    // exist, and it must hold the very same view pointer, so the attendee sees one window
    // throughout.
    EXPECT_FALSE(facade->hasMediator(vx::infra::CommonInfraMediatorNames::WAITING_CHAT_MEDIATOR + "req-7"));
    const auto running = chatMediator(QStringLiteral("chat-7"));
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->chatView(), view);
    // One connect in all: taking the window over must not start the chat a second time.
    EXPECT_EQ(model(QStringLiteral("chat-7"))->connects, 1);
    // The waiting notices stay above the first message.
    send(ChatProducerNotificationNames::CHAT_MESSAGES_RECEIVED + "chat-7",
         QList<ChatMessage>{message(QStringLiteral("Ada"), QStringLiteral("Hello"))});
    EXPECT_LT(view->conversationHtml().indexOf(QStringLiteral("Waiting for")),
              view->conversationHtml().indexOf(QStringLiteral("Hello")));
}

// While the invitation waits no one else is in the chat: the window offers
// no business card to send to no one, and takes no text. Once the invitee's
// chat starts in the same window, a press on the card sends it to the
// invitee; a ready chat that everyone else has left offers it no longer.
TEST_F(ChatWindowsTest, TheCardGoesOnlyToSomeoneInTheChat)
{
    auto command = std::make_shared<ChatCommand>();
    command->initializeNotifier(facade);
    auto invitee = participant(11, QStringLiteral("Ada"), {})->session;
    command->execute(Notification(ChatProducerNotificationNames::INVITE_USER_TO_CHAT,
                                  std::make_shared<InviteUserToChatPayload>(invitee, QStringLiteral("Ada"))));
    // Plays the server's answer, which gives the request its key and opens the waiting window.
    command->inviteToChatHandleReturn(QStringLiteral("req-8"));
    frames();
    const auto waiting =
        mediator<WaitingChatViewMediator>(vx::infra::CommonInfraMediatorNames::WAITING_CHAT_MEDIATOR + "req-8");
    ASSERT_NE(waiting, nullptr);
    ChatView* view = waiting->waitingChatView();
    // The view itself must be visible first; otherwise the button would count as invisible for its
    // parent's sake and the check below would prove nothing.
    ASSERT_TRUE(view->isVisible());
    EXPECT_FALSE(view->businessBtn()->isVisible()) << "a card for no one is offered";
    EXPECT_FALSE(view->chatInput()->isEnabled());
    EXPECT_FALSE(view->sendBtn()->isEnabled());

    auto fake = model(QStringLiteral("chat-8"));
    auto started = chat(QStringLiteral("chat-8"));
    started->relatedChatRequest = QStringLiteral("req-8");
    send(fp::chat::ChatServiceInterfaceConstants::AddNewChatNotification, pushOf(started));
    // The flag is set before the notification, since the fake does not change it by itself and the
    // window may ask for it while handling CHAT_CONNECTED.
    fake->connected = true;
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-8");
    frames();
    ASSERT_EQ(view->currentState(), ChatView::READY_STATE);
    ASSERT_TRUE(view->businessBtn()->isVisible());
    vx::test::tap(view->businessBtn());
    // One card with one session in it: the chat has two participants, and the attendee's own
    // session must be left out.
    ASSERT_EQ(cards.size(), 1);
    const auto sessions = cards.first();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.first()->userPk, QStringLiteral("user-11"));

    // Ada was the one other participant, so her leaving empties the others list while the chat
    // itself stays ready.
    send(fp::chat::ChatServiceInterfaceConstants::UserLeftChatNotification,
         pushOf(participant(11, QStringLiteral("Ada"), {}, QStringLiteral("chat-8"))));
    EXPECT_FALSE(view->businessBtn()->isVisible());
    // Leaves the ready state and enters it again. The button depends on the state and on the
    // participants, and this catches a state change that shows it without looking at the
    // participants.
    send(ChatProducerNotificationNames::CHAT_RETRY_CONNECTION + "chat-8");
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-8");
    EXPECT_FALSE(view->businessBtn()->isVisible()) << "the ready state brought a card for no one back";
}

// Before the chat connects nothing is sent and the typed text stays; a
// refusal shows the failed panel with its reconnect button, which asks the
// model again; once connected, Enter sends the escaped text and empties the
// input.
TEST_F(ChatWindowsTest, TextWaitsForTheConnectionAndReconnectAsksAgain)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    auto fake = model();
    // Opening the window already asks the model to connect once, so the reconnect button below
    // makes it two.
    EXPECT_EQ(fake->connects, 1);
    EXPECT_EQ(view->currentState(), ChatView::CONNECTING_STATE);
    renderToGallery(topPopup(), QStringLiteral("chat-window-connecting"));

    view->chatInput()->setEnabled(true); // as if the attendee got a word in
    view->chatInput()->setPlainText(QStringLiteral("a <b>bold</b> claim"));
    // Raises the view's send event directly, so the refusal is tested even though the window's
    // controls may be off while it is connecting.
    view->dispatchEvent(ChatView::SEND_EVENT);
    EXPECT_TRUE(fake->sent.isEmpty());
    EXPECT_EQ(view->chatInput()->toPlainText(), QStringLiteral("a <b>bold</b> claim"));

    // The chat's key is appended to the name, so the notification reaches the window of this chat
    // and not that of another.
    send(ChatProducerNotificationNames::CANNOT_CONNECT + "chat-1");
    EXPECT_EQ(view->connectionLoader()->currentState(), ChatConnectionLoader::FAILED_STATE);
    EXPECT_TRUE(view->connectionLoader()->reconnectButton()->isVisibleTo(view->connectionLoader()));
    renderToGallery(topPopup(), QStringLiteral("chat-window-failed"));
    view->connectionLoader()->reconnectButton()->click();
    EXPECT_EQ(fake->connects, 2);
    // The fake connects nothing, so the loader stays in its reconnecting state until the test
    // sends CHAT_CONNECTED. The button is hidden for that time, which keeps a second press from
    // asking again.
    EXPECT_EQ(view->connectionLoader()->currentState(), ChatConnectionLoader::RECONNECTING_STATE);
    EXPECT_FALSE(view->connectionLoader()->reconnectButton()->isVisibleTo(view->connectionLoader()));

    fake->connected = true;
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-1");
    EXPECT_EQ(view->currentState(), ChatView::READY_STATE);
    // The text has outlived the refused send, the failure and the reconnect; it goes when the send
    // succeeds.
    EXPECT_EQ(view->chatInput()->toPlainText(), QStringLiteral("a <b>bold</b> claim"));
    pressEnter(view->chatInput());
    // Escaping happens on the way to the model: the input holds "<b>" and the model gets
    // "&lt;b&gt;".
    EXPECT_EQ(fake->sent, QStringList{QStringLiteral("a &lt;b&gt;bold&lt;/b&gt; claim")});
    EXPECT_TRUE(view->chatInput()->toPlainText().isEmpty());
    // Enter on blanks sends nothing and leaves an empty input.
    view->chatInput()->setPlainText(QStringLiteral("   "));
    // The count below stays at the one message sent before, while the three blanks are cleared
    // from the input.
    pressEnter(view->chatInput());
    frames();
    EXPECT_EQ(fake->sent.size(), 1);
    EXPECT_TRUE(view->chatInput()->toPlainText().isEmpty());
}

// A message holds at most the input's bound: keys typed past it, and the
// tail of a paste past it, are left out; what fits is sent.
TEST_F(ChatWindowsTest, TheInputStopsAtItsBound)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    model()->connected = true;
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-1");
    QPlainTextEdit* input = view->chatInput();
    // Three characters short of the bound, so of the six typed below "bcd" fits and "efg" is left
    // out.
    const QString almost(ChatInputLimit::MAX_CHARS - 3, QLatin1Char('a'));
    input->setPlainText(almost);
    // setPlainText leaves the cursor at the start, so without this the keys would go in before the
    // text.
    input->moveCursor(QTextCursor::End);
    type(input, QStringLiteral("bcdefg"));
    EXPECT_EQ(input->toPlainText(), almost + QStringLiteral("bcd"));

    // A paste in the middle keeps its own first characters and all that was there.
    input->setPlainText(QStringLiteral("start end"));
    QTextCursor cursor = input->textCursor();
    // Position 6 is just behind "start ". The text has 9 characters, so of a paste of MAX_CHARS
    // there is room for MAX_CHARS - 9, and the "end" behind the cursor must survive.
    cursor.setPosition(6);
    input->setTextCursor(cursor);
    input->insertPlainText(QString(ChatInputLimit::MAX_CHARS, QLatin1Char('x')));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("start ") + QString(ChatInputLimit::MAX_CHARS - 9, QLatin1Char('x'))
                                        + QStringLiteral("end"));
    pressEnter(input);
    ASSERT_EQ(model()->sent.size(), 1);
    // Plain letters and blanks have nothing to escape, so the sent text is as long as the input.
    // With markup characters it would be longer than the bound.
    EXPECT_EQ(model()->sent[0].size(), ChatInputLimit::MAX_CHARS);
}

// Names are text, bodies and translations pass the allow-list (no script,
// no picture, only http, https and mailto links), the status line follows
// the last message and the first other typer.
TEST_F(ChatWindowsTest, MessagesRenderSafelyWithTypingAndTranslation)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    model()->connected = true;
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-1");
    // The name and the body are treated differently: the name's tag must show as text, while in
    // the body the script link and the script go and the https link stays.
    ChatMessage evil = message(QStringLiteral("<img src=x onerror=alert(1)>Mallory"),
                               QStringLiteral("see <a href='javascript:alert(1)'>this</a> and "
                                              "<a href='https://example.org'>that</a><script>alert(2)</script>"));
    ChatMessage translated = message(QStringLiteral("Ada"), QStringLiteral("Bonjour"));
    translated.translatedText = QStringLiteral("Hello <b>there</b>");
    translated.translationLanguage = TranslationLanguage{QStringLiteral("English"), QStringLiteral("en")};
    ChatMessage system = message(QStringLiteral("***System*** notice"), QStringLiteral("Chat will close soon"));
    // All three go out in one notification. The system message comes last, and its sender must not
    // get a name line, which the check for its name with a colon covers.
    send(ChatProducerNotificationNames::CHAT_MESSAGES_RECEIVED + "chat-1", QList<ChatMessage>{evil, translated, system});
    const QString html = view->conversationHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt;Mallory:")));
    EXPECT_FALSE(html.contains(QStringLiteral("javascript:")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_TRUE(html.contains(QStringLiteral("https://example.org")));
    EXPECT_TRUE(html.contains(QStringLiteral("Translated into English")));
    EXPECT_FALSE(html.contains(QStringLiteral("System*** notice:")));
    EXPECT_TRUE(view->lastMessage()->text().startsWith(QStringLiteral("Last message received at ")));
    // Narrower than its text, the status takes another line instead of being cut.
    const vx::platform::ui::Label* status = view->lastMessage();
    // The width that holds the text on one line. At two thirds of it the label has to report a
    // greater height, or the text would be cut.
    const int whole = status->sizeHint().width();
    ASSERT_TRUE(status->hasHeightForWidth());
    EXPECT_GT(status->heightForWidth(whole * 2 / 3), status->heightForWidth(whole));

    ChatTypingStatus mine{ME, QStringLiteral("Me"), QStringLiteral("Me"), 1};
    ChatTypingStatus ada{QStringLiteral("user-11"), QStringLiteral("Ada L"), QStringLiteral("Ada"), 1};
    // The attendee's own status stands first in the list, so naming the first typer without
    // skipping oneself would fail here. The line uses the short "Ada" and not "Ada L".
    send(ChatProducerNotificationNames::CHAT_TYPING_STATUS_RECEIVED + "chat-1", QList<ChatTypingStatus>{mine, ada});
    EXPECT_EQ(view->lastMessage()->text(), QStringLiteral("Ada is typing a message."));
    renderToGallery(topPopup(), QStringLiteral("chat-window-ready"));
    // With the attendee as the one typer left, the status line falls back to the last message.
    send(ChatProducerNotificationNames::CHAT_TYPING_STATUS_RECEIVED + "chat-1", QList<ChatTypingStatus>{mine});
    EXPECT_TRUE(view->lastMessage()->text().startsWith(QStringLiteral("Last message received at ")));

    // Picking a language starts translation and rebuilds the conversation.
    view->translateBtn()->click();
    ASSERT_TRUE(view->isLanguageSelectionShown());
    renderToGallery(topPopup(), QStringLiteral("chat-window-languages"));
    // Choosing a row acts at once, without a button to confirm. Row 1 is German in the fake
    // translator's list.
    view->languageSelectionList()->setCurrentRow(1);
    EXPECT_FALSE(view->isLanguageSelectionShown());
    EXPECT_EQ(model()->toLanguage(), (TranslationLanguage{QStringLiteral("German"), QStringLiteral("de")}));
    // The order counts: translation starts first, and then the history is translated.
    EXPECT_EQ(model()->calls, (QStringList{QStringLiteral("startTranslate"), QStringLiteral("translateHistory")}));
    // The conversation was cleared to be built again, and it stays empty because the fake's
    // history holds nothing and its translateHistory just records the call.
    EXPECT_TRUE(view->conversationHtml().isEmpty());
    EXPECT_EQ(view->selectedLanguage()->text(), QStringLiteral("German"));
    // With a language chosen, a press on the same button turns translation off and does not open
    // the list again.
    view->translateBtn()->click();
    EXPECT_EQ(model()->toLanguage(), std::nullopt);
}

// Every message shows its own text. A translation follows under "Translated
// into" and its language; a failure (no language) says so under no such
// header; a text passed on as it is adds nothing.
TEST_F(ChatWindowsTest, TranslationLineFollowsWhatTheModelHandsOn)
{
    const TranslationLanguage german{QStringLiteral("German"), QStringLiteral("de")};
    // One row for each outcome a model can hand on, told apart by whether there is a translated
    // text and whether there is a language.
    struct Case {
        const char* name;
        QString translatedText;
        std::optional<TranslationLanguage> language;
        QString line; // the line after the message's own text, or none
        bool header;  // "Translated into German" stands above that line
    };
    const Case cases[] = {
        {"translated", QStringLiteral("Guten Tag"), german, QStringLiteral("Guten Tag"), true},
        {"failed", QStringLiteral("Could not translate"), std::nullopt, QStringLiteral("Could not translate"), false},
        {"passed on as it is", {}, std::nullopt, {}, false},
    };
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left; otherwise its "Translated into" would be found in the
        // next one.
        view->setConversationHtml(QString());
        ChatMessage m = message(QStringLiteral("Ada"), QStringLiteral("Good day"));
        m.translatedText = c.translatedText;
        m.translationLanguage = c.language;
        send(ChatProducerNotificationNames::CHAT_MESSAGES_RECEIVED + "chat-1", QList<ChatMessage>{m});
        // The plain text of the document holds what the reader sees, in order and without tags, so
        // positions in it can be compared.
        const QString shown = view->chatContent()->document()->toPlainText();
        EXPECT_TRUE(shown.contains(QStringLiteral("Good day"))) << shown.toStdString();
        // A missing header gives -1, which is what the cases without one check for; a present one
        // has to come after the message's own text.
        const int header = int(shown.indexOf(QStringLiteral("Translated into")));
        const int own = int(shown.indexOf(QStringLiteral("Good day")));
        if (c.header)
            EXPECT_GT(header, own) << shown.toStdString();
        else
            EXPECT_LT(header, 0) << shown.toStdString();
        // The search starts at the later of the two positions, so the line must follow whatever
        // stands last. In the failed case the header is -1, and the search starts at the message's
        // own text.
        if (!c.line.isEmpty())
            EXPECT_GT(shown.indexOf(c.line, std::max(header, own)), std::max(header, own)) << shown.toStdString();
        else
            EXPECT_TRUE(shown.trimmed().endsWith(QStringLiteral("Good day"))) << shown.toStdString();
    }
}

// A busy room: each message is added to what is laid out, not the whole
// conversation set again; past the kept count the oldest leave, so the
// newest always shows; a burst in one turn is laid out together.
TEST_F(ChatWindowsTest, ABusyRoomShowsItsNewestMessages)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    const auto say = [&](int n) {
        send(ChatProducerNotificationNames::CHAT_MESSAGES_RECEIVED + "chat-1",
             QList<ChatMessage>{message(QStringLiteral("Ada"), QStringLiteral("line %1 end").arg(n))});
    };
    const auto shown = [&] { return view->chatContent()->document()->toPlainText(); };
    say(1);
    frames();
    // What is laid out stays as it is when a message comes.
    QTextBlock first = view->chatContent()->document()->firstBlock();
    // Marks the first laid-out block. A block made anew has the user state -1, so the 7 read after
    // the next message shows that this one was kept and not set again.
    first.setUserState(7);
    say(2);
    EXPECT_EQ(view->chatContent()->document()->firstBlock().userState(), 7);
    EXPECT_TRUE(shown().contains(QStringLiteral("line 2 end")));
    frames();

    for (int n = 3; n <= ChatView::KEPT_ENTRIES + 60; ++n) {
        say(n);
        frames();
    }
    EXPECT_TRUE(shown().contains(QStringLiteral("line %1 end").arg(ChatView::KEPT_ENTRIES + 60)));
    EXPECT_FALSE(shown().contains(QStringLiteral("line 1 end")));
    EXPECT_FALSE(shown().contains(QStringLiteral("line 60 end")));
    EXPECT_TRUE(shown().contains(QStringLiteral("line 61 end")));

    // Ten thousand lines at once: the newest are kept, the rest never laid out.
    for (int n = 1; n <= 10'000; ++n)
        say(100'000 + n);
    frames();
    EXPECT_TRUE(shown().contains(QStringLiteral("line 110000 end")));
    EXPECT_FALSE(shown().contains(QStringLiteral("line 109800 end")));
    EXPECT_TRUE(shown().contains(QStringLiteral("line 109801 end")));
    // Bounds the document itself and not just its newest text: at most five blocks for each kept
    // entry, however many messages came.
    EXPECT_LE(view->chatContent()->document()->blockCount(), 5 * ChatView::KEPT_ENTRIES);
    EXPECT_TRUE(view->conversationHtml().contains(QStringLiteral("line 110000 end")));
}

// The business-card control sends the other participants' sessions, never
// the attendee's own; the answer confirms; a received card opens its dialog
// with the sender's name escaped, a plain contact nothing.
TEST_F(ChatWindowsTest, BusinessCardsSentAndReceived)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->others().size(), 1);
    EXPECT_EQ(view->myProfile()->data()->session->userPk, ME);
    auto* card = qobject_cast<vx::platform::ui::Component*>(view->businessBtn());
    // The chat is not connected in this test, so the click event is sent to the control directly
    // and does not depend on the button being shown.
    card->dispatchEvent(QString::fromLatin1(vx::platform::ui::Button::CLICK));
    ASSERT_EQ(cards.size(), 1);
    const auto sessions = cards.first();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.first()->userPk, QStringLiteral("user-11"));

    auto command = std::make_shared<ChatCommand>();
    command->initializeNotifier(facade);
    // Plays the server's answer to a sent card; the confirmation is an info window and not a
    // dialog.
    command->sendBusinessCardHandleReturn();
    ASSERT_EQ(bodies(InfraControlNotificationNames::OPEN_INFO_WINDOW).size(), 1);

    auto contact = std::make_shared<fp::office::ContactFDTO>();
    contact->userInfo = participant(12, QStringLiteral("Eve <b>&</b>"), {})->userInfo;
    contact->session = participant(12, {}, {})->session;
    send(fp::office::OfficeServiceInterfaceConstants::ContactAddedNotification, pushOf(contact));
    // The same contact is pushed twice. While the flag is unset no dialog may open, and since
    // nothing else in this test opens one, the list must be empty here.
    EXPECT_TRUE(bodies(InfraControlNotificationNames::OPEN_DIALOG_WINDOW).isEmpty());
    contact->businessCardReceived = true;
    send(fp::office::OfficeServiceInterfaceConstants::ContactAddedNotification, pushOf(contact));
    const auto dialog = lastDialog();
    ASSERT_NE(dialog, nullptr);
    // The bold around the name belongs to the dialog and stays markup, while the "<b>&</b>" inside
    // the name is escaped, its ampersand included.
    EXPECT_TRUE(dialog->content.startsWith(QStringLiteral("<b>Eve &lt;b&gt;&amp;&lt;/b&gt;</b>")))
        << dialog->content.toStdString();
    frames();
    renderToGallery(topPopup(), QStringLiteral("chat-business-card-dialog"));
}

// A booth chat never shows the business-card control, also once it is
// ready; an ordinary chat shows it when ready.
TEST_F(ChatWindowsTest, BoothChatKeepsTheBusinessCardHidden)
{
    for (const bool hidden : {true, false}) {
        // Each round has a key of its own, so the second chat gets a fresh model, mediator and
        // view beside the first.
        const QString key = hidden ? QStringLiteral("chat-booth") : QStringLiteral("chat-plain");
        model(key)->connected = false;
        auto payload = std::make_shared<CreateChatPayload>();
        payload->chatFDTO = chat(key);
        payload->isBusinessCardHidden = hidden;
        payload->autoFocus = hidden;
        send(ChatNotificationNames::CREATE_CHAT, payload);
        frames();
        ChatView* view = chatMediator(key)->chatView();
        model(key)->connected = true;
        send(ChatProducerNotificationNames::CHAT_CONNECTED + key);
        // Checked before the button: in a chat that is not ready the control could be hidden for
        // another reason.
        EXPECT_EQ(view->currentState(), ChatView::READY_STATE);
        // Asked relative to the view, so the result does not depend on whether the windows around
        // it are shown.
        EXPECT_EQ(view->businessBtn()->isVisibleTo(view), !hidden) << key.toStdString();
    }
}

// Joins and leaves of this chat change the others list once; other chats'
// and the attendee's own change nothing; contracting keeps the connection
// state while dropping the participants.
TEST_F(ChatWindowsTest, ParticipantsFollowJoinsLeavesAndContract)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    // Grace joins twice and must be listed once. Number 13 joins "chat-2" and the last one is the
    // attendee, so with Ada from the start the count is two.
    send(fp::chat::ChatServiceInterfaceConstants::UserJoinedChatNotification,
         pushOf(participant(12, QStringLiteral("Grace"), {})));
    send(fp::chat::ChatServiceInterfaceConstants::UserJoinedChatNotification,
         pushOf(participant(12, QStringLiteral("Grace"), {})));
    send(fp::chat::ChatServiceInterfaceConstants::UserJoinedChatNotification,
         pushOf(participant(13, QStringLiteral("Elsewhere"), {}, QStringLiteral("chat-2"))));
    send(fp::chat::ChatServiceInterfaceConstants::UserJoinedChatNotification,
         pushOf(participant(MY_SUFFIX, QStringLiteral("Me"), {})));
    EXPECT_EQ(view->others().size(), 2);
    // The leave carries no name, so Ada has to be found by her session or user key; Grace with
    // suffix 12 remains.
    send(fp::chat::ChatServiceInterfaceConstants::UserLeftChatNotification, pushOf(participant(11, {}, {})));
    ASSERT_EQ(view->others().size(), 1);
    EXPECT_EQ(view->others().first()->session->sessionSuffix, 12);

    view->dispatchEvent(vx::infra::attendee::CONTRACT_EVENT);
    // The model is not connected here, so contracting leads to the connecting state without
    // participants, and enlarging goes back to the plain connecting state.
    EXPECT_EQ(view->currentState(), ChatView::CONNECTING_WITHOUT_PARTICIPANTS_STATE);
    renderToGallery(view, QStringLiteral("chat-window-contracted"));
    view->dispatchEvent(vx::infra::attendee::ENLARGE_EVENT);
    EXPECT_EQ(view->currentState(), ChatView::CONNECTING_STATE);

    // The close names its chat in the body. A foreign key goes first, to show that this window
    // does not answer to it.
    send(ChatNotificationNames::FORCE_CLOSE_CHAT, QStringLiteral("chat-other"));
    EXPECT_NE(chatMediator(), nullptr);
    send(ChatNotificationNames::FORCE_CLOSE_CHAT, QStringLiteral("chat-1"));
    frames();
    EXPECT_EQ(chatMediator(), nullptr);
    // Closing by force must remove the chat's model as well as its window, so nothing is left
    // registered under the chat's key.
    EXPECT_FALSE(facade->hasProxy(InfraModelProxiesNames::CHAT_PROXY + "chat-1"));
}

// The others list lays its tiles out row by row from the top: as many
// columns as its width holds, never more than the six it asks for, every
// tile as wide as the others, in the order of the participants.
TEST_F(ChatWindowsTest, OthersAreTilesInUpToSixColumns)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    // Seven is one more than the greatest number of columns, so even the widest case has a second
    // row to check.
    QList<std::shared_ptr<fp::chat::ChatParticipantFDTO>> seven;
    for (int i = 0; i < 7; ++i)
        seven << participant(20 + i, QStringLiteral("P%1").arg(i), {});
    view->setOthers(seven);
    // The list widths below are built from the style's own minimum, so a change of that value
    // moves the cases with it.
    const int tile = vx::common::chat::ChatViewStyle::standard().tileMinimumWidth;
    struct Case {
        const char* name;
        int listWidth;
        int columns;
    };
    const Case cases[] = {
        {"room for one", tile + 10, 1},
        {"room for three", 3 * tile + 40, 3},
        {"room for more than six", 12 * tile, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->paticipantsGroup()->setFixedWidth(c.listWidth);
        // The view grows along with its list, so the fixed width of the list is not squeezed by
        // the rest of the window.
        view->resize(c.listWidth + 600, view->height());
        frames();
        // Nested layouts settle step by step: activating one can post events that change the next.
        // Three rounds let the positions come to rest before they are measured.
        for (int pass = 0; pass < 3; ++pass) {
            view->layout()->activate();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(view->othersColumns(), c.columns);
        const auto tiles = view->othersTiles();
        ASSERT_EQ(tiles.size(), 7);
        for (int i = 0; i < tiles.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tiles[i]->data()->userInfo->displayName->name, QStringLiteral("P%1").arg(i));
            // Row by row: the same row as the first of its row, the same column as the tile above.
            const auto* first = tiles[i - i % c.columns];
            // i - i % columns is the first tile of the row: with three columns, tile 4 has column
            // 1, its row starts at tile 3, and the tile above it is tile 1.
            EXPECT_EQ(tiles[i]->y(), first->y());
            if (i >= c.columns) {
                EXPECT_EQ(tiles[i]->x(), tiles[i - c.columns]->x());
                EXPECT_GT(tiles[i]->y(), tiles[i - c.columns]->y());
            }
            // The first tile of a row has no neighbour to its left; the others must stand further
            // right than the one before.
            if (i % c.columns) {
                EXPECT_GT(tiles[i]->x(), tiles[i - 1]->x());
            }
            EXPECT_LE(std::abs(tiles[i]->width() - tiles[0]->width()), 1); // the grid's rounding
            // The rows keep the tiles' own height: the list's spare room stays below them.
            EXPECT_EQ(tiles[i]->height(), tiles[i]->sizeHint().height());
        }
    }
    renderToGallery(view, QStringLiteral("chat-window-participant-tiles"));
}

// The lounge's chat runs in its own view: no input of its own, a tap opens
// the mobile input, whose text reaches the chat; while the chat is not
// connected the text stays in the mobile input.
TEST_F(ChatWindowsTest, EmbeddedChatTakesItsTextFromTheMobileInput)
{
    auto fake = model();
    QWidget lounge(&frame);
    // The view is a child of the local lounge widget, which deletes it when the test ends, so it
    // is not deleted by hand.
    auto* view = new ChatView(&lounge);
    view->initialize();
    // Set before the chat is created: the mediator is expected to take its ready state from it,
    // here the one without participants.
    view->setCurrentState(ChatView::CONNECTING_WITHOUT_PARTICIPANTS_STATE);
    auto payload = std::make_shared<CreateChatPayload>();
    payload->chatFDTO = chat();
    // Handing over a view and turning the popup off makes the command run the chat in this view
    // rather than open a window.
    payload->chatView = view;
    payload->isPopup = false;
    payload->isPublic = true;
    send(ChatNotificationNames::CREATE_CHAT, payload);
    frames();
    ASSERT_NE(chatMediator(), nullptr);
    EXPECT_EQ(chatMediator()->readyState(), ChatView::READY_WITHOUT_PARTICIPANTS_STATE);
    EXPECT_FALSE(view->chatInput()->isVisibleTo(view));

    // Sends the click event to the input group, which stands for the tap that opens the mobile
    // input.
    qobject_cast<vx::platform::ui::Component*>(view->chatInputGroup())
        ->dispatchEvent(QString::fromLatin1(vx::platform::ui::Button::CLICK));
    frames();
    const QString inputName = vx::infra::CommonInfraMediatorNames::MOBILE_TEXT_AREA_FOR_CHAT_MEDIATOR + "chat-1";
    auto input = mediator<MobileTextAreaForChatMediator>(inputName);
    ASSERT_NE(input, nullptr);
    input->mobileTextAreaForChat()->chatInput()->setPlainText(QStringLiteral("hello lounge"));
    renderToGallery(input->titleWindow()->widget(), QStringLiteral("chat-mobile-input"));
    // The fake refuses this send because it is not connected. The mobile input must then stay open
    // with its text, which the three checks below cover.
    input->mobileTextAreaForChat()->sendBtn()->click();
    frames();
    EXPECT_TRUE(fake->sent.isEmpty());
    ASSERT_NE(mediator<MobileTextAreaForChatMediator>(inputName), nullptr);
    EXPECT_EQ(input->mobileTextAreaForChat()->chatInput()->toPlainText(), QStringLiteral("hello lounge"));

    fake->connected = true;
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-1");
    EXPECT_EQ(view->currentState(), ChatView::READY_WITHOUT_PARTICIPANTS_STATE);
    // The same button again, now with a connection: the text goes out once and the mobile input
    // closes.
    input->mobileTextAreaForChat()->sendBtn()->click();
    frames();
    EXPECT_EQ(fake->sent, QStringList{QStringLiteral("hello lounge")});
    EXPECT_EQ(mediator<MobileTextAreaForChatMediator>(inputName), nullptr);
}

// Invite others lists the repository's visitors in whole pages; an offline
// visitor raises the alert and keeps the window, an online one is added to
// the chat and the window closes.
TEST_F(ChatWindowsTest, InviteOthersAddsTheSelectedVisitor)
{
    using vx::attendee::networking::test::FakeVisitorRepository;
    auto repo = std::make_shared<FakeVisitorRepository>();
    // The order of adding gives the index in the grid: Grace at 0, the offline Alan at 1. The
    // repository is registered before the window opens and asks for it.
    repo->add(FakeVisitorRepository::visitor(21, QStringLiteral("Grace Hopper"), QStringLiteral("Navy")));
    repo->add(FakeVisitorRepository::visitor(22, QStringLiteral("Alan Turing"), {}, QStringLiteral("OFFLINE")));
    facade->registerProxy(repo);
    send(ChatNotificationNames::INVITE_OTHERS, QStringLiteral("chat-1"));
    frames();
    const auto invite =
        mediator<InviteOthersAttendeeViewMediator>(vx::infra::CommonInfraMediatorNames::INVITE_OTHERS_MEDIATOR + "chat-1");
    ASSERT_NE(invite, nullptr);
    auto* grid = invite->inviteOthersAttendeeView()->list();
    ASSERT_NE(grid, nullptr);
    // Two visitors are filled up with empty slots to whole pages, so the item count is a multiple
    // of the page size.
    EXPECT_EQ(grid->itemCount() % grid->tileLayout().pageSize(), 0);
    renderToGallery(invite->titleWindow()->widget(), QStringLiteral("chat-invite-others"));

    // The press on an empty slot must send nothing at all. This runs before the other presses,
    // while the list of notifications heard is still empty.
    grid->setSelectedIndex(grid->itemCount() - 1); // an empty slot
    invite->inviteOthersAttendeeView()->dispatchEvent(vx::attendee::networking::SearchVisitorsView::INVITE_CLICKED);
    EXPECT_TRUE(heard.isEmpty());
    // Alan is offline: the error is sent and the window must still be there, so that someone else
    // can be chosen.
    grid->setSelectedIndex(1);
    invite->inviteOthersAttendeeView()->dispatchEvent(vx::attendee::networking::SearchVisitorsView::INVITE_CLICKED);
    EXPECT_EQ(bodies(ChatNotificationNames::SHOW_USER_IS_OFFLINE_ERROR).size(), 1);
    EXPECT_NE(mediator<InviteOthersAttendeeViewMediator>(vx::infra::CommonInfraMediatorNames::INVITE_OTHERS_MEDIATOR + "chat-1"),
              nullptr);
    grid->setSelectedIndex(0);
    invite->inviteOthersAttendeeView()->dispatchEvent(vx::attendee::networking::SearchVisitorsView::INVITE_CLICKED);
    // Still one addition after three presses, with the chat's key and Grace's suffix 21.
    ASSERT_EQ(added.size(), 1);
    const auto payload = added.first();
    EXPECT_EQ(payload->chatPK, QStringLiteral("chat-1"));
    EXPECT_EQ(payload->userSession->sessionSuffix, 21);
    frames();
    EXPECT_EQ(mediator<InviteOthersAttendeeViewMediator>(vx::infra::CommonInfraMediatorNames::INVITE_OTHERS_MEDIATOR + "chat-1"),
              nullptr);
}

// The invite window opened from a chat window closes on its own cross, and
// the chat window beneath stays open: the two share the chat's key, and
// closing one must not take the other.
TEST_F(ChatWindowsTest, ClosingInviteOthersLeavesTheChatWindowOpen)
{
    using vx::attendee::networking::test::FakeVisitorRepository;
    auto repo = std::make_shared<FakeVisitorRepository>();
    repo->add(FakeVisitorRepository::visitor(22, QStringLiteral("Alan Turing"), {}, QStringLiteral("OFFLINE")));
    facade->registerProxy(repo);
    ChatView* chatWindow = openChat();
    ASSERT_NE(chatWindow, nullptr);
    // Remembered to compare with later: after the invite window has gone, the same popup must be
    // on top again.
    QWidget* chatPopup = topPopup();
    ASSERT_NE(chatPopup, nullptr);
    send(ChatNotificationNames::INVITE_OTHERS, QStringLiteral("chat-1"));
    frames();
    const auto invite =
        mediator<InviteOthersAttendeeViewMediator>(vx::infra::CommonInfraMediatorNames::INVITE_OTHERS_MEDIATOR + "chat-1");
    ASSERT_NE(invite, nullptr);
    // The invite window must lie above the chat, or the rest of the test would press the wrong
    // window.
    ASSERT_NE(topPopup(), chatPopup);
    QWidget* inviteWindow = topPopup();
    // An offline visitor chosen: the alert says so, and its OK closes it.
    invite->inviteOthersAttendeeView()->list()->setSelectedIndex(0);
    // Unlike in the test before, the alert is really opened and closed here, so there are three
    // popups, and they have to go one at a time from the top.
    invite->inviteOthersAttendeeView()->dispatchEvent(vx::attendee::networking::SearchVisitorsView::INVITE_CLICKED);
    frames();
    QWidget* alert = topPopup();
    ASSERT_NE(alert, inviteWindow) << "no alert";
    vx::platform::ui::Button* ok = nullptr;
    // Looks through the alert's buttons and takes a visible one; the assertion below covers the
    // case that there is none.
    for (auto* b : alert->findChildren<vx::platform::ui::Button*>())
        if (b->isVisible())
            ok = b;
    ASSERT_NE(ok, nullptr);
    vx::test::tap(ok);
    frames();
    ASSERT_EQ(topPopup(), inviteWindow) << "the alert did not close";
    QWidget* cross = invite->inviteOthersAttendeeView()->searchTitle()->closeButton();
    // Makes sure that the cross is what lies at its own place. If something covered it, a press by
    // the attendee would land elsewhere.
    EXPECT_EQ(vx::test::widgetAt(cross), cross);
    vx::test::tap(cross);
    frames();
    EXPECT_EQ(mediator<InviteOthersAttendeeViewMediator>(vx::infra::CommonInfraMediatorNames::INVITE_OTHERS_MEDIATOR + "chat-1"),
              nullptr);
    // The chat's mediator and its popup are checked separately, as either could go without the
    // other.
    ASSERT_NE(chatMediator(), nullptr) << "the chat window went with the invite window";
    EXPECT_EQ(topPopup(), chatPopup);
    EXPECT_TRUE(chatPopup->isVisible());
}

// No prompt for the attendee's own key; another user's names the user,
// escaped.
TEST_F(ChatWindowsTest, InvitationPromptNamesTheUserEscaped)
{
    auto own = std::make_shared<ShowChatInviteUserWindowPayload>();
    own->userSession = participant(MY_SUFFIX, {}, {})->session;
    own->userName = QStringLiteral("Me");
    send(ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW, own);
    frames();
    // The prompt's mediator is named after the invited user's key, so a prompt for oneself would
    // stand under "user-me".
    EXPECT_EQ(mediator<ChatInviteUserViewMediator>(vx::infra::CommonInfraMediatorNames::CHAT_INVITE_USER_MEDIATOR + ME),
              nullptr);
    auto other = std::make_shared<ShowChatInviteUserWindowPayload>();
    other->userSession = participant(11, {}, {})->session;
    other->userName = QStringLiteral("Ada <i>L</i>");
    send(ChatNotificationNames::SHOW_CHAT_INVITE_USER_WINDOW, other);
    frames();
    // Suffix 11 gives the key "user-11", under which the prompt for Ada is found.
    const auto prompt = mediator<ChatInviteUserViewMediator>(
        vx::infra::CommonInfraMediatorNames::CHAT_INVITE_USER_MEDIATOR + QStringLiteral("user-11"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->chatInviteUserView()->inviteDetails()->text(), QStringLiteral("Invite Ada <i>L</i> to a chat"));
    renderToGallery(prompt->titleWindow()->widget(), QStringLiteral("chat-invitation-prompt"));
}

// Send is drawn disabled while the input holds nothing to send; with text,
// a press on it sends the text and empties the input, which disables it
// again. While connecting it stays off whatever is typed.
TEST_F(ChatWindowsTest, SendIsOffWithoutTextAndAPressSendsTheText)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    auto fake = model();
    fake->connected = true;
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-1");
    ASSERT_EQ(view->currentState(), ChatView::READY_STATE);
    EXPECT_FALSE(view->sendBtn()->isEnabled());
    vx::test::tap(view->sendBtn());
    // Checks the attempts and not just what was sent, so a press on the disabled button must not
    // even reach the model.
    EXPECT_TRUE(fake->attempts.isEmpty());

    type(view->chatInput(), QStringLiteral("   "));
    // Blanks are no text to send: the button follows the content of the input and not merely its
    // length.
    EXPECT_FALSE(view->sendBtn()->isEnabled());
    view->chatInput()->clear();
    type(view->chatInput(), QStringLiteral("hello booth"));
    EXPECT_TRUE(view->sendBtn()->isEnabled());
    vx::test::tap(view->sendBtn());
    EXPECT_EQ(fake->sent, QStringList{QStringLiteral("hello booth")});
    EXPECT_TRUE(view->chatInput()->toPlainText().isEmpty());
    EXPECT_FALSE(view->sendBtn()->isEnabled());

    // A lost connection turns it off; the text typed before waits in the input.
    type(view->chatInput(), QStringLiteral("again"));
    // Nothing is typed between the loss and the return of the connection, so the button has to be
    // worked out again from the state and the waiting text, and not just on a change of the text.
    send(ChatProducerNotificationNames::CHAT_RETRY_CONNECTION + "chat-1");
    EXPECT_FALSE(view->sendBtn()->isEnabled());
    send(ChatProducerNotificationNames::CHAT_CONNECTED + "chat-1");
    EXPECT_TRUE(view->sendBtn()->isEnabled());
}

// The attendee's own row opens the attendee's profile when pressed; a chat
// that does not list the attendee shows no own row rather than an empty one.
TEST_F(ChatWindowsTest, OwnRowOpensTheOwnProfileOrIsNotShown)
{
    QList<std::shared_ptr<vx::common::profile::ShowProfileViewNotificationPayload>> shown;
    // The observer writes to a list that is local to this test and held by reference, so it must
    // not be notified once the test body has ended.
    facade->registerObserver(vx::common::profile::ProfileNotificationNames::SHOW_PROFILE_WINDOW, this,
                             [&](const std::shared_ptr<vx::common::profile::ShowProfileViewNotificationPayload>& profile) {
                                 shown << profile;
                             });
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->myProfile()->isVisible());
    vx::test::tap(view->myProfile());
    ASSERT_EQ(shown.size(), 1);
    // Both the payload and its session are tested for null before the key is read.
    ASSERT_TRUE(shown.first() && shown.first()->userSession);
    EXPECT_EQ(shown.first()->userSession->userPk, ME);

    auto unlisted = chat(QStringLiteral("chat-public"));
    // Removes the attendee, whom chat() puts first, so Ada is the one participant left.
    unlisted->participants.removeFirst();
    model(QStringLiteral("chat-public"));
    auto payload = std::make_shared<CreateChatPayload>();
    payload->chatFDTO = unlisted;
    send(ChatNotificationNames::CREATE_CHAT, payload);
    frames();
    ChatView* other = chatMediator(QStringLiteral("chat-public"))->chatView();
    ASSERT_NE(other, nullptr);
    // Asked relative to its own view, so the row must be hidden itself. Ada still shows among the
    // others, which tells this case from a chat without participants.
    EXPECT_FALSE(other->myProfile()->isVisibleTo(other));
    EXPECT_EQ(other->others().size(), 1);
}
