#pragma once

// What the kiosk's notifications carry, declared for their names.

#include <memory>

namespace vx::attendee {
struct ShowInformationPanelItemNotificationPayload;
}

namespace vx::attendee::information {
struct ShowInformationPanelNotificationPayload;
}
