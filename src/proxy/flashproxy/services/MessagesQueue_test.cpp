// The pushed-message queue end to end: subscription and polls against the sample server, messages
// handed to the stub of their destination, the silence watchdog on a virtual clock.
#include "StubTestSupport.h"

#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/QueueMessageEvent.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "common/infra/model/proxies/MessagesQueueProxy.h"
#include "proxy/flashproxy/features/questions/impl/QuestionsServiceProxy.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsRecords.h"
#include "proxy/flashproxy/features/questions/pub/QuestionsServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/user/impl/UserServiceProxy.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/features/user/pub/UserServiceInterfaceConstants.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"
#include "platform/amf/Amf3Reader.h"

#include <QtCore/QEventLoop>

namespace vx::flashproxy::test {
namespace {

using infra::InfraModelNotificationNames;
using infra::MessagesQueueProxy;
using sampleserver::ServerFault;
using user::UserServiceInterfaceConstants;

const QString QUEUE = QStringLiteral("queue-1");
const QString USER = QStringLiteral("UserServiceInterface");

amf::Value message(const QString& type, const QString& id, double eventId, const QString& feature = USER)
{
    auto m = std::make_shared<ServerMessage>();
    m->featureType = feature;
    m->messageType = type;
    m->messageId = id;
    m->eventId = eventId;
    return amf::Value(m);
}

class MessagesQueueTest : public ClockedStubTest {
protected:
    void SetUp() override
    {
        StubTest::SetUp();
        if (HasFatalFailure())
            return;
        registerQueueSession(*facade, server);
        queue = std::make_shared<MessagesQueueProxy>(QUEUE);
        facade->registerProxy(queue);
        // Built after the queue: it hears the messages of its destination.
        facade->registerProxy(std::make_shared<user::UserServiceProxy>());
        observe({UserServiceInterfaceConstants::UserLocaleChangedNotification,
                 UserServiceInterfaceConstants::UserOnlineStatusChangedNotification,
                 UserServiceInterfaceConstants::UserCvInfoChangedNotification,
                 UserServiceInterfaceConstants::PingNotification, InfraModelNotificationNames::QUEUE_CONNECTION_LOST,
                 InfraModelNotificationNames::QUEUE_DOES_NOT_PING});
    }

    void TearDown() override
    {
        queue.reset();
        StubTest::TearDown();
        clock.runPending();
    }

    // Runs the event loop until the condition holds; whenever no request is on
    // its way, the virtual clock moves on a small step.

    void subscribe()
    {
        queue->switchOn();
        ASSERT_TRUE(pump([&] { return server.subscriptionCount(QUEUE) == 1; }));
    }

    int count(const QString& name) const { return int(notificationNames().count(name)); }

    // Closes the queue and waits until the server has dropped the subscription, so that the
    // closing command cannot overtake a new subscription.
    void disconnectQueue()
    {
        queue->disconnect();
        ASSERT_TRUE(pump([&] { return server.subscriptionCount(QUEUE) == 0; }));
    }

    std::shared_ptr<MessagesQueueProxy> queue;
};

// Messages reach the stub of their destination in order, which sends its constants' notification with
// the whole message; a repeated id is dropped, a gap logged, "Ping" kept, an unknown type dropped.
TEST_F(MessagesQueueTest, DeliversPushedMessagesToTheStubOfTheirDestination)
{
    subscribe();
    QList<std::shared_ptr<ServerMessage>> online;
    hear(UserServiceInterfaceConstants::UserOnlineStatusChangedNotification, online);
    // A second listener of the destination, registered after the stub: it hears each message after it.
    auto owner = std::make_shared<int>(0);
    QStringList heard;
    queue->registerToData(USER, owner, [&](const infra::QueueMessageEvent& e) {
        heard << e.message()->messageId + u'/' + QString::number(notifications.size());
    });
    queue->registerToData(USER, owner, [&](const infra::QueueMessageEvent&) { heard << QStringLiteral("twice"); });

    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("m1"), 0));
    server.push(QUEUE, message(QStringLiteral("UserOnlineStatusChanged"), QStringLiteral("m2"), 1));
    server.push(QUEUE, message(QStringLiteral("Ping"), QStringLiteral("m3"), 2));
    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("m1"), 3)); // a repeat
    server.push(QUEUE, message(QStringLiteral("UserCvInfoChanged"), QStringLiteral("m4"), 7));
    server.push(QUEUE, message(QStringLiteral("NoSuchType"), QStringLiteral("m5"), 8));
    ASSERT_TRUE(pump([&] { return heard.size() == 4; }));

    EXPECT_EQ(heard, (QStringList{QStringLiteral("m1/1"), QStringLiteral("m2/2"), QStringLiteral("m4/3"),
                                  QStringLiteral("m5/3")}));
    EXPECT_EQ(notificationNames(), (QStringList{UserServiceInterfaceConstants::UserLocaleChangedNotification,
                                                UserServiceInterfaceConstants::UserOnlineStatusChangedNotification,
                                                UserServiceInterfaceConstants::UserCvInfoChangedNotification}));
    ASSERT_EQ(online.size(), 1);
    const auto body = online[0];
    EXPECT_EQ(body->messageId, QStringLiteral("m2"));
    EXPECT_EQ(body->featureType, USER);
    EXPECT_EQ(logs->count(logging::LogLevel::Debug, QStringLiteral("redundant message m1 ignored")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Debug, QStringLiteral("Got ping message")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("queue messages lost, previous message index: 2,")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("queue messages lost")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Info, QStringLiteral("queue replaced")), 0);
}

