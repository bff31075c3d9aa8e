#pragma once

#include <QString>
#include <memory>

namespace vx::platform::amf {
class Value;
}
namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::infra {

// One pushed message as the queue hands it to the listeners of its destination.
class QueueMessageEvent {
public:
    QueueMessageEvent(QString type, std::shared_ptr<flashproxy::ServerMessage> message, bool bubbles = false,
                      bool cancelable = false);

    // The consumer's message body read as a ServerMessage, typed by its featureType.
    // Throws std::runtime_error when the body is no ServerMessage.
    static QueueMessageEvent createEvent(const platform::amf::Value& body);

    const QString& type() const { return _type; }
    const std::shared_ptr<flashproxy::ServerMessage>& message() const { return _message; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

private:
    QString _type;
    std::shared_ptr<flashproxy::ServerMessage> _message;
    bool _bubbles = false;
    bool _cancelable = false;
};

} // namespace vx::infra
