#pragma once

#include <QString>

// Notifications of events that the model side reports, each a short name
// followed by the class's suffix. The suffix names
// "InfraModelNotificationConstant", not this class: peers rely on the value.
#define VX_INFRA_MODEL_POSTFIX "_com.kestrova.common.infra.model.InfraModelNotificationConstant"

namespace vx::infra {

class InfraModelNotificationNames {
public:
    static inline const QString POSTFIX = QStringLiteral(VX_INFRA_MODEL_POSTFIX);

    static inline const QString CHECK_LIST_READY = QStringLiteral("check_list_ready" VX_INFRA_MODEL_POSTFIX);
    static inline const QString QUEUE_CONNECTION_LOST = QStringLiteral("queue_connection_lost" VX_INFRA_MODEL_POSTFIX);
    static inline const QString QUEUE_MESSAGES_LOST = QStringLiteral("queue_messages_lost" VX_INFRA_MODEL_POSTFIX);
    static inline const QString QUEUE_CANNOT_INIT = QStringLiteral("queue_cannot_init" VX_INFRA_MODEL_POSTFIX);
    static inline const QString QUEUE_DOES_NOT_PING = QStringLiteral("queue_does_not_ping" VX_INFRA_MODEL_POSTFIX);
    static inline const QString APPLICATION_UNLOADED = QStringLiteral("application_unloaded" VX_INFRA_MODEL_POSTFIX);
    static inline const QString GENERAL_ERROR = QStringLiteral("general_error" VX_INFRA_MODEL_POSTFIX);
    static inline const QString DUPLICATE_SESSION_DETECTED = QStringLiteral("duplicate_session_detected" VX_INFRA_MODEL_POSTFIX);
    static inline const QString SOFT_ERROR = QStringLiteral("soft_error" VX_INFRA_MODEL_POSTFIX);
    static inline const QString NOT_AUTHORIZED_ERROR = QStringLiteral("not_authorized_error" VX_INFRA_MODEL_POSTFIX);
};

} // namespace vx::infra
