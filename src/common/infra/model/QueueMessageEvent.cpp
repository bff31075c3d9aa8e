#include "common/infra/model/QueueMessageEvent.h"

#include "platform/amf/Value.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

#include <stdexcept>

namespace vx::infra {

QueueMessageEvent::QueueMessageEvent(QString type, std::shared_ptr<flashproxy::ServerMessage> message, bool bubbles,
                                     bool cancelable)
    : _type(std::move(type)), _message(std::move(message)), _bubbles(bubbles), _cancelable(cancelable)
{
}

QueueMessageEvent QueueMessageEvent::createEvent(const platform::amf::Value& body)
{
    auto message = std::dynamic_pointer_cast<flashproxy::ServerMessage>(body.record());
    if (!message)
        throw std::runtime_error("the pushed message is no ServerMessage");
    return QueueMessageEvent(message->featureType, message);
}

} // namespace vx::infra
