#pragma once

#include <QString>

namespace vx::platform::logging {
class Logger;
}

namespace vx::infra {

// Picks the encrypted form of a streaming address.
class ProtocolUtil {
public:
    ProtocolUtil() = delete;

    // When secure, the first "rtmp://" becomes "rtmpe://", or else the first
    // "rtmpt://" becomes "rtmpte://"; other schemes stay.
    static QString protocolFormatter(const QString& url, bool isSecure,
                                     const vx::platform::logging::Logger* logger = nullptr);
};

} // namespace vx::infra
