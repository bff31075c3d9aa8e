/*
 * Drives the chat model end to end against a stub platform server and a scripted chat server, with
 * time held on a virtual clock. Control runs from a call on the model through the two servers and
 * back as notifications, which observers store in shared lists for the assertions. The fixtures
 * build on one another: the base one wires servers, session, proxies and observers, the next adds
 * a confirmed connection, and the last two add typing reports and translation. Waiting is done by
 * spinning until a condition holds, while time-outs are reached by advancing the clock, so the
 * order of spin and advance matters.
 */
#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/model/BingTranslateProxy.h"
#include "common/chat/model/ChatProxy.h"
#include "common/chat/model/ChatServerTestSupport.h"
#include "common/chat/model/ChatsConnectionProxy.h"
#include "common/chat/model/TranslatorSettings.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/DefaultPortsAndProtocolsProxy.h"
#include "OutsideServices.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/testsupport/TunnelRelay.h"
#include "platform/store/LocalStore.h"
#include "proxy/flashproxy/features/chat/impl/ChatServiceProxy.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/FloodServer.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"
#include "testsupport/TestContext.h"

#include "common/infra/model/RemoteCallSettings.h"
#include "platform/logging/Log.h"

#include <QTemporaryDir>

namespace vx::common::chat::test {
namespace {

namespace amf = platform::amf;
using brenmoor::chat::ChatProducerNotificationNames;
using brenmoor::chat::NewMessagesAddedPayload;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using vx::test::spinUntil;
using Names = ChatProducerNotificationNames;

// The stub server files its answers, faults and holds under a service name plus an operation name,
// so these two strings are the first half of that key.
const QString CHAT_SERVICE = QStringLiteral("ChatServiceInterface");
const QString USER_SERVICE = QStringLiteral("UserServiceInterface");
// The session's own user. A typing mark under this key is left out of the list of others, and a
// message under it is not sent for translation, so tests that need a foreign member use another
// key.
const QString ME = QStringLiteral("USER_ME");
const QString KEY = QStringLiteral("CHAT_LOUNGE_SOCIAL");
// The second value travels as the target language of a translation query, and the stub translator
// puts it in front of its answers, as in "[de] third".
const TranslationLanguage GERMAN{QStringLiteral("German"), QStringLiteral("de")};

// A chat's own message: the name with the chat's key appended, of the name's body type.
template <typename Body>
platform::mvc::Message<Body> keyed(const platform::mvc::Message<Body>& message, const QString& key)
{
    // Keeps the body type while changing the name, so the observer's callback still receives a
    // typed body. It fits only where the keyed notification has the same body type as the plain
    // one.
    return platform::mvc::Message<Body>(message.name() + key);
}

// Base fixture: a registered but unconnected chat, with both servers listening and observers in
// place. A test scripts what differs from the defaults, then calls connect() itself or through
// connectAndWait().
class ChatModelTest : public flashproxy::test::StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so a failed base set-up would
        // otherwise run on into this one with servers that are not there.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(storage.isValid());
        // Saved connection rows go to a directory of this test's own. Without it, the row one test
        // saves could steer how a later test connects.
        platform::runtime::LocalStore::setStorageDirectory(storage.path());
        // The port is chosen by listen(), with 0 meaning failure, so this has to come before
        // chatServer.address() is asked for below.
        ASSERT_NE(chatServer.listen(), 0);
        infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        session.insert(QStringLiteral("pollingInterval"), 1000.0);
        session.insert(QStringLiteral("userPK"), ME);
        // Suffix and event id enter as numbers but leave in initChat as the strings "7" and "42",
        // which the first join test checks by kind as well as by text.
        session.insert(QStringLiteral("sessionSuffix"), 7.0);
        session.insert(QStringLiteral("eventId"), 42.0);
        session.insert(QStringLiteral("isSecureUrl"), QStringLiteral("true"));
        // The chat finds its address through the chat service and its connection through the
        // shared connections, so these proxies have to be registered before a test calls
        // connect().
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        facade->registerProxy(std::make_shared<flashproxy::chat::ChatServiceProxy>());
        facade->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
        facade->registerProxy(std::make_shared<infra::DefaultPortsAndProtocolsProxy>());
        facade->registerProxy(std::make_shared<ChatsConnectionProxy>());

        // The chat server's address names its port: every plain row reaches it.
        setAddress(KEY, chatServer.address(QStringLiteral("lounge")));
        // The platform's half of the join. The encryption value set here comes out again as
        // argument 7, counted from 0, of initChat on the chat server.
        auto chat = std::make_shared<flashproxy::chat::ChatFDTO>();
        chat->chatPk = KEY;
        chat->chatEncryption = QStringLiteral("md5-of-the-chat");
        server.setAnswer(CHAT_SERVICE, QStringLiteral("joinChat"), amf::Value(chat));
        // The user's half of the join: display name, first name and avatar become arguments 3, 4
        // and 5 of initChat.
        auto me = std::make_shared<flashproxy::user::UserInfoFDTO>();
        me->displayName = std::make_shared<flashproxy::user::DisplayNameFDTO>();
        me->displayName->name = QStringLiteral("Mia Sample");
        me->firstName = QStringLiteral("Mia");
        me->avatarUrl = QStringLiteral("/avatars/mia.png");
        server.setAnswer(USER_SERVICE, QStringLiteral("getMyUserInfo"), amf::Value(me));