// A pushed message of a hundred bytes that names one list twice at every
// level (a tree of 2^26 leaves) is logged for its skipped index at the cost
// of its bytes: the shared list is written once, the line stays short.
TEST_F(MessagesQueueTest, ASharedListInAPushedMessageIsLoggedOnce)
{
    const int levels = 26;
    QByteArray head;
    QByteArray tail;
    for (int k = 0; k < levels; ++k) {
        head += QByteArray("\x09\x05\x01", 3);
        tail.prepend(QByteArray(1, '\x09') + char((k + 1) << 1));
    }
    subscribe();
    auto m = message(QStringLiteral("UserCvInfoChanged"), QStringLiteral("dag"), 5).record();
    std::static_pointer_cast<ServerMessage>(m)->flashDTO = amf::decodeAmf3(head + QByteArray("\x09\x01\x01", 3) + tail);
    server.push(QUEUE, amf::Value(m));
    ASSERT_TRUE(pump([&] { return logs->count(logging::LogLevel::Error, QStringLiteral("queue messages lost")) == 1; }));
    for (const auto& e : logs->events) {
        if (!e.message.contains(QStringLiteral("queue messages lost")))
            continue;
        EXPECT_LT(e.message.size(), 4096);
        EXPECT_TRUE(e.message.contains(QStringLiteral("[[[[")));
        EXPECT_TRUE(e.message.contains(QStringLiteral(",<same>]")));
    }
}

// An AnswerQuestion or Post whose question holds no answer is dropped with a warning, since its
// consumers append the last answer; with an answer it reaches its notification.
TEST_F(MessagesQueueTest, QuestionUpdateWithoutAnAnswerIsDropped)
{
    using questions::QuestionsServiceInterfaceConstants;
    const QString QNA = QStringLiteral("QuestionsServiceInterface");
    facade->registerProxy(std::make_shared<questions::QuestionsServiceProxy>());
    observe({QuestionsServiceInterfaceConstants::AnswerQuestionNotification,
             QuestionsServiceInterfaceConstants::PostNotification});
    QList<std::shared_ptr<ServerMessage>> answers;
    hear(QuestionsServiceInterfaceConstants::AnswerQuestionNotification, answers);
    subscribe();
    const auto update = [&](const QString& type, const QString& id, double eventId, int answers, bool question) {
        auto u = std::make_shared<questions::QuestionUpdateFDTO>();
        if (question) {
            u->updatedQuestion = std::make_shared<questions::QuestionFDTO>();
            for (int i = 0; i < answers; ++i)
                u->updatedQuestion->answers.append(std::make_shared<questions::QuestionAnswerFDTO>());
        }
        auto m = message(type, id, eventId, QNA);
        std::dynamic_pointer_cast<ServerMessage>(m.record())->flashDTO = amf::Value(u);
        return m;
    };
    server.push(QUEUE, update(QStringLiteral("Post"), QStringLiteral("q1"), 0, 0, true));
    server.push(QUEUE, update(QStringLiteral("AnswerQuestion"), QStringLiteral("q2"), 1, 0, false));
    server.push(QUEUE, update(QStringLiteral("AnswerQuestion"), QStringLiteral("q3"), 2, 2, true));
    server.push(QUEUE, update(QStringLiteral("Post"), QStringLiteral("q4"), 3, 1, true));
    ASSERT_TRUE(pump([&] { return notifications.size() == 2; }));

    EXPECT_EQ(notificationNames(), (QStringList{QuestionsServiceInterfaceConstants::AnswerQuestionNotification,
                                                QuestionsServiceInterfaceConstants::PostNotification}));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0]->messageId, QStringLiteral("q3"));
    EXPECT_EQ(logs->count(logging::LogLevel::Warn, QStringLiteral("Post dropped: its updatedQuestion.answers holds nothing")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Warn, QStringLiteral("AnswerQuestion dropped")), 1);
}

