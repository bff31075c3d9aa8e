#include "platform/remoting/Fault.h"

#include "platform/amf/FlexMessages.h"

namespace vx::platform::remoting {

Fault Fault::fromErrorMessage(const std::shared_ptr<amf::ErrorMessage>& message)
{
    Fault f;
    if (!message)
        return f;
    f.faultCode = message->faultCode;
    f.faultString = message->faultString;
    f.faultDetail = message->faultDetail;
    f.rootCause = message->rootCause;
    f.extendedData = message->extendedData;
    f.content = message->body;
    f.message = message;
    return f;
}

Fault Fault::client(const QString& code, const QString& string, const QString& detail)
{
    Fault f;
    f.faultCode = code;
    f.faultString = string;
    f.faultDetail = detail;
    return f;
}

} // namespace vx::platform::remoting