        // The id is handed to the client through the context and to the stub translator below from
        // the same object. Both sides have to agree, or the stub would not mark a query's id as
        // valid.
        const auto& translator = context->set(
            TranslatorSettings{server.baseUrl(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567")});
        server.outsideServices().setTranslatorAppId(translator.appId);

        model = open(KEY);
        // These names feed the notifications list that count() reads. A name not listed here
        // counts as 0 however often it is sent, so a test that opens a second chat has to observe
        // that chat's names itself.
        observe({Names::CHAT_CONNECTED + KEY, Names::CHAT_RETRY_CONNECTION + KEY, Names::CANNOT_CONNECT + KEY,
                 Names::CHAT_MESSAGES_RECEIVED + KEY, Names::NEW_MESSAGES_ADDED, Names::CHAT_TYPING_STATUS_RECEIVED + KEY,
                 Names::CHAT_FDTO_UPDATED + KEY, Names::CHAT_CLEARED + KEY, Names::CHAT_CLOSED + KEY});
        // Each typed observer is registered under the address of the list it fills, which keeps
        // the three registrations apart.
        facade->registerObserver(Names::NEW_MESSAGES_ADDED, &counted,
                                 [this](const NewMessagesAddedPayload& added) { counted << added; });
        // The chat's own batches carry its messages, where the value without
        // the key carries how many were handed on.
        facade->registerObserver(platform::mvc::Message<QList<ChatMessage>>(Names::CHAT_MESSAGES_RECEIVED.name() + KEY),
                                 &batches, [this](const QList<ChatMessage>& messages) { batches << messages; });
        facade->registerObserver(keyed(Names::CHAT_TYPING_STATUS_RECEIVED, KEY), &typing,
                                 [this](const QList<ChatTypingStatus>& statuses) { typing << statuses; });
    }

    // The storage directory is reset last, so the base tear-down still runs with the test's own
    // store. The setting is static and would otherwise outlive the temporary directory, which is
    // removed with the fixture.
    void TearDown() override
    {
        StubTest::TearDown();
        platform::runtime::LocalStore::setStorageDirectory({});
    }

    // Scripts the address of one chat. The handler looks the key up when the call arrives, so a
    // later call for the same key replaces the address, several chats can have different ones, and
    // an unknown key is answered with an empty string.
    void setAddress(const QString& key, const QString& address)
    {
        addresses.insert(key, address);
        server.setHandler(CHAT_SERVICE, QStringLiteral("getChatURL"), [this](const QList<amf::Value>& args) {
            return sampleserver::Answer(amf::Value(addresses.value(args.value(0).toString())));
        });
    }

    // Registers a chat together with a translator of the same key, without connecting either.
    // Every chat needs its own pair, since the translator is told apart by the key.
    std::shared_ptr<ChatProxy> open(const QString& key)
    {
        auto chat = std::make_shared<ChatProxy>(ChatEntityPK(key, ME));
        facade->registerProxy(chat);
        facade->registerProxy(std::make_shared<BingTranslateProxy>(key));
        return chat;
    }

    // Returns false when the wait runs out, so callers wrap it in ASSERT_TRUE: the steps that
    // follow have no meaning without a connection.
    bool connectAndWait(const std::shared_ptr<ChatProxy>& chat)
    {
        chat->connect();
        return spinUntil([&] { return chat->isConnected(); }, &clock);
    }

    // Counts since the list was last cleared, not since the test began. Tests that loop or have
    // several stages clear notifications first or expect running totals.
    int count(const QString& name) const
    {
        int n = 0;
        for (const auto& note : notifications)
            n += note.getName() == name;
        return n;
    }

    // The messages of every per-chat batch, in order.
    QList<ChatMessage> received() const
    {
        QList<ChatMessage> all;
        for (const auto& batch : batches)
            all += batch;
        return all;
    }

    // Reduces messages to their texts so that order and content can be compared in one assertion.
    QStringList texts(const QList<ChatMessage>& messages) const
    {
        QStringList out;
        for (const auto& m : messages)
            out << m.text;
        return out;
    }

    QList<amf::Value> strings(std::initializer_list<QString> list)
    {
        QList<amf::Value> out;
        for (const auto& s : list)
            out << amf::Value(s);
        return out;
    }

    // Members are destroyed in reverse order of declaration, so the fixture's hold on the model is
    // dropped before the chat server, the clock and the context it works with.
    vx::testsupport::TestContext context;
    QTemporaryDir storage;
    vx::test::ScopedVirtualClock clock;
    ScriptedChatServer chatServer;
    // Chat key to chat server address, read by the getChatURL handler at the moment of the call.
    QHash<QString, QString> addresses;
    std::shared_ptr<ChatProxy> model;
    // Every NEW_MESSAGES_ADDED heard, in order.
    QList<NewMessagesAddedPayload> counted;
    // Every batch of the chat's messages, in order.
    QList<QList<ChatMessage>> batches;
    // Every typing report of the chat, in order.
    QList<QList<ChatTypingStatus>> typing;
};

// Filters the platform calls by operation while keeping their order of arrival and any repeats.
// Comparing the result with a list therefore proves both the sequence and that nothing was called
// twice, while unrelated calls do not disturb it.
QStringList operationsOf(const sampleserver::SampleServer& server, const QStringList& wanted)
{
    QStringList out;
    for (const auto& m : server.messages())
        if (wanted.contains(m.operation))
            out << m.operation;
    return out;
}

// Follows one complete join: address, then the platform's two answers, then a single initChat with
// everything gathered on the way.
TEST_F(ChatModelTest, JoinsOnThePlatformThenOnTheChatServerWithOneInitChat)
{
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::NEVER_CONNECTED);
    ASSERT_TRUE(connectAndWait(model));
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CONNECTED);
    // The address comes first, because without it there is no chat server to attach to. The two
    // platform questions follow in a fixed order, though their answers may arrive in either.
    EXPECT_EQ(operationsOf(server, {"getChatURL", "joinChat", "getMyUserInfo"}),
              (QStringList{"getChatURL", "joinChat", "getMyUserInfo"}));
    const auto inits = chatServer.callsNamed(QStringLiteral("initChat"));
    ASSERT_EQ(inits.size(), 1);
    // The order is the chat server's argument order. Values come from three places: the session
    // (user key, suffix, event id), the user details (names, avatar) and the joined chat (its
    // encryption value).
    const QList<amf::Value> expected{KEY,  ME,   QStringLiteral("7"), QStringLiteral("Mia Sample"), QStringLiteral("Mia"),
                                     QStringLiteral("/avatars/mia.png"), true, QStringLiteral("md5-of-the-chat"),
                                     QStringLiteral("42")};
    // Fatal on purpose, since the loop indexes both lists by the expected size and a shorter
    // argument list would be read past its end.
    ASSERT_EQ(inits[0].args.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // The kind is compared next to the text because a number 7 and a string "7" can read the
        // same as text, yet are different values on the wire.
        EXPECT_EQ(inits[0].args[i].kind(), expected[i].kind());
        EXPECT_EQ(inits[0].args[i].toString(), expected[i].toString());
    }
    EXPECT_EQ(count(Names::CHAT_FDTO_UPDATED + KEY), 1);
    EXPECT_EQ(count(Names::CHAT_CONNECTED + KEY), 1);
    // Asking again while connected only reports it.
    model->connect();
    EXPECT_EQ(count(Names::CHAT_CONNECTED + KEY), 2);
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 1);
}

TEST_F(ChatModelTest, TheJoinsAnswersMayComeInEitherOrder)
{
    // The platform's answers are held; they arrive here the other way round.
    server.setHold(CHAT_SERVICE, QStringLiteral("joinChat"), true);
    // Two held calls at once also show that the second question is asked without waiting for the
    // first one's answer.
    server.setHold(USER_SERVICE, QStringLiteral("getMyUserInfo"), true);
    model->connect();
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 2; }, &clock));
    auto me = std::make_shared<flashproxy::user::UserInfoFDTO>();
    me->displayName = std::make_shared<flashproxy::user::DisplayNameFDTO>();
    me->displayName->name = QStringLiteral("Mia Sample");
    // The answer is handed straight to the handler while the server still holds its own, which
    // lets the test pick the order of arrival.
    model->getMyUserInfoHandleReturn(me);
    ASSERT_TRUE(spinUntil([&] { return true; }, &clock));
    // With the user details alone the join has to stay incomplete: initChat also needs the chat's
    // encryption value, and sending it now would leave argument 7 empty.
    EXPECT_TRUE(chatServer.callsNamed(QStringLiteral("initChat")).isEmpty());
    auto chat = std::make_shared<flashproxy::chat::ChatFDTO>();
    chat->chatEncryption = QStringLiteral("md5-of-the-chat");
    model->joinChatHandleReturn(chat);
    ASSERT_TRUE(spinUntil([&] { return model->isConnected(); }, &clock));
    const auto inits = chatServer.callsNamed(QStringLiteral("initChat"));
    // The second answer completes the join and must trigger exactly one initChat, carrying the
    // name from the first answer and the encryption value from the second.
    ASSERT_EQ(inits.size(), 1);
    EXPECT_EQ(inits[0].args.value(3).toString(), QStringLiteral("Mia Sample"));
    EXPECT_EQ(inits[0].args.value(7).toString(), QStringLiteral("md5-of-the-chat"));
}

