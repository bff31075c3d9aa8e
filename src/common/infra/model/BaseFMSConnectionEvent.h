#pragma once

#include <QString>

namespace vx::infra {

// One row of the port-and-protocol table: the port in decimal ("1935") and
// the RTMP variant with its separator ("rtmpte://").
struct PortAndProtocol {
    QString port;
    QString protocol;

    bool operator==(const PortAndProtocol&) const = default;
};

// What a media-server hunt announces.
struct BaseFMSConnectionEvent {
    // A hunt won (newConnection true), or connect() while connected (false).
    static inline const QString ON_CONNECT =
        QStringLiteral("on_connect_com.kestrova.common.infra.model.BaseFMSConnectionEvent");
    // The hunt moved on to its next candidate.
    static inline const QString ON_CONNECTING =
        QStringLiteral("on_connecting_com.kestrova.common.infra.model.BaseFMSConnectionEvent");
    // A candidate's connection object could not be made; the hunt goes on.
    static inline const QString ON_ERROR =
        QStringLiteral("on_error_com.kestrova.common.infra.model.BaseFMSConnectionEvent");
    // The hunt failed for good, or the connection (or the candidate being
    // tried) closed.
    static inline const QString ON_CONNECTION_CLOSED =
        QStringLiteral("on_connection_closed_com.kestrova.common.infra.model.BaseFMSConnectionEvent");

    QString type;
    bool newConnection = false;
};

} // namespace vx::infra
