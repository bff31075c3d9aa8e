#include "platform/remoting/AmfChannel.h"

#include "SampleServer.h"
#include "platform/amf/FlexMessages.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/RemotingTestSupport.h"

#include "platform/amf/AmfError.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Packet.h"
#include "platform/remoting/CommandOperation.h"
#include "testsupport/FloodServer.h"

#include <QtHttpServer/QHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace vx::platform::remoting {
namespace {

using amf::Value;
using sampleserver::LoggedRequest;
using sampleserver::SampleServer;
using vx::test::spinUntil;

const QString DEST = QStringLiteral("EchoInterface");

struct EchoOutcome {
    Value result;
    std::optional<Fault> fault;
};

// Calls echo(value) and waits for its one answer.
EchoOutcome echoCall(RemoteObject& ro, const Value& v)
{
    EchoOutcome outcome;
    bool done = false;
    const CallToken t = ro.send(QStringLiteral("echo"), {v});
    auto c1 = QObject::connect(&ro, &RemoteObject::result, [&](CallToken tok, const Value& body) {
        if (tok == t) {
            outcome.result = body;
            done = true;
        }
    });
    auto c2 = QObject::connect(&ro, &RemoteObject::fault, [&](CallToken tok, const Fault& f) {
        if (tok == t) {
            outcome.fault = f;
            done = true;
        }
    });
    EXPECT_TRUE(spinUntil([&] { return done; }));
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    return outcome;
}

class AmfChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::resetClientState();
        ASSERT_TRUE(server.listen());
        server.setHandler(DEST, QStringLiteral("echo"), [](const QList<Value>& args) {
            return sampleserver::Answer(args.isEmpty() ? Value() : args.first());
        });
    }

    // Calls echo(value) over the channel and waits for the answer; a fault fails the test.
    Value call(RemoteObject& ro, const Value& v)
    {
        const EchoOutcome outcome = echoCall(ro, v);
        if (outcome.fault)
            ADD_FAILURE() << "fault " << qPrintable(outcome.fault->faultCode) << " " << qPrintable(outcome.fault->faultDetail);
        return outcome.result;
    }

    SampleServer server;
};

QString cookieSession(const LoggedRequest& r)
{
    const QByteArray cookie = r.httpHeader("Cookie");
    const qsizetype at = cookie.indexOf("JSESSIONID=");
    if (at < 0)
        return {};
    QByteArray value = cookie.mid(at + 11);
    const qsizetype end = value.indexOf(';');
    return QString::fromLatin1(end < 0 ? value : value.left(end));
}

// The session cookie of the first answer goes on every later request, of this channel and of a second one.
TEST_F(AmfChannelTest, SessionCookieGoesOnLaterRequestsOfEveryChannel)
{
    server.setSessionRewriting(false);
    auto first = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
    RemoteObject a(DEST, std::make_shared<ChannelSet>(first));
    call(a, Value(1));
    auto second = std::make_shared<AmfChannel>(QStringLiteral("my-polling-amf"), server.pollingUrl());
    RemoteObject b(DEST, std::make_shared<ChannelSet>(second));
    call(b, Value(2));

    const auto& requests = server.requests();
    ASSERT_EQ(requests.size(), 4); // ping, call, ping, call
    EXPECT_TRUE(requests[0].newSession);
    EXPECT_TRUE(cookieSession(requests[0]).isEmpty());
    const QString session = requests[0].sessionId;
    for (int i = 1; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cookieSession(requests[i]), session);
        EXPECT_FALSE(requests[i].newSession);
    }
    // The second channel's ping announces the id the first one obtained.
    EXPECT_EQ(requests[2].path, QLatin1String(SampleServer::POLLING_PATH));
    EXPECT_EQ(requests[2].messages[0].header(QStringLiteral("DSId")).toString(), FlexClient::id());
}