// Covers both directions of the room: the attendee's own text and a text by another member.
TEST_F(ChatModelTest, MessagesGoToTheRoomAndComeBackFromIt)
{
    // The other member has to be in the room before say() speaks in her name.
    chatServer.joinAsParticipant(KEY, {-1, QStringLiteral("USER_ANA"), QStringLiteral("3"), QStringLiteral("Ana Other"),
                                       QStringLiteral("Ana")});
    ASSERT_TRUE(connectAndWait(model));
    EXPECT_TRUE(model->sendMessage(QStringLiteral("<p>Hello &amp; welcome</p>")));
    // The attendee's own text shows up when the room sends it back, not when sendMessage() returns
    // true. A single entry here also proves that it is not added a second time on sending.
    ASSERT_TRUE(spinUntil([&] { return received().size() == 1; }, &clock));
    chatServer.say(KEY, QStringLiteral("USER_ANA"), QStringLiteral("Hi Mia"));
    ASSERT_TRUE(spinUntil([&] { return received().size() == 2; }, &clock));
    const auto messages = received();
    EXPECT_EQ(messages[0].userPK, ME);
    EXPECT_EQ(messages[0].userDisplayName, QStringLiteral("Mia Sample"));
    EXPECT_EQ(messages[0].text, QStringLiteral("<p>Hello &amp; welcome</p>"));
    EXPECT_EQ(messages[1].userPK, QStringLiteral("USER_ANA"));
    EXPECT_EQ(messages[1].text, QStringLiteral("Hi Mia"));
    // NaN compares unequal even to itself, so a plain comparison could not detect a missing time.
    EXPECT_FALSE(std::isnan(messages[1].time));
    EXPECT_EQ(texts(model->history()), texts(messages));
    const auto sent = chatServer.callsNamed(QStringLiteral("msgFromClient"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].args.value(0).toString(), KEY);
    // Every batch is counted under the plain name too, with the chat's key in its body.
    int total = 0;
    // The counts are summed rather than the notifications, so the check holds whether the two
    // messages were announced together or one by one.
    for (const auto& payload : counted) {
        EXPECT_EQ(payload.chatPK, KEY);
        total += payload.messagesCount;
    }
    EXPECT_EQ(total, 2);
}

