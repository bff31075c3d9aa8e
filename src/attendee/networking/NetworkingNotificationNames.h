#pragma once

#include <QString>

namespace vx::attendee::networking {

class NetworkingNotificationNames {
public:
    // No body: the networking bar opens its visitor list with its rows in the privileged form.
    static inline const QString OPEN_PRIVILEGED_NETWORKING =
        QStringLiteral("open_privileged_networking_com.kestrova.attendee.networking.NetworkingNotificationNames");
};

} // namespace vx::attendee::networking
