// Receives the messages the server queues for one destination: subscribes,
// lets its channel poll, and subscribes again when the subscription is lost.
#pragma once

#include "platform/amf/Value.h"
#include "platform/remoting/Fault.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

#include <memory>

namespace vx::platform::amf {
class AbstractMessage;
class AsyncMessage;
}
namespace vx::platform::runtime {
class Timer;
}

namespace vx::platform::remoting {

class AmfChannel;
class ChannelSet;

class Consumer : public QObject {
    Q_OBJECT

public:
    static constexpr int DEFAULT_RESUBSCRIBE_ATTEMPTS = 5;
    static constexpr int DEFAULT_RESUBSCRIBE_INTERVAL = 5000; // ms

    Consumer(const QString& destination, std::shared_ptr<ChannelSet> channelSet, QObject* parent = nullptr);
    ~Consumer() override;

    QString destination() const { return _destination; }
    const std::shared_ptr<ChannelSet>& channelSet() const { return _channelSet; }

    // -1: unlimited, 0: no resubscription.
    void setResubscribeAttempts(int attempts) { _resubscribeAttempts = attempts; }
    int resubscribeAttempts() const { return _resubscribeAttempts; }
    void setResubscribeInterval(int ms) { _resubscribeInterval = std::max(1, ms); }
    int resubscribeInterval() const { return _resubscribeInterval; }

    void subscribe();
    void unsubscribe();
    // Ends the subscription locally; sends nothing.
    void disconnect();

    bool subscribed() const { return _subscribed; }
    // The subscription id: null until the first subscription is acknowledged.
    QString clientId() const { return _clientId; }

signals:
    // A pushed message, in order of arrival.
    void message(const vx::platform::amf::Value& body, const std::shared_ptr<vx::platform::amf::AsyncMessage>& message);
    void fault(const vx::platform::remoting::Fault& fault);
    // "subscribed" and "clientId" changes.
    void propertyChange(const QString& property, const QVariant& value);

private:
    friend class AmfChannel;
    void deliver(const std::shared_ptr<amf::AsyncMessage>& message);
    void pushedFault(const Fault& fault);
    void subscriptionInvalidated();

    AmfChannel* channel();
    void sendSubscribe();
    void subscribeAcknowledged(const std::shared_ptr<amf::AbstractMessage>& reply);
    void subscribeFailed(const Fault& fault);
    void subscriptionLost();
    void startResubscribing();
    void resubscribeTick();
    void setSubscribed(bool subscribed);
    void setClientId(const QString& id);

    QString _destination;
    std::shared_ptr<ChannelSet> _channelSet;
    QPointer<AmfChannel> _channel;
    QString _clientId;
    bool _subscribed = false;
    bool _shouldBeSubscribed = false;
    bool _subscribeOut = false;
    int _generation = 0; // replies to messages sent before a disconnect are ignored
    int _resubscribeAttempts = DEFAULT_RESUBSCRIBE_ATTEMPTS;
    int _resubscribeInterval = DEFAULT_RESUBSCRIBE_INTERVAL;
    int _attemptsMade = 0;
    std::unique_ptr<runtime::Timer> _resubscribeTimer;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::platform::remoting