// The chat server relays any text it is sent: a received text is cut at its bound.
TEST_F(ChatModelTest, AReceivedTextIsCutAtItsBound)
{
    chatServer.joinAsParticipant(KEY, {-1, QStringLiteral("USER_ANA"), QStringLiteral("3"), QStringLiteral("Ana Other"),
                                       QStringLiteral("Ana")});
    ASSERT_TRUE(connectAndWait(model));
    // The length has to stay above MAX_TEXT_CHARS for this test to mean anything. If the bound is
    // ever raised past 50,000, raise this with it.
    chatServer.say(KEY, QStringLiteral("USER_ANA"), QString(50'000, QLatin1Char('z')));
    ASSERT_TRUE(spinUntil([&] { return received().size() == 1; }, &clock));
    EXPECT_EQ(received()[0].text, QString(ChatMessage::MAX_TEXT_CHARS, QLatin1Char('z')));
    // The history holds the shortened text too, so the cut happens before storing and not just on
    // the way to the observers.
    EXPECT_EQ(model->history().value(0).text.size(), ChatMessage::MAX_TEXT_CHARS);
}

// Checks two early states: before connect() was called, and with a connection open that the chat
// server has not confirmed.
TEST_F(ChatModelTest, TextIsNotSentWhileTheChatIsNotConnected)
{
    EXPECT_FALSE(model->sendMessage(QStringLiteral("too early")));
    // A silent server accepts the connection but does not answer, which holds the chat between the
    // open connection and the confirmed join.
    chatServer.silent = true;
    model->connect();
    ASSERT_TRUE(spinUntil([&] { return chatServer.connectionCount() == 1; }, &clock));
    EXPECT_FALSE(model->isConnected());
    EXPECT_FALSE(model->sendMessage(QStringLiteral("still too early")));
    // A refused text is dropped rather than queued, so callers have to go by the return value and
    // keep the text themselves.
    EXPECT_TRUE(chatServer.callsNamed(QStringLiteral("msgFromClient")).isEmpty());
}

// A spell of typing sends one start, and its stop follows TYPING_INTERVAL after the last
// keystroke, not after the first.
TEST_F(ChatModelTest, TypingIsToldOncePerSpellAndOthersTypingIsListed)
{
    chatServer.joinAsParticipant(KEY, {-1, QStringLiteral("USER_ANA"), QStringLiteral("3"), QStringLiteral("Ana Other"),
                                       QStringLiteral("Ana")});
    ASSERT_TRUE(connectAndWait(model));
    model->startTyping();
    clock.advance(4'000);
    model->startTyping();
    // The second keystroke at 4,000 ms starts the 10,000 ms period anew, so the stop is due at
    // 14,000. This advance reaches 13,999 and must not send it; the single millisecond further
    // down does.
    clock.advance(9'999);
    ASSERT_TRUE(spinUntil([&] { return chatServer.callsNamed(QStringLiteral("startTyping")).size() == 1; }, &clock));
    EXPECT_TRUE(chatServer.callsNamed(QStringLiteral("stopTyping")).isEmpty());
    clock.advance(1);
    ASSERT_TRUE(spinUntil([&] { return chatServer.callsNamed(QStringLiteral("stopTyping")).size() == 1; }, &clock));
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("startTyping")).size(), 1);

    // Others: the key read from "userPk", or from "userPK" where the server spells it so.
    for (const QString& spelling : {QStringLiteral("userPk"), QStringLiteral("userPK")}) {
        SCOPED_TRACE(spelling.toStdString());
        // Starts the counts below at 0 for each spelling. The typing list is not cleared, which is
        // why its last entry is read rather than its first.
        notifications.clear();
        batches.clear();
        chatServer.typerKeyName = spelling;
        chatServer.typing(KEY, QStringLiteral("USER_ANA"), true);
        // The count and the typing list are filled by separate observers of the same notification.
        // The condition is looked at after that dispatch, so typing.last() is already the report
        // just counted.
        ASSERT_TRUE(spinUntil([&] { return count(Names::CHAT_TYPING_STATUS_RECEIVED + KEY) == 1; }, &clock));
        auto statuses = typing.last();
        ASSERT_EQ(statuses.size(), 1);
        EXPECT_EQ(statuses[0].userPK, QStringLiteral("USER_ANA"));
        EXPECT_EQ(statuses[0].displayName, QStringLiteral("Ana Other"));
        EXPECT_EQ(statuses[0].firstName, QStringLiteral("Ana"));
        chatServer.typing(KEY, QStringLiteral("USER_ANA"), false);
        // The end of typing is reported as an empty list, not by silence, so a listener can simply
        // replace what it shows with what it is told.
        ASSERT_TRUE(spinUntil([&] { return count(Names::CHAT_TYPING_STATUS_RECEIVED + KEY) == 2; }, &clock));
        statuses = typing.last();
        EXPECT_TRUE(statuses.isEmpty());
    }
}

// A chat the chat server confirmed, with the server's end of its connection.
class ConnectedChatTest : public ChatModelTest {
protected:
    // Connecting comes before peer() is taken, because the server has no end of the connection
    // until the chat has opened one.
    void SetUp() override
    {
        ChatModelTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(connectAndWait(model));
        peer = chatServer.rtmp().peer();
    }

    // Not owned, and tied to the one connection made in SetUp. A test that drops the connection or
    // moves the chat would need to fetch it again.
    platform::rtmp::test::ServerPeer* peer = nullptr;
};

// Typing reports as the chat server sends them, over the chat's connection.
class ChatTypingTest : public ConnectedChatTest {
protected:

    // Sends a start or stop straight over the connection, so the user need not have joined the
    // room first. The user key doubles as both names, while user and suffix together decide which
    // mark is meant.
    void report(bool started, const QString& user, const QString& suffix)
    {
        peer->call(started ? QStringLiteral("addTypingStatus") : QStringLiteral("removeTypingStatus"), 0,
                   {KEY, platform::rtmp::object({{QStringLiteral("userPk"), user},
                                                 {QStringLiteral("sessionSuffix"), suffix},
                                                 {QStringLiteral("displayName"), user},
                                                 {QStringLiteral("firstName"), user}})});
    }

    // Waits until everything sent before has been handled: a message sent
    // after the reports comes back after them, and the list is told the
    // turn after.
    void settle()
    {
        // The wait is measured against this count because a test may settle several times and the
        // markers of earlier rounds stay in batches.
        const int before = int(received().size());
        auto list = std::make_shared<amf::Array>();
        list->dense.append(platform::rtmp::object(
            {{QStringLiteral("callingUserPK"), QStringLiteral("USER_ANA")}, {QStringLiteral("text"), QStringLiteral("marker")}}));
        peer->call(QStringLiteral("msgFromSrvr"), 0, {KEY, amf::Value(list)});
        ASSERT_TRUE(spinUntil([&] { return received().size() > before; }, &clock));
        clock.runPending();
    }

    // Number of typing lists passed on, which may be far below the number of reports sent.
    int reports() const { return count(Names::CHAT_TYPING_STATUS_RECEIVED + KEY); }

    // Who types, as the last report told it: "user/first name" per entry.
    QStringList typers() const
    {
        // Stays empty both when nothing was reported yet and when the last report was empty, so a
        // test that expects nobody should first have seen somebody.
        QStringList out;
        if (!typing.isEmpty())
            for (const auto& status : typing.last())
                out << status.userPK;
        return out;
    }
};

TEST_F(ChatTypingTest, OneMarkPerMemberAndSessionHoweverOftenItStarts)
{
    // A member that repeats its start thousands of times, another session
    // of it, a second member, and the attendee's own report.
    report(true, QStringLiteral("USER_ANA"), QStringLiteral("3"));
    // This is the session's own user and suffix, so it must not appear among the others.
    report(true, ME, QStringLiteral("7"));
    report(true, QStringLiteral("USER_BOB"), QStringLiteral("5"));
    for (int i = 0; i < 5'000; ++i)
        report(true, QStringLiteral("USER_ANA"), QStringLiteral("3"));
    report(true, QStringLiteral("USER_ANA"), QStringLiteral("4"));
    // 5,004 reports were sent by now, and settle() makes sure the last of them has been handled
    // before the list is read.
    settle();
    // The repeats leave the first member at the head, since a mark keeps the place it got when it
    // began. Her other session has a mark of its own and comes last, so her key appears twice.
    EXPECT_EQ(typers(), (QStringList{"USER_ANA", "USER_BOB", "USER_ANA"}));
    // The window hears the list once per turn, not once per report.
    EXPECT_GE(reports(), 1);
    // How many turns the reports are spread over depends on how the data arrives, so the bound is
    // loose: well under the 5,004 reports, yet far above what the test needs.
    EXPECT_LE(reports(), 500);
}

// A mark is removed by member and session together; a stop that matches just one of the two, or no
// mark at all, changes nothing.
TEST_F(ChatTypingTest, AStopRemovesOnlyItsMemberAndSession)
{
    struct Case {
        const char* name;
        QString user, suffix;
        QStringList left;
    };
    const QList<Case> cases{
        {"another session of the member", QStringLiteral("USER_ANA"), QStringLiteral("9"), {"USER_ANA", "USER_BOB"}},
        {"a member who does not type", QStringLiteral("USER_CAL"), QStringLiteral("3"), {"USER_ANA", "USER_BOB"}},
        {"the member and session", QStringLiteral("USER_ANA"), QStringLiteral("3"), {"USER_BOB"}},
    };
    // The cases share one chat, so each round ends by removing what it added and checks that the
    // list is empty before the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report(true, QStringLiteral("USER_ANA"), QStringLiteral("3"));
        // The start is sent twice and later stopped once. The mark still has to go, which shows
        // that starts are not counted.
        report(true, QStringLiteral("USER_ANA"), QStringLiteral("3"));
        report(true, QStringLiteral("USER_BOB"), QStringLiteral("5"));
        report(false, c.user, c.suffix);
        settle();
        EXPECT_EQ(typers(), c.left);
        // In the last case this mark is already gone, so the line also covers a repeated stop.
        report(false, QStringLiteral("USER_ANA"), QStringLiteral("3"));
        report(false, QStringLiteral("USER_BOB"), QStringLiteral("5"));
        settle();
        EXPECT_TRUE(typers().isEmpty());
    }
}

TEST_F(ChatTypingTest, AMarkWhoseStopNeverComesLapses)
{
    // With TYPING_LAPSE at 60,000 ms and this mark begun at 0, the second begins at 30,000. At
    // 59,999 both stand, and at 60,000 the first lapses while the second is half its time old.
    report(true, QStringLiteral("USER_ANA"), QStringLiteral("3"));
    settle();
    clock.advance(ChatProxy::TYPING_LAPSE / 2);
    report(true, QStringLiteral("USER_BOB"), QStringLiteral("5"));
    settle();
    EXPECT_EQ(typers(), (QStringList{"USER_ANA", "USER_BOB"}));
    clock.advance(ChatProxy::TYPING_LAPSE / 2 - 1);
    EXPECT_EQ(typers(), (QStringList{"USER_ANA", "USER_BOB"}));
    clock.advance(1);
    // No settle() is needed after an advance: the lapse runs on the clock itself and reports the
    // shorter list within the call.
    EXPECT_EQ(typers(), (QStringList{"USER_BOB"}));
    // A repeated start keeps the mark.
    clock.advance(ChatProxy::TYPING_LAPSE / 4);
    // Renewed at 75,000, the mark now lapses at 135,000 instead of 90,000. The check at 105,000
    // lies past the old limit and still finds it; the one at 135,000 does not.
    report(true, QStringLiteral("USER_BOB"), QStringLiteral("5"));
    settle();
    clock.advance(ChatProxy::TYPING_LAPSE / 2);
    EXPECT_EQ(typers(), (QStringList{"USER_BOB"}));
    clock.advance(ChatProxy::TYPING_LAPSE / 2);
    EXPECT_TRUE(typers().isEmpty());
}

// A burst of messages leaves the model holding as many as the window keeps.
TEST_F(ChatModelTest, ABurstLeavesTheHistoryAtTheWindowsBound)
{
    ASSERT_TRUE(connectAndWait(model));
    // Three times the bound, so the history has to drop old entries over and over, not just once
    // at the edge.
    constexpr int burst = 3 * ChatMessage::KEPT_MESSAGES;
    for (int i = 0; i < burst; ++i)
        chatServer.say(KEY, QStringLiteral("USER_ANA"), QStringLiteral("line %1").arg(i));
    // The observers still receive the whole burst; the bound applies to what the model keeps, not
    // to what it hands on.
    ASSERT_TRUE(spinUntil([&] { return received().size() == burst; }, &clock));
    // Fatal because first() and last() below need a list that is not empty.
    ASSERT_EQ(model->history().size(), ChatMessage::KEPT_MESSAGES);
    EXPECT_EQ(model->history().first().text, QStringLiteral("line %1").arg(burst - ChatMessage::KEPT_MESSAGES));
    EXPECT_EQ(model->history().last().text, QStringLiteral("line %1").arg(burst - 1));
}

// Covers the retry allowance of MAX_RETRY_ATTEMPTS, which is 1: one automatic reconnection, then a
// stop until connect() is called.
TEST_F(ChatModelTest, ADropIsRetriedOnceThenTheChatCannotConnectUntilAskedAgain)
{
    ASSERT_TRUE(connectAndWait(model));
    chatServer.dropAll();
    ASSERT_TRUE(spinUntil([&] { return count(Names::CHAT_RETRY_CONNECTION + KEY) == 1; }, &clock));
    EXPECT_FALSE(model->isConnected());
    EXPECT_FALSE(model->sendMessage(QStringLiteral("lost in the gap")));
    // The total is 2 because the first connection was counted as well. The retry has to repeat the
    // join, hence the second initChat below.
    ASSERT_TRUE(spinUntil([&] { return count(Names::CHAT_CONNECTED + KEY) == 2; }, &clock));
    EXPECT_TRUE(model->isConnected());
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 2);

    // The successful reconnection did not renew the allowance, so this second drop goes straight
    // to the failure state without another retry notification.
    chatServer.dropAll();
    ASSERT_TRUE(spinUntil([&] { return count(Names::CANNOT_CONNECT + KEY) == 1; }, &clock));
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CANNOT_CONNECT);
    EXPECT_EQ(count(Names::CHAT_RETRY_CONNECTION + KEY), 1);
    EXPECT_FALSE(model->isConnected());

    // The reconnect button.
    model->connect();
    // The status changes within the call, before any answer from a server can have arrived.
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CONNECTING);
    ASSERT_TRUE(spinUntil([&] { return count(Names::CHAT_CONNECTED + KEY) == 3; }, &clock));
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 3);
    // The text refused during the gap was not kept back for later: three joins on, the server has
    // still not received it.
    EXPECT_TRUE(chatServer.callsNamed(QStringLiteral("msgFromClient")).isEmpty());
}

