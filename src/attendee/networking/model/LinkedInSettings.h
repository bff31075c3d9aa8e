#pragma once

#include <QString>

namespace vx::attendee::networking {

// Where the LinkedIn client sends its requests and the application's
// credentials there. Read from the environment once, into the client context.
// The secret is never logged.
//   VX_LINKEDIN_HOST             scheme and host (and port) of the API host
//   VX_LINKEDIN_CONSUMER_KEY     the application's consumer key
//   VX_LINKEDIN_CONSUMER_SECRET  its consumer secret
struct LinkedInSettings {
    QString host = QStringLiteral("https://api.linkedin.com");
    QString consumerKey;
    QString consumerSecret;

    static LinkedInSettings fromEnvironment();

    // Whether the host is one requests may go to: https, or http to a
    // loopback address only (the sample server and the tests' peer).
    bool isUsableHost() const;
};

} // namespace vx::attendee::networking
