// The chat window against the scripted chat server: the chat command opens
// the popup as the lounge's chat list does, the real chat model joins over
// loopback (the platform's answers from the sample server), and what the
// attendee sees is checked in the window.
#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/ChatNotificationNames.h"
#include "common/chat/control/ChatCommand.h"
#include "common/chat/model/ChatProxy.h"
#include "common/chat/model/ChatServerTestSupport.h"
#include "common/chat/view/components/ChatConnectionLoader.h"
#include "common/chat/view/components/ChatView.h"
#include "common/chat/view/mediators/windows/ChatViewMediator.h"
#include "common/chat/view/renderers/ChatParticipantItemRenderer.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/popup/PopupTestSupport.h"
#include "mobile/infra/DeviceFacts.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "platform/store/LocalStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/visit/pub/VisitRecords.h"
#include "proxy/flashproxy/infra/RecordRegistration.h"
#include "SampleServer.h"
#include "testsupport/SpinUntil.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace vx::common::chat::test {
namespace {

namespace amf = platform::amf;
namespace fp = flashproxy;
using brenmoor::chat::ChatProducerNotificationNames;
using infra::InfraModelProxiesNames;
using vx::test::spinUntil;

// The same key names the chat in the joinChat answer, in each participant, in the mediator's name
// and in the calls on the scripted server, so the parts of a test meet in one chat.
const QString KEY = QStringLiteral("CHAT_LOUNGE_1");
const QString ME = QStringLiteral("USR_SAMPLE_1");
// Used twice, in the session record and in the attendee's own participant, so that both describe
// the same session.
constexpr double MY_SUFFIX = 11;
const QString MY_NAME = QStringLiteral("Sam Sample");
// Somebody else in the room, speaking through the chat server only.
const ScriptedChatServer::Member LEO{-1, QStringLiteral("USR_CHAT_LEO"), QStringLiteral("9103"),
                                     QStringLiteral("Leo Lounger"), QStringLiteral("Leo")};

// Builds a participant whose user key stands in both the user info and the session, because the
// tests read the two places: the other's name through userInfo, the attendee's key through
// session. Leo's suffix is text in the server's member, so it is turned into a number before it
// comes here.
std::shared_ptr<fp::chat::ChatParticipantFDTO> participant(const QString& userPk, double suffix, const QString& name)
{
    auto p = std::make_shared<fp::chat::ChatParticipantFDTO>();
    p->chatPk = KEY;
    p->userInfo = std::make_shared<fp::user::UserInfoFDTO>();
    p->userInfo->userPk = userPk;
    p->userInfo->displayName = std::make_shared<fp::user::DisplayNameFDTO>();
    p->userInfo->displayName->name = name;
    p->session = std::make_shared<fp::visit::UserSessionFDTO>();
    p->session->userPk = userPk;
    p->session->sessionSuffix = suffix;
    return p;
}

class ChatServerWindowTest : public infra::test::PopupFixture {
protected:
    // Both servers must listen before their addresses are handed out, and the answers and the
    // session must stand before the feature starts. A fatal assertion here keeps the test's body
    // from running, though TearDown still runs.
    void SetUp() override
    {
        // The device flag is static and outlives a test, so it is set here rather than assumed.
        mobile::DeviceFacts::setIsPhone(false);
        frame.resize(2560, 1600);
        fp::registerAllRecords();
        platform::remoting::test::resetClientState();
        ASSERT_TRUE(storage.isValid());
        platform::runtime::LocalStore::setStorageDirectory(storage.path());
        ASSERT_TRUE(server.listen());
        ASSERT_NE(chatServer.listen(), 0);
        mobile::MobileAccessLayer::manager().rpcUrl() = server.amfUrl();
        infra::BaseRemoteProxy::resetChannelSet();

        // The platform's side of joining: the chat's address with its port,
        // the chat with its participants, the attendee's own details.
        server.setAnswer(QStringLiteral("ChatServiceInterface"), QStringLiteral("getChatURL"),
                         amf::Value(chatServer.address(QStringLiteral("lounge"))));
        auto joined = std::make_shared<fp::chat::ChatFDTO>();
        joined->chatPk = KEY;
        joined->chatEncryption = QStringLiteral("NONE");
        // The attendee and Leo both stand in the answer, yet the window is expected to list one
        // other: the attendee has to be told apart from the rest.
        joined->participants = {participant(ME, MY_SUFFIX, MY_NAME),
                                participant(LEO.userPk, LEO.sessionSuffix.toDouble(), LEO.displayName)};
        server.setAnswer(QStringLiteral("ChatServiceInterface"), QStringLiteral("joinChat"), amf::Value(joined));
        server.setAnswer(QStringLiteral("ChatServiceInterface"), QStringLiteral("isChatOwner"), amf::Value(false));
        auto me = std::make_shared<fp::user::UserInfoFDTO>();
        me->userPk = ME;
        // The first name differs from the display name on purpose: the test expects "Sam Sample",
        // not "Sam", to reach the chat server.
        me->firstName = QStringLiteral("Sam");
        me->displayName = std::make_shared<fp::user::DisplayNameFDTO>();
        me->displayName->name = MY_NAME;
        server.setAnswer(QStringLiteral("UserServiceInterface"), QStringLiteral("getMyUserInfo"), amf::Value(me));

        infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        session.insert(QStringLiteral("applicationName"), QStringLiteral("Attendee"));
        session.insert(QStringLiteral("isGuest"), QStringLiteral("false"));
        // The user key and the suffix below repeat those of the attendee's participant in the
        // joinChat answer; a change to one needs the same change to the other.
        session.insert(QStringLiteral("userPK"), ME);
        session.insert(QStringLiteral("sessionSuffix"), MY_SUFFIX);
        session.insert(QStringLiteral("eventId"), 5.0);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        // As the init-all command starts the feature: its stubs and models, then its bindings.
        auto command = std::make_shared<ChatCommand>();
        command->initializeNotifier(facade);
        // The real proxies are registered here, so the chat that opens talks to the two servers
        // over sockets and not to a fake model.
        command->registerProxies();
        command->registerCommands();
        // Leo joins at the chat server directly, before a window opens, so that the tests can let
        // him type and speak at once.
        chatServer.joinAsParticipant(KEY, LEO);
    }

