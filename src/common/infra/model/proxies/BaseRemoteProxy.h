#pragma once

#include "common/infra/model/proxies/BaseProxy.h"
#include "common/infra/model/proxies/RemoteHandler.h"
#include "platform/amf/CanonicalText.h"
#include "platform/amf/Convert.h"
#include "platform/amf/Record.h"
#include "platform/amf/Value.h"

#include <QDateTime>
#include <QStringList>
#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace vx::platform::remoting {
class ChannelSet;
class RemoteObject;
struct Fault;
} // namespace vx::platform::remoting

namespace vx::infra {

class MessagesQueueProxyI;
class QueueMessageEvent;

// Raised inside a callback when an answer does not fit its parameter.
class RemoteTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace remote {

[[noreturn]] void wrongType(const char* expected, const platform::amf::Value& value);

// An answer read as the callback's parameter type; a value of another kind raises RemoteTypeError.
template <class T> struct Result;

template <> struct Result<QString> {
    static QString from(const platform::amf::Value& v)
    {
        if (v.isNull())
            return {};
        if (v.kind() != platform::amf::Value::Kind::String)
            wrongType("text", v);
        return v.toString();
    }
};
template <> struct Result<double> {
    static double from(const platform::amf::Value& v)
    {
        if (v.isNull())
            return qQNaN();
        if (!v.isNumber())
            wrongType("number", v);
        return v.toDouble();
    }
};
// A null flag or int32 answer is false or 0, as a record's field reads it.
template <> struct Result<qint32> {
    static qint32 from(const platform::amf::Value& v)
    {
        if (v.isNull())
            return 0;
        if (!v.isNumber())
            wrongType("int32", v);
        qint32 out = 0;
        platform::amf::fromValue(v, out);
        return out;
    }
};
template <> struct Result<bool> {
    static bool from(const platform::amf::Value& v)
    {
        if (v.isNull())
            return false;
        if (v.kind() != platform::amf::Value::Kind::Bool)
            wrongType("flag", v);
        return v.toBool();
    }
};
template <> struct Result<QDateTime> {
    static QDateTime from(const platform::amf::Value& v)
    {
        if (v.isNull())
            return {};
        if (v.kind() != platform::amf::Value::Kind::Date)
            wrongType("date", v);
        QDateTime out;
        platform::amf::fromValue(v, out);
        return out;
    }
};
template <> struct Result<platform::amf::Value> {
    static platform::amf::Value from(const platform::amf::Value& v) { return v; }
};
template <class R> struct Result<std::shared_ptr<R>> {
    static std::shared_ptr<R> from(const platform::amf::Value& v)
    {
        if (v.isNull())
            return nullptr;
        auto typed = std::dynamic_pointer_cast<R>(v.record());
        if (!typed)
            wrongType("record of the operation's answer type", v);
        return typed;
    }
};
template <class E> struct Result<QList<E>> {
    static QList<E> from(const platform::amf::Value& v)
    {
        if (v.isNull())
            return {};
        const QList<platform::amf::Value>* items = platform::amf::listItems(v);
        if (!items)
            wrongType("list", v);
        QList<E> out;
        out.reserve(items->size());
        for (const platform::amf::Value& item : *items)
            out.append(Result<E>::from(item));
        return out;
    }
};

// An argument as it travels: a text never set goes as null.
inline platform::amf::Value argument(const QString& text)
{
    return platform::amf::textValue(text);
}
template <class T> platform::amf::Value argument(const T& value)
{
    return platform::amf::toValue(value);
}
template <class T> platform::amf::Value observableArgument(const QList<T>& list)
{
    return platform::amf::toArrayCollection(platform::amf::toValue(list));
}

} // namespace remote

using platform::amf::canonicalText;

// The base of every service stub: sends remote calls over the one channel set
// of the process, lets identical calls in flight share one request, raises the
// busy indicator while calls are out, hands answers to every waiting handler
// and turns faults into handler callbacks or application notifications.
class BaseRemoteProxy : public BaseProxy {
public:
    static inline const QString ARGS_DELIMETER = QStringLiteral("___");
    // While false, new calls do not raise the busy indicator.
    static inline bool displayBusyCursorOnRemoteCalls = true;
    // The fault code of an answer whose value is not of the operation's answer type.
    static constexpr const char* UNREADABLE_ANSWER = "Client.Error.UnreadableAnswer";

    // The operations are the stub's, in the order of their indexes: a call
    // names its operation by index, and the answer comes back under it.
    BaseRemoteProxy(QString proxyName, QString destination, QStringList operations);
    ~BaseRemoteProxy() override;

    const QString& destination() const { return _destination; }

    // The in-flight key of a call: the operation, "___", and each argument's
    // canonical text, joined by "___".
    static QString inFlightKey(const QString& operation, const QList<platform::amf::Value>& arguments);
    // Drops the calls that are out, for a wait their caller already ended
    // and told the attendee of: their answers or faults, when they come, are
    // ignored, and the same call made later goes out anew.
    void abandonCallsInFlight();

    // The one channel set of the process, built with the first stub.
    static std::shared_ptr<platform::remoting::ChannelSet> channelSet();
    // Tests only: the next stub builds the channel set anew.
    static void resetChannelSet();

    // An alert box (text, title) to use instead of the popup command's alert window.
    using AlertBox = std::function<void(const QString& text, const QString& title)>;
    static void setAlertBox(AlertBox box);

    // Called when a call has been handed to the channel; nothing to do.
    void serviceInvoked() {}

    // Logs what the construction could not: the logger takes the actual class's name.
    void onRegister() override;

protected:
    using Value = platform::amf::Value;

