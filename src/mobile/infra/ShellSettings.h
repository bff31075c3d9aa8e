#pragma once

#include <QString>
#include <QStringList>

namespace vx::mobile {

// The shell's settings: where the platform lives and which hosts the client
// talks to. Read from the environment once, into the client context.
//   VX_WEB_HOST           the platform's web host, scheme and host
//   VX_TRUSTED_HOSTS      comma-separated hosts a launch link may send remote calls to
//   VX_PRIVACY_POLICY_URL the partner's privacy policy page
//   VX_SELFTEST_STREAM_HOST, VX_SELFTEST_STREAM_AUTH, VX_SELFTEST_STREAM_AIFP
//                         the self-test stream's host (scheme, host, port),
//                         access token and fixed number
struct ShellSettings {
    // Reload pages and the remote mobile configuration live here.
    QString webHost = QStringLiteral("https://www.kestrova.com");
    // Empty: the web host's domain (without a leading "www.") and loopback.
    // Each entry trusts the host and its sub-domains.
    QStringList trustedHosts;
    QString privacyPolicyUrl = QStringLiteral("https://www.dorvantek.com");
    // The self-test's stream on the delivery network's streaming host. The
    // token is an access credential: it is never logged.
    QString selfTestStreamHost = QStringLiteral("rtmp://streaming.kestrova.com");
    QString selfTestStreamAuth;
    QString selfTestStreamAifp;
    // A restart reloads the event in this process (from the resume data, as
    // the next launch would) instead of opening the reload page and ending
    // the process: a desktop has no page that starts the client again.
    bool restartsInPlace = false;

    static ShellSettings fromEnvironment();

    // The address of a path on the web host, over plain HTTP whatever the
    // host's scheme (the self-test's checks).
    QString plainWebHostAddress(const QString& path) const;
    // The self-test stream's address: the host, the application path
    // "/ondemand/flash_video_test_new" and the "auth" and "aifp" keys.
    QString selfTestStreamAddress() const;
    // The trusted list in force (the explicit one, or the default).
    QStringList effectiveTrustedHosts() const;
    // Whether remote calls may go to this address: http or https, and a host
    // that is a trusted one or a sub-domain of one. Loopback entries
    // ("localhost", "127.0.0.1", "::1") trust every loopback address.
    bool isTrustedRemoteAddress(const QString& url) const;
};

} // namespace vx::mobile
