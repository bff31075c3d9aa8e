#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/model/BingTranslateProxy.h"
#include "common/chat/model/ChatProxy.h"
#include "common/chat/model/ChatServerTestSupport.h"
#include "common/chat/model/ChatsConnectionProxy.h"
#include "common/chat/model/TranslatorSettings.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/proxies/DefaultPortsAndProtocolsProxy.h"
#include "OutsideServices.h"
#include "platform/runtime/LocalStore.h"
#include "proxy/flashproxy/features/chat/impl/ChatServiceProxy.h"
#include "proxy/flashproxy/features/chat/pub/ChatRecords.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/services/StubTestSupport.h"

#include <QTemporaryDir>

namespace vx::common::chat::test {
namespace {

namespace amf = platform::amf;
using brenmoor::chat::ChatProducerNotificationNames;
using brenmoor::chat::NewMessagesAddedPayload;
using infra::InfraModelProxiesNames;
using platform::mvc::Notification;
using Names = ChatProducerNotificationNames;

const QString CHAT_SERVICE = QStringLiteral("ChatServiceInterface");
const QString USER_SERVICE = QStringLiteral("UserServiceInterface");
const QString ME = QStringLiteral("USER_ME");
const QString KEY = QStringLiteral("CHAT_LOUNGE_SOCIAL");
const TranslationLanguage GERMAN{QStringLiteral("German"), QStringLiteral("de")};

class ChatModelTest : public flashproxy::test::StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(storage.isValid());
        platform::runtime::LocalStore::setStorageDirectory(storage.path());
        ASSERT_NE(chatServer.listen(), 0);
        infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        session.insert(QStringLiteral("pollingInterval"), 1000.0);
        session.insert(QStringLiteral("userPK"), ME);
        session.insert(QStringLiteral("sessionSuffix"), 7.0);
        session.insert(QStringLiteral("eventId"), 42.0);
        session.insert(QStringLiteral("isSecureUrl"), QStringLiteral("true"));
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        facade->registerProxy(std::make_shared<flashproxy::chat::ChatServiceProxy>());
        facade->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
        facade->registerProxy(std::make_shared<infra::DefaultPortsAndProtocolsProxy>());
        facade->registerProxy(std::make_shared<ChatsConnectionProxy>());

        // The chat server's address names its port: every plain row reaches it.
        setAddress(KEY, chatServer.address(QStringLiteral("lounge")));
        auto chat = std::make_shared<flashproxy::chat::ChatFDTO>();
        chat->chatPk = KEY;
        chat->chatEncryption = QStringLiteral("md5-of-the-chat");
        server.setAnswer(CHAT_SERVICE, QStringLiteral("joinChat"), amf::Value(chat));
        auto me = std::make_shared<flashproxy::user::UserInfoFDTO>();
        me->displayName = std::make_shared<flashproxy::user::DisplayNameFDTO>();
        me->displayName->name = QStringLiteral("Mia Sample");
        me->firstName = QStringLiteral("Mia");
        me->avatarUrl = QStringLiteral("/avatars/mia.png");
        server.setAnswer(USER_SERVICE, QStringLiteral("getMyUserInfo"), amf::Value(me));

