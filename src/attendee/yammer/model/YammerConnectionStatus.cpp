/*
 * Passes a Yammer connection status to a listener through one callback, whichever way the status
 * came. A pushed change brings its message along, while a token's status comes with a null
 * message.
 */
#include "attendee/yammer/model/YammerConnectionStatus.h"

#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/features/yammer/pub/handlers/YammerServiceInterfaceListeners.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::yammer {

using flashproxy::yammer::YammerConnectionStatusFDTO;

void tellPushedConnectionStatus(flashproxy::yammer::YammerConnectionStatusChangedListenerInterface& listener,
                                const std::shared_ptr<flashproxy::ServerMessage>& message)
{
    // The cast gives null when the data object holds another kind of record, and a null message
    // skips it.
    listener.handleYammerConnectionStatusChangedMessage(
        message, message ? std::dynamic_pointer_cast<YammerConnectionStatusFDTO>(message->flashDTO.record()) : nullptr);
}

void tellTokenConnectionStatus(flashproxy::yammer::YammerConnectionStatusChangedListenerInterface& listener,
                               const std::shared_ptr<YammerConnectionStatusFDTO>& token)
{
    listener.handleYammerConnectionStatusChangedMessage(nullptr, token);
}

} // namespace vx::attendee::yammer
