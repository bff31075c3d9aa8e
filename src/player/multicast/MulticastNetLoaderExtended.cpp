#include "player/multicast/MulticastNetLoaderExtended.h"

#include "platform/media/MediaPlayer.h"
#include "platform/media/RtmpSource.h"
#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/NetStream.h"
#include "platform/runtime/Scheduler.h"
#include "player/multicast/PeerGroup.h"

namespace vx::player {

using platform::media::LoadState;
namespace code = platform::rtmp::NetStatusCode;

MulticastNetLoaderExtended::MulticastNetLoaderExtended(const QString& url, QString groupSpec, QString streamName,
                                                       PeerGroupProvider& groups, int connectionTimeoutMs)
    : MediaElement(url), _groupSpec(std::move(groupSpec)), _streamName(std::move(streamName)), _groups(groups),
      _connectionTimeoutMs(connectionTimeoutMs)
{
}

MulticastNetLoaderExtended::~MulticastNetLoaderExtended()
{
    _source.reset();
    _stream.reset();
    _group.reset();
    _connection.reset();
}

void MulticastNetLoaderExtended::load(platform::media::MediaPlayer& player)
{
    _player = &player;
    setLoadState(LoadState::Loading);
    // Only a multicast resource with both its group and its stream is handled.
    if (_groupSpec.isEmpty() || _streamName.isEmpty()) {
        setLoadState(LoadState::LoadError);
        return;
    }
    _connection = std::make_unique<platform::rtmp::NetConnection>();
    connect(_connection.get(), &platform::rtmp::NetConnection::netStatus, this,
            &MulticastNetLoaderExtended::onConnectionStatus);
    _connectTimer = platform::runtime::scheduler().createTimer([this] {
        _connectTimer->stop();
        if (loadState() != LoadState::Loading || _group)
            return;
        disconnect(_connection.get(), nullptr, this, nullptr);
        _connection->close();
        setLoadState(LoadState::LoadError);
    });
    _connectTimer->start(_connectionTimeoutMs, false);
    _connection->connect(url());
}

void MulticastNetLoaderExtended::onConnectionStatus(const platform::rtmp::NetStatusEvent& event)
{
    const QString status = event.code();
    if (status == QLatin1String(code::ConnectSuccess)) {
        _connectTimer->stop();
        if (loadState() == LoadState::Loading && !_group) {
            _netLoadTrait = this;
            _group = _groups.join(*_connection, _groupSpec);
            _waitingForGroup = true;
            connect(_group.get(), &PeerGroup::netStatus, this, &MulticastNetLoaderExtended::onGroupStatus);
        }
    } else if (status == QLatin1String(code::ConnectFailed) || status == QLatin1String(code::ConnectRejected)
               || status == QLatin1String(code::ConnectClosed)) {
        _connectTimer->stop();
        if (_source)
            _source->stop();
        if (loadState() == LoadState::Loading)
            setLoadState(LoadState::LoadError);
    }
    emit netStatus(status);
}

void MulticastNetLoaderExtended::onGroupStatus(const QString& status)
{
    if (_waitingForGroup && status == QLatin1String(PeerGroup::CONNECT_SUCCESS)) {
        _waitingForGroup = false;
        if (_player && loadState() == LoadState::Loading) {
            _stream = std::make_unique<platform::rtmp::NetStream>(_connection.get());
            connect(_stream.get(), &platform::rtmp::NetStream::netStatus, this,
                    [this](const platform::rtmp::NetStatusEvent& e) { emit netStatus(e.code()); });
            _source = std::make_unique<platform::media::RtmpSource>(*_player, *_stream, true);
            _source->start();
            _stream->play(_streamName, -1);
            setLoadState(LoadState::Ready);
        }
    } else if (_waitingForGroup
               && (status == QLatin1String(PeerGroup::CONNECT_REJECTED) || status == QLatin1String(PeerGroup::CONNECT_FAILED))) {
        _waitingForGroup = false;
        setLoadState(LoadState::LoadError);
    }
    emit netStatus(status);
}

void MulticastNetLoaderExtended::unload()
{
    if (_connectTimer)
        _connectTimer->stop();
    if (_source)
        _source->stop();
    if (_connection)
        disconnect(_connection.get(), nullptr, this, nullptr);
    if (_group)
        disconnect(_group.get(), nullptr, this, nullptr);
    MediaElement::unload();
}

} // namespace vx::player