// Acknowledgements in their small form are read like full ones, the client id of the agent included.
TEST_F(AmfChannelTest, SmallAcknowledgementsAreDecoded)
{
    auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
    RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
    auto record = std::make_shared<amf::Object>();
    record->dynamic = true;
    record->members = {{QStringLiteral("name"), Value("Ada")}, {QStringLiteral("seats"), Value(3)}};
    const Value got = call(ro, Value(record));

    EXPECT_TRUE(channel->usesSmallMessages());
    ASSERT_TRUE(got.object());
    EXPECT_EQ(got.object()->member(QStringLiteral("name")).toString(), QStringLiteral("Ada"));
    EXPECT_EQ(got.object()->member(QStringLiteral("seats")).toInt(), 3);
    // The client id came as the 16 bytes of a UUID and went back as its text.
    EXPECT_EQ(amf::uuidBytes(ro.clientId()).size(), 16);
    call(ro, Value(0));
    EXPECT_EQ(server.messages().last().message->clientId, ro.clientId());
}

// The gateway suffix goes to the hook when one is set; without one it is appended to the address for later requests.
TEST_F(AmfChannelTest, GatewaySuffixGoesToTheHookOrIsAppended)
{
    server.setSessionRewriting(true);
    {
        auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
        QStringList texts;
        channel->setGatewayUrlHook([&](const QString& text) { texts.append(text); });
        RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
        call(ro, Value(1));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], QStringLiteral(";jsessionid=") + server.requests()[0].sessionId);
        EXPECT_EQ(channel->requestUrl(), server.amfUrl());
    }
    test::resetClientState();
    {
        auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
        RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
        call(ro, Value(1));
        const QString session = server.requests().last().sessionId;
        EXPECT_EQ(channel->endpoint(), server.amfUrl());
        EXPECT_EQ(channel->requestUrl(), server.amfUrl() + QStringLiteral(";jsessionid=") + session);
        call(ro, Value(2));
        EXPECT_EQ(server.requests().last().path, QLatin1String(SampleServer::AMF_PATH) + QStringLiteral(";jsessionid=") + session);
        EXPECT_EQ(server.requests().last().sessionId, session);
    }
}

// The channel tells before each request goes out.
TEST_F(AmfChannelTest, RequestSendingIsSignalledForEveryRequest)
{
    auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
    int sending = 0;
    int requestsAtSignal = -1;
    QObject::connect(channel.get(), &AmfChannel::requestSending, [&] {
        ++sending;
        requestsAtSignal = int(server.requests().size());
    });
    RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
    call(ro, Value(1));
    call(ro, Value(2));
    EXPECT_EQ(sending, 3); // ping and two calls
    EXPECT_EQ(requestsAtSignal, 2);
}

// An HTTP error answer to the ping fails the connect, naming the status.
TEST_F(AmfChannelTest, HttpErrorAnswerFailsTheConnect)
{
    SampleServer plain; // answers 404 text on an unknown path
    ASSERT_TRUE(plain.listen());
    auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), plain.baseUrl() + QStringLiteral("/other"));
    RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
    Fault fault;
    bool done = false;
    QObject::connect(&ro, &RemoteObject::fault, [&](CallToken, const Fault& f) {
        fault = f;
        done = true;
    });
    ro.send(QStringLiteral("echo"), {});
    ASSERT_TRUE(spinUntil([&] { return done; }));
    EXPECT_EQ(fault.faultCode, QString::fromLatin1(FaultCodes::CHANNEL_CONNECT_FAILED));
    EXPECT_TRUE(fault.faultDetail.contains(QStringLiteral("Status 404")));
}


// A server that answers the call with a redirect to another port does not
// get the call's body (its ticket) taken there: the call fails as one whose
// answer was cut, and the other port hears nothing.
TEST_F(AmfChannelTest, RedirectToAnotherOriginFailsTheCall)
{
    SampleServer other;
    ASSERT_TRUE(other.listen());
    QHttpServer mover;
    int moved = 0;
    mover.setMissingHandler([&](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        ++moved;
        responder.write(QByteArray(), {{"Location", other.amfUrl().toUtf8()}},
                        QHttpServerResponder::StatusCode::TemporaryRedirect);
    });
    const quint16 port = mover.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"),
                                                QStringLiteral("http://127.0.0.1:%1/messagebroker/amf").arg(port));
    RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
    const EchoOutcome outcome = echoCall(ro, Value("ticket-in-the-body"));
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->faultCode, QString::fromLatin1(FaultCodes::CHANNEL_CONNECT_FAILED));
    EXPECT_TRUE(outcome.fault->faultDetail.contains(QStringLiteral("Status 307"))) << outcome.fault->faultDetail.toStdString();
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(other.requests().isEmpty());
}