// A listener whose owner is gone is not called; a listener that throws is logged and the next
// message is handled normally.
TEST_F(MessagesQueueTest, ListenersDoNotKeepOwnersAliveAndFailuresStayInside)
{
    subscribe();
    const QString visit = QStringLiteral("VisitServiceInterface");
    int goneCalls = 0;
    auto gone = std::make_shared<int>(0);
    queue->registerToData(visit, gone, [&](const infra::QueueMessageEvent&) { ++goneCalls; });
    gone.reset();
    auto owner = std::make_shared<int>(0);
    QStringList heard;
    queue->registerToData(visit, owner, [&](const infra::QueueMessageEvent& e) {
        heard << e.message()->messageId;
        if (e.message()->messageId == QLatin1String("v1"))
            throw std::runtime_error("listener failed on purpose");
    });

    server.push(QUEUE, message(QStringLiteral("X"), QStringLiteral("v1"), 0, visit));
    server.push(QUEUE, message(QStringLiteral("X"), QStringLiteral("v2"), 1, visit));
    ASSERT_TRUE(pump([&] { return heard.size() == 2; }));
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("listener failed on purpose \nstack: ")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("queue messages lost")), 0);

    // Unregistered, it hears nothing; a destination without listeners just drops its messages.
    queue->unregisterFromData(visit, owner.get());
    server.push(QUEUE, message(QStringLiteral("X"), QStringLiteral("v3"), 2, visit));
    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("u1"), 3));
    ASSERT_TRUE(pump([&] { return notifications.size() == 1; }));
    EXPECT_EQ(heard.size(), 2);
}

// 130 s without an accepted message: QUEUE_CONNECTION_LOST; then, with no channel connect since,
// QUEUE_DOES_NOT_PING 130 s after the latest accepted message.
TEST_F(MessagesQueueTest, SilenceWatchdogFiresTwiceOnTheVirtualClock)
{
    subscribe();
    clock.advance(200000);
    EXPECT_TRUE(notifications.isEmpty()) << "no silence is watched before the first message";

    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("a"), 0));
    ASSERT_TRUE(pump([&] { return notifications.size() == 1; }));
    notifications.clear();
    const double accepted = queue->lastPollingTime();
    clock.advance(qint64(accepted) + MessagesQueueProxy::PINGING_INTERVAL - clock.currentTimeMs() - 1);
    EXPECT_TRUE(notifications.isEmpty());
    clock.advance(1);
    EXPECT_EQ(notificationNames(), QStringList{InfraModelNotificationNames::QUEUE_CONNECTION_LOST});
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("pingMe() timed out - trying to reconnect")), 1);

    // A message a minute later postpones the second firing to 130 s after it.
    notifications.clear();
    clock.advance(60000);
    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("b"), 1));
    ASSERT_TRUE(pump([&] { return notifications.size() == 1; }));
    notifications.clear();
    const double later = queue->lastPollingTime();
    clock.advance(qint64(later) + MessagesQueueProxy::PINGING_INTERVAL - clock.currentTimeMs() - 1);
    EXPECT_TRUE(notifications.isEmpty());
    clock.advance(1);
    EXPECT_EQ(notificationNames(), QStringList{InfraModelNotificationNames::QUEUE_DOES_NOT_PING});
    // Not restarted after the second firing.
    notifications.clear();
    clock.advance(300000);
    EXPECT_TRUE(notifications.isEmpty());
}

// The sample server pings its queues as the platform's server does: through
// ten quiet minutes the queue takes every ping and its silence watchdog,
// which a walk over the client used to trip, never fires.
TEST_F(MessagesQueueTest, TheSampleServersPingKeepsTheWatchdogQuiet)
{
    QString error;
    ASSERT_TRUE(server.loadEvent(QStringLiteral(VX_SAMPLES_DIR "/event"), &error)) << qPrintable(error);
    server.setQueuePing(QString::fromLatin1(sampleserver::SampleServer::QUEUE_PING_PUSH),
                        sampleserver::SampleServer::QUEUE_PING_INTERVAL_MS);
    subscribe();
    for (int minute = 1; minute <= 10; ++minute) {
        clock.advance(sampleserver::SampleServer::QUEUE_PING_INTERVAL_MS);
        ASSERT_TRUE(pump([&] { return logs->count(logging::LogLevel::Debug, QStringLiteral("Got ping message")) == minute; }))
            << minute;
    }
    EXPECT_EQ(count(InfraModelNotificationNames::QUEUE_CONNECTION_LOST), 0);
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("pingMe() timed out - trying to reconnect")), 0);

    // Without the pings the same quiet trips it.
    server.setQueuePing({}, 0);
    clock.advance(MessagesQueueProxy::PINGING_INTERVAL);
    EXPECT_EQ(count(InfraModelNotificationNames::QUEUE_CONNECTION_LOST), 1);
}

