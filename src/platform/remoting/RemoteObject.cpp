#include "platform/remoting/RemoteObject.h"

#include "platform/amf/FlexMessages.h"
#include "platform/remoting/AmfChannel.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/FlexClient.h"
#include "platform/runtime/Scheduler.h"

namespace vx::platform::remoting {

namespace {
CallToken nextToken()
{
    static CallToken last = 0;
    return ++last;
}
} // namespace

struct RemoteObject::Call {
    CallToken token = 0;
    std::shared_ptr<amf::RemotingMessage> message;
};

RemoteObject::RemoteObject(const QString& destination, std::shared_ptr<ChannelSet> channelSet, QObject* parent)
    : QObject(parent), _destination(destination), _channelSet(std::move(channelSet))
{
}

RemoteObject::~RemoteObject() = default;

CallToken RemoteObject::send(const QString& operation, const QList<amf::Value>& arguments)
{
    auto call = std::make_shared<Call>();
    call->token = nextToken();
    auto m = std::make_shared<amf::RemotingMessage>();
    m->operation = operation;
    m->destination = _destination;
    m->source = QString();
    m->messageId = FlexClient::newMessageId();
    auto body = std::make_shared<amf::Array>();
    body->dense = arguments;
    m->body = amf::Value(std::move(body));
    call->message = std::move(m);
    if (_clientId.isNull() && _awaitingClientId)
        _held.append(call);
    else
        dispatch(call);
    return call->token;
}

void RemoteObject::dispatch(const std::shared_ptr<Call>& call)
{
    if (_clientId.isNull())
        _awaitingClientId = true;
    call->message->clientId = _clientId;
    AmfChannel* channel = _channelSet ? _channelSet->currentChannel() : nullptr;
    if (!channel) {
        const CallToken token = call->token;
        runtime::scheduler().callLater([this, call, token] {
            answered(call);
            try {
                emit fault(token, Fault::client(QString::fromLatin1(FaultCodes::MESSAGE_SEND),
                                                QStringLiteral("Send failed"),
                                                QStringLiteral("No channel is available to send the message.")));
            } catch (const std::exception&) {
                // Exceptions never cross the event loop; the receiver's own failure is its to log.
            }
        }, _alive);
        return;
    }
    const std::weak_ptr<int> guard = _alive;
    channel->send(
        call->message,
        [this, guard, call](const std::shared_ptr<amf::AbstractMessage>& reply) {
            if (guard.expired())
                return;
            if (_clientId.isNull() && !reply->clientId.isEmpty())
                _clientId = reply->clientId;
            answered(call);
            if (guard.expired())
                return;
            emit result(call->token, reply->body);
        },
        [this, guard, call](const Fault& f) {
            if (guard.expired())
                return;
            answered(call);
            if (guard.expired())
                return;
            emit fault(call->token, f);
        });
    emit invoked(call->token, call->message->operation);
}

void RemoteObject::answered(const std::shared_ptr<Call>& call)
{
    if (call->message->clientId.isNull() && _awaitingClientId) {
        _awaitingClientId = false;
        releaseHeld();
    }
}

void RemoteObject::releaseHeld()
{
    while (!_held.isEmpty()) {
        dispatch(_held.takeFirst());
        if (_clientId.isNull())
            return; // the next one waits for this one's answer
    }
}

} // namespace vx::platform::remoting
