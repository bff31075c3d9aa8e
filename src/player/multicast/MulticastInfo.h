#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vx::player {

// The multicast source: the media servers tried in order, the group and the
// stream played in it.
struct MulticastInfo {
    QStringList serversURL;
    QString groupSpec;
    QString streamName;
    // The stream's ordinary address; kept with the source, not played.
    QString originalUrl;
    std::optional<QString> securityToken;
    int currentServerIndex = 0;

    // At least one server, and the index inside the list.
    bool usable() const { return !serversURL.isEmpty() && currentServerIndex >= 0 && currentServerIndex < serversURL.size(); }
    // The current server's address with the token; "?auth=" alone without one.
    QString connectionAddress() const { return serversURL.value(currentServerIndex) + QStringLiteral("?auth=") + securityToken.value_or(QString()); }
    // For the log: everything but the token.
    QString dump() const;
};

} // namespace vx::player
