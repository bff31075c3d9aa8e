// Calls the operations of one server destination over a channel set. Each
// send returns a token; exactly one result or fault carries it back later.
#pragma once

#include "platform/amf/Value.h"
#include "platform/remoting/Fault.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

namespace vx::platform::remoting {

class ChannelSet;

using CallToken = quint64;

class RemoteObject : public QObject {
    Q_OBJECT

public:
    RemoteObject(const QString& destination, std::shared_ptr<ChannelSet> channelSet, QObject* parent = nullptr);
    ~RemoteObject() override;

    QString destination() const { return _destination; }
    const std::shared_ptr<ChannelSet>& channelSet() const { return _channelSet; }
    // The id the server gave this agent with its first answer; null before.
    QString clientId() const { return _clientId; }

    // Tokens are unique in the process.
    CallToken send(const QString& operation, const QList<amf::Value>& arguments);

signals:
    // The call has been handed to the channel.
    void invoked(vx::platform::remoting::CallToken token, const QString& operation);
    void result(vx::platform::remoting::CallToken token, const vx::platform::amf::Value& body);
    void fault(vx::platform::remoting::CallToken token, const vx::platform::remoting::Fault& fault);

private:
    struct Call;
    void dispatch(const std::shared_ptr<Call>& call);
    void answered(const std::shared_ptr<Call>& call);
    void releaseHeld();

    QString _destination;
    std::shared_ptr<ChannelSet> _channelSet;
    QString _clientId;
    // Until the server names this agent, one message is out and the rest wait behind it.
    bool _awaitingClientId = false;
    QList<std::shared_ptr<Call>> _held;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace vx::platform::remoting
