#include "common/infra/model/proxies/BaseRemoteProxy.h"

#include "common/infra/control/InfraControlNotificationNames.h"
#include "common/infra/control/PopupPayloads.h"
#include "common/infra/control/StartUpPayloads.h"
#include "common/infra/model/BaseAMFChannel.h"
#include "common/infra/model/BaseSecureAMFChannel.h"
#include "common/infra/model/CaptionDictionary.h"
#include "common/infra/model/InfraModelNotificationNames.h"
#include "common/infra/model/InfraModelProxiesNames.h"
#include "common/infra/model/QueueMessageEvent.h"
#include "common/infra/model/RemoteCallSettings.h"
#include "common/infra/model/RemoteEndpoint.h"
#include "common/infra/model/interfaces/MessagesQueueProxyI.h"
#include "common/infra/model/utils/logging/ObjectsLogger.h"
#include "common/infra/model/utils/logging/ServerLoggingTarget.h"
#include "common/warnings/WarningsNotificationNames.h"
#include "platform/mvc/Facade.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/runtime/BusyIndicator.h"

#include <QSet>
#include "platform/runtime/Scheduler.h"
#include "proxy/flashproxy/infra/exceptions/ServerExceptions.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <QHash>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <typeinfo>

namespace vx::infra {

namespace amf = platform::amf;
using platform::remoting::CallToken;
using platform::remoting::ChannelSet;
using platform::remoting::Fault;
using platform::remoting::RemoteObject;

RemoteHandler::~RemoteHandler() = default;

namespace remote {

void wrongType(const char* expected, const amf::Value& value)
{
    throw RemoteTypeError(QStringLiteral("the answer %1 is not a %2")
                              .arg(canonicalText(value, amf::Secrets::Redacted, {200, 200}), QString::fromLatin1(expected))
                              .toStdString());
}

} // namespace remote

namespace {

std::shared_ptr<ChannelSet>& sharedChannelSet()
{
    static std::shared_ptr<ChannelSet> s_channelSet;
    return s_channelSet;
}

BaseRemoteProxy::AlertBox& alertBox()
{
    static BaseRemoteProxy::AlertBox box;
    return box;
}

} // namespace

// ---- the stub ----

// One request that is out, with everyone waiting for its answer.
struct CallsMapItem {
    QList<RemoteHandlerPtr> handlers;
    int operation = -1;
    QString methodName;
    QString waitingMapKey;
};

struct CacheEntry {
    amf::Value value;
    qint64 cachedAt = 0;
    double ttl = 0;
};

struct BaseRemoteProxy::Calls {
    std::map<CallToken, CallsMapItem> callsMap;
    QHash<QString, CallToken> waitingMap;
    QSet<CallToken> abandoned;
    QHash<QString, CacheEntry> cache;

