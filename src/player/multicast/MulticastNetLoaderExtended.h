// The element of a multicast source: it connects to the media server, joins
// the peer group there, and only then makes the group's stream and becomes
// ready. Every status of the connection, the group and the stream is passed
// on, after the load state it leads to.
#pragma once

#include "platform/media/MediaElement.h"

#include <QPointer>

#include <memory>

namespace vx::platform::media {
class RtmpSource;
}
namespace vx::platform::runtime {
class Timer;
}
namespace vx::platform::rtmp {
struct NetStatusEvent;
}

namespace vx::player {

class PeerGroup;
class PeerGroupProvider;

class MulticastNetLoaderExtended : public platform::media::MediaElement {
    Q_OBJECT
public:
    static constexpr int CONNECTION_TIMEOUT_MS = 30000;

    MulticastNetLoaderExtended(const QString& url, QString groupSpec, QString streamName, PeerGroupProvider& groups,
                               int connectionTimeoutMs = CONNECTION_TIMEOUT_MS);
    ~MulticastNetLoaderExtended() override;

    void load(platform::media::MediaPlayer& player) override;
    void unload() override;
    bool isNetStreamed() const override { return true; }
    platform::rtmp::NetStream* netStream() const override { return _stream.get(); }
    platform::rtmp::NetConnection* netConnection() const override { return _connection.get(); }

    PeerGroup* netGroup() const { return _group.get(); }
    // The element whose connection the statistics go to: this one, once connected.
    platform::media::MediaElement* netLoadTrait() const { return _netLoadTrait; }

signals:
    void netStatus(const QString& code);

private:
    void onConnectionStatus(const platform::rtmp::NetStatusEvent& event);
    void onGroupStatus(const QString& code);

    QString _groupSpec, _streamName;
    PeerGroupProvider& _groups;
    int _connectionTimeoutMs;
    QPointer<platform::media::MediaPlayer> _player;
    std::unique_ptr<platform::rtmp::NetConnection> _connection;
    std::unique_ptr<PeerGroup> _group;
    std::unique_ptr<platform::rtmp::NetStream> _stream;
    std::unique_ptr<platform::media::RtmpSource> _source;
    std::unique_ptr<platform::runtime::Timer> _connectTimer;
    platform::media::MediaElement* _netLoadTrait = nullptr;
    bool _waitingForGroup = false;
};

} // namespace vx::player
