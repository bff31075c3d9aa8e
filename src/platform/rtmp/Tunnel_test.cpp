// rtmpt://: the connection and its streams tunnelled through HTTP.
#include "platform/rtmp/NetStream.h"

#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/rtmp/testsupport/StatusLog.h"
#include "platform/rtmp/testsupport/TunnelRelay.h"
#include "testsupport/SpinUntil.h"

#include <QHttpServer>
#include <QHttpServerResponder>

#include <gtest/gtest.h>

namespace vx::platform::rtmp {
namespace {

using test::ScriptedServer;
using test::StatusLog;
using test::TunnelRelay;
using vx::test::spinUntil;

// Connect, a call both ways and a played stream with its data and media all
// cross the tunnel; the requests open a session, then follow in order.
TEST(TunnelTest, CarriesTheConnectionAndItsStreams)
{
    ScriptedServer server;
    const quint16 rtmpPort = server.listen();
    ASSERT_NE(rtmpPort, 0);
    TunnelRelay relay(rtmpPort);
    ASSERT_NE(relay.listen(), 0);
    server.script = [](test::ServerPeer& peer, quint32, const Command& cmd) {
        if (cmd.name == QLatin1String("echo"))
            peer.sendCommand(0, {QStringLiteral("_result"), cmd.transactionId, amf::Value(), {cmd.args.value(0)}});
        return false;
    };

    NetConnection nc;
    StatusLog log(&nc);
    nc.connect(relay.url(), {QStringLiteral("through http")});
    ASSERT_TRUE(spinUntil([&] { return !log.events.empty(); }));
    ASSERT_EQ(log.codes(), QStringList{QStringLiteral("NetConnection.Connect.Success")});
    EXPECT_EQ(nc.protocol(), QStringLiteral("rtmpt"));
    EXPECT_EQ(server.peer()->connectArgs.value(0).toString(), QStringLiteral("through http"));

    QString echoed;
    nc.call(QStringLiteral("echo"), std::make_shared<Responder>([&](const amf::Value& v) { echoed = v.toString(); }),
            {QStringLiteral("ping")});
    ASSERT_TRUE(spinUntil([&] { return !echoed.isEmpty(); }));
    EXPECT_EQ(echoed, QStringLiteral("ping"));

    // The server's call reaches the client while the client only polls.
    auto client = std::make_shared<Client>();
    QString pushed;
    client->setMethod(QStringLiteral("msgFromSrvr"), [&](const QList<amf::Value>& args) {
        pushed = args.value(0).toString();
        return amf::Value();
    });
    nc.setClient(client);
    relay.interval = 0x21; // slow polling
    server.peer()->call(QStringLiteral("msgFromSrvr"), 0, {QStringLiteral("hello")});
    ASSERT_TRUE(spinUntil([&] { return !pushed.isEmpty(); }));
    EXPECT_EQ(pushed, QStringLiteral("hello"));
    relay.interval = 1;

    NetStream ns(&nc);
    StatusLog streamLog(&ns);
    std::vector<FlvTag> tags;
    QObject::connect(&ns, &NetStream::flvTag, &ns, [&](const FlvTag& t) { tags.push_back(t); });
    ns.play(QStringLiteral("clip"));
    ASSERT_TRUE(spinUntil([&] { return streamLog.has(QStringLiteral("NetStream.Play.Start")); }));
    server.peer()->sendMedia(1, MessageType::Video, 0, QByteArray(10000, 'v'));
    ASSERT_TRUE(spinUntil([&] { return !tags.empty(); }));
    EXPECT_EQ(tags[0].data, QByteArray(10000, 'v'));

    ASSERT_GE(relay.requests.size(), 3);
    EXPECT_EQ(relay.requests[0].path, QStringLiteral("/open/1"));
    for (int i = 1; i < relay.requests.size(); ++i) {
        const QStringList parts = relay.requests[i].path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        ASSERT_EQ(parts.size(), 3) << qPrintable(relay.requests[i].path);
        EXPECT_TRUE(parts[0] == QLatin1String("send") || parts[0] == QLatin1String("idle")) << qPrintable(parts[0]);
        EXPECT_EQ(parts[1], QStringLiteral("tunnel1"));
        EXPECT_EQ(parts[2].toInt(), i - 1) << "numbered in order";
    }
    for (const auto& r : relay.requests)
        EXPECT_EQ(r.contentType, QByteArrayLiteral("application/x-fcs"));

    nc.close();
    EXPECT_EQ(log.codes().last(), QStringLiteral("NetConnection.Connect.Closed"));
    EXPECT_TRUE(spinUntil([&] { return relay.requests.last().path.startsWith(QStringLiteral("/close/tunnel1/")); }));
}

// A server that breaks the tunnel fails the connect.
TEST(TunnelTest, FailsWithoutATunnel)
{
    ScriptedServer server; // plain RTMP: no HTTP answers
    ASSERT_NE(server.listen(), 0);
    NetConnection nc;
    StatusLog log(&nc);
    nc.connect(server.url().replace(QStringLiteral("rtmp://"), QStringLiteral("rtmpt://")));
    ASSERT_TRUE(spinUntil([&] { return !log.events.empty(); }));
    EXPECT_EQ(log.codes(), QStringList{QStringLiteral("NetConnection.Connect.Failed")});
}

// A tunnel whose server answers with a redirect fails the connect there: what
// the connection sends (its connect, with the ticket) is taken to no other
// address.
TEST(TunnelTest, RedirectFailsTheConnectAndReachesNoOtherAddress)
{
    int reachedOther = 0;
    QHttpServer other;
    other.setMissingHandler([&](const QHttpServerRequest&, QHttpServerResponder&& responder) {
        ++reachedOther;
        responder.write(QHttpServerResponder::StatusCode::Ok);
    });
    const quint16 otherPort = other.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(otherPort, 0);
    const QString target = QStringLiteral("http://127.0.0.1:%1").arg(otherPort);
    int moved = 0;
    QHttpServer mover;
    mover.setMissingHandler([&](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        ++moved;
        responder.write(QByteArray(), {{"Location", (target + request.url().path()).toUtf8()}},
                        QHttpServerResponder::StatusCode::TemporaryRedirect);
    });
    const quint16 moverPort = mover.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(moverPort, 0);

    NetConnection nc;
    StatusLog log(&nc);
    nc.connect(QStringLiteral("rtmpt://127.0.0.1:%1/live").arg(moverPort));
    ASSERT_TRUE(spinUntil([&] { return !log.events.empty(); }));
    EXPECT_EQ(log.codes(), QStringList{QStringLiteral("NetConnection.Connect.Failed")});
    EXPECT_GE(moved, 1);
    EXPECT_EQ(reachedOther, 0);
}

} // namespace
} // namespace vx::platform::rtmp
