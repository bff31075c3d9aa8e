// rtmps://: RTMP over TLS, the server's certificate always verified.
#include "platform/rtmp/NetConnection.h"

#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/rtmp/testsupport/StatusLog.h"
#include "testsupport/SpinUntil.h"

#include <QtCore/QFile>
#include <QtNetwork/QSslSocket>
#include <gtest/gtest.h>

namespace vx::platform::rtmp {
namespace {

using test::ScriptedServer;
using test::StatusLog;
using vx::test::spinUntil;

QByteArray testFile(const char* name)
{
    QFile f(QStringLiteral(VX_RTMP_TESTDATA "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct SecureCase {
    const char* name;
    const char* serverCertificate; // base name in testdata
    bool trustIt;
    bool connects;
};

// Only a server whose certificate is trusted and names the address is
// reached; any other fails before a byte of RTMP crosses.
TEST(SecureConnectionTest, VerifiesTheServer)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    const std::vector<SecureCase> cases = {
        {"trusted, names 127.0.0.1", "loopback", true, true},
        {"not trusted", "loopback", false, false},
        {"trusted, names another host", "other", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString base = QString::fromLatin1(c.serverCertificate);
        const QSslCertificate certificate(testFile((base.toStdString() + ".crt").c_str()), QSsl::Pem);
        const QSslKey key(testFile((base.toStdString() + ".key").c_str()), QSsl::Rsa, QSsl::Pem);
        ASSERT_FALSE(certificate.isNull());
        ASSERT_FALSE(key.isNull());
        ScriptedServer server;
        server.useTls(certificate, key);
        ASSERT_NE(server.listen(), 0);

        NetConnection nc;
        if (c.trustIt) {
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.addCaCertificate(certificate);
            nc.setSslConfiguration(config);
        }
        StatusLog log(&nc);
        nc.connect(server.url());
        EXPECT_TRUE(server.url().startsWith(QStringLiteral("rtmps://")));
        ASSERT_TRUE(spinUntil([&] { return !log.events.empty(); }));
        if (!c.connects) {
            EXPECT_EQ(log.codes(), QStringList{QStringLiteral("NetConnection.Connect.Failed")});
            EXPECT_TRUE(server.peers().empty()) << "no RTMP peer behind a failed TLS handshake";
            continue;
        }
        EXPECT_EQ(log.codes(), QStringList{QStringLiteral("NetConnection.Connect.Success")});
        EXPECT_EQ(nc.protocol(), QStringLiteral("rtmps"));
        // A call goes through the encrypted connection and back.
        server.script = [](test::ServerPeer& peer, quint32, const Command& cmd) {
            if (cmd.name == QLatin1String("ping"))
                peer.sendCommand(0, {QStringLiteral("_result"), cmd.transactionId, amf::Value(), {QStringLiteral("pong")}});
            return false;
        };
        QString answer;
        nc.call(QStringLiteral("ping"), std::make_shared<Responder>([&](const amf::Value& v) { answer = v.toString(); }));
        ASSERT_TRUE(spinUntil([&] { return !answer.isEmpty(); }));
        EXPECT_EQ(answer, QStringLiteral("pong"));
    }
}

} // namespace
} // namespace vx::platform::rtmp
