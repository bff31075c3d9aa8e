#include "platform/remoting/Consumer.h"

#include "SampleServer.h"
#include "platform/amf/FlexMessages.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::platform::remoting {
namespace {

using amf::Value;
using sampleserver::LoggedMessage;
using sampleserver::SampleServer;
using sampleserver::ServerFault;
using vx::test::spinUntil;

const QString QUEUE = QStringLiteral("queue-7");

// A consumer on its own polling channel, driven by a virtual clock.
class ConsumerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::resetClientState();
        server.setSessionRewriting(false);
        ASSERT_TRUE(server.listen());
        channel = std::make_shared<AmfChannel>(QStringLiteral("my-polling-amf"), server.pollingUrl());
        channel->setPollingInterval(3000);
        channelSet = std::make_shared<ChannelSet>(channel);
        consumer = std::make_unique<Consumer>(QUEUE, channelSet);
        QObject::connect(consumer.get(), &Consumer::message,
                         [this](const Value& body, const std::shared_ptr<amf::AsyncMessage>&) { bodies.append(body); });
        QObject::connect(consumer.get(), &Consumer::fault, [this](const Fault& f) { faults.append(f); });
        QObject::connect(channel.get(), &AmfChannel::requestSending, [this] { ++sent; });
    }


    int polls() const { return count(2); }
    int count(int command) const
    {
        int n = 0;
        for (const LoggedMessage& m : server.messages())
            n += m.command == command ? 1 : 0;
        return n;
    }

    // Subscribes and waits until the first poll's answer has been handled.
    void subscribeAndPoll()
    {
        consumer->subscribe();
        ASSERT_TRUE(spinUntil([&] { return consumer->subscribed() && polls() == 1; }, &clock));
        settle();
    }

    // Waits until every answer the channel awaits has been handled.
    void settle() { ASSERT_TRUE(spinUntil([&] { return channel->pendingRequests() == 0; }, &clock)); }

    // Advances the clock by ms and tells whether the channel sent a request meanwhile.
    bool sendsWithin(qint64 ms)
    {
        const int before = sent;
        clock.advance(ms);
        clock.runPending();
        return sent != before;
    }

    vx::test::ScopedVirtualClock clock;
    SampleServer server;
    std::shared_ptr<AmfChannel> channel;
    std::shared_ptr<ChannelSet> channelSet;
    std::unique_ptr<Consumer> consumer;
    int sent = 0; // HTTP requests of the channel
    QList<Value> bodies;
    QList<Fault> faults;
};

// Subscribing names the destination and yields the subscription id; pushed messages arrive in order.
TEST_F(ConsumerTest, ReceivesPushedMessagesInOrder)
{
    subscribeAndPoll();
    ASSERT_EQ(server.subscriptionCount(QUEUE), 1);
    const auto all = server.messages();
    const LoggedMessage& subscribe = all[1];
    EXPECT_EQ(subscribe.command, 0);
    EXPECT_EQ(subscribe.destination, QUEUE);
    EXPECT_EQ(subscribe.header(QStringLiteral("DSEndpoint")).toString(), QStringLiteral("my-polling-amf"));
    EXPECT_FALSE(consumer->clientId().isEmpty());
    // Polls go small once the server allowed it, and carry the client id only.
    const LoggedMessage& poll = all[2];
    EXPECT_EQ(poll.command, 2);
    EXPECT_TRUE(poll.small);
    EXPECT_TRUE(poll.message->clientId.isEmpty());
    EXPECT_TRUE(poll.header(QStringLiteral("DSEndpoint")).isNull());
    EXPECT_EQ(poll.header(QStringLiteral("DSId")).toString(), FlexClient::id());

    for (int i = 1; i <= 3; ++i)
        server.push(QUEUE, Value(QStringLiteral("m%1").arg(i)));
    server.push(QStringLiteral("other-queue"), Value("not for us"));
    clock.advance(3000);
    ASSERT_TRUE(spinUntil([&] { return bodies.size() == 3; }, &clock));
    EXPECT_EQ(bodies[0].toString(), QStringLiteral("m1"));
    EXPECT_EQ(bodies[1].toString(), QStringLiteral("m2"));
    EXPECT_EQ(bodies[2].toString(), QStringLiteral("m3"));
    EXPECT_TRUE(faults.isEmpty());
}

// One poll is out at a time, the next one follows the polling interval, and a new interval applies at once.
TEST_F(ConsumerTest, PollsAtTheIntervalAndTakesANewIntervalWhileRunning)
{
    subscribeAndPoll();
    EXPECT_FALSE(sendsWithin(2999));
    EXPECT_TRUE(sendsWithin(1));
    ASSERT_TRUE(spinUntil([&] { return polls() == 2; }, &clock));
    settle();

    channel->setPollingInterval(500);
    EXPECT_FALSE(sendsWithin(499));
    EXPECT_TRUE(sendsWithin(1));
    ASSERT_TRUE(spinUntil([&] { return polls() == 3; }, &clock));
}