    // The storage directory is static while the folder belongs to the fixture's QTemporaryDir,
    // which removes it on destruction; without the last line the setting would go on naming a
    // folder that is gone.
    void TearDown() override
    {
        facade->resetFacade();
        infra::BaseRemoteProxy::resetChannelSet();
        platform::runtime::LocalStore::setStorageDirectory({});
    }

    // The lounge's chat list opens the chat as a public popup.
    ChatView* openChat()
    {
        // The chat carries nothing but its key: names and participants have to come from the
        // joinChat answer. The result is null when no mediator was registered, so callers assert
        // on it before use.
        auto chat = std::make_shared<fp::chat::ChatFDTO>();
        chat->chatPk = KEY;
        auto payload = std::make_shared<CreateChatPayload>();
        payload->chatFDTO = chat;
        payload->isPublic = true;
        send(ChatNotificationNames::CREATE_CHAT, payload);
        frames();
        const auto m = mediator<ChatViewMediator>(infra::CommonInfraMediatorNames::CHAT_MEDIATOR + KEY);
        return m ? m->chatView() : nullptr;
    }
    static int occurrences(const QString& html, const QString& text) { return int(html.count(text)); }
    // The sender named on the entry that holds this body: the nearest name line before it.
    static QString senderOf(const QString& html, const QString& body)
    {
        // A failed search hands -1 down the chain and ends in an empty string, as does a name line
        // that closes after the body. In "<B>Leo:</B>Hi" the body "Hi" is at 11, the name line at
        // 0 and its end at 6, so mid(3, 3) gives "Leo"; the 3 is the length of "<B>".
        const int at = html.indexOf(body);
        const int name = at < 0 ? -1 : html.lastIndexOf(QStringLiteral("<B>"), at);
        const int end = name < 0 ? -1 : html.indexOf(QStringLiteral(":</B>"), name);
        return end < 0 || end > at ? QString() : html.mid(name + 3, end - name - 3);
    }

    QTemporaryDir storage;
    sampleserver::SampleServer server;
    ScriptedChatServer chatServer;
};

// The window joins, shows the others with their names, and each message under
// its own sender: the attendee's own under the attendee's name, the other
// participant's answer under his; his typing fills the status line.
TEST_F(ChatServerWindowTest, MessagesAndTypingShowUnderTheirSenders)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    // The answers arrive over loopback at no fixed frame, so the test polls for the state it needs
    // rather than counting frames.
    ASSERT_TRUE(spinUntil([&] { return view->currentState() == ChatView::READY_STATE; }, &clock));
    const auto init = chatServer.callsNamed(QStringLiteral("initChat"));
    ASSERT_EQ(init.size(), 1);
    // Argument 1 is the user's key and argument 3 the display name.
    EXPECT_EQ(init[0].args.value(1).toString(), ME);
    EXPECT_EQ(init[0].args.value(3).toString(), MY_NAME);
    ASSERT_EQ(view->others().size(), 1);
    EXPECT_EQ(view->others().first()->userInfo->displayName->name, LEO.displayName);
    EXPECT_EQ(view->myProfile()->data()->session->userPk, ME);

