#include "common/infra/utils/NavigateToURL.h"
#include "common/infra/utils/ProtocolUtil.h"
#include "common/infra/utils/URLTokenCleaner.h"

#include "platform/logging/Log.h"
#include "platform/runtime/OutsideBrowser.h"

#include <gtest/gtest.h>

using namespace vx::infra;
using vx::platform::runtime::RecordingOutsideBrowser;
using vx::platform::runtime::ScopedOutsideBrowser;

// The token parameter goes with its value and "&"; a trailing "&" and "?"
// go too, also from addresses without the token.
TEST(URLTokenCleaner, RemovesTheTokenParameter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"page?__emyhszvtww__=abc", "page"},
        {"page?a=1&__emyhszvtww__=abc", "page?a=1"},
        {"page?__emyhszvtww__=abc&b=2", "page?b=2"},
        {"page?", "page"},
        {"page?a=1&", "page?a=1"},
        {"page?a=1", "page?a=1"},
        {"", ""},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(URLTokenCleaner::removeTokemFromURL(url), expected) << url;
}

// Only secure plays switch a plain or tunnelled address to its encrypted
// form; other schemes stay.
TEST(ProtocolUtil, SwitchesToTheEncryptedScheme)
{
    EXPECT_EQ(ProtocolUtil::protocolFormatter("rtmp://s/app", true), "rtmpe://s/app");
    EXPECT_EQ(ProtocolUtil::protocolFormatter("rtmp://s/app", false), "rtmp://s/app");
    EXPECT_EQ(ProtocolUtil::protocolFormatter("rtmpt://s/app", true), "rtmpte://s/app");
    EXPECT_EQ(ProtocolUtil::protocolFormatter("rtmpte://s/app", true), "rtmpte://s/app");
    EXPECT_EQ(ProtocolUtil::protocolFormatter("rtmps://s/app", true), "rtmps://s/app");
    EXPECT_EQ(ProtocolUtil::protocolFormatter("", true), "");
}

namespace {
struct CollectingTarget : vx::platform::logging::LogTarget {
    void logEvent(const vx::platform::logging::LogEvent& event) override { lines << event.message; }
    QStringList lines;
};
} // namespace

// A secure switch is logged at debug when a logger is given, also when the
// address stays as it is; an insecure one is not logged.
TEST(ProtocolUtil, LogsTheSwitchWhenGivenALogger)
{
    auto target = std::make_shared<CollectingTarget>();
    target->setFilters({"test.protocol"});
    vx::platform::logging::Log::addTarget(target);
    const auto logger = vx::platform::logging::Log::getLogger("test.protocol");
    ProtocolUtil::protocolFormatter("rtmps://s/{1}", true, &logger);
    ProtocolUtil::protocolFormatter("rtmp://s/a", false, &logger);
    vx::platform::logging::Log::removeTarget(target);
    EXPECT_EQ(target->lines,
              QStringList({"protocolFormatter - Original URL = rtmps://s/{1} / Updated URL = rtmps://s/{1}"}));
}

namespace {

// Opens addresses into a recorder, with a session on the platform's hosts.
class NavigateToURLTest : public ::testing::Test {
protected:
    void SetUp() override { setTicket("T+1/="); }
    void TearDown() override { NavigateToURL::setContext({}, {}); }

    void setTicket(const QString& ticket)
    {
        NavigateToURL::setContext([ticket] { return ticket; },
                                  [] { return QStringList({"https://static.platform.test/content", "dyn.platform.test"}); });
    }

    RecordingOutsideBrowser browser;
    ScopedOutsideBrowser install{browser};
};

} // namespace

// Survey pages of the platform's hosts get the ticket, percent-encoded, in
// their query (started when there is none, before a fragment).
TEST_F(NavigateToURLTest, AddsTheTicketToPlatformSurveyPages)
{
    EXPECT_EQ(NavigateToURL::addTicket("https://static.platform.test/surv.jsp?id=4"),
              "https://static.platform.test/surv.jsp?id=4&KestrovaTicket=T%2B1%2F%3D");
    EXPECT_EQ(NavigateToURL::addTicket("https://DYN.platform.test/x/surv.jsp"),
              "https://DYN.platform.test/x/surv.jsp?KestrovaTicket=T%2B1%2F%3D");
    EXPECT_EQ(NavigateToURL::addTicket("https://static.platform.test:443/surv.jsp"),
              "https://static.platform.test:443/surv.jsp?KestrovaTicket=T%2B1%2F%3D");
    EXPECT_EQ(NavigateToURL::addTicket("https://dyn.platform.test/surv.jsp?a=1#q"),
              "https://dyn.platform.test/surv.jsp?a=1&KestrovaTicket=T%2B1%2F%3D#q");
}

