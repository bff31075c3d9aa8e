#pragma once

#include <QString>

#define VX_WHATS_NEW_POSTFIX "_com.kestrova.attendee.whatsNew.WhatsNewNotificationNames"

namespace vx::attendee::whatsNew {

// What's New's names. The top bar and the now-live list open the window; the
// window asks for the alert and the subscription popup; the popup tells the
// window that the subscription changed.
class WhatsNewNotificationNames {
public:
    // Body: QString, the attendee's display name, possibly empty (then looked up).
    static inline const QString SHOW_WHATS_NEW_WINDOW = QStringLiteral("show_whats_new_window" VX_WHATS_NEW_POSTFIX);
    // Body: QString, the server's error message; shows the alert.
    static inline const QString CONTENT_ERROR = QStringLiteral("content_error" VX_WHATS_NEW_POSTFIX);
    // No body: the subscription popup in subscribe mode.
    static inline const QString SHOW_SUBSCRIBE_WINDOW = QStringLiteral("show_subscribe_window" VX_WHATS_NEW_POSTFIX);
    // No body: the subscription popup in unsubscribe mode.
    static inline const QString SHOW_UNSUBSCRIBE_WINDOW =
        QStringLiteral("show_unsubscribe_window" VX_WHATS_NEW_POSTFIX);
    // No body: a subscription call succeeded; the window's link flips.
    static inline const QString CHANGE_SUBSCRIBE_STATUS =
        QStringLiteral("change_subscribe_status" VX_WHATS_NEW_POSTFIX);
};

} // namespace vx::attendee::whatsNew