    // The angle brackets show that typed text is escaped: the wait below looks for the &lt; form,
    // which raw markup would not match.
    QTest::keyClicks(view->chatInput(), QStringLiteral("Hello <Leo>"));
    QTest::keyClick(view->chatInput(), Qt::Key_Return);
    ASSERT_TRUE(spinUntil([&] {
        return view->conversationHtml().contains(QStringLiteral("Hello &lt;Leo&gt;"));
    }, &clock));
    EXPECT_TRUE(view->chatInput()->toPlainText().isEmpty());
    EXPECT_EQ(senderOf(view->conversationHtml(), QStringLiteral("Hello &lt;Leo&gt;")), MY_NAME);

    // The status line uses the short name "Leo", while the message further down stands under "Leo
    // Lounger".
    chatServer.typing(KEY, LEO.userPk, true);
    ASSERT_TRUE(spinUntil([&] {
        return view->lastMessage()->text() == QStringLiteral("Leo is typing a message.");
    }, &clock));
    // Typing ends before the message is sent, so that the last check can expect the time of the
    // last message in the status line and not a typer.
    chatServer.typing(KEY, LEO.userPk, false);
    chatServer.say(KEY, LEO.userPk, QStringLiteral("Hi Sam, nice to meet you"));
    ASSERT_TRUE(spinUntil([&] {
        return view->conversationHtml().contains(QStringLiteral("nice to meet you"));
    }, &clock));
    // One copy of the conversation serves the checks on senders. The colon in the counted text
    // picks out name lines, so each sender is expected to head exactly one entry.
    const QString html = view->conversationHtml();
    EXPECT_EQ(senderOf(html, QStringLiteral("nice to meet you")), LEO.displayName);
    EXPECT_EQ(occurrences(html, MY_NAME + QLatin1Char(':')), 1);
    EXPECT_EQ(occurrences(html, LEO.displayName + QLatin1Char(':')), 1);
    EXPECT_TRUE(view->lastMessage()->text().startsWith(QStringLiteral("Last message received at ")));
    renderToGallery(view, QStringLiteral("chat-window-scripted-server"));
}

// A first drop is retried by itself; after a second the window shows the
// failed panel, and its reconnect button joins again, after which messages
// flow once more.
TEST_F(ChatServerWindowTest, ReconnectButtonJoinsAgainAfterADrop)
{
    ChatView* view = openChat();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(spinUntil([&] { return view->currentState() == ChatView::READY_STATE; }, &clock));

    chatServer.dropAll();
    // Right after the drop the view may still be in its ready state. Waiting for the second
    // initChat first makes sure that the ready state awaited next is the one after the retry.
    ASSERT_TRUE(spinUntil([&] { return chatServer.callsNamed(QStringLiteral("initChat")).size() == 2; }, &clock));
    ASSERT_TRUE(spinUntil([&] { return view->currentState() == ChatView::READY_STATE; }, &clock));

    chatServer.dropAll();
    ASSERT_TRUE(spinUntil([&] {
        return view->connectionLoader()->currentState() == ChatConnectionLoader::FAILED_STATE;
    }, &clock));
    // Two states are in play: the view stays in connecting while the loader inside it changes to
    // failed. The input must be off for that time.
    EXPECT_EQ(view->currentState(), ChatView::CONNECTING_STATE);
    EXPECT_FALSE(view->chatInput()->isEnabled());
    ASSERT_TRUE(view->connectionLoader()->reconnectButton()->isVisibleTo(view->connectionLoader()));
    // Still two joins, the first one and the retry: the second drop leads to the failed panel
    // without a third attempt.
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 2);

    view->connectionLoader()->reconnectButton()->click();
    // Read straight after the click, with no wait between, so the loader has to change as part of
    // the click.
    EXPECT_EQ(view->connectionLoader()->currentState(), ChatConnectionLoader::RECONNECTING_STATE);
    ASSERT_TRUE(spinUntil([&] { return view->currentState() == ChatView::READY_STATE; }, &clock));
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 3);

    view->chatInput()->setPlainText(QStringLiteral("back again"));
    QTest::keyClick(view->chatInput(), Qt::Key_Return);
    ASSERT_TRUE(spinUntil([&] { return view->conversationHtml().contains(QStringLiteral("back again")); }, &clock));
    // One message was typed in this test, so a count of one also shows that joining again sent
    // nothing twice.
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("msgFromClient")).size(), 1);
}

} // namespace
} // namespace vx::common::chat::test
