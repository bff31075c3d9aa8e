// rtmpe:// and rtmpte://: the connection behind the encrypted handshake,
// against the scripted server and, for an independent check of the scheme,
// with rtmpdump as the client of the scripted server.
#include "platform/rtmp/NetStream.h"

#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/rtmp/testsupport/StatusLog.h"
#include "platform/rtmp/testsupport/TunnelRelay.h"
#include "testsupport/SpinUntil.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <memory>
#include <gtest/gtest.h>

namespace vx::platform::rtmp {
namespace {

using test::ScriptedServer;
using test::StatusLog;
using vx::test::spinUntil;

QString withScheme(QString url, const char* scheme)
{
    return url.replace(0, url.indexOf(QLatin1String("://")), QString::fromLatin1(scheme));
}

TEST(EncryptedConnectionTest, ConnectsCallsAndPlays)
{
    ScriptedServer server;
    const quint16 port = server.listen();
    ASSERT_NE(port, 0);
    test::TunnelRelay relay(port);
    ASSERT_NE(relay.listen(), 0);
    server.script = [](test::ServerPeer& peer, quint32, const Command& cmd) {
        if (cmd.name == QLatin1String("echo"))
            peer.sendCommand(0, {QStringLiteral("_result"), cmd.transactionId, amf::Value(), {cmd.args.value(0)}});
        return false;
    };
    for (const QString& url : {withScheme(server.url(), "rtmpe"), withScheme(relay.url(), "rtmpte")}) {
        SCOPED_TRACE(url.toStdString());
        NetConnection nc;
        StatusLog log(&nc);
        nc.connect(url);
        ASSERT_TRUE(spinUntil([&] { return !log.events.empty(); }));
        ASSERT_EQ(log.codes(), QStringList{QStringLiteral("NetConnection.Connect.Success")});
        EXPECT_TRUE(server.peer()->encrypted());
        QString echoed;
        nc.call(QStringLiteral("echo"), std::make_shared<Responder>([&](const amf::Value& v) { echoed = v.toString(); }),
                {QStringLiteral("sealed")});
        ASSERT_TRUE(spinUntil([&] { return !echoed.isEmpty(); }));
        EXPECT_EQ(echoed, QStringLiteral("sealed"));

        NetStream ns(&nc);
        StatusLog streamLog(&ns);
        std::vector<FlvTag> tags;
        QObject::connect(&ns, &NetStream::flvTag, &ns, [&](const FlvTag& t) { tags.push_back(t); });
        ns.play(QStringLiteral("clip"));
        ASSERT_TRUE(spinUntil([&] { return streamLog.has(QStringLiteral("NetStream.Play.Start")); }));
        server.peer()->sendMedia(1, MessageType::Video, 0, QByteArray(20000, 'v'));
        ASSERT_TRUE(spinUntil([&] { return !tags.empty(); }));
        EXPECT_EQ(tags[0].data, QByteArray(20000, 'v'));
    }
}

// rtmpdump, an implementation of its own, gets through our server's
// encrypted handshake and both RC4 directions: it reads our answers to
// connect and createStream, so it goes on to play.
TEST(EncryptedConnectionTest, AnIndependentClientGetsThrough)
{
    const QString rtmpdump = QStandardPaths::findExecutable(QStringLiteral("rtmpdump"));
    ASSERT_FALSE(rtmpdump.isEmpty()) << "rtmpdump is not installed (Debian package rtmpdump; scripts/install-deps installs it)";
    // rtmpdump can fail to make its own key pair ("Couldn't write public
    // key") before it sends anything; on some machines it always does. Such a
    // try says nothing of our server: it is run again, and skipped when the
    // client never gets as far as its first message.
    std::unique_ptr<ScriptedServer> owned;
    bool played = false;
    QString output;
    for (int attempt = 0; attempt < 3; ++attempt) {
        owned = std::make_unique<ScriptedServer>();
        ASSERT_NE(owned->listen(), 0);
        ScriptedServer& server = *owned;
        QProcess client;
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(rtmpdump, {QStringLiteral("-r"), withScheme(server.url(QStringLiteral("app")), "rtmpe") + QStringLiteral("/clip"),
                                QStringLiteral("-o"), QStringLiteral("/dev/null")});
        ASSERT_TRUE(client.waitForStarted(vx::test::HANG_MS));
        played = spinUntil([&] { return (server.peer() && server.peer()->find(QStringLiteral("play"))) || client.state() == QProcess::NotRunning; });
        output = QString::fromUtf8(client.readAll());
        client.kill(); // by its pid
        client.waitForFinished(vx::test::HANG_MS);
        if (!output.contains(QStringLiteral("Couldn't write public key")))
            break;
    }
    if (output.contains(QStringLiteral("Couldn't write public key")))
        GTEST_SKIP() << "rtmpdump cannot make its own key pair here: " << qPrintable(output);
    ScriptedServer& server = *owned;
    ASSERT_TRUE(played);
    ASSERT_TRUE(server.peer()) << qPrintable(output);
    const auto* connect = server.peer()->find(QStringLiteral("connect"));
    ASSERT_TRUE(connect) << qPrintable(output);
    EXPECT_TRUE(server.peer()->encrypted());
    EXPECT_EQ(connect->command.commandObject.object()->member(QStringLiteral("app")).toString(), QStringLiteral("app"));
    const auto* play = server.peer()->find(QStringLiteral("play"));
    ASSERT_TRUE(play) << qPrintable(output);
    EXPECT_EQ(play->command.args.value(0).toString(), QStringLiteral("clip"));
}

} // namespace
} // namespace vx::platform::rtmp
