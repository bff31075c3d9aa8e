#include "attendee/yammer/model/YammerConnectionStatus.h"

#include "attendee/yammer/YammerNotificationNames.h"
#include "platform/mvc/Notification.h"
#include "proxy/flashproxy/features/yammer/pub/YammerRecords.h"
#include "proxy/flashproxy/features/yammer/pub/YammerServiceInterfaceConstants.h"
#include "proxy/flashproxy/features/yammer/pub/handlers/YammerServiceInterfaceListeners.h"
#include "proxy/flashproxy/infra/messages/ServerMessage.h"

namespace vx::attendee::yammer {

using flashproxy::yammer::YammerConnectionStatusFDTO;

void tellConnectionStatus(flashproxy::yammer::YammerConnectionStatusChangedListenerInterface& listener,
                          const platform::mvc::Notification& notification)
{
    using flashproxy::yammer::YammerServiceInterfaceConstants;
    if (notification.getName() == YammerServiceInterfaceConstants::YammerConnectionStatusChangedNotification) {
        const auto message = notification.bodyAs<std::shared_ptr<flashproxy::ServerMessage>>();
        listener.handleYammerConnectionStatusChangedMessage(
            message,
            message ? std::dynamic_pointer_cast<YammerConnectionStatusFDTO>(message->flashDTO.record()) : nullptr);
    } else if (notification.getName() == YammerNotificationNames::YAMMER_TOKEN) {
        listener.handleYammerConnectionStatusChangedMessage(
            nullptr, notification.bodyAs<std::shared_ptr<YammerConnectionStatusFDTO>>());
    }
}

} // namespace vx::attendee::yammer
