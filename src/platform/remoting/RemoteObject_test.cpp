#include "platform/remoting/RemoteObject.h"

#include "SampleServer.h"
#include "platform/amf/FlexMessages.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemotingTestSupport.h"
#include "testsupport/ClosedPort.h"
#include "testsupport/ScopedVirtualClock.h"

#include <QtCore/QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace vx::platform::remoting {
namespace {

using amf::Value;
using sampleserver::Answer;
using sampleserver::LoggedMessage;
using sampleserver::SampleServer;
using sampleserver::ServerFault;
using vx::test::spinUntil;

const QString DEST = QStringLiteral("CalculatorInterface");

// Collects the one event each token gets.
struct Outcomes {
    std::map<CallToken, Value> results;
    std::map<CallToken, Fault> faults;
    int events = 0;

    explicit Outcomes(RemoteObject& ro)
    {
        QObject::connect(&ro, &RemoteObject::result, [this](CallToken t, const Value& v) {
            results[t] = v;
            ++events;
        });
        QObject::connect(&ro, &RemoteObject::fault, [this](CallToken t, const Fault& f) {
            faults[t] = f;
            ++events;
        });
    }
    bool answered(CallToken t) const { return results.count(t) || faults.count(t); }
};

class RemoteObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::resetClientState();
        server.setSessionRewriting(false);
        ASSERT_TRUE(server.listen());
        server.setHandler(DEST, QStringLiteral("add"), [](const QList<Value>& args) {
            double sum = 0;
            for (const Value& a : args) {
                if (a.isNumber())
                    sum += a.toDouble();
            }
            return Answer(Value(sum));
        });
        channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
        channelSet = std::make_shared<ChannelSet>(channel);
    }

    // Makes one call and waits for its answer, so that the agent has its client id.
    void warmUp(RemoteObject& ro, Outcomes& outcomes)
    {
        const CallToken t = ro.send(QStringLiteral("add"), {Value(1), Value(1)});
        ASSERT_TRUE(spinUntil([&] { return outcomes.answered(t); }));
    }

    QList<LoggedMessage> remoteCalls() const
    {
        QList<LoggedMessage> calls;
        for (const LoggedMessage& m : server.messages()) {
            if (m.command < 0)
                calls.append(m);
        }
        return calls;
    }

    SampleServer server;
    std::shared_ptr<AmfChannel> channel;
    std::shared_ptr<ChannelSet> channelSet;
};

// A call reaches its destination and operation with its arguments, and its answer comes back under its token.
TEST_F(RemoteObjectTest, CallIsAnsweredWithTheDecodedResult)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    const CallToken t = ro.send(QStringLiteral("add"), {Value(2), Value(3.5), Value("ignored")});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(t); }));

    ASSERT_EQ(outcomes.results.count(t), 1u);
    EXPECT_DOUBLE_EQ(outcomes.results[t].toDouble(), 5.5);
    const auto calls = remoteCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].alias, QLatin1String(amf::RemotingMessage::ALIAS));
    EXPECT_EQ(calls[0].destination, DEST);
    EXPECT_EQ(calls[0].operation, QStringLiteral("add"));
    ASSERT_EQ(calls[0].arguments.size(), 3);
    EXPECT_EQ(calls[0].arguments[0].toInt(), 2);
    EXPECT_EQ(calls[0].arguments[2].toString(), QStringLiteral("ignored"));
    EXPECT_EQ(calls[0].header(QStringLiteral("DSEndpoint")).toString(), QStringLiteral("my-amf"));
    EXPECT_TRUE(calls[0].message->clientId.isNull());
    static const QRegularExpression upperUuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(upperUuid.match(calls[0].message->messageId).hasMatch()) << qPrintable(calls[0].message->messageId);
    EXPECT_FALSE(ro.clientId().isEmpty());
    EXPECT_EQ(outcomes.events, 1);
}

