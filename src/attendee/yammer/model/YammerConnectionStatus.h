#pragma once

#include <memory>

namespace vx::flashproxy {
struct ServerMessage;
}

namespace vx::flashproxy::yammer {
class YammerConnectionStatusChangedListenerInterface;
struct YammerConnectionStatusFDTO;
}

namespace vx::attendee::yammer {

// Hands the listener the connection status of the pushed change, with its message.
void tellPushedConnectionStatus(flashproxy::yammer::YammerConnectionStatusChangedListenerInterface& listener,
                                const std::shared_ptr<flashproxy::ServerMessage>& message);

// Hands the listener the status YAMMER_TOKEN passes on, without a message.
void tellTokenConnectionStatus(flashproxy::yammer::YammerConnectionStatusChangedListenerInterface& listener,
                               const std::shared_ptr<flashproxy::yammer::YammerConnectionStatusFDTO>& token);

} // namespace vx::attendee::yammer
