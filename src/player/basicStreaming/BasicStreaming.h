// The delivery networks' basic streaming: a connection that knows from its
// address whether it is live, and a stream that subscribes a live stream at
// the network's edge ("FCSubscribe", answered by "onFCSubscribe"), subscribes
// again while the stream is not published, and fails with "Live stream timed
// out." when it has not started within the master time-out. The Akamai and
// Pacnet members differ only in their Network description.
#pragma once

#include "platform/logging/Log.h"
#include "platform/media/MediaElement.h"
#include "platform/rtmp/NetStream.h"
#include "player/mediaElementFactory/MediaFactory.h"

#include <QVariantMap>

#include <memory>
#include <optional>

namespace vx::platform::runtime {
class Timer;
}

namespace vx::player {

struct BasicStreamingNetwork {
    QString name;      // "akamai", "pacnet": the logger names' prefix
    QString className; // "Akamai", "Pacnet"
    // Whether a connection address is live.
    bool (*isLive)(const QUrl& url);
    // The stream subscribes at once when made, with the part of its address behind the last "/".
    bool subscribeAtSetUp;
    // Retries send the pending name up to its first "?".
    bool retryWithoutQuery;
    // Where a resource carries the plug-in's settings.
    QString metadataNamespace;

    static const BasicStreamingNetwork& akamai();
    static const BasicStreamingNetwork& pacnet();
};

// The settings' keys: the first three are read from the record the plug-in
// was loaded with, the last two from the record on the stream's address.
namespace BasicStreamingMetadata {
inline constexpr auto KEY_RETRY_LIVE = "retry-live";
inline constexpr auto KEY_RETRY_INTERVAL = "retry-interval";
inline constexpr auto KEY_LIVE_TIMEOUT = "live-timeout";
inline constexpr auto KEY_CONNECT_AUTH_PARAMS = "connect-auth-params";
inline constexpr auto KEY_STREAM_AUTH_PARAMS = "stream-auth-params";
} // namespace BasicStreamingMetadata

class BasicStreamingNetConnection : public platform::rtmp::NetConnection {
    Q_OBJECT
public:
    // With a record, the connect authentication parameters come from it.
    explicit BasicStreamingNetConnection(const BasicStreamingNetwork& network, const std::optional<QVariantMap>& metadata = {},
                                         QObject* parent = nullptr);
    ~BasicStreamingNetConnection() override;

    // Decides whether the stream is live from the address, then connects.
    void connect(const QString& url, const QList<platform::amf::Value>& args = {});
    void close();
    bool isLive() const { return _isLive; }
    // Connect authentication parameters, added to an address without "auth".
    QString authParams;

    // The key under which connections are shared: server and application,
    // then the values of "auth", "aifp" and "slist", so that addresses that
    // differ only in those never share one.
    static QString connectionKey(const QUrl& url);

private:
    const BasicStreamingNetwork& _network;
    platform::logging::Logger _log;
    bool _isLive = false;
};

class BasicStreamingNetStream : public platform::rtmp::NetStream {
    Q_OBJECT
public:
    static constexpr double LIVE_RETRY_INTERVAL = 15000;
    static constexpr double LIVE_RETRY_TIMEOUT = 1200000;
    static constexpr double DEFAULT_BUFFER_TIME = 3;
    static constexpr double DEFAULT_MBR_BUFFER_TIME = 8;

    // Throws std::invalid_argument without a connection. The plug-in's
    // record sets the time-out, retrying and the retry interval; the
    // address's record the stream authentication parameters.
    BasicStreamingNetStream(platform::rtmp::NetConnection* connection, const QString& resourceUrl,
                            const BasicStreamingNetwork& network, const std::optional<QVariantMap>& pluginMetadata = {},
                            const std::optional<QVariantMap>& resourceMetadata = {});
    ~BasicStreamingNetStream() override;

    void play(const QString& name, double start = -2, double len = -1);
    void play2(const platform::rtmp::NetStreamPlayOptions& options);
    void close();

