#pragma once

#include <QString>

namespace vx::attendee {

// Where the video site of booth videos lives: its data feed (durations),
// its image host (preview pictures) and its watch page, which opens in the
// outside browser. Read from the environment once, into the client context.
// A host without a scheme is reached over https.
//   VX_VIDEO_SITE_FEED_HOST   scheme, host and port (and a path) of the data feed
//   VX_VIDEO_SITE_IMAGE_HOST  the same for the preview pictures
//   VX_VIDEO_SITE_WATCH_HOST  the same for the watch page
struct VideoSiteSettings {
    QString feedHost = QStringLiteral("https://gdata.youtube.com");
    QString imageHost = QStringLiteral("https://i.ytimg.com");
    QString watchHost = QStringLiteral("https://www.youtube.com");

    // The time a feed answer may take; a later one counts as none.
    int feedTimeoutMs = 10000;

    // The feed's path before the video's id and its query.
    static inline const QString FEED_PATH = QStringLiteral("/feeds/api/videos/");
    static inline const QString FEED_QUERY = QStringLiteral("?version=3&alt=json");

    static VideoSiteSettings fromEnvironment();

    // A video's id on the site: eleven letters, digits, "-" or "_".
    static bool isVideoId(const QString& id);
    // The id a video address begins with; empty when it does not begin with one.
    static QString videoIdOf(const QString& videoUrl);

    // The addresses of one video; empty for an id that is not one.
    QString feedAddress(const QString& id) const;
    QString stillAddress(const QString& id) const;
    QString watchAddress(const QString& id) const;
};

} // namespace vx::attendee
