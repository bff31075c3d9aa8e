/*
 * Builds the translated texts shown when a launch link is refused, each with an English default
 * handed along with its caption key.
 */
#include "mobile/infra/RefusedLaunch.h"

#include "common/infra/model/CaptionDictionary.h"

#include <QUrl>

namespace vx::mobile {

QString RefusedLaunch::title()
{
    return infra::CaptionDictionary::instance().translate(QStringLiteral("mobile.launcher.refused.address.title"),
                                                          QStringLiteral("Event not opened"));
}

QString RefusedLaunch::message(const QString& address)
{
    // QUrl's host leaves out user info, port, path and query, so a ticket in the query does not
    // reach the screen. Text without a host gives an empty string, shown as "unknown".
    const QString host = QUrl(address).host();
    return infra::CaptionDictionary::instance().translate(
        QStringLiteral("mobile.launcher.refused.address"),
        QStringLiteral("This event link names a server that is not part of the platform ({0}), so the event was not "
                       "opened."),
        {host.isEmpty() ? QStringLiteral("unknown") : host});
}

} // namespace vx::mobile
