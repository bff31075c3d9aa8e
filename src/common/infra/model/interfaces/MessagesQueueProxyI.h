#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace vx::infra {

class QueueMessageEvent;

// The pushed-message queue as its users see it.
class MessagesQueueProxyI {
public:
    using Listener = std::function<void(const QueueMessageEvent& event)>;

    virtual ~MessagesQueueProxyI() = default;

    // Subscribes the consumer when it is not subscribed.
    virtual void switchOn() = 0;
    // Adds a listener for the messages of a destination. The queue holds the
    // owner weakly: once the owner is gone the listener is no longer called.
    // A listener is known by its owner, so registering an owner twice for one
    // destination still calls it once.
    virtual void registerToData(const QString& featureType, const std::weak_ptr<void>& owner, Listener listener) = 0;
    // Removing an owner that is not registered does nothing.
    virtual void unregisterFromData(const QString& featureType, const void* owner) = 0;
    // Builds a new channel and consumer for a destination.
    virtual void connect(const QString& destination) = 0;
    // Closes the consumer and its channels.
    virtual void disconnect() = 0;
    // The polling channel's lastSuccessfulSend; 0 when there is no channel.
    virtual double lastSuccessfulSend() const = 0;
    // Milliseconds between two polls.
    virtual qint64 pollingInterval() const = 0;
    virtual void setPollingInterval(qint64 ms) = 0;
    // When the latest message arrived (ms since the epoch); NaN before the first.
    virtual double lastPollingTime() const = 0;
};

} // namespace vx::infra