    // Takes the request out of both maps, so that a handler that makes the
    // same call again from its callback sends it anew instead of joining a
    // request whose answer is already being handed out.
    std::optional<CallsMapItem> removeFromMap(CallToken token)
    {
        auto it = callsMap.find(token);
        if (it == callsMap.end())
            return std::nullopt;
        CallsMapItem item = std::move(it->second);
        callsMap.erase(it);
        waitingMap.remove(item.waitingMapKey);
        return item;
    }
};

BaseRemoteProxy::BaseRemoteProxy(QString proxyName, QString destination, QStringList operations)
    : BaseProxy(std::move(proxyName)), d(std::make_unique<Calls>()), _destination(std::move(destination)),
      _operations(std::move(operations))
{
    setUpRemoteObject();
    registerForPushes();
}

BaseRemoteProxy::~BaseRemoteProxy()
{
    // Their answers will reach no one: the busy indicator must not wait for
    // them, or the veil stays over the stage.
    abandonCallsInFlight();
}

std::shared_ptr<ChannelSet> BaseRemoteProxy::channelSet()
{
    return sharedChannelSet();
}

void BaseRemoteProxy::resetChannelSet()
{
    sharedChannelSet().reset();
}

void BaseRemoteProxy::setAlertBox(AlertBox box)
{
    alertBox() = std::move(box);
}

void BaseRemoteProxy::setUpRemoteObject()
{
    auto& shared = sharedChannelSet();
    // While it is being built no facade has been handed in yet: the default
    // one serves; a stub made before there is any has a context of its own.
    const auto context = platform::mvc::Facade::defaultInstance() ? facade()->sharedContext()
                                                                  : std::make_shared<platform::mvc::ClientContext>();
    const QString address = context->get<RemoteEndpoint>().rpcUrl;
    // Another event's server: its calls, and the ticket in them, must not go
    // to the server of the event opened before.
    if (shared && !address.isEmpty() && shared->currentChannel() && shared->currentChannel()->endpoint() != address)
        shared.reset();
    if (!shared) {
        std::shared_ptr<BaseAMFChannel> channel;
        if (address.startsWith(QLatin1String("https://"))) {
            channel = std::make_shared<BaseSecureAMFChannel>(QStringLiteral("secure-amf"), address);
        } else if (!address.isEmpty()) {
            channel = std::make_shared<BaseAMFChannel>(QStringLiteral("my-amf"), address);
        } else {
            _rpcUrlMissing = true;
            channel = std::make_shared<BaseAMFChannel>(QStringLiteral("my-amf"), QStringLiteral("/messagebroker/amf"));
        }
        const auto& limits = context->get<RemoteCallSettings>();
        channel->keepSessionIdIn(context);
        channel->setRequestTimeout(limits.requestTimeoutMs);
        channel->setMaxAnswerBytes(limits.maxAnswerBytes);
        shared = std::make_shared<ChannelSet>(channel);
    }
    // The destination is recorded after the client is made, as the stub's fields are.
    srv = std::make_unique<RemoteObject>(_destination, shared);
    QObject::connect(srv.get(), &RemoteObject::result, srv.get(),
                     [this](CallToken token, const amf::Value& body) { resultHandler(token, body); });
    QObject::connect(srv.get(), &RemoteObject::fault, srv.get(),
                     [this](CallToken token, const Fault& fault) { faultHandler(token, fault); });
    QObject::connect(srv.get(), &RemoteObject::invoked, srv.get(), [this](CallToken, const QString&) { serviceInvoked(); });
}

void BaseRemoteProxy::onRegister()
{
    BaseProxy::onRegister();
    if (_rpcUrlMissing) {
        _rpcUrlMissing = false;
        logger().error("flashVarsProxy.rpcUrl=null");
    }
}

std::shared_ptr<MessagesQueueProxyI> BaseRemoteProxy::queueProxy()
{
    if (!_queueProxy) {
        try {
            _queueProxy = facade()->retrieveProxyAs<MessagesQueueProxyI>(InfraModelProxiesNames::MESSAGE_QUEUE_PROXY);
        } catch (const std::logic_error&) {
            // No facade: no queue either.
        }
    }
    return _queueProxy;
}

void BaseRemoteProxy::registerForPushes()
{
    // A stub built before the queue exists never receives pushed messages. While
    // it is being built no facade has been handed in yet: the default one serves.
    const auto f = platform::mvc::Facade::defaultInstance();
    if (f && !_queueProxy)
        _queueProxy = f->retrieveProxyAs<MessagesQueueProxyI>(InfraModelProxiesNames::MESSAGE_QUEUE_PROXY);
    const auto queue = _queueProxy;
    if (!queue)
        return;
    queue->registerToData(_destination, _alive, [this](const QueueMessageEvent& event) {
        sendQueueMessageNotification(event);
    });
}

QString BaseRemoteProxy::inFlightKey(const QString& operation, const QList<amf::Value>& arguments)
{
    QString key = operation + ARGS_DELIMETER;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            key += ARGS_DELIMETER;
        // Calls that differ only in a token are different calls.
        amf::TextWalk walk;
        key += canonicalText(arguments[i], amf::Secrets::Shown, amf::TextBounds{}, &walk);
        // Arguments too large to tell apart make a call of their own.
        if (walk.cut) {
            static quint64 alone = 0;
            key += QStringLiteral("#%1").arg(++alone);
        }
    }
    return key;
}

