#include "common/infra/utils/ProtocolUtil.h"

#include "platform/logging/Log.h"

namespace vx::infra {

QString ProtocolUtil::protocolFormatter(const QString& url, bool isSecure, const vx::platform::logging::Logger* logger)
{
    if (url.isEmpty() || !isSecure)
        return url;
    QString updated = url;
    const qsizetype plain = updated.indexOf(QLatin1String("rtmp://"));
    if (plain >= 0) {
        updated.replace(plain, 7, QStringLiteral("rtmpe://"));
    } else {
        const qsizetype tunnelled = updated.indexOf(QLatin1String("rtmpt://"));
        if (tunnelled >= 0)
            updated.replace(tunnelled, 8, QStringLiteral("rtmpte://"));
    }
    if (logger)
        logger->debug(QStringLiteral("protocolFormatter - Original URL = ") + url + QStringLiteral(" / Updated URL = ")
                      + updated);
    return updated;
}

} // namespace vx::infra
