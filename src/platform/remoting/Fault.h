// A failed message: the server's ErrorMessage, or a fault the client made
// itself (transport failures, timeouts, lost subscriptions).
#pragma once

#include "platform/amf/Value.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

#include <memory>

namespace vx::platform::amf {
class ErrorMessage;
}

namespace vx::platform::remoting {

// Codes the client reports by itself, as Flex reports them.
namespace FaultCodes {
inline constexpr const char* CHANNEL_CONNECT_FAILED = "Channel.Connect.Failed";
inline constexpr const char* CHANNEL_CALL_FAILED = "Channel.Call.Failed";
inline constexpr const char* CHANNEL_PING_FAILED = "Channel.Ping.Failed";
inline constexpr const char* CHANNEL_POLLING_ERROR = "Channel.Polling.Error";
inline constexpr const char* DELIVERY_IN_DOUBT = "Client.Error.DeliveryInDoubt";
inline constexpr const char* MESSAGE_SEND = "Client.Error.MessageSend";
inline constexpr const char* REQUEST_TIMEOUT = "Client.Error.RequestTimeout";
inline constexpr const char* ACKNOWLEDGE_FAILED = "Server.Acknowledge.Failed";
inline constexpr const char* SUBSCRIBE = "Client.Error.Subscribe";
inline constexpr const char* INVOKE_FAILED = "InvokeFailed";
inline constexpr const char* CLIENT_AUTHENTICATION = "Client.Authentication";
// The server answered, but not with anything the call can use.
inline constexpr const char* UNREADABLE_ANSWER = "Client.Error.UnreadableAnswer";
} // namespace FaultCodes

struct Fault {
    QString faultCode;
    QString faultString;
    QString faultDetail;
    amf::Value rootCause;    // the server's exception (e.g. a typed exception record); null for client faults
    amf::Value extendedData;
    amf::Value content;      // the ErrorMessage's body
    std::shared_ptr<amf::ErrorMessage> message; // the server's message; null for client faults

    bool fromServer() const { return message != nullptr; }

    static Fault fromErrorMessage(const std::shared_ptr<amf::ErrorMessage>& message);
    static Fault client(const QString& code, const QString& string, const QString& detail);
};

} // namespace vx::platform::remoting

Q_DECLARE_METATYPE(vx::platform::remoting::Fault)
