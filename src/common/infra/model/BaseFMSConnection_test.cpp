/*
 * Runs hunts on a virtual clock and checks which candidate is tried, when an event goes out and
 * what state is left. The row tables come from a proxy that combines the session record with a row
 * saved in a local store, so the fixture gives the store a temporary directory and resets the
 * facade after a test. Timing cases use the unresolvable host, where the clock alone moves the
 * hunt; connection cases use a scripted server on the loopback address and wait for a condition.
 * Events are gathered in one list, which the tests read by position.
 */
#include "common/infra/ApplicationFacade.h"
#include "common/infra/model/BaseFMSConnection.h"
#include "common/infra/model/proxies/DefaultPortsAndProtocolsProxy.h"
#include "common/infra/model/proxies/FlashVarsProxy.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/testsupport/ScriptedServer.h"
#include "platform/store/LocalStore.h"
#include "testsupport/ScopedVirtualClock.h"
#include "testsupport/SpinUntil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>

#include <gtest/gtest.h>

namespace vx::infra::test {
namespace {

using platform::runtime::LocalStore;

// A host that never resolves: candidates report nothing useful, so only the
// hunt's own timer moves it on.
const QString NOWHERE = QStringLiteral("chat.invalid:port/chat");

// The time is the virtual clock's, in milliseconds since the fixture began, not since connect():
// the second hunt of a test carries the first one's duration as an offset.
struct Heard {
    qint64 at;
    QString type;
    bool newConnection;
    QString tried; // the candidate being tried when the event went out
};

// Connections are locals of the test bodies, so they are destroyed before the clock and the list
// that their handlers use.
class HuntTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storage.isValid());
        // Redirected before a test saves a row or registers a proxy, so that no row from outside
        // the test enters its tables.
        LocalStore::setStorageDirectory(storage.path());
        facade = ApplicationFacade::getInstance();
    }
    void TearDown() override
    {
        facade->resetFacade();
        LocalStore::setStorageDirectory({});
    }

    // The flags go in as the texts "true" and "false", not as booleans. Tests call this before
    // they make the ports proxy, whose table depends on them.
    void session(bool secure, bool rtmps)
    {
        SessionRecord record;
        record.insert(QStringLiteral("isSecureUrl"), secure ? QStringLiteral("true") : QStringLiteral("false"));
        record.insert(QStringLiteral("isRTMPS"), rtmps ? QStringLiteral("true") : QStringLiteral("false"));
        facade->registerProxy(std::make_shared<FlashVarsProxy>(record));
    }

    void save(const QString& port, const QString& protocol)
    {
        LocalStore store(DefaultPortsAndProtocolsProxy::STORE_NAME);
        store.setValue(DefaultPortsAndProtocolsProxy::DEFAULT_PORT_KEY, port);
        store.setValue(DefaultPortsAndProtocolsProxy::DEFAULT_PROTOCOL_KEY, protocol);
        // The row must be written out because the proxy and later checks open the store through
        // other LocalStore objects. A failed assertion here leaves this helper only; the calling
        // test runs on.
        ASSERT_TRUE(store.flush());
    }

    QList<PortAndProtocol> rows()
    {
        auto proxy = std::make_shared<DefaultPortsAndProtocolsProxy>();
        facade->registerProxy(proxy);
        return proxy->ports();
    }

    void record(BaseFMSConnection& connection)
    {
        // The connection is also the context object, so the handler ends with it. The candidate is
        // read while the event is being delivered; value(0) gives an empty text once the list is
        // empty, as after a win.
        QObject::connect(&connection, &BaseFMSConnection::fmsEvent, &connection,
                         [this, &connection](const BaseFMSConnectionEvent& e) {
                             heard.append({clock.elapsed(), e.type, e.newConnection,
                                           connection.optionalURIs().value(0)});
                         });
    }

    QTemporaryDir storage;
    std::shared_ptr<ApplicationFacade> facade;
    vx::test::ScopedVirtualClock clock;
    QList<Heard> heard;
};

// Keeps the order given, which matters: tables are compared row by row, and a hunt tries them in
// that order.
QList<PortAndProtocol> rowsOf(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QList<PortAndProtocol> out;
    for (const auto& [port, protocol] : list)
        out.append({QString::fromLatin1(port), QString::fromLatin1(protocol)});
    return out;
}

