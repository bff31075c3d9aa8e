/*
 * Presents one player and the panels around it to the webcast screen as a single widget. Callers
 * hold it as VideoContainerI, listen on component() and call init(), which hooks up the player;
 * from then on player events come in and container events go out. A stream status code that has
 * its own container event raises that first, and the status itself follows. The panels, the stream
 * and the flags below are state that those handlers share.
 */
#pragma once

#include "attendee/webcast/infra/view/components/VideoContainerI.h"
#include "platform/rtmp/NetStream.h"
#include "platform/ui/Component.h"

#include <QPointer>

class QLabel;

namespace vx::infra {
class UserImageSmartLoader;
}

namespace vx::attendee::webcast {

// The webcast's video place: the player, the buffering indicator, the audio
// and phone panels, the desktop-sharing message and a statistics overlay
// (Ctrl+V). It turns the player's events and stream status codes into its
// own few events and passes the rest of the player's events on unchanged.
class VideoContainer : public platform::ui::Component, public VideoContainerI {
    Q_OBJECT
public:
    static inline const QString MEDIA_PLAYER_READY = QStringLiteral("MEDIA_PLAYER_READY");
    // Reconnecting counts as buffering too: it raises BUFFRING_ON and then BUFFER_EMPTY.
    // Completion is followed by BUFFRING_OFF.
    static inline const QString BUFFRING_ON = QStringLiteral("BUFFRING_ON");
    static inline const QString BUFFRING_OFF = QStringLiteral("BUFFRING_OFF");
    static inline const QString BUFFER_EMPTY = QStringLiteral("BUFFER_EMPTY");
    static inline const QString BUFFER_FULL = QStringLiteral("BUFFER_FULL");
    // Raised for both NetStream.Play.Stop and NetStream.Pause.Notify; a listener that must tell
    // them apart needs the status event that follows.
    static inline const QString STREAM_PAUSED = QStringLiteral("STREAM_PAUSED");
    // Bubbles, so a listener on a parent component receives it.
    static inline const QString DOUBLE_TAP_VIDEO = QStringLiteral("DOUBLE_TAP_VIDEO");

    // Without a player the container makes its own.
    explicit VideoContainer(QWidget* parent = nullptr, player::PlayerI* player = nullptr);
    ~VideoContainer() override;

    platform::ui::Component* component() override { return this; }
    platform::rtmp::NetStream* netStream() const override { return _netStream; }
    void setNetStream(platform::rtmp::NetStream* stream) override;
    player::PlayerI* player() override { return _player; }
    QWidget* phoneAlert() override;
    QWidget* microphoneAlert() override;
    // Always null, so callers must check before use.
    QWidget* BWAlert() override { return nullptr; }
    bool canSeek() const override { return _canSeek; }
    // Only stores the value and raises nothing. When the player reports a change, the value is
    // stored before the event goes out, so listeners already read the new one.
    void setCanSeek(bool canSeek) override { _canSeek = canSeek; }
    platform::media::MediaPlayer* mediaPlayer() override;
    void setIsLiveDesktopShare(bool on) override;

    void init() override;
    void stop() override;
    void setLogger(std::optional<platform::logging::Logger> logger) override;
    void playVideo(const QString& url, const std::shared_ptr<flashproxy::event::P2PStateFDTO>& p2pState = nullptr) override;
    void setAudioImage(const QString& url) override;
    QWidget* desktopSharingMessage() override;

    QWidget* bufferAlert() const;
    // The buffering notice's texts: while the stream loads, and after it
    // failed and is tried again.
    static QString bufferingMessage();
    static QString reconnectingMessage();
    QWidget* dataVis() const;
    QWidget* hiddenVideoBackgroundImage() const;
    QString phoneImageSource() const;
    QString microphoneImageSource() const;
    bool videoStopped() const { return _videoStopped; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void subscribe();
    void forward(const platform::ui::Event& event);
    void raise(const QString& type);
    void setBuffering(bool on);
    void setBufferMessage(const QString& text);
    // The notice must lie wholly within the container, even at 320 by 180.
    void placeBufferAlert();
    void onNetStatus(platform::ui::Event& event);
    void onFpsResult(double fps);
    void followStream();
    void toggleStatistics();
    void refreshStatistics();

    QPointer<QWidget> _playerView;
    player::PlayerI* _player = nullptr;
    // Becomes null by itself when the stream is destroyed, so netStream() can return null after a
    // stream was set.
    QPointer<platform::rtmp::NetStream> _netStream;
    QWidget* _phoneAlert;
    QWidget* _microphoneAlert;
    infra::UserImageSmartLoader* _phoneImage;
    infra::UserImageSmartLoader* _microphoneImage;
    QWidget* _hiddenVideoBackgroundImage;
    QLabel* _desktopSharingMessage;
    QLabel* _bufferAlert;
    QLabel* _dataVis;
    std::optional<platform::logging::Logger> _logger;
    // Keeps a repeated init() from subscribing twice: the plug-in loads again, yet one player
    // event still gives one container event.
    bool _subscribed = false;
    bool _videoForced = false;
    bool _videoStopped = false;
    bool _canSeek = false;
    // Lets just the second time update through: of 0.1, 0.2, 0.3 and 0.4, only 0.2 is passed on.
    int _timeUpdatesCounter = 0;
    platform::ui::ListenerId _timeListener = 0;
};

} // namespace vx::attendee::webcast
