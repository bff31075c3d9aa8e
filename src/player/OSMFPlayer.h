// The player every caller uses: one media player for its whole life, one
// element per source made by the media element factory for the delivery
// kind, the net stream found once the media is loaded, the framework's
// signals passed on as the player's own events, reconnection after failures
// and the bandwidth watch while an address plays.
#pragma once

#include "platform/rtmp/NetStream.h"
#include "player/MediaContainerUIComponent.h"
#include "player/PlayerI.h"
#include "player/multicast/MulticastInfo.h"
#include "player/multicast/PeerGroup.h"

#include <QPointer>

#include <memory>

class QNetworkAccessManager;

namespace vx::platform::media {
enum class LoadState;
enum class MediaPlayerState;
} // namespace vx::platform::media
namespace vx::platform::runtime {
class Timer;
}

namespace vx::player {

class MediaElementFactory;
class MulticastNetLoaderExtended;
class TimelineMetadata;

class OSMFPlayer : public MediaContainerUIComponent, public PlayerI {
    Q_OBJECT
public:
    static constexpr int MAX_RECONNECTION_ATTEMPTS = 30;
    static constexpr int RECONNECTION_TIMER = 3000;
    static constexpr int LOAD_TRAIT_TIMER = 10000;
    // Once the attendee has been told the attempts are spent, the stream is
    // still tried at this pace, for as long as the player is not killed, so
    // that a stream back after a long outage plays again by itself.
    static constexpr int SLOW_RECONNECTION_TIMER = 10000;
    // Between two collections of the peer group's statistics.
    static constexpr int NET_GROUP_TIMER = 10000;
    // A repeat of the cue point last reached within this time is dropped.
    static constexpr qint64 CUE_POINT_REPEAT_WINDOW_MS = 3000;

    explicit OSMFPlayer(QWidget* parent = nullptr);
    // Drops the element first; the media player's decode thread has ended before this returns.
    ~OSMFPlayer() override;

    // While true, killStream does nothing (a move into full screen).
    bool streamProtectionOverride = false;

    platform::ui::EventDispatcher& events() override { return *this; }

    void setCdnType(const QString& kind) override { _cdnType = kind; }
    QString cdnType() const override { return _cdnType; }
    bool videoDisplayMode() const override { return _videoDisplayMode; }
    void setTrim(double) override {}
    void setVideoDisplayMode(bool on) override { _videoDisplayMode = on; }
    void killStream(platform::ui::Event* event = nullptr, bool force = false) override;
    void resume() override {}
    void setSizes(double, double) override {}
    QString targetUrl() const override { return _url; }
    void setTargetUrl(const QString& url) override;
    QString source() const override { return _url; }
    void setSource(const QString& text) override;
    QList<SerialElementItem> serialElement() const override { return _serialElement; }
    void setSerialElement(const QList<SerialElementItem>& items) override;
    platform::media::MediaElement* currenMediaElementInSerialElement() const override;
    void setMulticastInfo(const QStringList& serversURL, const QString& groupSpec, const QString& streamName,
                          const QString& originalUrl, const std::optional<QString>& securityToken) override;
    const std::optional<MulticastInfo>& multicastInfo() const { return _multicastInfo; }
    // How the next multicast start joins its peer group; none puts back the
    // provider that joins none.
    void setPeerGroupProvider(std::shared_ptr<PeerGroupProvider> groups)
    {
        _peerGroups = groups ? std::move(groups) : PeerGroupProvider::unavailable();
    }
    MulticastNetLoaderExtended* multicastLoader() const { return _multicastLoader; }
    bool isNetworkOK() const { return _isNetworkOK; }
    bool groupStatisticsRunning() const;
    double currentTime() const override;
    void setMaintainOriginalSize(bool on) override { _maintainOriginalSize = on; }
    void close() override;
    void loadPlugin(const QString& kind = QStringLiteral("AKAMAI")) override;
    void resetPlayer() override;
    void stop() override;
    void play() override;
    void pause() override;
    void seek(double seconds) override;
    bool buffering() const override { return _buffering; }
    void addCuePoints(const QList<CuePoint>& cuePoints) override;
    void clearInjectedCuePoints() override;
    QList<CuePoint> cuePoints() const override;
    QString state() const override;
    platform::media::MediaPlayer* mediaPlayer() override { return _mediaPlayer.get(); }
    platform::rtmp::NetStream* netStream() const override { return _netStream; }
    void setNetStream(platform::rtmp::NetStream* stream) override;
    double bufferTimeMax() const override;
    void setBufferTimeMax(double seconds) override;
    platform::rtmp::NetConnection* netConnection() const override { return _netConnection; }
    MediaFactory* mediaFactory() const override;
    QString mediaPlayerState() const override { return state(); }
    void setVolume(double volume) override;
    double volume() const override;
    bool isLive() const override { return _isLive; }
    void setIsLive(bool live) override { _isLive = live; }
    void setMuted(bool muted) override;
    bool muted() const override;
    bool playing() const override;
    void setSmoothing(bool on) override;
    void setAutoPlay(bool on) override;
    bool autoPlay() const override;
    double duration() const override;
    double bufferTime() const override { return _bufferTime; }
    void setBufferTime(double seconds) override;
    void setPlayerType(const QString&) override {}
    void setLogger(std::optional<platform::logging::Logger> logger) override { _logger = std::move(logger); }
    int videoHeight() const override;
    int videoWidth() const override;
    BWCalculator* bwCalc() const override { return _bwCalc.get(); }
    void setBwCalc(std::shared_ptr<BWCalculator> calculator) override;
    bool loop() const override { return _loop; }
    void setLoop(bool on) override { _loop = on; }
    bool smoothing() const override { return _smoothing; }
    void setDeblocking(int level) override { _deblocking = level; }
    int deblocking() const override { return _deblocking; }
    void raisePluginLoaded() override;