        TranslatorSettings::current() = TranslatorSettings{server.baseUrl(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567")};
        server.outsideServices().setTranslatorAppId(TranslatorSettings::current().appId);

        model = open(KEY);
        observe({Names::CHAT_CONNECTED + KEY, Names::CHAT_RETRY_CONNECTION + KEY, Names::CANNOT_CONNECT + KEY,
                 Names::CHAT_MESSAGES_RECEIVED + KEY, Names::NEW_MESSAGES_ADDED, Names::CHAT_TYPING_STATUS_RECEIVED + KEY,
                 Names::CHAT_FDTO_UPDATED + KEY, Names::CHAT_CLEARED + KEY, Names::CHAT_CLOSED + KEY});
    }

    void TearDown() override
    {
        StubTest::TearDown();
        platform::runtime::LocalStore::setStorageDirectory({});
        TranslatorSettings::current() = TranslatorSettings::fromEnvironment();
    }

    void setAddress(const QString& key, const QString& address)
    {
        addresses.insert(key, address);
        server.setHandler(CHAT_SERVICE, QStringLiteral("getChatURL"), [this](const QList<amf::Value>& args) {
            return sampleserver::Answer(amf::Value(addresses.value(args.value(0).toString())));
        });
    }

    std::shared_ptr<ChatProxy> open(const QString& key)
    {
        auto chat = std::make_shared<ChatProxy>(ChatEntityPK(key, ME));
        facade->registerProxy(chat);
        facade->registerProxy(std::make_shared<BingTranslateProxy>(key));
        return chat;
    }

    bool pump(const std::function<bool()>& done) { return vx::test::spinUntil(done, &clock); }

    bool connectAndWait(const std::shared_ptr<ChatProxy>& chat)
    {
        chat->connect();
        return pump([&] { return chat->isConnected(); });
    }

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
        for (const auto& note : notifications)
            if (note.getName() == Names::CHAT_MESSAGES_RECEIVED + KEY)
                all += std::any_cast<QList<ChatMessage>>(note.getBody());
        return all;
    }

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

