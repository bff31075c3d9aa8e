/*
 * Runs one lounge conversation end to end, from connection and join to a message in each
 * direction, against a scripted server. The fixture first points local storage at a temporary
 * directory, starts the chat server and saves its port, then registers the session and service
 * proxies that the chat relies on. The test adds the chat proxy itself and waits on a virtual
 * clock until each asynchronous step shows in that proxy's state.
 */
#include "brenmoor/chat/ChatProducerNotificationNames.h"
#include "common/chat/model/BingTranslateProxy.h"
#include "common/chat/model/ChatProxy.h"
#include "common/chat/model/ChatServerTestSupport.h"
#include "common/chat/model/ChatsConnectionProxy.h"
#include "common/infra/model/proxies/DefaultPortsAndProtocolsProxy.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/store/LocalStore.h"
#include "proxy/flashproxy/features/chat/impl/ChatServiceProxy.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/services/StubTestSupport.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QTemporaryDir>

namespace vx::common::chat::test {
namespace {

using vx::test::spinUntil;

const QString LOUNGE_CHAT = QStringLiteral("CHAT_LOUNGE_SOCIAL");

// The sample event's lounge chat on the scripted chat server: the address
// comes from the sample's getChatURL, the port from the row saved in
// "rtmpprop", as a network that allows only that port would have it.
class ChatSampleEventTest : public flashproxy::test::StubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the setup would carry on with a half-built fixture.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(storage.isValid());
        // Must come before the LocalStore below is created, so that the saved row lands in the
        // temporary directory.
        platform::runtime::LocalStore::setStorageDirectory(storage.path());
        // Listening comes first because the saved row needs the port; a result of 0 counts as
        // failure.
        ASSERT_NE(chatServer.listen(), 0);
        QString error;
        ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << error.toStdString();
        platform::runtime::LocalStore saved(infra::DefaultPortsAndProtocolsProxy::STORE_NAME);
        saved.setValue(infra::DefaultPortsAndProtocolsProxy::DEFAULT_PORT_KEY, QString::number(chatServer.port()));
        saved.setValue(infra::DefaultPortsAndProtocolsProxy::DEFAULT_PROTOCOL_KEY, QStringLiteral("rtmp://"));
        ASSERT_TRUE(saved.flush());
        infra::SessionRecord session;
        session.insert(QStringLiteral("rpcURL"), server.amfUrl());
        session.insert(QStringLiteral("pollingURL"), server.pollingUrl());
        session.insert(QStringLiteral("userPK"), server.eventKeys().value("userPK", "USR_SAMPLE_1"));
        session.insert(QStringLiteral("sessionSuffix"), 11.0);
        session.insert(QStringLiteral("eventId"), 5.0);
        facade->registerProxy(std::make_shared<infra::FlashVarsProxy>(session));
        facade->registerProxy(std::make_shared<flashproxy::chat::ChatServiceProxy>());
        facade->registerProxy(std::make_shared<flashproxy::user::UserServiceProxy>());
        facade->registerProxy(std::make_shared<infra::DefaultPortsAndProtocolsProxy>());
        facade->registerProxy(std::make_shared<ChatsConnectionProxy>());
    }
    void TearDown() override
    {
        // The base class is torn down while the temporary storage is still set; the directory
        // itself goes later, when the members are destroyed.
        StubTest::TearDown();
        platform::runtime::LocalStore::setStorageDirectory({});
    }

    // Declared first and therefore destroyed last, after the chat server and the clock.
    QTemporaryDir storage;
    vx::test::ScopedVirtualClock clock;
    ScriptedChatServer chatServer;
};

TEST_F(ChatSampleEventTest, TheLoungeChatJoinsAndTalksOnTheSavedRow)
{
    // Leo is in the room before the user connects, so he can speak later without a join step in
    // between.
    chatServer.joinAsParticipant(LOUNGE_CHAT, {-1, QStringLiteral("USR_CHAT_LEO"), QStringLiteral("9103"),
                                               QStringLiteral("Leo Lounger"), QStringLiteral("Leo")});
    auto chat = std::make_shared<ChatProxy>(ChatEntityPK(LOUNGE_CHAT, server.eventKeys().value("userPK")));
    facade->registerProxy(chat);
    facade->registerProxy(std::make_shared<BingTranslateProxy>(LOUNGE_CHAT));
    chat->connect();
    ASSERT_TRUE(spinUntil([&] { return chat->isConnected(); }, &clock));
    // The sample's address has the port placeholder; the saved row fills it.
    EXPECT_EQ(chat->chatConnection()->chatUrl(), QStringLiteral("127.0.0.1:port/lounge"));
    EXPECT_EQ(chat->chatConnection()->activeConnection()->uri(),
              QStringLiteral("rtmp://127.0.0.1:%1/lounge").arg(chatServer.port()));
    const auto init = chatServer.callsNamed(QStringLiteral("initChat"));
    // Guards the init[0] access below and also fails if the chat was initialised more than once.
    ASSERT_EQ(init.size(), 1);
    // A missing fourth argument gives an empty string, which the next check catches.
    const QString myName = init[0].args.value(3).toString(); // the sample user's display name
    EXPECT_FALSE(myName.isEmpty());

    ASSERT_TRUE(chat->sendMessage(QStringLiteral("Hello lounge")));
    // Waiting for the user's own message before Leo answers fixes the order, so index 0 is the
    // user's and index 1 is Leo's.
    ASSERT_TRUE(spinUntil([&] { return chat->history().size() == 1; }, &clock));
    chatServer.say(LOUNGE_CHAT, QStringLiteral("USR_CHAT_LEO"), QStringLiteral("Hello back"));
    ASSERT_TRUE(spinUntil([&] { return chat->history().size() == 2; }, &clock));
    // Each message carries its own sender: the user's own and the participant's answer.
    EXPECT_EQ(chat->history()[0].text, QStringLiteral("Hello lounge"));
    // Compared with the name sent in initChat, so the test doesn't depend on the sample user's
    // actual name.
    EXPECT_EQ(chat->history()[0].userDisplayName, myName);
    EXPECT_EQ(chat->history()[1].userPK, QStringLiteral("USR_CHAT_LEO"));
    EXPECT_EQ(chat->history()[1].userDisplayName, QStringLiteral("Leo Lounger"));
}

} // namespace
} // namespace vx::common::chat::test
