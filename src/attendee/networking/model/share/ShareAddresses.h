#pragma once

#include <QString>
#include <memory>

namespace vx::flashproxy::exhibition {
struct FacebookSocialDataFDTO;
struct GoogleSocialDataFDTO;
struct LinkedinSocialDataFDTO;
struct TwitterSocialDataFDTO;
struct WeiboSocialDataFDTO;
} // namespace vx::flashproxy::exhibition

namespace vx::attendee::networking {

// Where the share pages live: scheme and host of each, read from the
// environment once, into the client context.
//   VX_SHARE_FACEBOOK_HOST   default https://www.facebook.com
//   VX_SHARE_TWITTER_HOST    default https://twitter.com
//   VX_SHARE_WEIBO_HOST      default https://service.weibo.com
struct ShareHostSettings {
    QString facebook = QStringLiteral("https://www.facebook.com");
    QString twitter = QStringLiteral("https://twitter.com");
    QString weibo = QStringLiteral("https://service.weibo.com");

    static ShareHostSettings fromEnvironment();
};

// What the share addresses are filled in with: the current location's key
// and its node id (not a number when the location has none).
struct ShareLocation {
    QString locationPK;
    double nodeId = 0;
};

// The addresses the share menu opens. Every value put into a query is
// URI-component encoded, so that an event address with its own query stays
// one parameter of the share page's address.
class ShareAddresses {
public:
    ShareAddresses() = delete;

    // Percent-encoding of UTF-8 in which only letters, digits and - _ . ! ~ * ' ( ) stay.
    static QString encodeURIComponent(const QString& text);

    // The location id inside a key such as "...(3,17,4021)": the third
    // comma-separated piece, cut before its first ")"; empty when the key
    // has fewer pieces.
    static QString locationId(const QString& locationPK);

    // The first open+"insert-id-here"+close becomes the location id, then
    // the first open+"insert-node-id-here"+close the node id (decimal;
    // empty for none). An empty address gives the empty text.
    static QString fillInSocrialUrlParameters(const QString& url, const QString& open, const QString& close,
                                              const ShareLocation& location);

    static QString facebook(const flashproxy::exhibition::FacebookSocialDataFDTO* data, const ShareLocation& location,
                            const ShareHostSettings& hosts);
    static QString twitter(const flashproxy::exhibition::TwitterSocialDataFDTO* data, const ShareLocation& location,
                           const ShareHostSettings& hosts);
    static QString weibo(const flashproxy::exhibition::WeiboSocialDataFDTO* data, const ShareLocation& location,
                         const ShareHostSettings& hosts);
    static QString linkedIn(const flashproxy::exhibition::LinkedinSocialDataFDTO* data, const ShareLocation& location);
    static QString googlePlus(const flashproxy::exhibition::GoogleSocialDataFDTO* data, const ShareLocation& location);

    // The invite-a-friend address for the chosen entry: with the current
    // location, the first "[placeholder]" becomes the location key;
    // for the entire event, everything from the first "&target" on is
    // dropped. Completing it against the content address is the caller's.
    static QString inviteAFriend(const QString& url, bool currentLocation, const QString& locationPK);
};

} // namespace vx::attendee::networking
