/*
 * Runs a polling channel with a consumer and feeds what they deliver through one path,
 * notifyDataUpdate(), which filters repeats, checks the sequence, restarts the silence timer and
 * then keeps a ping or dispatches to listeners. The constructor builds the pair and switchOn()
 * subscribes it. Once disconnect() has dropped the pair, connect() must run before switchOn() has
 * an effect. Lost connections and long silence go out as notifications; no handler here calls
 * connect() in response.
 */
#include "common/infra/model/proxies/MessagesQueueProxy.h"

#include "common/infra/model/BaseAMFChannel.h"
#include "common/infra/model/BaseSecureAMFChannel.h"
#include "common/infra/model/CheckArrayCollection.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/RemoteCallSettings.h"
#include "common/infra/model/QueueMessageEvent.h"
#include "common/infra/model/interfaces/FlashVarsProxyI.h"
#include "common/infra/model/proxies/BaseRemoteProxy.h"
#include "common/infra/model/utils/logging/ObjectsLogger.h"
#include "common/infra/model/utils/logging/ServerLoggingTarget.h"
#include "platform/amf/FlexMessages.h"
#include "platform/mvc/Facade.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/Consumer.h"
#include "platform/remoting/Fault.h"
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/features/user/pub/UserRecords.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <typeinfo>