    bool isLive() const { return _nc && _nc->isLive(); }
    QString pendingLiveStreamName() const { return _pendingLiveStreamName; }
    bool retryLiveStreamsIfUnavailable = true;
    double liveRetryInterval() const { return _liveRetryInterval / 1000; }
    void setLiveRetryInterval(double seconds) { _liveRetryInterval = seconds * 1000; }
    double liveStreamMasterTimeout() const { return _liveStreamMasterTimeout / 1000; }
    void setLiveStreamMasterTimeout(double seconds);
    QString authParams;
    bool retrying() const;
    bool waitingForStart() const;

    // "Name?query" with the parameters appended after "?" or "&".
    static QString appendParams(const QString& name, const QString& params);

signals:
    // The live stream has not started in time, or cannot be subscribed.
    void liveStreamTimedOut(const QString& message);

private:
    void processPluginMetadata(const QVariantMap& metadata);
    void onRetryLiveStream();
    void onFCSubscribe(const platform::amf::Value& info);
    void onOwnStatus(const platform::rtmp::NetStatusEvent& event);
    void onLiveStreamTimeout();
    void subscribe(const QString& name);
    void restartMaster();
    void stopTimers();
    // The timers exist for a live stream until a time-out or close drops them.
    bool hasTimers() const { return _liveStreamRetryTimer && !_timersDropped; }

    const BasicStreamingNetwork& _network;
    platform::logging::Logger _log;
    QPointer<BasicStreamingNetConnection> _nc;
    QPointer<platform::rtmp::NetConnection> _connection;
    QString _resource;
    QString _pendingLiveStreamName;
    std::unique_ptr<platform::runtime::Timer> _liveStreamRetryTimer;
    std::unique_ptr<platform::runtime::Timer> _liveStreamTimeoutTimer;
    bool _timersDropped = false; // kept stopped: a timer may be dropped from its own tick
    double _liveRetryInterval = LIVE_RETRY_INTERVAL;
    double _liveStreamMasterTimeout = LIVE_RETRY_TIMEOUT;
    QMetaObject::Connection _statusConnection;
};

// The element the networks' media factory makes: an RTMP stream over the
// network's own connection and stream.
class BasicStreamingElement : public platform::media::RtmpStreamElement {
    Q_OBJECT
public:
    BasicStreamingElement(const QString& url, bool live, const BasicStreamingNetwork& network,
                          std::optional<QVariantMap> pluginMetadata = {}, std::optional<QVariantMap> resourceMetadata = {});

protected:
    std::unique_ptr<platform::rtmp::NetConnection> createNetConnection() override;
    void connectNetConnection(platform::rtmp::NetConnection& connection, const QString& url) override;
    std::unique_ptr<platform::rtmp::NetStream> createNetStream(platform::rtmp::NetConnection& connection) override;
    void playStream(platform::rtmp::NetStream& stream, const QString& name) override;

private:
    const BasicStreamingNetwork& _network;
    std::optional<QVariantMap> _pluginMetadata;
    std::optional<QVariantMap> _resourceMetadata;
};

// The plug-in of a network as a media factory takes it: a video and an audio
// kind, both accepting the RTMP addresses the standard loader accepts, and
// the record it was loaded with, handed to every element it makes.
class BasicStreamingPluginInfo {
public:
    BasicStreamingPluginInfo(const BasicStreamingNetwork& network, QNetworkAccessManager& access);

    const std::vector<MediaFactoryItem>& items() const { return _items; }
    // The record under the network's namespace on the resource the plug-in is loaded with.
    void initializePlugin(const URLResource& resource);
    const std::optional<QVariantMap>& pluginMetadata() const { return *_pluginMetadata; }

private:
    const BasicStreamingNetwork& _network;
    std::vector<MediaFactoryItem> _items;
    // Shared with the items' makers, which outlive this description in their factory.
    std::shared_ptr<std::optional<QVariantMap>> _pluginMetadata = std::make_shared<std::optional<QVariantMap>>();
};

} // namespace vx::player
