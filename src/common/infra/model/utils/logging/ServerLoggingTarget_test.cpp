#include "common/infra/model/utils/logging/ServerLoggingTarget.h"

#include "common/infra/Version.h"
#include "platform/logging/Log.h"
#include "testsupport/ClosedPort.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace vx::infra;
using vx::platform::logging::Log;
using vx::platform::logging::Logger;

namespace {

// Decodes "a=b&c=d" the way a server decodes a form or a query: "+" is a
// blank, "%XX" a byte, and only a raw "&" or "=" separates.
QMap<QString, QString> decodeForm(const QByteArray& encoded)
{
    QMap<QString, QString> fields;
    if (encoded.isEmpty())
        return fields;
    for (QByteArray pair : encoded.split('&')) {
        pair.replace('+', ' ');
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

struct LogPost {
    QString path;
    QByteArray rawQuery;
    QMap<QString, QString> query;
    QMap<QString, QString> form;
    QByteArray contentType;
    QByteArray body;

    // The lines of the entry, without the build number that ends it.
    QStringList lines() const
    {
        QString entry = form.value(QStringLiteral("logEntry"));
        const QString suffix = QStringLiteral(" build number : ") + Version::BUILD_NUMBER;
        if (entry.endsWith(suffix))
            entry.chop(suffix.size());
        return entry.split(QLatin1Char('\n'));
    }
    // The messages of the lines, without time, level and category.
    QStringList messages() const
    {
        QStringList result;
        for (const QString& line : lines())
            result << line.section(QLatin1Char(' '), 3);
        return result;
    }
};

// A loopback log server that answers at once or holds requests until the
// test answers them, so that the order of events is the test's choice.
class TestLogServer {
public:
    // TooLarge answers 413; Redirect answers 307 to `redirectTo`.
    enum class Mode { Succeed, Fail, Hold, TooLarge, Redirect };

    TestLogServer()
    {
        _server.route("/flashdebug/addLogEntry.action",
                      [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                          LogPost post;
                          post.path = request.url().path();
                          post.rawQuery = request.url().query(QUrl::FullyEncoded).toLatin1();
                          post.query = decodeForm(post.rawQuery);
                          post.body = request.body();
                          post.form = decodeForm(post.body);
                          post.contentType = request.value("Content-Type");
                          posts.append(post);
                          if (mode == Mode::Hold)
                              _held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
                          else if (mode == Mode::TooLarge)
                              responder.write(QHttpServerResponder::StatusCode::PayloadTooLarge);
                          else if (mode == Mode::Redirect)
                              responder.write(QByteArray(), {{"Location", redirectTo.toUtf8()}},
                                              QHttpServerResponder::StatusCode::TemporaryRedirect);
                          else
                              answer(responder, mode == Mode::Succeed);
                      });
        port = _server.listen(QHostAddress::LocalHost, 0);
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    int heldCount() const { return int(_held.size()); }

    void answerHeld(bool success)
    {
        ASSERT_FALSE(_held.empty());
        auto responder = std::move(_held.front());
        _held.erase(_held.begin());
        answer(*responder, success);
    }

    Mode mode = Mode::Succeed;
    QString redirectTo;
    QList<LogPost> posts;
    quint16 port = 0;

private:
    static void answer(QHttpServerResponder& responder, bool success)
    {
        responder.write(QByteArrayLiteral("ok"), QByteArrayLiteral("text/plain"),
                        success ? QHttpServerResponder::StatusCode::Ok
                                : QHttpServerResponder::StatusCode::InternalServerError);
    }

    QHttpServer _server;
    std::vector<std::unique_ptr<QHttpServerResponder>> _held;
};

using vx::test::spinUntil;

struct ServerLoggingTargetTest : ::testing::Test {
    vx::test::ScopedVirtualClock clock;
    TestLogServer server;
    Logger log = Log::getLogger(QStringLiteral("com.kestrova.test.Sample"));
    std::shared_ptr<ServerLoggingTarget> target;

    void SetUp() override
    {
        ASSERT_NE(server.port, 0);
        target = ServerLoggingTarget::createInstance(777, 42, QStringLiteral("UserPK(5)"), 1234.0,
                                                     QStringLiteral("AreaPK(777,1,2144)"), server.baseUrl(),
                                                     QStringLiteral("secret-ticket"));
        ServerLoggingTarget::enableServerLogger();
    }
    void TearDown() override
    {
        target.reset();
        ServerLoggingTarget::resetInstance();
    }

    // Waits until the server has seen the given number of posts.
    void expectPosts(int count)
    {
        spinUntil([&] { return server.posts.size() >= count; });
        ASSERT_EQ(server.posts.size(), count);
    }
    // Waits until the target has had the answer of its post.
    void expectAnswered()
    {
        ASSERT_TRUE(spinUntil([&] { return !target->isServiceBusy(); }));
    }
    // The first error: posted at once and answered with success.
    void firstErrorSucceeds()
    {
        log.error(QStringLiteral("first"));
        expectPosts(1);
        expectAnswered();
        ASSERT_TRUE(target->pendingMessages().isEmpty());
    }
};

} // namespace

// Before an error path switches it on the target sees nothing and posts nothing;
// switching it on twice still delivers each line once.
TEST_F(ServerLoggingTargetTest, SilentUntilEnabledAndAddedOnce)
{
    ServerLoggingTarget::disableServerLogger();
    log.error(QStringLiteral("before"));
    EXPECT_TRUE(target->pendingMessages().isEmpty());
    EXPECT_FALSE(target->isServiceBusy());
    EXPECT_FALSE(Log::hasTarget(target));

    ServerLoggingTarget::enableServerLogger();
    ServerLoggingTarget::enableServerLogger();
    log.debug(QStringLiteral("once"));
    EXPECT_EQ(target->recentMessages().size(), 1);

    // Without an instance both switches do nothing.
    ServerLoggingTarget::resetInstance();
    ServerLoggingTarget::enableServerLogger();
    ServerLoggingTarget::disableServerLogger();
    EXPECT_FALSE(Log::hasTarget(target));
}

// The first error is posted at once and alone, with the session in the query,
// the ticket only in its form field, and the build number after the line.
TEST_F(ServerLoggingTargetTest, FirstErrorIsPostedAtOnceAlone)
{
    log.error(QStringLiteral("it broke"));
    EXPECT_TRUE(target->isServiceBusy());
    expectPosts(1);
    const LogPost& post = server.posts.first();

    EXPECT_EQ(post.path, QStringLiteral("/flashdebug/addLogEntry.action"));
    EXPECT_EQ(post.query.value("eid"), "777");
    EXPECT_EQ(post.query.value("seid"), "42");
    EXPECT_EQ(post.query.value("userPK"), "UserPK(5)");
    EXPECT_EQ(post.query.value("sessionId"), "1234");
    EXPECT_EQ(post.query.value("locationPK"), "AreaPK(777,1,2144)");
    EXPECT_FALSE(post.rawQuery.contains("secret"));
    EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");

    EXPECT_EQ(post.form.keys(), QStringList({"KestrovaTicket", "logEntry"}));
    EXPECT_EQ(post.form.value("KestrovaTicket"), "secret-ticket");
    ASSERT_EQ(post.lines().size(), 1);
    EXPECT_TRUE(post.form.value("logEntry").endsWith("com.kestrova.test.Sample it broke build number : 223"));
    EXPECT_EQ(post.lines().first().section(' ', 1, 1), "[ERROR]");
    EXPECT_FALSE(post.lines().first().contains("secret"));

    expectAnswered();
    EXPECT_TRUE(target->pendingMessages().isEmpty());
    EXPECT_FALSE(target->isTimerRunning());
}

// Without a ticket the post carries only the log entry.
TEST_F(ServerLoggingTargetTest, WithoutTicketOnlyTheEntryIsPosted)
{
    target = ServerLoggingTarget::createInstance(1, 2, "u", 3, "l", server.baseUrl());
    ServerLoggingTarget::enableServerLogger();
    log.warn(QStringLiteral("w"));
    expectPosts(1);
    EXPECT_EQ(server.posts.first().form.keys(), QStringList({"logEntry"}));
}

// Texts that hold query or form syntax reach the server as the same texts and
// add no parameter; a large session number is written in plain decimal.
TEST_F(ServerLoggingTargetTest, QueryAndFormValuesArePercentEncoded)
{
    const QString userPK = QStringLiteral("u&seid=9 +%41#x");
    const QString ticket = QStringLiteral("t&logEntry=forged +%");
    target = ServerLoggingTarget::createInstance(-3, 0, userPK, 123456789012.0, "Area PK/1?x", server.baseUrl(),
                                                 ticket);
    ServerLoggingTarget::enableServerLogger();
    log.error(QStringLiteral("a&b=c +d %41 é"));
    expectPosts(1);
    const LogPost& post = server.posts.first();

    EXPECT_EQ(post.query.keys(), QStringList({"eid", "locationPK", "seid", "sessionId", "userPK"}));
    EXPECT_EQ(post.query.value("eid"), "-3");
    EXPECT_EQ(post.query.value("seid"), "0");
    EXPECT_EQ(post.query.value("userPK"), userPK);
    EXPECT_EQ(post.query.value("sessionId"), "123456789012");
    EXPECT_EQ(post.query.value("locationPK"), "Area PK/1?x");
    EXPECT_EQ(post.form.keys(), QStringList({"KestrovaTicket", "logEntry"}));
    EXPECT_EQ(post.form.value("KestrovaTicket"), ticket);
    EXPECT_TRUE(post.form.value("logEntry").endsWith(" a&b=c +d %41 é build number : 223"));
}

// Sixty debug lines then one info line: the post carries the last fifty debug
// lines, the info line, and the build number, joined by line feeds.
TEST_F(ServerLoggingTargetTest, InfoLineCarriesTheLastFiftyDebugLines)
{
    firstErrorSucceeds();
    clock.advance(20000);
    for (int i = 0; i < 60; ++i)
        log.debug(QStringLiteral("d{0}"), i);
    EXPECT_EQ(target->recentMessages().size(), ServerLoggingTarget::NON_ERROR_STORAGE_LIMIT);
    log.info(QStringLiteral("the info"));
    EXPECT_TRUE(target->recentMessages().isEmpty());
    expectPosts(2);

    QStringList expected;
    for (int i = 10; i < 60; ++i)
        expected << QStringLiteral("d%1").arg(i);
    expected << QStringLiteral("the info");
    const LogPost& post = server.posts.at(1);
    EXPECT_EQ(post.messages(), expected);
    EXPECT_EQ(post.lines().first().section(' ', 1, 1), "[DEBUG]");
    EXPECT_EQ(post.lines().last().section(' ', 1, 1), "[INFO]");
    EXPECT_TRUE(post.form.value("logEntry").endsWith("the info build number : 223"));
}

// A line 5,000 ms after a success waits for the timer, 15,000 ms after it came;
// lines that arrive in between ride in the same post.
TEST_F(ServerLoggingTargetTest, LineSoonAfterSuccessWaitsForTheTimer)
{
    firstErrorSucceeds();
    clock.advance(5000);
    log.info(QStringLiteral("a"));
    EXPECT_TRUE(target->isTimerRunning());
    EXPECT_FALSE(target->isServiceBusy());
    clock.advance(5000);
    log.warn(QStringLiteral("b"));
    clock.advance(9999);
    EXPECT_FALSE(target->isServiceBusy());
    EXPECT_EQ(target->pendingMessages().size(), 2);

    clock.advance(1);
    EXPECT_TRUE(target->isServiceBusy());
    expectPosts(2);
    EXPECT_EQ(server.posts.at(1).messages(), QStringList({"a", "b"}));
    expectAnswered();
    EXPECT_TRUE(target->pendingMessages().isEmpty());
    EXPECT_FALSE(target->isTimerRunning());
}

// A line that arrives while a post is out stays pending; the timer firing
// while the post is still out sends nothing more; the success removes only
// the carried line, and the timer then sends the newer one.
TEST_F(ServerLoggingTargetTest, LineDuringPostStaysPendingUntilTheTimer)
{
    server.mode = TestLogServer::Mode::Hold;
    log.error(QStringLiteral("e1"));
    expectPosts(1);
    log.info(QStringLiteral("e2"));
    EXPECT_TRUE(target->isTimerRunning());
    EXPECT_EQ(target->pendingMessages().size(), 2);

    clock.advance(ServerLoggingTarget::SERVICE_CALL_INTERVAL);
    clock.runPending();
    EXPECT_TRUE(target->isServiceBusy());
    EXPECT_EQ(server.posts.size(), 1);
    EXPECT_TRUE(target->isTimerRunning());

    server.mode = TestLogServer::Mode::Succeed;
    server.answerHeld(true);
    expectAnswered();
    ASSERT_EQ(target->pendingMessages().size(), 1);
    EXPECT_TRUE(target->pendingMessages().first().endsWith(" e2"));
    EXPECT_TRUE(target->isTimerRunning());

    clock.advance(ServerLoggingTarget::SERVICE_CALL_INTERVAL);
    expectPosts(2);
    EXPECT_EQ(server.posts.at(1).messages(), QStringList({"e2"}));
    expectAnswered();
    EXPECT_TRUE(target->pendingMessages().isEmpty());
}

// Lines dropped by the 500-line limit while a post is out were among the
// carried ones: the success must not take newer, unsent lines with it.
TEST_F(ServerLoggingTargetTest, LimitWhilePostIsOutKeepsUnsentLines)
{
    server.mode = TestLogServer::Mode::Fail;
    for (int i = 0; i < ServerLoggingTarget::STORAGE_LIMIT; ++i)
        log.info(QStringLiteral("old{0}"), i);
    expectPosts(1);
    expectAnswered();
    ASSERT_EQ(target->pendingMessages().size(), ServerLoggingTarget::STORAGE_LIMIT);

    server.mode = TestLogServer::Mode::Hold;
    clock.advance(ServerLoggingTarget::SERVICE_CALL_INTERVAL);
    expectPosts(2);
    EXPECT_EQ(server.posts.at(1).lines().size(), ServerLoggingTarget::STORAGE_LIMIT);
    for (int i = 0; i < 10; ++i)
        log.info(QStringLiteral("new{0}"), i);
    server.answerHeld(true);
    expectAnswered();

    QStringList remaining;
    for (const QString& line : target->pendingMessages())
        remaining << line.section(' ', 3);
    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("new%1").arg(i);
    EXPECT_EQ(remaining, expected);
}

// With the server failing, at most 500 lines wait, the newest are kept, and
// the whole list is posted again every 15,000 ms.
TEST_F(ServerLoggingTargetTest, FailingServerKeepsNewestAndRetries)
{
    server.mode = TestLogServer::Mode::Fail;
    log.error(QStringLiteral("first"));
    expectPosts(1);
    expectAnswered();
    EXPECT_TRUE(target->isTimerRunning());
    for (int i = 0; i < 600; ++i)
        log.info(QStringLiteral("i{0}"), i);
    EXPECT_EQ(target->pendingMessages().size(), ServerLoggingTarget::STORAGE_LIMIT);

    for (int round = 2; round <= 3; ++round) {
        clock.advance(ServerLoggingTarget::SERVICE_CALL_INTERVAL - 1);
        EXPECT_FALSE(target->isServiceBusy());
        clock.advance(1);
        expectPosts(round);
        const QStringList messages = server.posts.at(round - 1).messages();
        ASSERT_EQ(messages.size(), ServerLoggingTarget::STORAGE_LIMIT);
        EXPECT_EQ(messages.first(), "i100");
        EXPECT_EQ(messages.last(), "i599");
        expectAnswered();
        EXPECT_EQ(target->pendingMessages().size(), ServerLoggingTarget::STORAGE_LIMIT);
        EXPECT_TRUE(target->isTimerRunning());
    }
}

// A server that cannot be reached loses nothing: the line stays pending and
// the timer will post it again.
TEST_F(ServerLoggingTargetTest, UnreachableServerKeepsLinesForTheTimer)
{
    const vx::test::ClosedPort closed;
    ASSERT_TRUE(closed.isValid());
    target = ServerLoggingTarget::createInstance(1, 2, "u", 3, "l",
                                                 QStringLiteral("http://127.0.0.1:%1").arg(closed.port()));
    ServerLoggingTarget::enableServerLogger();

    log.error(QStringLiteral("lost?"));
    expectAnswered();
    EXPECT_EQ(target->pendingMessages().size(), 1);
    EXPECT_TRUE(target->isTimerRunning());
}

// A new instance replaces the old one, which leaves logging.
TEST_F(ServerLoggingTargetTest, CreatingAnInstanceDetachesThePrevious)
{
    const auto previous = ServerLoggingTarget::instance;
    ASSERT_TRUE(Log::hasTarget(previous));
    const auto next = ServerLoggingTarget::createInstance(1, 2, "u", 3, "l", server.baseUrl());
    EXPECT_EQ(ServerLoggingTarget::instance, next);
    EXPECT_FALSE(Log::hasTarget(previous));
    EXPECT_FALSE(Log::hasTarget(next));
}

// What a misbehaving server answers costs it the lines, never the ticket or
// the client's memory: a post refused as too large is dropped, not sent
// again; a redirect to another port is not followed; lines however long wait
// within one bound of characters.
TEST_F(ServerLoggingTargetTest, HostileAnswersNeitherRepeatNorRedirectNorSwell)
{
    server.mode = TestLogServer::Mode::TooLarge;
    log.error(QStringLiteral("too big"));
    expectPosts(1);
    expectAnswered();
    EXPECT_TRUE(target->pendingMessages().isEmpty());
    EXPECT_FALSE(target->isTimerRunning());
    clock.advance(3 * ServerLoggingTarget::SERVICE_CALL_INTERVAL);
    EXPECT_FALSE(target->isServiceBusy());
    EXPECT_EQ(server.posts.size(), 1);

    TestLogServer elsewhere;
    ASSERT_NE(elsewhere.port, 0);
    server.mode = TestLogServer::Mode::Redirect;
    server.redirectTo = elsewhere.baseUrl() + QStringLiteral("/flashdebug/addLogEntry.action");
    log.error(QStringLiteral("moved"));
    expectPosts(2);
    expectAnswered();
    // A redirect followed would have reached the other port before the answer came.
    EXPECT_TRUE(elsewhere.posts.isEmpty());
    EXPECT_EQ(target->pendingMessages().size(), 1);

    server.mode = TestLogServer::Mode::Fail;
    const QString huge(vx::platform::logging::Log::MAX_MESSAGE_CHARS, QLatin1Char('x'));
    for (int i = 0; i < 100; ++i)
        log.error(QStringLiteral("{0} {1}"), i, huge);
    qsizetype chars = 0;
    for (const QString& line : target->pendingMessages())
        chars += line.size();
    EXPECT_LE(chars, ServerLoggingTarget::STORAGE_CHARS_LIMIT);
    EXPECT_TRUE(target->pendingMessages().last().contains(QStringLiteral("ERROR] com.kestrova.test.Sample 99 xxx")));
}
