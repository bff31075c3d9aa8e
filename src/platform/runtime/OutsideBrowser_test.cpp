#include "platform/runtime/OutsideBrowser.h"

#include "testsupport/SpinUntil.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>
#include <gtest/gtest.h>
#include <type_traits>

using namespace vx::platform::runtime;

namespace {
class AddressGateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddressGate::setContext([this] { return base; }, [this](const QString& host) { refusedHosts << host; });
    }
    void TearDown() override { AddressGate::setContext({}, {}); }

    QString base = QStringLiteral("https://dyn.example/content");
    QStringList refusedHosts;
    RecordingOutsideBrowser browser;
    ScopedOutsideBrowser install{browser};
};
} // namespace

// A scoped install takes effect for its lifetime and restores the one before,
// also when installs nest.
TEST(OutsideBrowser, ScopedInstallNestsAndRestores)
{
    OutsideBrowser* production = &outsideBrowser();
    EXPECT_NE(dynamic_cast<DesktopOutsideBrowser*>(production), nullptr);
    RecordingOutsideBrowser outer;
    {
        ScopedOutsideBrowser installOuter(outer);
        RecordingOutsideBrowser inner;
        {
            ScopedOutsideBrowser installInner(inner);
            AddressGate::open("https://a.example/x", "_blank");
        }
        AddressGate::open("https://b.example/", "");
        EXPECT_EQ(inner.opened, (QList<RecordingOutsideBrowser::Opened>{{"https://a.example/x", "_blank"}}));
    }
    EXPECT_EQ(outer.opened, (QList<RecordingOutsideBrowser::Opened>{{"https://b.example/", ""}}));
    EXPECT_EQ(&outsideBrowser(), production);
}

// Nothing but the gate makes an address that an outside browser takes, so
// every path that opens one passes through the gate.
static_assert(!std::is_constructible_v<GatedAddress, QString>);
static_assert(!std::is_constructible_v<GatedAddress, const char*>);

// What opens, as what, and what is refused with which host reported.
TEST_F(AddressGateTest, AdmitsOnlyWebMailAndSkypeAddresses)
{
    struct Case {
        const char* what;
        QString address;
        QString opened; // empty: refused
        QString reportedHost;
    };
    const QList<Case> cases = {
        {"absolute https", "https://a.example/p?x=1&t=T%2B1", "https://a.example/p?x=1&t=T%2B1", {}},
        {"absolute http, scheme in capitals", "HTTP://a.example/", "HTTP://a.example/", {}},
        {"surrounding blanks", "  https://a.example/  ", "https://a.example/", {}},
        {"relative", "files/report.pdf", "https://dyn.example/content/files/report.pdf", {}},
        {"relative from the root", "/files/report.pdf", "https://dyn.example/content/files/report.pdf", {}},
        {"relative to the scheme", "//cdn.example/a.png", "https://cdn.example/a.png", {}},
        {"encoded whole, decoded once", "https%3A%2F%2Fa.example%2Fp%3Fq%3Da%2520b", "https://a.example/p?q=a%20b", {}},
        {"encoded twice stays a path under the base", "https%253A%252F%252Fevil.example",
         "https://dyn.example/content/https%253A%252F%252Fevil.example", {}},
        {"mailto", "mailto:someone@example.com?subject=Hi", "mailto:someone@example.com?subject=Hi", {}},
        {"a Skype call", "skype:anna.berg?call", "skype:anna.berg?call", {}},
        {"a Skype chat with an encoded name", "skype:live%3Aanna_1?chat", "skype:live%3Aanna_1?chat", {}},
        {"Skype without a name", "skype:?call", {}, {}},
        {"Skype with a host", "skype://evil.example/x?call", {}, "evil.example"},
        {"Skype asked for more than a call", "skype:anna.berg?call&topic=x", {}, {}},
        {"Skype name with a blank", "skype:anna berg?call", {}, {}},
        {"javascript", "javascript:alert(document.cookie)", {}, {}},
        {"javascript in capitals", "JavaScript:alert(1)", {}, {}},
        {"javascript encoded whole", "javascript%3Aalert(1)", {}, {}},
        {"javascript encoded twice", "javascript%253Aalert(1)", "https://dyn.example/content/javascript%253Aalert(1)", {}},
        {"javascript split by a tab", "java\tscript:alert(1)", {}, {}},
        {"file", "file:///etc/passwd", {}, {}},
        {"file with a host", "file://server.example/share/x", {}, "server.example"},
        {"data", "data:text/html,<b>x</b>", {}, {}},
        {"mailto without an address", "mailto:", {}, {}},
        {"ftp", "ftp://files.example/x?secret=1", {}, "files.example"},
        {"http without a host", "http:///path", {}, {}},
        {"malformed host", "https://exa mple.com/", {}, {}},
        {"malformed port", "https://a.example:99999999/", {}, "a.example"},
        {"line break", "https://a.example/\nSet-Cookie:x", {}, "a.example"},
        {"encoded line break", "https%3A%2F%2Fa.example%2F%0Ax", {}, "a.example"},
        {"user and password", "http://user:pass@a.example/", {}, "a.example"},
        {"user name that looks like a host", "https://platform.example@evil.example/", {}, "evil.example"},
        {"user name encoded whole", "https%3A%2F%2Fplatform.example%40evil.example%2F", {}, "evil.example"},
        {"user name relative to the scheme", "//platform.example@evil.example/x", {}, "evil.example"},
    };
    for (const Case& c : cases) {
        browser.opened.clear();
        refusedHosts.clear();
        const bool opened = AddressGate::open(c.address, "_new");
        if (c.opened.isEmpty()) {
            EXPECT_FALSE(opened) << c.what;
            EXPECT_TRUE(browser.opened.isEmpty()) << c.what;
            EXPECT_EQ(refusedHosts, QStringList{c.reportedHost}) << c.what;
        } else {
            EXPECT_TRUE(opened) << c.what;
            EXPECT_EQ(browser.opened, (QList<RecordingOutsideBrowser::Opened>{{c.opened, "_new"}})) << c.what;
            EXPECT_TRUE(refusedHosts.isEmpty()) << c.what;
        }
    }
}

