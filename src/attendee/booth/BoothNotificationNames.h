#pragma once

#include <QString>

// Unlike most name classes the short name and the class path meet without "_".
#define VX_BOOTH_NOTIFICATION_POSTFIX "com.kestrova.attendee.booth.BoothNotificationNames"

namespace vx::attendee::booth {

// The booth's own notifications, bound and heard only while a booth is on stage.
class BoothNotificationNames {
public:
    // Body: the booth module (QWidget*); answered by the module's init command.
    static inline const QString START_UP_BOOTH = QStringLiteral("start_up_booth" VX_BOOTH_NOTIFICATION_POSTFIX);
    // Sent by the fully customised module only; body: the module (QWidget*).
    static inline const QString REGISTER_MEDIATORS_BOOTH =
        QStringLiteral("register_mediators_booth" VX_BOOTH_NOTIFICATION_POSTFIX);
    // No body: the module left the stage.
    static inline const QString UNREGISTER_BOOTH = QStringLiteral("unregister_booth" VX_BOOTH_NOTIFICATION_POSTFIX);
    // Body: std::shared_ptr<WelcomeMessagePayload>.
    static inline const QString OPEN_BOOTH_WELCOME_MESSAGE =
        QStringLiteral("open_booth_welcome_message" VX_BOOTH_NOTIFICATION_POSTFIX);
    // Body: the key of the booth whose welcome window was pressed (QString).
    static inline const QString WELCOME_MESSAGE_CHAT_WITH_REP =
        QStringLiteral("welcome_message_chat_with_rep" VX_BOOTH_NOTIFICATION_POSTFIX);
    static inline const QString WELCOME_MESSAGE_BOOTH_CHAT =
        QStringLiteral("welcome_message_booth_chat" VX_BOOTH_NOTIFICATION_POSTFIX);
};

} // namespace vx::attendee::booth