TEST_F(HuntTest, RowTablesFollowTheSessionAndTheSavedRow)
{
    const auto plain = DefaultPortsAndProtocolsProxy::fixedRows(false);
    const auto secure = DefaultPortsAndProtocolsProxy::fixedRows(true);
    EXPECT_EQ(plain, rowsOf({{"1935", "rtmp://"}, {"80", "rtmp://"}, {"80", "rtmpt://"}, {"443", "rtmp://"},
                             {"443", "rtmpt://"}, {"1935", "rtmpt://"}}));
    EXPECT_EQ(secure, rowsOf({{"1935", "rtmpe://"}, {"80", "rtmpte://"}, {"80", "rtmpe://"}, {"443", "rtmpe://"},
                              {"1935", "rtmpte://"}, {"443", "rtmpte://"}}));
    struct Case {
        const char* name;
        bool secure, rtmps;
        QString savedPort, savedProtocol;
        QList<PortAndProtocol> expected;
    };
    const QList<Case> cases = {
        {"plain", false, false, {}, {}, plain},
        {"secure", true, false, {}, {}, secure},
        {"plain with a saved plain row, even one of the six", false, false, "1935", "rtmp://",
         rowsOf({{"1935", "rtmp://"}}) + plain},
        {"plain ignores a saved encrypted row", false, false, "8080", "rtmpe://", plain},
        {"secure with a saved encrypted row", true, false, "8443", "rtmpte://", rowsOf({{"8443", "rtmpte://"}}) + secure},
        {"secure ignores a saved plain row", true, false, "8080", "rtmp://", secure},
        {"isRTMPS whatever is saved", false, true, "8080", "rtmp://", rowsOf({{"443", "rtmps://"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the proxies and the saved row of the case before are
        // removed; a case that saves nothing then starts without a row wherever it stands in the
        // list.
        facade->resetFacade();
        QFile::remove(LocalStore(DefaultPortsAndProtocolsProxy::STORE_NAME).filePath());
        if (!c.savedProtocol.isEmpty())
            save(c.savedPort, c.savedProtocol);
        session(c.secure, c.rtmps);
        EXPECT_EQ(rows(), c.expected);
    }
}

TEST_F(HuntTest, ExtractingAnAddressSavesItsRowAndRebuildsTheTable)
{
    session(false, false);
    auto proxy = std::make_shared<DefaultPortsAndProtocolsProxy>();
    facade->registerProxy(proxy);
    proxy->extractPortAndProtocol(QStringLiteral("rtmpt://media.example:8080/chat/room"));
    EXPECT_EQ(proxy->defaultPort(), QStringLiteral("8080"));
    EXPECT_EQ(proxy->defaultProtocol(), QStringLiteral("rtmpt://"));
    EXPECT_EQ(proxy->ports().value(0), (PortAndProtocol{QStringLiteral("8080"), QStringLiteral("rtmpt://")}));
    // The store keeps it for the next run.
    EXPECT_EQ(LocalStore(DefaultPortsAndProtocolsProxy::STORE_NAME).value(QStringLiteral("defaultPort")).toString(),
              QStringLiteral("8080"));
}

TEST_F(HuntTest, OnlyThePlaceholderInThePortsPlaceIsReplaced)
{
    // The host "report" and the path "portal" both contain the placeholder's letters, yet only the
    // text after the colon may change. The second address names its port, so the rows change its
    // protocol alone and 1935 stays.
    BaseFMSConnection connection({QStringLiteral("report.example:port/portal"), QStringLiteral("fixed.example:1935/chat")},
                                 rowsOf({{"80", "rtmpt://"}, {"443", "rtmp://"}}));
    connection.connect();
    // Compared before the clock moves, while all four candidates are still listed. The order is
    // address first, then row: both rows of one address come before the next address.
    EXPECT_EQ(connection.optionalURIs(),
              (QStringList{QStringLiteral("rtmpt://report.example:80/portal"),
                           QStringLiteral("rtmp://report.example:443/portal"),
                           QStringLiteral("rtmpt://fixed.example:1935/chat"),
                           QStringLiteral("rtmp://fixed.example:1935/chat")}));
}

TEST_F(HuntTest, CandidatesGoOneAtATimeThenTheHuntFailsAndLaterHuntsWaitLonger)
{
    const auto table = DefaultPortsAndProtocolsProxy::fixedRows(false);
    BaseFMSConnection connection({NOWHERE}, table);
    record(connection);
    connection.connect();
    EXPECT_TRUE(connection.isSearching());
    ASSERT_EQ(connection.optionalURIs().size(), 6);
    EXPECT_EQ(connection.optionalURIs().first(), QStringLiteral("rtmp://chat.invalid:1935/chat"));
    // A second connect() during the hunt neither restarts it nor reports.
    connection.connect();
    EXPECT_TRUE(heard.isEmpty());
    // Six candidates take 6 x 5'000 = 30'000 ms, and one more period passes before the failure is
    // reported at 35'000. The last candidate's end at 30'000 sends no event of its own.
    clock.advance(35'000);
    ASSERT_EQ(heard.size(), 6);
    // The first candidate starts without an event, so event i announces row i + 1: event 0 at
    // 5'000 names row 1, event 4 at 25'000 names row 5.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(heard[i].type, BaseFMSConnectionEvent::ON_CONNECTING);
        EXPECT_EQ(heard[i].at, 5'000 * (i + 1));
        EXPECT_EQ(heard[i].tried, QStringLiteral("%1chat.invalid:%2/chat").arg(table[i + 1].protocol, table[i + 1].port));
    }
    EXPECT_EQ(heard[5].type, BaseFMSConnectionEvent::ON_CONNECTION_CLOSED);
    EXPECT_EQ(heard[5].at, 35'000);
    EXPECT_FALSE(connection.isSearching());
    EXPECT_FALSE(connection.isConnected());

    heard.clear();
    connection.connect();
    // After a failure the period is 8'000 ms, so the end comes at 7 x 8'000 = 56'000. One
    // millisecond earlier only the five moves have been heard.
    clock.advance(55'999);
    EXPECT_EQ(heard.size(), 5);
    EXPECT_EQ(heard.value(0).at, 35'000 + 8'000);
    clock.advance(1);
    ASSERT_EQ(heard.size(), 6);
    EXPECT_EQ(heard[5].type, BaseFMSConnectionEvent::ON_CONNECTION_CLOSED);
    EXPECT_EQ(heard[5].at, 35'000 + 56'000);
}

TEST_F(HuntTest, FinalFailureTimesForEachTable)
{
    // An empty table is the exception to the count below: it is expected to take two periods, as
    // long as a single row, and not one.
    struct Case {
        const char* name;
        int rows;
        qint64 trial, retry;
    };
    // (n + 1) periods: the candidates' and the final wait.
    const QList<Case> cases = {{"six rows", 6, 35'000, 56'000},
                               {"a saved row and six", 7, 40'000, 64'000},
                               {"rtmps alone", 1, 10'000, 16'000},
                               {"no rows", 0, 10'000, 16'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<PortAndProtocol> table;
        for (int i = 0; i < c.rows; ++i)
            table.append({QString::number(1000 + i), QStringLiteral("rtmp://")});
        // A new object for each case, because the longer period belongs to the object: its first
        // hunt uses the trial time and its second, after the failure, the retry time.
        BaseFMSConnection connection({NOWHERE}, table);
        qint64 closedAt = -1;
        QObject::connect(&connection, &BaseFMSConnection::fmsEvent, &connection, [&](const BaseFMSConnectionEvent& e) {
            if (e.type == BaseFMSConnectionEvent::ON_CONNECTION_CLOSED)
                closedAt = clock.elapsed();
        });
        for (const qint64 expected : {c.trial, c.retry}) {
            // The clock runs on through all cases, so durations are measured from here.
            const qint64 start = clock.elapsed();
            connection.connect();
            clock.advance(expected - 1);
            EXPECT_EQ(closedAt, -1);
            clock.advance(1);
            EXPECT_EQ(closedAt - start, expected);
            // Back to "not closed", or the first hunt's time would fail the check made just before
            // the second hunt's end.
            closedAt = -1;
        }
    }
}

TEST_F(HuntTest, TheFirstCandidateThatConnectsWinsAndStays)
{
    platform::rtmp::test::ScriptedServer server;
    const quint16 port = server.listen();
    ASSERT_NE(port, 0);
    // Two candidates that cannot connect, then the server.
    BaseFMSConnection connection({QStringLiteral("127.0.0.1:port/chat")},
                                 rowsOf({{"1", "rtmp://"}, {"2", "rtmp://"}}) +
                                     QList<PortAndProtocol>{{QString::number(port), QStringLiteral("rtmp://")}});
    record(connection);
    connection.connect();
    // Two periods of 5'000 ms use up exactly the two dead candidates and leave the server's as the
    // current one.
    clock.advance(10'000);
    ASSERT_EQ(connection.optionalURIs().value(0), QStringLiteral("rtmp://127.0.0.1:%1/chat").arg(port));
    ASSERT_TRUE(vx::test::spinUntil([&] { return connection.isConnected(); }, &clock));
    // Two moves, to the second and the third candidate, and then the win.
    ASSERT_EQ(heard.size(), 3);
    EXPECT_EQ(heard[2].type, BaseFMSConnectionEvent::ON_CONNECT);
    EXPECT_TRUE(heard[2].newConnection);
    EXPECT_TRUE(connection.optionalURIs().isEmpty());
    EXPECT_FALSE(connection.isSearching());
    EXPECT_EQ(connection.activeConnection()->uri(), QStringLiteral("rtmp://127.0.0.1:%1/chat").arg(port));
    // The hunt's timer is gone: time passing changes nothing.
    clock.advance(60'000);
    EXPECT_EQ(heard.size(), 3);
    EXPECT_TRUE(connection.isConnected());

    // Connecting again while connected reports at once, with no new hunt, so the event can be
    // checked without waiting.
    connection.connect();
    ASSERT_EQ(heard.size(), 4);
    EXPECT_EQ(heard[3].type, BaseFMSConnectionEvent::ON_CONNECT);
    EXPECT_FALSE(heard[3].newConnection);

    // The server cuts the connection: closed, and idle again.
    server.peer()->drop();
    ASSERT_TRUE(vx::test::spinUntil([&] { return heard.size() == 5; }, &clock));
    EXPECT_EQ(heard[4].type, BaseFMSConnectionEvent::ON_CONNECTION_CLOSED);
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(HuntTest, CloseForgetsTheConnectionWithoutAnEvent)
{
    platform::rtmp::test::ScriptedServer server;
    const quint16 port = server.listen();
    ASSERT_NE(port, 0);
    BaseFMSConnection connection({QStringLiteral("127.0.0.1:port/chat")},
                                 QList<PortAndProtocol>{{QString::number(port), QStringLiteral("rtmp://")}});
    record(connection);
    connection.connect();
    ASSERT_TRUE(vx::test::spinUntil([&] { return connection.isConnected(); }, &clock));
    connection.close();
    EXPECT_FALSE(connection.isConnected());
    // Waiting until the server has seen the close also gives a late event the time to arrive; the
    // one event counted below is the earlier win.
    ASSERT_TRUE(vx::test::spinUntil([&] { return server.peer()->closedByClient; }, &clock));
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(HuntTest, AnRtmpsSessionHuntsOverTlsAlone)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    // An unreadable file gives empty bytes, which make a null certificate and stop the test at the
    // assertion below.
    const auto read = [](const char* name) {
        QFile f(QStringLiteral(VX_RTMP_TESTDATA "/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QSslCertificate certificate(read("loopback.crt"), QSsl::Pem);
    const QSslKey key(read("loopback.key"), QSsl::Rsa, QSsl::Pem);
    ASSERT_FALSE(certificate.isNull());
    platform::rtmp::test::ScriptedServer server;
    server.useTls(certificate, key);
    const quint16 port = server.listen();
    ASSERT_NE(port, 0);
    // A saved plain row that must not count: the rtmps session still gets one row, as the size
    // check shows.
    save(QString::number(port), QStringLiteral("rtmp://"));
    session(false, true);
    const auto table = rows();
    ASSERT_EQ(table.size(), 1);
    // The address names its port: the one rtmps row reaches the server.
    BaseFMSConnection connection({QStringLiteral("127.0.0.1:%1/chat").arg(port)}, table);
    // Adds the test's certificate to the default authorities. It has to be set before connect(),
    // which starts the first candidate.
    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificate(certificate);
    connection.setSslConfiguration(trust);
    record(connection);
    connection.connect();
    // The row's own port does not appear, since the address has no placeholder to fill.
    EXPECT_EQ(connection.optionalURIs(), QStringList{QStringLiteral("rtmps://127.0.0.1:%1/chat").arg(port)});
    ASSERT_TRUE(vx::test::spinUntil([&] { return connection.isConnected(); }, &clock));
    // The connection names its protocol without the "://" that the table's rows carry.
    EXPECT_EQ(connection.activeConnection()->protocol(), QStringLiteral("rtmps"));
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].newConnection);
}

} // namespace
} // namespace vx::infra::test
