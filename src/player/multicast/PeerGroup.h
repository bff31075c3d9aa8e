// A peer-assisted multicast group, joined over a media-server connection.
// No peer-to-peer protocol is spoken here: groups come from the provider in
// force, which by default can join none (its groups fail at once), and which
// tests replace with a scripted one.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace vx::platform::rtmp {
class NetConnection;
}

namespace vx::player {

// What a stream in the group has moved, as the group reports it.
struct MulticastStreamInfo {
    double receiveDataBytesPerSecond = 0;
    double sendDataBytesPerSecond = 0;
    double bytesPushedFromPeers = 0;
    double bytesPushedToPeers = 0;
    double bytesReceivedFromIPMulticast = 0;
    double bytesReceivedFromServer = 0;
    double bytesRequestedByPeers = 0;
    double bytesRequestedFromPeers = 0;
};

class PeerGroup : public QObject {
    Q_OBJECT
public:
    static constexpr auto CONNECT_SUCCESS = "NetGroup.Connect.Success";
    static constexpr auto CONNECT_REJECTED = "NetGroup.Connect.Rejected";
    static constexpr auto CONNECT_FAILED = "NetGroup.Connect.Failed";

    virtual double estimatedMemberCount() const = 0;
    virtual double neighborCount() const = 0;
    // Nothing while the group's stream has not moved anything.
    virtual std::optional<MulticastStreamInfo> streamInfo() const = 0;

signals:
    // The group's status codes, as the connection would report them.
    void netStatus(const QString& code);
};

class PeerGroupProvider {
public:
    virtual ~PeerGroupProvider();
    virtual std::unique_ptr<PeerGroup> join(platform::rtmp::NetConnection& connection, const QString& groupSpec) = 0;

    // A provider whose every group reports that it cannot be joined: a
    // player's own until it is given another.
    static std::shared_ptr<PeerGroupProvider> unavailable();
};

} // namespace vx::player