    bool isKilled() const { return _isKilled; }
    int reconnectAttempt() const { return _reconnectAttempt; }
    // After the spent attempts were reported: trying at the slower pace.
    bool reconnectingSlowly() const { return _slowReconnection; }
    bool reconnectScheduled() const;
    platform::media::MediaElement* mediaElement() const { return _element.get(); }
    // The failure rule: a failed or dropped source is started again later,
    // an address whose transfer broke is asked again from where it stopped;
    // once the attempts are spent, a transfer still broken fails.
    void reconnectOnError();

protected:
    // Leaving the view tree kills the stream while videoDisplayMode is on.
    bool componentEvent(QEvent* event) override;

private:
    void createMediaAndStart();
    std::unique_ptr<platform::media::MediaElement> buildSerialElement();
    void subscribeMediaPlayer();
    void unsubscribeMediaPlayer();
    void onLoadState(platform::media::LoadState state);
    void takeNetStream();
    void onMediaPlayerState(platform::media::MediaPlayerState state);
    void onMediaError(const QString& message);
    void onNetStatus(const platform::rtmp::NetStatusEvent& event);
    void onCurrentTime(double seconds);
    void onDataMessage(const QString& name, const platform::amf::Value& value);
    void markerReached(const CuePoint& marker);
    void newTimeline(bool subscribed);
    void onReconnectTick();
    // A source whose media player refused what it serves fails for good.
    void giveUpRefusedSource();
    void scheduleReconnect(int delayMs);
    void countTransferSilence();
    void onLoadWatchdog();
    void stopLoadWatchdog();
    bool multicastInForce() const { return _multicastInfo && _multicastInfo->usable(); }
    void onMulticastStatus(const QString& code);
    void startGroupStatistics();
    void collectGroupStatistics();
    void startBandwidthWatch();
    void applyVideoEnhancements();
    void raise(const char* type);
    template <typename T> void pass(const char* type, T body);
    void debug(const QString& line) const;

    std::unique_ptr<QNetworkAccessManager> _network;
    std::unique_ptr<platform::media::MediaPlayer> _mediaPlayer;
    std::unique_ptr<MediaElementFactory> _factory;
    // Before the element: a multicast loader joins its groups through it.
    std::shared_ptr<PeerGroupProvider> _peerGroups = PeerGroupProvider::unavailable();
    std::unique_ptr<platform::media::MediaElement> _element;
    std::unique_ptr<TimelineMetadata> _timeline;
    bool _timelineSubscribed = false;
    bool _embeddedTimeline = false;
    QList<QMetaObject::Connection> _playerConnections;
    QPointer<platform::rtmp::NetStream> _netStream;
    QPointer<platform::rtmp::NetConnection> _netConnection;
    QMetaObject::Connection _netStreamConnection;

    QString _cdnType = QStringLiteral("AKAMAI");
    bool _isLive = false;
    QString _url;
    bool _isKilled = false;
    bool _videoDisplayMode = true;
    bool _maintainOriginalSize = false;
    bool _smoothing = false;
    int _deblocking = 0;
    double _bufferTime = 0;
    bool _buffering = false;
    bool _loop = false;
    bool _stopping = false;
    std::optional<CuePoint> _lastMarker;
    qint64 _lastMarkerAtMs = 0;
    double _lastTime = -1;
    std::shared_ptr<BWCalculator> _bwCalc;
    platform::ui::ListenerId _bwListener = 0;

    int _reconnectAttempt = 0;
    bool _failedAfterMaxReconnectionAttempts = false;
    bool _slowReconnection = false;
    std::unique_ptr<platform::runtime::Timer> _reconnectTimer;
    bool _reconnectSubscribed = false;
    std::unique_ptr<platform::runtime::Timer> _loadTraitTimer;
    bool _loadTraitSubscribed = false;

    std::optional<MulticastInfo> _multicastInfo;
    QList<SerialElementItem> _serialElement;
    MulticastNetLoaderExtended* _multicastLoader = nullptr; // the current element, when it is one
    bool _isNetworkOK = false;
    std::unique_ptr<platform::runtime::Timer> _netGroupTimer;

    std::optional<platform::logging::Logger> _logger;
};

} // namespace vx::player
