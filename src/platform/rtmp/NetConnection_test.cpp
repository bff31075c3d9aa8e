#include "platform/rtmp/NetConnection.h"

#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/rtmp/testsupport/StatusLog.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <gtest/gtest.h>

namespace vx::platform::rtmp {
namespace {

using test::ScriptedServer;
using test::StatusLog;
using vx::test::spinUntil;

QString memberText(const amf::Value& v, const char* name)
{
    auto o = v.object();
    return o ? o->member(QString::fromLatin1(name)).toString() : QString();
}

struct Connected {
    ScriptedServer server;
    NetConnection nc;
    StatusLog log{&nc};

    bool open(const QList<amf::Value>& args = {})
    {
        if (server.listen() == 0)
            return false;
        nc.connect(server.url(QStringLiteral("app/instance")), args);
        return spinUntil([&] { return !log.events.empty(); }) && nc.connected();
    }
};

// The connect command carries the application, the address and the caller's
// arguments, and the server's information object comes back as the event.
TEST(NetConnectionTest, ConnectsWithArguments)
{
    Connected c;
    ASSERT_TRUE(c.open({QStringLiteral("ticket-1"), 42.0, true}));
    EXPECT_EQ(c.log.codes(), QStringList{QStringLiteral("NetConnection.Connect.Success")});
    EXPECT_EQ(c.log.events[0].level(), QStringLiteral("status"));
    EXPECT_EQ(c.log.events[0].description(), QStringLiteral("Connection succeeded."));
    auto* peer = c.server.peer();
    ASSERT_TRUE(peer);
    EXPECT_EQ(memberText(peer->connectObject, "app"), QStringLiteral("app/instance"));
    EXPECT_EQ(memberText(peer->connectObject, "tcUrl"), c.server.url(QStringLiteral("app/instance")));
    EXPECT_EQ(memberText(peer->connectObject, "flashVer"), QString::fromLatin1(NetConnection::DEFAULT_FLASH_VER));
    ASSERT_EQ(peer->connectArgs.size(), 3);
    EXPECT_EQ(peer->connectArgs[0].toString(), QStringLiteral("ticket-1"));
    EXPECT_EQ(peer->connectArgs[1].toDouble(), 42.0);
    EXPECT_TRUE(peer->connectArgs[2].toBool());
    EXPECT_EQ(c.nc.protocol(), QStringLiteral("rtmp"));
}

struct FailureCase {
    const char* name;
    std::function<QString(ScriptedServer&)> address; // after the server listens
    bool reject;
    QStringList codes;
};

TEST(NetConnectionTest, ReportsFailedAndRejectedConnects)
{
    const std::vector<FailureCase> cases = {
        {"rejected by the server", [](ScriptedServer& s) { return s.url(); }, true,
         {QStringLiteral("NetConnection.Connect.Rejected"), QStringLiteral("NetConnection.Connect.Closed")}},
        {"nobody listening", [](ScriptedServer&) {
             QTcpServer probe;
             probe.listen(QHostAddress::LocalHost, 0);
             return QStringLiteral("rtmp://127.0.0.1:%1/app").arg(probe.serverPort()); // closed when it returns
         },
         false, {QStringLiteral("NetConnection.Connect.Failed")}},
        {"unknown protocol", [](ScriptedServer&) { return QStringLiteral("rtmfp://127.0.0.1/app"); }, false,
         {QStringLiteral("NetConnection.Connect.Failed")}},
        {"no host", [](ScriptedServer&) { return QStringLiteral("rtmp:///app"); }, false,
         {QStringLiteral("NetConnection.Connect.Failed")}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ScriptedServer server;
        server.rejectConnect = k.reject;
        ASSERT_NE(server.listen(), 0);
        NetConnection nc;
        StatusLog log(&nc);
        nc.connect(k.address(server));
        ASSERT_TRUE(spinUntil([&] { return log.events.size() >= std::size_t(k.codes.size()); }));
        EXPECT_EQ(log.codes(), k.codes);
        EXPECT_EQ(log.events[0].level(), QStringLiteral("error"));
        EXPECT_FALSE(nc.connected());
        if (k.reject) {
            EXPECT_EQ(log.events[0].description(), QStringLiteral("not on the list"));
            EXPECT_TRUE(spinUntil([&] { return server.peer()->closedByClient; })) << "the client hangs up";
        }
    }
}

// A server that takes the connection and never answers connect fails it as
// an unreachable one, once its deadline has passed, and is hung up on.
TEST(NetConnectionTest, AConnectNobodyAnswersFailsAtItsDeadline)
{
    vx::test::ScopedVirtualClock clock;
    ScriptedServer server;
    server.script = [](test::ServerPeer&, quint32, const Command& c) { return c.name == QLatin1String("connect"); };
    ASSERT_NE(server.listen(), 0);
    NetConnection nc;
    StatusLog log(&nc);
    nc.connect(server.url(QStringLiteral("app")));
    ASSERT_TRUE(spinUntil([&] { return server.peer() && server.peer()->find(QStringLiteral("connect")); }, &clock));
    clock.advance(NetConnection::CONNECT_ANSWER_TIMEOUT_MS - 1);
    EXPECT_TRUE(log.events.empty());
    clock.advance(1);
    ASSERT_TRUE(spinUntil([&] { return !log.events.empty(); }, &clock));
    EXPECT_EQ(log.codes(), QStringList{QString::fromLatin1(NetStatusCode::ConnectFailed)});
    EXPECT_FALSE(nc.connected());
    EXPECT_TRUE(spinUntil([&] { return server.peer()->closedByClient; }, &clock)) << "the client hangs up";
}

// A call with a responder gets its result or its error; one without asks for
// no answer (transaction 0).
TEST(NetConnectionTest, CallsTheServer)
{
    Connected c;
    c.server.script = [](test::ServerPeer& peer, quint32, const Command& cmd) {
        if (cmd.name == QLatin1String("add"))
            peer.sendCommand(0, {QStringLiteral("_result"), cmd.transactionId, amf::Value(),
                                 {cmd.args.value(0).toDouble() + cmd.args.value(1).toDouble()}});
        else if (cmd.name == QLatin1String("broken"))
            peer.sendCommand(0, {QStringLiteral("_error"), cmd.transactionId, amf::Value(),
                                 {statusInfo(QStringLiteral("error"), QStringLiteral("NetConnection.Call.Failed"),
                                             QStringLiteral("Method not found (broken)."))}});
        return false;
    };
    ASSERT_TRUE(c.open());

    std::vector<double> results;
    QStringList errors;
    auto responder = std::make_shared<Responder>([&](const amf::Value& v) { results.push_back(v.toDouble()); },
                                                 [&](const amf::Value& info) { errors << memberText(info, "code"); });
    // Answers reach the right responder, whatever their order.
    c.nc.call(QStringLiteral("broken"), responder);
    c.nc.call(QStringLiteral("add"), responder, {2.0, 3.0});
    c.nc.call(QStringLiteral("add"), std::make_shared<Responder>([&](const amf::Value& v) { results.push_back(-v.toDouble()); }),
              {10.0, 20.0});
    c.nc.call(QStringLiteral("notify"), nullptr, {QStringLiteral("hello")});
    ASSERT_TRUE(spinUntil([&] { return results.size() == 2 && errors.size() == 1 && c.server.peer()->find(QStringLiteral("notify")); }));
    EXPECT_EQ(results, (std::vector<double>{5.0, -30.0}));
    EXPECT_EQ(errors, QStringList{QStringLiteral("NetConnection.Call.Failed")});
    const auto* notify = c.server.peer()->find(QStringLiteral("notify"));
    EXPECT_EQ(notify->command.transactionId, 0);
    EXPECT_EQ(notify->command.args.value(0).toString(), QStringLiteral("hello"));
    EXPECT_NE(c.server.peer()->find(QStringLiteral("add"))->command.transactionId, 0);

    // Without a connection the responder hears of the failure at once.
    NetConnection idle;
    QString code;
    idle.call(QStringLiteral("add"), std::make_shared<Responder>(nullptr, [&](const amf::Value& i) { code = memberText(i, "code"); }));
    EXPECT_EQ(code, QStringLiteral("NetConnection.Call.Failed"));
}

// The server calls the client object's methods; what they return goes back
// when the server asked for an answer, an unknown method is an error answer.
TEST(NetConnectionTest, ServerCallsTheClientObject)
{
    Connected c;
    ASSERT_TRUE(c.open());
    auto client = std::make_shared<Client>();
    QList<amf::Value> heard;
    client->setMethod(QStringLiteral("msgFromSrvr"), [&](const QList<amf::Value>& args) {
        heard = args;
        return amf::Value();
    });
    client->setMethod(QStringLiteral("echo"), [](const QList<amf::Value>& args) { return args.value(0); });
    client->setMethod(QStringLiteral("explode"), [](const QList<amf::Value>&) -> amf::Value { throw std::runtime_error("boom"); });
    c.nc.setClient(client);

    auto* peer = c.server.peer();
    peer->call(QStringLiteral("msgFromSrvr"), 0, {QStringLiteral("chat-7"), object({{QStringLiteral("text"), QStringLiteral("hi")}})});
    peer->call(QStringLiteral("echo"), 5, {QStringLiteral("back")});
    peer->call(QStringLiteral("nosuch"), 6, {});
    peer->call(QStringLiteral("explode"), 7, {});
    peer->call(QStringLiteral("nosuchEither"), 0, {});
    ASSERT_TRUE(spinUntil([&] { return peer->heard.size() >= 1 + 3; }));
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].toString(), QStringLiteral("chat-7"));
    EXPECT_EQ(memberText(heard[1], "text"), QStringLiteral("hi"));

