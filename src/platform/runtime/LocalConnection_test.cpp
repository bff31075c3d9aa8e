/*
 * Runs a receiver and a sender in one process over real local sockets and compares what was heard
 * and which statuses were reported. Both ends share a thread, so the tests wait with spinUntil for
 * whatever has to cross the socket. Refused calls are the exception: send() reports them before it
 * returns. Raw sockets stand in for peers that break the framing or are not allowed to speak.
 */
#include "platform/runtime/LocalConnection.h"

#include "testsupport/SpinUntil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>
#include <unistd.h>

namespace vx::platform::runtime {
namespace {

struct Heard {
    QString method;
    QCborArray arguments;
};

// Time and random number keep parallel or repeated runs off each other's sockets. The result, such
// as "test17_42_in", must itself pass isValidName(): only letters, digits and underscores, and
// well below 100 characters.
QString uniqueName(const char* role)
{
    return QStringLiteral("test%1_%2_%3")
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(QRandomGenerator::global()->generate())
        .arg(QLatin1String(role));
}

class LocalConnectionTest : public ::testing::Test {
protected:
    LocalConnectionTest()
    {
        receiver.setClient([this](const QString& method, const QCborArray& arguments) {
            heard.append({method, arguments});
        });
        QObject::connect(&sender, &LocalConnection::status, [this](const QString& code) { statuses.append(code); });
    }