const QString& BaseRemoteProxy::operationName(int operation) const
{
    if (operation < 0 || operation >= _operations.size())
        unknownOperation(operation);
    return _operations[operation];
}

void BaseRemoteProxy::unknownOperation(int operation) const
{
    throw std::out_of_range(QStringLiteral("%1 has no operation %2").arg(_destination).arg(operation).toStdString());
}

void BaseRemoteProxy::send(const RemoteHandlerPtr& handler, int operation, QList<amf::Value> arguments)
{
    const QString& name = operationName(operation);
    const QString key = inFlightKey(name, arguments);
    auto waiting = d->waitingMap.constFind(key);
    if (waiting != d->waitingMap.constEnd()) {
        d->callsMap[*waiting].handlers.append(handler);
        return;
    }
    if (displayBusyCursorOnRemoteCalls)
        platform::runtime::BusyIndicator::instance().setBusyCursor();
    const CallToken token = srv->send(name, arguments);
    CallsMapItem item;
    item.handlers.append(handler);
    item.operation = operation;
    item.methodName = name;
    item.waitingMapKey = key;
    d->callsMap.emplace(token, std::move(item));
    d->waitingMap.insert(key, token);
}

void BaseRemoteProxy::sendCached(const RemoteHandlerPtr& handler, int operation, QList<amf::Value> arguments)
{
    const QString& name = operationName(operation);
    if (isVariableCached(name)) {
        backToHandler(handler, operation, getCachedValue(name));
        return;
    }
    send(handler, operation, std::move(arguments));
}

void BaseRemoteProxy::logHandlerError(const QString& message)
{
    ServerLoggingTarget::enableServerLogger();
    logger().error(message);
}

// Undecodable bytes (the channel's fault) and a value of another type are
// one kind of failure: an answer that could not be read.
static_assert(std::string_view(BaseRemoteProxy::UNREADABLE_ANSWER)
              == std::string_view(platform::remoting::FaultCodes::UNREADABLE_ANSWER));

void BaseRemoteProxy::abandonCallsInFlight()
{
    for (auto it = d->callsMap.begin(); it != d->callsMap.end(); it = d->callsMap.erase(it)) {
        d->abandoned.insert(it->first);
        d->waitingMap.remove(it->second.waitingMapKey);
        platform::runtime::BusyIndicator::instance().removeBusyCursor();
    }
}

void BaseRemoteProxy::resultHandler(CallToken token, const amf::Value& result)
{
    if (d->abandoned.remove(token))
        return;
    // A handler may remove this stub from the facade; it lives until the answer is handled.
    const auto self = weak_from_this().lock();
    auto item = d->removeFromMap(token);
    if (!item)
        return;
    std::optional<Fault> unreadable;
    for (const RemoteHandlerPtr& handler : item->handlers) {
        try {
            backToHandler(handler, item->operation, result);
        } catch (const RemoteTypeError& error) {
            // An answer of another type is no answer: it goes through the
            // fault rules, as one that could not be decoded does, so that the
            // caller is not left waiting without a word. They log it.
            unreadable = Fault::client(QString::fromLatin1(UNREADABLE_ANSWER), QStringLiteral("error"),
                                       QString::fromUtf8(error.what()));
            break;
        } catch (...) {
            // The handlers after the failing one get nothing.
            logHandlerError(errorText(std::current_exception()));
            break;
        }
    }
    if (unreadable) {
        ServerLoggingTarget::enableServerLogger();
        try {
            applyFaultRules(*unreadable, item->operation, item->methodName, {}, true);
        } catch (...) {
            logHandlerError(errorText(std::current_exception()));
        }
    }
    try {
        if (ObjectsLogger* objects = ObjectsLogger::of(*this))
            objects->logRPC(std::any(result), _destination, item->methodName);
    } catch (...) {
        logger().warn("ObjectsLogger Failure");
    }
    // Also when this call did not raise it (made while the indicator was off).
    platform::runtime::BusyIndicator::instance().removeBusyCursor();
}