// The ping goes once, alone, before the first call; every message after it carries the id it obtained.
TEST_F(RemoteObjectTest, PingConnectsOnceBeforeTheFirstCallAndItsIdGoesOnEveryMessage)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    warmUp(ro, outcomes);
    const CallToken t = ro.send(QStringLiteral("add"), {Value(4)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(t); }));

    const auto& requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    ASSERT_EQ(requests[0].messages.size(), 1);
    const LoggedMessage& ping = requests[0].messages[0];
    EXPECT_EQ(ping.command, 5);
    EXPECT_EQ(ping.header(QStringLiteral("DSId")).toString(), QStringLiteral("nil"));
    EXPECT_EQ(ping.header(QStringLiteral("DSMessagingVersion")).toDouble(), 1.0);
    EXPECT_TRUE(ping.header(QStringLiteral("DSEndpoint")).isNull());
    EXPECT_EQ(ping.destination, QStringLiteral(""));

    const QString dsId = FlexClient::id();
    ASSERT_FALSE(dsId.isEmpty());
    const auto calls = remoteCalls();
    ASSERT_EQ(calls.size(), 2);
    for (const LoggedMessage& call : calls)
        EXPECT_EQ(call.header(QStringLiteral("DSId")).toString(), dsId);
    // The second call carries the client id the server gave the agent.
    EXPECT_EQ(calls[1].message->clientId, ro.clientId());
}

// Calls made in one turn of the event loop travel in one request and each answer finds its own call.
TEST_F(RemoteObjectTest, CallsOfOneFrameShareOneRequest)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    warmUp(ro, outcomes);
    const int before = int(server.requests().size());

    const CallToken a = ro.send(QStringLiteral("add"), {Value(10)});
    const CallToken b = ro.send(QStringLiteral("add"), {Value(20)});
    const CallToken c = ro.send(QStringLiteral("add"), {Value(30)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(a) && outcomes.answered(b) && outcomes.answered(c); }));

    ASSERT_EQ(server.requests().size(), before + 1);
    const auto& batch = server.requests().last().messages;
    ASSERT_EQ(batch.size(), 3);
    EXPECT_NE(batch[0].responseUri, batch[1].responseUri);
    EXPECT_DOUBLE_EQ(outcomes.results[a].toDouble(), 10);
    EXPECT_DOUBLE_EQ(outcomes.results[b].toDouble(), 20);
    EXPECT_DOUBLE_EQ(outcomes.results[c].toDouble(), 30);
}

// Before the server has named the agent, later calls wait behind the first one and then carry its client id.
TEST_F(RemoteObjectTest, CallsWaitForTheFirstClientId)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    const CallToken a = ro.send(QStringLiteral("add"), {Value(1)});
    const CallToken b = ro.send(QStringLiteral("add"), {Value(2)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(a) && outcomes.answered(b); }));

    const auto calls = remoteCalls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].message->clientId.isNull());
    EXPECT_FALSE(calls[1].message->clientId.isEmpty());
    EXPECT_EQ(calls[1].message->clientId, ro.clientId());
    EXPECT_DOUBLE_EQ(outcomes.results[b].toDouble(), 2);
}

// Several calls of one operation may be out at once; each answer goes to its own token.
TEST_F(RemoteObjectTest, SeveralCallsOfOneOperationMayBeOutAtOnce)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    warmUp(ro, outcomes);
    server.setHold(DEST, QStringLiteral("add"), true);
    const CallToken a = ro.send(QStringLiteral("add"), {Value(7)});
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }));
    const CallToken b = ro.send(QStringLiteral("add"), {Value(8)});
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 2; }));
    EXPECT_EQ(outcomes.events, 1);

    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(a) && outcomes.answered(b); }));
    EXPECT_DOUBLE_EQ(outcomes.results[a].toDouble(), 7);
    EXPECT_DOUBLE_EQ(outcomes.results[b].toDouble(), 8);
    EXPECT_EQ(outcomes.events, 3);
}

