// The contract every video of the client is played through. A player is a
// view that callers place, size and listen to: its events are dispatched on
// itself (VideoEvents, TimeChangeEvent, BWDetectionEvent and the media
// framework's events it passes on).
#pragma once

#include "platform/logging/Log.h"
#include "player/TimelineMetadata.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace vx::platform::media {
class MediaElement;
class MediaPlayer;
} // namespace vx::platform::media
namespace vx::platform::rtmp {
class NetConnection;
class NetStream;
} // namespace vx::platform::rtmp
namespace vx::platform::ui {
class Event;
class EventDispatcher;
} // namespace vx::platform::ui

namespace vx::player {

// One entry of a serial list.
struct SerialElementItem {
    // "IMAGE" makes a picture; anything else media of the address.
    QString type;
    // How many times the entry follows itself in the list; 0 or less: none.
    int loops = 1;
    QString path;
    // Seconds a picture stays; 0: until something else plays.
    int delay = 0;
};

class BWCalculator;
class MediaFactory;

class PlayerI {
public:
    virtual ~PlayerI();

    // Where callers subscribe to the player's events.
    virtual platform::ui::EventDispatcher& events() = 0;

    virtual void setCdnType(const QString& kind) = 0;
    virtual QString cdnType() const = 0;
    virtual bool videoDisplayMode() const = 0;
    virtual void setTrim(double seconds) = 0;
    virtual void setVideoDisplayMode(bool on) = 0;
    virtual void killStream(platform::ui::Event* event = nullptr, bool force = false) = 0;
    virtual void resume() = 0;
    virtual void setSizes(double width, double height) = 0;
    virtual QString targetUrl() const = 0;
    virtual void setTargetUrl(const QString& url) = 0;
    virtual QString source() const = 0;
    virtual void setSource(const QString& text) = 0;
    // A multicast source in place of any address: the servers tried in order,
    // the group, the stream played in it, the stream's ordinary address and
    // the token its connections carry.
    virtual QList<SerialElementItem> serialElement() const = 0;
    virtual void setSerialElement(const QList<SerialElementItem>& items) = 0;
    // The entry of the serial list on screen now; nothing for another source.
    virtual platform::media::MediaElement* currenMediaElementInSerialElement() const = 0;
    virtual void setMulticastInfo(const QStringList& serversURL, const QString& groupSpec, const QString& streamName,
                                  const QString& originalUrl, const std::optional<QString>& securityToken) = 0;
    virtual double currentTime() const = 0;
    virtual void setMaintainOriginalSize(bool on) = 0;
    virtual void close() = 0;
    virtual void loadPlugin(const QString& kind = QStringLiteral("AKAMAI")) = 0;
    virtual void resetPlayer() = 0;
    virtual void stop() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double seconds) = 0;
    virtual bool buffering() const = 0;
    virtual void addCuePoints(const QList<CuePoint>& cuePoints) = 0;
    virtual void clearInjectedCuePoints() = 0;
    virtual QList<CuePoint> cuePoints() const = 0;
    virtual QString state() const = 0;
    virtual platform::media::MediaPlayer* mediaPlayer() = 0;
    virtual platform::rtmp::NetStream* netStream() const = 0;
    virtual void setNetStream(platform::rtmp::NetStream* stream) = 0;
    virtual double bufferTimeMax() const = 0;
    virtual void setBufferTimeMax(double seconds) = 0;
    virtual platform::rtmp::NetConnection* netConnection() const = 0;
    virtual MediaFactory* mediaFactory() const = 0;
    virtual QString mediaPlayerState() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual bool isLive() const = 0;
    virtual void setIsLive(bool live) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;
    virtual bool playing() const = 0;
    virtual void setSmoothing(bool on) = 0;
    virtual void setAutoPlay(bool on) = 0;
    virtual bool autoPlay() const = 0;
    virtual double duration() const = 0;
    virtual double bufferTime() const = 0;
    virtual void setBufferTime(double seconds) = 0;
    virtual void setPlayerType(const QString& type) = 0;
    virtual void setLogger(std::optional<platform::logging::Logger> logger) = 0;
    virtual int videoHeight() const = 0;
    virtual int videoWidth() const = 0;
    virtual BWCalculator* bwCalc() const = 0;
    virtual void setBwCalc(std::shared_ptr<BWCalculator> calculator) = 0;
    virtual bool loop() const = 0;
    virtual void setLoop(bool on) = 0;
    virtual bool smoothing() const = 0;
    virtual void setDeblocking(int level) = 0;
    virtual int deblocking() const = 0;

    // For the media element factory: the plug-in-loaded event, raised on the player.
    virtual void raisePluginLoaded() = 0;
};

} // namespace vx::player