    LocalConnection receiver;
    LocalConnection sender;
    // The fixture is built anew for each test, so no test meets the socket of another.
    QString name = uniqueName("in");
    QList<Heard> heard;
    QStringList statuses;
};

// Calls of every argument kind arrive whole and in the order they were sent.
TEST_F(LocalConnectionTest, CallsArriveInOrderWithTheirArguments)
{
    ASSERT_TRUE(receiver.listen(name));
    // 4000000000 does not fit a signed 32-bit integer, so a narrowing on the way would show. 640.5
    // and 480.25 are exact in binary, so they can be compared for equality.
    const QList<Heard> calls = {
        {QStringLiteral("loaderConnected"), {}},
        {QStringLiteral("loadSlide"), {QStringLiteral("http://host/deck.pdf")}},
        {QStringLiteral("slideLoadingProgress"), {qint64(10), qint64(4000000000)}},
        {QStringLiteral("slideLoaded"), {640.5, 480.25}},
        {QStringLiteral("setIsLastFrame"), {true}},
    };
    for (const Heard& call : calls)
        sender.send(name, call.method, call.arguments);
    ASSERT_TRUE(test::spinUntil([&] { return heard.size() == calls.size(); }));
    for (qsizetype i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(heard[i].method, calls[i].method);
        EXPECT_EQ(heard[i].arguments, calls[i].arguments) << qPrintable(calls[i].method);
    }
    // No further wait is needed: the sender emits its status as it writes, before the receiver can
    // read the call.
    EXPECT_EQ(statuses, QStringList(calls.size(), LocalConnection::STATUS));
}

// A call to a name nobody listens on, or no longer listens on, is lost and says so.
TEST_F(LocalConnectionTest, CallWithoutListenerReportsError)
{
    sender.send(name, QStringLiteral("nextStep"));
    ASSERT_TRUE(test::spinUntil([&] { return !statuses.isEmpty(); }));
    // The one queued call yields exactly one error when the connection fails.
    EXPECT_EQ(statuses, QStringList{LocalConnection::ERROR});

    ASSERT_TRUE(receiver.listen(name));
    receiver.close();
    // A fresh sender with its own list, so that the error of the first half cannot satisfy the
    // second.
    LocalConnection late;
    QStringList lateStatuses;
    QObject::connect(&late, &LocalConnection::status, [&](const QString& code) { lateStatuses.append(code); });
    late.send(name, QStringLiteral("nextStep"));
    ASSERT_TRUE(test::spinUntil([&] { return !lateStatuses.isEmpty(); }));
    EXPECT_EQ(lateStatuses, QStringList{LocalConnection::ERROR});
    EXPECT_TRUE(heard.isEmpty());
}

// A name already listened on is not taken over.
TEST_F(LocalConnectionTest, TakenNameIsNotListenedOnAgain)
{
    ASSERT_TRUE(receiver.listen(name));
    LocalConnection second;
    // The kernel completes a connection to a listening socket before the server accepts it, so the
    // probe is answered although no event loop runs here.
    EXPECT_FALSE(second.listen(name));
    // The first listener still works, and the probe, which carried no bytes, is not counted as a
    // call.
    sender.send(name, QStringLiteral("nextStep"));
    ASSERT_TRUE(test::spinUntil([&] { return heard.size() == 1; }));
}

// Names that are not plain words could point anywhere: neither listened on nor sent to.
TEST_F(LocalConnectionTest, NamesThatAreNoPlainWordsAreRefused)
{
    // In turn: empty, leading out of the directory, absolute, with a space, starting with a dot,
    // and 101 characters long, one over the limit.
    const QStringList names = {QString(), QStringLiteral("../x"), QStringLiteral("/tmp/x"), QStringLiteral("a b"),
                               QStringLiteral(".hidden"), QString(LocalConnection::MAX_NAME_LENGTH + 1, 'a')};
    for (const QString& bad : names) {
        EXPECT_FALSE(receiver.listen(bad)) << qPrintable(bad);
        statuses.clear();
        sender.send(bad, QStringLiteral("nextStep"));
        // Checked without waiting: an invalid name is refused before any socket is made.
        EXPECT_EQ(statuses, QStringList{LocalConnection::ERROR}) << qPrintable(bad);
    }
}

// A call beyond the bound is not sent; a sender that announces one is cut off,
// and the listener still hears others.
TEST_F(LocalConnectionTest, OversizedCallsAreRefused)
{
    ASSERT_TRUE(receiver.listen(name));
    // The text alone fills the limit of 65536 bytes; with the array head, the method and the
    // text's own head the body comes to 65552.
    sender.send(name, QStringLiteral("loadSlide"), {QString(LocalConnection::MAX_MESSAGE_BYTES, 'x')});
    EXPECT_EQ(statuses, QStringList{LocalConnection::ERROR});

    QLocalSocket raw;
    raw.connectToServer(LocalConnection::socketPath(name));
    ASSERT_TRUE(test::spinUntil([&] { return raw.state() == QLocalSocket::ConnectedState; }));
    char head[4];
    // Only the length is sent, one above the limit. The listener has to cut the connection on the
    // announcement, without waiting for a body.
    qToBigEndian(quint32(LocalConnection::MAX_MESSAGE_BYTES + 1), head);
    raw.write(head, 4);
    ASSERT_TRUE(test::spinUntil([&] { return raw.state() == QLocalSocket::UnconnectedState; }));

    // The refused call opened no channel, so this one makes the sender's first connection.
    sender.send(name, QStringLiteral("nextStep"));
    ASSERT_TRUE(test::spinUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0].method, QStringLiteral("nextStep"));
}

// With a named sender, connections from any other process are cut off unheard.
TEST_F(LocalConnectionTest, OnlyTheAllowedSenderIsHeard)
{
    // Any number but our own will do: the raw socket below belongs to this process.
    receiver.allowSender(qint64(getpid()) + 1);
    ASSERT_TRUE(receiver.listen(name));
    QLocalSocket raw;
    // A socket starts out unconnected, so its state alone would end the wait before anything was
    // tried.
    bool reached = false;
    QObject::connect(&raw, &QLocalSocket::connected, [&] { reached = true; });
    raw.connectToServer(LocalConnection::socketPath(name));
    ASSERT_TRUE(test::spinUntil([&] { return reached && raw.state() == QLocalSocket::UnconnectedState; }));

    // The allowed process is read as each connection is accepted, so the change takes effect
    // without listening again.
    receiver.allowSender(getpid());
    sender.send(name, QStringLiteral("nextStep"));
    ASSERT_TRUE(test::spinUntil([&] { return heard.size() == 1; }));
}

} // namespace
} // namespace vx::platform::runtime