    // Sends the call of the operation (a stub's operation enumerator), or
    // joins an identical one in flight. Each argument travels as
    // remote::argument makes it (an observable list as
    // remote::observableArgument made it).
    template <class Op, class... A>
        requires std::is_enum_v<Op>
    void remoteCall(const RemoteHandlerPtr& handler, Op operation, const A&... arguments)
    {
        send(handler, int(operation), argumentList(arguments...));
    }
    // The same after a look-up in the answer store.
    template <class Op, class... A>
        requires std::is_enum_v<Op>
    void cachedRemoteCall(const RemoteHandlerPtr& handler, Op operation, const A&... arguments)
    {
        sendCached(handler, int(operation), argumentList(arguments...));
    }

    // The wire name of the operation at the index; an index the stub does
    // not have raises std::out_of_range.
    const QString& operationName(int operation) const;
    // Raises std::out_of_range for an index the stub does not have: an answer
    // routed there is an error of the stub, which the caller logs.
    [[noreturn]] void unknownOperation(int operation) const;

    // Each stub dispatches an answer to the handler's callback, by the
    // operation's index.
    virtual void backToHandler(const RemoteHandlerPtr& handler, int operation, const Value& result) = 0;
    // Each stub dispatches a declared exception; true when the handler took it.
    virtual bool faultToHandler(const RemoteHandlerPtr& handler, int operation,
                                const platform::amf::RecordPtr& exception) = 0;
    // Each stub turns a pushed message of its destination into a notification.
    virtual void sendQueueMessageNotification(const QueueMessageEvent& event) = 0;

    // The answer store, keyed by operation name.
    void cacheVariable(const QString& name, const Value& value, double ttl);
    bool isVariableCached(const QString& name);
    Value getCachedValue(const QString& name) const;
    void clearFromCache(const QString& name);

    std::shared_ptr<MessagesQueueProxyI> queueProxy();

    // What a fault outside the exception families (a transport failure, an
    // exception of another family, no root cause) does besides being logged.
    enum class FaultReaction {
        // SOFT_ERROR, with the destination and operation when the call is known.
        SoftError,
        // QUEUE_CONNECTION_LOST and SHOW_HIGH_WARNING.
        ConnectionLost,
        // A modal alert: the connection to the servers is lost.
        CommunicationError,
    };
    // A stub sets the reactions its table gives; every other operation's is SoftError.
    template <class Op>
        requires std::is_enum_v<Op>
    void setFaultReaction(Op operation, FaultReaction reaction)
    {
        _faultReactions[operationName(int(operation))] = reaction;
    }

    // ---- the generic dispatch the generated stubs are made of ----

    // The handler as H when it implements H (the answered operation's handler interface).
    template <class H>
    static H* handlerAs(const RemoteHandlerPtr& handler)
    {
        return dynamic_cast<H*>(handler.get());
    }

    // Calls the HandleReturn method with the answer read as its parameter type.
    template <class H, class R>
    static void answer(H* handler, void (H::*method)(R), const Value& result)
    {
        (handler->*method)(remote::Result<std::remove_cvref_t<R>>::from(result));
    }
    // An operation that answers nothing: whatever the server sent.
    template <class H>
    static void answer(H* handler, void (H::*method)(), const Value&)
    {
        (handler->*method)();
    }

    // Calls the method when the exception is of its class or a subclass.
    template <class H, class E>
    static bool raise(H* handler, void (H::*method)(const std::shared_ptr<E>&),
                      const platform::amf::RecordPtr& exception)
    {
        if (!isKindOf(exception, E::ALIAS))
            return false;
        auto typed = std::dynamic_pointer_cast<E>(exception);
        if (!typed)
            return false;
        (handler->*method)(typed);
        return true;
    }

    // One pushed message type: its notification, a cached operation it clears first, and
    // the field path (from the data object) of a list that its consumers index.
    struct PushRoute {
        QString messageType;
        QString notification;
        QString clears;
        QStringList nonEmpty;
    };
    // Sends the notification of the first route whose type is the message's, with the
    // whole ServerMessage as body; a message of any other type is dropped, and so is
    // one whose nonEmpty list is missing or empty (with a warning).
    void routePush(const QueueMessageEvent& event, const QList<PushRoute>& routes);

    static bool isKindOf(const platform::amf::RecordPtr& record, const QString& ancestorAlias);

private:
    struct Calls;

    // Appended one by one: a braced list of values trips a false warning of GCC 12.
    template <class... A>
    static QList<Value> argumentList(const A&... arguments)
    {
        QList<Value> list;
        list.reserve(qsizetype(sizeof...(A)));
        (list.append(remote::argument(arguments)), ...);
        return list;
    }
    void send(const RemoteHandlerPtr& handler, int operation, QList<Value> arguments);
    void sendCached(const RemoteHandlerPtr& handler, int operation, QList<Value> arguments);

    void setUpRemoteObject();
    void registerForPushes();
    void resultHandler(quint64 token, const Value& result);
    void faultHandler(quint64 token, const platform::remoting::Fault& fault);
    void applyFaultRules(const platform::remoting::Fault& fault, int operation, const QString& methodName,
                         const QList<RemoteHandlerPtr>& handlers, bool known);
    void logHandlerError(const QString& message);

    std::unique_ptr<Calls> d;
    std::unique_ptr<platform::remoting::RemoteObject> srv;
    QString _destination;
    QStringList _operations;
    std::shared_ptr<MessagesQueueProxyI> _queueProxy;
    // Guards the queue's listener: a stub that is gone hears no more messages.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _rpcUrlMissing = false;
    QHash<QString, FaultReaction> _faultReactions;
};

} // namespace vx::infra