    std::vector<Command> answers;
    for (const auto& h : peer->heard)
        if (h.command.name.startsWith(QLatin1Char('_')))
            answers.push_back(h.command);
    ASSERT_EQ(answers.size(), 3u) << "no answer where none was asked for";
    EXPECT_EQ(answers[0].name, QStringLiteral("_result"));
    EXPECT_EQ(answers[0].transactionId, 5);
    EXPECT_EQ(answers[0].args.value(0).toString(), QStringLiteral("back"));
    EXPECT_EQ(answers[1].name, QStringLiteral("_error"));
    EXPECT_EQ(answers[1].transactionId, 6);
    EXPECT_EQ(memberText(answers[1].args.value(0), "code"), QStringLiteral("NetConnection.Call.Failed"));
    EXPECT_EQ(answers[2].name, QStringLiteral("_error"));
    EXPECT_EQ(memberText(answers[2].args.value(0), "description"), QStringLiteral("boom"));
}

// A connection that the server drops, or that the client closes, reports
// NetConnection.Connect.Closed once; calls in flight are not answered.
TEST(NetConnectionTest, ReportsAClosedConnection)
{
    Connected c;
    ASSERT_TRUE(c.open());
    bool answered = false;
    c.nc.call(QStringLiteral("never"), std::make_shared<Responder>([&](const amf::Value&) { answered = true; },
                                                                   [&](const amf::Value&) { answered = true; }));
    ASSERT_TRUE(spinUntil([&] { return c.server.peer()->find(QStringLiteral("never")); }));
    c.server.peer()->drop();
    ASSERT_TRUE(spinUntil([&] { return c.log.events.size() == 2; }));
    EXPECT_EQ(c.log.codes().last(), QStringLiteral("NetConnection.Connect.Closed"));
    EXPECT_EQ(c.log.events.back().level(), QStringLiteral("status"));
    EXPECT_FALSE(c.nc.connected());
    EXPECT_FALSE(answered);

    Connected d;
    ASSERT_TRUE(d.open());
    d.nc.close();
    EXPECT_EQ(d.log.codes(), (QStringList{QStringLiteral("NetConnection.Connect.Success"), QStringLiteral("NetConnection.Connect.Closed")}));
    EXPECT_TRUE(spinUntil([&] { return d.server.peer()->closedByClient; }));
    d.nc.close();
    EXPECT_EQ(d.log.events.size(), 2u) << "closing twice reports once";
}

// The server's status messages on the connection are passed on as they came.
TEST(NetConnectionTest, PassesOnServerStatus)
{
    Connected c;
    ASSERT_TRUE(c.open());
    c.server.peer()->sendStatus(0, QStringLiteral("status"), QStringLiteral("NetConnection.Connect.AppShutdown"), QStringLiteral("bye"));
    ASSERT_TRUE(spinUntil([&] { return c.log.events.size() == 2; }));
    EXPECT_EQ(c.log.events[1].code(), QStringLiteral("NetConnection.Connect.AppShutdown"));
    EXPECT_EQ(c.log.events[1].description(), QStringLiteral("bye"));
}

} // namespace
} // namespace vx::platform::rtmp