// "DSPollWait" from the server sets the delay to the next poll.
TEST_F(ConsumerTest, ObeysThePollWaitOfTheServer)
{
    server.setPollWait(10'000);
    subscribeAndPoll();
    EXPECT_FALSE(sendsWithin(9999));
    EXPECT_TRUE(sendsWithin(1));
    ASSERT_TRUE(spinUntil([&] { return polls() == 2; }, &clock));
}

// A "DSNoOpPoll" answer (another poll of this client is parked) schedules nothing on that channel.
TEST_F(ConsumerTest, NoOpPollSchedulesNothing)
{
    server.setPollParking(60'000);
    consumer->subscribe();
    ASSERT_TRUE(spinUntil([&] { return polls() == 1; }, &clock)); // parked on the server
    auto otherChannel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
    otherChannel->setPollingInterval(1000);
    auto otherSet = std::make_shared<ChannelSet>(otherChannel);
    Consumer other(QStringLiteral("other-queue"), otherSet);
    int otherSent = 0;
    QObject::connect(otherChannel.get(), &AmfChannel::requestSending, [&] { ++otherSent; });
    other.subscribe();
    ASSERT_TRUE(spinUntil([&] { return polls() == 2 && otherChannel->pendingRequests() == 0; }, &clock));
    const int otherBefore = otherSent;
    EXPECT_FALSE(sendsWithin(10'000));
    EXPECT_EQ(otherSent, otherBefore);
    EXPECT_EQ(channel->pendingRequests(), 1); // the parked poll

    // The parked poll still delivers, and its channel polls on.
    server.push(QUEUE, Value("late"));
    ASSERT_TRUE(spinUntil([&] { return bodies.size() == 1; }, &clock));
    clock.advance(3000);
    ASSERT_TRUE(spinUntil([&] { return polls() == 3; }, &clock));
    EXPECT_EQ(server.messages().last().header(QStringLiteral("DSEndpoint")).isNull(), true);
}

// A poll refused by the server is a consumer fault with the server's code; the consumer then subscribes again.
TEST_F(ConsumerTest, ResubscribesAfterALostSubscription)
{
    subscribeAndPoll();
    const QString subscription = consumer->clientId();
    QStringList channelFaults;
    int disconnects = 0;
    QObject::connect(channel.get(), &AmfChannel::fault, [&](const Fault& f) { channelFaults.append(f.faultCode); });
    QObject::connect(channel.get(), &AmfChannel::disconnected, [&] { ++disconnects; });
    ServerFault duplicate;
    duplicate.faultCode = QStringLiteral("Server.Processing.DuplicateSessionDetected");
    duplicate.faultString = QStringLiteral("Detected duplicate HTTP-based FlexSessions");
    server.setPollFault(duplicate);

    clock.advance(3000);
    ASSERT_TRUE(spinUntil([&] { return !faults.isEmpty(); }, &clock));
    EXPECT_EQ(faults[0].faultCode, QStringLiteral("Server.Processing.DuplicateSessionDetected"));
    EXPECT_EQ(channelFaults, QStringList{QString::fromLatin1(FaultCodes::CHANNEL_POLLING_ERROR)});
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(consumer->subscribed());

    server.setPollFault(std::nullopt);
    const int subscribes = count(0);
    clock.advance(1);
    ASSERT_TRUE(spinUntil([&] { return consumer->subscribed(); }, &clock));
    EXPECT_EQ(count(0), subscribes + 1);
    // The same subscription is asked for again, and polling resumes.
    EXPECT_EQ(server.messages().last().command, 0);
    EXPECT_EQ(server.messages().last().message->clientId, subscription);
    EXPECT_EQ(consumer->clientId(), subscription);
    const int before = polls();
    ASSERT_TRUE(spinUntil([&] { return polls() == before + 1; }, &clock));
    EXPECT_EQ(faults.size(), 1);
}

// After the configured attempts, a pause apart, fail, the consumer faults "Client.Error.Subscribe" once.
TEST_F(ConsumerTest, FaultsClientErrorSubscribeAfterTheAttempts)
{
    consumer->setResubscribeAttempts(3);
    consumer->setResubscribeInterval(5000);
    subscribeAndPoll();
    const int subscribesAtStart = count(0);
    ServerFault refused;
    refused.faultString = QStringLiteral("queue closed");
    server.setPollFault(refused);
    server.setSubscribeFault(QUEUE, refused);

    clock.advance(3000);
    ASSERT_TRUE(spinUntil([&] { return faults.size() == 1; }, &clock));
    EXPECT_EQ(faults[0].faultCode, QStringLiteral("Server.Processing"));

    auto clientErrors = [&] {
        int n = 0;
        for (const Fault& f : faults)
            n += f.faultCode == QLatin1String(FaultCodes::SUBSCRIBE) ? 1 : 0;
        return n;
    };
    const qint64 attemptTimes[] = {1, 5000, 5000};
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(sendsWithin(attemptTimes[attempt - 1] - 1));
        EXPECT_EQ(count(0), subscribesAtStart + attempt - 1);
        EXPECT_TRUE(sendsWithin(1));
        ASSERT_TRUE(spinUntil([&] { return count(0) == subscribesAtStart + attempt && faults.size() == 1 + attempt; }, &clock));
        settle();
        EXPECT_EQ(faults.last().faultCode, QStringLiteral("Server.Processing"));
        EXPECT_EQ(clientErrors(), 0);
    }
    EXPECT_FALSE(sendsWithin(4999));
    EXPECT_EQ(clientErrors(), 0);
    clock.advance(1);
    EXPECT_EQ(clientErrors(), 1);
    EXPECT_EQ(faults.last().faultCode, QString::fromLatin1(FaultCodes::SUBSCRIBE));

    EXPECT_FALSE(sendsWithin(60'000));
    EXPECT_EQ(count(0), subscribesAtStart + 3);
    EXPECT_EQ(clientErrors(), 1);
    EXPECT_FALSE(consumer->subscribed());
}

// A lost channel (HTTP failures) also leads to resubscription once the server answers again.
TEST_F(ConsumerTest, ResubscribesAfterTheChannelFails)
{
    subscribeAndPoll();
    server.setHttpFailure(500);
    clock.advance(3000);
    ASSERT_TRUE(spinUntil([&] { return !faults.isEmpty(); }, &clock));
    EXPECT_EQ(faults[0].faultCode, QString::fromLatin1(FaultCodes::CHANNEL_CALL_FAILED));
    EXPECT_FALSE(channel->isConnected());
    clock.advance(1); // the first attempt: the ping fails as well
    ASSERT_TRUE(spinUntil([&] { return faults.size() == 2; }, &clock));
    EXPECT_EQ(faults[1].faultCode, QString::fromLatin1(FaultCodes::CHANNEL_CONNECT_FAILED));

    server.setHttpFailure(0);
    clock.advance(5000);
    ASSERT_TRUE(spinUntil([&] { return consumer->subscribed(); }, &clock));
    server.push(QUEUE, Value("after"));
    ASSERT_TRUE(spinUntil([&] { return polls() >= 2; }, &clock));
    clock.advance(3000);
    ASSERT_TRUE(spinUntil([&] { return bodies.size() == 1; }, &clock));
}

// An invalidation from the server ends the subscription without resubscribing.
TEST_F(ConsumerTest, InvalidationEndsTheSubscriptionWithoutResubscribing)
{
    subscribeAndPoll();
    server.invalidateSubscriptions(QUEUE);
    clock.advance(3000);
    ASSERT_TRUE(spinUntil([&] { return !consumer->subscribed(); }, &clock));
    settle();
    EXPECT_FALSE(sendsWithin(60'000));
    EXPECT_TRUE(faults.isEmpty());
}

// Unsubscribing sends the subscription id, clears it on the answer and stops polling.
TEST_F(ConsumerTest, UnsubscribeEndsTheSubscriptionAndPolling)
{
    subscribeAndPoll();
    const QString subscription = consumer->clientId();
    QStringList changes;
    QObject::connect(consumer.get(), &Consumer::propertyChange,
                     [&](const QString& name, const QVariant&) { changes.append(name); });
    consumer->unsubscribe();
    ASSERT_TRUE(spinUntil([&] { return !consumer->subscribed(); }, &clock));
    const LoggedMessage last = server.messages().last();
    EXPECT_EQ(last.command, 1);
    EXPECT_EQ(last.message->clientId, subscription);
    EXPECT_EQ(last.destination, QUEUE);
    EXPECT_TRUE(consumer->clientId().isNull());
    EXPECT_EQ(server.subscriptionCount(QUEUE), 0);
    EXPECT_TRUE(changes.contains(QStringLiteral("subscribed")));
    settle();
    EXPECT_FALSE(sendsWithin(30'000));
}

// Disconnecting the channel set ends the subscription locally, sends the disconnect command and never resubscribes.
TEST_F(ConsumerTest, DisconnectAllNeverResubscribes)
{
    subscribeAndPoll();
    const int subscribes = count(0);
    channelSet->disconnectAll();
    EXPECT_FALSE(consumer->subscribed());
    ASSERT_TRUE(spinUntil([&] { return server.messages().last().command == 12; }, &clock));
    EXPECT_FALSE(sendsWithin(60'000));
    EXPECT_EQ(count(0), subscribes);
    EXPECT_TRUE(faults.isEmpty());
}

} // namespace
} // namespace vx::platform::remoting
