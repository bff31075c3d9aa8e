/*
 * Reads the LinkedIn settings from the environment and decides whether their host may be used.
 */
#include "attendee/networking/model/LinkedInSettings.h"

#include <QHostAddress>
#include <QUrl>

namespace vx::attendee::networking {

LinkedInSettings LinkedInSettings::fromEnvironment()
{
    LinkedInSettings settings;
    for (auto [name, field] : {std::pair{"VX_LINKEDIN_HOST", &settings.host},
                               std::pair{"VX_LINKEDIN_CONSUMER_KEY", &settings.consumerKey},
                               std::pair{"VX_LINKEDIN_CONSUMER_SECRET", &settings.consumerSecret}}) {
        const QString value = qEnvironmentVariable(name).trimmed();
        // A variable that is unset or blank leaves the field's default.
        if (!value.isEmpty())
            *field = value;
    }
    while (settings.host.endsWith(QLatin1Char('/')))
        settings.host.chop(1);
    return settings;
}

bool LinkedInSettings::isUsableHost() const
{
    const QUrl url(host);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    // Only a literal address parses. Another name gives a null address and is refused without a
    // look-up.
    const QHostAddress address(url.host());
    return url.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
}

} // namespace vx::attendee::networking
