/*
 * Keeps one subscription alive over the first channel of a channel set. What the caller wants
 * (_shouldBeSubscribed) is held apart from what has been acknowledged (_subscribed), and the gap
 * between them drives a timed series of new attempts. An acknowledged subscribe registers the
 * consumer with its channel for polling; a lost channel or a failed subscribe starts the timer.
 * Replies arrive through callbacks, which check that the consumer still exists and that no
 * disconnect() came in between.
 */
#include "platform/remoting/Consumer.h"

#include "platform/amf/FlexMessages.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/CommandOperation.h"
#include "platform/logging/Log.h"
#include "platform/remoting/FlexClient.h"
#include "platform/runtime/Scheduler.h"

namespace vx::platform::remoting {

Consumer::Consumer(const QString& destination, std::shared_ptr<ChannelSet> channelSet, QObject* parent)
    : QObject(parent), _destination(destination), _channelSet(std::move(channelSet))
{
    // Registers for ChannelSet::disconnectAll(), which ends the consumers before the channels.
    if (_channelSet)
        _channelSet->addConsumer(this);
}

Consumer::~Consumer()
{
    if (_channel)
        _channel->removePollingConsumer(this);
}

AmfChannel* Consumer::channel()
{
    AmfChannel* current = _channelSet ? _channelSet->currentChannel() : nullptr;
    // When the first channel of the set has changed, the signal connection moves along, so that
    // losing the former channel no longer affects this consumer.
    if (current != _channel) {
        if (_channel)
            QObject::disconnect(_channel, nullptr, this, nullptr);
        _channel = current;
        if (_channel)
            connect(_channel, &AmfChannel::disconnected, this, &Consumer::subscriptionLost);
    }
    return _channel;
}

void Consumer::subscribe()
{
    _shouldBeSubscribed = true;
    // A request already out will serve this call too, as its acknowledgement only looks at
    // _shouldBeSubscribed.
    if (_subscribed || _subscribeOut)
        return;
    sendSubscribe();
}

void Consumer::sendSubscribe()
{
    AmfChannel* c = channel();
    if (!c) {
        subscribeFailed(Fault::client(QString::fromLatin1(FaultCodes::MESSAGE_SEND), QStringLiteral("Send failed"),
                                      QStringLiteral("No channel is available to send the message.")));
        return;
    }
    auto m = std::make_shared<amf::CommandMessage>();
    m->operation = CommandOperation::SUBSCRIBE;
    m->destination = _destination;
    // Null the first time; after a lost subscription it is still the former id, which asks for the
    // same subscription again.
    m->clientId = _clientId;
    m->messageId = FlexClient::newMessageId();
    _subscribeOut = true;
    const int generation = _generation;
    // Expires when the consumer is destroyed. The callbacks test it first, before they touch any
    // member through this.
    const std::weak_ptr<int> guard = _alive;
    c->send(
        m,
        [this, guard, generation](const std::shared_ptr<amf::AbstractMessage>& reply) {
            if (!guard.expired() && generation == _generation)
                subscribeAcknowledged(reply);
        },
        [this, guard, generation](const Fault& f) {
            if (!guard.expired() && generation == _generation)
                subscribeFailed(f);
        });
}

void Consumer::subscribeAcknowledged(const std::shared_ptr<amf::AbstractMessage>& reply)
{
    _subscribeOut = false;
    if (!_shouldBeSubscribed)
        return;
    if (_resubscribeTimer)
        _resubscribeTimer->stop();
    // The id is set before the state, so a handler of the "subscribed" change can already read it.
    setClientId(reply->clientId);
    setSubscribed(true);
    // Checked again because a propertyChange handler may have called disconnect() meanwhile.
    if (_subscribed && _channel)
        _channel->addPollingConsumer(this);
}

void Consumer::subscribeFailed(const Fault& f)
{
    _subscribeOut = false;
    // A fault handler may delete this consumer, so members are read again only if the guard still
    // holds.
    const std::weak_ptr<int> guard = _alive;
    emit fault(f);
    if (guard.expired())
        return;
    if (_shouldBeSubscribed && !_subscribed)
        startResubscribing();
}

void Consumer::subscriptionLost()
{
    if (_channel)
        _channel->removePollingConsumer(this);
    if (_subscribed)
        setSubscribed(false);
    if (_shouldBeSubscribed)
        startResubscribing();
}

void Consumer::startResubscribing()
{
    if (!_resubscribeTimer)
        _resubscribeTimer = runtime::scheduler().createTimer([this] {
            // Exceptions never cross the event loop.
            try {
                resubscribeTick();
            } catch (const std::exception& e) {
                logging::Log::getLogger(QStringLiteral("vx.platform.remoting.Consumer"))
                    .error("resubscription failed: {0}", QString::fromUtf8(e.what()));
            }
        });
    // A failed attempt also ends up here. Returning while the timer runs keeps the count of the
    // current series; resetting it each time would make the series endless.
    if (_resubscribeTimer->isActive())
        return;
    _attemptsMade = 0;
    // The first attempt goes at once, the others a resubscribe interval apart.
    _resubscribeTimer->start(1, false);
}

void Consumer::resubscribeTick()
{
    if (_subscribed || !_shouldBeSubscribed)
        return;
    // With 3 attempts and an interval of 5000 ms, ticks at 1, 5001 and 10001 ms send, and the one
    // at 15001 ms reports the fault. With 0 the first tick faults without sending; a negative
    // limit never gets here.
    if (_resubscribeAttempts >= 0 && _attemptsMade >= _resubscribeAttempts) {
        _shouldBeSubscribed = false;
        emit fault(Fault::client(QString::fromLatin1(FaultCodes::SUBSCRIBE),
                                 QStringLiteral("Consumer subscribe error"),
                                 QStringLiteral("The consumer was not able to subscribe to its target destination.")));
        return;
    }
    ++_attemptsMade;
    // Armed before sending, because without a channel sendSubscribe() fails at once and
    // startResubscribing() must find the timer active.
    _resubscribeTimer->start(_resubscribeInterval, false);
    if (!_subscribeOut)
        sendSubscribe();
}

void Consumer::unsubscribe()
{
    _shouldBeSubscribed = false;
    if (_resubscribeTimer)
        _resubscribeTimer->stop();
    if (!_subscribed)
        return;
    AmfChannel* c = channel();
    if (c)
        c->removePollingConsumer(this);
    auto m = std::make_shared<amf::CommandMessage>();
    m->operation = CommandOperation::UNSUBSCRIBE;
    m->destination = _destination;
    m->clientId = _clientId;
    m->messageId = FlexClient::newMessageId();
    if (!c) {
        setSubscribed(false);
        return;
    }
    // Shared by both outcomes: an answer or a fault ends the subscription locally, and false tells
    // the fault callback that the reply is stale.
    const int generation = _generation;
    const std::weak_ptr<int> guard = _alive;
    auto done = [this, guard, generation] {
        if (guard.expired() || generation != _generation)
            return false;
        setClientId(QString());
        setSubscribed(false);
        return true;
    };
    c->send(
        m, [done](const std::shared_ptr<amf::AbstractMessage>&) { done(); },
        [this, done](const Fault& f) {
            if (done())
                emit fault(f);
        });
}

void Consumer::disconnect()
{
    // Makes the callbacks of requests still out stale. They will then not reset _subscribeOut, so
    // it is cleared here.
    ++_generation;
    _shouldBeSubscribed = false;
    _subscribeOut = false;
    if (_resubscribeTimer)
        _resubscribeTimer->stop();
    if (_channel)
        _channel->removePollingConsumer(this);
    setClientId(QString());
    setSubscribed(false);
}

void Consumer::deliver(const std::shared_ptr<amf::AsyncMessage>& m)
{
    emit message(m->body, m);
}

void Consumer::pushedFault(const Fault& f)
{
    emit fault(f);
}

void Consumer::subscriptionInvalidated()
{
    // The server dropped the subscription (timeout or invalidation): no resubscription.
    _shouldBeSubscribed = false;
    if (_resubscribeTimer)
        _resubscribeTimer->stop();
    if (_channel)
        _channel->removePollingConsumer(this);
    // The client id stays, unlike in disconnect(), so a later subscribe() sends it again.
    setSubscribed(false);
}

void Consumer::setSubscribed(bool subscribed)
{
    if (_subscribed == subscribed)
        return;
    _subscribed = subscribed;
    emit propertyChange(QStringLiteral("subscribed"), subscribed);
}

void Consumer::setClientId(const QString& id)
{
    // QString treats null and empty as equal, so the isNull() comparison is what lets a change
    // from one to the other through.
    if (_clientId == id && _clientId.isNull() == id.isNull())
        return;
    _clientId = id;
    emit propertyChange(QStringLiteral("clientId"), id);
}

} // namespace vx::platform::remoting