// The model does not empty its history on request but waits for the chat server's approval, so the
// two cannot disagree about what was cleared.
TEST_F(ChatModelTest, ClearingIsDoneWhenTheChatServerApprovesIt)
{
    ASSERT_TRUE(connectAndWait(model));
    model->sendMessage(QStringLiteral("one"));
    ASSERT_TRUE(spinUntil([&] { return model->history().size() == 1; }, &clock));
    chatServer.approveClearing = false;
    model->clearChat();
    ASSERT_TRUE(spinUntil([&] { return chatServer.callsNamed(QStringLiteral("clearChat")).size() == 1; }, &clock));
    EXPECT_EQ(model->history().size(), 1);
    EXPECT_EQ(count(Names::CHAT_CLEARED + KEY), 0);

    chatServer.approveClearing = true;
    model->clearChat();
    ASSERT_TRUE(spinUntil([&] { return count(Names::CHAT_CLEARED + KEY) == 1; }, &clock));
    EXPECT_TRUE(model->history().isEmpty());
    // Index 1 is the second request, the approved one; the refused request is at index 0.
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("clearChat")).value(1).args.value(0).toString(), KEY);
}

// The connection belongs to the address and the join to the chat, so two chats can share the first
// while keeping messages, state and closing apart.
TEST_F(ChatModelTest, ChatsOfOneAddressShareAConnectionAndHearOnlyThemselves)
{
    const QString other = QStringLiteral("CHAT_LOUNGE_COFFEE");
    setAddress(other, chatServer.address(QStringLiteral("lounge")));
    auto second = open(other);
    // SetUp observes only the first chat's names, and the counts for this one would stay at 0
    // without this.
    observe({Names::CHAT_MESSAGES_RECEIVED + other, Names::CHAT_CONNECTED + other});
    ASSERT_TRUE(connectAndWait(model));
    ASSERT_TRUE(connectAndWait(second));
    // Two joined chats on one connection: the server sees a single client with two initChat calls,
    // one per chat key.
    EXPECT_EQ(chatServer.connectionCount(), 1);
    EXPECT_EQ(model->chatConnection(), second->chatConnection());
    // Only the second chat joined again.
    EXPECT_EQ(count(Names::CHAT_CONNECTED + KEY), 1);
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 2);

    second->sendMessage(QStringLiteral("coffee?"));
    ASSERT_TRUE(spinUntil([&] { return count(Names::CHAT_MESSAGES_RECEIVED + other) == 1; }, &clock));
    // Both chats listen on the same connection, so this shows that a message is sorted by its chat
    // key before it is stored.
    EXPECT_TRUE(model->history().isEmpty());
    EXPECT_EQ(second->history().size(), 1);

    // A different text is a different address, case included.
    const auto connections =
        facade->retrieveProxyAs<ChatsConnectionProxy>(InfraModelProxiesNames::CHATS_CONNECTION_PROXY);
    EXPECT_NE(connections->getAConnection(chatServer.address(QStringLiteral("Lounge"))), model->chatConnection());
    // Asking for an unknown address adds a connection to the shared list, which is why the lookup
    // just above raises the size to 2.
    EXPECT_EQ(connections->connections().size(), 2);

    // Closing a chat leaves the connection to the other.
    model->closeChat();
    // The notification and the status are set within closeChat(), while the call to the server
    // still has to travel and is waited for below.
    EXPECT_EQ(count(Names::CHAT_CLOSED + KEY), 1);
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::NEVER_CONNECTED);
    ASSERT_TRUE(spinUntil([&] { return chatServer.callsNamed(QStringLiteral("closeChat")).size() == 1; }, &clock));
    EXPECT_TRUE(second->isConnected());
}

TEST_F(ChatModelTest, TranslationSignalsAndClosingAllConnections)
{
    ASSERT_TRUE(connectAndWait(model));
    // Start and stop each go out as a call of their own here, since the attendee is not typing
    // yet.
    model->startTranslate();
    model->stopTranslate();
    // While the attendee types, no startTranslate goes out.
    model->startTyping();
    model->startTranslate();
    // Calls on one connection arrive in the order sent, so once startTyping is there, the two
    // translation signals sent before it are too.
    ASSERT_TRUE(spinUntil([&] { return chatServer.callsNamed(QStringLiteral("startTyping")).size() == 1; }, &clock));
    const auto starts = chatServer.callsNamed(QStringLiteral("startTranslate"));
    ASSERT_EQ(starts.size(), 1);
    // The call carries the chat's key followed by two null arguments; the count is checked first
    // because the arguments are indexed next.
    ASSERT_EQ(starts[0].args.size(), 3);
    EXPECT_EQ(starts[0].args[0].toString(), KEY);
    EXPECT_TRUE(starts[0].args[1].isNull());
    EXPECT_TRUE(starts[0].args[2].isNull());
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("stopTranslate")).size(), 1);

    const auto connections =
        facade->retrieveProxyAs<ChatsConnectionProxy>(InfraModelProxiesNames::CHATS_CONNECTION_PROXY);
    // This pointer keeps the connection object alive after the shared list has let go of it, so
    // that its state can still be asked for.
    const auto old = model->chatConnection();
    connections->closeAllconnections();
    EXPECT_FALSE(old->isConnected());
    // Closing the connections does not detach the chat: it goes on pointing at the closed one,
    // while a new request for the same address yields a different object.
    EXPECT_EQ(model->chatConnection(), old);
    EXPECT_TRUE(connections->connections().isEmpty());
    EXPECT_NE(connections->getAConnection(old->chatUrl()), old);
}

