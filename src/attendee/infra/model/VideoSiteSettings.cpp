/*
 * Builds the video site's addresses from three configurable hosts and a video id. Each address
 * method normalises its host and checks the id on every call, and gives an empty string when the
 * id is malformed or the host is empty.
 */
#include "attendee/infra/model/VideoSiteSettings.h"

#include <QRegularExpression>

namespace vx::attendee {

namespace {

// The host with its scheme (https when it names none) and no trailing "/".
QString withScheme(QString host)
{
    host = host.trimmed();
    // The paths added later begin with "/", so a kept slash would be doubled. A host of slashes
    // alone ends up empty and gives no address.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    if (host.isEmpty())
        return host;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(host).hasMatch() ? host : QStringLiteral("https://") + host;
}

} // namespace

VideoSiteSettings VideoSiteSettings::fromEnvironment()
{
    VideoSiteSettings settings;
    for (auto [name, field] : {std::pair{"VX_VIDEO_SITE_FEED_HOST", &settings.feedHost},
                               std::pair{"VX_VIDEO_SITE_IMAGE_HOST", &settings.imageHost},
                               std::pair{"VX_VIDEO_SITE_WATCH_HOST", &settings.watchHost}}) {
        const QString value = qEnvironmentVariable(name).trimmed();
        // An unset or blank variable keeps the default, so the environment cannot empty a host.
        if (!value.isEmpty())
            *field = value;
    }
    return settings;
}

bool VideoSiteSettings::isVideoId(const QString& id)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{11}$"));
    return pattern.match(id).hasMatch();
}

QString VideoSiteSettings::videoIdOf(const QString& videoUrl)
{
    // A shorter text comes back whole from left() and then fails the length check.
    const QString id = videoUrl.left(11);
    return isVideoId(id) ? id : QString();
}

QString VideoSiteSettings::feedAddress(const QString& id) const
{
    const QString host = withScheme(feedHost);
    return isVideoId(id) && !host.isEmpty() ? host + FEED_PATH + id + FEED_QUERY : QString();
}

QString VideoSiteSettings::stillAddress(const QString& id) const
{
    const QString host = withScheme(imageHost);
    return isVideoId(id) && !host.isEmpty() ? host + QStringLiteral("/vi/") + id + QStringLiteral("/1.jpg") : QString();
}

QString VideoSiteSettings::watchAddress(const QString& id) const
{
    const QString host = withScheme(watchHost);
    return isVideoId(id) && !host.isEmpty() ? host + QStringLiteral("/watch?v=") + id : QString();
}

} // namespace vx::attendee