bool BaseRemoteProxy::isKindOf(const amf::RecordPtr& record, const QString& ancestorAlias)
{
    return record && amf::Registry::global().isKindOf(record->amfAlias(), ancestorAlias);
}

void BaseRemoteProxy::faultHandler(CallToken token, const Fault& fault)
{
    if (d->abandoned.remove(token))
        return;
    const auto self = weak_from_this().lock();
    ServerLoggingTarget::enableServerLogger();
    auto item = d->removeFromMap(token);
    const int operation = item ? item->operation : -1;
    const QString methodName = item ? item->methodName : QString();
    const QList<RemoteHandlerPtr> handlers = item ? item->handlers : QList<RemoteHandlerPtr>();
    try {
        applyFaultRules(fault, operation, methodName, handlers, item.has_value());
    } catch (...) {
        logHandlerError(errorText(std::current_exception()));
    }
    // Lowered by one like an answer, not forced to zero: a fault of one call
    // must not hide the indicator while other calls are still out, and the
    // counter never goes below zero.
    platform::runtime::BusyIndicator::instance().removeBusyCursor();
}

void BaseRemoteProxy::applyFaultRules(const Fault& fault, int operation, const QString& methodName,
                                      const QList<RemoteHandlerPtr>& handlers, bool known)
{
    using namespace flashproxy;
    using common::warnings::WarningsNotificationNames;
    const amf::RecordPtr rc = fault.rootCause.record();

    if (isKindOf(rc, ApplicationException::ALIAS)) {
        const auto e = std::dynamic_pointer_cast<ApplicationException>(rc);
        bool taken = false;
        for (const RemoteHandlerPtr& handler : handlers) {
            try {
                taken = faultToHandler(handler, operation, rc) || taken;
            } catch (...) {
                logHandlerError(errorText(std::current_exception()));
                break;
            }
        }
        // A declared exception is one of the operation's answers, which its
        // handler shows; only one that no handler takes is a fault.
        if (taken)
            logger().info("Fault returned {0}", e ? e->displayMessage : QString());
        else
            logger().error("Fault returned {0}", e ? e->displayMessage : QString());
        return;
    }
    if (isKindOf(rc, OperationNotAuthorizedException::ALIAS)) {
        const auto e = std::dynamic_pointer_cast<OperationNotAuthorizedException>(rc);
        if (e && e->isGuest) {
            logger().error("Fault returned {0}", e->displayMessage);
            sendNotification(InfraModelNotificationNames::NOT_AUTHORIZED_ERROR, e);
            return;
        }
    }
    if (isKindOf(rc, ClientNotFoundException::ALIAS)) {
        const auto e = std::dynamic_pointer_cast<ClientNotFoundException>(rc);
        logger().error("Fault returned {0}", e ? e->message : QString());
        sendNotification(InfraModelNotificationNames::QUEUE_CONNECTION_LOST);
        sendNotification(WarningsNotificationNames::SHOW_HIGH_WARNING);
        return;
    }
    if (isKindOf(rc, SystemException::ALIAS)) {
        const auto e = std::dynamic_pointer_cast<SystemException>(rc);
        logger().error("Fault returned {0}", e ? e->displayMessage : QString());
        // A registered user's refusal is only logged.
        if (e && !isKindOf(rc, OperationNotAuthorizedException::ALIAS))
            sendNotification(InfraModelNotificationNames::GENERAL_ERROR, e->errorCode);
        return;
    }

    // Anything else: a transport failure, an exception of another family, no root cause.
    QString detail = fault.faultCode;
    if (rc) {
        const int index = rc->amfFieldIndex(QStringLiteral("faultDetail"));
        if (index >= 0)
            detail = rc->amfGet(index).toString();
    } else if (const auto object = fault.rootCause.object()) {
        const amf::Value member = object->member(QStringLiteral("faultDetail"));
        if (!member.isNull())
            detail = member.toString();
    } else if (!fault.fromServer() && !fault.faultDetail.isEmpty()) {
        // A fault the client made itself stands for the channel's event, which carries the detail.
        detail = fault.faultDetail;
    }
    logger().error("Fault returned {0}", detail);
    const FaultReaction reaction = _faultReactions.value(methodName, FaultReaction::SoftError);
    if (reaction == FaultReaction::ConnectionLost) {
        sendNotification(InfraModelNotificationNames::QUEUE_CONNECTION_LOST);
        sendNotification(WarningsNotificationNames::SHOW_HIGH_WARNING);
    } else if (reaction == FaultReaction::CommunicationError) {
        const auto& captions = CaptionDictionary::instance();
        const QString text = captions.translate(
            QStringLiteral("common.infra.queue.doesnt.ping"),
            QStringLiteral("Your browser lost connection to the servers.\nPlease check your internet connection and "
                           "refresh your browser."));
        const QString title =
            captions.translate(QStringLiteral("common.infra.communication.error"), QStringLiteral("Communication Error"));
        if (alertBox())
            alertBox()(text, title);
        else // the popup command's modal alert window
            sendNotification(InfraControlNotificationNames::OPEN_ALERT_WINDOW,
                             std::make_shared<AlertWindowNotificationPayload>(text, QString(), true, title));
    } else if (known) {
        sendNotification(InfraModelNotificationNames::SOFT_ERROR,
                         std::make_shared<SoftErrorPayload>(_destination, methodName));
    } else {
        sendNotification(InfraModelNotificationNames::SOFT_ERROR, std::shared_ptr<SoftErrorPayload>());
    }
}