// The session is secure: its saved row is an encrypted one, here the tunnel.
TEST_F(ChatModelTest, ASavedTunnelRowReachesTheChatServerBehindTheRelay)
{
    // The relay listens on a port of its own in front of the chat server, so reaching the server
    // through it proves that the saved port was used.
    platform::rtmp::test::TunnelRelay relay(chatServer.port());
    const quint16 port = relay.listen();
    ASSERT_NE(port, 0);
    platform::runtime::LocalStore saved(infra::DefaultPortsAndProtocolsProxy::STORE_NAME);
    // Port and protocol together form the saved row. It has to be stored and flushed before
    // connect(), which is when the chat tries its rows.
    saved.setValue(infra::DefaultPortsAndProtocolsProxy::DEFAULT_PORT_KEY, QString::number(port));
    saved.setValue(infra::DefaultPortsAndProtocolsProxy::DEFAULT_PROTOCOL_KEY, QStringLiteral("rtmpte://"));
    ASSERT_TRUE(saved.flush());
    // The word "port" in this address is filled in from the row being tried, as the final address
    // shows. An address with a number there, as in the other tests, would bypass the saved port.
    setAddress(KEY, QStringLiteral("127.0.0.1:port/lounge"));
    model->connect();
    // The tunnel polls on the clock: let it run in small steps.
    const bool connected = vx::test::spinUntil(
        [&] {
            clock.advance(1);
            // The loop also ends shortly before the trial's time limit, so a tunnel that does not
            // come up fails here with its details printed. Because time alone can end it, the
            // connection is asked for once more after the wait.
            return model->isConnected() || clock.elapsed() >= ChatConnection::CONNECTION_TRIAL_TIMEOUT - 100;
        },
        &clock) && model->isConnected();
    ASSERT_TRUE(connected) << model->chatStatus().toStdString() << " relay requests " << relay.requests.size()
                           << " peers " << chatServer.connectionCount() << " uris "
                           << model->chatConnection()->optionalURIs().join(QLatin1Char(' ')).toStdString();
    // The address in use must be the tunnel row with the saved port, and the relay must have seen
    // requests; a connection made directly would satisfy neither.
    EXPECT_EQ(model->chatConnection()->activeConnection()->uri(), QStringLiteral("rtmpte://127.0.0.1:%1/lounge").arg(port));
    EXPECT_FALSE(relay.requests.isEmpty());
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 1);
}

TEST_F(ChatModelTest, MovingToAnotherChatServerLeavesTheOldOne)
{
    ScriptedChatServer moved;
    ASSERT_NE(moved.listen(), 0);
    ASSERT_TRUE(connectAndWait(model));
    // Kept so that the new connection can be compared with it and is not mistaken for the same
    // object.
    const auto old = model->chatConnection();
    model->reconnectToUrl(moved.address(QStringLiteral("lounge")));
    ASSERT_TRUE(spinUntil([&] { return model->isConnected(); }, &clock));
    // The old server is told that the chat has left, although that connection itself stays open
    // and can still deliver.
    ASSERT_TRUE(spinUntil([&] { return chatServer.callsNamed(QStringLiteral("closeChat")).size() == 1; }, &clock));
    EXPECT_EQ(moved.callsNamed(QStringLiteral("initChat")).size(), 1);
    EXPECT_NE(model->chatConnection(), old);
    // What the old server still sends this chat no longer reaches it.
    chatServer.joinAsParticipant(KEY, {-1, QStringLiteral("USER_ANA"), QStringLiteral("3"), QStringLiteral("Ana"), {}});
    // The approval names this chat's key, so it would clear the history if the chat still listened
    // on the old connection. The count at the end proves that it does not.
    chatServer.rtmp().peer()->call(QStringLiteral("clearChatApproved"), 0, {KEY, true});
    moved.joinAsParticipant(KEY, {-1, QStringLiteral("USER_ANA"), QStringLiteral("3"), QStringLiteral("Ana"), {}});
    moved.say(KEY, QStringLiteral("USER_ANA"), QStringLiteral("over here"));
    ASSERT_TRUE(spinUntil([&] { return model->history().size() == 1; }, &clock));
    EXPECT_EQ(count(Names::CHAT_CLEARED + KEY), 0);
}

// Translation: messages one at a time through the translator stand-in.
class ChatTranslationTest : public ConnectedChatTest {
protected:
    // Setting a target language is what switches translation on. It happens after the connection
    // is made, so messages from here on are held until their translation is settled.
    void SetUp() override
    {
        ConnectedChatTest::SetUp();
        if (HasFatalFailure())
            return;
        model->setToLanguage(GERMAN);
    }

    // A batch from the chat server, as it sends it.
    void batch(const QList<std::pair<QString, QString>>& messages)
    {
        // The messages travel in one call, so they reach the model together and the order in which
        // they are handed on is the model's own doing.
        auto list = std::make_shared<amf::Array>();
        for (const auto& [user, text] : messages)
            list->dense.append(platform::rtmp::object({{QStringLiteral("callingUserPK"), user},
                                                       {QStringLiteral("display_name"), user},
                                                       {QStringLiteral("newMessageTime"), 1.7e12},
                                                       {QStringLiteral("text"), text}}));
        peer->call(QStringLiteral("msgFromSrvr"), 0, {KEY, amf::Value(list)});
    }

    // Number of queries the stub translator has received, including those it has left unanswered.
    int asked() { return int(server.outsideServices().translations().size()); }
};

// Messages wait in a queue and are handed on from its head, so an entry that needs no translation
// still waits for those before it.
TEST_F(ChatTranslationTest, MessagesAreTranslatedOneAtATimeInOrder)
{
    batch({{QStringLiteral("USER_ANA"), QStringLiteral("Guten Morgen & #1 + ü")},
           {ME, QStringLiteral("my own")},
           {QStringLiteral("USER_ANA"), QStringLiteral("third")}});
    ASSERT_TRUE(spinUntil([&] { return received().size() == 3; }, &clock));
    const auto messages = received();
    // One batch came in but three notifications went out, since a message is handed on as soon as
    // its own turn is settled.
    EXPECT_EQ(count(Names::CHAT_MESSAGES_RECEIVED + KEY), 3);
    EXPECT_EQ(texts(messages), (QStringList{"Guten Morgen & #1 + ü", "my own", "third"}));
    EXPECT_EQ(messages[0].translatedText, QStringLiteral("[de] Guten Morgen & #1 + ü"));
    EXPECT_EQ(messages[0].translationLanguage, GERMAN);
    // The attendee's own message is never sent for translation.
    EXPECT_TRUE(messages[1].translatedText.isEmpty());
    EXPECT_FALSE(messages[1].translationLanguage);
    EXPECT_EQ(messages[2].translatedText, QStringLiteral("[de] third"));
    const auto& queries = server.outsideServices().translations();
    // Three messages lead to two queries, because the attendee's own is passed over. The first
    // text holds characters with a meaning in web addresses and has to arrive unchanged.
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[0].text, QStringLiteral("Guten Morgen & #1 + ü"));
    // The query names a target language but leaves the source language empty.
    EXPECT_TRUE(queries[0].from.isEmpty());
    EXPECT_EQ(queries[0].to, QStringLiteral("de"));
    EXPECT_TRUE(queries[0].appIdValid);
}

