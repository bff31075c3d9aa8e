#include "platform/remoting/AmfChannel.h"

#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/RemotingTestSupport.h"

#include <QtCore/QFile>
#include <QtHttpServer/QHttpServer>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <gtest/gtest.h>

namespace vx::platform::remoting {
namespace {

QByteArray readTestFile(const char* name)
{
    QFile f(QStringLiteral(VX_REMOTING_TESTDATA "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An HTTPS server with a self-signed certificate that counts the requests it could read.
struct UntrustedServer {
    QHttpServer http;
    quint16 port = 0;
    int requests = 0;
    QSslCertificate certificate{readTestFile("untrusted-localhost.crt"), QSsl::Pem};

    bool start()
    {
        const QSslKey key(readTestFile("untrusted-localhost.key"), QSsl::Rsa, QSsl::Pem);
        if (certificate.isNull() || key.isNull())
            return false;
        http.setMissingHandler([this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
            ++requests;
            responder.write(QHttpServerResponder::StatusCode::NotFound);
        });
        // A handshake on a loaded machine may take longer than the server's usual bound.
        auto* tls = new QSslServer(&http);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate);
        configuration.setPrivateKey(key);
        tls->setSslConfiguration(configuration);
        tls->setHandshakeTimeout(vx::test::HANG_MS);
        if (!tls->listen(QHostAddress::LocalHost, 0))
            return false;
        http.bind(tls);
        port = tls->serverPort();
        return true;
    }
    QString url() const { return QStringLiteral("https://127.0.0.1:%1/messagebroker/amfsecure").arg(port); }
};

// Calls once over a secure channel and returns the fault it gets.
Fault callOnce(const QString& url)
{
    auto channel = std::make_shared<AmfChannel>(QStringLiteral("secure-amf"), url);
    EXPECT_TRUE(channel->isSecure());
    RemoteObject ro(QStringLiteral("AnyInterface"), std::make_shared<ChannelSet>(channel));
    Fault fault;
    bool done = false;
    QObject::connect(&ro, &RemoteObject::fault, [&](CallToken, const Fault& f) {
        fault = f;
        done = true;
    });
    QObject::connect(&ro, &RemoteObject::result, [&](CallToken, const amf::Value&) { done = true; });
    ro.send(QStringLiteral("get"), {});
    EXPECT_TRUE(vx::test::spinUntil([&] { return done; }));
    return fault;
}

// A server whose certificate nobody vouches for is refused before any request reaches it; once the
// certificate is trusted, the same kind of server is reached.
TEST(SecureChannelTest, RefusesAnUntrustedCertificate)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    test::resetClientState();
    {
        UntrustedServer server;
        ASSERT_TRUE(server.start());
        const Fault f = callOnce(server.url());
        EXPECT_EQ(f.faultCode, QString::fromLatin1(FaultCodes::CHANNEL_CONNECT_FAILED));
        EXPECT_TRUE(f.faultDetail.contains(QStringLiteral("HTTP: Failed"))) << qPrintable(f.faultDetail);
        EXPECT_EQ(server.requests, 0);
    }
    // The network access keeps what it learnt of TLS peers; the trust given
    // below applies to a new one.
    test::resetClientState();
    {
        UntrustedServer server;
        ASSERT_TRUE(server.start());
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = original;
        trusting.addCaCertificate(server.certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        const Fault f = callOnce(server.url());
        QSslConfiguration::setDefaultConfiguration(original);
        // The answer is an HTTP 404: the request got through the TLS layer.
        EXPECT_EQ(server.requests, 1);
        EXPECT_TRUE(f.faultDetail.contains(QStringLiteral("Status 404"))) << qPrintable(f.faultDetail);
    }
}

} // namespace
} // namespace vx::platform::remoting