    QTemporaryDir storage;
    platform::runtime::VirtualClock clock;
    platform::runtime::ScopedScheduler scoped{clock};
    ScriptedChatServer chatServer;
    QHash<QString, QString> addresses;
    std::shared_ptr<ChatProxy> model;
};

QStringList operationsOf(const sampleserver::SampleServer& server, const QStringList& wanted)
{
    QStringList out;
    for (const auto& m : server.messages())
        if (wanted.contains(m.operation))
            out << m.operation;
    return out;
}

TEST_F(ChatModelTest, JoinsOnThePlatformThenOnTheChatServerWithOneInitChat)
{
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::NEVER_CONNECTED);
    ASSERT_TRUE(connectAndWait(model));
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CONNECTED);
    EXPECT_EQ(operationsOf(server, {"getChatURL", "joinChat", "getMyUserInfo"}),
              (QStringList{"getChatURL", "joinChat", "getMyUserInfo"}));
    const auto inits = chatServer.callsNamed(QStringLiteral("initChat"));
    ASSERT_EQ(inits.size(), 1);
    const QList<amf::Value> expected{KEY,  ME,   QStringLiteral("7"), QStringLiteral("Mia Sample"), QStringLiteral("Mia"),
                                     QStringLiteral("/avatars/mia.png"), true, QStringLiteral("md5-of-the-chat"),
                                     QStringLiteral("42")};
    ASSERT_EQ(inits[0].args.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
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

TEST_F(ChatModelTest, MessagesGoToTheRoomAndComeBackFromIt)
{
    chatServer.joinAsParticipant(KEY, {-1, QStringLiteral("USER_ANA"), QStringLiteral("3"), QStringLiteral("Ana Other"),
                                       QStringLiteral("Ana")});
    ASSERT_TRUE(connectAndWait(model));
    EXPECT_TRUE(model->sendMessage(QStringLiteral("<p>Hello &amp; welcome</p>")));
    ASSERT_TRUE(pump([&] { return received().size() == 1; }));
    chatServer.say(KEY, QStringLiteral("USER_ANA"), QStringLiteral("Hi Mia"));
    ASSERT_TRUE(pump([&] { return received().size() == 2; }));
    const auto messages = received();
    EXPECT_EQ(messages[0].userPK, ME);
    EXPECT_EQ(messages[0].userDisplayName, QStringLiteral("Mia Sample"));
    EXPECT_EQ(messages[0].text, QStringLiteral("<p>Hello &amp; welcome</p>"));
    EXPECT_EQ(messages[1].userPK, QStringLiteral("USER_ANA"));
    EXPECT_EQ(messages[1].text, QStringLiteral("Hi Mia"));
    EXPECT_FALSE(std::isnan(messages[1].time));
    EXPECT_EQ(texts(model->history()), texts(messages));
    const auto sent = chatServer.callsNamed(QStringLiteral("msgFromClient"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].args.value(0).toString(), KEY);
    // Every batch is counted under the plain name too, with the chat's key in its body.
    int counted = 0;
    for (const auto& note : notifications)
        if (note.getName() == Names::NEW_MESSAGES_ADDED) {
            const auto payload = std::any_cast<NewMessagesAddedPayload>(note.getBody());
            EXPECT_EQ(payload.chatPK, KEY);
            counted += payload.messagesCount;
        }
    EXPECT_EQ(counted, 2);
}

TEST_F(ChatModelTest, TextIsNotSentWhileTheChatIsNotConnected)
{
    EXPECT_FALSE(model->sendMessage(QStringLiteral("too early")));
    chatServer.silent = true;
    model->connect();
    ASSERT_TRUE(pump([&] { return chatServer.connectionCount() == 1; }));
    EXPECT_FALSE(model->isConnected());
    EXPECT_FALSE(model->sendMessage(QStringLiteral("still too early")));
    EXPECT_TRUE(chatServer.callsNamed(QStringLiteral("msgFromClient")).isEmpty());
}

TEST_F(ChatModelTest, TypingIsToldOncePerSpellAndOthersTypingIsListed)
{
    chatServer.joinAsParticipant(KEY, {-1, QStringLiteral("USER_ANA"), QStringLiteral("3"), QStringLiteral("Ana Other"),
                                       QStringLiteral("Ana")});
    ASSERT_TRUE(connectAndWait(model));
    model->startTyping();
    clock.advance(4'000);
    model->startTyping();
    clock.advance(9'999);
    ASSERT_TRUE(pump([&] { return chatServer.callsNamed(QStringLiteral("startTyping")).size() == 1; }));
    EXPECT_TRUE(chatServer.callsNamed(QStringLiteral("stopTyping")).isEmpty());
    clock.advance(1);
    ASSERT_TRUE(pump([&] { return chatServer.callsNamed(QStringLiteral("stopTyping")).size() == 1; }));
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("startTyping")).size(), 1);

    // Others: the key read from "userPk", or from "userPK" where the server spells it so.
    for (const QString& spelling : {QStringLiteral("userPk"), QStringLiteral("userPK")}) {
        SCOPED_TRACE(spelling.toStdString());
        notifications.clear();
        chatServer.typerKeyName = spelling;
        chatServer.typing(KEY, QStringLiteral("USER_ANA"), true);
        ASSERT_TRUE(pump([&] { return count(Names::CHAT_TYPING_STATUS_RECEIVED + KEY) == 1; }));
        auto statuses = std::any_cast<QList<ChatTypingStatus>>(notifications.last().getBody());
        ASSERT_EQ(statuses.size(), 1);
        EXPECT_EQ(statuses[0].userPK, QStringLiteral("USER_ANA"));
        EXPECT_EQ(statuses[0].displayName, QStringLiteral("Ana Other"));
        EXPECT_EQ(statuses[0].firstName, QStringLiteral("Ana"));
        chatServer.typing(KEY, QStringLiteral("USER_ANA"), false);
        ASSERT_TRUE(pump([&] { return count(Names::CHAT_TYPING_STATUS_RECEIVED + KEY) == 2; }));
        statuses = std::any_cast<QList<ChatTypingStatus>>(notifications.last().getBody());
        EXPECT_TRUE(statuses.isEmpty());
    }
}

TEST_F(ChatModelTest, OwnTypingReportsStayOutOfTheList)
{
    ASSERT_TRUE(connectAndWait(model));
    auto& peer = *chatServer.rtmp().peer();
    const auto entry = [](const QString& user, const QString& suffix) {
        return platform::rtmp::object({{QStringLiteral("userPk"), user}, {QStringLiteral("sessionSuffix"), suffix},
                                       {QStringLiteral("displayName"), user}});
    };
    peer.call(QStringLiteral("addTypingStatus"), 0, {KEY, entry(ME, QStringLiteral("7"))});
    peer.call(QStringLiteral("addTypingStatus"), 0, {KEY, entry(QStringLiteral("USER_ANA"), QStringLiteral("3"))});
    peer.call(QStringLiteral("addTypingStatus"), 0, {KEY, entry(QStringLiteral("USER_ANA"), QStringLiteral("3"))});
    // Another session of the same user matches no entry.
    peer.call(QStringLiteral("removeTypingStatus"), 0, {KEY, entry(QStringLiteral("USER_ANA"), QStringLiteral("4"))});
    peer.call(QStringLiteral("removeTypingStatus"), 0, {KEY, entry(QStringLiteral("USER_ANA"), QStringLiteral("3"))});
    ASSERT_TRUE(pump([&] { return count(Names::CHAT_TYPING_STATUS_RECEIVED + KEY) == 5; }));
    QList<int> sizes;
    for (const auto& note : notifications)
        if (note.getName() == Names::CHAT_TYPING_STATUS_RECEIVED + KEY)
            sizes << int(std::any_cast<QList<ChatTypingStatus>>(note.getBody()).size());
    EXPECT_EQ(sizes, (QList<int>{0, 1, 2, 2, 1}));
}

TEST_F(ChatModelTest, ADropIsRetriedOnceThenTheChatCannotConnectUntilAskedAgain)
{
    ASSERT_TRUE(connectAndWait(model));
    chatServer.dropAll();
    ASSERT_TRUE(pump([&] { return count(Names::CHAT_RETRY_CONNECTION + KEY) == 1; }));
    EXPECT_FALSE(model->isConnected());
    EXPECT_FALSE(model->sendMessage(QStringLiteral("lost in the gap")));
    ASSERT_TRUE(pump([&] { return count(Names::CHAT_CONNECTED + KEY) == 2; }));
    EXPECT_TRUE(model->isConnected());
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 2);

    chatServer.dropAll();
    ASSERT_TRUE(pump([&] { return count(Names::CANNOT_CONNECT + KEY) == 1; }));
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CANNOT_CONNECT);
    EXPECT_EQ(count(Names::CHAT_RETRY_CONNECTION + KEY), 1);
    EXPECT_FALSE(model->isConnected());

    // The reconnect button.
    model->connect();
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CONNECTING);
    ASSERT_TRUE(pump([&] { return count(Names::CHAT_CONNECTED + KEY) == 3; }));
    EXPECT_EQ(chatServer.callsNamed(QStringLiteral("initChat")).size(), 3);
    EXPECT_TRUE(chatServer.callsNamed(QStringLiteral("msgFromClient")).isEmpty());
}