// The ticket never goes to other hosts, to other ports or schemes of the
// platform's hosts, to other pages, or when none is known.
TEST_F(NavigateToURLTest, KeepsTheTicketFromOtherAddresses)
{
    const char* unchanged[] = {
        "https://elsewhere.example/surv.jsp?id=4",
        "https://static.platform.test.evil.example/surv.jsp",
        "https://static.platform.test/page.jsp?id=4",
        "surv.jsp?id=4",
        "http://static.platform.test/surv.jsp",
        "https://static.platform.test:9/x/surv.jsp",
        "http://static.platform.test:443/surv.jsp",
        "http://dyn.platform.test/x/surv.jsp",
        "https://user@static.platform.test/surv.jsp",
        "ftp://static.platform.test/surv.jsp",
    };
    for (const char* url : unchanged)
        EXPECT_EQ(NavigateToURL::addTicket(url), url) << url;

    setTicket(QString());
    EXPECT_EQ(NavigateToURL::addTicket("https://static.platform.test/surv.jsp"), "https://static.platform.test/surv.jsp");
    NavigateToURL::setContext({}, {});
    EXPECT_EQ(NavigateToURL::addTicket("https://static.platform.test/surv.jsp"), "https://static.platform.test/surv.jsp");
}

// Opening cleans the token, adds the ticket and hands the window name on.
TEST_F(NavigateToURLTest, CallCleansAddsTheTicketAndOpens)
{
    NavigateToURL::call("https://static.platform.test/surv.jsp?__emyhszvtww__=z&s=1", "_blank");
    NavigateToURL::call("https://elsewhere.example/a?__emyhszvtww__=z");
    EXPECT_EQ(browser.opened,
              (QList<RecordingOutsideBrowser::Opened>{
                  {"https://static.platform.test/surv.jsp?s=1&KestrovaTicket=T%2B1%2F%3D", "_blank"},
                  {"https://elsewhere.example/a", ""}}));
}

// Opening goes through the address gate: a relative page is completed with the
// content base before the ticket rule sees it, other schemes open nothing and
// the log names the host only.
TEST_F(NavigateToURLTest, CallGoesThroughTheAddressGate)
{
    NavigateToURL::setContext([] { return QStringLiteral("T"); }, [] { return QStringList({"dyn.platform.test"}); },
                              [] { return QStringLiteral("https://dyn.platform.test/content"); });
    auto target = std::make_shared<CollectingTarget>();
    target->setFilters({"com.kestrova.infra.utils.NavigateToURL"});
    vx::platform::logging::Log::addTarget(target);
    NavigateToURL::call("surveys/surv.jsp?id=4", "_blank");
    NavigateToURL::call("javascript:open('https://dyn.platform.test/surv.jsp')");
    NavigateToURL::call("ftp://files.example/surv.jsp?secret=1");
    vx::platform::logging::Log::removeTarget(target);
    EXPECT_EQ(browser.opened, (QList<RecordingOutsideBrowser::Opened>{
                                  {"https://dyn.platform.test/content/surveys/surv.jsp?id=4&KestrovaTicket=T", "_blank"}}));
    EXPECT_EQ(target->lines, QStringList({"Refused to open an address of the host \"\"",
                                          "Refused to open an address of the host \"files.example\""}));
}

// An address the outside browser cannot open: the call says so, the log
// names its host only, and the address goes whole, ticket and all, to the
// one who tells the user.
TEST_F(NavigateToURLTest, AnAddressThatCannotBeOpenedIsLoggedByItsHostAndHandedOn)
{
    QStringList unopened;
    NavigateToURL::setContext([] { return QStringLiteral("T"); }, [] { return QStringList({"dyn.platform.test"}); },
                              [] { return QStringLiteral("https://dyn.platform.test/content"); },
                              [&unopened](const QString& address) { unopened << address; });
    auto target = std::make_shared<CollectingTarget>();
    target->setFilters({"com.kestrova.infra.utils.NavigateToURL"});
    vx::platform::logging::Log::addTarget(target);
    browser.fails = true;
    EXPECT_FALSE(NavigateToURL::call("surveys/surv.jsp?id=4", "_blank"));
    browser.fails = false;
    EXPECT_TRUE(NavigateToURL::call("https://elsewhere.example/a"));
    vx::platform::logging::Log::removeTarget(target);
    EXPECT_EQ(unopened, QStringList{"https://dyn.platform.test/content/surveys/surv.jsp?id=4&KestrovaTicket=T"});
    EXPECT_EQ(target->lines,
              QStringList({"The outside browser could not open an address of the host \"dyn.platform.test\""}));
    EXPECT_EQ(browser.opened, (QList<RecordingOutsideBrowser::Opened>{{"https://elsewhere.example/a", ""}}));
}
