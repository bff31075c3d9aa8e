#pragma once

// The records the infra control's notifications carry, declared for their names.

#include <memory>

namespace vx::infra {
struct AlertWindowNotificationPayload;
struct ConfirmationWindowNotificationPayload;
struct DialogWindowNotificationPayload;
struct PopupNotificationPayload;
}