// A peer that acknowledges pings properly and answers calls the way a test asks, to show how
// the channel matches and checks replies.
struct ScriptedPeer {
    enum class Mode { Reversed, WrongCorrelation, MissingBody };
    QHttpServer http;
    quint16 port = 0;
    Mode mode = Mode::Reversed;
    QString gatewaySuffix;     // sent as "AppendToGatewayUrl" with the ping's answer
    bool refusePing = false;   // the ping is refused with "Client.Authentication"
    QStringList paths;         // of the requests it received

    bool start()
    {
        http.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            paths << request.url().path();
            // Whatever else reaches the port (a stray request of another process that once had it) is refused.
            amf::Packet in;
            try {
                in = amf::decodePacket(request.body());
            } catch (const amf::DecodeError&) {
                responder.write(QHttpServerResponder::StatusCode::BadRequest);
                return;
            }
            amf::Packet out;
            for (const amf::PacketBody& b : in.bodies) {
                const QList<Value>* items = amf::listItems(b.value);
                auto m = items && !items->isEmpty()
                             ? std::dynamic_pointer_cast<amf::AbstractMessage>(items->first().record())
                             : nullptr;
                if (!m) {
                    responder.write(QHttpServerResponder::StatusCode::BadRequest);
                    return;
                }
                auto ack = std::make_shared<amf::AcknowledgeMessage>();
                ack->correlationId = m->messageId;
                ack->clientId = QStringLiteral("agent-1");
                ack->messageId = FlexClient::newMessageId();
                auto cmd = std::dynamic_pointer_cast<amf::CommandMessage>(m);
                if (cmd && cmd->operation == 5) {
                    if (!gatewaySuffix.isEmpty()) {
                        amf::PacketHeader header;
                        header.name = QStringLiteral("AppendToGatewayUrl");
                        header.value = Value(gatewaySuffix);
                        out.headers.append(header);
                    }
                    if (refusePing) {
                        auto refusal = std::make_shared<amf::ErrorMessage>();
                        refusal->correlationId = m->messageId;
                        refusal->messageId = FlexClient::newMessageId();
                        refusal->faultCode = QString::fromLatin1(FaultCodes::CLIENT_AUTHENTICATION);
                        refusal->faultString = QStringLiteral("Login required");
                        refusal->setHeader(QStringLiteral("DSId"), Value("peer-client"));
                        amf::PacketBody reply;
                        reply.target = b.response + QStringLiteral("/onStatus");
                        reply.response = QStringLiteral("null");
                        reply.value = Value(refusal);
                        out.bodies.append(reply);
                        continue;
                    }
                    ack->setHeader(QStringLiteral("DSId"), Value("peer-client"));
                } else {
                    if (mode == Mode::WrongCorrelation)
                        ack->correlationId = QStringLiteral("SOMETHING-ELSE");
                    if (mode == Mode::MissingBody)
                        continue;
                    const QList<Value>* args = amf::listItems(m->body);
                    ack->body = args && !args->isEmpty() ? args->first() : Value();
                }
                amf::PacketBody reply;
                reply.target = b.response + QStringLiteral("/onResult");
                reply.response = QStringLiteral("null");
                reply.value = Value(ack);
                out.bodies.append(reply);
            }
            if (mode == Mode::Reversed)
                std::reverse(out.bodies.begin(), out.bodies.end());
            responder.write(amf::encodePacket(out), QByteArrayLiteral("application/x-amf"));
        });
        port = http.listen(QHostAddress::LocalHost, 0);
        return port != 0;
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
};