// An empty address asks for nothing: it opens nothing and logs nothing.
TEST_F(AddressGateTest, EmptyAddressOpensNothingQuietly)
{
    EXPECT_FALSE(AddressGate::open("  ", ""));
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(refusedHosts.isEmpty());
}

// Without a web content base a relative address has nothing to complete it.
TEST_F(AddressGateTest, RelativeAddressNeedsAWebContentBase)
{
    for (const QString& missing : {QString(), QStringLiteral("file:///srv/content")}) {
        base = missing;
        EXPECT_FALSE(AddressGate::admit("files/report.pdf").has_value()) << missing.toStdString();
    }
    EXPECT_TRUE(browser.opened.isEmpty());
}

namespace {
QStringList& capturedMessages()
{
    static QStringList messages;
    return messages;
}
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    capturedMessages() << message;
}
} // namespace

// A browser that cannot take an address: the gate says so, opens nothing
// else and hands the address whole to the system, which tells the user.
TEST_F(AddressGateTest, AnAddressTheBrowserCannotOpenIsHandedBackWhole)
{
    QStringList unopened;
    AddressGate::setContext([this] { return base; }, [this](const QString& host) { refusedHosts << host; },
                            [&unopened](const GatedAddress& address) { unopened << address.toString(); });
    browser.fails = true;
    EXPECT_FALSE(AddressGate::open(QStringLiteral("files/report.pdf?t=SECRET"), QStringLiteral("_blank")));
    EXPECT_EQ(unopened, QStringList{QStringLiteral("https://dyn.example/content/files/report.pdf?t=SECRET")});
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(refusedHosts.isEmpty()) << "admitted, only not opened";

    browser.fails = false;
    EXPECT_TRUE(AddressGate::open(QStringLiteral("https://a.example/"), QStringLiteral("_blank")));
    EXPECT_EQ(unopened.size(), 1);

    // Without a system to tell, the warning names the host only.
    AddressGate::setContext({}, {});
    browser.fails = true;
    capturedMessages().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&capture);
    EXPECT_FALSE(AddressGate::open(QStringLiteral("https://b.example/enter?t=SECRET"), QString()));
    qInstallMessageHandler(previous);
    ASSERT_EQ(capturedMessages().size(), 1);
    EXPECT_TRUE(capturedMessages().first().contains(QStringLiteral("b.example")));
    EXPECT_FALSE(capturedMessages().first().contains(QStringLiteral("SECRET")));
}

// The desktop's own warnings about an address it cannot open name the
// address by its host: the ticket in its query reaches no log.
TEST(DesktopOutsideBrowser, WarnsOfAnAddressItCannotOpenByItsHostOnly)
{
    // Headless, the desktop has no handler at all; elsewhere it might open a browser.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "needs the headless platform, which opens nothing";
    const auto address = AddressGate::admit(QStringLiteral("https://tickets.invalid/enter?KestrovaTicket=SECRET42"));
    ASSERT_TRUE(address);
    capturedMessages().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&capture);
    DesktopOutsideBrowser desktop;
    const bool opened = desktop.open(*address, QStringLiteral("_blank"));
    qInstallMessageHandler(previous);
    EXPECT_FALSE(opened);
    const QString said = capturedMessages().join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QStringLiteral("tickets.invalid"))) << qPrintable(said);
    EXPECT_FALSE(said.contains(QStringLiteral("SECRET42"))) << qPrintable(said);
    EXPECT_FALSE(said.contains(QStringLiteral("/enter"))) << qPrintable(said);
}

// The desktop's opener, when it cannot open an address, names it whole on
// the standard error it would share with the client: started by the
// desktop browser, it gets the address and none of its output reaches ours.
TEST(DesktopOutsideBrowser, TheOpenersOutputReachesNoneOfOurs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("opened"));
    const QString opener = dir.filePath(QStringLiteral("opener"));
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "echo \"opener: no method available for opening '$1'\" >&2\n"
                                    "echo \"opening $1\"\n"
                                    "printf '%s' \"$1\" > \"%1.part\" && mv \"%1.part\" \"%1\"\n"
                                    "exit 1\n").arg(record).toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const auto address = AddressGate::admit(QStringLiteral("https://tickets.invalid/enter?KestrovaTicket=SECRET42"));
    ASSERT_TRUE(address);

    // Our standard output and error go to a file while the opener starts:
    // it would inherit them there.
    const QString captured = dir.filePath(QStringLiteral("ours"));
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(1);
    const int savedErr = ::dup(2);
    FILE* ours = std::fopen(qPrintable(captured), "w");
    ASSERT_NE(ours, nullptr);
    ::dup2(::fileno(ours), 1);
    ::dup2(::fileno(ours), 2);
    const bool started = DesktopOutsideBrowser::startOpener(opener, QUrl(address->toString()));
    ASSERT_TRUE(vx::test::spinUntil([&] { return QFile::exists(record); }));
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
    std::fclose(ours);

    EXPECT_TRUE(started);
    QFile got(record);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(got.readAll()), QStringLiteral("https://tickets.invalid/enter?KestrovaTicket=SECRET42"));
    QFile said(captured);
    ASSERT_TRUE(said.open(QIODevice::ReadOnly));
    EXPECT_FALSE(said.readAll().contains("SECRET42"));
}
