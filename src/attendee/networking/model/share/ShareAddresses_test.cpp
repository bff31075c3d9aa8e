/*
 * Checks the share addresses from the small helpers up to the finished links. The fill-in and
 * encoding tests compare texts directly, while the share page test parses each link again and
 * compares its decoded parameters. The last test passes LinkedIn and Google+ addresses on to
 * NavigateToURL and looks at what a recording browser was asked to open. The tests share one set
 * of hosts and one booth location, both constant, so they do not depend on their order.
 */
#include "attendee/networking/model/share/ShareAddresses.h"

#include "common/infra/utils/NavigateToURL.h"
#include "platform/runtime/OutsideBrowser.h"
#include "proxy/flashproxy/features/exhibition/pub/ExhibitionRecords.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <cmath>

using namespace vx::attendee::networking;
namespace ex = vx::flashproxy::exhibition;

namespace {

// Only the Weibo host ends in a slash, so its case also covers the removal of that slash.
const ShareHostSettings hosts{QStringLiteral("https://fb.test"), QStringLiteral("https://tw.test"),
                              QStringLiteral("https://wb.test/")};
// The ids differ, 4021 from the key and 88 for the node, so that a mix-up of the two marks shows.
const ShareLocation booth{QStringLiteral("BoothPK(3,17,4021)"), 88};

} // namespace

// The location id and node id fill-ins: the first marked word only, marks
// as the network writes them, nothing for an empty address.
TEST(ShareAddresses, FillsInTheFirstMarkedLocationAndNodeIds)
{
    struct Case {
        const char* url;
        const char* open;
        const char* close;
        ShareLocation location;
        const char* expected;
    } cases[] = {
        {"https://e.test/ev/[insert-id-here]/[insert-id-here]", "[", "]", booth, "https://e.test/ev/4021/[insert-id-here]"},
        {"https://e.test/?loc=[insert-id-here]&n=[insert-node-id-here]", "[", "]", booth, "https://e.test/?loc=4021&n=88"},
        // Facebook looks for the bare word: the brackets stay around the id.
        {"https://e.test/[insert-id-here]", "", "", booth, "https://e.test/[4021]"},
        {"", "[", "]", booth, ""},
        {"https://e.test/[insert-id-here]/[insert-node-id-here]", "[", "]",
         ShareLocation{QStringLiteral("LobbyPK"), qQNaN()}, "https://e.test//"},
    };
    // In the last case "LobbyPK" has no commas and the node id is NaN, so both marks become empty
    // and only the slashes around them remain.
    for (const Case& c : cases) {
        EXPECT_EQ(ShareAddresses::fillInSocrialUrlParameters(QString::fromUtf8(c.url), QString::fromUtf8(c.open),
                                                             QString::fromUtf8(c.close), c.location)
                      .toStdString(),
                  c.expected)
            << c.url;
    }
    EXPECT_EQ(ShareAddresses::locationId(QStringLiteral("x(3,17,4021)")), QStringLiteral("4021"));
    // Two pieces are one too few, and the result is empty instead of the last piece.
    EXPECT_EQ(ShareAddresses::locationId(QStringLiteral("x(3,17)")), QString());
}

// URI-component encoding keeps exactly the marks JavaScript's keeps.
TEST(ShareAddresses, EncodesLikeUriComponents)
{
    // The space must come out as %20, not as the plus sign of form encoding.
    EXPECT_EQ(ShareAddresses::encodeURIComponent(QStringLiteral("a-_.!~*'()z 09")), QStringLiteral("a-_.!~*'()z%2009"));
    // The é is encoded as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(ShareAddresses::encodeURIComponent(QStringLiteral("?&=/#:+[]é")),
              QStringLiteral("%3F%26%3D%2F%23%3A%2B%5B%5D%C3%A9"));
}

