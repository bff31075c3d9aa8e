/*
 * Builds the settings from the process environment, laying four variables over the defaults of a
 * fresh struct.
 */
#include "attendee/twitter/model/TwitterSettings.h"

namespace vx::attendee::twitter {

TwitterSettings TwitterSettings::fromEnvironment()
{
    TwitterSettings settings;
    for (auto [name, field] : {std::pair{"VX_TWITTER_API_HOST", &settings.apiHost},
                               std::pair{"VX_TWITTER_WEB_HOST", &settings.webHost},
                               std::pair{"VX_TWITTER_CONSUMER_KEY", &settings.consumerKey},
                               std::pair{"VX_TWITTER_CONSUMER_SECRET", &settings.consumerSecret}}) {
        const QString value = qEnvironmentVariable(name).trimmed();
        // An unset or blank variable leaves the default, so a host of "  " still gives
        // "api.twitter.com".
        if (!value.isEmpty())
            *field = value;
    }
    return settings;
}

} // namespace vx::attendee::twitter
