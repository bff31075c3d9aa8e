#include "platform/runtime/LaunchEvents.h"

#include "testsupport/SpinUntil.h"

#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using vx::platform::runtime::LaunchEvent;
using vx::platform::runtime::LaunchEvents;
using Handover = vx::platform::runtime::LaunchEvents::Handover;

namespace {

using vx::test::spinUntil;

struct LaunchEventsTest : ::testing::Test {
    QTemporaryDir tmp;
    QString name() const { return tmp.path() + QStringLiteral("/vx.launch"); }
};

} // namespace

// A second start finds the running client, hands it its link and the client
// receives it as a launch event, byte for byte.
TEST_F(LaunchEventsTest, SecondStartForwardsItsLinkToTheRunningClient)
{
    LaunchEvents running(name());
    ASSERT_TRUE(running.listen());
    QList<LaunchEvent> received;
    running.setHandler([&](const LaunchEvent& e) { received << e; });

    LaunchEvents second(name());
    EXPECT_FALSE(second.listen());
    const QString link = QStringLiteral("vx-app://[Delimiter]eventName[Delimiter]Caf\u00e9 &amp; more");
    ASSERT_EQ(LaunchEvents::forward(name(), {link, QStringLiteral("second")}), Handover::Delivered);
    ASSERT_TRUE(spinUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.first().arguments, (QStringList{link, QStringLiteral("second")}));

    // The probe of the failed listen() carried nothing and launched nothing:
    // a later start, made after it, arrives as the second event.
    ASSERT_EQ(LaunchEvents::forward(name(), {QStringLiteral("third")}), Handover::Delivered);
    ASSERT_TRUE(spinUntil([&] { return received.size() >= 2; }));
    EXPECT_EQ(received.size(), 2);
    EXPECT_EQ(received.last().arguments, QStringList{QStringLiteral("third")});
}

// Nobody listening: forwarding fails, so the start can run as the client itself.
TEST_F(LaunchEventsTest, ForwardWithoutAClientFails)
{
    EXPECT_EQ(LaunchEvents::forward(name(), {QStringLiteral("x")}, 200), Handover::NoClient);
}

// A socket file left by a client that died does not keep the next one from listening.
TEST_F(LaunchEventsTest, StaleSocketIsReplaced)
{
    {
        QFile stale(name());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    LaunchEvents running(name());
    EXPECT_TRUE(running.listen());
}

// Events posted before a handler exists wait for it, in order; the command
// line drops the program name.
TEST_F(LaunchEventsTest, EarlyEventsWaitForTheHandler)
{
    LaunchEvents events(name());
    events.post(LaunchEvents::fromCommandLine({"vx-attendee", "vx-app://a"}));
    events.post(LaunchEvent{{"vx-app://b"}});
    QStringList seen;
    events.setHandler([&](const LaunchEvent& e) { seen << e.arguments.value(0); });
    EXPECT_EQ(seen, (QStringList{"vx-app://a", "vx-app://b"}));
}

// An oversized or cut-off message launches nothing.
TEST_F(LaunchEventsTest, OversizedOrUnterminatedMessagesAreDropped)
{
    LaunchEvents running(name());
    ASSERT_TRUE(running.listen());
    QList<LaunchEvent> received;
    running.setHandler([&](const LaunchEvent& e) { received << e; });

    // Too long for the running client: refused, not taken for a missing client.
    EXPECT_EQ(LaunchEvents::forward(name(), {QString(LaunchEvents::MAX_MESSAGE_BYTES, QLatin1Char('a'))}),
              Handover::Refused);
    {
        QLocalSocket raw;
        raw.connectToServer(name());
        ASSERT_TRUE(raw.waitForConnected(vx::test::HANG_MS));
        raw.write(QByteArray(LaunchEvents::MAX_MESSAGE_BYTES + 10, 'a'));
        raw.waitForBytesWritten(vx::test::HANG_MS);
        raw.disconnectFromServer();
    }
    {
        QLocalSocket raw;
        raw.connectToServer(name());
        ASSERT_TRUE(raw.waitForConnected(vx::test::HANG_MS));
        raw.write("no terminator");
        raw.waitForBytesWritten(vx::test::HANG_MS);
        raw.disconnectFromServer();
    }
    ASSERT_EQ(LaunchEvents::forward(name(), {QStringLiteral("after")}), Handover::Delivered);
    ASSERT_TRUE(spinUntil([&] { return !received.isEmpty(); }));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first().arguments, QStringList{"after"});
}
