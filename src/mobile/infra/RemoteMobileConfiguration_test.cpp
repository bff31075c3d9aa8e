/*
 * Checks the version rules on fixed texts, then the fetching against a real HTTP server on
 * loopback. Time in the fetching tests comes from a virtual clock, so the ten-minute reuse and the
 * request timeout are reached by advancing it, while spinUntil lets the network traffic happen.
 * Each answer is appended to a list, whose size shows how often the callback ran, and the server's
 * request count shows whether the network was used.
 */
#include "mobile/infra/RemoteMobileConfiguration.h"

#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QTimer>

#include <gtest/gtest.h>

using vx::mobile::RemoteMobileConfiguration;
using vx::mobile::VersionAnswer;

namespace {

using vx::test::spinUntil;

// Serves "/mobile_config.js" on loopback and counts the requests.
struct ConfigServer {
    ConfigServer()
    {
        server.route("/mobile_config.js", [this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
            ++requests;
            // Keeping the responder leaves the request open without a response, which is how the
            // timeout is brought about.
            if (hold) {
                held = std::make_unique<QHttpServerResponder>(std::move(responder));
                return;
            }
            responder.write(document, "application/javascript", status);
        });
        // Port 0 lets the system pick a free port, which webHost then puts into the address.
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    QString webHost() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    QHttpServer server;
    QByteArray document;
    QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    bool hold = false;
    std::unique_ptr<QHttpServerResponder> held;
    int requests = 0;
    quint16 port = 0;
};

} // namespace

// The forced-update decision compares plain decimal numbers of two parts.
TEST(RemoteMobileConfigurationTest, ForcedUpdateDecision)
{
    struct Case {
        const char* installed;
        const char* minimum;
        bool forced;
    };
    // Both sides keep two parts, so "3.95.7" counts as 3.95. "abc.5" has a second part but is no
    // number, which also means no minimum.
    const Case cases[] = {
        {"3.9.1", "3.10", false}, // 3.9 is above 3.1
        {"3.10.0", "3.9", true},  // 3.1 is below 3.9
        {"3.91.0", "3.91", false},
        {"3.91.4", "3.95", true},
        {"3.91.4", "3.95.7", true},
        {"3.91.0", "4", false},   // no second part: no minimum
        {"3.91.0", "", false},
        {"3.91.0", "x.y", false},
        {"1.0", "abc.5", false},
    };
    for (const Case& c : cases) {
        const double minimum = RemoteMobileConfiguration::minimumFromText(QString::fromLatin1(c.minimum));
        const QString current = RemoteMobileConfiguration::cutVersion(QString::fromLatin1(c.installed));
        EXPECT_EQ(RemoteMobileConfiguration::isForcedUpdate(minimum, current), c.forced)
            << c.installed << " vs " << c.minimum;
    }
    EXPECT_EQ(RemoteMobileConfiguration::cutVersion("3.91.0"), "3.91");
    EXPECT_FALSE(RemoteMobileConfiguration::isForcedUpdate(-1, "0.1"));
}

// Each edition reads its own member and store-link key; other members and
// broken documents give nothing.
TEST(RemoteMobileConfigurationTest, ParsesTheEditionsMember)
{
    const QByteArray doc = R"({"halvoria": {"android_min_version": "3.95.1", "playStore_link": "https://store/h"},
                               "ormandy_vxtarnel": {"android_min_version": 2.5, "ormandy_link": "https://store/o",
                                                    "playStore_link": "https://wrong"},
                               "webcastquessa": {"playStore_link": "https://store/q"}})";
    // The third part of "3.95.1" is dropped, hence 3.95 below.
    VersionAnswer a = RemoteMobileConfiguration::parse(doc, "Halvoria");
    EXPECT_DOUBLE_EQ(a.minimumVersion, 3.95);
    EXPECT_EQ(a.versionUrl, "https://store/h");
    // This minimum is a JSON number rather than text, and the member also holds the link key of
    // the other editions, which must not be picked.
    a = RemoteMobileConfiguration::parse(doc, "Ormandy VX Tarnel");
    EXPECT_DOUBLE_EQ(a.minimumVersion, 2.5);
    EXPECT_EQ(a.versionUrl, "https://store/o");
    a = RemoteMobileConfiguration::parse(doc, "Webcast Quessa");
    EXPECT_EQ(a.minimumVersion, -1);
    EXPECT_EQ(a.versionUrl, "https://store/q");
    // The first name is in the edition table but has no member in this document; the second is not
    // in the table at all.
    for (const char* name : {"VX Tarnel", "Unknown Edition"}) {
        a = RemoteMobileConfiguration::parse(doc, name);
        EXPECT_EQ(a.minimumVersion, -1) << name;
        EXPECT_TRUE(a.versionUrl.isNull()) << name;
    }
    // A script, a JSON array and an empty body each fail the check for a JSON object.
    for (const QByteArray& broken : {QByteArray("var config = {};"), QByteArray("[1,2]"), QByteArray()}) {
        a = RemoteMobileConfiguration::parse(broken, "Halvoria");
        EXPECT_EQ(a.minimumVersion, -1);
    }
}

