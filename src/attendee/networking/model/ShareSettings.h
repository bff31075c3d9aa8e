#pragma once

#include <QString>

namespace vx::attendee::networking {

// Where the share pages of the social networks live: scheme and host of
// each. Read from the environment at first use; tests change current().
//   VX_SHARE_FACEBOOK_HOST  the Facebook share dialog's host
//   VX_SHARE_TWITTER_HOST   the Twitter web host
//   VX_SHARE_WEIBO_HOST     the Weibo share host
struct ShareSettings {
    QString facebookHost = QStringLiteral("https://www.facebook.com");
    QString twitterHost = QStringLiteral("https://twitter.com");
    QString weiboHost = QStringLiteral("https://service.weibo.com");

    static ShareSettings& current();
    static ShareSettings fromEnvironment();
};

} // namespace vx::attendee::networking
