#pragma once

#include "platform/logging/Log.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace vx::flashproxy::event {
struct P2PStateFDTO;
}
namespace vx::platform::media {
class MediaPlayer;
}
namespace vx::platform::rtmp {
class NetStream;
}
namespace vx::platform::ui {
class Component;
}
namespace vx::player {
class PlayerI;
}

namespace vx::attendee::webcast {

// The video place of the webcast screen: one player and the panels that
// stand in for or lie over the video. It never chooses what plays; its
// mediator does. Events are raised on component().
class VideoContainerI {
public:
    virtual ~VideoContainerI() = default;

    virtual platform::ui::Component* component() = 0;

    // The stream whose status the container follows.
    virtual platform::rtmp::NetStream* netStream() const = 0;
    virtual void setNetStream(platform::rtmp::NetStream* stream) = 0;
    virtual player::PlayerI* player() = 0;
    // Shown instead of the video for a phone line, and for audio only.
    virtual QWidget* phoneAlert() = 0;
    virtual QWidget* microphoneAlert() = 0;
    // The low-bandwidth alert; this client shows none.
    virtual QWidget* BWAlert() = 0;
    virtual bool canSeek() const = 0;
    virtual void setCanSeek(bool canSeek) = 0;
    virtual platform::media::MediaPlayer* mediaPlayer() = 0;
    virtual platform::media::MediaPlayer* getMediaPlayer() { return mediaPlayer(); }
    // Requests a native player would act on; ignored here.
    virtual void setVideoVisible(bool) {}
    virtual void setIosTrim(int) {}
    virtual void setIsLiveDesktopShare(bool on) = 0;

    // Subscribes to the player and loads its plug-in; runs again on the next
    // frame while the player does not exist yet.
    virtual void init() = 0;
    virtual void stop() = 0;
    virtual void setLogger(std::optional<platform::logging::Logger> logger) = 0;
    // With a peer state the player joins its multicast group instead.
    virtual void playVideo(const QString& url, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2pState = nullptr) = 0;
    // One picture in both audio panels; empty gives the default pictures.
    virtual void setAudioImage(const QString& url) = 0;
    virtual QWidget* desktopSharingMessage() = 0;
};

} // namespace vx::attendee::webcast
