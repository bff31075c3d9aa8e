// The client's executable as a person's system starts it: a first start
// holding a launch link, and second starts that hand theirs over.
#include "testsupport/ClosedPort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int START_MS = 60000;
const QByteArray TICKET = "TICKET-4711-not-for-other-eyes";

// Each test's client has a home and a runtime directory of its own, so that
// its launch socket meets no other client on the machine.
class ClientProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("run")));
        QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void TearDown() override
    {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished(START_MS);
        }
    }

    QString runtimeDir() const { return home.path() + QStringLiteral("/run"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    QString link(const QByteArray& padding = {}) const
    {
        const QString rpc = QStringLiteral("http%3A%2F%2F127.0.0.1%3A") + QString::number(closed.port())
                            + QStringLiteral("%2Fmessagebroker%2Famf");
        return QStringLiteral("vx-app://[Delimiter]ticket[Delimiter]") + QString::fromLatin1(TICKET)
               + QStringLiteral("[Delimiter]eventName[Delimiter]Sample%20Expo[Delimiter]rpcUrl[Delimiter]") + rpc
               + QString::fromLatin1(padding);
    }

    // Starts the first client and waits until it listens for later starts.
    void startFirst()
    {
        first.setProcessEnvironment(environment());
        first.start(QStringLiteral(VX_ATTENDEE_BINARY), {link()});
        ASSERT_TRUE(first.waitForStarted(START_MS));
        QElapsedTimer waited;
        waited.start();
        while (QDir(runtimeDir()).entryList({QStringLiteral("*.launch")}, QDir::System).isEmpty()) {
            ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();
            ASSERT_LT(waited.elapsed(), START_MS) << "the client never listened for later starts";
            QThread::msleep(20);
        }
    }

    // Runs a second start to its end.
    void runSecond(QProcess& second, const QString& argument)
    {
        second.setProcessEnvironment(environment());
        second.start(QStringLiteral(VX_ATTENDEE_BINARY), {argument});
        ASSERT_TRUE(second.waitForFinished(START_MS)) << "a second start kept running";
    }

    QTemporaryDir home;
    vx::test::ClosedPort closed;
    QProcess first;
};

} // namespace

// Once read, the launch link's ticket is not in the process's arguments,
// where any local user reads it; the program's name still is.
TEST_F(ClientProcessTest, TheTicketLeavesTheProcessArguments)
{
    ASSERT_NO_FATAL_FAILURE(startFirst());
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(first.processId()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    const QByteArray shown = cmdline.readAll();
    EXPECT_FALSE(shown.contains(TICKET)) << shown.toStdString();
    EXPECT_FALSE(shown.contains("vx-app://"));
    EXPECT_TRUE(shown.contains("vx-attendee"));
}

// A second start hands over a link the running client can take and ends at
// once; one it cannot take (past the hand-over's bound) ends with a message
// and a failing status, and never runs as a second client.
TEST_F(ClientProcessTest, ASecondStartNeverBecomesASecondClient)
{
    ASSERT_NO_FATAL_FAILURE(startFirst());
    struct Case {
        const char* name;
        QByteArray padding;
        int status;
        const char* says;
    };
    const QList<Case> cases{
        {"an ordinary link", {}, 0, ""},
        {"a link past the bound", QByteArray(70 * 1024, 'x'), 2, "cannot take this launch link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess second;
        ASSERT_NO_FATAL_FAILURE(runSecond(second, link(c.padding)));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), c.status);
        EXPECT_TRUE(second.readAllStandardError().contains(c.says));
    }
    EXPECT_EQ(first.state(), QProcess::Running);
}
