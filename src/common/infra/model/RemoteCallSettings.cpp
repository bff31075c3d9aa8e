#include "common/infra/model/RemoteCallSettings.h"

#include <QString>

namespace vx::infra {

RemoteCallSettings RemoteCallSettings::fromEnvironment()
{
    RemoteCallSettings settings;
    bool ok = false;
    const int timeout = qEnvironmentVariableIntValue("VX_REQUEST_TIMEOUT_MS", &ok);
    if (ok && timeout > 0)
        settings.requestTimeoutMs = timeout;
    const qint64 bytes = qEnvironmentVariable("VX_MAX_ANSWER_BYTES").toLongLong(&ok);
    if (ok && bytes > 0)
        settings.maxAnswerBytes = bytes;
    return settings;
}

} // namespace vx::infra
