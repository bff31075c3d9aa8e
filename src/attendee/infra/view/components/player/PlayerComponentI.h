// The contract of the location media player: what halls, lounges, booths
// and the host and jumbotron coordination use of it.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace vx::platform::ui {
class EventDispatcher;
}
namespace vx::player {
class PlayerI;
}

namespace vx::attendee {

class PlayerComponentI {
public:
    virtual ~PlayerComponentI();

    // The view to place, size, show and hide.
    virtual QWidget* widget() = 0;
    // Where the player's state and time changes are re-raised.
    virtual platform::ui::EventDispatcher& events() = 0;

    virtual QString videoSource() = 0;
    // Empty or null hides the player and leaves its media loaded.
    virtual void setVideoSource(const QString& source) = 0;
    virtual player::PlayerI* videoDisplay() = 0;
    virtual QString imageSource() const = 0;
    virtual void setImageSource(const QString& source) = 0;
    virtual double volume() = 0;
    virtual void setVolume(double volume) = 0;
    virtual bool isMute() = 0;
    virtual void setIsMute(bool mute) = 0;
    virtual double seekPosition() = 0;
    virtual void setSeekPosition(double seconds) = 0;
    virtual QString status() = 0;
    virtual bool isAudio() const = 0;
    virtual void setIsAudio(bool audio) = 0;
    virtual bool isPlaying() = 0;
    virtual bool isAutoPlay() = 0;
    virtual void setIsAutoPlay(bool autoPlay) = 0;
    // Any event source (a component or a plain dispatcher object); held, not owned.
    virtual QObject* controls() const = 0;
    virtual void setControls(QObject* controls) = 0;
    virtual bool isLooping() const = 0;
    virtual void setIsLooping(bool looping) = 0;
    virtual bool isVirtualHost() const = 0;
    virtual void setIsVirtualHost(bool virtualHost) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void setCdnType(const QString& kind) = 0;
};

} // namespace vx::attendee
