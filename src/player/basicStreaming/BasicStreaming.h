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

#include <memory>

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

    static const BasicStreamingNetwork& akamai();
    static const BasicStreamingNetwork& pacnet();
};

class BasicStreamingNetConnection : public platform::rtmp::NetConnection {
    Q_OBJECT
public:
    explicit BasicStreamingNetConnection(const BasicStreamingNetwork& network, QObject* parent = nullptr);
    ~BasicStreamingNetConnection() override;

    // Decides whether the stream is live from the address, then connects.
    void connect(const QString& url, const QList<platform::amf::Value>& args = {});
    void close();
    bool isLive() const { return _isLive; }
    // Connect authentication parameters, added to an address without "auth".
    QString authParams;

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

    // Throws std::invalid_argument without a connection.
    BasicStreamingNetStream(platform::rtmp::NetConnection* connection, const QString& resourceUrl,
                            const BasicStreamingNetwork& network);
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
    BasicStreamingElement(const QString& url, bool live, const BasicStreamingNetwork& network);

protected:
    std::unique_ptr<platform::rtmp::NetConnection> createNetConnection() override;
    void connectNetConnection(platform::rtmp::NetConnection& connection, const QString& url) override;
    std::unique_ptr<platform::rtmp::NetStream> createNetStream(platform::rtmp::NetConnection& connection) override;
    void playStream(platform::rtmp::NetStream& stream, const QString& name) override;

private:
    const BasicStreamingNetwork& _network;
};

} // namespace vx::player