// Calls echo(value) and returns its result text, or the fault's code when it faults instead.
QString echo(RemoteObject& ro, const Value& v)
{
    const EchoOutcome outcome = echoCall(ro, v);
    return outcome.fault ? outcome.fault->faultCode : outcome.result.toString();
}

// A gateway suffix may only add to the address's path: one that would take the requests to another host
// or port is ignored, and they keep going where they went.
TEST(AmfChannelGatewayTest, SuffixThatMovesTheRequestsIsRefused)
{
    ScriptedPeer decoy;
    ASSERT_TRUE(decoy.start());
    struct Case {
        const char* name;
        QString suffix;
        bool kept;
    };
    // The endpoint has no path, so that what follows it can reach into the authority.
    const Case cases[] = {
        {"a path with a session", QStringLiteral("/messagebroker/amf;jsessionid=ABC"), true},
        {"another port", QStringLiteral("@127.0.0.1:%1/messagebroker/amf").arg(decoy.port), false},
        {"another host", QStringLiteral("@localhost:%1/messagebroker/amf").arg(decoy.port), false},
        {"an invalid address", QStringLiteral(":%1/x").arg(decoy.port), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::resetClientState();
        ScriptedPeer peer;
        ASSERT_TRUE(peer.start());
        peer.gatewaySuffix = c.suffix;
        auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), peer.baseUrl());
        RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
        EXPECT_EQ(echo(ro, Value("one")), QStringLiteral("one"));
        EXPECT_EQ(channel->requestUrl().toStdString(), (c.kept ? peer.baseUrl() + c.suffix : peer.baseUrl()).toStdString());
        EXPECT_EQ(echo(ro, Value("two")), QStringLiteral("two"));
        EXPECT_EQ(peer.paths.size(), 3); // ping and both calls
        EXPECT_TRUE(decoy.paths.isEmpty());
    }
}

// A ping the server refuses with "Client.Authentication" still connects the channel: the server knows the
// client now (its id is taken) and the calls that waited go out.
TEST(AmfChannelPingTest, AuthenticationRefusalStillConnects)
{
    test::resetClientState();
    ScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    peer.refusePing = true;
    auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), peer.baseUrl() + QStringLiteral("/messagebroker/amf"));
    int connects = 0;
    QStringList channelFaults;
    QObject::connect(channel.get(), &AmfChannel::connected, [&] { ++connects; });
    QObject::connect(channel.get(), &AmfChannel::fault, [&](const Fault& f) { channelFaults << f.faultCode; });
    RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
    EXPECT_EQ(echo(ro, Value("after the refusal")), QStringLiteral("after the refusal"));
    EXPECT_TRUE(channel->isConnected());
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(channelFaults.isEmpty());
    EXPECT_EQ(FlexClient::id(), QStringLiteral("peer-client"));
    EXPECT_EQ(peer.paths.size(), 2);
}