namespace vx::infra {

namespace amf = platform::amf;
using platform::remoting::ChannelSet;
using platform::remoting::Consumer;
using platform::remoting::Fault;

namespace {

// Looks the session up through the queue's own facade; callers must take null as "no session" and
// use defaults.
std::shared_ptr<FlashVarsProxyI> session(const MessagesQueueProxy& queue)
{
    try {
        return sessionVariables(*queue.facade());
    } catch (const std::logic_error&) {
        return nullptr; // no facade
    }
}

// While the queue is being built no facade has been handed in: the default one serves.
std::shared_ptr<FlashVarsProxyI> defaultSession()
{
    const auto f = platform::mvc::Facade::defaultInstance();
    return f ? sessionVariables(*f) : nullptr;
}

QString dump(const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    return message ? canonicalText(amf::Value(message)) : QStringLiteral("null");
}

QString dump(const Fault& fault)
{
    return QStringLiteral("faultCode=%1 faultString=%2 faultDetail=%3 rootCause=%4")
        .arg(fault.faultCode, fault.faultString, fault.faultDetail, canonicalText(fault.rootCause));
}

double now()
{
    return double(platform::runtime::scheduler().currentTimeMs());
}

} // namespace

MessagesQueueProxy::MessagesQueueProxy(const QString& destination, QString proxyName, std::any data)
    : BaseProxy(std::move(proxyName), std::move(data))
{
    const auto vars = defaultSession();
    // Without session variables the interval is 0, which makes a later disconnect() return early.
    _pollingInterval = vars ? vars->pollingInterval() : 0;
    connect(destination);
}

MessagesQueueProxy::~MessagesQueueProxy()
{
    // The handlers capture a raw this and are bound to the channel and consumer, not to the proxy,
    // so their links are cut before any member goes.
    stopListening();
}

void MessagesQueueProxy::logCarefully(const QString& line) const
{
    // The server log takes info and above: these lines reach it only after the first connection.
    if (_isFirstConnection)
        logger().debug(line);
    else
        logger().info(line);
}

// ---- channel and consumer ----

void MessagesQueueProxy::connect(const QString& destination)
{
    // The old pair is closed and unhooked before the members are overwritten; otherwise its late
    // events would be taken for those of the new pair. The constructor arrives here without a
    // consumer and skips this.
    if (_consumer) {
        _consumer->disconnect();
        stopListening();
        retire();
    }
    _destination = destination;
    buildChannelAndConsumer();
    logCarefully(QStringLiteral("Connecting to server"));
}

void MessagesQueueProxy::buildChannelAndConsumer()
{
    const auto vars = session(*this);
    // The scheme picks both the channel class and the default path; without a session the plain
    // ones are used.
    const bool secure = vars && vars->rpcUrl().startsWith(QLatin1String("https://"));
    const QString pollingUrl = vars ? vars->pollingUrl() : QString();
    QString address = pollingUrl;
    if (address.isNull())
        address = secure ? QStringLiteral("/messagebroker/amfpollingsecure") : QStringLiteral("/messagebroker/amfpolling");
    if (secure)
        _pollingChannel = std::make_shared<BaseSecureAMFChannel>(QStringLiteral("secure-polling-amf"), address);
    else
        _pollingChannel = std::make_shared<BaseAMFChannel>(QStringLiteral("my-polling-amf"), address);
    _pollingChannel->setPollingEnabled(true);
    // A poll keeps its own wait, but its answer is bounded as every other.
    // Built while the queue is: the default facade serves; a queue made before
    // there is any has a context of its own.
    const auto context = platform::mvc::Facade::defaultInstance() ? facade()->sharedContext()
                                                                  : std::make_shared<platform::mvc::ClientContext>();
    _pollingChannel->keepSessionIdIn(context);
    _pollingChannel->setMaxAnswerBytes(context->get<RemoteCallSettings>().maxAnswerBytes);
    // The session's interval, not a changed one: a later connect polls at the session's value again.
    _pollingChannel->setPollingInterval(int(vars ? vars->pollingInterval() : 0));
    // The set wraps the one channel; the proxy keeps its own pointer to it for the interval and
    // the last send time.
    _channelSet = std::make_shared<ChannelSet>(_pollingChannel);

    _consumer = std::make_unique<Consumer>(_destination, _channelSet);
    _consumer->setResubscribeAttempts(RESUBSCRIBE_ATTEMPTS);
    _consumer->setResubscribeInterval(RESUBSCRIBE_INTERVAL);

    auto* channel = _pollingChannel.get();
    auto* consumer = _consumer.get();
    using platform::remoting::AmfChannel;
    // QObject::connect is spelled out because plain connect names this class's own method. The
    // handles are kept so that stopListening() can cut the links while the senders still live.
    _connections << QObject::connect(channel, &AmfChannel::connected, channel, [this] { channelConnected(); });
    _connections << QObject::connect(channel, &AmfChannel::disconnected, channel, [this] { channelDisconnected(); });
    _connections << QObject::connect(channel, &AmfChannel::fault, channel, [this](const Fault& f) { channelFault(f); });
    _connections << QObject::connect(consumer, &Consumer::propertyChange, consumer,
                                     [this](const QString& property, const QVariant& value) {
                                         logger().debug("consumer property change {0} = {1}", property, value);
                                     });
    _connections << QObject::connect(consumer, &Consumer::message, consumer,
                                     [this](const amf::Value& body, const std::shared_ptr<amf::AsyncMessage>&) {
                                         notifyDataUpdate(body);
                                     });
    _connections << QObject::connect(consumer, &Consumer::fault, consumer, [this](const Fault& f) { consumerFault(f); });
}

void MessagesQueueProxy::stopListening()
{
    for (const QMetaObject::Connection& c : std::as_const(_connections))
        QObject::disconnect(c);
    _connections.clear();
}

// Moves the three objects out of the members, which are null from here on, into a deferred
// callback that does nothing but hold them. The consumer turns from unique to shared so that the
// lambda can be copied. Callers cut the links first.
void MessagesQueueProxy::retire()
{
    // The objects may be in the middle of raising the event that led here: they go on the next turn.
    auto consumer = std::shared_ptr<Consumer>(std::move(_consumer));
    auto channel = std::move(_pollingChannel);
    auto set = std::move(_channelSet);
    platform::runtime::scheduler().callLater([consumer, channel, set] {});
}

void MessagesQueueProxy::switchOn()
{
    logCarefully(QStringLiteral("Switch On"));
    // A subscribed consumer is left alone, and a retired one makes this a mere log line.
    if (_consumer && !_consumer->subscribed())
        _consumer->subscribe();
}

void MessagesQueueProxy::disconnect()
{
    logCarefully(QStringLiteral("disconnect"));
    // With an interval of 0 nothing is torn down: links, consumer and channel stay as they are.
    if (_pollingInterval == 0)
        return;
    // Links go first, so the closing calls below reach no handler of this proxy.
    stopListening();
    if (_consumer)
        _consumer->disconnect();
    if (_channelSet)
        _channelSet->disconnectAll();
    retire();
}

double MessagesQueueProxy::lastSuccessfulSend() const
{
    return _pollingChannel ? _pollingChannel->lastSuccessfulSend() : 0;
}

void MessagesQueueProxy::setPollingInterval(qint64 ms)
{
    _pollingInterval = ms;
    if (_pollingChannel)
        _pollingChannel->setPollingInterval(int(ms));
}

void MessagesQueueProxy::channelConnected()
{
    // Logged before the flag falls: the first connection's line goes out at debug, a later one at
    // info.
    logCarefully(QStringLiteral("channelHandler -> CONNECT_TO_SERVER"));
    logger().debug("channel connected: {0}", _pollingChannel ? _pollingChannel->id() : QString());
    _isFirstConnection = false;
    // A new connection earns a fresh attempt: the next long silence is again reported as a lost
    // connection first.
    _isTriedPingFailReconnect = false;
}

void MessagesQueueProxy::channelDisconnected()
{
    logger().info("channelHandlerDisconnect -> DISCONNECT_TO_SERVER");
}

void MessagesQueueProxy::channelFault(const Fault& fault)
{
    _isFirstConnection = false;
    // The consumer's own retries go on.
    logger().warn(QStringLiteral("channelFaultHandler fault: \n") + dump(fault));
}

// Sorts faults by code. The two server codes and a failed subscribe notify that the connection is
// lost; any other code is logged and nothing is sent.
void MessagesQueueProxy::consumerFault(const Fault& fault)
{
    _isFirstConnection = false;
    // Turned on before the error is written, so that the error can reach the server log.
    ServerLoggingTarget::enableServerLogger();
    const QString& code = fault.faultCode;
    if (code == QLatin1String("Server.Processing") || code == QLatin1String("Server.Processing.DuplicateSessionDetected")) {
        logger().error(QStringLiteral("consumer got server fault:\n") + dump(fault));
        notifyConnectionLost();
    } else if (code == QLatin1String("Client.Error.Subscribe")) {
        // The 24 in the text repeats RESUBSCRIBE_ATTEMPTS by hand; change them together.
        logger().error(QStringLiteral("consumer failed to subscribe after 24 attempts, fault:\n") + dump(fault));
        notifyConnectionLost();
    } else {
        logger().error(QStringLiteral("consumer fault, waiting to be reconected :\n") + dump(fault));
    }
}

void MessagesQueueProxy::notifyConnectionLost()
{
    logger().info("notifyConnectionLost -> DISCONNECT_TO_SERVER");
    sendNotification(InfraModelNotificationNames::QUEUE_CONNECTION_LOST);
}

// ---- messages ----

CheckArrayCollection& MessagesQueueProxy::archive()
{
    if (!_messagesArchive)
        _messagesArchive = std::make_unique<CheckArrayCollection>();
    // Cut in one pass to the newest half once it overflows.
    if (_messagesArchive->length() > MAX_ARCHIVED_MESSAGE_IDS) {
        // At 5001 ids, mid(2501) keeps the last 2500, and a repeat of an older id counts as new
        // again. The collection is replaced, so a reference from an earlier call must not be held
        // across this one.
        const QVariantList all = _messagesArchive->toList();
        _messagesArchive = std::make_unique<CheckArrayCollection>(all.mid(all.size() - MAX_ARCHIVED_MESSAGE_IDS / 2));
    }
    return *_messagesArchive;
}

// Takes one pushed body from parsing to delivery. The id is archived before the listeners run, so
// a message whose listener throws is not delivered again when it is repeated. A repeat returns
// early and leaves the sequence index and the silence timer untouched.
void MessagesQueueProxy::notifyDataUpdate(const amf::Value& body)
{
    // A listener may release the last outside pointer to the proxy; this one keeps it alive to the
    // end of the call.
    const auto keep = weak_from_this().lock();
    try {
        // Stamped before parsing, so repeats and unreadable bodies count too.
        _lastPollingTime = now();
        const QueueMessageEvent event = QueueMessageEvent::createEvent(body);
        const auto& message = event.message();
        const bool hasId = !message->messageId.isEmpty();
        if (hasId && archive().isExists(message->messageId)) {
            logger().debug("redundant message {0} ignored", message->messageId);
            return;
        }
        // Without an id no repeat can be recognized; the message is reported and still delivered.
        if (!hasId)
            logger().error("no message id");
        else
            archive().addItem(message->messageId);

        // The index starts at -1, so a first eventId of 0 is in order. After 7, an 8 passes
        // quietly, a 10 is logged as a loss and a 0 as a replaced queue. The message goes on in
        // each case and its eventId becomes the new index, so 11 then fits after 10.
        if (message->eventId != _currentMessageIndex + 1) {
            ServerLoggingTarget::enableServerLogger();
            if (message->eventId == 0)
                logger().info("queue replaced, message: {0}", dump(message));
            else
                logger().error("queue messages lost, previous message index: {0}, message: {1}", _currentMessageIndex,
                               dump(message));
        }
        updatePingTimer();
        _currentMessageIndex = message->eventId;

        // Comes after the index and timer updates: a ping takes its place in the sequence and
        // feeds the watchdog, but reaches no listener. The cast gives null for a record of another
        // type.
        if (message->messageType == QLatin1String("Ping")) {
            handlePingMessage(message, std::dynamic_pointer_cast<flashproxy::user::PingDataFDTO>(message->flashDTO.record()));
            return;
        }
        dispatch(event);
        // A try of its own: the listeners have been served by now, so a capture that fails, say on
        // a type with no XML form, costs just a warning.
        try {
            if (ObjectsLogger* objects = ObjectsLogger::of(*this))
                objects->logNotification(std::any(message->flashDTO), message->featureType, message->messageType);
        } catch (...) {
            logger().warn("ObjectsLogger Failure");
        }
    } catch (...) {
        // The queue keeps running: the next message is handled normally.
        ServerLoggingTarget::enableServerLogger();
        logger().error(errorText(std::current_exception()));
    }
}

void MessagesQueueProxy::dispatch(const QueueMessageEvent& event)
{
    auto it = _dataRegistry.find(event.type());
    if (it == _dataRegistry.end())
        return;
    it->removeIf([](const RegisteredListener& l) { return l.owner.expired(); });
    // A copy, since a listener may register or unregister and so change the hash. One removed
    // during the loop still gets this event if its owner lives.
    const QList<RegisteredListener> listeners = *it;
    for (const RegisteredListener& l : listeners) {
        // The owner is held while its listener runs; an error ends this message's dispatch.
        if (auto owner = l.owner.lock())
            l.listener(event);
    }
}

void MessagesQueueProxy::handlePingMessage(const std::shared_ptr<flashproxy::ServerMessage>&,
                                           const std::shared_ptr<flashproxy::user::PingDataFDTO>&)
{
    logger().debug("Got ping message");
}

// Keeps one listener per owner and feature type: a second call for the same live owner is ignored
// and the first listener stays. An owner already gone registers nothing.
void MessagesQueueProxy::registerToData(const QString& featureType, const std::weak_ptr<void>& owner, Listener listener)
{
    const void* id = owner.lock().get();
    if (!id)
        return;
    QList<RegisteredListener>& list = _dataRegistry[featureType];
    for (const RegisteredListener& l : std::as_const(list)) {
        // The address alone is not enough: a new object can sit where a dead owner was, and must
        // still be able to register.
        if (l.ownerId == id && !l.owner.expired())
            return;
    }
    list.append(RegisteredListener{owner, id, std::move(listener)});
}

void MessagesQueueProxy::unregisterFromData(const QString& featureType, const void* owner)
{
    auto it = _dataRegistry.find(featureType);
    if (it == _dataRegistry.end())
        return;
    // Compares addresses without touching the owner, and sweeps out dead entries on the way.
    it->removeIf([owner](const RegisteredListener& l) { return l.ownerId == owner || l.owner.expired(); });
}

// ---- the silence watchdog ----

void MessagesQueueProxy::updatePingTimer()
{
    // Started at 10000, the timer is not restarted by a message at 10999 but is by one at 11000.
    // The wait can thus end up to 999 ms early, measured from the last message.
    const qint64 t = platform::runtime::scheduler().currentTimeMs();
    // A burst of messages restarts it at most once a second.
    if (_pingTimer && _pingTimer->isActive() && t - _pingTimerStarted < 1000)
        return;
    _pingTimerStarted = t;
    if (!_pingTimer) {
        // Made once and reused. Errors end inside the callback instead of reaching the scheduler.
        _pingTimer = platform::runtime::scheduler().createTimer([this] {
            try {
                pingTimerCompleteHandler();
            } catch (...) {
                logger().error(errorText(std::current_exception()));
            }
        });
    }
    _pingTimer->start(PINGING_INTERVAL, false);
}

// Works in two stages. The first timeout, after 130 s, reports a lost connection and waits another
// 130 s; if that runs out too and channelConnected() has not cleared the flag, the queue is
// reported as not pinging. Messages alone do not clear the flag, so without a new connection the
// next silence goes straight to the second report.
void MessagesQueueProxy::pingTimerCompleteHandler()
{
    ServerLoggingTarget::enableServerLogger();
    if (!_isTriedPingFailReconnect) {
        _isTriedPingFailReconnect = true;
        logger().error("pingMe() timed out - trying to reconnect");
        // Flag and timer are set before the notification, whose receivers may act on this queue
        // and should find the second wait running.
        _pingTimerStarted = platform::runtime::scheduler().currentTimeMs();
        _pingTimer->start(PINGING_INTERVAL, false);
        sendNotification(InfraModelNotificationNames::QUEUE_CONNECTION_LOST);
        return;
    }
    // Not restarted: the next accepted message starts it again.
    logger().error("pingMe() timed out - after failed reconnect");
    sendNotification(InfraModelNotificationNames::QUEUE_DOES_NOT_PING);
}

} // namespace vx::infra