// After a first firing, a reconnection whose channel connects makes the next firing a first one again.
TEST_F(MessagesQueueTest, ChannelConnectResetsTheWatchdogsSecondStage)
{
    subscribe();
    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("a"), 0));
    ASSERT_TRUE(pump([&] { return notifications.size() == 1; }));
    clock.advance(MessagesQueueProxy::PINGING_INTERVAL);
    ASSERT_EQ(count(InfraModelNotificationNames::QUEUE_CONNECTION_LOST), 1);

    disconnectQueue();
    queue->connect(QUEUE);
    subscribe();
    notifications.clear();
    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("b"), 1));
    ASSERT_TRUE(pump([&] { return notifications.size() == 1; }));
    clock.advance(MessagesQueueProxy::PINGING_INTERVAL);
    EXPECT_EQ(count(InfraModelNotificationNames::QUEUE_CONNECTION_LOST), 1);
    EXPECT_EQ(count(InfraModelNotificationNames::QUEUE_DOES_NOT_PING), 0);
}

// A server fault on subscribing means a lost connection; another fault lets the consumer retry,
// and when its 24 attempts are spent, QUEUE_CONNECTION_LOST too.
TEST_F(MessagesQueueTest, ConsumerFaultsByCode)
{
    server.setSubscribeFault(QUEUE, ServerFault{QStringLiteral("Server.Processing"), QStringLiteral("no"), QString(),
                                                amf::Value(), amf::Value()});
    queue->switchOn();
    ASSERT_TRUE(pump([&] { return count(InfraModelNotificationNames::QUEUE_CONNECTION_LOST) >= 1; }));
    EXPECT_GE(logs->count(logging::LogLevel::Error, QStringLiteral("consumer got server fault:\n")), 1);
    EXPECT_GE(logs->count(logging::LogLevel::Info, QStringLiteral("notifyConnectionLost -> DISCONNECT_TO_SERVER")), 1);
    // The first connection's careful lines are debug lines; once it has happened they are info lines.
    EXPECT_EQ(logs->count(logging::LogLevel::Debug, QStringLiteral("Connecting to server")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Info, QStringLiteral("Connecting to server")), 0);

    queue->disconnect();
    notifications.clear();
    server.setSubscribeFault(QUEUE, ServerFault{QStringLiteral("Server.Busy"), QStringLiteral("later"), QString(),
                                                amf::Value(), amf::Value()});
    queue->connect(QUEUE);
    EXPECT_EQ(logs->count(logging::LogLevel::Info, QStringLiteral("Connecting to server")), 1);
    queue->switchOn();
    ASSERT_TRUE(pump([&] { return count(InfraModelNotificationNames::QUEUE_CONNECTION_LOST) == 1; }, 500));
    // How many of the attempts went out depends on the answers' timing; their faults are only logged.
    EXPECT_GE(logs->count(logging::LogLevel::Error, QStringLiteral("consumer fault, waiting to be reconected :\n")), 1);
    EXPECT_EQ(logs->count(logging::LogLevel::Error,
                          QStringLiteral("consumer failed to subscribe after 24 attempts, fault:\n")),
              1);
}

// disconnect closes the channel and forgets it; with a polling interval of 0 it only logs.
TEST_F(MessagesQueueTest, DisconnectClosesTheChannelUnlessTheIntervalIsZero)
{
    subscribe();
    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("a"), 0));
    ASSERT_TRUE(pump([&] { return notifications.size() == 1 && queue->lastSuccessfulSend() > 0; }));
    const auto disconnects = [&] {
        int n = 0;
        for (const auto& m : server.messages())
            n += m.command == 12 ? 1 : 0;
        return n;
    };

    queue->setPollingInterval(0);
    queue->disconnect();
    EXPECT_GT(queue->lastSuccessfulSend(), 0);
    EXPECT_EQ(disconnects(), 0);

    queue->setPollingInterval(2000);
    EXPECT_EQ(queue->pollingInterval(), 2000);
    queue->disconnect();
    EXPECT_EQ(queue->lastSuccessfulSend(), 0);
    ASSERT_TRUE(pump([&] { return disconnects() == 1; }));
    EXPECT_EQ(server.subscriptionCount(QUEUE), 0);

    // A later connect continues the same sequence: no gap for the next number.
    queue->connect(QUEUE);
    EXPECT_EQ(queue->pollingInterval(), 2000);
    subscribe();
    server.push(QUEUE, message(QStringLiteral("UserLocaleChanged"), QStringLiteral("b"), 1));
    ASSERT_TRUE(pump([&] { return notifications.size() == 2; }));
    EXPECT_EQ(logs->count(logging::LogLevel::Error, QStringLiteral("queue messages lost")), 0);
}

} // namespace
} // namespace vx::flashproxy::test