// Replies are matched by their number, whatever their order; a wrong correlation id or a missing
// reply is "Server.Acknowledge.Failed" for that call only.
TEST(AmfChannelReplyTest, RepliesAreMatchedByNumberAndChecked)
{
    struct Case {
        const char* name;
        ScriptedPeer::Mode mode;
        bool answered;
    };
    const Case cases[] = {
        {"reversed order", ScriptedPeer::Mode::Reversed, true},
        {"wrong correlation id", ScriptedPeer::Mode::WrongCorrelation, false},
        {"missing reply", ScriptedPeer::Mode::MissingBody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::resetClientState();
        ScriptedPeer peer;
        ASSERT_TRUE(peer.start());
        peer.mode = c.mode;
        auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"),
                                                    QStringLiteral("http://127.0.0.1:%1/messagebroker/amf").arg(peer.port));
        RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
        std::map<CallToken, Value> results;
        std::map<CallToken, QString> faults;
        QObject::connect(&ro, &RemoteObject::result, [&](CallToken t, const Value& v) { results[t] = v; });
        QObject::connect(&ro, &RemoteObject::fault, [&](CallToken t, const Fault& f) { faults[t] = f.faultCode; });
        // The first call obtains the agent's client id, so that the next two share one request.
        const CallToken first = ro.send(QStringLiteral("echo"), {Value(0)});
        ASSERT_TRUE(spinUntil([&] { return results.size() + faults.size() == 1; }));
        const CallToken a = ro.send(QStringLiteral("echo"), {Value("a")});
        const CallToken b = ro.send(QStringLiteral("echo"), {Value("b")});
        ASSERT_TRUE(spinUntil([&] { return results.size() + faults.size() == 3; }));
        EXPECT_EQ(FlexClient::id(), QStringLiteral("peer-client"));
        if (c.answered) {
            EXPECT_EQ(results[first].toInt(), 0);
            EXPECT_EQ(results[a].toString(), QStringLiteral("a"));
            EXPECT_EQ(results[b].toString(), QStringLiteral("b"));
        } else {
            for (CallToken t : {first, a, b})
                EXPECT_EQ(faults[t], QString::fromLatin1(FaultCodes::ACKNOWLEDGE_FAILED));
        }
    }
}

} // namespace
} // namespace vx::platform::remoting

namespace vx::platform::remoting {
namespace {

// A large answer is read off the GUI thread and still comes whole, before
// the answers that came after it; a large answer that cannot be read fails
// its call only.
TEST_F(AmfChannelTest, LargeAnswersComeWholeAndInOrder)
{
    const int rows = 20'000; // well past what is read on the GUI thread
    server.setHandler(DEST, QStringLiteral("many"), [rows](const QList<Value>&) {
        auto list = std::make_shared<amf::Array>();
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<amf::Object>();
            row->dynamic = true;
            row->members = {{QStringLiteral("n"), Value(i)}, {QStringLiteral("name"), Value(QStringLiteral("row %1").arg(i))}};
            list->dense << Value(row);
        }
        return sampleserver::Answer(Value(list));
    });
    auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), server.amfUrl());
    RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
    call(ro, Value(0)); // connected

    QList<CallToken> order;
    std::map<CallToken, Value> results;
    std::map<CallToken, Fault> faults;
    QObject::connect(&ro, &RemoteObject::result, [&](CallToken t, const Value& v) {
        order << t;
        results[t] = v;
    });
    QObject::connect(&ro, &RemoteObject::fault, [&](CallToken t, const Fault& f) {
        order << t;
        faults[t] = f;
    });
    const CallToken big = ro.send(QStringLiteral("many"), {});
    // Sent once the large answer has come, while it is being read.
    ASSERT_TRUE(spinUntil([&] { return channel->pendingRequests() == 0; }));
    const CallToken small = ro.send(QStringLiteral("echo"), {Value(7)});
    ASSERT_TRUE(spinUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (QList<CallToken>{big, small}));
    ASSERT_EQ(results.count(big), 1u);
    ASSERT_TRUE(results[big].array());
    ASSERT_EQ(results[big].array()->dense.size(), rows);
    EXPECT_EQ(results[big].array()->dense.last().object()->member(QStringLiteral("n")).toInt(), rows - 1);
    EXPECT_EQ(results[small].toInt(), 7);

    server.setReplyRewrite(DEST, QStringLiteral("many"), [](const QByteArray& b) { return b.left(b.size() - 100); });
    const CallToken broken = ro.send(QStringLiteral("many"), {});
    ASSERT_TRUE(spinUntil([&] { return faults.count(broken) == 1; }));
    EXPECT_EQ(faults[broken].faultCode, QString::fromLatin1(FaultCodes::UNREADABLE_ANSWER));
    EXPECT_TRUE(channel->isConnected());
    server.setReplyRewrite(DEST, QStringLiteral("many"), nullptr);
    EXPECT_EQ(call(ro, Value(8)).toInt(), 8);

    // Past the answer bound the answer is not read whole: the call fails as
    // one whose answer could not be read, the channel stands.
    channel->setMaxAnswerBytes(64 * 1024);
    const CallToken tooLong = ro.send(QStringLiteral("many"), {});
    ASSERT_TRUE(spinUntil([&] { return faults.count(tooLong) == 1; }));
    EXPECT_EQ(faults[tooLong].faultCode, QString::fromLatin1(FaultCodes::UNREADABLE_ANSWER));
    EXPECT_TRUE(faults[tooLong].faultDetail.contains(QStringLiteral("longer than 65536 bytes")));
    EXPECT_EQ(results.count(tooLong), 0u);
    EXPECT_TRUE(channel->isConnected());
    EXPECT_EQ(call(ro, Value(9)).toInt(), 9);
}

