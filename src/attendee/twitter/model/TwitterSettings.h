#pragma once

#include <QString>

namespace vx::attendee::twitter {

// The Twitter hosts and the application's OAuth consumer. Read from the
// environment once, into the client context. The secret is never logged.
//   VX_TWITTER_API_HOST         the host of the search ("api.twitter.com")
//   VX_TWITTER_WEB_HOST         the host of people's and tags' pages ("twitter.com")
//   VX_TWITTER_CONSUMER_KEY     the application's consumer key
//   VX_TWITTER_CONSUMER_SECRET  its consumer secret
struct TwitterSettings {
    static inline const QString SEARCH_PATH = QStringLiteral("/1.1/search/tweets.json");

    QString apiHost = QStringLiteral("api.twitter.com");
    QString webHost = QStringLiteral("twitter.com");
    QString consumerKey;
    QString consumerSecret;

    static TwitterSettings fromEnvironment();

    // "https://" + the API host + the search path.
    QString searchAddress() const { return QStringLiteral("https://") + apiHost + SEARCH_PATH; }
};

} // namespace vx::attendee::twitter