// Two ways to fail, a text over the length limit and an error from the service, have to look the
// same to whoever shows the message.
TEST_F(ChatTranslationTest, WhatCannotBeTranslatedSaysSoWithoutALanguage)
{
    // 2000 characters are translated; 2001 are not even asked for.
    batch({{QStringLiteral("USER_ANA"), QString(2000, QLatin1Char('a'))},
           {QStringLiteral("USER_ANA"), QString(2001, QLatin1Char('b'))}});
    ASSERT_TRUE(spinUntil([&] { return received().size() == 2; }, &clock));
    EXPECT_EQ(asked(), 1);
    auto messages = received();
    EXPECT_EQ(messages[0].translationLanguage, GERMAN);
    // The length limit applies to translating, not to showing: the message keeps its full text of
    // 2,001 characters.
    EXPECT_EQ(messages[1].text, QString(2001, QLatin1Char('b')));
    EXPECT_EQ(messages[1].translatedText, ChatProxy::COULD_NOT_TRANSLATE);
    // The failure notice sits where a translation would, so the missing language is what tells the
    // two apart.
    EXPECT_FALSE(messages[1].translationLanguage);

    // The service's error text is a failure too; the message keeps its own text.
    notifications.clear();
    batches.clear();
    server.outsideServices().setTranslatorMode(sampleserver::OutsideServices::TranslatorMode::Error);
    batch({{QStringLiteral("USER_ANA"), QStringLiteral("refused")}});
    ASSERT_TRUE(spinUntil([&] { return received().size() == 1; }, &clock));
    EXPECT_EQ(received()[0].text, QStringLiteral("refused"));
    EXPECT_EQ(received()[0].translatedText, ChatProxy::COULD_NOT_TRANSLATE);
    EXPECT_FALSE(received()[0].translationLanguage);
    // The history has to carry the same notice as the batch, or a view built from it later would
    // show something else.
    EXPECT_EQ(model->history().last().translatedText, ChatProxy::COULD_NOT_TRANSLATE);
}

// With 45 waiting and a limit of 40, the first 5 are passed on untranslated and numbers 5 to 44
// are translated. The order stays as received.
TEST_F(ChatTranslationTest, MoreThanFortyWaitingPassOnUntranslated)
{
    QList<std::pair<QString, QString>> many;
    for (int i = 0; i < 45; ++i)
        many.append({QStringLiteral("USER_ANA"), QStringLiteral("m%1").arg(i)});
    batch(many);
    ASSERT_TRUE(spinUntil([&] { return received().size() == 45; }, &clock));
    const auto messages = received();
    for (int i = 0; i < 45; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(messages[i].text, QStringLiteral("m%1").arg(i));
        if (i < 5) {
            // These were skipped, not failed, so they carry neither a translation nor the failure
            // notice.
            EXPECT_TRUE(messages[i].translatedText.isEmpty());
            EXPECT_FALSE(messages[i].translationLanguage);
        } else {
            EXPECT_EQ(messages[i].translatedText, QStringLiteral("[de] m%1").arg(i));
        }
    }
    EXPECT_EQ(asked(), 40);
}

// Guards against matching an answer to whichever message happens to be at the head of the queue
// when it arrives.
TEST_F(ChatTranslationTest, ATimedOutAnswerDoesNotReachTheNextMessage)
{
    server.outsideServices().setTranslatorMode(sampleserver::OutsideServices::TranslatorMode::Silent);
    batch({{QStringLiteral("USER_ANA"), QStringLiteral("first")}, {QStringLiteral("USER_ANA"), QStringLiteral("second")}});
    // Two messages wait but one query is out, since the next is sent only after the one before it
    // is settled.
    ASSERT_TRUE(spinUntil([&] { return asked() == 1; }, &clock));
    clock.advance(BingTranslateProxy::TRANSLATION_TIMEOUT - 1);
    EXPECT_TRUE(received().isEmpty());
    // This last millisecond completes the time-out, which hands the first message on with the
    // failure notice and frees the queue for the second.
    clock.advance(1);
    ASSERT_EQ(received().size(), 1);
    EXPECT_EQ(received()[0].translatedText, ChatProxy::COULD_NOT_TRANSLATE);
    EXPECT_FALSE(received()[0].translationLanguage);
    // The second is asked for; the first's late answer must not become its translation.
    ASSERT_TRUE(spinUntil([&] { return asked() == 2; }, &clock));
    server.outsideServices().setTranslatorMode(sampleserver::OutsideServices::TranslatorMode::Answer);
    // Both answers are let go, the first one late. If it were accepted, the second message would
    // read "[de] first".
    EXPECT_EQ(server.releaseTranslations(), 2);
    ASSERT_TRUE(spinUntil([&] { return received().size() == 2; }, &clock));
    EXPECT_EQ(received()[1].translatedText, QStringLiteral("[de] second"));
    // Nothing else arrives for it.
    ASSERT_TRUE(spinUntil([&] { return platform::remoting::test::networkIdle(); }, &clock));
    // A time-out left running for the second message would fire here and hand it on again.
    clock.advance(BingTranslateProxy::TRANSLATION_TIMEOUT);
    EXPECT_EQ(received().size(), 2);
}

TEST_F(ChatTranslationTest, HistoryIsTranslatedAgainAndPendingOnesSurviveAClear)
{
    // Without a target language a message passes straight through, which gives the history an
    // untranslated entry to work on.
    model->setToLanguage(std::nullopt);
    batch({{QStringLiteral("USER_ANA"), QStringLiteral("before")}});
    ASSERT_TRUE(spinUntil([&] { return received().size() == 1; }, &clock));
    EXPECT_FALSE(received()[0].translationLanguage);
    model->setToLanguage(GERMAN);
    notifications.clear();
    batches.clear();
    // Sends what is already in the history through the translator and reports it again with its
    // translation.
    model->translateHistory();
    ASSERT_TRUE(spinUntil([&] { return received().size() == 1; }, &clock));
    EXPECT_EQ(received()[0].translatedText, QStringLiteral("[de] before"));
    // Still one entry: the translated message takes the place of the old one instead of being
    // added behind it.
    EXPECT_EQ(model->history().size(), 1);
}

TEST_F(ChatTranslationTest, WithoutAnEndpointNothingIsAskedAndNothingWaits)
{
    // Changed after the proxies were registered, so the test depends on the settings being read at
    // the time of the request.
    context->get<TranslatorSettings>().endpoint.clear();
    batch({{QStringLiteral("USER_ANA"), QStringLiteral("one")}, {QStringLiteral("USER_ANA"), QStringLiteral("two")}});
    // The clock is not advanced here, so both messages must be settled without waiting for the
    // translation time-out.
    ASSERT_TRUE(spinUntil([&] { return received().size() == 2; }, &clock));
    EXPECT_EQ(asked(), 0);
    EXPECT_EQ(received()[1].translatedText, ChatProxy::COULD_NOT_TRANSLATE);
}

// Collects the text of log lines so that a test can look for a message the client wrote.
class RecordedLines : public platform::logging::LogTarget {
public:
    void logEvent(const platform::logging::LogEvent& event) override { lines << event.message; }
    QStringList lines;
};