// A server exception comes back as a fault with the server's codes and the exception as a typed root cause.
TEST_F(RemoteObjectTest, ServerExceptionBecomesFaultWithTypedRootCause)
{
    auto exception = std::make_shared<amf::Object>();
    exception->alias = QStringLiteral("com.example.errors.ItemNotFoundException");
    exception->sealed = {QStringLiteral("cause"), QStringLiteral("localizedMessage"), QStringLiteral("message"),
                         QStringLiteral("errorCode")};
    exception->members = {{QStringLiteral("cause"), Value()},
                          {QStringLiteral("localizedMessage"), Value("no such item")},
                          {QStringLiteral("message"), Value("no such item")},
                          {QStringLiteral("errorCode"), Value(404)}};
    ServerFault fault = ServerFault::exception(exception->alias, QStringLiteral("no such item"), Value(exception));
    fault.faultDetail = QStringLiteral("item 12");
    auto extended = std::make_shared<amf::Object>();
    extended->dynamic = true;
    extended->members = {{QStringLiteral("hint"), Value("retry")}};
    fault.extendedData = Value(extended);
    server.setFault(DEST, QStringLiteral("find"), fault);

    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    const CallToken t = ro.send(QStringLiteral("find"), {Value(12)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(t); }));

    ASSERT_EQ(outcomes.faults.count(t), 1u);
    const Fault& f = outcomes.faults[t];
    EXPECT_EQ(f.faultCode, QStringLiteral("Server.Processing"));
    EXPECT_EQ(f.faultString, QStringLiteral("com.example.errors.ItemNotFoundException : no such item"));
    EXPECT_EQ(f.faultDetail, QStringLiteral("item 12"));
    EXPECT_TRUE(f.fromServer());
    auto rc = f.rootCause.object();
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->alias, exception->alias);
    EXPECT_EQ(rc->member(QStringLiteral("message")).toString(), QStringLiteral("no such item"));
    EXPECT_EQ(rc->member(QStringLiteral("errorCode")).toInt(), 404);
    ASSERT_TRUE(f.extendedData.object());
    EXPECT_EQ(f.extendedData.object()->member(QStringLiteral("hint")).toString(), QStringLiteral("retry"));
}

// An operation the server does not know is a server fault, not a lost call.
TEST_F(RemoteObjectTest, UnknownOperationIsAServerFault)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    const CallToken t = ro.send(QStringLiteral("nothingHere"), {});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(t); }));
    ASSERT_EQ(outcomes.faults.count(t), 1u);
    EXPECT_EQ(outcomes.faults[t].faultCode, QStringLiteral("Server.ResourceUnavailable"));
}

// Transport failures become client faults: while connecting, and on a connected channel.
TEST_F(RemoteObjectTest, TransportFailuresBecomeClientFaults)
{
    struct Case {
        const char* name;
        bool connectFirst;
        bool closedPort;
        const char* code;
    };
    const Case cases[] = {
        {"HTTP 500 while connecting", false, false, FaultCodes::CHANNEL_CONNECT_FAILED},
        {"closed port", false, true, FaultCodes::CHANNEL_CONNECT_FAILED},
        {"HTTP 500 on a connected channel", true, false, FaultCodes::CHANNEL_CALL_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::resetClientState();
        SampleServer local;
        ASSERT_TRUE(local.listen());
        local.setAnswer(DEST, QStringLiteral("get"), Value(1));
        QString url = local.amfUrl();
        const vx::test::ClosedPort closed;
        if (c.closedPort) {
            ASSERT_TRUE(closed.isValid());
            url = QStringLiteral("http://127.0.0.1:%1/messagebroker/amf").arg(closed.port());
        }
        auto ch = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), url);
        RemoteObject ro(DEST, std::make_shared<ChannelSet>(ch));
        Outcomes outcomes(ro);
        int channelFaults = 0, disconnects = 0, statusEvents = 0;
        QObject::connect(ch.get(), &AmfChannel::fault, [&](const Fault&) { ++channelFaults; });
        QObject::connect(ch.get(), &AmfChannel::disconnected, [&] { ++disconnects; });
        QObject::connect(ch.get(), &AmfChannel::statusEvent, [&](const QString&, const QString&) { ++statusEvents; });
        if (c.connectFirst) {
            const CallToken first = ro.send(QStringLiteral("get"), {});
            ASSERT_TRUE(spinUntil([&] { return outcomes.answered(first); }));
            ASSERT_TRUE(ch->isConnected());
        }
        local.setHttpFailure(c.closedPort ? 0 : 500);

        const CallToken a = ro.send(QStringLiteral("get"), {});
        ASSERT_TRUE(spinUntil([&] { return outcomes.answered(a); }));
        ASSERT_EQ(outcomes.faults.count(a), 1u);
        EXPECT_EQ(outcomes.faults[a].faultCode, QString::fromLatin1(c.code));
        EXPECT_FALSE(outcomes.faults[a].fromServer());
        EXPECT_TRUE(outcomes.faults[a].faultDetail.contains(url)) << qPrintable(outcomes.faults[a].faultDetail);
        EXPECT_FALSE(ch->isConnected());
        EXPECT_EQ(channelFaults, 1);
        EXPECT_EQ(statusEvents, 1);
        EXPECT_EQ(disconnects, c.connectFirst ? 1 : 0);

        // The channel connects again on the next call once the server answers.
        local.setHttpFailure(0);
        if (!c.closedPort) {
            const CallToken again = ro.send(QStringLiteral("get"), {});
            ASSERT_TRUE(spinUntil([&] { return outcomes.answered(again); }));
            EXPECT_EQ(outcomes.results.count(again), 1u);
        }
    }
}