// Every share page gets the event's own address back whole, even one with
// its own query, and the page's parameters stay the page's.
TEST(ShareAddresses, ShareLinksKeepAnEventAddressWithItsOwnQueryWhole)
{
    // Carries its own "&" and "#", which would end the parameter or start the link's fragment if
    // they went in unencoded.
    const QString event = QStringLiteral("https://e.test/ev?loc=[insert-id-here]&lang=en#top");
    const QString filled = QStringLiteral("https://e.test/ev?loc=4021&lang=en#top");
    ex::FacebookSocialDataFDTO fb;
    // The "&x=1" must stay part of the app id and not turn into a parameter of its own.
    fb.fbAppID = QStringLiteral("123&x=1");
    // The mark has no brackets here, because the Facebook address is filled in with empty open and
    // close marks.
    fb.eventURLForNewAPI = QStringLiteral("https://e.test/ev?loc=insert-id-here&lang=en#top");
    fb.redirectURL = QStringLiteral("https://e.test/done?a=1&b=2");
    ex::TwitterSocialDataFDTO tw;
    tw.url = event;
    // Expected back unchanged: the Twitter text is encoded but not filled in.
    tw.message = QStringLiteral("Join us & [insert-id-here]");
    tw.hashTag = QStringLiteral("expo,day one");
    ex::WeiboSocialDataFDTO wb;
    wb.url = event;
    // Weibo's title is filled in, so this one is expected as "Hall 4021?".
    wb.message = QStringLiteral("Hall [insert-id-here]?");

    struct Case {
        QString address;
        QString page;                     // scheme, host and path
        QList<QPair<QString, QString>> parameters; // decoded
    } cases[] = {
        {ShareAddresses::facebook(&fb, booth, hosts), QStringLiteral("https://fb.test/dialog/share"),
         {{QStringLiteral("app_id"), QStringLiteral("123&x=1")},
          {QStringLiteral("display"), QStringLiteral("popup")},
          {QStringLiteral("href"), filled},
          {QStringLiteral("redirect_uri"), QStringLiteral("https://e.test/done?a=1&b=2")}}},
        {ShareAddresses::twitter(&tw, booth, hosts), QStringLiteral("https://tw.test/share"),
         {{QStringLiteral("url"), filled},
          {QStringLiteral("text"), QStringLiteral("Join us & [insert-id-here]")},
          {QStringLiteral("hashtags"), QStringLiteral("expo,day one")}}},
        {ShareAddresses::weibo(&wb, booth, hosts), QStringLiteral("https://wb.test/share/share.php"),
         {{QStringLiteral("url"), filled}, {QStringLiteral("title"), QStringLiteral("Hall 4021?")}}},
    };
    for (const Case& c : cases) {
        // Strict mode rejects a malformed address, where Qt's default tolerant mode would try to
        // repair it and could hide an encoding mistake.
        const QUrl url(c.address, QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << c.address.toStdString();
        EXPECT_EQ(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString(), c.page);
        EXPECT_TRUE(url.fragment().isEmpty()) << "the event's fragment stays inside its parameter";
        const QUrlQuery query(url);
        // A list keeps order and repeats, so an extra, missing or moved parameter fails the
        // comparison.
        QList<QPair<QString, QString>> got;
        for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
            got.append({name, value});
        EXPECT_EQ(got, c.parameters) << c.address.toStdString();
    }
}

// LinkedIn and Google+ open the filled event address itself; no record, no address.
TEST(ShareAddresses, LinkedInAndGooglePlusOpenTheFilledEventAddress)
{
    ex::LinkedinSocialDataFDTO li;
    // Bare words again, as both functions pass empty marks. The address's own query must come
    // through unencoded.
    li.eventURL = QStringLiteral("https://e.test/insert-id-here?x=1");
    ex::GoogleSocialDataFDTO g;
    g.eventURL = QStringLiteral("https://e.test/g/insert-node-id-here");
    EXPECT_EQ(ShareAddresses::linkedIn(&li, booth), QStringLiteral("https://e.test/4021?x=1"));
    EXPECT_EQ(ShareAddresses::googlePlus(&g, booth), QStringLiteral("https://e.test/g/88"));
    // A missing record gives an empty address, whereas the share page functions still build a
    // link.
    EXPECT_EQ(ShareAddresses::linkedIn(nullptr, booth), QString());
}

// The invite address for each choice: the first placeholder only, the
// location key as it is; from the first "&target" on dropped.
TEST(ShareAddresses, InviteAFriendAddressForEachChoice)
{
    struct Case {
        const char* url;
        bool current;
        const char* expected;
    } cases[] = {
        {"/invite.jsp?loc=[placeholder]&b=[placeholder]&target=x", true, "/invite.jsp?loc=L(1,2,3)&b=[placeholder]&target=x"},
        {"/invite.jsp?a=1", true, "/invite.jsp?a=1"},
        {"/invite.jsp?a=1&target=[placeholder]&c=2", false, "/invite.jsp?a=1"},
        {"/invite.jsp?a=1", false, "/invite.jsp?a=1"},
    };
    // With the current location the target parameter stays and only the first placeholder changes;
    // for the entire event the cut also removes a placeholder that stands behind "&target".
    for (const Case& c : cases)
        EXPECT_EQ(ShareAddresses::inviteAFriend(QString::fromUtf8(c.url), c.current, QStringLiteral("L(1,2,3)"))
                      .toStdString(),
                  c.expected);
}

// The LinkedIn and Google+ entries open the server's address as it is: a
// script address goes nowhere through the one gate, a web address opens.
TEST(ShareAddresses, OpenedThroughTheGateAScriptAddressOpensNothing)
{
    vx::platform::runtime::RecordingOutsideBrowser browser;
    // Declared after the recorder, so it is destroyed first and never outlives the browser it
    // refers to.
    vx::platform::runtime::ScopedOutsideBrowser scoped{browser};
    ex::LinkedinSocialDataFDTO li;
    li.eventURL = QStringLiteral("javascript:alert(document.cookie)");
    vx::infra::NavigateToURL::call(ShareAddresses::linkedIn(&li, booth));
    ex::GoogleSocialDataFDTO g;
    // The leading space and mixed case check that the script scheme is recognised in other
    // spellings too.
    g.eventURL = QStringLiteral(" JavaScript:alert(1)");
    vx::infra::NavigateToURL::call(ShareAddresses::googlePlus(&g, booth), QStringLiteral("_blank"));
    // Covers both calls above, with and without a window name.
    EXPECT_TRUE(browser.opened.isEmpty());
    // The same record with a web address shows that the recorder does take openings, so the empty
    // list above means something.
    g.eventURL = QStringLiteral("https://e.test/g?x=1");
    vx::infra::NavigateToURL::call(ShareAddresses::googlePlus(&g, booth), QStringLiteral("_blank"));
    // Stops the test here if nothing was opened, before the first entry is read.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0].url, QStringLiteral("https://e.test/g?x=1"));
}