namespace {

// Whether the list at the field path below the data object holds at least one item.
bool holdsItems(amf::Value value, const QStringList& path)
{
    for (const QString& name : path) {
        const amf::RecordPtr record = value.record();
        const int index = record ? record->amfFieldIndex(name) : -1;
        if (index < 0)
            return false;
        value = record->amfGet(index);
    }
    const QList<amf::Value>* items = amf::listItems(value);
    return items && !items->isEmpty();
}

} // namespace

void BaseRemoteProxy::routePush(const QueueMessageEvent& event, const QList<PushRoute>& routes)
{
    const auto& message = event.message();
    if (!message)
        return;
    for (const PushRoute& route : routes) {
        if (message->messageType != route.messageType)
            continue;
        if (!route.nonEmpty.isEmpty() && !holdsItems(message->flashDTO, route.nonEmpty)) {
            logger().warn("{0} dropped: its {1} holds nothing", message->messageType, route.nonEmpty.join(u'.'));
            return;
        }
        if (!route.clears.isEmpty())
            clearFromCache(route.clears);
        // The whole message is the body; listeners take its flashDTO themselves.
        sendNotification(route.notification, message);
        return;
    }
}

// ---- the answer store ----

void BaseRemoteProxy::cacheVariable(const QString& name, const amf::Value& value, double ttl)
{
    Q_UNUSED(ttl);
    if (isVariableCached(name))
        return;
    // The time to live is not kept: an entry is invalid from the start and the
    // next look-up drops it, so every getter's answer comes fresh from the server.
    d->cache.insert(name, CacheEntry{value, platform::runtime::scheduler().currentTimeMs(), qQNaN()});
}

bool BaseRemoteProxy::isVariableCached(const QString& name)
{
    auto it = d->cache.find(name);
    if (it == d->cache.end())
        return false;
    const double age = double(platform::runtime::scheduler().currentTimeMs() - it->cachedAt);
    if (it->ttl == 0 || age < it->ttl)
        return true;
    d->cache.erase(it);
    return false;
}

amf::Value BaseRemoteProxy::getCachedValue(const QString& name) const
{
    auto it = d->cache.constFind(name);
    return it == d->cache.constEnd() ? amf::Value() : it->value;
}

void BaseRemoteProxy::clearFromCache(const QString& name)
{
    d->cache.remove(name);
}

} // namespace vx::infra