// A reply on a connected channel whose bytes cannot be read fails its call as
// an answer that could not be read, not as a lost connection: the channel
// stays connected, reports no failure of its own, and the next call is answered.
TEST_F(RemoteObjectTest, UnreadableReplyFailsOnlyItsCall)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    warmUp(ro, outcomes);
    ASSERT_TRUE(channel->isConnected());
    int channelFaults = 0, disconnects = 0, statusEvents = 0;
    QObject::connect(channel.get(), &AmfChannel::fault, [&](const Fault&) { ++channelFaults; });
    QObject::connect(channel.get(), &AmfChannel::disconnected, [&] { ++disconnects; });
    QObject::connect(channel.get(), &AmfChannel::statusEvent, [&](const QString&, const QString&) { ++statusEvents; });
    struct Case {
        const char* name;
        sampleserver::ReplyRewrite rewrite;
    };
    const Case cases[] = {
        {"cut in half", [](const QByteArray& b) { return b.left(b.size() / 2); }},
        {"empty", [](const QByteArray&) { return QByteArray(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReplyRewrite(DEST, QStringLiteral("add"), c.rewrite);
        const CallToken broken = ro.send(QStringLiteral("add"), {Value(2), Value(3)});
        ASSERT_TRUE(spinUntil([&] { return outcomes.answered(broken); }));
        ASSERT_EQ(outcomes.faults.count(broken), 1u);
        const Fault& f = outcomes.faults[broken];
        EXPECT_EQ(f.faultCode, QString::fromLatin1(FaultCodes::UNREADABLE_ANSWER));
        EXPECT_FALSE(f.fromServer());
        EXPECT_TRUE(f.faultDetail.startsWith(QStringLiteral("the answer could not be read"))) << qPrintable(f.faultDetail);
        EXPECT_FALSE(f.faultDetail.contains(QStringLiteral("NetConnection.Call.Failed")));
        EXPECT_TRUE(channel->isConnected());
        server.setReplyRewrite(DEST, QStringLiteral("add"), nullptr);

        const CallToken next = ro.send(QStringLiteral("add"), {Value(2), Value(3)});
        ASSERT_TRUE(spinUntil([&] { return outcomes.answered(next); }));
        ASSERT_EQ(outcomes.results.count(next), 1u);
        EXPECT_EQ(outcomes.results[next].toDouble(), 5);
    }
    EXPECT_EQ(channelFaults, 0);
    EXPECT_EQ(statusEvents, 0);
    EXPECT_EQ(disconnects, 0);
}

// A reply that does not come within the request timeout is a timeout fault, and the late reply is ignored.
TEST_F(RemoteObjectTest, RequestTimeoutFaultsAndIgnoresTheLateReply)
{
    vx::test::ScopedVirtualClock clock;
    channel->setRequestTimeout(20'000);
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    const CallToken warm = ro.send(QStringLiteral("add"), {Value(1)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(warm); }, &clock));
    server.setHold(DEST, QStringLiteral("add"), true);

    const CallToken t = ro.send(QStringLiteral("add"), {Value(2)});
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }, &clock));
    clock.advance(19'999);
    EXPECT_FALSE(outcomes.answered(t));
    clock.advance(1);
    ASSERT_EQ(outcomes.faults.count(t), 1u);
    EXPECT_EQ(outcomes.faults[t].faultCode, QString::fromLatin1(FaultCodes::REQUEST_TIMEOUT));
    // Nobody waits for the request any more: it is given up at once, so that
    // an answer trickled byte by byte holds no connection.
    EXPECT_EQ(channel->pendingRequests(), 0);

    // The late reply arrives and is dropped: nothing is left to await.
    server.releaseHeld();
    ASSERT_TRUE(spinUntil([&] { return channel->pendingRequests() == 0; }, &clock));
    EXPECT_EQ(outcomes.results.count(t), 0u);
    EXPECT_EQ(outcomes.events, 2);
}

