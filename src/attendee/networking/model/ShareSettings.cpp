/*
 * Builds the share hosts once, on the first call of current(), from defaults that environment
 * variables can replace; later changes to the environment go unseen.
 */
#include "attendee/networking/model/ShareSettings.h"

namespace vx::attendee::networking {

ShareSettings& ShareSettings::current()
{
    static ShareSettings settings = fromEnvironment();
    return settings;
}

ShareSettings ShareSettings::fromEnvironment()
{
    ShareSettings settings;
    for (auto [name, field] : {std::pair{"VX_SHARE_FACEBOOK_HOST", &settings.facebookHost},
                               std::pair{"VX_SHARE_TWITTER_HOST", &settings.twitterHost},
                               std::pair{"VX_SHARE_WEIBO_HOST", &settings.weiboHost}}) {
        QString value = qEnvironmentVariable(name).trimmed();
        // Slashes are cut before the empty check, so "host//" becomes "host", and a lone "/" ends
        // up empty and keeps the default.
        while (value.endsWith(QLatin1Char('/')))
            value.chop(1);
        if (!value.isEmpty())
            *field = value;
    }
    return settings;
}

} // namespace vx::attendee::networking
