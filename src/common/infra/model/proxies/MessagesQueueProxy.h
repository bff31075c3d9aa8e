/*
 * Declares a queue client with two kinds of state: connection parts that connect() rebuilds, and
 * message state that outlives them. Registrations, archived ids, the sequence index and the
 * watchdog timer are kept across a reconnect, so listeners need not register again and repeats are
 * still known. Listeners should be registered before switchOn(), since a message that finds none
 * is not stored for later.
 */
#pragma once

#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/interfaces/MessagesQueueProxyI.h"
#include "common/infra/model/proxies/BaseProxy.h"
#include "proxy/flashproxy/features/user/pub/handlers/UserServiceInterfaceListeners.h"

#include <QHash>
#include <QList>
#include <QMetaObject>

namespace vx::platform::amf {
class Value;
}
namespace vx::platform::remoting {
class ChannelSet;
class Consumer;
struct Fault;
} // namespace vx::platform::remoting
namespace vx::platform::runtime {
class Timer;
}

namespace vx::infra {

class BaseAMFChannel;
class CheckArrayCollection;

// Polls the session's queue destination for the server's pushed messages,
// drops repeats, logs gaps in the sequence, keeps "Ping" to itself, watches
// for silence, and hands every other message to the listeners of its
// destination in the order of their registration.
class MessagesQueueProxy : public BaseProxy,
                           public MessagesQueueProxyI,
                           public flashproxy::user::PingListenerInterface {
    VX_QUALIFIED_CLASS("com.kestrova.common.infra.model.proxies.MessagesQueueProxy")
public:
    static constexpr int PINGING_INTERVAL = 130000; // ms

    // Reads the session variables of the facade, then connects; nothing is subscribed yet.
    explicit MessagesQueueProxy(const QString& destination,
                                QString proxyName = InfraModelProxiesNames::MESSAGE_QUEUE_PROXY, std::any data = {});
    ~MessagesQueueProxy() override;

    void switchOn() override;
    void registerToData(const QString& featureType, const std::weak_ptr<void>& owner, Listener listener) override;
    void unregisterFromData(const QString& featureType, const void* owner) override;
    void connect(const QString& destination) override;
    void disconnect() override;
    double lastSuccessfulSend() const override;
    qint64 pollingInterval() const override { return _pollingInterval; }
    void setPollingInterval(qint64 ms) override;
    double lastPollingTime() const override { return _lastPollingTime; }

    void handlePingMessage(const std::shared_ptr<flashproxy::ServerMessage>& message,
                           const std::shared_ptr<flashproxy::user::PingDataFDTO>& data) override;

private:
    // Tested when the archive is next used, so it can hold 5001 ids until then.
    static constexpr int MAX_ARCHIVED_MESSAGE_IDS = 5000;
    static constexpr int RESUBSCRIBE_INTERVAL = 5000; // ms
    // 24 tries at 5000 ms come to about 120 s, a little less than PINGING_INTERVAL.
    static constexpr int RESUBSCRIBE_ATTEMPTS = 24;

    // The weak owner decides whether the listener may still run; ownerId serves for comparison and
    // is not dereferenced.
    struct RegisteredListener {
        std::weak_ptr<void> owner;
        const void* ownerId = nullptr;
        Listener listener;
    };

    void buildChannelAndConsumer();
    void stopListening();
    void retire();
    void notifyDataUpdate(const platform::amf::Value& body);
    void dispatch(const QueueMessageEvent& event);
    CheckArrayCollection& archive();
    void updatePingTimer();
    void pingTimerCompleteHandler();
    void channelConnected();
    void channelDisconnected();
    void channelFault(const platform::remoting::Fault& fault);
    void consumerFault(const platform::remoting::Fault& fault);
    void notifyConnectionLost();
    void logCarefully(const QString& line) const;

    QHash<QString, QList<RegisteredListener>> _dataRegistry;
    // Null, like the channel and the set, once disconnect() has retired them; test before use.
    std::unique_ptr<platform::remoting::Consumer> _consumer;
    std::shared_ptr<BaseAMFChannel> _pollingChannel;
    std::shared_ptr<platform::remoting::ChannelSet> _channelSet;
    QList<QMetaObject::Connection> _connections;
    QString _destination;
    // The eventId of the last accepted message; -1 makes 0 the first one expected.
    double _currentMessageIndex = -1;
    std::unique_ptr<CheckArrayCollection> _messagesArchive;
    std::unique_ptr<platform::runtime::Timer> _pingTimer;
    // Scheduler time of the last start, in ms, for the limit of one restart a second.
    qint64 _pingTimerStarted = 0;
    // NaN until a first message body arrives, so test it with qIsNaN() and not with ==.
    double _lastPollingTime = qQNaN();
    qint64 _pollingInterval = 0;
    // Set by the first timeout, cleared by channelConnected().
    bool _isTriedPingFailReconnect = false;
    // Falls at the first connection or fault and stays false, even over a later connect().
    bool _isFirstConnection = true;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::infra
