#pragma once

// The records the infra control's notifications carry, declared for their names.

#include <memory>

namespace vx::infra {
class EntityPK;
class PopableMediatorI;
struct AlertWindowNotificationPayload;
struct ConfirmationWindowNotificationPayload;
struct DialogWindowNotificationPayload;
struct OpenPopupBlockerDialogPayload;
struct PopupNotificationPayload;
struct StartUpNotificationPayload;
}