// A translator whose answer runs past the remote calls' bound: the client
// stops reading at the bound, and the message goes on untranslated at once.
TEST_F(ChatTranslationTest, AnAnswerPastTheBoundIsRefusedAndTheMessageGoesOn)
{
    constexpr qint64 bound = 256 * 1024;
    // Has to be lowered before the first request goes out; it then also holds for the short answer
    // at the end of each round, which fits easily.
    context->get<infra::RemoteCallSettings>().maxAnswerBytes = bound;
    const auto logged = std::make_shared<RecordedLines>();
    platform::logging::Log::addTarget(logged);
    // An announced length can be compared with the bound up front, while a chunked answer has to
    // be counted as it arrives. Both ways have to end in the same refusal.
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "length announced");
        notifications.clear();
        batches.clear();
        logged->lines.clear();
        // A translation service whose <string> runs on past the bound.
        vx::test::FloodServer endless(64 * bound, chunked, "<string>", "</string>");
        // The answer would run to 64 times the bound, 16 MiB, so a client that read it to the end
        // would be plainly past the limit.
        context->get<TranslatorSettings>().endpoint = endless.base();
        batch({{QStringLiteral("USER_ANA"), QStringLiteral("long answer")}});
        // Refused as it crosses the bound, long before the translation's time-out.
        ASSERT_TRUE(spinUntil([&] { return received().size() == 1; }, &clock));
        EXPECT_EQ(received()[0].text, QStringLiteral("long answer"));
        EXPECT_EQ(received()[0].translatedText, ChatProxy::COULD_NOT_TRANSLATE);
        EXPECT_FALSE(received()[0].translationLanguage);
        // The server sees the client close the connection, which shows that the rest is really not
        // read rather than read and thrown away.
        ASSERT_TRUE(spinUntil([&] { return endless.hangUps() == 1; }, &clock));
        // The bound appears in the log line as 262144, which is 256 times 1024.
        EXPECT_TRUE(logged->lines.join(u'\n').contains(QStringLiteral("longer than %1 bytes").arg(bound)))
            << logged->lines.join(u'\n').toStdString();
        // Nothing of it is held: the next message is asked for and translated.
        context->get<TranslatorSettings>().endpoint = server.baseUrl();
        // Translating this one proves that the refused answer left neither a pending request nor a
        // blocked queue behind.
        batch({{QStringLiteral("USER_ANA"), QStringLiteral("short")}});
        ASSERT_TRUE(spinUntil([&] { return received().size() == 2; }, &clock));
        EXPECT_EQ(received()[1].translatedText, QStringLiteral("[de] short"));
    }
    // Undoes the registration above, so later tests do not go on writing into this recorder.
    platform::logging::Log::removeTarget(logged);
}

// Checks how the address is put together without sending anything.
TEST(TranslatorAddress, GoesOverTheEndpointsSchemeWithTheTextEncoded)
{
    struct Case {
        QString endpoint;
        QString prefix;
    };
    // A bare host name is given https, while an endpoint with its own scheme keeps it and loses
    // its trailing slash, so that the path does not begin with two.
    for (const auto& c : {Case{QStringLiteral("api.translator.example"), QStringLiteral("https://api.translator.example")},
                          Case{QStringLiteral("http://127.0.0.1:8080/"), QStringLiteral("http://127.0.0.1:8080")}}) {
        // Left unencoded, "&" would start a new parameter and "#" would cut off the rest. The
        // accented letter becomes its two UTF-8 bytes, while brackets and the exclamation mark
        // stay as they are.
        EXPECT_EQ(BingTranslateProxy::requestAddress(TranslatorSettings{c.endpoint, QStringLiteral("ABC")}, QStringLiteral("a b&c#d+é(!)"), QString(), QStringLiteral("de")),
                  c.prefix + QStringLiteral("/V2/Http.svc/Translate?appId=ABC&text=a%20b%26c%23d%2B%C3%A9(!)&from=&to=de"));
    }
}

// A join that cannot finish: refused by the chat server, a failed call on
// the platform before it, or no confirmation at all.
struct JoinFailure {
    // Becomes the name of the test instance, so it has to be unique and made of letters and
    // digits.
    const char* name;
    // Runs before connect(), because the fault has to be in place when the call arrives. It gets
    // both servers, and each case touches the one it concerns.
    std::function<void(ScriptedChatServer&, sampleserver::SampleServer&)> arrange;
    QString lastCall;   // the call after which the chat waits
    bool onChatServer;  // that call goes to the chat server
    qint64 wait;        // virtual time before it gives up (0: at once)
};

class ChatJoinFailureTest : public ChatModelTest, public ::testing::WithParamInterface<JoinFailure> {};

// Wherever the join gets stuck, the chat has to end in one reported failure, either through a
// refusal or through JOIN_TIMEOUT.
TEST_P(ChatJoinFailureTest, EndsInCannotConnectNotConnectingForEver)
{
    const auto& c = GetParam();
    c.arrange(chatServer, server);
    model->connect();
    ASSERT_TRUE(spinUntil([&] {
        // The wait covers the call itself and then a quiet network, so the server's reaction has
        // been delivered before the clock is moved or the result is judged.
        return (c.onChatServer ? int(chatServer.callsNamed(c.lastCall).size()) : callsOf(c.lastCall)) == 1 &&
               platform::remoting::test::networkIdle();
    }, &clock));
    if (c.wait > 0) {
        ASSERT_TRUE(spinUntil([&] { return true; }, &clock));
        // A failed platform call is not reported at once; the chat keeps waiting and gives up when
        // JOIN_TIMEOUT has passed.
        EXPECT_EQ(count(Names::CANNOT_CONNECT + KEY), 0);
        clock.advance(c.wait);
    } else {
        // Time stands still in this branch, so the failure can come only from the refusal itself
        // and not from the time-out.
        ASSERT_TRUE(spinUntil([&] { return count(Names::CANNOT_CONNECT + KEY) == 1; }, &clock));
    }
    // Exactly one report: a refusal followed by a time-out, or a time-out firing twice, would show
    // up as a second.
    EXPECT_EQ(count(Names::CANNOT_CONNECT + KEY), 1);
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CANNOT_CONNECT);
    EXPECT_FALSE(model->isConnected());
    EXPECT_EQ(count(Names::CHAT_CONNECTED + KEY), 0);
}

// The cases follow the join backwards: first the chat server's refusal or silence at initChat,
// then a failing joinChat, then a failing getChatURL, where the chat server is not reached at all.
INSTANTIATE_TEST_SUITE_P(
    Join, ChatJoinFailureTest,
    ::testing::Values(
        JoinFailure{"initChatRefused", [](ScriptedChatServer& chat, auto&) { chat.refuseInit = true; },
                    QStringLiteral("initChat"), true, 0},
        JoinFailure{"initChatUnanswered", [](ScriptedChatServer& chat, auto&) { chat.ignoreInit = true; },
                    QStringLiteral("initChat"), true, ChatProxy::JOIN_TIMEOUT},
        JoinFailure{"joinChatFails",
                    [](auto&, sampleserver::SampleServer& platform) {
                        platform.setFault(CHAT_SERVICE, QStringLiteral("joinChat"), sampleserver::ServerFault{});
                    },
                    QStringLiteral("joinChat"), false, ChatProxy::JOIN_TIMEOUT},
        JoinFailure{"getChatURLFails",
                    [](auto&, sampleserver::SampleServer& platform) {
                        platform.setFault(CHAT_SERVICE, QStringLiteral("getChatURL"), sampleserver::ServerFault{});
                    },
                    QStringLiteral("getChatURL"), false, ChatProxy::JOIN_TIMEOUT}),
    [](const ::testing::TestParamInfo<JoinFailure>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::common::chat::test
