// An RTMP stream as a tag source: the stream's audio, video and data messages
// are pushed to the player in the order they arrive, and a recorded stream
// seeks on the server. RTMP cannot be told to wait, so what the player's full
// input refuses is held, within a bound.
#pragma once

#include "platform/media/Flv.h"

#include <QObject>
#include <QPointer>

#include <deque>

namespace vx::platform::rtmp {
class NetStream;
struct FlvTag;
struct NetStatusEvent;
} // namespace vx::platform::rtmp

namespace vx::platform::media {

class MediaPlayer;

class RtmpSource : public QObject {
    Q_OBJECT
public:
    // Held beyond what the player takes; more fails the source.
    static constexpr qint64 kMaxHeldBytes = 32 * 1024 * 1024;

    RtmpSource(MediaPlayer& player, rtmp::NetStream& stream, bool live);
    ~RtmpSource() override;

    // Opens the player on the stream's tags; call before the stream plays.
    void start();
    void stop();
    bool active() const { return _active; }

private:
    void onTag(const rtmp::FlvTag& tag);
    void onStatus(const rtmp::NetStatusEvent& event);
    void pushHeld();

    MediaPlayer& _player;
    QPointer<rtmp::NetStream> _stream;
    bool _live;
    bool _active = false;
    bool _opening = false;
    std::deque<FlvTag> _held;
    qint64 _heldBytes = 0;
};

} // namespace vx::platform::media