// A join that cannot finish: refused by the chat server, a failed call on
// the platform before it, or no confirmation at all.
struct JoinFailure {
    const char* name;
    std::function<void(ScriptedChatServer&, sampleserver::SampleServer&)> arrange;
    QString lastCall;   // the call after which the chat waits
    bool onChatServer;  // that call goes to the chat server
    qint64 wait;        // virtual time before it gives up (0: at once)
};

class ChatJoinFailureTest : public ChatModelTest, public ::testing::WithParamInterface<JoinFailure> {};

TEST_P(ChatJoinFailureTest, EndsInCannotConnectNotConnectingForEver)
{
    const auto& c = GetParam();
    c.arrange(chatServer, server);
    model->connect();
    ASSERT_TRUE(pump([&] {
        return (c.onChatServer ? int(chatServer.callsNamed(c.lastCall).size()) : callsOf(c.lastCall)) == 1 &&
               platform::remoting::test::networkIdle();
    }));
    if (c.wait > 0) {
        ASSERT_TRUE(pump([&] { return true; }));
        EXPECT_EQ(count(Names::CANNOT_CONNECT + KEY), 0);
        clock.advance(c.wait);
    } else {
        ASSERT_TRUE(pump([&] { return count(Names::CANNOT_CONNECT + KEY) == 1; }));
    }
    EXPECT_EQ(count(Names::CANNOT_CONNECT + KEY), 1);
    EXPECT_EQ(model->chatStatus(), ChatStatusConstants::CANNOT_CONNECT);
    EXPECT_FALSE(model->isConnected());
    EXPECT_EQ(count(Names::CHAT_CONNECTED + KEY), 0);
}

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
