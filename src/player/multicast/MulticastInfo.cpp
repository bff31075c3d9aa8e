#include "player/multicast/MulticastInfo.h"

namespace vx::player {

QString MulticastInfo::dump() const
{
    return QStringLiteral("serversURL: [%1], groupSpec: %2, streamName: %3, originalUrl: %4, securityToken: %5, "
                          "currentServerIndex: %6")
        .arg(serversURL.join(QStringLiteral(", ")), groupSpec, streamName, originalUrl,
             securityToken ? QStringLiteral("(set)") : QStringLiteral("(none)"))
        .arg(currentServerIndex);
}

} // namespace vx::player
