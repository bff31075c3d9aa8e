#pragma once

namespace vx::platform::mvc {
class Notification;
}

namespace vx::flashproxy::yammer {
class YammerConnectionStatusChangedListenerInterface;
}

namespace vx::attendee::yammer {

// Hands the listener the connection status a notification carries: the
// pushed change, with its message, or the status YAMMER_TOKEN passes on,
// without one. Any other notification tells it nothing.
void tellConnectionStatus(flashproxy::yammer::YammerConnectionStatusChangedListenerInterface& listener,
                          const platform::mvc::Notification& notification);

} // namespace vx::attendee::yammer
