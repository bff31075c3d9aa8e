// The one view through which locations show their own media: a jumbotron,
// a greeting, a virtual host or a kiosk's video. It wraps one player, a
// still picture and an embedded video-site player, re-raises the player's
// state and time changes as its own and obeys the control events raised by
// the object bound as its controls.
#pragma once

#include "attendee/infra/view/components/player/PlayerComponentI.h"
#include "platform/logging/Log.h"
#include "platform/ui/Component.h"

#include <QMetaObject>
#include <QPointer>

namespace vx::infra {
class UserImageSmartLoader;
}
namespace vx::player {
class OSMFPlayer;
}

namespace vx::attendee {

class YoutubePlayer;

class PlayerComponent : public platform::ui::Component, public PlayerComponentI {
    Q_OBJECT
    // Read by name: a popup showing this player cuts no hole in a native video view.
    Q_PROPERTY(bool ignorePopupForIOS MEMBER ignorePopupForIOS)
public:
    static inline const QString LOGGER_NAME =
        QStringLiteral("com.kestrova.attendee.infra.view.components.player.PlayerComponent");

    explicit PlayerComponent(QWidget* parent = nullptr);
    ~PlayerComponent() override;

    QWidget* widget() override { return this; }
    platform::ui::EventDispatcher& events() override { return *this; }

    QString videoSource() override;
    void setVideoSource(const QString& source) override;
    player::PlayerI* videoDisplay() override;
    QString imageSource() const override { return _imageSource; }
    void setImageSource(const QString& source) override;
    double volume() override;
    void setVolume(double volume) override;
    bool isMute() override;
    void setIsMute(bool mute) override;
    double seekPosition() override;
    void setSeekPosition(double seconds) override;
    QString status() override;
    bool isAudio() const override { return _isAudio; }
    void setIsAudio(bool audio) override { _isAudio = audio; }
    bool isPlaying() override;
    bool isAutoPlay() override;
    void setIsAutoPlay(bool autoPlay) override;
    QObject* controls() const override { return _controls; }
    void setControls(QObject* controls) override;
    bool isLooping() const override { return _isLooping; }
    void setIsLooping(bool looping) override;
    bool isVirtualHost() const override { return _isVirtualHost; }
    void setIsVirtualHost(bool virtualHost) override;
    void play() override;
    void stop() override;
    void pause() override;
    void setCdnType(const QString& kind) override;

    // Shows the embedded video-site player on that video, unless killed.
    void setYoutubeSource(const QString& videoId);
    // Kills the component for good and ends the embedded video-site player.
    void removeYouTubePlayer();
    void fullScreen();
    void exitFullScreen();
    void calculateVideoVisibility() {}

    bool isImageOnly = false;
    QString internalSource;
    bool ignorePopupForIOS = true;

    bool isFullScreen() const { return _fullScreen; }
    bool isKilled() const { return _killed; }
    bool isPlayStartPending() const { return bool(_canPlayWait) || _readyWait; }

    QWidget* background() const { return _background; }
    QWidget* border() const { return _border; }
    QWidget* visualElementContainer() const { return _visualElementContainer; }
    YoutubePlayer* youtubePlayer() const { return _youtubePlayer; }
    QWidget* visualElement() const { return _visualElement; }
    QWidget* videoContainer() const { return _videoContainer; }
    infra::UserImageSmartLoader* image() const { return _image; }
    QWidget* fullScreenControlsContainer() const { return _fullScreenControlsContainer; }
    // The player, when it has been made.
    player::OSMFPlayer* existingPlayer() const;

protected:
    void createChildren() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    player::OSMFPlayer* ensurePlayer();
    void subscribePlayerOnce();
    void cancelPlayWait();
    void failedToPlay(const QString& message);
    void raiseState(const QString& state);
    // Every subscription on those controls; all of them for none.
    void releaseControls(QObject* which);
    QWidget* movedToFullScreen() const;
    QWidget* enclosingPopupWindow() const;
    void layoutChildren();

    platform::logging::Logger _logger;
    QWidget* _background = nullptr;
    QWidget* _border = nullptr;
    QWidget* _visualElementContainer = nullptr;
    YoutubePlayer* _youtubePlayer = nullptr;
    QWidget* _visualElement = nullptr;
    QWidget* _videoContainer = nullptr;
    infra::UserImageSmartLoader* _image = nullptr;
    QWidget* _fullScreenBackground = nullptr;
    QWidget* _fullScreenControlsContainer = nullptr;

    QPointer<player::OSMFPlayer> _player;
    bool _subscribed = false;
    QPointer<QObject> _controls;
    QList<std::pair<QPointer<QObject>, platform::ui::ListenerId>> _controlListeners;
    QMetaObject::Connection _canPlayWait;
    platform::ui::ListenerId _readyWait = 0;
    // A start deferred behind the can-play report runs only while this stays.
    quint64 _playTurn = 0;
    QString _imageSource;
    bool _isAudio = false;
    bool _isLooping = false;
    bool _isVirtualHost = false;
    bool _fullScreen = false;
    bool _killed = false;

    // While in full screen.
    QPointer<QWidget> _controlsView;
    QPointer<QWidget> _controlsContainer;
    int _controlsWidth = 0;
    int _popupWidth = 0;
    QPointer<QWidget> _topLevel;
    QPointer<QWidget> _stage;
};

} // namespace vx::attendee