// Disconnecting the channel gives a pending call "delivery in doubt" and sends the disconnect command.
TEST_F(RemoteObjectTest, DisconnectFaultsPendingCallsAndSendsTheDisconnectCommand)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    warmUp(ro, outcomes);
    server.setHold(DEST, QStringLiteral("add"), true);
    const CallToken t = ro.send(QStringLiteral("add"), {Value(2)});
    ASSERT_TRUE(spinUntil([&] { return server.heldCount() == 1; }));
    int disconnects = 0;
    QObject::connect(channel.get(), &AmfChannel::disconnected, [&] { ++disconnects; });

    channelSet->disconnectAll();
    ASSERT_EQ(outcomes.faults.count(t), 1u);
    EXPECT_EQ(outcomes.faults[t].faultCode, QString::fromLatin1(FaultCodes::DELIVERY_IN_DOUBT));
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(channel->isConnected());
    ASSERT_TRUE(spinUntil([&] {
        const auto all = server.messages();
        return !all.isEmpty() && all.last().command == 12;
    }));
    // The held answer goes out to a closed request; a later call on the same
    // channel is answered behind it and is the only event after the fault.
    EXPECT_EQ(channel->pendingRequests(), 0);
    server.releaseHeld();
    server.setHold(DEST, QStringLiteral("add"), false);
    const CallToken after = ro.send(QStringLiteral("add"), {Value(3)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(after); }));
    EXPECT_EQ(outcomes.events, 3);
    EXPECT_EQ(outcomes.results.count(t), 0u);
}

// A receiver that throws while taking one answer does not cost the other calls of the request theirs.
TEST_F(RemoteObjectTest, AThrowingReceiverDoesNotLoseTheOtherAnswers)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    warmUp(ro, outcomes);
    CallToken a = 0;
    QObject::connect(&ro, &RemoteObject::result, [&](CallToken t, const Value&) {
        if (t == a)
            throw std::runtime_error("receiver failed");
    });
    a = ro.send(QStringLiteral("add"), {Value(1)});
    const CallToken b = ro.send(QStringLiteral("add"), {Value(2)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(b); }));
    EXPECT_TRUE(outcomes.answered(a));
    EXPECT_DOUBLE_EQ(outcomes.results[b].toDouble(), 2);
}

// A message the codec cannot write fails alone: the other calls of its turn still go out and are answered.
TEST_F(RemoteObjectTest, AnUnwritableCallDoesNotSinkTheOthersOfItsRequest)
{
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    warmUp(ro, outcomes);
    auto unwritable = std::make_shared<amf::Object>();
    unwritable->dynamic = true;
    unwritable->members = {{QString(), Value(1)}}; // a dynamic member needs a name
    const CallToken a = ro.send(QStringLiteral("add"), {Value(1)});
    const CallToken bad = ro.send(QStringLiteral("add"), {Value(unwritable)});
    const CallToken c = ro.send(QStringLiteral("add"), {Value(3)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(a) && outcomes.answered(bad) && outcomes.answered(c); }));

    EXPECT_DOUBLE_EQ(outcomes.results[a].toDouble(), 1);
    EXPECT_DOUBLE_EQ(outcomes.results[c].toDouble(), 3);
    ASSERT_EQ(outcomes.faults.count(bad), 1u);
    EXPECT_EQ(outcomes.faults[bad].faultCode, QString::fromLatin1(FaultCodes::INVOKE_FAILED));
    EXPECT_FALSE(outcomes.faults[bad].fromServer());
    EXPECT_EQ(remoteCalls().size(), 3); // the warm-up and the two writable calls
    EXPECT_TRUE(channel->isConnected());
}

// A delayed answer is held on the scheduler for its delay.
TEST_F(RemoteObjectTest, DelayedAnswerComesAfterItsDelay)
{
    vx::test::ScopedVirtualClock clock;
    RemoteObject ro(DEST, channelSet);
    Outcomes outcomes(ro);
    const CallToken warm = ro.send(QStringLiteral("add"), {Value(1)});
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(warm); }, &clock));
    server.setDelay(DEST, QStringLiteral("add"), 2000);
    const int before = int(server.requests().size());
    const CallToken t = ro.send(QStringLiteral("add"), {Value(9)});
    ASSERT_TRUE(spinUntil([&] { return int(server.requests().size()) == before + 1; }, &clock));
    clock.advance(1999);
    EXPECT_EQ(server.openExchanges(), 1); // not answered yet
    EXPECT_FALSE(outcomes.answered(t));
    clock.advance(1);
    EXPECT_EQ(server.openExchanges(), 0);
    ASSERT_TRUE(spinUntil([&] { return outcomes.answered(t); }, &clock));
    EXPECT_DOUBLE_EQ(outcomes.results[t].toDouble(), 9);
}

} // namespace
} // namespace vx::platform::remoting
