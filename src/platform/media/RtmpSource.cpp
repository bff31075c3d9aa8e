#include "platform/media/RtmpSource.h"

#include "platform/media/MediaPlayer.h"
#include "platform/rtmp/NetStream.h"

namespace vx::platform::media {

RtmpSource::RtmpSource(MediaPlayer& player, rtmp::NetStream& stream, bool live)
    : _player(player), _stream(&stream), _live(live)
{
}

RtmpSource::~RtmpSource() = default;

void RtmpSource::start()
{
    stop();
    if (!_stream)
        return;
    _opening = true;
    _player.openTags(_live);
    _opening = false;
    _active = true;
    _player.setSeekable(!_live);
    connect(&_player, &MediaPlayer::opened, this, [this] {
        if (!_opening)
            stop();
    });
    connect(&_player, &MediaPlayer::inputRoom, this, &RtmpSource::pushHeld);
    connect(&_player, &MediaPlayer::seekRequested, this, [this](qint64 ms) {
        _held.clear();
        _heldBytes = 0;
        if (_stream)
            _stream->seek(double(ms) / 1000.0);
    });
    connect(_stream, &rtmp::NetStream::flvTag, this, &RtmpSource::onTag);
    connect(_stream, &rtmp::NetStream::scriptTag, this, &RtmpSource::onTag);
    connect(_stream, &rtmp::NetStream::netStatus, this, &RtmpSource::onStatus);
}

void RtmpSource::stop()
{
    _active = false;
    _held.clear();
    _heldBytes = 0;
    disconnect(&_player, nullptr, this, nullptr);
    if (_stream)
        disconnect(_stream, nullptr, this, nullptr);
}

void RtmpSource::onTag(const rtmp::FlvTag& tag)
{
    if (!_active)
        return;
    FlvTag t{tag.type, tag.timestamp, tag.data};
    if (_held.empty() && _player.pushTag(t))
        return;
    _heldBytes += t.payload.size();
    if (_heldBytes > kMaxHeldBytes) {
        stop();
        _player.reportSourceError(QStringLiteral("The stream sends more than the player can hold"),
                                  QStringLiteral("NetStream.Play.Failed"));
        return;
    }
    _held.push_back(std::move(t));
}

void RtmpSource::pushHeld()
{
    while (_active && !_held.empty()) {
        if (!_player.pushTag(_held.front()))
            return;
        _heldBytes -= _held.front().payload.size();
        _held.pop_front();
    }
}

void RtmpSource::onStatus(const rtmp::NetStatusEvent& event)
{
    if (!_active)
        return;
    const QString code = event.code();
    if (code == QLatin1String("NetStream.Play.StreamNotFound") || code == QLatin1String("NetStream.Play.Failed")
        || code == QLatin1String("NetStream.Failed")) {
        stop();
        _player.reportSourceError(event.description().isEmpty() ? code : event.description(), code);
    } else if (code == QLatin1String("NetStream.Play.Stop") && !_live) {
        _player.endTags();
    }
}

} // namespace vx::platform::media
