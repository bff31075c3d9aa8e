// The player contract over the native HLS player: the native view is kept
// at the component's place on the stage with holes where popups cover it,
// and the native side's reports become the time, state, cue-point and status
// events that users of the contract listen to. One player exists at a time.
#pragma once

#include "platform/media/HlsPlaybackView.h"
#include "platform/ui/Component.h"
#include "player/PlayerI.h"

#include <QPointer>
#include <QRect>

#include <memory>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::player {

class HLSMediaPlayer;
class HLSPlayerExtension;
class IOSCuePointsManager;

class HLSPlayer : public platform::ui::Component, public PlayerI {
    Q_OBJECT
    struct Key {};

public:
    static constexpr int DEFAULT_WIDTH = 320;
    static constexpr int DEFAULT_HEIGHT = 240;
    static constexpr int MASK_INTERVAL_MS = 10;
    static constexpr auto LOGGER_NAME = "com.kestrova.player.HLSPlayer";
    // Dispatched on the player.
    static constexpr auto PLAYABLE = "PLAYABLE";
    // Dispatched on the application to show and hide the native view.
    static constexpr auto SHOW_VIDEO = "SHOW_VIDEO";
    static constexpr auto HIDE_VIDEO = "HIDE_VIDEO";

    // The one player, made over the application (the stage, whose popup
    // layer cuts holes) on the first call with these flags.
    static HLSPlayer* getInstance(QWidget* application, bool retina = false, bool noPopupCorrection = false,
                                  platform::media::NativeUnits units = platform::media::NativeUnits::current(),
                                  HLSPlayerExtension* bridge = nullptr);

    // Only through getInstance().
    HLSPlayer(Key, QWidget* application, bool retina, bool noPopupCorrection, platform::media::NativeUnits units,
              HLSPlayerExtension* bridge);
    ~HLSPlayer() override;

    platform::ui::EventDispatcher& events() override { return *this; }

    // The contract, as far as the native player serves it.
    void setCdnType(const QString&) override {}
    QString cdnType() const override { return QStringLiteral("HLS"); }
    bool videoDisplayMode() const override { return false; }
    void setTrim(double seconds) override;
    void setVideoDisplayMode(bool) override {}
    void killStream(platform::ui::Event* = nullptr, bool = false) override {}
    void resume() override {}
    void setSizes(double, double) override {}
    QString targetUrl() const override { return pendingURL; }
    void setTargetUrl(const QString& url) override;
    QString source() const override { return pendingURL; }
    void setSource(const QString& text) override { setTargetUrl(text); }
    QList<SerialElementItem> serialElement() const override { return {}; }
    void setSerialElement(const QList<SerialElementItem>&) override {}
    platform::media::MediaElement* currenMediaElementInSerialElement() const override { return nullptr; }
    void setMulticastInfo(const QStringList&, const QString&, const QString&, const QString&,
                          const std::optional<QString>&) override
    {
    }
    double currentTime() const override;
    void setMaintainOriginalSize(bool) override {}
    void close() override {}
    void loadPlugin(const QString& = QStringLiteral("AKAMAI")) override {}
    void resetPlayer() override { resetMask(); }
    void stop() override;
    void play() override;
    void pause() override;
    void seek(double seconds) override;
    bool buffering() const override { return false; }
    void addCuePoints(const QList<CuePoint>& cuePoints) override;
    void clearInjectedCuePoints() override {}
    QList<CuePoint> cuePoints() const override { return {}; }
    QString state() const override { return {}; }
    // No media framework player: the HLS media player stands in for it.
    platform::media::MediaPlayer* mediaPlayer() override { return nullptr; }
    HLSMediaPlayer* hlsMediaPlayer() const { return _mediaPlayer.get(); }
    platform::rtmp::NetStream* netStream() const override { return nullptr; }
    void setNetStream(platform::rtmp::NetStream*) override {}
    double bufferTimeMax() const override { return 0; }
    void setBufferTimeMax(double) override {}
    platform::rtmp::NetConnection* netConnection() const override { return nullptr; }
    MediaFactory* mediaFactory() const override { return nullptr; }
    QString mediaPlayerState() const override { return {}; }
    void setVolume(double) override {}
    double volume() const override { return 0; }
    bool isLive() const override { return _isLive; }
    void setIsLive(bool live) override;
    void setMuted(bool) override {}
    bool muted() const override { return false; }
    bool playing() const override;
    void setSmoothing(bool) override {}
    void setAutoPlay(bool) override {}
    bool autoPlay() const override { return false; }
    double duration() const override;
    double bufferTime() const override { return 0; }
    void setBufferTime(double) override {}
    void setPlayerType(const QString&) override {}
    void setLogger(std::optional<platform::logging::Logger>) override {}
    const platform::logging::Logger& logger() const { return _logger; }
    int videoHeight() const override { return _videoHeight; }
    int videoWidth() const override { return _videoWidth; }
    BWCalculator* bwCalc() const override { return nullptr; }
    void setBwCalc(std::shared_ptr<BWCalculator>) override {}
    bool loop() const override;
    void setLoop(bool on) override;
    bool smoothing() const override { return false; }
    void setDeblocking(int) override {}
    int deblocking() const override { return 0; }
    void raisePluginLoaded() override {}

    // Beyond the contract.
    void setVideoVisible(bool visible);
    void updateMask(bool force = false);
    void resetMask();
    void seekTo(double position);
    void playURL(const QString& url);
    // Plays the pending address again, when there is one.
    void reconnect();
    void refresh();
    void destroyNetStream();
    HLSPlayerExtension* context() const { return _context; }
    // A popup that shows a player marked ignorePopupForIOS (its content's
    // player has that property) cuts no hole.
    static bool shouldBeIgnored(const QObject* popup);
    void onCuePoint(const platform::amf::Value& info);
    void onBWDone();
    void togglePause() {}
    void destroyIOSStageVideoAndReset() {}
    bool streamProtectionOverride = false;
    bool testMode = false;

    QString pendingURL;
    const int popupHeightCorrectionFactor;
    bool isRetina() const { return _isRetina; }

    // For the HLS media player: what it dispatches on the player.
    void passState(const QString& word);
    void passBuffering(bool on);
    void passStatus(const QString& code, const QString& description, const QString& level);
    void passComplete();
    void passError();
    void passCuePoint(const CuePoint& cuePoint);
    void passPlayable();
    // Two info lines: a separator, then the text.
    void info(const QString& text) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void raise(const char* type);
    void onStatus(const QString& code, const QString& level);
    void onMaskTick();

    QPointer<QWidget> _application;
    platform::media::NativeUnits _units;
    QPointer<HLSPlayerExtension> _context;
    std::unique_ptr<IOSCuePointsManager> _cuePointsManager;
    std::unique_ptr<HLSMediaPlayer> _mediaPlayer;
    std::unique_ptr<platform::runtime::Timer> _tmr;
    platform::logging::Logger _logger;
    bool _hideVideo = true;
    bool _canSeek = false;
    double _trim = 0;
    bool _isLive = false;
    int _videoWidth = DEFAULT_WIDTH;
    int _videoHeight = DEFAULT_HEIGHT;
    bool _isRetina = false;
    QSize _lastSize;
};

} // namespace vx::player