// The client ping's acknowledgement, for a server that answers nothing else
// properly; nothing for any other request.
std::optional<QByteArray> pingAcknowledgement(const QByteArray& body)
{
    amf::Packet in;
    try {
        in = amf::decodePacket(body);
    } catch (const amf::DecodeError&) {
        return std::nullopt;
    }
    const QList<Value>* items = in.bodies.size() == 1 ? amf::listItems(in.bodies.first().value) : nullptr;
    auto ping = items && !items->isEmpty() ? std::dynamic_pointer_cast<amf::CommandMessage>(items->first().record())
                                           : nullptr;
    if (!ping || ping->operation != CommandOperation::CLIENT_PING)
        return std::nullopt;
    auto ack = std::make_shared<amf::AcknowledgeMessage>();
    ack->correlationId = ping->messageId;
    ack->messageId = FlexClient::newMessageId();
    ack->setHeader(QStringLiteral("DSId"), Value("flood-client"));
    amf::Packet out;
    amf::PacketBody reply;
    reply.target = in.bodies.first().response + QStringLiteral("/onResult");
    reply.response = QStringLiteral("null");
    reply.value = Value(ack);
    out.bodies.append(reply);
    return amf::encodePacket(out);
}

// An answer past the bound fails its call alike whether its length is
// announced or it comes in chunks as fast as loopback carries them, and the
// client hangs up near the bound instead of taking the rest in; so too for
// the disconnect's answer.
TEST(AmfChannelAnswerBoundTest, AnAnswerPastTheBoundIsCutOffNearIt)
{
    constexpr qint64 bound = 8 * 1024 * 1024;
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "length announced");
        test::resetClientState();
        vx::test::FloodServer flood(16 * bound, chunked);
        flood.setPlainAnswers(pingAcknowledgement);
        auto channel = std::make_shared<AmfChannel>(QStringLiteral("my-amf"), flood.base() + QStringLiteral("/messagebroker/amf"));
        channel->setMaxAnswerBytes(bound);
        RemoteObject ro(DEST, std::make_shared<ChannelSet>(channel));
        const EchoOutcome outcome = echoCall(ro, Value(1));
        ASSERT_TRUE(outcome.fault);
        EXPECT_EQ(outcome.fault->faultCode, QString::fromLatin1(FaultCodes::UNREADABLE_ANSWER));
        EXPECT_TRUE(outcome.fault->faultDetail.contains(QStringLiteral("longer than %1 bytes").arg(bound)))
            << outcome.fault->faultDetail.toStdString();
        EXPECT_TRUE(channel->isConnected());
        // What the client let come, and the kernel's buffers on the way, stay well under twice the bound.
        ASSERT_TRUE(spinUntil([&] { return flood.hangUps() == 1 || flood.sent() == flood.size(); }));
        EXPECT_EQ(flood.hangUps(), 1);
        EXPECT_LT(flood.sent(), 2 * bound);

        // The disconnect's answer, which nobody awaits, is cut off alike.
        const qint64 before = flood.sent();
        channel->disconnect();
        ASSERT_TRUE(spinUntil([&] { return flood.hangUps() == 2 || flood.sent() == before + flood.size(); }));
        EXPECT_EQ(flood.hangUps(), 2);
        EXPECT_LT(flood.sent() - before, 2 * bound);
    }
}

} // namespace
} // namespace vx::platform::remoting
