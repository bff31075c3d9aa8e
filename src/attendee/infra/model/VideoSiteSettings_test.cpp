#include "attendee/infra/model/VideoSiteSettings.h"

#include <gtest/gtest.h>

namespace vx::attendee {
namespace {

// Only an eleven-character id of letters, digits, "-" and "_" is a video of
// the site; anything else gives no address at all, so that no server text
// ever becomes part of a path or a query.
TEST(VideoSiteSettings, OnlyWellFormedIdsMakeAddresses)
{
    struct Case {
        const char* videoUrl;
        const char* id; // what the address begins with; empty: none
    } cases[] = {
        {"abcDEF_12-x", "abcDEF_12-x"},
        {"abcDEF_12-xtail&more", "abcDEF_12-x"},
        {"0123456789A", "0123456789A"},
        {"abcDEF_12-", ""},         // ten characters
        {"abc/def?g=1", ""},        // a path and a query
        {"../../etc/x", ""},
        {"abc def 12x", ""},        // blanks
        {"abcdéf_12-x", ""},        // a letter outside the set
        {"abc%2Fdef12", ""},
        {"", ""},
    };
    VideoSiteSettings site;
    site.feedHost = QStringLiteral("https://feed.example");
    for (const Case& c : cases) {
        const QString id = VideoSiteSettings::videoIdOf(QString::fromUtf8(c.videoUrl));
        EXPECT_EQ(id, QString::fromLatin1(c.id)) << c.videoUrl;
        EXPECT_EQ(VideoSiteSettings::isVideoId(QString::fromUtf8(c.videoUrl).left(11)), *c.id != 0) << c.videoUrl;
        EXPECT_EQ(site.feedAddress(id).isEmpty(), *c.id == 0) << c.videoUrl;
        EXPECT_EQ(site.stillAddress(id).isEmpty(), *c.id == 0) << c.videoUrl;
        EXPECT_EQ(site.watchAddress(id).isEmpty(), *c.id == 0) << c.videoUrl;
    }
}

// The hosts keep their own scheme; a host without one is reached over https.
TEST(VideoSiteSettings, AddressesTakeTheHostsSchemeOrHttps)
{
    struct Case {
        const char* host;
        const char* feed;
        const char* still;
        const char* watch;
    } cases[] = {
        {"feed.example", "https://feed.example/feeds/api/videos/abcDEF_12-x?version=3&alt=json",
         "https://feed.example/vi/abcDEF_12-x/1.jpg", "https://feed.example/watch?v=abcDEF_12-x"},
        {"http://127.0.0.1:8080/static/videosite/",
         "http://127.0.0.1:8080/static/videosite/feeds/api/videos/abcDEF_12-x?version=3&alt=json",
         "http://127.0.0.1:8080/static/videosite/vi/abcDEF_12-x/1.jpg",
         "http://127.0.0.1:8080/static/videosite/watch?v=abcDEF_12-x"},
        {"https://site.example", "https://site.example/feeds/api/videos/abcDEF_12-x?version=3&alt=json",
         "https://site.example/vi/abcDEF_12-x/1.jpg", "https://site.example/watch?v=abcDEF_12-x"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        VideoSiteSettings site;
        site.feedHost = site.imageHost = site.watchHost = QString::fromLatin1(c.host);
        const QString id = QStringLiteral("abcDEF_12-x");
        EXPECT_EQ(site.feedAddress(id), QString::fromLatin1(c.feed)) << c.host;
        EXPECT_EQ(site.stillAddress(id), QString::fromLatin1(c.still)) << c.host;
        EXPECT_EQ(site.watchAddress(id), QString::fromLatin1(c.watch)) << c.host;
    }
    // The defaults are secure.
    const VideoSiteSettings defaults;
    for (const QString& host : {defaults.feedHost, defaults.imageHost, defaults.watchHost})
        EXPECT_TRUE(host.startsWith(QLatin1String("https://"))) << qPrintable(host);
}

} // namespace
} // namespace vx::attendee