// Fetched over HTTP, reused for ten minutes without a request, fetched again after.
TEST(RemoteMobileConfigurationTest, FetchesAndReusesForTenMinutes)
{
    vx::test::ScopedVirtualClock clock;
    ConfigServer server;
    server.document = R"({"halvoria": {"android_min_version": "3.95", "playStore_link": "https://store/h"}})";
    RemoteMobileConfiguration config;

    QList<VersionAnswer> answers;
    const auto collect = [&](const VersionAnswer& a) { answers << a; };
    config.getVersion(server.webHost(), "Halvoria", collect);
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 1; }));
    EXPECT_DOUBLE_EQ(answers[0].minimumVersion, 3.95);
    EXPECT_EQ(answers[0].versionUrl, "https://store/h");

    // One millisecond short of the limit, at 599,999 ms, the held answer still serves.
    clock.advance(RemoteMobileConfiguration::REUSE_AGE_MS - 1);
    config.getVersion(server.webHost(), "Halvoria", collect);
    ASSERT_EQ(answers.size(), 2); // answered before returning
    EXPECT_DOUBLE_EQ(answers[1].minimumVersion, 3.95);
    EXPECT_EQ(server.requests, 1);

    // The document changes while the old answer is still held, so the 3.99 below can only come
    // from a second request.
    server.document = R"({"halvoria": {"android_min_version": "3.99"}})";
    // The age is now exactly 600,000 ms, which is no longer below the limit.
    clock.advance(1);
    config.getVersion(server.webHost(), "Halvoria", collect);
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(server.requests, 2);
    EXPECT_DOUBLE_EQ(answers[2].minimumVersion, 3.99);
    // A new answer replaces the held one whole; the earlier store link is not carried over.
    EXPECT_TRUE(answers[2].versionUrl.isNull());
}

// A failed request, and one that never answers, each answer once with no minimum.
TEST(RemoteMobileConfigurationTest, FailuresAnswerOnceWithNothing)
{
    vx::test::ScopedVirtualClock clock;
    ConfigServer server;
    server.status = QHttpServerResponder::StatusCode::NotFound;
    RemoteMobileConfiguration config;
    QList<VersionAnswer> answers;
    config.getVersion(server.webHost(), "Halvoria", [&](const VersionAnswer& a) { answers << a; });
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].minimumVersion, -1);

    server.hold = true;
    // The failure above is held like a good answer, so its age has to run out before the server is
    // asked again.
    clock.advance(RemoteMobileConfiguration::REUSE_AGE_MS);
    config.getVersion(server.webHost(), "Halvoria", [&](const VersionAnswer& a) { answers << a; });
    // Waiting until the server has the request makes sure the timeout strikes one that is under
    // way, not one still being sent.
    ASSERT_TRUE(spinUntil([&] { return server.requests == 2; }));
    EXPECT_EQ(answers.size(), 1);
    // The timeout aborts the reply, whose error then answers the caller through the ordinary
    // failure path.
    clock.advance(RemoteMobileConfiguration::REQUEST_TIMEOUT_MS);
    ASSERT_TRUE(spinUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[1].minimumVersion, -1);
    // The held request never answers; the timeout answered once.
    clock.runPending();
    // A second callback for the same request would show here as a third answer.
    EXPECT_EQ(answers.size(), 2);

    // No web host set: answered at once, nothing requested.
    clock.advance(RemoteMobileConfiguration::REUSE_AGE_MS);
    // The advance above matters: within the reuse age the call would be answered from the held
    // value and not reach the check for an empty host.
    config.getVersion(QString(), "Halvoria", [&](const VersionAnswer& a) { answers << a; });
    EXPECT_EQ(answers.size(), 3);
}
